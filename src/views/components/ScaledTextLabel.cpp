#include "views/components/ScaledTextLabel.h"

#include <QPainter>

ScaledTextLabel::ScaledTextLabel(QWidget *parent, qreal heightShare) : QLabel(parent), m_heightShare(heightShare)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ScaledTextLabel::setHeightShare(qreal share)
{
    m_heightShare = share;
    update();
}

QFont ScaledTextLabel::fittedFont() const
{
    QFont f = font();
    const int lines = std::max<int>(1, int(text().count(QLatin1Char('\n'))) + 1);
    int size = std::max(1, int(height() * m_heightShare / lines));
    f.setPixelSize(size);
    // Shrink until the widest line fits; the floor keeps it from looping.
    while (size > 6) {
        const QFontMetrics metrics(f);
        int widest = 0;
        for (const QString &line : text().split(QLatin1Char('\n')))
            widest = std::max(widest, metrics.horizontalAdvance(line));
        if (widest <= width())
            break;
        size = std::max(6, size * 9 / 10);
        f.setPixelSize(size);
    }
    return f;
}

int ScaledTextLabel::textPixelSize() const { return fittedFont().pixelSize(); }

void ScaledTextLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(fittedFont());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(contentsRect(), int(alignment()), text());
}
