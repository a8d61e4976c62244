/*
 * Builds and runs a three-page picture tutorial. The constructor lays out the top bar and the
 * pager and fills the pages; initializeHandler then sets the check box from the view's data, and
 * creationCompleteHandler puts in the texts for the device's language. While the screen is open,
 * position events from the pager activate the new page and stop the one left behind. Pages are
 * numbered from 1 in the interface but stored from 0, and videoItem converts between the two.
 */
#include "views/QuickstartView_TQ.h"

#include "platform/DeviceProfile.h"
#include "platform/ResourceBundle.h"
#include "views/components/help_page/HelpScreenshots.h"
#include "views/events/QuickstartViewEvent.h"
#include "views/paging/components/QuickstartContainer.h"
#include "views/paging/events/PagedGroupEvent.h"
#include "views/paging/renderers/QuickstartVideoItem_withImages.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QPainter>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

namespace {
// The screenshots of the three pages, in page order: the names they go by and
// the real screens they are drawn from.
const char *const PAGE_PICTURES[] = {"MyLists", "SearchQuizlet", "GameScreen"};
// Runs parallel to PAGE_PICTURES: the same index must mean the same page in both, and each needs
// PAGE_COUNT entries because the loops below index them up to that number.
const HelpScreenshots::Shot PAGE_SHOTS[] = {HelpScreenshots::Shot::MyLists, HelpScreenshots::Shot::Search,
                                            HelpScreenshots::Shot::Game};
} // namespace

QuickstartView_TQ::QuickstartView_TQ(QWidget *parent) 
    : ViewWithPresenter(parent), m_bgImage(QStringLiteral(":/assets/quickstart/bg_gradient_noRepeat.svg")),
      m_pagedList(new QuickstartContainer)
{
    setObjectName(QStringLiteral("quickstartView"));
    m_pagedList->setObjectName(QStringLiteral("pagedList"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildTopBar());
    column->addWidget(m_pagedList, 1);
    buildPages();

    // The cast to PagedGroupEvent relies on the listener being registered for that event type
    // alone. Both this and the connection below need the pager and the exit button to exist
    // already. The button acts on press, without waiting for the release.
    m_positionChanged = ScopedListener(m_pagedList->events(), PagedGroupEvent::POSITION_CHANGED,
                                       [this](Event &e) { pagedList_POSITION_CHANGEDHandler(static_cast<PagedGroupEvent &>(e)); });
    connect(m_btnBack, &QPushButton::pressed, this, &QuickstartView_TQ::close_button_clickHandler);
}

QWidget *QuickstartView_TQ::buildTopBar()
{
    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("quickstartBar"));
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(24, 12, 24, 8);
    row->setSpacing(24);
    m_title = new QLabel(bar);
    m_title->setObjectName(QStringLiteral("title"));
    m_dontShowAganCheckbox = new QCheckBox(bar);
    m_dontShowAganCheckbox->setObjectName(QStringLiteral("dontShowAganCheckbox"));
    // The box has no text yet; it gets one when initHtmlTextStyles emits this signal.
    connect(this, &QuickstartView_TQ::dontShowAgainStringChanged, m_dontShowAganCheckbox, &QCheckBox::setText);
    m_btnBack = new QPushButton(bar);
    m_btnBack->setObjectName(QStringLiteral("btnBack"));
    row->addWidget(m_title, 1);
    row->addWidget(m_dontShowAganCheckbox);
    row->addWidget(m_btnBack);
    return bar;
}

// The pages side by side, each as wide as the pager's viewport.
void QuickstartView_TQ::buildPages()
{
    auto *tiles = new QHBoxLayout(m_pagedList->contentGroup());
    tiles->setContentsMargins(0, 0, 0, 0);
    tiles->setSpacing(0);
    // Each page is made without a parent and gets one from the layout. Index 0 becomes
    // "videoItem1".
    for (int i = 0; i < PAGE_COUNT; ++i) {
        auto *page = new QuickstartVideoItem_withImages;
        page->setObjectName(QStringLiteral("videoItem%1").arg(i + 1));
        page->setVideoSource(QLatin1String(PAGE_PICTURES[i]));
        tiles->addWidget(page);
        m_videoItems[i] = page;
    }
    // The pictures are today's screens, drawn once the tutorial has shown.
    QTimer::singleShot(0, this, [this] {
        for (int i = 0; i < PAGE_COUNT; ++i)
            m_videoItems[i]->setPicture(HelpScreenshots::picture(PAGE_SHOTS[i]));
    });
}

// Number 1 gives slot 0 and 3 gives slot 2, while 0 or 4 gives null. The position handler relies
// on that null.
QuickstartVideoItem_withImages *QuickstartView_TQ::videoItem(int number) const
{
    return number >= 1 && number <= PAGE_COUNT ? m_videoItems[number - 1] : nullptr;
}

bool QuickstartView_TQ::isJapaneseTag(const QString &firstPreferredLanguage)
{
    return firstPreferredLanguage == QLatin1String("ja-JP") || firstPreferredLanguage == QLatin1String("jp")
           || firstPreferredLanguage == QLatin1String("ja");
}

// Only the first preferred language counts: Japanese in second place leaves the flag false, as
// does an empty list.
void QuickstartView_TQ::detectLanguage()
{
    const QStringList languages = DeviceProfile::current().languages;
    m_isJapaneseLanguage = !languages.isEmpty() && isJapaneseTag(languages.first());
}

// On a Japanese device "quickstart_view_title" is looked up as "quickstart_view_title_japanese".
// The answer depends on detectLanguage having run; before that the plain key is used.
QString QuickstartView_TQ::getLocalizedString(const QString &key) const
{
    return ResourceBundle::getString(LOCALE_BUNDLE, m_isJapaneseLanguage ? key + JAPANESE_LANGUAGE_SUFFIX : key);
}

void QuickstartView_TQ::initializeHandler()
{
    ViewWithPresenter::initializeHandler();
    // A missing key yields an invalid variant, which converts to false, so the box starts
    // unticked.
    m_dontShowAganCheckbox->setChecked(data().value(QStringLiteral("dontShowQuickstartAgain")).toBool());
}

void QuickstartView_TQ::creationCompleteHandler()
{
    ViewWithPresenter::creationCompleteHandler();
    initHtmlTextStyles();
}

void QuickstartView_TQ::initHtmlTextStyles()
{
    // Must come first, because each lookup below depends on the language flag.
    detectLanguage();
    m_dontShowAgainString = getLocalizedString(QStringLiteral("quickstart_dont_show_again_label"));
    Q_EMIT dontShowAgainStringChanged(m_dontShowAgainString);
    m_title->setText(getLocalizedString(QStringLiteral("quickstart_view_title")));
    m_btnBack->setText(getLocalizedString(QStringLiteral("quickstart_view_exit_button")));

    QTextCharFormat hostFormat;
    hostFormat.setFontPointSize(QuickstartVideoItem_withImages::DESCRIPTION_FONT_SIZE);
    QTextBlockFormat hostParagraphs;
    hostParagraphs.setTopMargin(P_PARAGRAPH_SPACE_BEFORE);
    hostParagraphs.setBottomMargin(P_PARAGRAPH_SPACE_AFTER);
    for (int i = 1; i <= PAGE_COUNT; ++i) {
        auto *flow = new QTextDocument;
        flow->setHtml(getLocalizedString(QStringLiteral("quickstart_view_tutorial_%1_description_tq_version").arg(i)));
        // Merging changes only the properties set in the two formats, here font size and paragraph
        // margins, so bold or italic text from the HTML survives.
        QTextCursor all(flow);
        all.select(QTextCursor::Document);
        all.mergeCharFormat(hostFormat);
        all.mergeBlockFormat(hostParagraphs);
        videoItem(i)->setDescriptionTextFlow(flow);
        if (m_isJapaneseLanguage)
            videoItem(i)->setIsJapaneseLanguage(true);
    }
    if (m_isJapaneseLanguage)
        videoItem(2)->setUseSmallFontForDescription(true);
    // Set last, so that true means the texts are in place.
    m_htmlTextStylesInited = true;
}

void QuickstartView_TQ::close_button_clickHandler() { events().dispatchEvent(QuickstartViewEvent(EXIT_EVENT)); }

// Moving from the first page to the second brings position 1: the current number becomes 2, page 2
// is activated, page 1 is stopped, and 2 is kept as the previous number. If the same position is
// reported again, the page is activated again but not stopped, which the comparison ensures.
void QuickstartView_TQ::pagedList_POSITION_CHANGEDHandler(const PagedGroupEvent &event)
{
    m_currentItemIndex = event.position + 1;
    if (auto *current = videoItem(m_currentItemIndex))
        current->activateItem();
    if (m_previousItemIndex != m_currentItemIndex) {
        if (auto *previous = videoItem(m_previousItemIndex))
            previous->stopVideo();
    }
    m_previousItemIndex = m_currentItemIndex;
}

void QuickstartView_TQ::resizeEvent(QResizeEvent *event)
{
    ViewWithPresenter::resizeEvent(event);
    // Lays out the children at once if the layout is out of date, instead of waiting for a posted
    // layout request; otherwise it does nothing.
    layout()->activate();
}

void QuickstartView_TQ::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The black shows through wherever the picture, stretched over the whole view, is transparent.
    painter.fillRect(rect(), Qt::black);
    m_bgImage.render(&painter, rect());
}
