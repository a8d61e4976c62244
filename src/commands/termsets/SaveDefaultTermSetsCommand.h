#pragma once

#include "commands/functional/ChainCommand.h"

#include <QList>
#include <memory>

class GameController;
class QuizletTermSet;

// Installs the embedded default term sets of the device language into the
// term-set store, writes both stores, then sends the chain's callback.
class SaveDefaultTermSetsCommand : public ChainCommand<>
{
public:
    void inject(Injector &injector);

    // The sets of a default-data class ("DefaultData_TallowRise_PhrasalVerbs_…"),
    // without ratings; the profile is not touched.
    static QList<std::shared_ptr<QuizletTermSet>> readDefaultSets(const QString &dataClass);

protected:
    void executeChained() override;

private:
    GameController *m_controller = nullptr;
};
