#pragma once

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QStyledItemDelegate>
#include <memory>

class QueuedImageCache;
class RowText;

// The row of a saved set's term: its rating star, the term, its definition
// and its picture. Rows are painted, never made as widgets; the list view
// asks partAt() where a tap landed. Colours come from the list's style:
// the row's fill is the list's alternate background, its frame the selection
// background, its texts the list's text colour.
class TermEntryItem : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static inline const QString SCORE_CHANGED = QStringLiteral("scoreChanged");
    static constexpr int TERM_IMAGE_MAX_WIDTH = 184;
    static constexpr int TERM_IMAGE_MAX_HEIGHT = 138;
    // Set while a picture grows; a row tap then asks for no speech.
    static inline bool imageExpandingInProgress = false;

    // The loader of every row's picture, shared with the enlarged copy.
    static QueuedImageCache *imagePreloader();
    static void setImagePreloader(QueuedImageCache *loader);

    enum class Part { None, Star, Picture, Definition, Row };

    explicit TermEntryItem(QObject *parent = nullptr);

    virtual bool hasStar() const { return true; }
    virtual bool isExpandingImage() const { return imageExpandingInProgress; }

    Part partAt(const QRect &row, const QModelIndex &index, const QPoint &point) const;
    // What the picture draws: the fitted picture once loaded, its place while
    // it loads, and nothing for a picture that failed or is absent.
    QRect pictureRect(const QRect &row, const QModelIndex &index) const;
    QRect starRect(const QRect &row) const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The next score of a star tap: green, yellow, orange, red, green again.
    static int nextScore(int score);

Q_SIGNALS:
    // A picture that a row shows arrived or failed: the rows need a repaint.
    void picturesChanged();

private:
    struct Layout;
    Layout layout(const QRect &row, const QModelIndex &index) const;
    std::shared_ptr<const RowText> text(const QString &text, const QFont &font, int width, int maxLines) const;
    QImage picture(const QString &address) const;
    QRect drawnPicture(const QRect &box, const QString &address) const;
    void follow(QueuedImageCache *loader) const;

    mutable QPointer<QueuedImageCache> m_followed;
    mutable QSet<QString> m_failed;
    mutable QHash<QString, std::shared_ptr<const RowText>> m_texts;
};
