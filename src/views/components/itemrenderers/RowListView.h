#pragma once

#include <QListView>

class Event;

// A list of rows drawn by a delegate. The rows' taps are bubbling events:
// they go to every screen above the list, nearest first, where the screens'
// models hear them. Nothing of the view's own selection look shows.
class RowListView : public QListView
{
    Q_OBJECT
public:
    explicit RowListView(QWidget *parent = nullptr);

    int count() const;

protected:
    // Sends the event on each screen above the list until one stops it.
    void bubble(Event &event);
    // The row a press at the point began on, when the release is on it too.
    QModelIndex clickedIndex(const QPoint &releasePoint) const;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

    // A press on a row, and a click (press and release on the same row).
    virtual void rowPressed(const QModelIndex &index, const QPoint &point) { Q_UNUSED(index) Q_UNUSED(point) }
    virtual void rowClicked(const QModelIndex &index, const QPoint &point, const QPoint &pressPoint) = 0;

private:
    QPersistentModelIndex m_pressed;
    QPoint m_pressPoint;
};
