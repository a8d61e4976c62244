#pragma once

#include "views/components/itemrenderers/RowListView.h"

class TermEntryItem;
class TermEntryListModel;

// A list of term-entry rows (`lstWords`). A star tap changes the term's
// rating and sends "scoreChanged"; a picture tap asks for the picture's
// enlargement; any other tap asks for the term or its definition to be spoken.
class TermEntryListView : public RowListView
{
    Q_OBJECT
public:
    enum class Rows { Saved, Remote };

    explicit TermEntryListView(Rows rows, QWidget *parent = nullptr);

    TermEntryListModel *entries() const { return m_model; }
    TermEntryItem *rowDelegate() const { return m_delegate; }
    // Saved-set rows carry the rating star; rows of a downloaded set do not.
    void setRows(Rows rows);

protected:
    void rowClicked(const QModelIndex &index, const QPoint &point, const QPoint &pressPoint) override;

private:
    void tapStar(const QModelIndex &index);
    void askForZoom(const QModelIndex &index);
    void askForSpeech(const QModelIndex &index, bool descriptionTapped);

    TermEntryListModel *m_model;
    TermEntryItem *m_delegate = nullptr;
};
