#pragma once

#include "events/QuizletLoaderEvent.h"
#include "platform/CommandMap.h"

#include <QPointer>

class QuizletDataLoader;

// Downloads one search result for its preview, behind the loading screen.
class LoadRemoteQuizletTermSetCommand : public CommandFor<QuizletLoaderEvent>
{
public:
    ~LoadRemoteQuizletTermSetCommand() override;
    void execute() override;

private:
    void finished(bool ok);

    QPointer<QuizletDataLoader> m_loader;
    ListenerGroup m_listeners;
};
