#pragma once

#include "platform/Event.h"

#include <QList>
#include <memory>

class QuizletTermSet;

// Requests and failures of the downloads of sets from the flash-card service.
class QuizletLoaderEvent : public EventOf<QuizletLoaderEvent>
{
public:
    using TermSetPtr = std::shared_ptr<QuizletTermSet>;
    // The search screen's own selection: the save command edits it in place.
    using TermSetList = std::shared_ptr<QList<TermSetPtr>>;

    inline static const QString LOAD_REMOTE_QUIZLET_SET = QStringLiteral("ApplicationEvent.LOAD_REMOTE_QUIZLET_SET");
    inline static const QString FAILED_TO_LOAD_REMOTE_QUIZLET_SET =
        QStringLiteral("ApplicationEvent.FAILED_TO_LOAD_REMOTE_QUIZLET_SET");
    inline static const QString SAVE_REMOTE_SETS = QStringLiteral("ApplicationEvent.SAVE_REMOTE_SETS");
    inline static const QString FAILED_TO_SAVE_REMOTE_SET = QStringLiteral("ApplicationEvent.FAILED_TO_SAVE_REMOTE_SET");

    explicit QuizletLoaderEvent(const QString &type, TermSetPtr qts = nullptr) : EventOf(type), qts(std::move(qts)) {}

    TermSetPtr qts;
    TermSetList setsToSave;
};
