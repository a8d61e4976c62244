#pragma once

#include "app/MobileGameApp.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QUrl>
#include <functional>
#include <memory>

class ApplicationViewPresentationModel;
class HelpPagePopup_TQ;
class PlayerProfile;
class RateBoxPromptPopup;
class VekContext;
class ZaviruDorIroz3O;

Q_DECLARE_LOGGING_CATEGORY(lcApp)

// The application object: owns the injection context, keeps the one board
// component, raises the launch counter, starts the analytics session, answers
// the back key, shows the rate prompt and opens the store pages.
class VekAppMobile : public MobileGameApp
{
    Q_OBJECT
public:
    static constexpr bool isMobile = true;

    explicit VekAppMobile(QWidget *parent = nullptr);
    ~VekAppMobile() override;

    // The one application object, reachable from anywhere once made.
    static VekAppMobile *instance();

    // Places the application on the stage: starts the context, which runs the
    // whole start-up chain.
    void addToStage();

    std::unique_ptr<VekContext> contextInstance;
    ApplicationViewPresentationModel *model = nullptr;
    QPointer<HelpPagePopup_TQ> currentHelpPopupInstance;

    PlayerProfile &profile() const;
    void onModelInit() {}

    void checkRateBoxConditions();
    void setWasRateBoxPromptShownFlag(bool shown);
    void showRateBoxPromptPopup();
    RateBoxPromptPopup *rateBoxPrompt() const { return m_ratePrompt.get(); }
    void navigateToRateApp(const QString &target = QStringLiteral("_self"));
    void navigateToGooglePlayAppLink();
    void toggleFullscreenMode();

    void createZaviruDorIroz3O();
    ZaviruDorIroz3O *getbhg3d() const;
    void setbhg3d(ZaviruDorIroz3O *board);
    static double boardHeightFor(int runtimeDpiClass, int screenResolutionX);

    int popupWidth() const { return width(); }
    int popupHeight() const { return height(); }

    // Link opening, true when something took the link; tests record the links instead.
    static void setUrlOpener(std::function<bool(const QUrl &)> opener);
    static bool openUrl(const QUrl &url);
    static QUrl rateAppUrl(bool android);
    // "market://details?id=" and the package id.
    static QUrl googlePlayAppUrl();
    // The store's web page of the package (a setting).
    static QUrl googlePlayWebUrl();

    // Writes the profile and the saved term sets and waits until they are on
    // the device; the game does this as it quits, so nothing changed in the
    // run is lost.
    void saveStores();

    // Back key handling, as the stage's key handlers: true when used.
    bool backKeyDown();
    void backKeyUp();

protected:
    void appInit() override;
    void UpdateEachFrameProcessing(double dt) override;
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    static bool isBackKey(int key);
    void increaseLaunchCount();
    void initComponentSettings();
    void initInjectionFramework();
    void applySilentSwitch();
    void composeThroughGpuFromTheStart();
    bool isHelpPopupOpen() const;

    std::unique_ptr<RateBoxPromptPopup> m_ratePrompt;
    std::unique_ptr<ZaviruDorIroz3O> m_board;
};
