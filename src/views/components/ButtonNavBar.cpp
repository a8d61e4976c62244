/*
 * Keeps eight buttons as children for the bar's whole life and shows six of them in each state, so
 * a state change only flips visibility and enabled flags. Presses pass through addButton(), which
 * plays the click sound where asked and sends an event through m_events, while Help opens a shared
 * pop-up instead. Setters store a value and applyState() pushes all flags to the buttons at once.
 * Geometry is worked out in authored pixels by layoutButtons() and multiplied by the UiScale
 * factor only when a button is placed.
 */
#include "views/components/ButtonNavBar.h"

#include "app/VekAppMobile.h"
#include "platform/SvgArtCache.h"
#include "platform/UiScale.h"
#include "platform/ViewNavigator.h"
#include "platform/skins/SkinnedButton.h"
#include "services/SoundManager.h"
#include "utils/DeviceMetricsHelper.h"
#include "views/skins/buttons/ChromeButtonSkin.h"
#include "views/skins/buttons/HelpButtonSkin.h"
#include "views/skins/buttons/SettingsButtonSkinDeclare.h"
#include "views/skins/buttons/StoreBadgeSkin.h"

#include <QPainter>

namespace {
const QString BACKGROUND_ART = QStringLiteral("bottom_bg");
constexpr qreal BADGE_GAP = 8;

qreal screenWidthAuthored()
{
    const VekAppMobile *app = VekAppMobile::instance();
    const qreal width = app ? app->popupWidth() : UiScale::REFERENCE_WINDOW.width();
    return width / UiScale::instance().factor();
}
} // namespace

// The width set here is only a first value, so buttonWidth() has an answer before the bar has a
// size; layoutButtons() replaces it with one taken from the bar's real width.
ButtonNavBar::ButtonNavBar(QWidget *parent)
    : QWidget(parent), m_isPhone5(DeviceMetricsHelper::isIPhone5()),
      m_buttonWidth((screenWidthAuthored() - BUTTONS_CUMULATIVE_PADDING) / 4)
{
    setObjectName(QStringLiteral("buttonNavBar"));
    // The fixed vertical policy holds the bar to the height from sizeHint(), which follows the
    // scale factor.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Drawing order: the state's first button, Settings, the badges, Help, the last button.
    m_search = addButton(SkinnedButton::make<ChromeButtonSkin>(QStringLiteral("btnSearch"), tr("Search"), this),
                         SEARCH_CLICKED, true);
    m_lists = addButton(SkinnedButton::make<ChromeButtonSkin>(QStringLiteral("btnLists"), tr("Lists"), this),
                        LISTS_CLICKED, true);
    m_settings = addButton(SkinnedButton::make<SettingsButtonSkinDeclare>(QStringLiteral("btnSettings"), {}, this),
                           SETTINGS_CLICKED, true);
    // The badges pass false for the sound, so a press on them is silent and only sends its event.
    m_appStore = addButton(badge(QStringLiteral("appStoreBadge"), StoreBadgeSkin::APP_STORE), APPSTORE_LINK_CLICKED,
                           false);
    m_googlePlay = addButton(badge(QStringLiteral("googlePlayBadge"), StoreBadgeSkin::GOOGLE_PLAY),
                             GPLAY_LINK_CLICKED, false);
    // Help has no event type, so addButton() only wires its sound; the connection made further
    // down opens the pop-up. Qt runs slots in the order they were connected, so the sound is asked
    // for first.
    m_help = addButton(SkinnedButton::make<HelpButtonSkin>(QStringLiteral("btnHelp"), {}, this), {}, true);
    m_play = addButton(SkinnedButton::make<ChromeButtonSkin>(QStringLiteral("btnPlay"), tr("Play"), this),
                       PLAY_CLICKED, true);
    m_save = addButton(SkinnedButton::make<ChromeButtonSkin>(QStringLiteral("btnSave"), tr("Save"), this),
                       SAVE_CLICKED, true);
    // These four buttons are made without a caption, so a screen reader needs a name set by hand.
    m_settings->setAccessibleName(tr("Settings"));
    m_help->setAccessibleName(tr("Help"));
    m_appStore->setAccessibleName(tr("App Store"));
    m_googlePlay->setAccessibleName(tr("Google Play"));
    connect(m_help, &SkinnedButton::pressed, this, [this] { showHelpPagePopup(); });
    // A new factor changes the size hints, and it also moves the buttons when the bar keeps its
    // size and gets no resize event, so both steps are needed.
    connect(&UiScale::instance(), &UiScale::factorChanged, this, [this] {
        updateGeometry();
        layoutButtons();
    });
    // setCurrentState() returns early for the state the bar starts in, so the first visibility and
    // enabled flags have to be set here.
    applyState();
}

ButtonNavBar::~ButtonNavBar() = default;

SkinnedButton *ButtonNavBar::badge(const QString &objectName, const QString &picture)
{
    auto *button = new SkinnedButton(std::make_unique<StoreBadgeSkin>(picture), this);
    button->setObjectName(objectName);
    return button;
}

// The lambda keeps its own copy of eventType, because it runs long after the caller's string is
// gone. The sound comes before the event, so it is requested before any listener reacts.
SkinnedButton *ButtonNavBar::addButton(SkinnedButton *button, const QString &eventType, bool clinks)
{
    connect(button, &SkinnedButton::pressed, this, [this, eventType, clinks] {
        if (clinks)
            SoundManager::instance().playSound(CLICK_SOUND);
        if (!eventType.isEmpty())
            send(eventType);
    });
    return button;
}

void ButtonNavBar::send(const QString &eventType)
{
    Event event(eventType);
    m_events.dispatchEvent(event);
}

// The buttons are updated before the signal goes out, so a listener already sees the new set. The
// name is not checked: an unknown one shows Lists and Play, as Review does, but without forcing
// Play on.
void ButtonNavBar::setCurrentState(const QString &state)
{
    if (state == m_state)
        return;
    m_state = state;
    applyState();
    Q_EMIT currentStateChanged(state);
}

// `flag` refers to one of the bar's own members, so it must be written before applyState() reads
// it. There is no test for an equal value, so enabledFlagsChanged() is emitted even when nothing
// changed.
void ButtonNavBar::setEnabledFlag(bool &flag, bool on)
{
    flag = on;
    applyState();
}

void ButtonNavBar::setPlayEnabled(bool on) { setEnabledFlag(m_playEnabled, on); }

void ButtonNavBar::setSaveEnabled(bool on) { setEnabledFlag(m_saveEnabled, on); }

void ButtonNavBar::setSettingsEnabled(bool on) { setEnabledFlag(m_settingsEnabled, on); }

void ButtonNavBar::setSearchEnabled(bool on) { setEnabledFlag(m_searchEnabled, on); }

// Only stores and announces the value; no button depends on it.
void ButtonNavBar::setGameOver(bool over)
{
    if (over == m_gameOver)
        return;
    m_gameOver = over;
    Q_EMIT gameOverChanged(over);
}

// Search and Lists share the first slot, Play and Save the last, and the paired conditions are
// opposites, so exactly one of each pair is shown. A state change ends in enabledFlagsChanged()
// too, since it comes through here.
void ButtonNavBar::applyState()
{
    m_search->setVisible(m_state == LOCAL_LISTS_STATE);
    m_lists->setVisible(m_state != LOCAL_LISTS_STATE);
    m_play->setVisible(m_state != SEARCH_STATE);
    m_save->setVisible(m_state == SEARCH_STATE);
    // Play on the review screen always starts the next round.
    m_play->setEnabled(m_playEnabled || m_state == REVIEW_STATE);
    m_save->setEnabled(m_saveEnabled);
    m_settings->setEnabled(m_settingsEnabled);
    m_search->setEnabled(m_searchEnabled);
    Q_EMIT enabledFlagsChanged();
}

void ButtonNavBar::showHelpPagePopup(bool ignoreViewPage)
{
    VekAppMobile *app = VekAppMobile::instance();
    if (!ignoreViewPage && app) {
        const View *active = app->navigator().activeView();
        // A view without this property gives an invalid QVariant, and the help page then stays at
        // the one set before.
        const QVariant page = active ? active->property("helpPageLinkName") : QVariant();
        if (page.isValid())
            HELP_PAGE_CLASS::currentPage = page.toString();
    }
    // Without an application object the pop-up belongs to the window that holds this bar.
    QWidget *owner = app ? static_cast<QWidget *>(app) : window();
    // The QPointer turns null when the owner destroys the pop-up, so the next call builds a new
    // one instead of using a dead pointer.
    if (!helpPagePopup)
        helpPagePopup = new HELP_PAGE_CLASS(owner);
    if (app)
        app->currentHelpPopupInstance = helpPagePopup;
    // The pop-up is reused, so it takes the owner's current size at each opening.
    helpPagePopup->resize(owner->size());
    helpPagePopup->open(owner, true);
}

QSize ButtonNavBar::sizeHint() const { return UiScale::size({qreal(UiScale::REFERENCE_WINDOW.width()), BAR_HEIGHT}); }

// A minimum width of 0 lets the window get narrower than the reference width; only the height is
// held.
QSize ButtonNavBar::minimumSizeHint() const { return {0, UiScale::size({0, BAR_HEIGHT}).height()}; }

void ButtonNavBar::resizeEvent(QResizeEvent *) { layoutButtons(); }

// Four equal slots with a fifth of the padding before, between and after them. At an authored
// width of 640 a button is (640 - 16) / 4 = 156 wide, the gap is 3.2, and the slots start at 3.2,
// 162.4, 321.6 and 480.8; the last ends at 636.8, one gap from the edge.
void ButtonNavBar::layoutButtons()
{
    const qreal f = UiScale::instance().factor();
    const qreal width = this->width() / f;
    m_buttonWidth = (width - BUTTONS_CUMULATIVE_PADDING) / 4;
    const qreal gap = BUTTONS_CUMULATIVE_PADDING / 5;
    const auto slot = [&](int i) { return gap + i * (m_buttonWidth + gap); };
    const auto place = [f](QWidget *w, qreal x, qreal y, qreal wd, qreal ht) {
        w->setGeometry(QRectF(x * f, y * f, wd * f, ht * f).toRect());
    };
    const qreal buttonTop = (BAR_HEIGHT - BUTTON_HEIGHT) / 2;
    // Icons and badges sit one authored pixel above the centre: (126 - 96) / 2 - 1 = 14, against
    // 15 for the text buttons.
    const qreal iconTop = (BAR_HEIGHT - ICON_BUTTON_SIDE) / 2 + MIDDLE_BUTTONS_OFFSET;
    // The hidden button of a pair is placed as well, so applyState() can swap them without a new
    // layout.
    for (SkinnedButton *first : {m_search, m_lists})
        place(first, slot(0), buttonTop, m_buttonWidth, BUTTON_HEIGHT);
    for (SkinnedButton *last : {m_play, m_save})
        place(last, slot(3), buttonTop, m_buttonWidth, BUTTON_HEIGHT);
    // The badges keep their shape and shrink when a slot is too narrow.
    const QSizeF badge = StoreBadgeSkin::SIZE.scaled(
        QSizeF(std::max(0.0, m_buttonWidth - ICON_BUTTON_SIDE - BADGE_GAP), StoreBadgeSkin::SIZE.height()),
        Qt::KeepAspectRatio);
    const qreal badgeTop = (BAR_HEIGHT - badge.height()) / 2 + MIDDLE_BUTTONS_OFFSET;
    // The two middle slots mirror each other: Settings and Help take the outer ends, the badges
    // the inner ones. With a 156 wide slot a badge gets at most 156 - 96 - 8 = 52.
    place(m_settings, slot(1), iconTop, ICON_BUTTON_SIDE, ICON_BUTTON_SIDE);
    place(m_appStore, slot(1) + m_buttonWidth - badge.width(), badgeTop, badge.width(), badge.height());
    place(m_googlePlay, slot(2), badgeTop, badge.width(), badge.height());
    place(m_help, slot(2) + m_buttonWidth - ICON_BUTTON_SIDE, iconTop, ICON_BUTTON_SIDE, ICON_BUTTON_SIDE);
}

void ButtonNavBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    SvgArtCache::instance().paint(painter, BACKGROUND_ART, rect());
}
