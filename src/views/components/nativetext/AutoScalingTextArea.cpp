/*
 * Fits a text into its box by trying font sizes upwards, then shrinks and positions the field.
 * Setters store a value and invalidate; commitProperties() later runs refit(), which tries sizes
 * through fits() and ends in place(). Several changes before a validation thus cost one refit.
 * paintEvent() draws the result and computes no layout of its own.
 */
#include "views/components/nativetext/AutoScalingTextArea.h"

#include <QPainter>
#include <algorithm>

AutoScalingTextArea::AutoScalingTextArea(QWidget *parent) : ValidatingWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    m_field.setWordWrap(m_multiline);
}

// Storing an equal value does not invalidate, so repeated assignments cause no refit.
template <typename T> void AutoScalingTextArea::store(T &field, const T &value)
{
    if (field == value)
        return;
    field = value;
    invalidateProperties();
}

void AutoScalingTextArea::setText(const QString &text)
{
    // Qt compares a null and an empty string as equal, yet here they differ: null is never fitted,
    // empty clears the field. The extra test lets a change between the two through.
    if (text == m_text && text.isNull() == m_text.isNull())
        return;
    m_text = text;
    invalidateProperties();
    Q_EMIT textChanged(m_text);
}

void AutoScalingTextArea::setFontName(const QString &name) { store(m_fontName, name); }
void AutoScalingTextArea::setFontBold(bool bold) { store(m_bold, bold); }
// At least 1, so a request for 0 becomes 1 and the search never starts at a size of zero.
void AutoScalingTextArea::setMinFontSize(unsigned size) { store(m_minFontSize, std::max(size, 1u)); }
void AutoScalingTextArea::setMaxFontSize(int size) { store(m_maxFontSize, size); }
void AutoScalingTextArea::setTextWidthPadding(int padding) { store(m_textWidthPadding, padding); }
void AutoScalingTextArea::setTextHeightPadding(int padding) { store(m_textHeightPadding, padding); }
void AutoScalingTextArea::setHorizontalAlign(const QString &align) { store(m_horizontalAlign, align); }

void AutoScalingTextArea::setColor(const QColor &color)
{
    // QColor built from an RGB value is opaque: half-transparent red 0x80FF0000 is stored as plain
    // red. The cleaned colour is also what store() compares.
    store(m_color, QColor(color.rgb() & 0xFFFFFF));
}

void AutoScalingTextArea::setMultiline(bool multiline)
{
    store(m_multiline, multiline);
}

void AutoScalingTextArea::setDoRecalc(bool recalc)
{
    if (recalc == m_doRecalc)
        return;
    m_doRecalc = recalc;
    invalidateProperties();
    Q_EMIT doRecalcChanged(recalc);
}

void AutoScalingTextArea::updateDisplayList(int width, int height)
{
    // The same box again changes nothing, so layout passes that keep the size do not trigger a
    // refit.
    if (m_box == QSize(width, height))
        return;
    m_box = QSize(width, height);
    invalidateProperties();
}

void AutoScalingTextArea::commitProperties()
{
    // Without a width or with a null text the old layout stays, and a pending doRecalc stays set
    // because it is cleared only after a refit.
    if (m_box.width() <= 0 || m_text.isNull())
        return;
    refit();
    m_doRecalc = false;
    update();
}

TextFormat AutoScalingTextArea::formatAt(int size) const
{
    TextFormat format;
    format.fontName = m_fontName;
    format.size = size;
    format.color = m_color;
    format.bold = m_bold;
    format.align = TextFormat::alignmentFrom(m_horizontalAlign);
    return format;
}

bool AutoScalingTextArea::fits(int size, int boxWidth, int boxHeight)
{
    // The size tried stays applied to the field afterwards, which is why refit() tracks the last
    // one laid out.
    m_field.applyFormat(formatAt(size));
    // Both limits are strict, and the padded height is cut to a whole number first. With padding 8
    // and a box 100 high, a text 91.9 high gives 99 and fits, while 92.6 gives 100 and does not.
    return int(m_field.textHeight() + m_textHeightPadding) < boxHeight && m_field.textWidth() < boxWidth;
}

void AutoScalingTextArea::refit()
{
    const int w = m_box.width();
    const int h = m_box.height();
    m_field.setWordWrap(m_multiline);
    m_field.setWidth(m_multiline ? w : -1);
    m_field.setText(m_text);
    const int minSize = int(m_minFontSize);
    // An empty text has nothing to measure: the field takes the whole box at the smallest size and
    // skips place().
    if (m_text.isEmpty()) {
        m_field.applyFormat(formatAt(minSize));
        m_fieldRect = QRectF(0, 0, w, h);
        return;
    }
    // Each size tried lays the whole text out: the growth stops at the first
    // size that does not fit and keeps the last layout when its size is the
    // one applied, so a text too long for the smallest size is laid out once.
    int size = minSize;
    // 0 means that no size has been tried, as in a box lower than the smallest size; the smallest
    // is then applied below.
    int laidOut = 0;
    // A line is taller than its font size, so no size above the box's
    // height fits: the growth ends there even without a maximum.
    while ((m_maxFontSize == 0 || size < m_maxFontSize) && size <= h) {
        laidOut = size;
        if (!fits(size, w, h))
            break;
        ++size;
    }
    // The loop stops one past the last size that fitted. If 12 fits and 13 fails, 12 is applied
    // again over the layout of 13. With a maximum of 20 and everything fitting, 19 is both applied
    // and already laid out. If the smallest size itself fails, it is used anyway and the text may
    // overflow.
    const int applied = std::max(size - 1, minSize);
    if (applied != laidOut)
        m_field.applyFormat(formatAt(applied));
    const qreal fieldWidth = m_field.textWidth() + m_textWidthPadding;
    m_fieldRect.setSize(QSizeF(fieldWidth, m_field.textHeight() + m_textHeightPadding));
    // The lines align inside the shrunk field, which is no narrower than
    // the widest of them.
    m_field.setWidth(fieldWidth);
    place(w, h);
}

void AutoScalingTextArea::place(int boxWidth, int boxHeight)
{
    const qreal fieldWidth = m_fieldRect.width();
    const qreal fieldHeight = m_fieldRect.height();
    switch (m_horizontalBlockAlign) {
    case ALIGN_LEFT: m_fieldRect.moveLeft(0); break;
    // Dividing by 2.0 keeps half pixels. A field wider than its box gets a negative offset and
    // overhangs both sides equally: box 100 and field 120 give -10.
    case ALIGN_CENTER: m_fieldRect.moveLeft(boxWidth / 2.0 - fieldWidth / 2); break;
    case ALIGN_RIGHT: m_fieldRect.moveLeft(boxWidth - fieldWidth); break;
    // An alignment value outside the three known ones leaves the field at its previous offset.
    default: break;
    }
    switch (m_verticalBlockAlign) {
    case ALIGN_TOP: m_fieldRect.moveTop(0); break;
    case ALIGN_CENTER: m_fieldRect.moveTop(boxHeight / 2.0 - fieldHeight / 2); break;
    case ALIGN_BOTTOM: m_fieldRect.moveTop(boxHeight - fieldHeight); break;
    default: break;
    }
}

void AutoScalingTextArea::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    m_field.paint(painter, m_fieldRect.topLeft());
}
