#pragma once

#include "views/ViewWithPresenter.h"

class HighScoreGroup;
class ButtonNavBar;
class QFrame;
class QStackedWidget;
class TermSetListView;

// The home screen: the high-score bar of the ticked sets, the saved term sets
// to tick for play, and the navigation bar with Play and the ways to the
// search, the options and the help. In "Choosing" nothing is ticked and Play
// is off; "Ready" turns Play on. With no set saved, a notice stands where the
// list would be.
class MainListsView : public ViewWithPresenter
{
    Q_OBJECT
    Q_PROPERTY(QString helpPageLinkName READ helpPageLinkName CONSTANT)
public:
    static inline const QString CHOOSING_STATE = QStringLiteral("Choosing");
    static inline const QString READY_STATE = QStringLiteral("Ready");

    explicit MainListsView(QWidget *parent = nullptr);

    // The screen's heading; the help names the screen by it.
    static QString title();

    HighScoreGroup *highScoreBar() const { return m_highScoreBar; }
    QString helpPageLinkName() const { return QStringLiteral("from_start"); }
    TermSetListView *termSetList() const { return m_list; }
    ButtonNavBar *navBar() const { return m_navBar; }
    QFrame *noTermSetsNotice() const { return m_noTermSets; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QFrame *buildNoTermSetsNotice();
    void applyState(const QString &state);
    void showListOrNotice();

    HighScoreGroup *m_highScoreBar;
    QStackedWidget *m_listArea;
    TermSetListView *m_list;
    QFrame *m_noTermSets;
    ButtonNavBar *m_navBar;
};
