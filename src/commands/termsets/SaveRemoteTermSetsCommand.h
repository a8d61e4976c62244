#pragma once

#include "events/QuizletLoaderEvent.h"
#include "platform/CommandMap.h"

#include <QPointer>

class GameController;
class QuizletDataLoader;

// Downloads the checked search results in one request and saves those with
// enough terms; the others are refused, excluded and announced.
class SaveRemoteTermSetsCommand : public CommandFor<QuizletLoaderEvent>
{
public:
    ~SaveRemoteTermSetsCommand() override;
    void inject(Injector &injector);
    void execute() override;

private:
    void saveDownloadedSets();
    void failed();

    GameController *m_controller = nullptr;
    QPointer<QuizletDataLoader> m_loader;
    ListenerGroup m_listeners;
};
