#pragma once

#include "views/board/IRenderable.h"

#include <QColor>
#include <QFont>
#include <QString>

// One line of text drawn into a cached transparent bitmap, with an optional
// outer glow. The bitmap is redrawn only after the text or the glow changed.
class BasicTextRenderable : public IRenderable
{
public:
    explicit BasicTextRenderable(const QString &text, const QString &font = QStringLiteral("Arial"), int size = 20,
                                 QRgb color = 0, bool bold = false, bool stroke = true, QRgb strokeColor = 0xFFFFFF);

    const QString &text() const { return m_text; }
    void setText(const QString &text);
    bool stroke() const { return m_stroke; }
    void setStroke(bool stroke);
    QRgb strokeColor() const { return m_strokeColor; }
    void setStrokeColor(QRgb color);

    void updateCachedBitmap();
    void Render(QImage &target, QPoint point, bool mergeAlpha = true) override;
    QRectF bounds() const override { return m_bounds; }
    const QImage &bmpData() const { return m_bmpData; }

private:
    QString m_text;
    QFont m_font;
    QColor m_color;
    bool m_stroke;
    QRgb m_strokeColor;
    QRectF m_bounds;
    QImage m_bmpData;
    bool m_dirty = true;
};
