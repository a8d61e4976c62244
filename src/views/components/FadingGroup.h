#pragma once

#include <QWidget>

class QGraphicsOpacityEffect;

// A group of controls that fades as a whole: its `alpha` is what the fade
// effects play on.
class FadingGroup : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(qreal alpha READ alpha WRITE setAlpha)
public:
    explicit FadingGroup(QWidget *parent = nullptr);

    qreal alpha() const;
    void setAlpha(qreal alpha);

private:
    QGraphicsOpacityEffect *m_opacity;
};
