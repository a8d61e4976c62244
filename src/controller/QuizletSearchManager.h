#pragma once

#include "controller/QuizletSearchLoader.h"
#include "model/QuizletTermSet.h"
#include "platform/EventDispatcher.h"

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QString>
#include <memory>

// Searches the flash-card service's sets for a text. Each search hands out
// a new list at once and fills it when the reply arrives with the results
// worth showing: sets, not saved yet, with at least 12 terms. Only the
// newest search counts: starting a search drops the one still running, and
// nothing of the older one is filled or sent.
class QuizletSearchManager : public QObject, public EventDispatcher
{
    Q_OBJECT

public:
    using ResultList = QList<std::shared_ptr<QuizletTermSet>>;
    using ResultListPtr = std::shared_ptr<ResultList>;

    static inline const QString SEARCH_RETURNED = QStringLiteral("searchReturned");
    static inline const QString SEARCH_ERROR = QStringLiteral("searchFailed");
    static inline const QString SEARCH_NORESULT = QStringLiteral("searchNoResult");

    // Results with fewer terms are not listed.
    static constexpr int MIN_RESULT_TERM_COUNT = 12;

    // Set by the search screen on its first search; hides its first-use panel.
    static inline bool searchDoneFirstTime = false;

    explicit QuizletSearchManager(QObject *parent = nullptr);
    ~QuizletSearchManager() override;

    // Starts a search and returns its list, empty until "searchReturned".
    ResultListPtr getSetsForTerm(const QString &term);

    // The address of a search: the search endpoint, the client id and the
    // text as UTF-8, percent-encoded except for letters, digits and "-._~".
    static QUrl searchAddress(const QString &term);
    // The results of a search reply worth listing, in the reply's order.
    static ResultList resultsOf(const QJsonValue &reply);

private:
    struct Search;
    void finish(const QString &type);

    std::unique_ptr<Search> m_current;
};
