/*
 * Gives an integer and its decimal text one identity: equality and hashing both go through
 * asInteger, so the two forms must be judged there alone.
 */
#include "model/HashMap.h"

QString HashKey::toString() const
{
    if (const auto *number = std::get_if<qint64>(&m_key))
        return QString::number(*number);
    if (const auto *text = std::get_if<QString>(&m_key))
        return *text;
    return QString();
}

std::optional<qint64> HashKey::asInteger() const
{
    if (const auto *number = std::get_if<qint64>(&m_key))
        return *number;
    const auto *text = std::get_if<QString>(&m_key);
    // Twenty characters fit the longest 64-bit value, a minus sign and 19 digits.
    if (!text || text->isEmpty() || text->size() > 20)
        return std::nullopt;
    const qsizetype first = text->startsWith(u'-') ? 1 : 0;
    const qsizetype digits = text->size() - first;
    // "042", "-0" and a lone "-" stay texts, while "0" passes.
    if (digits == 0 || (text->at(first) == u'0' && (digits > 1 || first == 1)))
        return std::nullopt;
    for (qsizetype i = first; i < text->size(); ++i) {
        if (!text->at(i).isDigit() || text->at(i).unicode() > '9')
            return std::nullopt;
    }
    bool ok = false;
    const qint64 value = text->toLongLong(&ok);
    // A number beyond 64 bits also stays a text.
    return ok ? std::optional<qint64>(value) : std::nullopt;
}
