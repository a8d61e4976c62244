#pragma once

#include "platform/PopUp.h"

class QLabel;
class QPushButton;
class QVBoxLayout;

// A one-button notice over the application window: its message centred on
// a panel of a set width, as tall as the message needs, with the button
// centred under it.
class NoticePopup : public PopUp
{
    Q_OBJECT
public:
    // The panel's width and the room around and between its parts, in
    // authored pixels.
    static constexpr int PANEL_WIDTH = 680;
    static constexpr int SIDE_PADDING = 44;
    static constexpr int END_PADDING = 34;
    static constexpr int GAP = 28;
    static constexpr int BUTTON_MIN_WIDTH = 200;

    explicit NoticePopup(QWidget *parent = nullptr);

    void setMessage(const QString &message);
    void setButtonText(const QString &text);
    QString message() const;

    // Start-up could not finish: says what failed, and its button quits.
    static NoticePopup *showStartupFailure(const QString &failure);

protected:
    QRect panelGeometry() const override;

private:
    void applyScale();

    QVBoxLayout *m_layout;
    QLabel *m_message;
    QPushButton *m_button;
};
