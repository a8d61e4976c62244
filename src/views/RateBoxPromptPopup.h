#pragma once

#include "platform/PopUp.h"

// The rate prompt. The application object fills the class-wide texts and
// links before it opens the prompt. Every close marks the prompt as shown; the
// rate button closes with {"rateNow": true}.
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

    void rateNow();
    void contactDeveloper();
    void likeOnSocialPage();
    void notNow();

private:
    void refreshTexts();
};
