/*
 * Runs one batch download and stores what arrives. execute() queues a fresh set for each requested
 * result and detains the command until the loader reports. saveDownloadedSets() then stores, skips
 * or excludes each set, prunes the result list, writes both stores and asks for the home screen,
 * while failed() only announces the failure. Both endings drop the listeners first and release the
 * command last.
 */
#include "commands/termsets/SaveRemoteTermSetsCommand.h"

#include "controller/GameController.h"
#include "controller/ProfileDataManager.h"
#include "controller/QuizletDataLoader.h"
#include "controller/TermsetDataManager.h"
#include "events/ApplicationEvent.h"
#include "events/PopViewEvent.h"
#include "model/PlayerProfile.h"
#include "model/Quizlet.h"
#include "model/QuizletSetData.h"
#include "model/QuizletTermSet.h"
#include "model/TermEntry.h"
#include "platform/Injector.h"
#include "platform/ViewNavigator.h"

SaveRemoteTermSetsCommand::~SaveRemoteTermSetsCommand()
{
    // deleteLater() leaves the loader alive until the event loop gets to it, so the callbacks that
    // capture this command are removed first.
    m_listeners.clear();
    if (m_loader)
        m_loader->deleteLater();
}

void SaveRemoteTermSetsCommand::inject(Injector &injector)
{
    m_controller = &injector.getInstance<GameController>();
    // The navigator is optional. Without a mapping the pointer stays null, and returnHome() then
    // goes home without comparing views.
    if (injector.hasMapping<ViewNavigator>())
        m_navigator = &injector.getInstance<ViewNavigator>();
}

void SaveRemoteTermSetsCommand::execute()
{
    // Nothing to download: nothing to save, back home as after a save.
    if (!event->setsToSave || event->setsToSave->isEmpty()) {
        dispatch(PopViewEvent(0, true));
        return;
    }
    if (m_navigator)
        m_requester = m_navigator->activeView();
    m_loader = new QuizletDataLoader;
    for (const auto &result : std::as_const(*event->setsToSave))
        m_loader->queueSetToLoad(downloadOf(*result));
    // Both callbacks and the detention are set up before load(), so a result sent during that call
    // is handled like a later one.
    m_listeners.listen(*m_loader, QuizletDataLoader::COMPLETE, [this](Event &) { saveDownloadedSets(); });
    m_listeners.listen(*m_loader, QuizletDataLoader::LOAD_FAILED, [this](Event &) { failed(); });
    detain();
    m_loader->load();
}

void SaveRemoteTermSetsCommand::failed()
{
    m_listeners.clear();
    QuizletLoaderEvent failure(QuizletLoaderEvent::FAILED_TO_SAVE_REMOTE_SET);
    dispatch(failure);
    release();
}

// A new set for the download to fill: the search result stays what the
// search screen lists, sharing no tick, entry or rating with the saved set.
std::shared_ptr<QuizletTermSet> SaveRemoteTermSetsCommand::downloadOf(const QuizletTermSet &result)
{
    auto header = std::make_shared<QuizletSetData>();
    header->setId(result.quizletID());
    return std::make_shared<QuizletTermSet>(std::move(header));
}

void SaveRemoteTermSetsCommand::saveDownloadedSets()
{
    m_listeners.clear();
    PlayerProfile &profile = ProfileDataManager::instance().currentProfile();
    TermsetDataManager &store = TermsetDataManager::getInstance();
    for (const auto &set : m_loader->queuedSets().values()) {
        // A set saved before keeps what it has, its ratings above all.
        if (store.cachedTermSets().ContainsKey(set->quizletID()))
            continue;
        // At exactly MIN_TERMS_COUNT entries a set is still refused; it takes one more to be
        // saved.
        if (set->entries().length() > Quizlet::MIN_TERMS_COUNT) {
            // The scores are initialised before the profile receives them under the set's id.
            set->initializeScores();
            profile.addScore(set->quizletID(), set->quizletScores());
            store.cacheTermSet(set);
            for (const auto &entry : set->entries().values()) {
                if (entry->hasImage())
                    m_controller->loadQuizletImage(entry->image());
            }
        } else {
            // The id noted here is what drops the result from the list after the loop. Each
            // refused set sends its own pop-up event.
            m_controller->addExcludedRemoteTermSet(set->quizletID());
            ApplicationEvent refused(ApplicationEvent::SHOW_TERM_SET_DETAILS_ERROR_POPUP);
            dispatch(refused);
        }
    }
    // This refers to the list behind the event's pointer, so every holder of that list sees the
    // removal. Ids excluded by earlier saves count too. With results 5, 8 and 9 and 8 excluded, 5
    // and 9 remain, both unticked.
    QList<QuizletLoaderEvent::TermSetPtr> &results = *event->setsToSave;
    const QList<int> &excluded = m_controller->excludedRemoteTermSets();
    results.erase(std::remove_if(results.begin(), results.end(),
                                 [&](const auto &result) { return excluded.contains(result->quizletID()); }),
                  results.end());
    for (const auto &result : std::as_const(results))
        result->setChecked(false);
    ProfileDataManager::instance().save();
    store.saveCache();
    returnHome();
    release();
}

void SaveRemoteTermSetsCommand::returnHome()
{
    // A requester that has been destroyed reads as null here, which counts as the player having
    // moved on, just like a different active view.
    if (m_navigator && (!m_requester || m_navigator->activeView() != m_requester))
        return;
    dispatch(PopViewEvent(0, true));
}
