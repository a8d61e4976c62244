#pragma once

#include "views/ViewWithPresenter.h"

class QLabel;
class QVBoxLayout;

// Term set: the screen's layout; its behaviour lives in its presentation model.
class TermSetDetailsView : public ViewWithPresenter
{
    Q_OBJECT
public:
    explicit TermSetDetailsView(QWidget *parent = nullptr);

    QVBoxLayout *content() const { return m_content; }

private:
    QVBoxLayout *m_content;
};
