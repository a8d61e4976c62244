/*
 * Builds a scrolling help page from a table of sections made of texts and screenshots.
 * Construction creates the text areas and images empty and tags them with properties: text keys,
 * shot numbers and, on the headers, link names. The first opening reads those tags back to load
 * the strings, fill in the game's facts and set the pictures. Each opening then scrolls to the
 * section whose link name equals currentPage, so that has to be set before the popup opens. The
 * language is settled once, in the constructor, and picks both the resource keys and the built-in
 * labels.
 */
#include "views/popups/HelpPagePopup_TQ.h"

#include "app/VekAppMobile.h"
#include "controller/QuizletSearchManager.h"
#include "events/ApplicationEvent.h"
#include "model/Constants.h"
#include "model/Quizlet.h"
#include "platform/DeviceProfile.h"
#include "platform/ResourceBundle.h"
#include "platform/UiScale.h"
#include "utils/DeviceMetricsHelper.h"
#include "views/MainListsView.h"
#include "views/OptionsView_TQ.h"
#include "views/components/buttons/BackButton.h"
#include "views/components/help_page/HelpHeader.h"
#include "views/components/help_page/HelpLinkItem.h"
#include "views/components/help_page/HelpPageImage.h"
#include "views/components/help_page/HelpScreenshots.h"
#include "views/components/nativetext/RichTextArea.h"
#include "views_presenter/ApplicationViewPresentationModel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <variant>

Q_LOGGING_CATEGORY(lcHelp, "tallow.views.help")

using HelpScreenshots::Shot;

// One section of the page: its link name, header and, in page order, its
// texts (each one text area of one or more joined keys) and screenshots.
struct HelpPagePopup_TQ::Section
{
    struct Text
    {
        QString objectName;
        QStringList keys;
    };
    using Item = std::variant<Text, Shot>;

    // The name that currentPage is matched against. It must differ between sections, as the
    // headers are stored under it.
    QString linkName;
    QString title;
    QList<Item> items;
};

namespace {
const QString KEY_PREFIX = QStringLiteral("help_page_tq_version_");

// Numbers run from 1: stem my_lists_text with count 3 gives help_page_tq_version_my_lists_text1 to
// help_page_tq_version_my_lists_text3.
QStringList keys(const QString &stem, int count)
{
    QStringList out;
    for (int i = 1; i <= count; ++i)
        out << KEY_PREFIX + stem + QString::number(i);
    return out;
}
} // namespace

HelpPagePopup_TQ::HelpPagePopup_TQ(QWidget *parent) : PopUp(parent)
{
    setObjectName(QStringLiteral("helpPagePopup"));
    const QStringList languages = DeviceProfile::current().languages;
    // Only the device's first language counts, and it must match one of the three spellings
    // exactly. An empty list yields an empty string and so the default language.
    const QString first = languages.value(0);
    m_isJapaneseLanguage = first == QLatin1String("ja-JP") || first == QLatin1String("jp") || first == QLatin1String("ja");
    createChildren();
    connect(this, &PopUp::opened, this, &HelpPagePopup_TQ::onOpened);
}

HelpPagePopup_TQ::~HelpPagePopup_TQ() = default;

QString HelpPagePopup_TQ::getLocalizedString(const QString &key) const
{
    return m_isJapaneseLanguage ? key + JAPANESE_LANGUAGE_SUFFIX : key;
}

QString HelpPagePopup_TQ::getString(const QString &key) const
{
    // Callers pass the plain key; the Japanese suffix is added here and nowhere else, so a key
    // that already carries it would get it twice.
    return ResourceBundle::getString(RESOURCE_HELP_BUNDLE, getLocalizedString(key));
}

// Filled in from the game itself, so that the help calls the screens what
// they show and states the game's own limits.
QString HelpPagePopup_TQ::withGameFacts(QString markup)
{
    const std::pair<QLatin1String, QString> facts[]{
        {QLatin1String("{home}"), MainListsView::title()},
        {QLatin1String("{settings}"), OptionsView_TQ::title()},
        {QLatin1String("{search_min_terms}"), QString::number(QuizletSearchManager::MIN_RESULT_TERM_COUNT)},
        {QLatin1String("{save_max_refused_terms}"), QString::number(Quizlet::MIN_TERMS_COUNT)}};
    // The values go into markup, so they are escaped first; a title with an ampersand or angle
    // bracket would otherwise be read as HTML. Text without placeholders passes through unchanged.
    for (const auto &[name, value] : facts)
        markup.replace(name, value.toHtmlEscaped());
    return markup;
}

// Screens up to 320 wide stay at 1. Above that, a factor of exactly 2 becomes about 1.33, while
// others, such as 1.5, are returned as they are.
double HelpPagePopup_TQ::getUIScaleFactor()
{
    if (DeviceMetricsHelper::screenResolutionX() <= 320)
        return 1;
    const double factor = DeviceMetricsHelper::getDPI320FixedUIScaleFactor();
    return factor == 2 ? 1.3333333333333 : factor;
}

void HelpPagePopup_TQ::createChildren()
{
    // The layout's own labels, in the device's language.
    const auto local = [this](const QString &english, const QString &japanese) {
        // The English text has already been through tr() when it arrives, so this merely picks one
        // of two finished strings.
        return m_isJapaneseLanguage ? japanese : english;
    };
    QWidget *mainPanel = panel();
    mainPanel->setObjectName(QStringLiteral("mainPanel"));
    mainPanel->setAutoFillBackground(false);
    mainPanel->setAttribute(Qt::WA_StyledBackground);
    auto *outer = new QVBoxLayout(mainPanel);
    // Inside the panel's border and clear of its rounded corners.
    outer->setContentsMargins(3, 3, 3, 14);
    outer->setSpacing(0);

    auto *titleBar = new QWidget(mainPanel);
    titleBar->setObjectName(QStringLiteral("helpTitleBar"));
    titleBar->setAttribute(Qt::WA_StyledBackground);
    auto *titleRow = new QHBoxLayout(titleBar);
    titleRow->setContentsMargins(qRound(UiScale::px(BackButton::LEFT)), 8, PADDING_X, 8);
    m_back = new BackButton(titleBar);
    m_back->setObjectName(QStringLiteral("btnBack"));
    m_title = new QLabel(local(tr("Help"), QStringLiteral("ヘルプ")), titleBar);
    m_title->setObjectName(QStringLiteral("helpTitle"));
    m_title->setAlignment(Qt::AlignCenter);
    titleRow->addWidget(m_back);
    titleRow->addWidget(m_title, 1);
    // Balances the back button, so the title sits in the middle.
    titleRow->addSpacing(m_back->sizeHint().width());
    outer->addWidget(titleBar);

    // Named before it joins the styled window, so the style sheet's rules
    // for it and its scroll bar apply.
    m_scroller = new QScrollArea;
    m_scroller->setObjectName(QStringLiteral("scroller"));
    // The group takes the viewport's width, so long texts wrap; sideways scrolling has no bar.
    m_scroller->setWidgetResizable(true);
    m_scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroller->setFrameShape(QFrame::NoFrame);
    m_scroller->verticalScrollBar()->setObjectName(QStringLiteral("helpScrollBar"));
    m_mainGroup = new QWidget;
    m_mainGroup->setObjectName(QStringLiteral("helpPageMainGroup"));
    m_groupLayout = new QVBoxLayout(m_mainGroup);
    m_groupLayout->setContentsMargins(PADDING_X, 20, PADDING_X, 30);
    m_groupLayout->setSpacing(0);
    m_scroller->setWidget(m_mainGroup);
    // setWidget turns on the group's background filling, so both fills are switched off after it.
    m_scroller->viewport()->setAutoFillBackground(false);
    m_mainGroup->setAutoFillBackground(false);
    outer->addWidget(m_scroller, 1);

    m_showQuickstart = new HelpLinkItem(local(tr("Show the quick start tutorial"), QStringLiteral("クイックスタートを見る")), m_mainGroup);
    m_showQuickstart->setObjectName(QStringLiteral("showQuickstart"));
    // showQuickstart is hidden when the page opens at the game section. Keeping its space stops
    // the chapters below from moving up when that happens.
    QSizePolicy keepPlace = m_showQuickstart->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    m_showQuickstart->setSizePolicy(keepPlace);
    m_groupLayout->addWidget(m_showQuickstart);
    m_groupLayout->addSpacing(CHAPTERS_SPACING / 2);

    // The order here is the order on the page. The link names are keys and not labels, so they are
    // left untranslated; scrollToTheCurrentPage also compares with "Game" literally. The game's
    // text is split into five areas so that the screenshots can stand between them.
    const QList<Section> sections{
        {QStringLiteral("My_Lists"), MainListsView::title(),
         {Section::Text{QStringLiteral("my_lists_description"), keys(QStringLiteral("my_lists_text"), 3)},
          Shot::MyLists}},
        {QStringLiteral("Quizlet_Search"), local(tr("Search"), QStringLiteral("検索")),
         {Section::Text{QStringLiteral("quizlet_search_description"), keys(QStringLiteral("search_quizlet_text"), 2)},
          Shot::Search}},
        {QStringLiteral("Game"), local(tr("The game"), QStringLiteral("ゲーム")),
         {Section::Text{QStringLiteral("the_game_description1"), {KEY_PREFIX + QStringLiteral("the_game_text1")}},
          Shot::Game,
          Section::Text{QStringLiteral("the_game_description2"), {KEY_PREFIX + QStringLiteral("the_game_text2")}},
          Shot::TrainAndTimed,
          Section::Text{QStringLiteral("the_game_description3"), {KEY_PREFIX + QStringLiteral("the_game_text3")}},
          Shot::FirstAndLastLetters,
          Section::Text{QStringLiteral("the_game_description4"), {KEY_PREFIX + QStringLiteral("the_game_text4")}},
          Shot::SingleLetter,
          Section::Text{QStringLiteral("the_game_description5"), {KEY_PREFIX + QStringLiteral("the_game_text5")}}}},
        {QStringLiteral("EOG"), local(tr("After a game"), QStringLiteral("ゲームの後")),
         {Section::Text{QStringLiteral("review_screen_description"), {KEY_PREFIX + QStringLiteral("review_screen_text")}},
          Shot::Review}},
        {QStringLiteral("Options"), OptionsView_TQ::title(),
         {Section::Text{QStringLiteral("options_description"), {KEY_PREFIX + QStringLiteral("options_text")}},
          Shot::Options}},
    };
    // The table is gone when this method returns, so addSection copies onto the widgets whatever
    // the first opening will need.
    for (const Section &section : sections)
        addSection(section);

    m_webSiteLink = new HelpLinkItem(local(tr("Visit the Tallow Rise web site"), QStringLiteral("Tallow Rise のウェブサイトへ")), m_mainGroup);
    m_webSiteLink->setObjectName(QStringLiteral("webSiteLinkLabel"));
    m_groupLayout->addWidget(m_webSiteLink);
    // Takes up spare height when the viewport is taller than the content, keeping the sections
    // packed at the top.
    m_groupLayout->addStretch(1);

    connect(m_back, &SkinnedButton::pressed, this, [this] { close(); });
    connect(m_showQuickstart, &HelpLinkItem::clicked, this, &HelpPagePopup_TQ::showQuickstart_clickHandler);
    connect(m_webSiteLink, &HelpLinkItem::pressed, this, &HelpPagePopup_TQ::webSiteLinkLabel_clickHandler);
}

void HelpPagePopup_TQ::addSection(const Section &section)
{
    auto *header = new HelpHeader(section.title, m_mainGroup);
    // The number is taken before the header joins the list, so the names run from part1Header to
    // part5Header.
    header->setObjectName(QStringLiteral("part%1Header").arg(m_headers.size() + 1));
    header->setProperty("linkName", section.linkName);
    m_headers << header;
    m_groupLayout->addWidget(header);
    for (const Section::Item &item : section.items) {
        // An item is either a text or a shot, so a null result here means the else branch can
        // fetch the shot without a throw.
        if (const auto *text = std::get_if<Section::Text>(&item)) {
            auto *area = new RichTextArea(m_mainGroup);
            area->setObjectName(text->objectName);
            // Only the keys are kept for now; initHtmlTextStyles turns them into text.
            area->setProperty("keys", text->keys);
            m_groupLayout->addWidget(area);
        } else {
            auto *image = new HelpPageImage(m_mainGroup);
            // Stored as a plain int, which firstCreation casts back to Shot.
            image->setProperty("shot", int(std::get<Shot>(item)));
            m_images << image;
            m_groupLayout->addWidget(image, 0, Qt::AlignHCenter);
            m_groupLayout->addSpacing(P_PARAGRAPH_SPACE_AFTER);
        }
    }
    m_groupLayout->addSpacing(CHAPTERS_SPACING);
}

// Looks among the help page's own areas by the object name from the section table, and returns
// null when none has it.
RichTextArea *HelpPagePopup_TQ::text(const QString &objectName) const
{
    return m_mainGroup->findChild<RichTextArea *>(objectName);
}

QRect HelpPagePopup_TQ::panelGeometry() const
{
    // The two constants are multiplied in directly, so they are fractions of the popup's size and
    // not numbers out of a hundred. The panel is centred; an odd remainder leaves the extra pixel
    // at the right or bottom.
    const QSize panelSize(qRound(width() * MAIN_PANEL_WIDTH_PERC), qRound(height() * MAIN_PANEL_HEIGHT_PERC));
    return {(width() - panelSize.width()) / 2, (height() - panelSize.height()) / 2, panelSize.width(),
            panelSize.height()};
}

// The content is filled in once. Later openings reuse it and only scroll, as currentPage may have
// changed since.
void HelpPagePopup_TQ::onOpened()
{
    if (m_created)
        scrollToTheCurrentPage();
    else
        firstCreation();
}

// Needs the popup's real width, which is why it waits for the opening. Pictures and texts come
// before the scroll because their heights decide where each header lies, and m_sections must be
// filled for the header to be found.
void HelpPagePopup_TQ::firstCreation()
{
    m_created = true;
    // The width inside the panel, less the padding on both sides.
    m_imagesWidth = qRound(width() * MAIN_PANEL_WIDTH_PERC - 2 * PADDING_X);
    for (HelpPageImage *image : std::as_const(m_images)) {
        image->setImageWidth(qRound(m_imagesWidth * NORMAL_IMAGES_SCALE_FACTOR));
        image->setPicture(HelpScreenshots::picture(Shot(image->property("shot").toInt())));
    }
    initHtmlTextStyles();
    for (HelpHeader *header : std::as_const(m_headers))
        m_sections.insert(header->property("linkName").toString(), header);
    scrollToTheCurrentPage();
}

QString HelpPagePopup_TQ::hostFormatted(const QString &markup) const
{
    // The markup goes in last. Were it inserted earlier, a percent sign followed by a digit in the
    // help text would be taken for a placeholder by the next arg call.
    return QStringLiteral("<html><head><style>p { margin-top: %1px; margin-bottom: %2px; }"
                          " li { margin-top: %3px; margin-bottom: %4px; }</style></head><body>%5</body></html>")
        .arg(P_PARAGRAPH_SPACE_BEFORE)
        .arg(P_PARAGRAPH_SPACE_AFTER)
        .arg(LIST_PARAGRAPH_SPACE_BEFORE)
        .arg(LIST_PARAGRAPH_SPACE_AFTER)
        .arg(markup);
}

void HelpPagePopup_TQ::initHtmlTextStyles()
{
    for (RichTextArea *area : m_mainGroup->findChildren<RichTextArea *>()) {
        QString markup;
        // The pieces are joined with nothing between them, so any paragraph break has to come from
        // the strings themselves.
        for (const QString &key : area->property("keys").toStringList())
            markup += getString(key);
        area->setDescriptionTextFlow(hostFormatted(withGameFacts(markup)));
    }
}

void HelpPagePopup_TQ::scrollToTheCurrentPage()
{
    // An empty or unknown name gives null: the link to the tutorial then shows and the page stays
    // where it was last scrolled.
    HelpHeader *header = currentPage.isEmpty() ? nullptr : m_sections.value(currentPage);
    m_showQuickstart->setVisible(!header || currentPage != QLatin1String("Game"));
    if (header)
        scrollTo(header);
}

void HelpPagePopup_TQ::scrollTo(QWidget *header)
{
    // Texts set just before must count: lay the group out at once.
    for (auto *area : m_mainGroup->findChildren<ReadOnlyTextArea *>())
        area->validateNow();
    // Carries out the pending layout now instead of at the next event, so that the positions read
    // below are current.
    m_groupLayout->activate();
    const int viewportHeight = m_scroller->viewport()->height();
    // Wrapped text grows as it narrows, so the height is asked for at the viewport's actual width.
    const int groupHeight = m_mainGroup->hasHeightForWidth()
                                ? m_mainGroup->heightForWidth(m_scroller->viewport()->width())
                                : m_mainGroup->sizeHint().height();
    // The scroll area would resize the group only later, and until then the bar's range would be
    // out of date and could cut the target short. The group is never made lower than the viewport.
    m_mainGroup->resize(m_scroller->viewport()->width(), std::max(viewportHeight, groupHeight));
    QScrollBar *bar = m_scroller->verticalScrollBar();
    bar->setValue(0);
    const int top = header->mapTo(m_mainGroup, QPoint(0, 0)).y();
    // A header that fits wholly in the first screenful needs no scrolling, so the page stays at
    // its top.
    if (top >= 0 && top + header->height() <= viewportHeight)
        return;
    const int change = top + header->height() - viewportHeight;
    // The terms cancel out to the header's top plus the offset. With top 1500, header height 40
    // and viewport 600, change is 940, and 940 − 40 + 600 is 1500 again. The bar caps the value at
    // its maximum, so a header near the end may come to rest lower in the view.
    bar->setValue(change - header->height() + viewportHeight + SCROLL_TO_PART_ITEM_POSITION_OFFSET);
}

void HelpPagePopup_TQ::showQuickstart_clickHandler()
{
    VekAppMobile *app = VekAppMobile::instance();
    // Without an app or a model the request is dropped, but the popup still closes.
    if (app && app->model) {
        ApplicationEvent show(ApplicationEvent::SHOW_QUICKSTART_VIEW);
        app->model->publicDispatch(show);
    }
    close();
}

void HelpPagePopup_TQ::webSiteLinkLabel_clickHandler()
{
    qCDebug(lcHelp) << "opening the web site";
    // The popup stays open behind the web site, unlike after the tutorial link.
    VekAppMobile::openUrl(QUrl(Constants::PRODUCT_WEB_SITE_LINK()));
}
