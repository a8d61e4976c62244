/*
 * Fetches one term set through a QuizletDataLoader and reports the outcome as events. execute()
 * raises the loading view and starts the load. Both loader results, and a request without a set,
 * end in finished(), which swaps the loading view for the preview or announces the failure and
 * pops.
 */
#include "commands/termsets/LoadRemoteQuizletTermSetCommand.h"

#include "controller/QuizletDataLoader.h"
#include "events/ChangeViewEvent.h"
#include "events/PopViewEvent.h"
#include "events/ShowLoadingViewEvent.h"
#include "model/Constants.h"

LoadRemoteQuizletTermSetCommand::~LoadRemoteQuizletTermSetCommand()
{
    m_listeners.clear();
    if (m_loader)
        m_loader->deleteLater();
}

void LoadRemoteQuizletTermSetCommand::execute()
{
    dispatch(ShowLoadingViewEvent());
    if (!event->qts) {
        finished(false);
        return;
    }
    m_loader = new QuizletDataLoader;
    m_loader->queueSetToLoad(event->qts);
    // Listening and detaining come before load(), so a result sent during that call already finds
    // both in place.
    m_listeners.listen(*m_loader, QuizletDataLoader::COMPLETE, [this](Event &) { finished(true); });
    m_listeners.listen(*m_loader, QuizletDataLoader::LOAD_FAILED, [this](Event &) { finished(false); });
    detain();
    m_loader->load();
}

void LoadRemoteQuizletTermSetCommand::finished(bool ok)
{
    m_listeners.clear();
    release();
    if (ok) {
        ChangeViewEvent preview(ChangeViewEvent::CHANGE_VIEW, Constants::RemoteTermSetDetailsViewName,
                                QVariant::fromValue(event->qts), 1);
        dispatch(preview);
        return;
    }
    QuizletLoaderEvent failed(QuizletLoaderEvent::FAILED_TO_LOAD_REMOTE_QUIZLET_SET, event->qts);
    dispatch(failed);
    dispatch(PopViewEvent());
}
