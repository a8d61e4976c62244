#pragma once

#include "views/ViewWithPresenter.h"

class HighScoreGroup;
class QLabel;
class QListWidget;
class QPushButton;
class QVBoxLayout;

// Round review: whether the round was passed, the high-score bar (the
// selection's ratings, today's best, the points and the run's score), the
// terms found, and Play and Lists. Its behaviour lives in its presentation model.
class ReviewView : public ViewWithPresenter
{
    Q_OBJECT
public:
    explicit ReviewView(QWidget *parent = nullptr);

    QVBoxLayout *content() const { return m_content; }
    QLabel *resultLabel() const { return m_result; }
    HighScoreGroup *highScoreBar() const { return m_highScoreBar; }
    QListWidget *termList() const { return m_terms; }
    QPushButton *playButton() const { return m_play; }
    QPushButton *listsButton() const { return m_lists; }

private:
    QVBoxLayout *m_content;
    QLabel *m_result;
    HighScoreGroup *m_highScoreBar;
    QListWidget *m_terms;
    QPushButton *m_play;
    QPushButton *m_lists;
};
