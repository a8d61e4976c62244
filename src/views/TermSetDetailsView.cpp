#include "views/TermSetDetailsView.h"

#include "views/ScreenLayout.h"
#include "views/components/TermPictureView.h"
#include "views/components/itemrenderers/TermEntryListView.h"

#include <QVBoxLayout>

TermSetDetailsView::TermSetDetailsView(QWidget *parent)
    : ViewWithPresenter(parent), m_content(ScreenLayout::build(this, tr("Term set"))),
      m_words(new TermEntryListView(TermEntryListView::Rows::Saved, this)),
      m_zoomedPicture(TermPictureView::makeZoomedCopy(this)), m_pictureBackdrop(TermPictureView::makeBackdrop(this))
{
    m_content->addWidget(m_words, 1);
}
