/*
 * Fits a wrapped text by laying it out at one size after another until its line count no longer
 * exceeds the step reached. A new text sets m_validateText; commitProperties() or
 * updateDisplayList() then calls refit(), which lays out m_applied, and placeVertically()
 * positions it for paintEvent() to draw. The adaptive mode also writes to the class-wide tables,
 * so fitting one label changes where later fits in that class start and step.
 */
#include "ui/AutoFitTextField.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>
#include <QTimer>
#include <QtMath>
#include <algorithm>

Q_LOGGING_CATEGORY(lcUi, "tallow.ui")

bool AutoFitTextField::useSystemFonts = true;

namespace {
const QString EMBEDDED_FONT = QStringLiteral("Liberation Sans");
} // namespace

AutoFitTextField::AutoFitTextField(QWidget *parent) : ValidatingWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    m_format.color = QColor(0xFFFFFF);
}

void AutoFitTextField::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    m_validateText = true;
    invalidateProperties();
    if (announcesTextChanges())
        Q_EMIT textChanged(m_text);
}

void AutoFitTextField::callLaterTextValidate(const QString &text)
{
    // The timer is bound to this label, so a pending text is dropped if the label is destroyed
    // first.
    QTimer::singleShot(0, this, [this, text] { setText(text); });
}

void AutoFitTextField::setTextVerticalAlignOffset(qreal offset)
{
    if (qFuzzyCompare(offset, m_textVerticalAlignOffset))
        return;
    m_textVerticalAlignOffset = offset;
    Q_EMIT textVerticalAlignOffsetChanged(offset);
}

void AutoFitTextField::setColor(const QColor &color)
{
    m_format.color = color;
    invalidateProperties();
}

void AutoFitTextField::setFontBold(bool bold)
{
    m_format.bold = bold;
    invalidateProperties();
}

void AutoFitTextField::setDisplayScale(qreal scale)
{
    if (qFuzzyCompare(m_format.scale, scale) || scale <= 0)
        return;
    m_format.scale = scale;
    invalidateProperties();
}

int AutoFitTextField::getCharIndexAtPoint(QPointF point) const
{
    // Moves the point from label to field coordinates, using the last placement.
    return m_applied.charIndexAt(point - m_fieldRect.topLeft());
}

AutoFitTextField::FontSizes &AutoFitTextField::sharedSizes() const
{
    static FontSizes sizes{30, 18, 14, 10, 8, 5};
    return sizes;
}

AutoFitTextField::FontSizes &AutoFitTextField::sharedLearntLengths() const
{
    static FontSizes lengths{};
    return lengths;
}

unsigned AutoFitTextField::getMaxFontSize() const
{
    // The explicit size counts only in adaptive mode, and 0 means that none is set.
    if (m_autoAdjust && m_explicitStartingFontSize != 0)
        return m_explicitStartingFontSize;
    return getMaxSharedFontSize();
}

void AutoFitTextField::updateFontAutoCalculatedArray(int index, unsigned value)
{
    if (index >= 0 && index < TABLE_SIZE)
        sharedLearntLengths()[index] = value;
}

unsigned AutoFitTextField::wasFontAlreadyAutoCalculated(int index) const
{
    // Reading clamps the index while the two writers ignore one out of range, so a text of eight
    // lines consults the last entry but never changes it.
    return sharedLearntLengths()[std::clamp(index, 0, TABLE_SIZE - 1)];
}

void AutoFitTextField::rewriteFontSizeByNumLines(int index, unsigned size)
{
    if (index < 0 || index >= TABLE_SIZE)
        return;
    FontSizes &sizes = sharedSizes();
    sizes[index] = size;
    QStringList entries;
    for (unsigned entry : sizes)
        entries << QString::number(entry);
    qCDebug(lcUi).noquote() << QStringLiteral("_sharedFontSizesArray was updated: ") + entries.join(QLatin1Char(','));
}

QSize AutoFitTextField::sizeHint() const
{
    // Works on a copy, so that measuring the text on one line at the largest size leaves the
    // format for the next refit alone.
    TextFormat format = m_format;
    format.size = int(getMaxSharedFontSize());
    const QFontMetricsF metrics(format.font());
    return QSize(qCeil(metrics.horizontalAdvance(m_text) + 2 * m_textWidthPadding), qCeil(metrics.height()));
}

void AutoFitTextField::commitProperties()
{
    // Without an area the flag stays set, and updateDisplayList() does the refit once there is
    // one.
    if (m_validateText && width() > 0 && height() > 0)
        refit();
}

void AutoFitTextField::updateDisplayList(int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    // A new width wraps the text differently, so it refits like a new text.
    if (m_validateText || width != m_fittedWidth)
        refit();
    else
        placeVertically();
}

void AutoFitTextField::refit()
{
    m_validateText = false;
    m_fittedWidth = width();
    m_format.fontName = useSystemFonts ? m_fontName : EMBEDDED_FONT;
    m_format.align = TextFormat::alignmentFrom(m_textAlign);
    m_applied.setText(m_text);
    // Padding wider than the label leaves a width of 0, not a negative one.
    m_applied.setWidth(std::max<qreal>(0, width() - 2 * m_textWidthPadding));
    m_lineCount = m_autoAdjust ? fitAdaptive() : fitNormal();
    // The line count was found with the usual alignment; only the alignment changes here and the
    // fitted size stays. Each refit starts from textAlign again, so a text that shrinks to one
    // line gets it back.
    if (m_useSpecificAlignWhenMultiline && m_lineCount > 1) {
        m_format.align = TextFormat::alignmentFrom(m_multilineTextAlign);
        m_applied.applyFormat(m_format);
    }
    placeVertically();
    update();
}

int AutoFitTextField::applySize(unsigned size)
{
    m_format.size = int(std::max(size, MIN_FONT_SIZE));
    m_applied.applyFormat(m_format);
    return m_applied.lineCount();
}

unsigned AutoFitTextField::sizeAt(int step) const
{
    return sharedSizes()[std::min(step, TABLE_SIZE - 1)];
}

// With sizes 30, 18, 14, a text that takes three lines at 30 is tried at 18; if it then takes two,
// the loop stops, as two lines are allowed at step 1's size.
int AutoFitTextField::fitNormal()
{
    int lines = applySize(sizeAt(0));
    // Past the table's end the size stays, and so does the line count: the
    // steps left would change nothing.
    for (int step = 1; lines > step && step < TABLE_SIZE; ++step)
        lines = applySize(sizeAt(step));
    return lines;
}

int AutoFitTextField::fitAdaptive()
{
    const unsigned length = unsigned(m_text.size());
    unsigned size = std::max(getMaxFontSize(), MIN_FONT_SIZE);
    // The starting size becomes the first entry for the whole class, so an explicit size set on
    // one label carries over to the others.
    rewriteMaxFontSize(size);
    // Entry 0 holds the starting size, not a length; the steps below read from entry 1 on.
    updateFontAutoCalculatedArray(0, size);
    int lines = applySize(size);
    for (int step = 1; lines > step; ++step) {
        const unsigned learnt = wasFontAlreadyAutoCalculated(step);
        const unsigned previous = size;
        // A text at least as long as the learnt one jumps to the table's size, a shorter one steps
        // down by 1. With 40 learnt for step 1 and a start at 30, 55 characters go to the table's
        // second size and 35 characters try 29.
        size = learnt != 0 && learnt <= length ? sizeAt(step) : std::max(previous - 1, MIN_FONT_SIZE);
        // Past the table's end a repeated size repeats the line count too.
        if (step >= TABLE_SIZE - 1 && size == previous)
            break;
        lines = applySize(size);
    }
    const int learntIndex = lines - 1;
    if (lines > 1) {
        const unsigned learnt = wasFontAlreadyAutoCalculated(learntIndex);
        // Length and size are replaced together, and only by a shorter text: after 55 was learnt
        // for two lines, a text of 40 that ends on two lines stores 40 and its own size.
        if (learnt == 0 || learnt > length) {
            updateFontAutoCalculatedArray(learntIndex, length);
            rewriteFontSizeByNumLines(learntIndex, unsigned(m_format.size));
        }
    }
    return lines;
}

void AutoFitTextField::placeVertically()
{
    const qreal h = m_applied.textHeight();
    // A text taller than the label gets a negative y: 30 in a height of 20 starts at -5 when
    // centred and at -10 when set to the bottom.
    const qreal y = m_verticalAlign == VERTICAL_BOTTOM ? height() - h : (height() - h) / 2;
    m_fieldRect = QRectF(m_textWidthPadding, y + m_textVerticalAlignOffset,
                         std::max<qreal>(0, width() - 2 * m_textWidthPadding), h);
}

void AutoFitTextField::paintEvent(QPaintEvent *)
{
    // Until the first refit there is no layout to draw.
    if (m_fittedWidth == 0)
        return;
    QPainter painter(this);
    m_applied.paint(painter, m_fieldRect.topLeft());
}
