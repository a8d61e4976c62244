#pragma once

#include "views/ViewWithPresenter.h"

class QLabel;
class QVBoxLayout;

// Round review: the screen's layout; its behaviour lives in its presentation model.
class ReviewView : public ViewWithPresenter
{
    Q_OBJECT
public:
    explicit ReviewView(QWidget *parent = nullptr);

    QVBoxLayout *content() const { return m_content; }

private:
    QVBoxLayout *m_content;
};
