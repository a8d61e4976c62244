#pragma once

#include <QPushButton>

// The game screen's deselect button, the "deselect_icon" picture with a grey
// shadow: a click takes back the last tile, a double click every tile of
// the path. While pressed it looks pushed in.
class DeselectButton : public QPushButton
{
    Q_OBJECT
public:
    explicit DeselectButton(const QString &text, QWidget *parent = nullptr);

Q_SIGNALS:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
