#pragma once

#include "platform/Event.h"

#include <memory>

class QuizletTermSet;

// A term-set row's tick or view-button press. A row of an item view is no
// object of its own, so the event carries the row's set in `list`.
class TermSetRowEvent : public EventOf<TermSetRowEvent>
{
public:
    explicit TermSetRowEvent(const QString &type, std::shared_ptr<QuizletTermSet> set, bool bubbles = true)
        : EventOf(type, bubbles), list(std::move(set)) {}

    std::shared_ptr<QuizletTermSet> list;
};
