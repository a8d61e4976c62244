#include "views/ReviewView.h"

#include "views/ScreenLayout.h"
#include "views/components/HighScoreGroup.h"
#include "views/components/ButtonNavBar.h"
#include "views/components/TermPictureView.h"
#include "views/components/itemrenderers/TermEntryListView.h"

#include <QLabel>
#include <QVBoxLayout>

ReviewView::ReviewView(QWidget *parent)
    : ViewWithPresenter(parent), m_content(ScreenLayout::build(this, tr("Round review"))), m_result(new QLabel(this)),
      m_highScoreBar(new HighScoreGroup(this)), m_terms(new TermEntryListView(TermEntryListView::Rows::Saved, this)),
      m_zoomedPicture(TermPictureView::makeZoomedCopy(this)), m_pictureBackdrop(TermPictureView::makeBackdrop(this))
{
    m_result->setObjectName(QStringLiteral("result"));
    m_result->setStyleSheet(QStringLiteral("QLabel { font-size: 30px; font-weight: bold; color: #ffd45e; }"));
    m_highScoreBar->setCurrentState(HighScoreGroup::POST_GAME_STATE);
    m_content->addWidget(m_result);
    m_content->addWidget(m_highScoreBar, 0, Qt::AlignHCenter);
    m_content->addWidget(m_terms, 1);
    m_navBar = ScreenLayout::addNavBar(this, ButtonNavBar::REVIEW_STATE);
}
