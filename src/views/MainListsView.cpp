#include "views/MainListsView.h"

#include "views/ScreenLayout.h"
#include "views/components/HighScoreGroup.h"
#include "views/components/ButtonNavBar.h"
#include "views/components/itemrenderers/TermSetListView.h"

#include <QVBoxLayout>

MainListsView::MainListsView(QWidget *parent) : ViewWithPresenter(parent)
{
    setDestructionPolicy(DestructionPolicy::Never);
    QVBoxLayout *content = ScreenLayout::build(this, tr("My term sets"));
    m_highScoreBar = new HighScoreGroup(this);
    content->addWidget(m_highScoreBar, 0, Qt::AlignHCenter);
    m_list = new TermSetListView(TermSetListView::Rows::Saved, this);
    m_list->setObjectName(QStringLiteral("termSetList"));
    content->addWidget(m_list, 1);
    m_navBar = ScreenLayout::addNavBar(this, ButtonNavBar::LOCAL_LISTS_STATE);
}
