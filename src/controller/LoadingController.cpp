/*
 * Brings the game from injected services to a ready board in one call to startLoading(). The
 * profile is loaded first, because the mute setting, the background and the coin skin are read
 * from it. Sounds and textures follow, and the event that asks for the board goes out after them.
 * Textures go into the shared BitmapTextureCache, where later code finds them by name. inject()
 * has to run earlier, since it supplies the bus the events are sent on.
 */
#include "controller/LoadingController.h"

#include "assets/vector/VectorArt.h"
#include "controller/GameController.h"
#include "controller/ProfileDataManager.h"
#include "controller/TermsetDataManager.h"
#include "events/ApplicationEvent.h"
#include "model/PlayerProfile.h"
#include "model/Settings.h"
#include "platform/Injector.h"
#include "resources/Backgrounds.h"
#include "resources/Coins.h"
#include "resources/Paths.h"
#include "resources/Sounds.h"
#include "services/HexPathManager.h"
#include "services/SoundChannel.h"
#include "services/SoundManager.h"
#include "utils/EmbeddedDataUtil.h"
#include "views/board/BitmapTextureCache.h"
#include "views/board/Coin.h"
#include "views/board/CoinPool.h"
#include "views/board/ZaviruDorIroz3O.h"

Q_LOGGING_CATEGORY(lcLoading, "tallow.controller.loading")

namespace {
const QString RANDOM = QStringLiteral("random");
}

void LoadingController::inject(Injector &injector)
{
    m_bus = &injector.getInstance<EventDispatcher>();
    controller = &injector.getInstance<GameController>();
}

PlayerProfile &LoadingController::profile() const { return ProfileDataManager::instance().currentProfile(); }

// Each coin picture is requested at the same TEXTURE_SIZE of 256, also where the drawing's name
// says 128x128 or 64x64.
QImage LoadingController::coin_normal_landscape(const QString &skin) { return Coins::art(skin).toImage(TEXTURE_SIZE); }
QImage LoadingController::coin_error_landscape() { return VectorArt::coin_glow_selected_128x128_error().toImage(TEXTURE_SIZE); }
QImage LoadingController::coin_highlight_landscape() { return VectorArt::coin_glow_normal_128x128().toImage(TEXTURE_SIZE); }
QImage LoadingController::coin_selected_highlight_landscape()
{
    return VectorArt::coin_glow_selected_128x128().toImage(TEXTURE_SIZE);
}
QImage LoadingController::coin_shadow_landscape() { return VectorArt::coin_shadow_128x128().toImage(TEXTURE_SIZE); }
QImage LoadingController::coin_lucky_landscape() { return VectorArt::coin_lucky_64x64().toImage(TEXTURE_SIZE); }

void LoadingController::startLoading()
{
    // Either widget flag is enough to leave out two steps below: the path data and the closing
    // success event.
    const bool webWidget = GameController::isReducedWebWidgetVersion || GameController::is_full_list_web_widget_version;

    ProfileDataManager::instance().load();
    // Must come after the profile is loaded and before registerSounds(), which plays each sound
    // once.
    SoundManager::instance().setMuted(profile().settings().muteSounds());
    if (!webWidget)
        loadPathData();
    TermsetDataManager::getInstance().loadCachedTermSets();
    registerSounds();
    loadRingsAndShadow();
    loadBackground();
    loadCoin();

    // Sent only now, so that whoever builds the board on this event finds the ring, shadow and
    // coin textures already in the cache.
    ApplicationEvent createBoard(ApplicationEvent::CREATE_DEVEDA_GRID_3D);
    m_bus->dispatchEvent(createBoard);
    if (!webWidget) {
        qCInfo(lcLoading) << "start-up loading done";
        ApplicationEvent success(ApplicationEvent::LOAD_DATA_SUCCESS);
        m_bus->dispatchEvent(success);
    }
}

// The callback is moved on to the path manager; start-up passes none, so the default empty
// function goes along.
void LoadingController::loadPathData(std::function<void()> callback)
{
    HexPathManager::instance().readPathData(EmbeddedDataUtil::getEmbeddedByteArray<Paths>(QStringLiteral("paths")),
                                            std::move(callback));
}

void LoadingController::registerSounds()
{
    SoundManager &sounds = SoundManager::instance();
    for (const QString &name : EmbeddedDataUtil::getPropertyNames<Sounds>()) {
        const QString key = SoundManager::keyFor(name);
        // Stored under its key first, because the warm-up just below plays the sound by that same
        // key. When no channel comes back there is nothing to silence.
        sounds.sounds().putEntry(key, Sounds::create(name));
        // Played once, silently, so the first real play starts without delay.
        if (QPointer<SoundChannel> channel = sounds.playSound(key))
            channel->setVolume(0);
    }
}

void LoadingController::loadRingsAndShadow()
{
    // Each picture is cached before its name is written to the static field of Coin. The fields
    // are shared by all coins, so a name set there applies to the whole board.
    BitmapTextureCache &cache = BitmapTextureCache::instance();
    cache.addSquareTexture(QStringLiteral("coins/error_highlight"), coin_error_landscape());
    Coin::errorHighlightTextureName = QStringLiteral("coins/error_highlight");
    cache.addSquareTexture(QStringLiteral("coins/highlight"), coin_highlight_landscape());
    Coin::highlightTextureName = QStringLiteral("coins/highlight");
    cache.addSquareTexture(QStringLiteral("coins/selected_highlight"), coin_selected_highlight_landscape());
    Coin::selectedHighlightTextureName = QStringLiteral("coins/selected_highlight");
    cache.addSquareTexture(QStringLiteral("coins/shadow"), coin_shadow_landscape());
    Coin::shadowTextureName = QStringLiteral("coins/shadow");
}

void LoadingController::loadBackground()
{
    const QString stored = profile().settings().background();
    // With "random" no texture is made here and the shared background material is left untouched.
    if (stored == RANDOM)
        return;
    // The key is built from the resolved name, not the stored one, so different stored names that
    // resolve to one background share a single texture.
    const QString name = Backgrounds::resolveName(stored);
    const QString key = QStringLiteral("backgrounds.") + name;
    BitmapTextureCache &cache = BitmapTextureCache::instance();
    if (!cache.textureExists(key))
        cache.addTexture(key, Backgrounds::art(name));
    ZaviruDorIroz3O::setSharedBackgroundMaterial(cache.getTextureMaterialByKey(key, false, false));
}

void LoadingController::loadCoin()
{
    // "random" names no skin: like any unknown name it falls back to the
    // default, so coins can always be made.
    const QString skin = Coins::resolveName(profile().settings().coin());
    const QString key = QStringLiteral("coins.") + skin;
    BitmapTextureCache &cache = BitmapTextureCache::instance();
    // The picture has to be in the cache before the pool is told to change, since the pool
    // receives only the key. A skin cached earlier is not drawn again.
    if (!cache.textureExists(key))
        cache.addSquareTexture(key, coin_normal_landscape(skin));
    CoinPool::instance().changeCoinMaterial(key);
    // The bonus and the lucky coin show the same picture, but each gets its own cache entry
    // because they are looked up by separate names.
    for (const QString &lucky : {Coin::bonusTextureName, Coin::luckyTextureName}) {
        if (!cache.textureExists(lucky))
            cache.addSquareTexture(lucky, coin_lucky_landscape());
    }
}
