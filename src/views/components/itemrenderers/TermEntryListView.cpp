/*
 * Turns clicks on term-entry rows into rating changes or bubbled requests. rowClicked() asks the
 * delegate which part was hit and passes the index to tapStar(), askForZoom() or askForSpeech().
 * The model supplies the entry and the delegate the geometry, so hit tests and the zoom rectangle
 * depend on the delegate currently installed by setRows().
 */
#include "views/components/itemrenderers/TermEntryListView.h"

#include "views/components/itemrenderers/RemoteTermEntryItem.h"
#include "views/components/itemrenderers/TermEntryListModel.h"
#include "views/events/TermSetItemRendererEvent.h"


TermEntryListView::TermEntryListView(Rows rows, QWidget *parent)
    : RowListView(parent), m_model(new TermEntryListModel(this))
{
    setObjectName(QStringLiteral("lstWords"));
    setModel(m_model);
    setRows(rows);
}

void TermEntryListView::setRows(Rows rows)
{
    // hasStar() tells which kind of delegate is in place, so asking for the same kind again keeps
    // it. The first call, from the constructor, finds no delegate and goes on to create one.
    if (m_delegate && (rows == Rows::Saved) == m_delegate->hasStar())
        return;
    TermEntryItem *old = m_delegate;
    m_delegate = rows == Rows::Saved ? new TermEntryItem(this) : new RemoteTermEntryItem(this);
    connect(m_delegate, &TermEntryItem::picturesChanged, viewport(), qOverload<>(&QWidget::update));
    // New measurements can change row heights, so a repaint is not enough and the items are laid
    // out again.
    connect(m_delegate, &TermEntryItem::rowsMeasured, this, &QListView::doItemsLayout);
    setItemDelegate(m_delegate);
    // The old delegate is deleted after its replacement is installed, so the view never points at
    // a destroyed one. On the first call this deletes null, which does nothing.
    delete old;
}

void TermEntryListView::rowClicked(const QModelIndex &index, const QPoint &point, const QPoint &pressPoint)
{
    const QRect row = visualRect(index);
    const TermEntryItem::Part part = m_delegate->partAt(row, index, point);
    if (part == TermEntryItem::Part::Star) {
        // The star reacts when both press and release land on it. A drag that ends on the star
        // does nothing, and the return keeps it from being taken as a request for speech.
        if (m_delegate->partAt(row, index, pressPoint) == TermEntryItem::Part::Star)
            tapStar(index);
        return;
    }
    if (part == TermEntryItem::Part::Picture)
        askForZoom(index);
    else if (part != TermEntryItem::Part::None && !m_delegate->isExpandingImage())
        askForSpeech(index, part == TermEntryItem::Part::Definition);
}

void TermEntryListView::tapStar(const QModelIndex &index)
{
    const int score = TermEntryItem::nextScore(index.data(TermEntryListModel::ScoreRole).toInt());
    // A refused write, as for an entry without a rating list, ends here so that no change is
    // announced.
    if (!m_model->setData(index, score, TermEntryListModel::ScoreRole))
        return;
    update(index);
    Event changed(TermEntryItem::SCORE_CHANGED, true);
    bubble(changed);
}

void TermEntryListView::askForZoom(const QModelIndex &index)
{
    TermSetItemRendererEvent request(TermSetItemRendererEvent::EXPAND_QUIZLET_PICTURE, true);
    request.termEntry = m_model->entryAt(index.row());
    const QRect drawn = m_delegate->pictureRect(visualRect(index), index);
    // The drawn rectangle is in viewport coordinates; its corner is mapped to the screen and its
    // size kept. With the viewport at (100, 200) on screen, a picture at (10, 20) is reported at
    // (110, 220).
    request.pictureObject = TermEntryPicture{index.data(TermEntryListModel::ImageRole).toString(),
                                             QRect(viewport()->mapToGlobal(drawn.topLeft()), drawn.size())};
    bubble(request);
}

void TermEntryListView::askForSpeech(const QModelIndex &index, bool descriptionTapped)
{
    TermSetItemRendererEvent request(TermSetItemRendererEvent::PLAY_TTS_FOR_TERM_ENTRY, true);
    request.termEntry = m_model->entryAt(index.row());
    request.descriptionTapped = descriptionTapped;
    bubble(request);
}
