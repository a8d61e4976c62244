/*
 * Keeps a list of excluded values and builds a predicate that rejects an object whose chosen
 * property loosely equals one of them. The list tells entries apart by type and value, while the
 * predicate matches through looseEquals, so 123 and "123" can both be listed though either one
 * excludes both. The predicate captures a pointer to its selector, so the selector must outlive
 * it.
 */
#include "utils/FilterSelector.h"

#include <cmath>

namespace {
bool isNumber(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

bool isText(const QVariant &v) { return v.typeId() == QMetaType::QString; }

// A text read as a number the loose way: blank is 0, anything else must be
// a decimal number, or it matches no number.
double textAsNumber(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const double n = t.toDouble(&ok);
    return ok ? n : std::nan("");
}

double asNumber(const QVariant &v)
{
    if (isText(v))
        return textAsNumber(v.toString());
    return v.toDouble();
}
} // namespace

bool FilterSelector::looseEquals(const QVariant &a, const QVariant &b)
{
    // An object without the property yields an invalid variant, which is null and so matches only
    // a listed null.
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    // Texts compare exactly: "1" and "1.0" differ, yet each equals the number 1 below.
    if (isText(a) && isText(b))
        return a.toString() == b.toString();
    const auto numberLike = [](const QVariant &v) { return isNumber(v) || isText(v) || v.typeId() == QMetaType::Bool; };
    if (numberLike(a) && numberLike(b))
        return asNumber(a) == asNumber(b);
    return a == b;
}

qsizetype FilterSelector::indexOfIdentical(const QVariant &value) const
{
    for (qsizetype i = 0; i < m_values.size(); ++i) {
        // QVariant's equality converts between numeric types, so without the type check int 1 and
        // double 1.0 would be one entry.
        if (m_values.at(i).typeId() == value.typeId() && m_values.at(i) == value)
            return i;
    }
    return -1;
}

void FilterSelector::addFilterType(const QVariant &value)
{
    if (indexOfIdentical(value) < 0)
        m_values.append(value);
}

void FilterSelector::removeFilterType(const QVariant &value)
{
    const qsizetype i = indexOfIdentical(value);
    if (i >= 0)
        m_values.removeAt(i);
}

FilterSelector::Predicate FilterSelector::generateFilterFunction() const
{
    return [this](const QObject &item) {
        const QVariant field = item.property(m_filterField.toUtf8().constData());
        for (const QVariant &excluded : m_values) {
            if (looseEquals(field, excluded))
                return false;
        }
        return true;
    };
}
