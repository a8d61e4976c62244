#pragma once

#include "views/ViewWithPresenter.h"

class HighScoreGroup;
class ButtonNavBar;
class TermSetListView;

// The home screen: the high-score bar of the ticked sets, the saved term sets
// to tick for play, and the navigation bar with Play and the ways to the
// search, the options and the help.
class MainListsView : public ViewWithPresenter
{
    Q_OBJECT
    Q_PROPERTY(QString helpPageLinkName READ helpPageLinkName CONSTANT)
public:
    explicit MainListsView(QWidget *parent = nullptr);

    HighScoreGroup *highScoreBar() const { return m_highScoreBar; }
    QString helpPageLinkName() const { return QStringLiteral("from_start"); }
    TermSetListView *termSetList() const { return m_list; }
    ButtonNavBar *navBar() const { return m_navBar; }

private:
    HighScoreGroup *m_highScoreBar;
    TermSetListView *m_list;
    ButtonNavBar *m_navBar;
};
