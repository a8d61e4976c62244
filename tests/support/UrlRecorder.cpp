/*
 * Catches the addresses opened through QDesktopServices for the listed schemes during its life,
 * and keeps them in encoded form.
 */
#include "support/UrlRecorder.h"

#include <QDesktopServices>

UrlRecorder::UrlRecorder()
{
    for (const QString &scheme : SCHEMES)
        QDesktopServices::setUrlHandler(scheme, this, "open");
}

UrlRecorder::~UrlRecorder()
{
    for (const QString &scheme : SCHEMES)
        QDesktopServices::unsetUrlHandler(scheme);
}

void UrlRecorder::open(const QUrl &url) { opened << QString::fromLatin1(url.toEncoded()); }
