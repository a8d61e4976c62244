#pragma once

#include <QPushButton>

// The game screen's deselect button, the "deselect_icon" picture with a grey
// shadow: a click takes back the last tile, a double click every tile of
// the path. While pressed it looks pushed in. Its `alpha` is what the game
// screen's fade plays on at a round's end; a faded button takes no taps.
class DeselectButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(qreal alpha READ alpha WRITE setAlpha)
public:
    explicit DeselectButton(const QString &text, QWidget *parent = nullptr);

    qreal alpha() const { return m_alpha; }
    void setAlpha(qreal alpha);

Q_SIGNALS:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    qreal m_alpha = 1;
};
