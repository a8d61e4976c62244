#pragma once

#include <QByteArray>
#include <QMetaObject>
#include <QString>
#include <QStringList>

// Reaches the assets built into the application through the classes that
// hold them. A holder or an asset table is a Q_GADGET whose properties name
// its assets: each property's value is the asset's resource path, e.g.
//
//     class Paths { Q_GADGET Q_PROPERTY(QString paths MEMBER paths) public:
//                   QString paths = QStringLiteral(":/resources/paths/paths.bin"); };
class EmbeddedDataUtil
{
public:
    EmbeddedDataUtil() = delete;

    // A new array with the asset that the holder keeps under `propertyName`;
    // empty (and logged) when the holder names no such asset or it cannot be
    // read. Each call gives an independent array, for a reader to position
    // and set the byte order of as it likes.
    template <class Holder>
    static QByteArray getEmbeddedByteArray(const QString &propertyName = QStringLiteral("ba"))
    {
        const Holder holder;
        return embeddedByteArray(Holder::staticMetaObject, &holder, propertyName);
    }

    // The names of the class's own writable properties, read-only ones left
    // out: for an asset table, the names of its entries. In no set order.
    static QStringList getPropertyNames(const QMetaObject &metaObject);
    template <class Table>
    static QStringList getPropertyNames()
    {
        return getPropertyNames(Table::staticMetaObject);
    }

    // The resource path that the gadget at `gadget` gives under `propertyName`.
    static QString resourcePath(const QMetaObject &metaObject, const void *gadget, const QString &propertyName);

private:
    static QByteArray embeddedByteArray(const QMetaObject &metaObject, const void *gadget,
                                        const QString &propertyName);
};
