#pragma once

#include "events/QuizletLoaderEvent.h"
#include "platform/CommandMap.h"

#include <QPointer>

class GameController;
class QuizletDataLoader;
class QuizletTermSet;
class View;
class ViewNavigator;

// Downloads the checked search results in one request and saves those with
// enough terms; the others are refused, excluded and announced. A set saved
// before stays as it is. The return home follows only while the screen that
// asked is still the one shown, so a save that ends after the player moved on
// leaves the current screen alone.
class SaveRemoteTermSetsCommand : public CommandFor<QuizletLoaderEvent>
{
public:
    ~SaveRemoteTermSetsCommand() override;
    void inject(Injector &injector);
    void execute() override;

private:
    static std::shared_ptr<QuizletTermSet> downloadOf(const QuizletTermSet &result);
    void saveDownloadedSets();
    void failed();
    void returnHome();

    GameController *m_controller = nullptr;
    ViewNavigator *m_navigator = nullptr;
    QPointer<View> m_requester;
    QPointer<QuizletDataLoader> m_loader;
    ListenerGroup m_listeners;
};
