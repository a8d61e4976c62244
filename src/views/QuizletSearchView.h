#pragma once

#include "views/ViewWithPresenter.h"

class ButtonNavBar;
class QLabel;
class QLineEdit;
class QPushButton;
class TermSetListView;

// The online search: a search text, the results to tick, and the navigation
// bar with Save and Lists. Its view
// states are "Results", "Searching", "NoResult", "Failed", "Saving" and
// "LoadFailed"; the status line says which.
class QuizletSearchView : public ViewWithPresenter
{
    Q_OBJECT
    Q_PROPERTY(QString helpPageLinkName READ helpPageLinkName CONSTANT)
public:
    explicit QuizletSearchView(QWidget *parent = nullptr);

    QString helpPageLinkName() const { return QStringLiteral("Quizlet_Search"); }
    QLineEdit *searchField() const { return m_field; }
    QPushButton *searchButton() const { return m_search; }
    TermSetListView *resultList() const { return m_results; }
    ButtonNavBar *navBar() const { return m_navBar; }
    QLabel *status() const { return m_status; }

private:
    QLineEdit *m_field;
    QPushButton *m_search;
    TermSetListView *m_results;
    ButtonNavBar *m_navBar;
    QLabel *m_status;
};
