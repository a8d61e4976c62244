/*
 * Finds an asset by looking up a property by name through Qt's meta-object system, taking its
 * value as a file path and reading that file whole. A failed lookup or read is logged and gives an
 * empty array, so an asset of zero length looks the same to the caller except for the missing
 * warning.
 */
#include "utils/EmbeddedDataUtil.h"

#include <QFile>
#include <QLoggingCategory>
#include <QMetaProperty>

Q_LOGGING_CATEGORY(lcEmbedded, "tallow.utils")

QStringList EmbeddedDataUtil::getPropertyNames(const QMetaObject &metaObject)
{
    QStringList names;
    // Starting at propertyOffset leaves out the properties inherited from base classes.
    for (int i = metaObject.propertyOffset(); i < metaObject.propertyCount(); ++i) {
        const QMetaProperty property = metaObject.property(i);
        if (property.isWritable())
            names << QString::fromLatin1(property.name());
    }
    return names;
}

QString EmbeddedDataUtil::resourcePath(const QMetaObject &metaObject, const void *gadget,
                                       const QString &propertyName)
{
    const int index = metaObject.indexOfProperty(propertyName.toLatin1().constData());
    // An unknown name gives a null string, which embeddedByteArray treats like a property with an
    // empty path.
    if (index < 0)
        return QString();
    return metaObject.property(index).readOnGadget(gadget).toString();
}

QByteArray EmbeddedDataUtil::embeddedByteArray(const QMetaObject &metaObject, const void *gadget,
                                               const QString &propertyName)
{
    const QString path = resourcePath(metaObject, gadget, propertyName);
    if (path.isEmpty()) {
        qCWarning(lcEmbedded).noquote() << metaObject.className() << "holds no asset named" << propertyName;
        return QByteArray();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcEmbedded).noquote() << "embedded asset" << path << "cannot be read:" << file.errorString();
        return QByteArray();
    }
    // The bytes are copied out before the QFile closes itself at the end of the scope.
    return file.readAll();
}
