#pragma once

#include "views/ViewWithPresenter.h"

class QLabel;
class QVBoxLayout;

// Options: the screen's layout; its behaviour lives in its presentation model.
class OptionsView_TQ : public ViewWithPresenter
{
    Q_OBJECT
public:
    explicit OptionsView_TQ(QWidget *parent = nullptr);

    QVBoxLayout *content() const { return m_content; }

private:
    QVBoxLayout *m_content;
};
