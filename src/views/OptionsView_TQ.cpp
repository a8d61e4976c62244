#include "views/OptionsView_TQ.h"

#include "views/ScreenLayout.h"

OptionsView_TQ::OptionsView_TQ(QWidget *parent) : ViewWithPresenter(parent), m_content(ScreenLayout::build(this, tr("Options")))
{
}
