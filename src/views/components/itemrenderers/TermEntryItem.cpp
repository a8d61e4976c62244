/*
 * Measures, paints and hit-tests the rows of a term list, with textSpecs() and rowHeight() shared
 * by all three so that their sizes agree. sizeHint() wraps the first rows at once; for later ones
 * it gives an estimate, queues their texts and lets a timer measure them in slices until
 * rowsMeasured() asks the list for a new layout. Wrapped texts are kept for painting, while the
 * background pass keeps heights alone. Pictures come from one loader shared by all delegates:
 * looking one up requests it when needed, and its arrival or failure is passed on as
 * picturesChanged().
 */
#include "views/components/itemrenderers/TermEntryItem.h"

#include "platform/QueuedImageCache.h"
#include "platform/SvgArtCache.h"
#include "views/components/ScoreStar.h"
#include "views/components/itemrenderers/RowMetrics.h"
#include "views/components/itemrenderers/RowText.h"
#include "views/components/itemrenderers/TermEntryListModel.h"

#include <QAbstractItemView>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace {
// Authored pixels at 320 dpi.
constexpr int PADDING = 16;
constexpr int GAP = 16;
constexpr int STAR = 56;
constexpr int ROW_GAP = 8;
constexpr int TERM_PX = 26;
constexpr int DEFINITION_PX = 20;
// Only the definition is cut; the term is given a limit of 0, which RowText takes as none.
constexpr int DEFINITION_LINES = 6;

using RowMetrics::px;

// Held as a QPointer, so the rows find null instead of a dangling pointer once the loader is
// destroyed.
QPointer<QueuedImageCache> &sharedLoader()
{
    static QPointer<QueuedImageCache> loader;
    return loader;
}
} // namespace

QueuedImageCache *TermEntryItem::imagePreloader() { return sharedLoader(); }

void TermEntryItem::setImagePreloader(QueuedImageCache *loader) { sharedLoader() = loader; }

// All places are in the coordinates of the row handed to layout(). The star stays empty when
// hasStar() is false, and pictureBox when the row has no image address.
struct TermEntryItem::Layout {
    QRect panel;
    QRect star;
    QRect pictureBox;
    QPoint termAt;
    QPoint definitionAt;
    std::shared_ptr<const RowText> term;
    std::shared_ptr<const RowText> definition;
    int height = 0;
};

TermEntryItem::TermEntryItem(QObject *parent) : QStyledItemDelegate(parent)
{
    // An interval of zero fires on each turn of the event loop, so input and paints get their turn
    // between slices.
    m_measuring.setInterval(0);
    connect(&m_measuring, &QTimer::timeout, this, &TermEntryItem::measureSome);
}

// Counts down and wraps: 3, 2, 1, 0, then 3 again.
int TermEntryItem::nextScore(int score) { return score <= 0 ? 3 : std::max(0, score - 1); }

// Expects the full row including the gap below it, takes that gap off and centres the star in the
// panel that remains.
QRect TermEntryItem::starRect(const QRect &row) const
{
    const int side = px(STAR);
    const QRect panel = row.adjusted(0, 0, 0, -px(ROW_GAP));
    return {panel.left() + px(PADDING), panel.center().y() - side / 2, side, side};
}

int TermEntryItem::textLeft(const QRect &row) const
{
    return row.left() + px(PADDING) + (hasStar() ? px(STAR) + px(GAP) : 0);
}

std::array<TermEntryItem::TextSpec, 2> TermEntryItem::textSpecs(const QRect &row, const QModelIndex &index) const
{
    int right = row.right() - px(PADDING);
    if (!index.data(TermEntryListModel::ImageRole).toString().isEmpty())
        right -= px(TERM_IMAGE_MAX_WIDTH) + px(GAP);
    // At a scale of one, a row from 0 to 719 with star and picture leaves 719 - 16 - 200 - 88 =
    // 415 for the texts. The minimum of 1 keeps the wrapping width positive in a very narrow row.
    const int width = std::max(1, right - textLeft(row));
    // The fonts are made once per scale: a list asks for thousands of rows.
    if (m_termFont.pixelSize() != std::max(1, px(TERM_PX))) {
        // The test above clamps to 1 just as RowMetrics::font() does; without that, a tiny scale
        // would remake the fonts on every call.
        m_termFont = RowMetrics::font(TERM_PX, true);
        m_definitionFont = RowMetrics::font(DEFINITION_PX, false);
    }
    return {TextSpec{index.data(TermEntryListModel::TermRole).toString(), m_termFont, width, 0},
            TextSpec{index.data(TermEntryListModel::DefinitionRole).toString(), m_definitionFont, width,
                     DEFINITION_LINES}};
}

// The tallest of texts, picture and star decides. At a scale of one, 60 of text without a picture
// gives 60 + 32 + 8 = 100, while a picture with the same text gives 138 + 32 + 8 = 178.
int TermEntryItem::rowHeight(qreal termHeight, qreal definitionHeight, bool withPicture) const
{
    const int textHeight = qCeil(termHeight + px(4) + definitionHeight);
    const int content = std::max({textHeight, withPicture ? px(TERM_IMAGE_MAX_HEIGHT) : 0, px(STAR)});
    return content + 2 * px(PADDING) + px(ROW_GAP);
}

// Reads the row's position and width but not its height: that comes from rowHeight(), as it does
// in sizeHint().
TermEntryItem::Layout TermEntryItem::layout(const QRect &row, const QModelIndex &index) const
{
    Layout l;
    const int pad = px(PADDING);
    const int left = textLeft(row);
    const bool withPicture = !index.data(TermEntryListModel::ImageRole).toString().isEmpty();
    const auto [term, definition] = textSpecs(row, index);
    l.term = text(term);
    l.definition = text(definition);
    const int textHeight = qCeil(l.term->height() + px(4) + l.definition->height());
    const int pictureHeight = withPicture ? px(TERM_IMAGE_MAX_HEIGHT) : 0;
    l.height = rowHeight(l.term->height(), l.definition->height(), withPicture);
    const int content = l.height - 2 * pad - px(ROW_GAP);
    l.panel = QRect(row.left(), row.top(), row.width(), l.height - px(ROW_GAP));
    const int top = row.top() + pad + (content - textHeight) / 2;
    l.termAt = {left, top};
    l.definitionAt = {left, top + qCeil(l.term->height()) + px(4)};
    // starRect() takes the row gap off, so it is added back to the panel first.
    if (hasStar())
        l.star = starRect(l.panel.adjusted(0, 0, 0, px(ROW_GAP)));
    if (withPicture)
        l.pictureBox = QRect(row.right() - pad - px(TERM_IMAGE_MAX_WIDTH), row.top() + pad + (content - pictureHeight) / 2,
                             px(TERM_IMAGE_MAX_WIDTH), pictureHeight);
    return l;
}

// Rows are laid out for their paint and every tap: each text is wrapped once
// per width and font.
std::shared_ptr<const RowText> TermEntryItem::text(const TextSpec &spec) const
{
    constexpr int KEPT = 4000;
    if (auto kept = m_texts.value(spec))
        return kept;
    // The whole cache goes at once. A Layout in use keeps its texts, since it shares their
    // ownership.
    if (m_texts.size() >= KEPT)
        m_texts.clear();
    auto laid = std::make_shared<const RowText>(spec.text, spec.font, spec.width, spec.maxLines);
    m_texts.insert(spec, laid);
    return laid;
}

// Looks among the heights of the background pass, then among the texts wrapped for painting. It
// never wraps a text itself, so an empty result means the row must be estimated.
std::optional<qreal> TermEntryItem::measuredHeight(const TextSpec &spec) const
{
    if (const auto measured = m_heights.constFind(spec); measured != m_heights.cend())
        return *measured;
    if (const auto laid = m_texts.constFind(spec); laid != m_texts.cend())
        return (*laid)->height();
    return std::nullopt;
}

// The list measures every row before it paints any, and wrapping a text is
// the costly part. The rows past the first ones are measured on the next
// turns of the event loop, a few milliseconds of them at a time, each text by
// a layout that is only measured, never kept; the list then lays its rows out
// again with every height (rowsMeasured).
void TermEntryItem::measureRowsFrom(const QModelIndex &index, const QRect &row) const
{
    constexpr int KEPT = 100000;
    // Rows below the one that started the run return here, being queued already. With 3000 rows,
    // row 500 queues 2500 rows, or 5000 texts, once instead of again for each row.
    if (m_measuring.isActive() && m_measuringWidth == row.width())
        return;
    // A new width (the scroll bar came or went) makes the old measures useless.
    m_unmeasured.clear();
    m_measuringWidth = row.width();
    const QAbstractItemModel *model = index.model();
    for (int r = index.row(); r < model->rowCount(index.parent()); ++r) {
        for (TextSpec &spec : textSpecs(row, model->index(r, index.column(), index.parent())))
            m_unmeasured << std::move(spec);
    }
    // Room is made before the run and not during it, so that the run's own heights are still there
    // when the list asks for them.
    if (m_heights.size() + m_unmeasured.size() > KEPT)
        m_heights.clear();
    m_measuring.start();
}

int TermEntryItem::rowWidth(const QAbstractItemView *view, const QStyleOptionViewItem &option) const
{
    return std::max(view ? view->viewport()->width() : option.rect.width(), px(320));
}

// Works off one slice of the queue. The time is checked between texts, so a single long text can
// overrun the budget.
void TermEntryItem::measureSome()
{
    constexpr int BUDGET_MS = 4;
    if (m_measuredView && rowWidth(m_measuredView, {}) != m_measuringWidth) {
        // The list changed its width (its scroll bar showed): it measures anew.
        m_measuring.stop();
        m_unmeasured.clear();
        // The list asks for its sizes again on this signal, and that starts a new queue at the new
        // width.
        Q_EMIT rowsMeasured();
        return;
    }
    QElapsedTimer spent;
    spent.start();
    while (!m_unmeasured.isEmpty() && spent.elapsed() < BUDGET_MS) {
        const TextSpec spec = m_unmeasured.takeFirst();
        m_heights.insert(spec, RowText(spec.text, spec.font, spec.width, spec.maxLines).height());
    }
    if (!m_unmeasured.isEmpty())
        return;
    // Stopped before the signal, because a slot that asks for sizes may start the next run, which
    // a later stop would end. The signal comes once per queue, not per slice, to spare the list
    // repeated layouts.
    m_measuring.stop();
    Q_EMIT rowsMeasured();
}

// Called on every picture lookup, since setImagePreloader() is static and tells no delegate of a
// change. The failures noted belong to the former loader and are forgotten with it.
void TermEntryItem::follow(QueuedImageCache *loader) const
{
    if (m_followed == loader)
        return;
    if (m_followed)
        disconnect(m_followed, nullptr, this, nullptr);
    m_followed = loader;
    m_failed.clear();
    if (!loader)
        return;
    // Emitting the signals needs a non-const object, while the lookups come from const methods
    // such as paint().
    auto *self = const_cast<TermEntryItem *>(this);
    connect(loader, &QueuedImageCache::imageLoaded, self, [self](const QString &address) {
        self->m_failed.remove(address);
        Q_EMIT self->picturesChanged();
    });
    connect(loader, &QueuedImageCache::imageFailed, self, [self](const QString &address) {
        self->m_failed.insert(address);
        Q_EMIT self->picturesChanged();
    });
}

QImage TermEntryItem::picture(const QString &address) const
{
    QueuedImageCache *loader = imagePreloader();
    follow(loader);
    // A failed address is not requested again: each failure emits picturesChanged(), and the
    // repaint would ask for it once more, without end.
    if (!loader || address.isEmpty() || m_failed.contains(address))
        return {};
    const QImage image = loader->getCacheEntry(address);
    if (image.isNull() && !loader->isPending(address))
        loader->loadImage(address);
    return image;
}

QRect TermEntryItem::pictureRect(const QRect &row, const QModelIndex &index) const
{
    return drawnPicture(layout(row, index).pictureBox, index.data(TermEntryListModel::ImageRole).toString());
}

QRect TermEntryItem::drawnPicture(const QRect &box, const QString &address) const
{
    if (address.isEmpty())
        return {};
    // This comes before the isPending() test, because the lookup itself may start the load.
    const QImage image = picture(address);
    if (image.isNull())
        return imagePreloader() && imagePreloader()->isPending(address) ? box : QRect();
    // An image of 400 x 200 in a box of 184 x 138 becomes 184 x 92, centred. Smaller images are
    // enlarged by the same rule.
    QRect drawn({}, image.size().scaled(box.size(), Qt::KeepAspectRatio));
    drawn.moveCenter(box.center());
    return drawn;
}

// The gap below the panel belongs to no part. A tap on the term, or beside a short line of the
// definition, counts as Row.
TermEntryItem::Part TermEntryItem::partAt(const QRect &row, const QModelIndex &index, const QPoint &point) const
{
    const Layout l = layout(row, index);
    if (!l.panel.contains(point))
        return Part::None;
    if (hasStar() && l.star.contains(point))
        return Part::Star;
    if (drawnPicture(l.pictureBox, index.data(TermEntryListModel::ImageRole).toString()).contains(point))
        return Part::Picture;
    if (l.definition->hits(point, l.definitionAt))
        return Part::Definition;
    return Part::Row;
}

void TermEntryItem::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const Layout l = layout(option.rect, index);
    // The view paints its rows with one painter, so pen, brush, opacity and hints must be restored
    // for the next.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    RowMetrics::paintPanel(*painter, l.panel, option.palette);
    if (hasStar())
        SvgArtCache::instance().paint(*painter, ScoreStar::artFor(index.data(TermEntryListModel::ScoreRole).toInt()),
                                      l.star);
    painter->setPen(option.palette.text().color());
    l.term->draw(*painter, l.termAt);
    painter->setOpacity(0.78);
    l.definition->draw(*painter, l.definitionAt);
    painter->setOpacity(1);
    const QString address = index.data(TermEntryListModel::ImageRole).toString();
    const QRect drawn = drawnPicture(l.pictureBox, address);
    const QImage image = picture(address);
    if (!image.isNull()) {
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawImage(drawn, image);
    } else if (!drawn.isEmpty()) {
        // A place without an image means the picture is still loading, and a dashed frame marks
        // it.
        painter->setPen(QPen(option.palette.highlight().color(), 1, Qt::DashLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(QRectF(drawn).adjusted(1, 1, -1, -1), RowMetrics::cornerRadius() / 2,
                                 RowMetrics::cornerRadius() / 2);
    }
    painter->restore();
}

QSize TermEntryItem::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Far more rows than a window shows are measured at once, so the first
    // paint, and all of a set of usual length, are exact from the start.
    constexpr int MEASURED_AT_ONCE = 500;
    const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    const int width = rowWidth(view, option);
    // A height of zero will do, as textSpecs() uses only the left and right edges.
    const QRect row(0, 0, width, 0);
    const auto [term, definition] = textSpecs(row, index);
    const bool withPicture = !index.data(TermEntryListModel::ImageRole).toString().isEmpty();
    // Rows 0 to 499 are wrapped here and kept by text(): at most 1000 texts for a list, so a paint
    // at the same width can reuse them.
    if (index.row() < MEASURED_AT_ONCE)
        return {width, rowHeight(text(term)->height(), text(definition)->height(), withPicture)};
    const std::optional<qreal> termHeight = measuredHeight(term);
    const std::optional<qreal> definitionHeight = termHeight ? measuredHeight(definition) : std::nullopt;
    if (definitionHeight)
        return {width, rowHeight(*termHeight, *definitionHeight, withPicture)};
    // measureSome() compares this view's current width with the width of the run, to notice a
    // change midway.
    m_measuredView = view;
    measureRowsFrom(index, row);
    // Until it is measured, the row stands as one of a line each.
    return {width, rowHeight(QFontMetricsF(term.font).height(), QFontMetricsF(definition.font).height(), withPicture)};
}
