/*
 * Runs one search at a time and hands its result list to the caller before the reply exists. The
 * list is shared: the reply handler fills the very object the caller holds, then sends the event
 * that says so. A failed or empty search sends its own event and leaves the list empty. A new
 * search silences the one before it, whose list then stays as it is.
 */
#include "controller/QuizletSearchManager.h"

#include "controller/QuizletDataLoader.h"
#include "controller/TermsetDataManager.h"
#include "model/Quizlet.h"
#include "utils/Utils.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

// All that belongs to one search, kept together so that replacing it swaps loader, list and
// listeners at once.
struct QuizletSearchManager::Search
{
    QuizletSearchLoader *loader = nullptr; // owned by the manager (Qt parent)
    ResultListPtr results;
    ListenerGroup listeners;
};

namespace {
// The title as the list shows it: the text before its first tag, decoded
// and shortened. A title that is empty, begins with a tag or is no text is
// absent.
QString decodedTitle(const QJsonValue &title)
{
    if (!title.isString())
        return QString();
    static const QRegularExpression tag(QStringLiteral("<[/!?]?[A-Za-z][^<>]*>"));
    const QString text = title.toString();
    // A tag needs a letter after its opening sign, so "2 < 3" stays whole, while "Cells
    // <b>unit</b>" is cut to "Cells ". Without a tag indexOf() gives -1, and left(-1) returns the
    // full text. Cutting comes before decoding, so an escaped "<" is kept as text.
    const QString decoded = Utils::htmlUnescape(text.left(text.indexOf(tag)));
    return decoded.isEmpty() ? QString() : Utils::shortened(decoded, Quizlet::MAX_TEXT_LENGTH);
}
} // namespace

QuizletSearchManager::QuizletSearchManager(QObject *parent)
    : QObject(parent)
{
}

QuizletSearchManager::~QuizletSearchManager() = default;

QUrl QuizletSearchManager::searchAddress(const QString &term)
{
    // Encoding the text keeps it inside its parameter: "a&b" becomes "a%26b" instead of starting a
    // new one.
    const QByteArray address = Quizlet::SET_QUERY_URL().toUtf8() + "?client_id="
        + Quizlet::CLIENT_ID().toUtf8().toPercentEncoding() + "&q=" + term.toUtf8().toPercentEncoding();
    return QUrl::fromEncoded(address, QUrl::StrictMode);
}

QuizletSearchManager::ResultListPtr QuizletSearchManager::getSetsForTerm(const QString &term)
{
    if (m_current) {
        // The reply of a replaced search is dropped unheard.
        m_current->listeners.clear();
        // Deleted later rather than at once, since a new search may be started from inside an
        // event of this very loader.
        m_current->loader->deleteLater();
    }
    m_current = std::make_unique<Search>();
    m_current->results = std::make_shared<ResultList>();
    m_current->loader = new QuizletSearchLoader(searchAddress(term), this);
    m_current->loader->setTerm(term);

    QuizletSearchLoader &loader = *m_current->loader;
    // Assigns into the existing list instead of replacing the pointer, because the caller holds
    // the same pointer. It happens before finish(), so receivers find the list filled.
    m_current->listeners.listen(loader, TextAssetLoader::COMPLETE, [this, &loader](Event &) {
        *m_current->results = resultsOf(loader.resultObject());
        finish(SEARCH_RETURNED);
    });
    m_current->listeners.listen(loader, TextAssetLoader::FAULT, [this](Event &) { finish(SEARCH_ERROR); });
    m_current->listeners.listen(loader, QuizletSearchLoader::NO_RESULT, [this](Event &) { finish(SEARCH_NORESULT); });
    loader.load();
    return m_current->results;
}

void QuizletSearchManager::finish(const QString &type)
{
    Event event(type);
    dispatchEvent(event);
}

QuizletSearchManager::ResultList QuizletSearchManager::resultsOf(const QJsonValue &reply)
{
    ResultList results;
    const QJsonValue items = reply.toObject().value(QLatin1String("items"));
    if (!items.isArray()) {
        qCWarning(lcWebApi) << "search reply without a list of items";
        return results;
    }
    // Whether a set is saved is decided now, as the reply arrives.
    const auto &saved = TermsetDataManager::getInstance().cachedTermSets();
    for (const QJsonValue &value : items.toArray()) {
        const QJsonObject item = value.toObject();
        if (item.value(QLatin1String("type")) != QLatin1String("set"))
            continue;
        const std::optional<qint32> id = QuizletDataLoader::setIdOf(item.value(QLatin1String("id")));
        if (!id) {
            qCWarning(lcWebApi) << "search result without a usable set id skipped";
            continue;
        }
        // A missing or non-numeric "term_count" reads as 0 and is left out like any count up to
        // 11; 12 is the first to be listed.
        if (saved.ContainsKey(*id) || item.value(QLatin1String("term_count")).toDouble() < MIN_RESULT_TERM_COUNT)
            continue;
        auto header = std::make_shared<QuizletSetData>(item);
        // Replaces the name taken from the raw item with the cleaned title.
        header->setName(decodedTitle(item.value(QLatin1String("title"))));
        results.append(std::make_shared<QuizletTermSet>(std::move(header)));
    }
    return results;
}
