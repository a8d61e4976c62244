#pragma once

#include <QImage>
#include <functional>
#include <QLoggingCategory>

class EventDispatcher;
class GameController;
class Injector;
class PlayerProfile;

Q_DECLARE_LOGGING_CATEGORY(lcLoading)

// The loading step of start-up, in one synchronous call: the profile, the
// board path table's first chunk, the saved term sets, the sounds, the coin,
// ring, shadow and background textures, and the board component; then it
// announces that loading is done.
class LoadingController
{
public:
    static constexpr bool isLandscapePhraseMode = true;
    static constexpr int TEXTURE_SIZE = 256;

    void inject(Injector &injector);

    virtual ~LoadingController() = default;
    virtual void startLoading();
    void loadPathData(std::function<void()> callback = {});

    // The six pictures every coin is made of.
    static QImage coin_normal_landscape(const QString &skin);
    static QImage coin_error_landscape();
    static QImage coin_highlight_landscape();
    static QImage coin_selected_highlight_landscape();
    static QImage coin_shadow_landscape();
    static QImage coin_lucky_landscape();

    PlayerProfile &profile() const;

    GameController *controller = nullptr;

private:
    void registerSounds();
    void loadRingsAndShadow();
    void loadBackground();
    void loadCoin();

    EventDispatcher *m_bus = nullptr;
};
