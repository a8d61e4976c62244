#pragma once

#include "platform/Event.h"

#include <QList>
#include <memory>

class QuizletTermSet;

// A request for a board of `termcount` terms drawn from `termsets`.
class GridGeneratorEvent : public EventOf<GridGeneratorEvent>
{
public:
    static const QString GENERATE_GRID; // "GridGeneratorEvent.GENERATE_GRID"

    explicit GridGeneratorEvent(const QString &type, bool bubbles = false, bool cancelable = false);

    QList<std::shared_ptr<QuizletTermSet>> termsets;
    int termcount = 0;
};
