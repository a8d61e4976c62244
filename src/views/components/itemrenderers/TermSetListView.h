#pragma once

#include "views/components/itemrenderers/RowListView.h"

class TermSetItem;
class TermSetListModel;

// A list of term-set rows. A click on a row's tick box sets the set's tick
// and sends "listSelected"; a press on its view button sends "listViewClick"
// at once. Both carry the row's set.
class TermSetListView : public RowListView
{
    Q_OBJECT
public:
    enum class Rows { Saved, Remote };

    explicit TermSetListView(Rows rows, QWidget *parent = nullptr);

    TermSetListModel *sets() const { return m_model; }
    TermSetItem *rowDelegate() const { return m_delegate; }
    // Where row's tick box and view button are drawn, in the viewport.
    QRect checkBoxRect(int row) const;
    QRect viewButtonRect(int row) const;

protected:
    void rowPressed(const QModelIndex &index, const QPoint &point) override;
    void rowClicked(const QModelIndex &index, const QPoint &point, const QPoint &pressPoint) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void send(const QString &type, const QModelIndex &index);

    TermSetListModel *m_model;
    TermSetItem *m_delegate;
};
