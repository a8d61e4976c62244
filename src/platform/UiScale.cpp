/*
 * Fits the 1280 × 800 reference window into the real one and reports the factor only when it
 * changes.
 */
#include "platform/UiScale.h"

#include <QtMath>
#include <algorithm>

UiScale &UiScale::instance()
{
    static UiScale scale;
    return scale;
}

qreal UiScale::factorFor(QSize window)
{
    const qreal fit = std::min(qreal(window.width()) / REFERENCE_WINDOW.width(),
                               qreal(window.height()) / REFERENCE_WINDOW.height());
    return std::max(fit, MINIMUM_FACTOR);
}

void UiScale::setFactor(qreal factor)
{
    if (qFuzzyCompare(factor, m_factor) || factor <= 0)
        return;
    m_factor = factor;
    Q_EMIT factorChanged(m_factor);
}

QSize UiScale::size(QSizeF authored)
{
    // Taking off 1e-6 keeps rounding noise from adding a pixel: at 1.5, 10 gives 15 and 11 gives
    // 17.
    const qreal f = instance().factor();
    return {qCeil(authored.width() * f - 1e-6), qCeil(authored.height() * f - 1e-6)};
}
