#include "views/QuizletSearchView.h"

#include "views/ScreenLayout.h"

QuizletSearchView::QuizletSearchView(QWidget *parent) : ViewWithPresenter(parent), m_content(ScreenLayout::build(this, tr("Search term sets")))
{
}
