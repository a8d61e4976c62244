#pragma once

#include "platform/PopUp.h"

class QLabel;
class QPushButton;

// A one-button notice over the application window.
class NoticePopup : public PopUp
{
    Q_OBJECT
public:
    explicit NoticePopup(QWidget *parent = nullptr);

    void setMessage(const QString &message);
    void setButtonText(const QString &text);
    QString message() const;

    // Start-up could not finish: says what failed, and its button quits.
    static NoticePopup *showStartupFailure(const QString &failure);

private:
    QLabel *m_message;
    QPushButton *m_button;
};
