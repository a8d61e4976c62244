/*
 * Shows one message and one button on a panel that sizes itself to its text. Margins, spacing and
 * the button's width are computed again whenever the interface scale changes, while the panel's
 * rectangle is worked out on request from the window and the wrapped message. The start-up notice
 * is this same pop-up with its closing tied to the end of the application.
 */
#include "views/NoticePopup.h"

#include "app/VekAppMobile.h"
#include "platform/UiScale.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

NoticePopup::NoticePopup(QWidget *parent)
    : PopUp(parent), m_layout(new QVBoxLayout(panel())), m_message(new QLabel(panel())),
      m_button(new QPushButton(tr("OK"), panel()))
{
    m_message->setObjectName(QStringLiteral("message"));
    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignCenter);
    m_button->setObjectName(QStringLiteral("okButton"));
    m_layout->addWidget(m_message);
    m_layout->addWidget(m_button, 0, Qt::AlignHCenter);
    // Called once by hand, since the signal below reports only later changes of the scale.
    applyScale();
    connect(&UiScale::instance(), &UiScale::factorChanged, this, &NoticePopup::applyScale);
    connect(m_button, &QPushButton::clicked, this, [this] { close(); });
}

void NoticePopup::applyScale()
{
    const auto px = [](int authored) { return qRound(UiScale::px(authored)); };
    m_layout->setContentsMargins(px(SIDE_PADDING), px(END_PADDING), px(SIDE_PADDING), px(END_PADDING));
    m_layout->setSpacing(px(GAP));
    m_button->setMinimumWidth(px(BUTTON_MIN_WIDTH));
}

// As tall as the message needs at the panel's width, so no band is left
// empty above or below it.
QRect NoticePopup::panelGeometry() const
{
    // Fonts and margins from the style must be in place before the height is measured. The height
    // is taken at the width already capped, so a narrow window gets a taller panel; in a window
    // 600 wide the panel is at most 540.
    panel()->ensurePolished();
    const int w = std::min(qRound(UiScale::px(PANEL_WIDTH)), qRound(width() * 0.9));
    const int h = std::min(panel()->heightForWidth(w), qRound(height() * 0.9));
    return {(width() - w) / 2, (height() - h) / 2, w, h};
}

void NoticePopup::setMessage(const QString &message) { m_message->setText(message); }

void NoticePopup::setButtonText(const QString &text) { m_button->setText(text); }

QString NoticePopup::message() const { return m_message->text(); }

NoticePopup *NoticePopup::showStartupFailure(const QString &failure)
{
    VekAppMobile *app = VekAppMobile::instance();
    auto *notice = new NoticePopup(app);
    notice->setObjectName(QStringLiteral("startupFailureNotice"));
    notice->setMessage(tr("Tallow Rise could not start: %1").arg(failure));
    notice->setButtonText(tr("Quit"));
    // Queued, so the quit runs from the event loop once the closing has unwound;
    // QApplication::quit has no effect before that loop runs.
    connect(notice, &PopUp::closedWithData, qApp, &QApplication::quit, Qt::QueuedConnection);
    if (app)
        notice->open(app, true);
    return notice;
}
