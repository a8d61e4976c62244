#pragma once

#include "model/HashMap.h"
#include "resources/Sounds.h"
#include "services/SoundChannel.h"

#include <QLoggingCategory>
#include <QObject>
#include <QPointer>

Q_DECLARE_LOGGING_CATEGORY(lcSound)

// Plays the embedded sound effects by key ("sounds/" + table name) and holds
// the mute switch. Each play gets a channel of its own, so the same sound can
// overlap itself; a channel goes away when it has finished. Without an audio
// device the channels simply stay silent.
class SoundManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool muted READ muted WRITE setMuted NOTIFY mutedChanged)

public:
    static inline const QString KEY_PREFIX = QStringLiteral("sounds/");
    static constexpr int LOOP_FOREVER = 999999999;

    static SoundManager &instance();

    static QString keyFor(const QString &name) { return KEY_PREFIX + name; }

    bool muted() const { return m_muted; }
    void setMuted(bool muted);

    HashMap<EmbeddedSound> &sounds() { return m_sounds; }

    // Starts the sound stored under key from its beginning and returns its
    // channel; null for a key with no sound. A muted manager starts the
    // channel at volume 0. Muting later never touches running channels.
    QPointer<SoundChannel> playSound(const QString &key, int loops = 0);
    QPointer<SoundChannel> loopSound(const QString &key) { return playSound(key, LOOP_FOREVER); }

Q_SIGNALS:
    void mutedChanged();
    // A registered sound started; what a listener can check without audio.
    void soundPlayed(const QString &key);

private:
    explicit SoundManager(QObject *parent) : QObject(parent) {}

    bool m_muted = false;
    HashMap<EmbeddedSound> m_sounds;
};
