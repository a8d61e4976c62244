#include "views/MainListsView.h"

#include "views/ScreenLayout.h"
#include "views/components/HighScoreGroup.h"
#include "views/components/itemrenderers/TermSetListView.h"

#include <QHBoxLayout>
#include <QPushButton>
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
    auto *buttons = new QHBoxLayout;
    content->addLayout(buttons);
    m_help = ScreenLayout::addButton(buttons, QStringLiteral("helpButton"), tr("Help"));
    m_options = ScreenLayout::addButton(buttons, QStringLiteral("optionsButton"), tr("Options"));
    m_search = ScreenLayout::addButton(buttons, QStringLiteral("searchButton"), tr("Find sets"));
    m_play = ScreenLayout::addButton(buttons, QStringLiteral("playButton"), tr("Play"));
}
