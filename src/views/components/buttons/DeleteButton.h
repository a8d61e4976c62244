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

    QSize sizeHint() const override { return AUTHORED_SIZE; }

protected:
    void paintEvent(QPaintEvent *event) override;
};
