/*
 * Runs the game's main window. Construction counts the launch, opens the analytics session and
 * builds the injection context, which addToStage() starts later. The back key is handled in two
 * halves: the press may go to the navigator, and the release closes an open help popup. The rate
 * prompt leads to the store pages, and those links go through openUrl(), which checks the scheme
 * before the replaceable opener gets them. The launch count and the prompt's flag are kept in the
 * settings of the current profile.
 */
#include "app/VekAppMobile.h"

#include "app/ApplicationFonts.h"
#include "conf/VekContext.h"
#include "controller/ProfileDataManager.h"
#include "controller/TermsetDataManager.h"
#include "model/Constants.h"
#include "model/PlayerProfile.h"
#include "model/Settings.h"
#include "platform/ActivityIndicator.h"
#include "platform/Analytics.h"
#include "platform/AppSettings.h"
#include "platform/EventDispatcher.h"
#include "platform/LocalStore.h"
#include "platform/UiScale.h"
#include "platform/ViewNavigator.h"
#include "utils/DeviceMetricsHelper.h"
#include "views/popups/HelpPagePopup_TQ.h"
#include "views/LoadingView.h"
#include "views/MainListsView.h"
#include "views/popups/RateBoxPromptPopup.h"
#include "views/board/ZaviruDorIroz3O.h"
#include "ui/AutoFitTextField.h"
#include "views_presenter/ApplicationViewPresentationModel.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QOpenGLWidget>
#include <QUrlQuery>

Q_LOGGING_CATEGORY(lcApp, "tallow.app")

namespace {
// Set by the constructor and cleared by the destructor, so instance() is null before the window
// exists and after it is gone.
VekAppMobile *s_instance = nullptr;

bool openWithDesktop(const QUrl &url) { return QDesktopServices::openUrl(url); }

// The opener lives in a function-local static, built on first use, so setUrlOpener() and openUrl()
// share it whatever the order of static initialization.
std::function<bool(const QUrl &)> &urlOpener()
{
    static std::function<bool(const QUrl &)> opener = openWithDesktop;
    return opener;
}

const QString IOS_STORE_HOST_SETTING = QStringLiteral("stores/iosStoreHost");
const QString IOS_AFFILIATE_TOKEN_SETTING = QStringLiteral("stores/iosAffiliateToken");
const QString ANDROID_STORE_PAGE_SETTING = QStringLiteral("stores/androidStorePage");

const QString IOS_STORE_SCHEME = QStringLiteral("itms-apps");
const QString ANDROID_STORE_SCHEME = QStringLiteral("market");

// A phone has its store's app, which takes the store's own links; a desktop
// has none of them.
bool onAPhone()
{
    const QString os = DeviceMetricsHelper::getOS();
    return os == OSTypes::IOS || os == OSTypes::ANDROID;
}

// Links come from settings, which a planted or system-wide file can fill with
// anything: only web pages and mail leave the game, and the stores' own links
// on the phones.
bool isOpenable(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https") || scheme == QLatin1String("http"))
        return url.isValid() && !url.host().isEmpty();
    if (scheme == QLatin1String("mailto"))
        return url.isValid() && !url.path().isEmpty();
    // Each store scheme passes only on its own platform. A refusal makes openUrl() return false,
    // which sends the callers on to the web page.
    if (scheme == IOS_STORE_SCHEME)
        return DeviceMetricsHelper::getOS() == OSTypes::IOS;
    if (scheme == ANDROID_STORE_SCHEME)
        return DeviceMetricsHelper::getOS() == OSTypes::ANDROID;
    return false;
}
} // namespace

VekAppMobile::VekAppMobile(QWidget *parent) : MobileGameApp(parent)
{
    // Set first, so that code run by the steps below can already reach the window through
    // instance().
    s_instance = this;
    DeviceMetricsHelper::getDeviceType();
    increaseLaunchCount();
    Analytics::instance().startSession(Constants::ANALYTICS_APPLICATION_ID());
    initComponentSettings();
    initInjectionFramework();
    ActivityIndicator::instance().setHost(this);
    composeThroughGpuFromTheStart();
}

// The board's GPU surface joins this window with the first round. A window
// shown without one is made anew at that moment, which shows as black
// frames between pressing Play and the level banner; a hidden GPU widget
// from the start lets the window be composed through the GPU at once.
void VekAppMobile::composeThroughGpuFromTheStart()
{
    if (!ZaviruDorIroz3O::useGpuSurface())
        return;
    // The window owns the placeholder as its child, so no pointer to it is kept.
    auto *placeholder = new QOpenGLWidget(this);
    placeholder->setObjectName(QStringLiteral("gpuComposition"));
    placeholder->hide();
}

VekAppMobile::~VekAppMobile()
{
    // The indicator is shared and must not keep a pointer to a window that is going away.
    ActivityIndicator::instance().setHost(nullptr);
    // The context is declared before the board and the rate prompt, so by member order it would be
    // destroyed after them. Resetting it here makes it go first.
    contextInstance.reset();
    if (s_instance == this)
        s_instance = nullptr;
}

VekAppMobile *VekAppMobile::instance() { return s_instance; }

void VekAppMobile::saveStores()
{
    // Both saves must come before finishWrites(): a save placed after it would not be waited for.
    ProfileDataManager::instance().save();
    TermsetDataManager::getInstance().saveCache();
    // The process ends next: the last save must be on the device first.
    LocalStore::finishWrites();
}

void VekAppMobile::increaseLaunchCount()
{
    Settings &settings = profile().settings();
    settings.setApplicationLaunchCount(settings.applicationLaunchCount() + 1);
}

// Runs within the base constructor, so the fonts are loaded before a derived class such as Vek_TQ
// pushes its first view.
void VekAppMobile::initComponentSettings()
{
    AutoFitTextField::useSystemFonts = true;
    ApplicationFonts::load();
}

// Builds the context without starting it. The navigator and the mediator are mapped here so that
// they are in place when addToStage() calls startup().
void VekAppMobile::initInjectionFramework()
{
    contextInstance = std::make_unique<VekContext>(this, false);
    contextInstance->injector().mapValue<ViewNavigator>(navigator());
    contextInstance->mapApplicationMediator<ApplicationViewPresentationModel>();
}

void VekAppMobile::addToStage() { contextInstance->startup(); }

// Asks for the current profile at each call instead of keeping it, so a change of profile is
// followed.
PlayerProfile &VekAppMobile::profile() const { return ProfileDataManager::instance().currentProfile(); }

void VekAppMobile::appInit()
{
    applySilentSwitch();
    MobileGameApp::appInit();
}

void VekAppMobile::applySilentSwitch()
{
    // The silent switch exists only on phones; the desktop has nothing to apply.
    qCDebug(lcApp) << "silent switch applied";
}

bool VekAppMobile::event(QEvent *event)
{
    // Activations before the application is complete are skipped here, as appInit() applies the
    // switch itself. The event goes on to the base class in either case.
    if (event->type() == QEvent::WindowActivate && isApplicationComplete())
        applySilentSwitch();
    return MobileGameApp::event(event);
}

void VekAppMobile::UpdateEachFrameProcessing(double dt)
{
    // model starts as null, so frames that arrive before it is set are skipped.
    if (model)
        model->UpdateEachFrameProcessing(dt);
}

void VekAppMobile::resizeEvent(QResizeEvent *event)
{
    MobileGameApp::resizeEvent(event);
    // A change of the scale factor is what makes Vek_TQ rebuild its style sheet.
    UiScale::instance().setWindowSize(size());
    // Keep the busy overlay centred.
    if (ActivityIndicator::instance().isShowing())
        ActivityIndicator::instance().show();
}

// Escape stands in for the phone's back key, so a desktop keyboard reaches the same paths.
bool VekAppMobile::isBackKey(int key) { return key == Qt::Key_Back || key == Qt::Key_Escape; }

// The pointer is a QPointer, which turns null when the popup is deleted, so a popup already gone
// counts as closed.
bool VekAppMobile::isHelpPopupOpen() const { return currentHelpPopupInstance && currentHelpPopupInstance->isOpen(); }

bool VekAppMobile::backKeyDown()
{
    View *active = navigator().activeView();
    // These cases use up the press without navigating: backKeyUp() closes the help popup on
    // release, and the main lists and the loading view stay where they are. With no active view
    // both casts give null and the navigator decides.
    if (isHelpPopupOpen() || qobject_cast<MainListsView *>(active) || qobject_cast<LoadingView *>(active))
        return true;
    return navigator().handleBackKey();
}

void VekAppMobile::backKeyUp()
{
    // Closing waits for the release so that backKeyDown() still finds the popup open; closed on
    // the press, it could no longer hold back navigation for that press.
    if (isHelpPopupOpen())
        currentHelpPopupInstance->close();
}

void VekAppMobile::keyPressEvent(QKeyEvent *event)
{
    if (!isBackKey(event->key()))
        return MobileGameApp::keyPressEvent(event);
    // A held key repeats its press, and only the first one counts, so holding Escape does not step
    // back through several views. Repeats are still accepted and never reach the base class.
    if (!event->isAutoRepeat())
        backKeyDown();
    event->accept();
}

void VekAppMobile::keyReleaseEvent(QKeyEvent *event)
{
    if (!isBackKey(event->key()))
        return MobileGameApp::keyReleaseEvent(event);
    // A held key can also produce repeated releases; skipping them leaves the popup open until the
    // key is really let go.
    if (!event->isAutoRepeat())
        backKeyUp();
    event->accept();
}

// The flag is set as soon as the prompt is shown, whatever the player answers, so this path does
// not show it again while the flag stands.
void VekAppMobile::checkRateBoxConditions()
{
    if (profile().settings().wasRateBoxPromptShown())
        return;
    showRateBoxPromptPopup();
    setWasRateBoxPromptShownFlag(true);
}

void VekAppMobile::setWasRateBoxPromptShownFlag(bool shown) { profile().settings().setWasRateBoxPromptShown(shown); }

void VekAppMobile::showRateBoxPromptPopup()
{
    // The prompt is made once and kept, so its signal is connected once. Connecting at each
    // showing would open the store several times for one answer.
    if (!m_ratePrompt) {
        m_ratePrompt = std::make_unique<RateBoxPromptPopup>();
        connect(m_ratePrompt.get(), &RateBoxPromptPopup::closedWithData, this,
                EventDispatcher::guardedSlot("ratePromptClosed", [this](const QVariantMap &data) {
            // Only the presence of the key counts, not its value; closing without it leads
            // nowhere.
            if (data.contains(QStringLiteral("rateNow")))
                navigateToRateApp();
        }));
    }
    // The texts are static fields of the popup class, so they are filled before open() on each
    // showing.
    RateBoxPromptPopup::TITLE = Constants::RATE_BOX_TITLE;
    RateBoxPromptPopup::MESSAGE = Constants::RATE_BOX_MESSAGE;
    RateBoxPromptPopup::RATE_LABEL = Constants::RATE_BOX_RATE_NOW_BUTTON;
    RateBoxPromptPopup::MAIL_TO_LABEL = Constants::RATE_BOX_MAIL_TO_LABEL;
    RateBoxPromptPopup::MAIL_TO = Constants::RATE_BOX_MAIL_TO();
    RateBoxPromptPopup::FACEBOOK_APP_LINK_LABEL = Constants::RATE_BOX_FACEBOOK_APP_LINK_LABEL;
    RateBoxPromptPopup::FACEBOOK_APP_LINK = Constants::RATE_BOX_FACEBOOK_APP_LINK();
    m_ratePrompt->open(this, true);
    m_ratePrompt->resize(popupWidth(), popupHeight());
}

void VekAppMobile::setUrlOpener(std::function<bool(const QUrl &)> opener)
{
    // An empty function brings back the desktop opener, so the stored one is never empty and
    // openUrl() can call it without a test.
    urlOpener() = opener ? std::move(opener) : openWithDesktop;
}

// False means either that the link was refused or that the opener did not take it; the store
// methods treat both alike and try the web page.
bool VekAppMobile::openUrl(const QUrl &url)
{
    if (!isOpenable(url)) {
        // Without its query, which may carry an id.
        qCWarning(lcApp).noquote() << "Refused to open the link"
                                   << url.adjusted(QUrl::RemoveQuery | QUrl::RemoveUserInfo).toString();
        return false;
    }
    return urlOpener()(url);
}

// The iOS link is the path "/app/id" followed by the application id, with the token as query item
// "at". Host and token come from settings, with built-in defaults.
QUrl VekAppMobile::rateAppUrl(bool android)
{
    if (android)
        return googlePlayAppUrl();
    QUrl url;
    url.setScheme(IOS_STORE_SCHEME);
    url.setHost(AppSettings::value(IOS_STORE_HOST_SETTING, QStringLiteral("itunes.apple.com")).toString());
    url.setPath(QStringLiteral("/app/id") + Constants::RATE_BOX_APPLICATION_ID());
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("at"), AppSettings::value(IOS_AFFILIATE_TOKEN_SETTING, QStringLiteral("11lMLF")).toString());
    url.setQuery(query);
    return url;
}

namespace {
QUrl withPackageId(QUrl url)
{
    // setQuery() replaces the whole query, so one written in the store page setting is dropped and
    // only the id remains.
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("id"), Constants::GOOGLE_PLAY_VEK_FLASHCARD_GAME_ID());
    url.setQuery(query);
    return url;
}
} // namespace

QUrl VekAppMobile::googlePlayAppUrl() { return withPackageId(QUrl(QStringLiteral("market://details"))); }

QUrl VekAppMobile::googlePlayWebUrl()
{
    return withPackageId(QUrl(
        AppSettings::value(ANDROID_STORE_PAGE_SETTING, QStringLiteral("https://play.google.com/store/apps/details"))
            .toString()));
}

void VekAppMobile::navigateToRateApp(const QString &target)
{
    Q_UNUSED(target); // one window: every target opens the same way
    if (DeviceMetricsHelper::isAndroid()) {
        navigateToGooglePlayAppLink();
        return;
    }
    // The App Store's own scheme needs its app; without it, its web page
    // serves. A desktop's opener takes any scheme and fails later, out of
    // sight, so there the web page opens directly.
    QUrl url = rateAppUrl(false);
    if (onAPhone() && openUrl(url))
        return;
    // Only the scheme changes; host, path and query stay, so the web page gets the same
    // application id and token.
    url.setScheme(QStringLiteral("https"));
    openUrl(url);
}

void VekAppMobile::navigateToGooglePlayAppLink()
{
    // On an iPhone the market link is tried too, but isOpenable() refuses it and the web page
    // opens.
    if (onAPhone() && openUrl(googlePlayAppUrl()))
        return;
    openUrl(googlePlayWebUrl());
}

void VekAppMobile::toggleFullscreenMode() { isFullScreen() ? showNormal() : showFullScreen(); }

double VekAppMobile::boardHeightFor(int runtimeDpiClass, int screenResolutionX)
{
    // Both values must match: 160 with 768 gives 0.8, while 160 with 1024 and 320 with 768 give
    // 0.6.
    return runtimeDpiClass == 160 && screenResolutionX == 768 ? 0.8 : 0.6;
}

void VekAppMobile::createZaviruDorIroz3O()
{
    auto board = std::make_unique<ZaviruDorIroz3O>();
    board->move(0, 0);
    board->setBoardHeight(boardHeightFor(DeviceMetricsHelper::runtimeDPI(), DeviceMetricsHelper::screenResolutionX()));
    board->setPointerInputEnabled(false);
    // Ownership passes to setbhg3d(), which destroys a board made earlier.
    setbhg3d(board.release());
}

ZaviruDorIroz3O *VekAppMobile::getbhg3d() const { return m_board.get(); }

void VekAppMobile::setbhg3d(ZaviruDorIroz3O *board)
{
    // Resetting the pointer to the board it already holds would delete that board and leave it
    // dangling. Another board, or null, replaces the old one, which is destroyed.
    if (board == m_board.get())
        return;
    m_board.reset(board);
}
