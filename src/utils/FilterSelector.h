#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>

// Hides the items of a collection whose chosen field has an excluded value.
// Values compare loosely, as the game's ids arrive both as numbers and as
// texts: 123 and "123" are one value.
class FilterSelector
{
public:
    using Predicate = std::function<bool(const QObject &item)>;

    explicit FilterSelector(const QString &filterField = {}) : m_filterField(filterField) {}

    QString filterField() const { return m_filterField; }
    void setFilterField(const QString &field) { m_filterField = field; }
    const QVariantList &filterTypes() const { return m_values; }

    // Adds a value unless an identical one (same type and value) is listed.
    void addFilterType(const QVariant &value);
    // Removes the first identical value, if one is listed.
    void removeFilterType(const QVariant &value);
    void removeAllFilters() { m_values.clear(); }

    // False for an item whose field loosely equals a listed value. It reads
    // the field name and the values on each call, so later additions count.
    Predicate generateFilterFunction() const;

    static bool looseEquals(const QVariant &a, const QVariant &b);

private:
    qsizetype indexOfIdentical(const QVariant &value) const;

    QString m_filterField;
    QVariantList m_values;
};
