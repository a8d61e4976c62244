#pragma once

#include "platform/ValidatingWidget.h"
#include "ui/TextField.h"

// A read-only plain text at the largest font size that still fits its box:
// sizes grow one pixel at a time from minFontSize while the text stays
// narrower than the box and (with textHeightPadding) lower than it, below
// maxFontSize when that is set. The text field is then shrunk to the text
// and placed in the box by the two block alignments. The area has no natural
// size: its box comes from the layout. Every change refits once, in the next
// validation; a change of the box refits too.
class AutoScalingTextArea : public ValidatingWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString fontName READ fontName WRITE setFontName)
    Q_PROPERTY(bool fontBold READ fontBold WRITE setFontBold)
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(uint minFontSize READ minFontSize WRITE setMinFontSize)
    Q_PROPERTY(int maxFontSize READ maxFontSize WRITE setMaxFontSize)
    Q_PROPERTY(int textWidthPadding READ textWidthPadding WRITE setTextWidthPadding)
    Q_PROPERTY(int textHeightPadding READ textHeightPadding WRITE setTextHeightPadding)
    Q_PROPERTY(QString horizontalAlign READ horizontalAlign WRITE setHorizontalAlign)
    Q_PROPERTY(int horizontalBlockAlign READ horizontalBlockAlign WRITE setHorizontalBlockAlign)
    Q_PROPERTY(int verticalBlockAlign READ verticalBlockAlign WRITE setVerticalBlockAlign)
    Q_PROPERTY(bool multiline READ multiline WRITE setMultiline)
    Q_PROPERTY(bool doRecalc READ doRecalc WRITE setDoRecalc NOTIFY doRecalcChanged)
public:
    static constexpr int ALIGN_LEFT = -1;
    static constexpr int ALIGN_TOP = -1;
    static constexpr int ALIGN_CENTER = 0;
    static constexpr int ALIGN_RIGHT = 1;
    static constexpr int ALIGN_BOTTOM = 1;
    static constexpr unsigned DEFAULT_MIN_FONTSIZE = 5;
    static constexpr int DEFAULT_TEXT_HEIGHT_PADDING = 8;
    static constexpr int DEFAULT_TEXT_WIDTH_PADDING = 5;

    explicit AutoScalingTextArea(QWidget *parent = nullptr);

    // A null text (the default) is never fitted: the field keeps what it
    // shows. An empty text clears it.
    QString text() const { return m_text; }
    void setText(const QString &text);
    QString fontName() const { return m_fontName; }
    void setFontName(const QString &name);
    bool fontBold() const { return m_bold; }
    void setFontBold(bool bold);
    // Drawn opaque, whatever the colour's alpha.
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    unsigned minFontSize() const { return m_minFontSize; }
    void setMinFontSize(unsigned size);
    // 0: no maximum; otherwise the applied size stays below it.
    int maxFontSize() const { return m_maxFontSize; }
    void setMaxFontSize(int size);
    int textWidthPadding() const { return m_textWidthPadding; }
    void setTextWidthPadding(int padding);
    int textHeightPadding() const { return m_textHeightPadding; }
    void setTextHeightPadding(int padding);
    // Alignment of the lines inside the field: "left", "center" or "right".
    QString horizontalAlign() const { return m_horizontalAlign; }
    void setHorizontalAlign(const QString &align);
    // Where the shrunk field sits; shown from the next refit.
    int horizontalBlockAlign() const { return m_horizontalBlockAlign; }
    void setHorizontalBlockAlign(int align) { m_horizontalBlockAlign = align; }
    int verticalBlockAlign() const { return m_verticalBlockAlign; }
    void setVerticalBlockAlign(int align) { m_verticalBlockAlign = align; }
    bool multiline() const { return m_multiline; }
    void setMultiline(bool multiline);
    // Any change forces a refit; the refit puts it back to false silently, so
    // setting it to true again forces another.
    bool doRecalc() const { return m_doRecalc; }
    void setDoRecalc(bool recalc);

    // What the last refit chose.
    int fontSize() const { return m_field.format().size; }
    QRectF textFieldGeometry() const { return m_fieldRect; }
    int lineCount() const { return m_field.lineCount(); }

    QSize sizeHint() const override { return QSize(); }

Q_SIGNALS:
    void textChanged(const QString &text);
    void doRecalcChanged(bool recalc);

protected:
    void commitProperties() override;
    void updateDisplayList(int width, int height) override;
    void paintEvent(QPaintEvent *event) override;

private:
    template <typename T> void store(T &field, const T &value);
    void refit();
    bool fits(int size, int boxWidth, int boxHeight);
    void place(int boxWidth, int boxHeight);
    TextFormat formatAt(int size) const;

    QString m_text;
    QString m_fontName = QStringLiteral("Arial");
    bool m_bold = false;
    QColor m_color = Qt::black;
    unsigned m_minFontSize = DEFAULT_MIN_FONTSIZE;
    int m_maxFontSize = 0;
    int m_textWidthPadding = DEFAULT_TEXT_WIDTH_PADDING;
    int m_textHeightPadding = DEFAULT_TEXT_HEIGHT_PADDING;
    QString m_horizontalAlign = QStringLiteral("left");
    int m_horizontalBlockAlign = ALIGN_LEFT;
    int m_verticalBlockAlign = ALIGN_CENTER;
    bool m_multiline = true;
    bool m_doRecalc = false;
    QSize m_box;
    TextField m_field;
    QRectF m_fieldRect;
};
