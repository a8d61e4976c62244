/*
 * Stacks a stretching picture over a rich-text description in one column, with a background panel
 * placed by hand behind both. A change of scale factor reruns the margins and the description
 * font, while the language and small-font setters store a flag and rerun the font alone. The font
 * is merged into the document as character format, so a new document has to come in through
 * setDescriptionTextFlow to be formatted and measured. The description's height then follows its
 * text, and the picture takes what is left.
 */
#include "views/paging/renderers/QuickstartVideoItem_withImages.h"

#include "platform/UiScale.h"
#include "views/skins/SharedFilters.h"
#include "views/paging/renderers/FittedPicture.h"

#include <QAbstractTextDocumentLayout>
#include <QGraphicsDropShadowEffect>
#include <QTextBrowser>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {
// The description area: read-only rich text, as tall as its text.
QTextBrowser *createDescriptionArea(QWidget *parent)
{
    auto *area = new QTextBrowser(parent);
    area->setObjectName(QStringLiteral("videoDescription"));
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setFocusPolicy(Qt::NoFocus);
    area->setTextInteractionFlags(Qt::NoTextInteraction);
    area->viewport()->setAutoFillBackground(false);
    area->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return area;
}

// Ties the area's fixed height to its document's layout. The connection belongs to the layout of
// the document the area holds now, so this must run again after setDocument. A text 57.3 high
// gives 58 + 2 = 60 pixels.
void fitHeightToText(QTextBrowser *area)
{
    const auto fit = [area](const QSizeF &size) { area->setFixedHeight(qCeil(size.height()) + 2); };
    QObject::connect(area->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, area,
                     fit);
    // The signal reports later changes only, so the present size is applied by hand.
    fit(area->document()->size());
}
} // namespace

// The panel is made before the picture and the description, which puts it beneath them in the
// stacking order. It stays out of the column, so the layout never moves it.
QuickstartVideoItem_withImages::QuickstartVideoItem_withImages(QWidget *parent)
    : QWidget(parent), m_column(new QVBoxLayout(this)), m_backgroundRect(new QWidget(this)),
      m_picture(new FittedPicture(this)), m_videoDescription(createDescriptionArea(this))
{
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_backgroundRect->setObjectName(QStringLiteral("backgroundRect"));
    m_backgroundRect->setAttribute(Qt::WA_StyledBackground);
    m_picture->setObjectName(QStringLiteral("videoPicture"));

    // The widget takes ownership of the effect; the pointer is kept so that applyScale can rescale
    // the same shadow. For that reason the effect must exist before applyScale first runs.
    m_pictureShadow = SharedFilters::LARGE_SHADOW_FILTER.makeEffect(UiScale::instance().factor(), m_picture);
    m_picture->setGraphicsEffect(m_pictureShadow);

    // Stretch 1 against the description's 0 gives the picture all the height the text leaves.
    m_column->addWidget(m_picture, 1);
    m_column->addWidget(m_videoDescription);
    fitHeightToText(m_videoDescription);
    applyScale();
    connect(&UiScale::instance(), &UiScale::factorChanged, this, [this] {
        applyScale();
        applyDescriptionFont();
    });
}

void QuickstartVideoItem_withImages::applyScale()
{
    const auto px = [](int authored) { return qRound(UiScale::px(authored)); };
    // The bottom margin keeps the page dots clear of the description.
    m_column->setContentsMargins(px(40), px(24), px(40), px(64));
    m_column->setSpacing(px(14));
    m_backgroundRect->setGeometry(backgroundGeometry());
    SharedFilters::LARGE_SHADOW_FILTER.apply(*m_pictureShadow, UiScale::instance().factor());
}

// The insets, 16 and 4 authored pixels, are smaller than the column's margins, so the panel's
// edges lie outside the picture and the text.
QRect QuickstartVideoItem_withImages::backgroundGeometry() const
{
    const int side = qRound(UiScale::px(16));
    const int end = qRound(UiScale::px(4));
    return rect().adjusted(side, end, -side, -end);
}

void QuickstartVideoItem_withImages::setVideoSource(const QString &source)
{
    // Setting the same source again sends no signal. The font setters have no such check and
    // signal on each call.
    if (source == m_videoSource)
        return;
    m_videoSource = source;
    Q_EMIT videoSourceChanged(source);
}

const QPixmap &QuickstartVideoItem_withImages::picture() const { return m_picture->pixmap(); }

void QuickstartVideoItem_withImages::setPicture(const QPixmap &picture) { m_picture->setPixmap(picture); }

void QuickstartVideoItem_withImages::setIsJapaneseLanguage(bool japanese)
{
    m_japanese = japanese;
    applyDescriptionFont();
}

void QuickstartVideoItem_withImages::setUseSmallFontForDescription(bool small)
{
    m_smallFont = small;
    applyDescriptionFont();
}

void QuickstartVideoItem_withImages::setUseVerySmallFontForDescription(bool verySmall)
{
    m_verySmallFont = verySmall;
    applyDescriptionFont();
}

// The flow must not be null, since it is dereferenced at once. The height is tied anew because the
// new document has its own layout, and the font comes last because it is written into that
// document.
void QuickstartVideoItem_withImages::setDescriptionTextFlow(QTextDocument *flow)
{
    // The area keeps the flow as its child.
    flow->setParent(m_videoDescription);
    m_videoDescription->setDocument(flow);
    fitHeightToText(m_videoDescription);
    applyDescriptionFont();
}

qreal QuickstartVideoItem_withImages::descriptionPointSize() const
{
    // Japanese glyphs read well a little smaller than Latin ones.
    const qreal language = m_japanese ? 0.92 : 1.0;
    const qreal size = m_verySmallFont ? 0.75 : m_smallFont ? 0.85 : 1.0;
    return DESCRIPTION_FONT_SIZE * language * size * UiScale::instance().factor();
}

void QuickstartVideoItem_withImages::applyDescriptionFont()
{
    QTextCharFormat format;
    format.setFontPointSize(descriptionPointSize());
    if (m_japanese)
        format.setFontFamilies({QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Noto Sans CJK SC")});
    QTextCursor all(m_videoDescription->document());
    all.select(QTextCursor::Document);
    // Merging keeps the bold and colours that the markup set, but gives the whole text one size.
    // If the text's height changes with it, the layout's size signal refits the area.
    all.mergeCharFormat(format);
    Q_EMIT descriptionFontChanged();
}

void QuickstartVideoItem_withImages::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The panel is outside the layout, so it has to be resized here.
    m_backgroundRect->setGeometry(backgroundGeometry());
}
