#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>

// Records the links the game hands to the desktop, for the schemes it uses,
// instead of opening them.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    static inline const QStringList SCHEMES{"mailto", "https", "http", "market", "itms-apps"};

    UrlRecorder();
    ~UrlRecorder() override;

    // Each link as it went out, percent-encoded.
    QStringList opened;

public Q_SLOTS:
    void open(const QUrl &url);
};
