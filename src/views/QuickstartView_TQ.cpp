#include "views/QuickstartView_TQ.h"

#include "views/ScreenLayout.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QuickstartView_TQ::QuickstartView_TQ(QWidget *parent) : ViewWithPresenter(parent)
{
    QVBoxLayout *content = ScreenLayout::build(this, tr("Quick start"));
    auto *text = new QLabel(tr("Pick one or more term sets and tap Play. Each round shows a definition: find its "
                               "term on the board by tapping its tiles in order along neighbouring stacks, or drag "
                               "across them. Only the top coin of a stack counts."),
                            this);
    text->setWordWrap(true);
    content->addWidget(text);
    content->addStretch(1);
    m_dontShowAgain = new QCheckBox(tr("Don't show this again"), this);
    m_dontShowAgain->setObjectName(QStringLiteral("dontShowAgain"));
    content->addWidget(m_dontShowAgain);
    m_exit = ScreenLayout::addButton(content, QStringLiteral("exitButton"), tr("Let's play"));
}
