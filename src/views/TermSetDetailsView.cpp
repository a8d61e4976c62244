#include "views/TermSetDetailsView.h"

#include "views/ScreenLayout.h"

TermSetDetailsView::TermSetDetailsView(QWidget *parent) : ViewWithPresenter(parent), m_content(ScreenLayout::build(this, tr("Term set")))
{
}
