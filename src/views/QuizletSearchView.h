#pragma once

#include "views/ViewWithPresenter.h"

class QLabel;
class QVBoxLayout;

// Search term sets: the screen's layout; its behaviour lives in its presentation model.
class QuizletSearchView : public ViewWithPresenter
{
    Q_OBJECT
public:
    explicit QuizletSearchView(QWidget *parent = nullptr);

    QVBoxLayout *content() const { return m_content; }

private:
    QVBoxLayout *m_content;
};
