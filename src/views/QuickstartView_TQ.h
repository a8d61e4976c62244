#pragma once

#include "views/ViewWithPresenter.h"

class QCheckBox;
class QPushButton;
class QVBoxLayout;

// The quick-start tutorial: its pages, the box against showing it again at
// start-up, and the exit button.
class QuickstartView_TQ : public ViewWithPresenter
{
    Q_OBJECT
public:
    explicit QuickstartView_TQ(QWidget *parent = nullptr);

    QCheckBox *dontShowAgainBox() const { return m_dontShowAgain; }
    QPushButton *exitButton() const { return m_exit; }

private:
    QCheckBox *m_dontShowAgain;
    QPushButton *m_exit;
};
