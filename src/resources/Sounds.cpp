/*
 * Finds a sound's resource path by property name and wraps it as a URL.
 */
#include "resources/Sounds.h"

#include "utils/EmbeddedDataUtil.h"

QString Sounds::resourcePath(const QString &name)
{
    static const Sounds table;
    return EmbeddedDataUtil::resourcePath(staticMetaObject, &table, name);
}

std::shared_ptr<EmbeddedSound> Sounds::create(const QString &name)
{
    const QString path = resourcePath(name);
    if (path.isEmpty())
        return nullptr;
    // ":/sounds/a3.wav" becomes "qrc:/sounds/a3.wav", the URL form of a resource path.
    return std::make_shared<EmbeddedSound>(EmbeddedSound{QUrl(QStringLiteral("qrc") + path)});
}
