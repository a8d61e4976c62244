#include "views/NoticePopup.h"

#include "app/VekAppMobile.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

NoticePopup::NoticePopup(QWidget *parent) : PopUp(parent)
{
    auto *layout = new QVBoxLayout(panel());
    m_message = new QLabel(panel());
    m_message->setObjectName(QStringLiteral("message"));
    m_message->setWordWrap(true);
    m_button = new QPushButton(tr("OK"), panel());
    m_button->setObjectName(QStringLiteral("okButton"));
    layout->addWidget(m_message);
    layout->addWidget(m_button);
    connect(m_button, &QPushButton::clicked, this, [this] { close(); });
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
    connect(notice, &PopUp::closedWithData, qApp, &QApplication::quit, Qt::QueuedConnection);
    if (app)
        notice->open(app, true);
    return notice;
}
