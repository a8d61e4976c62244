#pragma once

#include <QByteArray>
#include <QObject>

// Plays one fetched speech clip at a time. The web speech client only needs
// to know when a clip is over, whether it was heard or could not be played.
class SpeechPlayer : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Starts the clip from its beginning. Sends finished() once for it, also
    // when it cannot be played at all.
    virtual void play(const QByteArray &audio, const QByteArray &contentType) = 0;

signals:
    void finished(bool played);
};
