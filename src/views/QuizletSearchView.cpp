/*
 * Lays out the term-set search screen and switches it between its states. The constructor builds
 * the search bar, the explanation, a stack of pages, a link and the navigation bar, then sets the
 * state "Choosing". From then on a state change reaches showState, which picks the page, enables
 * or disables the search bar and shows or hides the failure message. That message is no page of
 * the stack: it floats over the screen and is positioned by hand, so it has to be placed again
 * after a resize or a scale change.
 */
#include "views/QuizletSearchView.h"

#include "app/VekAppMobile.h"
#include "controller/QuizletSearchManager.h"
#include "model/Quizlet.h"
#include "platform/AppSettings.h"
#include "platform/UiScale.h"
#include "platform/skins/SkinnedButton.h"
#include "utils/DeviceMetricsHelper.h"
#include "views/ScreenLayout.h"
#include "views/components/ButtonNavBar.h"
#include "views/components/itemrenderers/TermSetListView.h"
#include "views/components/nativetext/RichTextArea.h"
#include "views/popups/TermSetErrorPopup.h"
#include "views/skins/buttons/SearchQuizletButtonSkin.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QStackedWidget>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// Spacing of the explanation's paragraphs and list items, in authored pixels.
constexpr int P_PARAGRAPH_SPACE_BEFORE = 0;
constexpr int P_PARAGRAPH_SPACE_AFTER = 30;
constexpr int LIST_PARAGRAPH_SPACE_BEFORE = 0;
constexpr int LIST_PARAGRAPH_SPACE_AFTER = 15;
// The failure group, in authored pixels: the screen's width, this high and
// centred; its message this high and this far below the group's top.
constexpr int FAILED_GROUP_HEIGHT = 200;
// With the message 92 below the top and 80 high, 28 of the group's 200 remain under it; for a
// failed load, at 95, 25 remain.
constexpr int FAILED_MESSAGE_HEIGHT = 80;
constexpr int FAILED_MESSAGE_TOP = 92;
constexpr int LOAD_FAILED_MESSAGE_TOP = 95;
// Kept free on both sides, so the message is 96 narrower than the screen.
constexpr int FAILED_MESSAGE_SIDE = 48;

// Makes a centred, wrapping label. The object name need only be distinct within its group: "title"
// and "message" are used in more than one.
QLabel *label(const QString &name, const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    return l;
}
} // namespace

QuizletSearchView::QuizletSearchView(QWidget *parent) : ViewWithPresenter(parent)
{
    QVBoxLayout *content = ScreenLayout::build(this, tr("Find term sets"));
    // The screen paints its style sheet's ground itself, so the picture the
    // navigator slides out is the screen as it stands.
    setAttribute(Qt::WA_StyledBackground);
    content->addWidget(buildSearchBar());
    content->addWidget(buildExplanation());
    // Has to exist before the group builders run, since they parent their pages to it and add them
    // to it.
    m_stateArea = new QStackedWidget(this);
    m_stateArea->setObjectName(QStringLiteral("searchStateArea"));
    m_lstWordLists = new TermSetListView(TermSetListView::Rows::Remote, m_stateArea);
    m_lstWordLists->setObjectName(QStringLiteral("lstWordLists"));
    m_stateArea->addWidget(m_lstWordLists);
    m_loadingGroup = buildBusyGroup(QStringLiteral("loadingGroup"), tr("Searching the flash-card service…"));
    m_savingGroup = buildBusyGroup(QStringLiteral("savingGroup"), tr("Saving the ticked sets…"));
    buildFailedGroup();
    m_grpNoResult = buildMessageGroup(QStringLiteral("grpNoResult"), tr("No Result"),
                                      tr("No term sets matched. Try other words."));
    content->addWidget(m_stateArea, 1);
    content->addWidget(buildPoweredByLink(), 0, Qt::AlignRight);
    m_navBar = ScreenLayout::addNavBar(this, ButtonNavBar::SEARCH_STATE);
    // Connected after the groups are built, because showState uses them without null checks, and
    // before the first state is set, so that this change is heard too.
    connect(this, &View::currentStateChanged, this, &QuizletSearchView::showState);
    setCurrentState(QStringLiteral("Choosing"));
}

// The notice is created without a parent, so Qt's parent ownership does not cover it. The view
// gives it up here through its own release call instead of deleting it outright.
QuizletSearchView::~QuizletSearchView()
{
    if (m_notice)
        m_notice->releaseWhenDone();
}

QWidget *QuizletSearchView::buildSearchBar()
{
    // Kept as one widget so that showState can disable the field and the button together.
    m_searchBar = new QWidget(this);
    m_searchBar->setObjectName(QStringLiteral("searchBar"));
    auto *row = new QHBoxLayout(m_searchBar);
    row->setContentsMargins(0, 0, 0, 0);
    m_txtSearch = new QLineEdit(m_searchBar);
    m_txtSearch->setObjectName(QStringLiteral("txtSearch"));
    m_txtSearch->setPlaceholderText(tr("A topic, e.g. phrasal verbs"));
    m_txtSearch->setMinimumHeight(44);
    row->addWidget(m_txtSearch, 1);
    m_btnSearch = SkinnedButton::make<SearchQuizletButtonSkin>(QStringLiteral("btnSearch"), tr("Search"), m_searchBar);
    row->addWidget(m_btnSearch);
    return m_searchBar;
}

QWidget *QuizletSearchView::buildExplanation()
{
    m_groupOnFirstLoad = new QFrame(this);
    m_groupOnFirstLoad->setObjectName(QStringLiteral("groupOnFirstLoad"));
    auto *layout = new QVBoxLayout(m_groupOnFirstLoad);
    auto *text = new RichTextArea(m_groupOnFirstLoad);
    text->setObjectName(QStringLiteral("quizlet_default_explanation_textFlow"));
    const QString p = QStringLiteral("<p style=\"margin-top:%1px; margin-bottom:%2px\">%3</p>");
    const QString li = QStringLiteral("<li style=\"margin-top:%1px; margin-bottom:%2px\">%3</li>");
    // Each arg call fills the lowest-numbered marker left. The text goes in last, so a percent
    // marker inside a translation cannot be taken for one of the margins. A paragraph comes out
    // with margins of 0 and 30 pixels, a list item with 0 and 15.
    const auto para = [&](const QString &t) { return p.arg(P_PARAGRAPH_SPACE_BEFORE).arg(P_PARAGRAPH_SPACE_AFTER).arg(t); };
    const auto item = [&](const QString &t) {
        return li.arg(LIST_PARAGRAPH_SPACE_BEFORE).arg(LIST_PARAGRAPH_SPACE_AFTER).arg(t);
    };
    text->setDescriptionTextFlow(para(tr("Find term sets that others made on the flash-card service and play them here.")) +
                                 QStringLiteral("<ul>") + item(tr("Type a topic and press Search.")) +
                                 item(tr("Tick the sets you like, or look inside one first.")) +
                                 item(tr("Press Save: the sets join your lists.")) + QStringLiteral("</ul>"));
    layout->addWidget(text);
    return m_groupOnFirstLoad;
}

// Builds a page with a running bar and a line of text, centred between two stretches. The returned
// widget is itself the page in the stack, unlike the result of buildMessageGroup.
QWidget *QuizletSearchView::buildBusyGroup(const QString &name, const QString &text)
{
    auto *group = new QWidget(m_stateArea);
    group->setObjectName(name);
    auto *layout = new QVBoxLayout(group);
    layout->addStretch(1);
    // A bar without a range runs as a busy sign for as long as it shows.
    auto *busy = new QProgressBar(group);
    busy->setObjectName(QStringLiteral("busySign"));
    busy->setRange(0, 0);
    busy->setTextVisible(false);
    busy->setFixedWidth(320);
    layout->addWidget(busy, 0, Qt::AlignHCenter);
    layout->addWidget(label(QStringLiteral("busyText"), text, group));
    layout->addStretch(1);
    m_stateArea->addWidget(group);
    return group;
}

// The stack holds an outer page that centres the framed group, but the group is what is returned.
// To show it, a caller must pass its parent to the stack, as showState does.
QWidget *QuizletSearchView::buildMessageGroup(const QString &name, const QString &title, const QString &message)
{
    auto *page = new QWidget(m_stateArea);
    auto *outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *group = new QFrame(page);
    group->setObjectName(name);
    // At most its authored height: a short window squeezes it rather than grows.
    group->setMaximumHeight(FAILED_GROUP_HEIGHT);
    auto *layout = new QVBoxLayout(group);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QLabel *heading = label(QStringLiteral("title"), title, group);
    heading->setMaximumHeight(FAILED_MESSAGE_TOP);
    layout->addWidget(heading);
    QLabel *body = label(QStringLiteral("message"), message, group);
    body->setMaximumHeight(FAILED_MESSAGE_HEIGHT);
    layout->addWidget(body);
    layout->addStretch(1);
    outer->addStretch(1);
    outer->addWidget(group);
    outer->addStretch(1);
    m_stateArea->addWidget(page);
    return group;
}

void QuizletSearchView::buildFailedGroup()
{
    // The failure group lies over the screen where its layout places it, so
    // the state area shows an empty page beneath it.
    m_failedPage = new QWidget(m_stateArea);
    m_stateArea->addWidget(m_failedPage);
    m_grpFailed = new QFrame(this);
    m_grpFailed->setObjectName(QStringLiteral("grpFailed"));
    // Hidden explicitly, because a child widget would otherwise appear together with its parent.
    m_grpFailed->hide();
    m_failedTitle = label(QStringLiteral("title"), tr("Search Failed"), m_grpFailed);
    // Stays empty until showState fills in the text for the kind of failure.
    m_failedMessage = label(QStringLiteral("message"), QString(), m_grpFailed);
    connect(&UiScale::instance(), &UiScale::factorChanged, this, &QuizletSearchView::placeFailedGroup);
}

// Centres the group over the view and sets its two labels by hand. If sizes are scaled by 1 and
// the view is 480 by 800, the group starts at y 300 and is 200 high; the title takes the top 92,
// and the message starts at x 48 with a width of 384. On a view narrower than the two side margins
// the message width stops at 0.
void QuizletSearchView::placeFailedGroup()
{
    const auto px = [](int authored) { return qRound(UiScale::px(authored)); };
    const int height = px(FAILED_GROUP_HEIGHT);
    // The local height hides the widget's own height(), hence the explicit this.
    m_grpFailed->setGeometry(0, (this->height() - height) / 2, width(), height);
    // Reads the stored state, not an argument, because resizes and scale changes call this method
    // too. When showState calls it, the new state must therefore already be stored.
    const bool load = currentState() == QLatin1String("LoadFailed");
    const int top = px(load ? LOAD_FAILED_MESSAGE_TOP : FAILED_MESSAGE_TOP);
    m_failedTitle->setGeometry(0, 0, width(), top);
    const int side = px(FAILED_MESSAGE_SIDE);
    m_failedMessage->setGeometry(side, top, std::max(width() - 2 * side, 0), px(FAILED_MESSAGE_HEIGHT));
}

void QuizletSearchView::resizeEvent(QResizeEvent *event)
{
    ViewWithPresenter::resizeEvent(event);
    // No layout manages the failure group, so it would keep its old place and width without this
    // call.
    placeFailedGroup();
}

QLabel *QuizletSearchView::buildPoweredByLink()
{
    m_powerdByLink = new QLabel(tr("Powered by Quizlet"), this);
    m_powerdByLink->setObjectName(QStringLiteral("powerdByLink"));
    m_powerdByLink->setCursor(Qt::PointingHandCursor);
    m_powerdByLink->setAttribute(Qt::WA_Hover);
    // A plain QLabel has no click signal, so hovering and pressing are picked up in eventFilter.
    m_powerdByLink->installEventFilter(this);
    return m_powerdByLink;
}

// Acts as the link's hover and press handling; events of other watched objects go to the base
// class. Enter and leave return false so that the label still receives them, while a press is
// consumed.
bool QuizletSearchView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_powerdByLink)
        return ViewWithPresenter::eventFilter(watched, event);
    const auto underline = [this](bool on) {
        m_powerdByLink->setProperty("hovered", on);
        // Qt does not apply style sheet rules again when a dynamic property changes; unpolishing
        // and polishing makes the label pick up rules that depend on "hovered".
        m_powerdByLink->style()->unpolish(m_powerdByLink);
        m_powerdByLink->style()->polish(m_powerdByLink);
    };
    switch (event->type()) {
    case QEvent::Enter:
        underline(true);
        break;
    case QEvent::Leave:
        underline(false);
        break;
    case QEvent::MouseButtonPress:
        // The address comes from the settings, with the built-in home page as the fallback. The
        // second press of a double click arrives as a different event type, so a double click
        // opens the page once.
        VekAppMobile::openUrl(QUrl(AppSettings::value(Quizlet::HOME_PAGE_SETTING, Quizlet::DEFAULT_HOME_PAGE).toString()));
        return true;
    default:
        break;
    }
    return false;
}

void QuizletSearchView::creationCompleteHandler()
{
    ViewWithPresenter::creationCompleteHandler();
    // Checked when the view is created, so the explanation is left out on a screen opened after
    // the flag was set.
    if (QuizletSearchManager::searchDoneFirstTime)
        m_groupOnFirstLoad->hide();
}

// Maps a state name to a page of the stack. "Choosing" and any unknown name fall back to the list
// of term sets, so a misspelt state shows the list and raises no error.
void QuizletSearchView::showState(const QString &state)
{
    const bool failed = state == QLatin1String("Failed") || state == QLatin1String("LoadFailed");
    QWidget *shown = m_lstWordLists;
    if (state == QLatin1String("Loading"))
        shown = m_loadingGroup;
    else if (state == QLatin1String("Saving"))
        shown = m_savingGroup;
    else if (failed)
        shown = m_failedPage;
    else if (state == QLatin1String("NoResult"))
        shown = m_grpNoResult->parentWidget();
    m_stateArea->setCurrentWidget(shown);
    // Both busy states block the search bar, so no new search can be typed or started from it
    // meanwhile; other states open it again.
    m_searchBar->setEnabled(shown != m_loadingGroup && shown != m_savingGroup);
    m_grpFailed->setVisible(failed);
    if (!failed)
        return;
    const bool load = state == QLatin1String("LoadFailed");
    m_failedTitle->setText(load ? tr("Load Failed") : tr("Search Failed"));
    m_failedMessage->setText(load ? tr("The ticked sets could not be downloaded. Please save again.")
                                  : tr("The flash-card service could not be reached. Please try again."));
    placeFailedGroup();
    // The link and the navigation bar are created after the failure group and so lie above it by
    // default; raising it puts it in front of its siblings.
    m_grpFailed->raise();
}

// A screen up to 320 wide gets 1 without the fixed factor being asked for. Above that, a factor of
// exactly 2 becomes about 1.33, and others pass through, so 1.5 stays 1.5.
double QuizletSearchView::getUIScaleFactor()
{
    if (DeviceMetricsHelper::screenResolutionX() <= 320)
        return 1;
    const double factor = DeviceMetricsHelper::getDPI320FixedUIScaleFactor();
    return factor == 2 ? 1.3333333333333 : factor;
}

void QuizletSearchView::showTermSetsDetailsErrorPopup()
{
    // Made on first need and reused while the pointer is set. It opens on the top-level window,
    // not on this view.
    if (!m_notice)
        m_notice = new TermSetErrorPopup;
    m_notice->open(window(), true);
}
