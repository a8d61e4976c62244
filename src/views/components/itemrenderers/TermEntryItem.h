#pragma once

#include <QFont>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QStyledItemDelegate>
#include <QTimer>
#include <array>
#include <memory>
#include <optional>

class QAbstractItemView;
class QueuedImageCache;
class RowText;

// The row of a saved set's term: its rating star, the term, its definition
// and its picture. Rows are painted, never made as widgets; the list view
// asks partAt() where a tap landed. The first rows of a list are measured at
// once, the rows of a long set's tail on the next turns of the event loop.
// Colours come from the list's style: the row's fill is the list's alternate
// background, its frame the selection background, its texts the list's text
// colour.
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
    // Rows the list laid out before they were measured are measured now (or
    // the list's width changed meanwhile): it must lay its rows out again.
    void rowsMeasured();

private:
    struct Layout;
    // A row's text as it is wrapped: the text, its font, width and line limit.
    struct TextSpec {
        QString text;
        QFont font;
        int width = 0;
        int maxLines = 0;
        friend bool operator==(const TextSpec &a, const TextSpec &b)
        {
            return a.width == b.width && a.maxLines == b.maxLines && a.font.pixelSize() == b.font.pixelSize() &&
                   a.font.bold() == b.font.bold() && a.text == b.text;
        }
        friend size_t qHash(const TextSpec &spec, size_t seed = 0)
        {
            return qHashMulti(seed, spec.text, spec.font.pixelSize(), spec.font.bold(), spec.width, spec.maxLines);
        }
    };

    Layout layout(const QRect &row, const QModelIndex &index) const;
    int textLeft(const QRect &row) const;
    // The term's and the definition's text.
    std::array<TextSpec, 2> textSpecs(const QRect &row, const QModelIndex &index) const;
    int rowHeight(qreal termHeight, qreal definitionHeight, bool withPicture) const;
    std::shared_ptr<const RowText> text(const TextSpec &spec) const;
    std::optional<qreal> measuredHeight(const TextSpec &spec) const;
    // Starts measuring the texts of the row and of every row below it not
    // measured at this width, unless that measuring runs already.
    void measureRowsFrom(const QModelIndex &index, const QRect &row) const;
    void measureSome();
    int rowWidth(const QAbstractItemView *view, const QStyleOptionViewItem &option) const;
    QImage picture(const QString &address) const;
    QRect drawnPicture(const QRect &box, const QString &address) const;
    void follow(QueuedImageCache *loader) const;

    mutable QPointer<QueuedImageCache> m_followed;
    mutable QSet<QString> m_failed;
    mutable QFont m_termFont;
    mutable QFont m_definitionFont;
    mutable QHash<TextSpec, std::shared_ptr<const RowText>> m_texts;
    // Heights of texts measured but not laid out for painting.
    mutable QHash<TextSpec, qreal> m_heights;
    mutable QTimer m_measuring;
    mutable QList<TextSpec> m_unmeasured;
    mutable int m_measuringWidth = 0;
    mutable QPointer<const QAbstractItemView> m_measuredView;
};
