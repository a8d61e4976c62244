#include "resources/Sounds.h"

#include <QMetaProperty>

QStringList Sounds::names()
{
    QStringList list;
    const QMetaObject &meta = staticMetaObject;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        if (meta.property(i).isWritable())
            list.append(QString::fromLatin1(meta.property(i).name()));
    }
    return list;
}

QString Sounds::resourcePath(const QString &name)
{
    static const Sounds table;
    const int index = staticMetaObject.indexOfProperty(name.toLatin1().constData());
    if (index < 0)
        return {};
    return staticMetaObject.property(index).readOnGadget(&table).toString();
}

std::shared_ptr<EmbeddedSound> Sounds::create(const QString &name)
{
    const QString path = resourcePath(name);
    if (path.isEmpty())
        return nullptr;
    return std::make_shared<EmbeddedSound>(EmbeddedSound{QUrl(QStringLiteral("qrc") + path)});
}
