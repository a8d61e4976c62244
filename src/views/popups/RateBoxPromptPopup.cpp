/*
 * Builds the rate prompt once, as a column of labels and buttons inside a skinned frame, and fills
 * in its texts again on each opening. The constructor leaves three buttons without a label;
 * aboutToOpen() copies theirs from the class-wide strings, so those must be set before the prompt
 * opens. All four buttons end in closePopup(), which sets the shown flag and then closes. Only the
 * rate button hands back a result; the mail and Facebook buttons open their link first and close
 * with none.
 */
#include "views/popups/RateBoxPromptPopup.h"

#include "app/VekAppMobile.h"
#include "platform/skins/SkinnedButton.h"
#include "platform/skins/SkinnedPanel.h"
#include "ui/skins/buttons/MultilineButtonSkin.h"
#include "ui/skins/buttons/SettingsButtonSkin.h"
#include "views/skins/SettingsPopupPanelSkin.h"

#include <QLabel>
#include <QVBoxLayout>

// m_frame must stay the first member declared: members are initialised in that order, and the
// labels and buttons after it are made inside its contentGroup().
RateBoxPromptPopup::RateBoxPromptPopup(QWidget *parent)
    : PopUp(parent), m_frame(SkinnedPanel::make<SettingsPopupPanelSkin>(QStringLiteral("rateBoxPanel"), panel())),
      m_title(new QLabel(m_frame->contentGroup())), m_message(new QLabel(m_frame->contentGroup())),
      m_sendLoveButton(SkinnedButton::make<MultilineButtonSkin>(QStringLiteral("sendLoveButton"), {},
                                                                m_frame->contentGroup())),
      m_contactDeveloperButton(SkinnedButton::make<SettingsButtonSkin>(QStringLiteral("contactDeveloperButton"), {},
                                                                       m_frame->contentGroup())),
      m_facebookLikeButton(SkinnedButton::make<SettingsButtonSkin>(QStringLiteral("facebookLikeButton"), {},
                                                                   m_frame->contentGroup())),
      m_notNowButton(SkinnedButton::make<SettingsButtonSkin>(QStringLiteral("notNowButton"), tr("Not now"),
                                                             m_frame->contentGroup()))
{
    // The skinned panel is the frame; the pop-up's own panel only holds it.
    panel()->setObjectName(QStringLiteral("rateBoxHost"));
    // Leaves the background to the skinned frame, which fills the host without margins.
    panel()->setAutoFillBackground(false);
    auto *host = new QVBoxLayout(panel());
    host->setContentsMargins(0, 0, 0, 0);
    host->addWidget(m_frame);

    m_title->setObjectName(QStringLiteral("rateBoxTitle"));
    m_title->setAlignment(Qt::AlignCenter);
    m_message->setObjectName(QStringLiteral("rateBoxMessage"));
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    auto *column = new QVBoxLayout(m_frame->contentGroup());
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    column->addWidget(m_title, 0, Qt::AlignTop);
    column->addSpacing(20);
    column->addWidget(m_message);
    column->addSpacing(10);
    for (SkinnedButton *button : {m_sendLoveButton, m_contactDeveloperButton, m_facebookLikeButton, m_notNowButton})
        column->addWidget(button);

    connect(m_sendLoveButton, &QAbstractButton::clicked, this, &RateBoxPromptPopup::sendLoveButton_clickHandler);
    connect(m_contactDeveloperButton, &QAbstractButton::clicked, this,
            &RateBoxPromptPopup::contactDeveloperButton_clickHandler);
    connect(m_facebookLikeButton, &QAbstractButton::clicked, this,
            &RateBoxPromptPopup::facebookLikeButton_clickHandler);
    // The lambda drops the bool that clicked() carries, which closePopup() could not take as its
    // data.
    connect(m_notNowButton, &QAbstractButton::clicked, this, [this] { closePopup(); });
}

void RateBoxPromptPopup::aboutToOpen()
{
    m_title->setText(TITLE);
    m_message->setText(MESSAGE);
    m_sendLoveButton->setText(RATE_LABEL);
    m_contactDeveloperButton->setText(MAIL_TO_LABEL);
    m_facebookLikeButton->setText(FACEBOOK_APP_LINK_LABEL);
}

// Close the prompt through here: a plain close() would leave the shown flag unset. The flag is set
// first, so whoever acts on the close already finds it.
void RateBoxPromptPopup::closePopup(const QVariantMap &data)
{
    // Without an application object the flag is skipped, but the prompt still closes.
    if (VekAppMobile *app = VekAppMobile::instance())
        app->setWasRateBoxPromptShownFlag(true);
    close(data);
}

void RateBoxPromptPopup::sendLoveButton_clickHandler() { closePopup({{QStringLiteral("rateNow"), true}}); }

void RateBoxPromptPopup::contactDeveloperButton_clickHandler()
{
    // The link opens while the prompt is still up; the close then carries no "rateNow", so it does
    // not count as a wish to rate.
    VekAppMobile::openUrl(QUrl(MAIL_TO));
    closePopup();
}

void RateBoxPromptPopup::facebookLikeButton_clickHandler()
{
    VekAppMobile::openUrl(QUrl(FACEBOOK_APP_LINK));
    closePopup();
}
