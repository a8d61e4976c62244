#pragma once

#include "views/skins/BitmapFilter.h"

#include <QList>
#include <QPushButton>

class QGraphicsDropShadowEffect;

// The game screen's deselect button, the "deselect_icon" picture under the
// filters the screen gives it: a click takes back the last tile, a double
// click every tile of the path. Its `alpha` is what the game screen's fade
// plays on at a round's end; a faded button takes no taps.
class DeselectButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(qreal alpha READ alpha WRITE setAlpha)
public:
    explicit DeselectButton(const QString &text, QWidget *parent = nullptr);

    qreal alpha() const { return m_alpha; }
    void setAlpha(qreal alpha);
    // The first outer filter is the button's shadow; the inner ones are drawn
    // over the picture. Sizes are authored pixels, at the window's scale.
    const QList<BitmapFilter> &filters() const { return m_filters; }
    void setFilters(const QList<BitmapFilter> &filters);

Q_SIGNALS:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void applyShadow();

    qreal m_alpha = 1;
    QList<BitmapFilter> m_filters;
    QGraphicsDropShadowEffect *m_shadow;
};
