#include "views/QuizletSearchView.h"

#include "views/ScreenLayout.h"
#include "views/components/ButtonNavBar.h"
#include "views/components/itemrenderers/TermSetListView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

QuizletSearchView::QuizletSearchView(QWidget *parent) : ViewWithPresenter(parent)
{
    QVBoxLayout *content = ScreenLayout::build(this, tr("Find term sets"));
    auto *row = new QHBoxLayout;
    content->addLayout(row);
    m_field = new QLineEdit(this);
    m_field->setObjectName(QStringLiteral("searchField"));
    m_field->setPlaceholderText(tr("A topic, e.g. phrasal verbs"));
    row->addWidget(m_field, 1);
    m_search = new QPushButton(tr("Search"), this);
    m_search->setObjectName(QStringLiteral("searchButton"));
    row->addWidget(m_search);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("status"));
    content->addWidget(m_status);
    m_results = new TermSetListView(TermSetListView::Rows::Remote, this);
    m_results->setObjectName(QStringLiteral("resultList"));
    content->addWidget(m_results, 1);
    m_navBar = ScreenLayout::addNavBar(this, ButtonNavBar::SEARCH_STATE);
}
