#include "model/HashMap.h"

QString HashKey::toString() const
{
    if (const auto *number = std::get_if<qint64>(&m_key))
        return QString::number(*number);
    if (const auto *text = std::get_if<QString>(&m_key))
        return *text;
    return QString();
}
