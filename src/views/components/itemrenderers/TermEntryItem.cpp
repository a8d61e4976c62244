#include "views/components/itemrenderers/TermEntryItem.h"

#include "platform/QueuedImageCache.h"
#include "platform/SvgArtCache.h"
#include "views/components/ScoreStar.h"
#include "views/components/itemrenderers/RowMetrics.h"
#include "views/components/itemrenderers/RowText.h"
#include "views/components/itemrenderers/TermEntryListModel.h"

#include <QAbstractItemView>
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
constexpr int DEFINITION_LINES = 6;

using RowMetrics::px;

QPointer<QueuedImageCache> &sharedLoader()
{
    static QPointer<QueuedImageCache> loader;
    return loader;
}
} // namespace

QueuedImageCache *TermEntryItem::imagePreloader() { return sharedLoader(); }

void TermEntryItem::setImagePreloader(QueuedImageCache *loader) { sharedLoader() = loader; }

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

TermEntryItem::TermEntryItem(QObject *parent) : QStyledItemDelegate(parent) {}

int TermEntryItem::nextScore(int score) { return score <= 0 ? 3 : std::max(0, score - 1); }

QRect TermEntryItem::starRect(const QRect &row) const
{
    const int side = px(STAR);
    const QRect panel = row.adjusted(0, 0, 0, -px(ROW_GAP));
    return {panel.left() + px(PADDING), panel.center().y() - side / 2, side, side};
}

TermEntryItem::Layout TermEntryItem::layout(const QRect &row, const QModelIndex &index) const
{
    Layout l;
    const int pad = px(PADDING);
    int left = row.left() + pad;
    if (hasStar())
        left += px(STAR) + px(GAP);
    int right = row.right() - pad;
    const bool withPicture = !index.data(TermEntryListModel::ImageRole).toString().isEmpty();
    if (withPicture)
        right -= px(TERM_IMAGE_MAX_WIDTH) + px(GAP);
    const int width = std::max(1, right - left);
    l.term = text(index.data(TermEntryListModel::TermRole).toString(), RowMetrics::font(TERM_PX, true), width, 0);
    l.definition = text(index.data(TermEntryListModel::DefinitionRole).toString(), RowMetrics::font(DEFINITION_PX, false), width,
                        DEFINITION_LINES);
    const int textHeight = qCeil(l.term->height() + px(4) + l.definition->height());
    const int pictureHeight = withPicture ? px(TERM_IMAGE_MAX_HEIGHT) : 0;
    const int content = std::max({textHeight, pictureHeight, px(STAR)});
    l.height = content + 2 * pad + px(ROW_GAP);
    l.panel = QRect(row.left(), row.top(), row.width(), l.height - px(ROW_GAP));
    const int top = row.top() + pad + (content - textHeight) / 2;
    l.termAt = {left, top};
    l.definitionAt = {left, top + qCeil(l.term->height()) + px(4)};
    if (hasStar())
        l.star = starRect(l.panel.adjusted(0, 0, 0, px(ROW_GAP)));
    if (withPicture)
        l.pictureBox = QRect(row.right() - pad - px(TERM_IMAGE_MAX_WIDTH), row.top() + pad + (content - pictureHeight) / 2,
                             px(TERM_IMAGE_MAX_WIDTH), pictureHeight);
    return l;
}

// Rows are laid out for their height, their paint and every tap: each text is
// wrapped once per width and font.
std::shared_ptr<const RowText> TermEntryItem::text(const QString &text, const QFont &font, int width, int maxLines) const
{
    constexpr int KEPT = 4000;
    const QString key = QStringLiteral("%1|%2|%3|%4").arg(font.pixelSize()).arg(font.bold()).arg(width).arg(maxLines) + text;
    if (auto kept = m_texts.value(key))
        return kept;
    if (m_texts.size() >= KEPT)
        m_texts.clear();
    auto laid = std::make_shared<const RowText>(text, font, width, maxLines);
    m_texts.insert(key, laid);
    return laid;
}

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
    const QImage image = picture(address);
    if (image.isNull())
        return imagePreloader() && imagePreloader()->isPending(address) ? box : QRect();
    QRect drawn({}, image.size().scaled(box.size(), Qt::KeepAspectRatio));
    drawn.moveCenter(box.center());
    return drawn;
}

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
        painter->setPen(QPen(option.palette.highlight().color(), 1, Qt::DashLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(QRectF(drawn).adjusted(1, 1, -1, -1), RowMetrics::cornerRadius() / 2,
                                 RowMetrics::cornerRadius() / 2);
    }
    painter->restore();
}

QSize TermEntryItem::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    const int width = std::max(view ? view->viewport()->width() : option.rect.width(), px(320));
    return {width, layout(QRect(0, 0, width, 0), index).height};
}
