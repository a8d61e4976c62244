#pragma once

#include "platform/ValidatingWidget.h"
#include "ui/TextField.h"

#include <QColor>
#include <QLoggingCategory>
#include <array>

Q_DECLARE_LOGGING_CATEGORY(lcUi)

// A read-only, word-wrapping label whose font size comes from a short table
// by the number of lines its text needs: entry k is the size for a text that
// fits in k + 1 lines. The tables are class-wide, so a derived label class
// keeps its own (see the virtual table accessors). In the adaptive mode the
// label learns, for each line count, the shortest text that needed it and
// the size it got, and every label of the class starts from that.
//
// Setters are deferred: a new text (or a new width) refits once, in the next
// validation; colour, boldness, alignment and padding show from the next
// refit. The text is always shown as plain text.
class AutoFitTextField : public ValidatingWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString textAlign READ textAlign WRITE setTextAlign)
    Q_PROPERTY(int verticalAlign READ verticalAlign WRITE setVerticalAlign)
    Q_PROPERTY(qreal textVerticalAlignOffset READ textVerticalAlignOffset WRITE setTextVerticalAlignOffset NOTIFY
                   textVerticalAlignOffsetChanged)
    Q_PROPERTY(qreal textWidthPadding READ textWidthPadding WRITE setTextWidthPadding)
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(bool fontBold READ fontBold WRITE setFontBold)
    Q_PROPERTY(QString fontName READ fontName WRITE setFontName)
    Q_PROPERTY(bool autoAdjustFontSizesPerRow READ autoAdjustFontSizesPerRow WRITE setAutoAdjustFontSizesPerRow)
    Q_PROPERTY(uint explicitStartingFontSize READ explicitStartingFontSize WRITE setExplicitStartingFontSize)
public:
    static constexpr int TABLE_SIZE = 6;
    using FontSizes = std::array<unsigned, TABLE_SIZE>;
    // The adaptive mode never steps below this size.
    static constexpr unsigned MIN_FONT_SIZE = 1;

    enum VerticalAlign { VERTICAL_CENTER = 0, VERTICAL_BOTTOM = 1 };

    explicit AutoFitTextField(QWidget *parent = nullptr);

    // Class-wide: while true, labels draw with their fontName; otherwise with
    // the embedded Liberation Sans.
    static bool useSystemFonts;

    QString text() const { return m_text; }
    void setText(const QString &text);
    // Sets the text on the next turn of the event loop.
    void callLaterTextValidate(const QString &text);

    QString textAlign() const { return m_textAlign; }
    void setTextAlign(const QString &align) { m_textAlign = align; }
    // The alignment used instead once the text takes more than one line,
    // while useSpecificAlignWhenMultiline is on.
    QString multilineTextAlign() const { return m_multilineTextAlign; }
    void setMultilineTextAlign(const QString &align) { m_multilineTextAlign = align; }
    bool useSpecificAlignWhenMultiline() const { return m_useSpecificAlignWhenMultiline; }
    void setUseSpecificAlignWhenMultiline(bool use) { m_useSpecificAlignWhenMultiline = use; }
    int verticalAlign() const { return m_verticalAlign; }
    void setVerticalAlign(int align) { m_verticalAlign = align; }
    qreal textVerticalAlignOffset() const { return m_textVerticalAlignOffset; }
    void setTextVerticalAlignOffset(qreal offset);
    qreal textWidthPadding() const { return m_textWidthPadding; }
    void setTextWidthPadding(qreal padding) { m_textWidthPadding = padding; }
    QColor color() const { return m_format.color; }
    void setColor(const QColor &color);
    bool fontBold() const { return m_format.bold; }
    void setFontBold(bool bold);
    // Draws the chosen sizes at this share of their authored pixels (the
    // window's scale); the size tables stay authored.
    qreal displayScale() const { return m_format.scale; }
    void setDisplayScale(qreal scale);
    QString fontName() const { return m_fontName; }
    void setFontName(const QString &name) { m_fontName = name; }
    bool autoAdjustFontSizesPerRow() const { return m_autoAdjust; }
    void setAutoAdjustFontSizesPerRow(bool on) { m_autoAdjust = on; }
    unsigned explicitStartingFontSize() const { return m_explicitStartingFontSize; }
    void setExplicitStartingFontSize(unsigned size) { m_explicitStartingFontSize = size; }
    // True while a refit is pending.
    bool validateText() const { return m_validateText; }

    // Character under a point in the label's coordinates.
    int getCharIndexAtPoint(QPointF point) const;

    // The class-wide tables.
    FontSizes sharedFontSizesArray() const { return sharedSizes(); }
    void setSharedFontSizesArray(const FontSizes &sizes) { replacedSizes() = sizes; }
    FontSizes sharedFontAutoCalculatedArray() const { return sharedLearntLengths(); }
    unsigned getMaxFontSize() const;
    unsigned getMaxSharedFontSize() const { return sharedSizes().front(); }
    void rewriteMaxFontSize(unsigned size) { sharedSizes().front() = size; }
    void updateFontAutoCalculatedArray(int index, unsigned value);
    unsigned wasFontAlreadyAutoCalculated(int index) const;
    void rewriteFontSizeByNumLines(int index, unsigned size);

    // What the last refit chose.
    int fontSize() const { return m_applied.format().size; }
    int lineCount() const { return m_lineCount; }
    Qt::Alignment appliedAlignment() const { return m_applied.format().align; }
    // Where the text sits: x, y and width as placed; the laid-out height.
    QRectF textFieldGeometry() const { return m_fieldRect; }

    QSize sizeHint() const override;

Q_SIGNALS:
    void textChanged(const QString &text);
    void textVerticalAlignOffsetChanged(qreal offset);

protected:
    // The size table in use, the learnt-length table, and the size table
    // that setSharedFontSizesArray() replaces. A derived class returns its
    // own class-wide tables (never the label's own data, hence const).
    virtual FontSizes &sharedSizes() const;
    virtual FontSizes &sharedLearntLengths() const;
    virtual FontSizes &replacedSizes() const { return sharedSizes(); }
    // A derived label may refit on a new text without telling bindings.
    virtual bool announcesTextChanges() const { return true; }

    void commitProperties() override;
    void updateDisplayList(int width, int height) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void refit();
    int fitNormal();
    int fitAdaptive();
    int applySize(unsigned size);
    unsigned sizeAt(int step) const;
    void placeVertically();

    QString m_text;
    QString m_textAlign = QStringLiteral("center");
    QString m_multilineTextAlign = QStringLiteral("left");
    QString m_fontName = QStringLiteral("Arial");
    bool m_useSpecificAlignWhenMultiline = false;
    int m_verticalAlign = VERTICAL_CENTER;
    qreal m_textVerticalAlignOffset = 0;
    qreal m_textWidthPadding = 0;
    bool m_autoAdjust = false;
    unsigned m_explicitStartingFontSize = 0;
    bool m_validateText = false;
    int m_fittedWidth = 0;
    int m_lineCount = 1;
    // The format that the next refit applies, and the field as last fitted.
    TextFormat m_format;
    TextField m_applied;
    QRectF m_fieldRect;
};
