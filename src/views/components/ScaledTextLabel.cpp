/*
 * Draws a label's text at a size worked out on each paint instead of the font's own.
 * naturalPixelSize() gives the starting size, from the label's height or from the window's scale,
 * and fittedFont() shrinks it to the width available. The size hints use the starting size, while
 * painting and textPixelSize() use the fitted one.
 */
#include "views/components/ScaledTextLabel.h"

#include "platform/UiScale.h"

#include <QPainter>

ScaledTextLabel::ScaledTextLabel(QWidget *parent, qreal heightShare) : QLabel(parent), m_heightShare(heightShare)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(&UiScale::instance(), &UiScale::factorChanged, this, &ScaledTextLabel::scaleChanged);
}

void ScaledTextLabel::setHeightShare(qreal share)
{
    m_heightShare = share;
    scaleChanged();
}

void ScaledTextLabel::scaleChanged()
{
    // Only a label that follows the window has hints that depend on the factor; the others just
    // need a repaint.
    if (followsWindow())
        updateGeometry();
    update();
}

int ScaledTextLabel::naturalPixelSize() const
{
    if (followsWindow())
        return std::max(1, qRound(UiScale::px(QFontInfo(font()).pixelSize())));
    // The share is divided among the lines: height 100 with a share of 0.5 and two lines gives 25
    // pixels each.
    const int lines = std::max<int>(1, int(text().count(QLatin1Char('\n'))) + 1);
    return std::max(1, int(height() * m_heightShare / lines));
}

QFont ScaledTextLabel::fittedFont() const
{
    QFont f = font();
    int size = naturalPixelSize();
    f.setPixelSize(size);
    // Shrink until the widest line fits; the floor keeps it from looping.
    while (size > 6) {
        const QFontMetrics metrics(f);
        int widest = 0;
        for (const QString &line : text().split(QLatin1Char('\n')))
            widest = std::max(widest, metrics.horizontalAdvance(line));
        if (widest <= contentsRect().width())
            break;
        // Integer steps of a tenth, such as 40, 36, 32; even 7 drops to 6, so each pass makes
        // progress. Text still too wide at 6 is drawn at 6.
        size = std::max(6, size * 9 / 10);
        f.setPixelSize(size);
    }
    return f;
}

int ScaledTextLabel::textPixelSize() const { return fittedFont().pixelSize(); }

void ScaledTextLabel::setReservedText(const QString &text)
{
    m_reservedText = text;
    updateGeometry();
}

QSize ScaledTextLabel::sizeHint() const
{
    if (!followsWindow())
        return QLabel::sizeHint();
    // Measured before shrinking: a hint taken from the fitted font would depend on the present
    // width, and a narrow label would never ask for its full size again.
    QFont natural = font();
    natural.setPixelSize(naturalPixelSize());
    const QFontMetrics metrics(natural);
    QSize needed = metrics.size(0, text());
    needed.setWidth(std::max(needed.width(), metrics.size(0, m_reservedText).width()));
    return needed.grownBy(contentsMargins());
}

QSize ScaledTextLabel::minimumSizeHint() const
{
    return followsWindow() ? sizeHint() : QLabel::minimumSizeHint();
}

void ScaledTextLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(fittedFont());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(contentsRect(), int(alignment()), text());
}
