#pragma once

#include "views/components/nativetext/NativeTextField.h"

// A link line of the help page, styled "helpPageLinkItem", 40 px high. It is
// underlined while the pointer is over it and reports presses and clicks.
class HelpLinkItem : public NativeTextField
{
    Q_OBJECT
public:
    static inline const QString STYLE_NAME = QStringLiteral("helpPageLinkItem");
    static constexpr int HEIGHT = 40;

    explicit HelpLinkItem(const QString &text, QWidget *parent = nullptr);

    bool isUnderlined() const { return font().underline(); }

Q_SIGNALS:
    void pressed();
    void clicked();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setUnderlined(bool on);
    bool m_pressed = false;
};
