#pragma once

#include "views/ViewWithPresenter.h"

class HighScoreGroup;
class QPushButton;
class TermSetListView;

// The home screen: the high-score bar of the ticked sets, the saved term sets
// to tick for play, Play, and the ways to the search, the options and the help.
class MainListsView : public ViewWithPresenter
{
    Q_OBJECT
public:
    explicit MainListsView(QWidget *parent = nullptr);

    HighScoreGroup *highScoreBar() const { return m_highScoreBar; }
    TermSetListView *termSetList() const { return m_list; }
    QPushButton *playButton() const { return m_play; }
    QPushButton *searchButton() const { return m_search; }
    QPushButton *optionsButton() const { return m_options; }
    QPushButton *helpButton() const { return m_help; }

private:
    HighScoreGroup *m_highScoreBar;
    TermSetListView *m_list;
    QPushButton *m_play;
    QPushButton *m_search;
    QPushButton *m_options;
    QPushButton *m_help;
};
