#pragma once

#include "model/TileTextGameModes.h"

#include <QListView>
#include <QStandardItemModel>

// A short list of option items that shows its chosen item in a fixed
// selection band. valueCommit() follows every new chosen index, whether the
// player or the program set it; choosing the item already shown sends nothing.
class SpinnerList : public QListView
{
    Q_OBJECT
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY valueCommit)
public:
    static constexpr int ID_ROLE = Qt::UserRole + 1;

    explicit SpinnerList(QWidget *parent = nullptr);

    void setItems(const QList<OptionItem> &items);
    int count() const { return m_items.rowCount(); }

    // -1 when no item is chosen, as for an index outside the list.
    int selectedIndex() const;
    void setSelectedIndex(int index);
    // The id of the chosen item; empty when none is chosen.
    QString selectedId() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

Q_SIGNALS:
    void valueCommit();

private:
    QStandardItemModel m_items;
};
