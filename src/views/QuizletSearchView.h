#pragma once

#include "views/ViewWithPresenter.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TermSetListView;

// The online search: a search text, the results to tick, and Save. Its view
// states are "Results", "Searching", "NoResult", "Failed", "Saving" and
// "LoadFailed"; the status line says which.
class QuizletSearchView : public ViewWithPresenter
{
    Q_OBJECT
public:
    explicit QuizletSearchView(QWidget *parent = nullptr);

    QLineEdit *searchField() const { return m_field; }
    QPushButton *searchButton() const { return m_search; }
    TermSetListView *resultList() const { return m_results; }
    QPushButton *saveButton() const { return m_save; }
    QLabel *status() const { return m_status; }

private:
    QLineEdit *m_field;
    QPushButton *m_search;
    TermSetListView *m_results;
    QPushButton *m_save;
    QLabel *m_status;
};
