#include "views/TermSetDetailsView.h"

#include "views/ScreenLayout.h"
#include "platform/EventDispatcher.h"
#include "views/ScreenLayout.h"
#include "views/components/TermPictureView.h"
#include "views/components/buttons/BackButton.h"
#include "views/components/itemrenderers/TermEntryListView.h"
#include "views/components/nativetext/AutoScalingTextArea.h"
#include "views/popups/TermSetErrorPopup.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

TermSetDetailsView::TermSetDetailsView(QWidget *parent)
    : ViewWithPresenter(parent), m_content(ScreenLayout::build(this, tr("Term set"))),
      m_titleLabel(new AutoScalingTextArea(this)), m_btnBack(new BackButton(this)),
      m_words(new TermEntryListView(TermEntryListView::Rows::Saved, this)),
      m_zoomedPicture(TermPictureView::makeZoomedCopy(this)), m_pictureBackdrop(TermPictureView::makeBackdrop(this))
{
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setMinimumHeight(64);
    m_btnBack->setObjectName(QStringLiteral("btnBack"));
    auto *header = new QHBoxLayout;
    header->addWidget(m_btnBack);
    header->addWidget(m_titleLabel, 1);
    m_content->addLayout(header);
    m_content->addWidget(m_words, 1);
    setCurrentState(QStringLiteral("LocalDetail"));
}

TermSetDetailsView::~TermSetDetailsView()
{
    if (m_notice)
        m_notice->releaseWhenDone();
}

void TermSetDetailsView::showTermSetsDetailsErrorPopup(std::function<void()> onClose)
{
    if (m_notice)
        return;
    m_notice = new TermSetErrorPopup;
    // The screen is the context: once it is gone, closing calls nothing.
    m_onNoticeClosed = std::move(onClose);
    connect(m_notice, &PopUp::closedWithData, this, EventDispatcher::guardedSlot("termSetErrorClosed", [this](const QVariantMap &) {
        disconnect(m_notice, &PopUp::closedWithData, this, nullptr);
        if (const std::function<void()> callback = std::exchange(m_onNoticeClosed, {}))
            callback();
    }));
    m_notice->open(window(), true);
}
