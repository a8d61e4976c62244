/*
 * Builds a prompt of two labels above four buttons and turns each button press into a close. The
 * constructor creates the widgets without text; refreshTexts() fills them from the class-wide
 * strings once the prompt opens. Two of the buttons open a link first, and one listener on the
 * close signal records that the prompt was shown, whichever button was used.
 */
#include "views/RateBoxPromptPopup.h"

#include "app/VekAppMobile.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

RateBoxPromptPopup::RateBoxPromptPopup(QWidget *parent) : PopUp(parent)
{
    auto *layout = new QVBoxLayout(panel());
    auto *title = new QLabel(panel());
    title->setObjectName(QStringLiteral("title"));
    auto *message = new QLabel(panel());
    message->setObjectName(QStringLiteral("message"));
    message->setWordWrap(true);
    layout->addWidget(title);
    layout->addWidget(message);
    // Buttons stack in the order of these calls, and the name given here is the one refreshTexts()
    // looks up, so both must change together.
    const auto button = [&](const char *name, void (RateBoxPromptPopup::*slot)()) {
        auto *b = new QPushButton(panel());
        b->setObjectName(QString::fromLatin1(name));
        b->setMinimumHeight(44);
        layout->addWidget(b);
        connect(b, &QPushButton::clicked, this, slot);
    };
    button("rateButton", &RateBoxPromptPopup::rateNow);
    button("mailButton", &RateBoxPromptPopup::contactDeveloper);
    button("socialButton", &RateBoxPromptPopup::likeOnSocialPage);
    button("notNowButton", &RateBoxPromptPopup::notNow);
    connect(this, &PopUp::opened, this, &RateBoxPromptPopup::refreshTexts);
    connect(this, &PopUp::closedWithData, this, [] {
        if (VekAppMobile *app = VekAppMobile::instance())
            app->setWasRateBoxPromptShownFlag(true);
    });
}

void RateBoxPromptPopup::refreshTexts()
{
    panel()->findChild<QLabel *>(QStringLiteral("title"))->setText(TITLE);
    panel()->findChild<QLabel *>(QStringLiteral("message"))->setText(MESSAGE);
    panel()->findChild<QPushButton *>(QStringLiteral("rateButton"))->setText(RATE_LABEL);
    panel()->findChild<QPushButton *>(QStringLiteral("mailButton"))->setText(MAIL_TO_LABEL);
    panel()->findChild<QPushButton *>(QStringLiteral("socialButton"))->setText(FACEBOOK_APP_LINK_LABEL);
    panel()->findChild<QPushButton *>(QStringLiteral("notNowButton"))->setText(tr("Not now"));
}

void RateBoxPromptPopup::rateNow() { close({{QStringLiteral("rateNow"), true}}); }

void RateBoxPromptPopup::contactDeveloper()
{
    // The close that follows carries no data, so a listener finds no "rateNow" key and can tell
    // this from the rate button.
    VekAppMobile::openUrl(QUrl(MAIL_TO));
    close();
}

void RateBoxPromptPopup::likeOnSocialPage()
{
    VekAppMobile::openUrl(QUrl(FACEBOOK_APP_LINK));
    close();
}

void RateBoxPromptPopup::notNow() { close(); }
