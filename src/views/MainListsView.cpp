/*
 * Lays out the home screen and keeps two things in step with their sources. The rows of the list's
 * model decide whether the list or the notice is on top of the stacked area, and the view's state
 * decides whether Play can be pressed. The search button follows the data the view is initialized
 * with.
 */
#include "views/MainListsView.h"

#include "platform/UiScale.h"
#include "views/ScreenLayout.h"
#include "views/components/ButtonNavBar.h"
#include "views/components/HighScoreGroup.h"
#include "views/components/itemrenderers/TermSetListModel.h"
#include "views/components/itemrenderers/TermSetListView.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

QString MainListsView::title() { return tr("My term sets"); }

MainListsView::MainListsView(QWidget *parent) : ViewWithPresenter(parent)
{
    setDestructionPolicy(DestructionPolicy::Never);
    QVBoxLayout *content = ScreenLayout::build(this, title());
    m_highScoreBar = new HighScoreGroup(this);
    content->addWidget(m_highScoreBar, 0, Qt::AlignHCenter);
    m_listArea = new QStackedWidget(this);
    m_list = new TermSetListView(TermSetListView::Rows::Saved, m_listArea);
    m_list->setObjectName(QStringLiteral("termSetList"));
    m_listArea->addWidget(m_list);
    m_noTermSets = buildNoTermSetsNotice();
    content->addWidget(m_listArea, 1);
    m_navBar = ScreenLayout::addNavBar(this, ButtonNavBar::LOCAL_LISTS_STATE);

    const TermSetListModel *sets = m_list->sets();
    connect(sets, &TermSetListModel::modelReset, this, &MainListsView::showListOrNotice);
    connect(sets, &TermSetListModel::rowsInserted, this, &MainListsView::showListOrNotice);
    connect(sets, &TermSetListModel::rowsRemoved, this, &MainListsView::showListOrNotice);
    showListOrNotice();
    // Read at initialize rather than in the constructor, because the view's data is handed over
    // after construction. Search stays on when the data does not mention it.
    connect(this, &View::initialize, this, [this] {
        m_navBar->setSearchEnabled(data().value(QStringLiteral("searchEnabled"), true).toBool());
    });
    connect(this, &View::currentStateChanged, this, &MainListsView::applyState);
    // The rows follow a new size or scale at once, rather than on the list's
    // next turn, so the scroll range is right when the rows are drawn.
    m_list->viewport()->installEventFilter(this);
    connect(&UiScale::instance(), &UiScale::factorChanged, m_list, &TermSetListView::doItemsLayout);
    // Set after applyState is connected, so that this first change of state reaches the navigation
    // bar too.
    setCurrentState(CHOOSING_STATE);
}

QFrame *MainListsView::buildNoTermSetsNotice()
{
    // The stacked widget stretches its pages over its whole area, so the frame sits on a page of
    // its own that can centre it. The frame is returned, not the page; showListOrNotice finds the
    // page again as the frame's parent.
    auto *page = new QWidget(m_listArea);
    auto *outer = new QVBoxLayout(page);
    auto *notice = new QFrame(page);
    notice->setObjectName(QStringLiteral("grpNoTermSets"));
    auto *layout = new QVBoxLayout(notice);
    const auto addLabel = [notice, layout](const QString &name, const QString &text) {
        auto *label = new QLabel(text, notice);
        label->setObjectName(name);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        layout->addWidget(label);
    };
    addLabel(QStringLiteral("noTermSetsTitle"), tr("No term sets yet"));
    addLabel(QStringLiteral("noTermSetsMessage"), tr("Press Search to find some and save them here."));
    // Centred at a share of the width, so its texts wrap to their height.
    auto *row = new QHBoxLayout;
    // The shares 1, 3 and 1 give the notice three fifths of the row, and the stretches 1 and 2
    // below leave a third of the spare height above it and two thirds under it.
    row->addStretch(1);
    row->addWidget(notice, 3);
    row->addStretch(1);
    outer->addStretch(1);
    outer->addLayout(row);
    outer->addStretch(2);
    m_listArea->addWidget(page);
    return notice;
}

void MainListsView::applyState(const QString &state) { m_navBar->setPlayEnabled(state == READY_STATE); }

void MainListsView::showListOrNotice()
{
    // The stack needs the page, hence the notice's parent. The cast gives both branches of the
    // choice one type.
    m_listArea->setCurrentWidget(m_list->count() > 0 ? static_cast<QWidget *>(m_list) : m_noTermSets->parentWidget());
}

bool MainListsView::eventFilter(QObject *watched, QEvent *event)
{
    // The layout is redone in passing; the event is not consumed here and goes on to the base
    // class.
    if (watched == m_list->viewport() && event->type() == QEvent::Resize)
        m_list->doItemsLayout();
    return ViewWithPresenter::eventFilter(watched, event);
}
