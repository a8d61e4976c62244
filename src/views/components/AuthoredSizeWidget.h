#pragma once

#include <QWidget>

// A widget whose art is authored at one size and shown at the window's scale:
// its size hint follows the scale and, where it keeps its aspect, its height
// follows its width in layouts.
class AuthoredSizeWidget : public QWidget
{
    Q_OBJECT
public:
    QSize authoredSize() const { return m_authored; }

    // The authored size at the window's scale.
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return m_keepsAspect; }
    int heightForWidth(int width) const override;

protected:
    AuthoredSizeWidget(QSize authored, bool keepsAspect, QWidget *parent);

private:
    QSize m_authored;
    bool m_keepsAspect;
};
