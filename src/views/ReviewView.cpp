#include "views/ReviewView.h"

#include "views/ScreenLayout.h"
#include "views/components/HighScoreGroup.h"
#include "views/components/ButtonNavBar.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

ReviewView::ReviewView(QWidget *parent)
    : ViewWithPresenter(parent), m_content(ScreenLayout::build(this, tr("Round review"))), m_result(new QLabel(this)),
      m_highScoreBar(new HighScoreGroup(this)), m_terms(new QListWidget(this))
{
    m_result->setObjectName(QStringLiteral("result"));
    m_result->setStyleSheet(QStringLiteral("QLabel { font-size: 30px; font-weight: bold; color: #ffd45e; }"));
    m_highScoreBar->setCurrentState(HighScoreGroup::POST_GAME_STATE);
    m_terms->setObjectName(QStringLiteral("foundTerms"));
    m_terms->setStyleSheet(QStringLiteral("QListWidget { background: #16284a; color: #f2e6c8; border: 1px solid #2f4d82;"
                                          " border-radius: 8px; font-size: 16px; padding: 6px; }"));
    m_content->addWidget(m_result);
    m_content->addWidget(m_highScoreBar, 0, Qt::AlignHCenter);
    m_content->addWidget(m_terms, 1);
    m_navBar = ScreenLayout::addNavBar(this, ButtonNavBar::REVIEW_STATE);
}
