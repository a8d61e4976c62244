/*
 * Turns a string into an antialiased glyph path and paints it into an image that Render copies to
 * its target. The setters only mark the image as stale; the drawing is done by updateCachedBitmap,
 * which Render calls when needed and which callers may call themselves.
 */
#include "views/board/BasicTextRenderable.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace {
// The runtime's text fields keep a 2-pixel gutter around their text.
constexpr qreal kGutter = 2;
// Width of the outer glow, which the runtime blurs 2 × 2 at strength 4.
constexpr qreal kGlowWidth = 6;
} // namespace

// Draws at once, so bounds and bitmap are usable before the first Render. Colours go through
// QColor::fromRgb, which ignores the alpha byte, so 0xFFFFFF gives opaque white.
BasicTextRenderable::BasicTextRenderable(const QString &text, const QString &font, int size, QRgb color, bool bold,
                                         bool stroke, QRgb strokeColor)
    : m_text(text), m_font(font), m_color(QColor::fromRgb(color)), m_stroke(stroke), m_strokeColor(strokeColor)
{
    m_font.setPixelSize(size);
    m_font.setBold(bold);
    updateCachedBitmap();
}

// Until the next redraw, bounds() and bmpData() still describe the previous text.
void BasicTextRenderable::setText(const QString &text)
{
    if (text != m_text) {
        m_text = text;
        m_dirty = true;
    }
}

void BasicTextRenderable::setStroke(bool stroke)
{
    if (stroke != m_stroke) {
        m_stroke = stroke;
        m_dirty = true;
    }
}

void BasicTextRenderable::setStrokeColor(QRgb color)
{
    if (color != m_strokeColor) {
        m_strokeColor = color;
        m_dirty = true;
    }
}

void BasicTextRenderable::updateCachedBitmap()
{
    const QFontMetricsF metrics(m_font);
    const qreal fieldWidth = metrics.horizontalAdvance(m_text) + 2 * kGutter;
    const qreal fieldHeight = metrics.height() + 2 * kGutter;
    const bool descender = m_text == u"g" || m_text == u"y" || m_text == u"p";
    // Only a text that is exactly one of these letters gets the taller box: a field 30 high
    // becomes 36, any other text's 33.
    m_bounds = QRectF(0, 0, fieldWidth, fieldHeight * (descender ? 1.2 : 1.1));

    m_bmpData = QImage(int(m_bounds.width()), int(m_bounds.height()), QImage::Format_ARGB32_Premultiplied);
    m_bmpData.fill(Qt::transparent);
    if (!m_text.isEmpty() && !m_bmpData.isNull()) {
        QPainterPath path;
        // addText takes the baseline, so the ascent is added to bring the top of the line to the
        // gutter.
        path.addText(kGutter, kGutter + metrics.ascent(), m_font, m_text);
        QPainter painter(&m_bmpData);
        painter.setRenderHint(QPainter::Antialiasing);
        if (m_stroke) {
            // Stroke first and fill over it, so only the outer half of the glow shows.
            painter.strokePath(path, QPen(QColor::fromRgb(m_strokeColor), kGlowWidth, Qt::SolidLine, Qt::RoundCap,
                                          Qt::RoundJoin));
        }
        painter.fillPath(path, m_color);
    }
    m_dirty = false;
}

void BasicTextRenderable::Render(QImage &target, QPoint point, bool mergeAlpha)
{
    if (m_dirty)
        updateCachedBitmap();
    QPainter painter(&target);
    // Source mode overwrites the target's pixels, transparent ones included, instead of blending
    // over them.
    if (!mergeAlpha)
        painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(point, m_bmpData);
}
