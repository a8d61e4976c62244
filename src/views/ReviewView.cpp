#include "views/ReviewView.h"

#include "views/ScreenLayout.h"

ReviewView::ReviewView(QWidget *parent) : ViewWithPresenter(parent), m_content(ScreenLayout::build(this, tr("Round review")))
{
}
