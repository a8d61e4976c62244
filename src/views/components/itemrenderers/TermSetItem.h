#pragma once

#include <QStyledItemDelegate>

// The row of a saved term set on the home screen: its tick box, its name,
// its green count over its term count, and the button that opens its
// details. Painted, never made as widgets; the list view asks partAt()
// where a tap landed. The row's fill is the list's alternate background,
// its frame the selection background and its texts the list's text colour.
class TermSetItem : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static inline const QString LIST_VIEW_CLICK = QStringLiteral("listViewClick");
    static inline const QString LIST_SELECTED = QStringLiteral("listSelected");

    enum class Part { None, CheckBox, ViewButton, Row };

    explicit TermSetItem(QObject *parent = nullptr);

    Part partAt(const QRect &row, const QPoint &point) const;
    QRect checkBoxRect(const QRect &row) const;
    QRect viewButtonRect(const QRect &row) const;
    // The row whose part is held down, drawn in its "down" look.
    void setPressed(const QModelIndex &index, Part part);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    virtual QString countsText(const QModelIndex &index) const;

private:
    QRect panel(const QRect &row) const;
    QString lookOf(const QModelIndex &index, Part part) const;

    QPersistentModelIndex m_pressed;
    Part m_pressedPart = Part::None;
};
