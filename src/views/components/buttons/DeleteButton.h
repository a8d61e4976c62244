#pragma once

#include <QAbstractButton>

// The high-score bar's delete button: a bin on a red disc, pressed art while
// held, a gold ring while it has keyboard focus. It acts on a click (release
// over the button) and plays no sound.
class DeleteButton : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr QSize AUTHORED_SIZE{64, 64};

    explicit DeleteButton(QWidget *parent = nullptr);

    // The authored size at the window's scale.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
