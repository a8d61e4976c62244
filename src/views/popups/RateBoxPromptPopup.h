#pragma once

#include "platform/PopUp.h"

class QLabel;
class SkinnedButton;
class SkinnedPanel;

// The rate prompt. The application object fills the class-wide texts and
// links before it opens the prompt. Every close marks the prompt as shown; the
// rate button closes with {"rateNow": true}, and the application object opens
// the store rating page from that.
class RateBoxPromptPopup : public PopUp
{
    Q_OBJECT
public:
    explicit RateBoxPromptPopup(QWidget *parent = nullptr);

    static inline QString TITLE;
    static inline QString MESSAGE;
    static inline QString RATE_LABEL;
    static inline QString MAIL_TO_LABEL;
    static inline QString FACEBOOK_APP_LINK_LABEL;
    static inline QString MAIL_TO;
    static inline QString FACEBOOK_APP_LINK;

    SkinnedButton *sendLoveButton() const { return m_sendLoveButton; }
    SkinnedButton *contactDeveloperButton() const { return m_contactDeveloperButton; }
    SkinnedButton *facebookLikeButton() const { return m_facebookLikeButton; }
    SkinnedButton *notNowButton() const { return m_notNowButton; }
    QLabel *titleLabel() const { return m_title; }
    QLabel *messageLabel() const { return m_message; }

    // Marks the prompt as shown, then closes it with data as its result.
    void closePopup(const QVariantMap &data = {});

protected:
    void aboutToOpen() override;

private:
    void sendLoveButton_clickHandler();
    void contactDeveloperButton_clickHandler();
    void facebookLikeButton_clickHandler();

    SkinnedPanel *m_frame;
    QLabel *m_title;
    QLabel *m_message;
    SkinnedButton *m_sendLoveButton;
    SkinnedButton *m_contactDeveloperButton;
    SkinnedButton *m_facebookLikeButton;
    SkinnedButton *m_notNowButton;
};
