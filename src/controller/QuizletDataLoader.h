#pragma once

#include "controller/QuizletSearchLoader.h"
#include "model/HashMap.h"
#include "model/QuizletTermSet.h"
#include "model/ScoreSet.h"
#include "platform/EventDispatcher.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

// Downloads queued term sets in one request to the flash-card service and
// fills them from the reply: a new header and the entries that pass the
// term filter. Sends "complete" once the reply has been applied (queued sets
// the reply lacks keep what they had), or "loadFailed" when the service had
// no result or the request failed.
//
// Do not destroy a loader from inside one of its own events; use deleteLater().
class QuizletDataLoader : public QObject, public EventDispatcher
{
    Q_OBJECT

public:
    static inline const QString COMPLETE = QStringLiteral("complete");
    static inline const QString LOAD_FAILED = QStringLiteral("loadFailed");

    // A term is kept when its decoded text has this many characters, both inclusive.
    static constexpr int MIN_TERM_LENGTH = 2;
    static constexpr int MAX_TERM_LENGTH = 150;
    // The most kept terms a set may have: one rating each must fit its score set.
    static constexpr int MAX_TERMS_COUNT = ScoreSet::MAX_RATINGS;

    explicit QuizletDataLoader(QObject *parent = nullptr);
    ~QuizletDataLoader() override;

    // Queues the set under its id; queueing an id again moves it to the end.
    void queueSetToLoad(const std::shared_ptr<QuizletTermSet> &set);
    const HashMap<QuizletTermSet> &queuedSets() const { return m_queued; }

    // Starts the download of every queued set. Raises std::logic_error
    // "trying to load, but no sets queued to load" when none is queued.
    void load();

    // The address of a download: the set endpoint, the client id and the
    // queued ids in queue order, joined by ",".
    QUrl loadAddress() const;

    // Gives each queued set the header and entries of its set object in a
    // set reply; set objects that were not queued are ignored.
    void fillQueuedSets(const QJsonValue &reply);

    // A new set from the first set object of a set reply, with its entries,
    // fresh ratings in the profile and `checked` cleared; null when the reply
    // holds no set object.
    static std::shared_ptr<QuizletTermSet> processJSONQTS(const QJsonArray &reply);
    // The same set without ratings, the profile untouched.
    static std::shared_ptr<QuizletTermSet> setFromJSON(const QJsonArray &reply);

    // Adds the terms of a set object's "terms" to `set`, in order: its texts
    // decoded, a term of 2 to 150 characters is kept, with its definition
    // shortened to Quizlet::MAX_TEXT_LENGTH. Only an http or https picture
    // address is kept. A set of more than MAX_TERMS_COUNT such terms gets
    // none, so that it is refused as a set with too few terms.
    static void fillTerms(TermSet &set, const QJsonValue &terms);

    // A set id of the service: a whole number from 1 to the 32-bit maximum.
    static std::optional<qint32> setIdOf(const QJsonValue &id);

private:
    void finish(const QString &type);

    HashMap<QuizletTermSet> m_queued;
    QuizletSearchLoader *m_loader = nullptr; // a child of this object
    ListenerGroup m_listeners;
};
