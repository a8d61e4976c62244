/*
 * Runs the screen shown after a round, from the round result handed over as model data. The result
 * is stored first and then turned into the payload, together with the profile's high score and
 * coins; without a result there is no payload. While bound, the screen's and the bar's events lead
 * to replay, the lists, the settings or a recount of ratings. Speech and picture zoom of the word
 * rows are delegated to a helper built on first use.
 */
#include "views_presenter/ReviewViewPresentationModel.h"

#include "app/VekAppMobile.h"
#include "controller/GameController.h"
#include "controller/ProfileDataManager.h"
#include "controller/TermsetDataManager.h"
#include "events/DelayedExecutionEvent.h"
#include "events/GameEvent.h"
#include "events/PopViewEvent.h"
#include "events/ShowLoadingViewEvent.h"
#include "model/AbstractGameMode.h"
#include "model/Constants.h"
#include "model/HighScoreEntry.h"
#include "model/HighScoresTable.h"
#include "model/PlayerProfile.h"
#include "model/ScoreSet.h"
#include "model/TermEntry.h"
#include "platform/EventDispatcher.h"
#include "views/ReviewView.h"
#include "views/components/ButtonNavBar.h"
#include "views/board/ZaviruDorIroz3O.h"
#include "views/components/HighScoreGroup.h"
#include "views/components/itemrenderers/TermEntryItem.h"
#include "views/components/itemrenderers/TermEntryListView.h"
#include "views_presenter/game/gameplay/BaseGameViewPresentationModel.h"
#include "views_presenter/termset_details/TermEntryRowRequests.h"

ReviewViewPresentationModel::ReviewViewPresentationModel(QObject *parent) : PresentationModelBase(parent) {}

ReviewViewPresentationModel::~ReviewViewPresentationModel() = default;

TermEntryRowRequests &ReviewViewPresentationModel::rowRequests()
{
    // Built on first use and then kept, so binding, unbinding and binding again works with the
    // same helper. Its speech callback looks up the controller at each call and stays silent
    // without one.
    if (!m_rowRequests)
        m_rowRequests = std::make_unique<TermEntryRowRequests>(
            [this](const QString &text, const QString &language) {
                if (controller)
                    controller->speakThroughTTS(text, language);
            },
            [](const TermEntry &entry) -> const TermSet * { return entry.owner(); },
            TermEntryItem::imageExpandingInProgress);
    return *m_rowRequests;
}

ReviewView *ReviewViewPresentationModel::view() const { return qobject_cast<ReviewView *>(viewObject()); }

void ReviewViewPresentationModel::setModelData(const QVariant &data)
{
    // Data without a round result leaves the earlier one in place, so the screen can still build
    // its payload from it.
    if (auto result = data.value<RoundResultPtr>())
        m_result = std::move(result);
}

std::optional<QVariantMap> ReviewViewPresentationModel::viewData()
{
    if (!m_result)
        return std::nullopt;
    PlayerProfile &p = profile();
    // The coins shown are the sum of three parts: 120 collected, 30 time bonus and 10 lives bonus
    // give 160. The winnings are the profile's whole balance, not this round's share. Without a
    // controller or mode the level is 0.
    return QVariantMap{
        {QStringLiteral("totalCoins"), m_result->totalCoins + m_result->bonusCoins + m_result->livesBonusCoins},
        {QStringLiteral("scores"), QVariant::fromValue(m_result->score)},
        {QStringLiteral("highScore"),
         QVariant::fromValue(p.activeHighScoreTable().getHighscoreForTermsets(p.selectedTermSets()))},
        {QStringLiteral("list"), QVariant::fromValue(m_result->foundWords)},
        {QStringLiteral("winnings"), p.coins()},
        {QStringLiteral("settingsEnabled"), true},
        {QStringLiteral("searchEnabled"), true},
        {QStringLiteral("gameOver"), m_result->gameOver},
        // For the headline: the level the round was played at.
        {QStringLiteral("level"), controller && controller->mode() ? controller->mode()->level() : 0},
    };
}

void ReviewViewPresentationModel::BecomeActive(const QVariant &)
{
    // Reopens Play for this showing. The flag is set by the first Play and cleared nowhere else,
    // so without this line a later review could not start a round.
    m_gameStartPending = false;
    ProfileDataManager::instance().save();
}

void ReviewViewPresentationModel::afterTransition()
{
    // The cast yields null for any other kind of grid, and a missing controller takes the same
    // path, so then nothing happens.
    if (auto *board = controller ? dynamic_cast<ZaviruDorIroz3O *>(controller->gridDisplay()) : nullptr)
        board->setIsGameViewActive(false);
}

void ReviewViewPresentationModel::setupEventBindings()
{
    ReviewView *screen = view();
    if (screen) {
        EventDispatcher &events = screen->events();
        m_listeners.listen(events, View::BACK_KEY_PRESSED, [this](Event &e) { handleGoToLists(e); });
        m_listeners.listen(events, TermEntryItem::SCORE_CHANGED, [this](Event &) { handleScoreChanged(); });
        EventDispatcher &bar = screen->navBar()->events();
        m_listeners.listen(bar, ButtonNavBar::PLAY_CLICKED, [this](Event &) { handlePlayAgain(); });
        m_listeners.listen(bar, ButtonNavBar::LISTS_CLICKED, [this](Event &e) { handleGoToLists(e); });
        m_listeners.listen(bar, ButtonNavBar::SETTINGS_CLICKED, [this](Event &e) { handleSettingsButtonClick(e); });
        listenForStoreBadges(m_listeners, bar);
        // The row helper gets the list together with the zoom picture, its background, the bar and
        // the fade effect, so all of these must exist on the screen by now.
        rowRequests().setupEventBindings({screen, screen->lstWords(), screen->termEntryImageZoommedUp(),
                                          screen->termEntryImageBackground(), screen->navBar(),
                                          screen->fadeOutEffect()});
    }
    // Begun even without a screen, because removeEventBindings ends it unconditionally; the two
    // must stay paired.
    beginAnalyticsDuration(Constants::ANALYTICS_END_OF_GAME_VIEW_EVENT);
}

void ReviewViewPresentationModel::removeEventBindings()
{
    m_listeners.clear();
    // Tests the pointer instead of calling rowRequests(), which would build a helper merely to
    // unbind it.
    if (m_rowRequests)
        m_rowRequests->removeEventBindings();
    endAnalyticsDuration();
}

void ReviewViewPresentationModel::handlePlayAgain()
{
    // Two quick taps would otherwise queue two game starts. The flag is set before anything is
    // dispatched, so a tap arriving during the dispatch is stopped too.
    if (m_gameStartPending)
        return;
    m_gameStartPending = true;
    dispatch(ShowLoadingViewEvent());
    // The start event is wrapped to run at the end of the transition, and the loading view is
    // requested first. It uses the last selected term sets, not those of the stored result.
    DelayedExecutionEvent delayed(
        DelayedExecutionEvent::EXECUTE_ON_TRANSITION_END,
        std::make_shared<GameEvent>(GameEvent::START_GAME, TermsetDataManager::getInstance().lastSelectedTermSetsList(),
                                    true));
    dispatch(delayed);
}

void ReviewViewPresentationModel::handleGoToLists(Event &event)
{
    backKeyHandling(event);
    dispatch(PopViewEvent(0, true));
}

// A star tap rated a term anew: the bar's summary takes the selection's counts.
void ReviewViewPresentationModel::handleScoreChanged()
{
    ReviewView *screen = view();
    // Null when there is no screen or the bar holds no scores; then there is nothing to update.
    const std::shared_ptr<ScoreSet> &shown = screen ? screen->highScoreBar()->scores() : nullptr;
    if (!shown)
        return;
    const std::shared_ptr<ScoreSet> counted = BaseGameViewPresentationModel::selectionSummary();
    // Writes into the bar's existing score set instead of replacing it, so other holders of that
    // shared object see the new counts as well. The order is red, orange, yellow, green.
    shown->setSummary(counted->red(), counted->orange(), counted->yellow(), counted->green());
}

