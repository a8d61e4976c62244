/*
 * Paints a term-set row and answers which part of it a point hits. paint() and partAt() take their
 * rectangles from the same helpers, so a tap target stays where it is drawn. The view reports the
 * held part through setPressed(), and lookOf() turns that into the up or down look at the next
 * paint. Sizes are authored pixels that pass through RowMetrics.
 */
#include "views/components/itemrenderers/TermSetItem.h"

#include "platform/SvgArtCache.h"
#include "platform/skins/SkinState.h"
#include "views/components/itemrenderers/RowMetrics.h"
#include "views/components/itemrenderers/TermSetListModel.h"
#include "views/skins/buttons/ListCheckboxSkin.h"

#include <QAbstractItemView>
#include <QPainter>

namespace {
// Authored pixels at 320 dpi.
constexpr int HEIGHT = 100;
// The gap belongs to the row's own height: a row is 100 + 8 authored pixels, and panel() cuts the
// 8 off at the bottom.
constexpr int ROW_GAP = 8;
constexpr int PADDING = 20;
constexpr int BOX = 48;
constexpr int BUTTON = 72;
constexpr int GLASS = 36;
constexpr int NAME_PX = 26;
constexpr int COUNTS_PX = 22;
// The fixed width keeps the counts in one column and leaves the name the same room on every row,
// whatever the digits.
constexpr int COUNTS_WIDTH = 110;

using RowMetrics::px;
} // namespace

TermSetItem::TermSetItem(QObject *parent) : QStyledItemDelegate(parent) {}

QRect TermSetItem::panel(const QRect &row) const { return row.adjusted(0, 0, 0, -px(ROW_GAP)); }

QRect TermSetItem::checkBoxRect(const QRect &row) const
{
    const QRect p = panel(row);
    const int side = px(BOX);
    // Centred on the panel, not on the row with its gap. If px() left sizes as they are, a row at
    // the origin would have a panel from y 0 to 99 with centre 49, so the 48-pixel box would start
    // at (20, 25).
    return {p.left() + px(PADDING), p.center().y() - side / 2, side, side};
}

QRect TermSetItem::viewButtonRect(const QRect &row) const
{
    const QRect p = panel(row);
    const int side = px(BUTTON);
    // QRect::right() is the last pixel inside, left + width - 1. In a panel 480 wide at unscaled
    // sizes that is 479, so the button starts at 479 - 20 - 72 = 387.
    return {p.right() - px(PADDING) - side, p.center().y() - side / 2, side, side};
}

TermSetItem::Part TermSetItem::partAt(const QRect &row, const QPoint &point) const
{
    // Box and button lie inside the panel, so they are tested first; otherwise each hit on them
    // would count as Row. A point in the gap below the panel gives None.
    if (checkBoxRect(row).contains(point))
        return Part::CheckBox;
    if (viewButtonRect(row).contains(point))
        return Part::ViewButton;
    return panel(row).contains(point) ? Part::Row : Part::None;
}

void TermSetItem::setPressed(const QModelIndex &index, Part part)
{
    // Kept as a persistent index, so the pressed look follows its row if rows move and ends if the
    // row is removed.
    m_pressed = index;
    m_pressedPart = part;
}

QString TermSetItem::lookOf(const QModelIndex &index, Part part) const
{
    // An invalid stored index means that nothing is held, so the row draws as up.
    return m_pressed.isValid() && m_pressed == index && m_pressedPart == part ? SkinState::DOWN : SkinState::UP;
}

QString TermSetItem::countsText(const QModelIndex &index) const
{
    return QStringLiteral("%1/%2")
        .arg(index.data(TermSetListModel::GreenRole).toInt())
        .arg(index.data(TermSetListModel::TermCountRole).toInt());
}

void TermSetItem::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QRect p = panel(option.rect);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    RowMetrics::paintPanel(*painter, p, option.palette);

    ListCheckboxSkin box;
    // The box art depends on two things at once, the press and the tick, joined into one state
    // name.
    box.setCurrentState(SkinState::compose(lookOf(index, Part::CheckBox),
                                           index.data(TermSetListModel::CheckedRole).toBool()));
    SvgArtCache &art = SvgArtCache::instance();
    art.paint(*painter, box.currentArt(), checkBoxRect(option.rect));
    const QRect button = viewButtonRect(option.rect);
    art.paint(*painter, QStringLiteral("circle") + (lookOf(index, Part::ViewButton) == SkinState::DOWN
                                                        ? QStringLiteral("_down") : QStringLiteral("_up")),
              button);
    // The glass takes the button's centre and is painted after it, so that it lies on top.
    QRect glass(0, 0, px(GLASS), px(GLASS));
    glass.moveCenter(button.center());
    art.paint(*painter, QStringLiteral("search_glass"), glass);

    painter->setPen(option.palette.text().color());
    // The layout runs from right to left: counts end one padding before the button, and the name
    // takes what remains. For the 480-pixel example the counts start at 387 - 20 - 110 = 257.
    const QRect counts(button.left() - px(PADDING) - px(COUNTS_WIDTH), p.top(), px(COUNTS_WIDTH), p.height());
    painter->setFont(RowMetrics::font(COUNTS_PX, false));
    painter->drawText(counts, Qt::AlignRight | Qt::AlignVCenter, countsText(index));
    const int nameLeft = checkBoxRect(option.rect).right() + px(PADDING);
    // Continuing the example, the box ends at x 67, the name starts at 87 and is 257 - 20 - 87 =
    // 150 wide.
    const QRect name(nameLeft, p.top(), counts.left() - px(PADDING) - nameLeft, p.height());
    const QFont nameFont = RowMetrics::font(NAME_PX, true);
    painter->setFont(nameFont);
    // Measured with the font it is drawn in, so the shortened name fits its rectangle.
    const QString text = QFontMetrics(nameFont).elidedText(index.data(TermSetListModel::NameRole).toString(),
                                                           Qt::ElideRight, name.width());
    painter->drawText(name, Qt::AlignCenter, text);
    painter->restore();
}

QSize TermSetItem::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    // Rows take the viewport's width so that they fill the list; without an item view behind the
    // option, the given rectangle's width serves instead.
    const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    return {view ? view->viewport()->width() : option.rect.width(), px(HEIGHT + ROW_GAP)};
}
