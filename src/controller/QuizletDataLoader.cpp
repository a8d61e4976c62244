/*
 * Turns replies of the flash-card service into term sets. For a download, sets are queued by id,
 * load() sends one request for all of them, and the reply is matched back to the queue by id
 * before the outcome is announced. A reply already at hand can instead be made into a new set by
 * the static methods. Both ways end in fillTerms(), so the same term, definition and picture rules
 * hold for each.
 */
#include "controller/QuizletDataLoader.h"

#include "controller/ProfileDataManager.h"
#include "model/Quizlet.h"
#include "utils/Utils.h"

#include <QJsonObject>
#include <limits>
#include <stdexcept>

namespace {
// Decoded service text; a value that is no text is the empty text.
QString decoded(const QJsonValue &value)
{
    return value.isString() ? Utils::htmlUnescape(value.toString()) : QStringLiteral("");
}

// The service may only point at pictures on the web: a local path or any
// other scheme would let a downloaded set read the player's files.
QString pictureAddress(const QJsonValue &image)
{
    const QJsonValue url = image.toObject().value(QLatin1String("url"));
    if (!url.isString())
        return QString();
    const QString address = decoded(url);
    const QUrl parsed(address, QUrl::StrictMode);
    const QString scheme = parsed.scheme().toLower();
    // The scheme alone is not enough: an address without a host is dropped too. A relative address
    // such as "a/b.png" has neither. An empty address is dropped without a warning.
    if (!parsed.isValid() || parsed.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        if (!address.isEmpty())
            qCWarning(lcWebApi) << "picture address that is not http or https dropped";
        return QString();
    }
    return address;
}
} // namespace

QuizletDataLoader::QuizletDataLoader(QObject *parent)
    : QObject(parent)
{
}

QuizletDataLoader::~QuizletDataLoader() = default;

std::optional<qint32> QuizletDataLoader::setIdOf(const QJsonValue &id)
{
    if (!id.isDouble())
        return std::nullopt;
    const double value = id.toDouble();
    // The range is tested first, so the casts below cannot overflow. 12.5 fails because its whole
    // part, 12, differs from it; 0 and 2147483648 fall outside the range. An id sent as text was
    // already turned away above.
    if (value < 1 || value > std::numeric_limits<qint32>::max() || value != qint64(value))
        return std::nullopt;
    return qint32(value);
}

void QuizletDataLoader::queueSetToLoad(const std::shared_ptr<QuizletTermSet> &set)
{
    if (set)
        m_queued.putEntry(set->quizletID(), set);
}

// With the ids 12 and 34 queued, the address ends in "&set_ids=12,34". The client id is
// percent-encoded, so special characters in it cannot break up the query.
QUrl QuizletDataLoader::loadAddress() const
{
    QByteArray ids;
    for (const HashKey &key : m_queued.keys()) {
        if (!ids.isEmpty())
            ids += ',';
        ids += key.toString().toUtf8();
    }
    const QByteArray address = Quizlet::SET_LOAD_URL().toUtf8() + "?client_id="
        + Quizlet::CLIENT_ID().toUtf8().toPercentEncoding() + "&set_ids=" + ids;
    return QUrl::fromEncoded(address, QUrl::StrictMode);
}

void QuizletDataLoader::load()
{
    if (m_queued.length() == 0)
        throw std::logic_error("trying to load, but no sets queued to load");

    // A second load() replaces a running request: its listeners go first, so its reply can no
    // longer fill sets or send an event. The queue itself is not emptied, so the new request asks
    // for the earlier sets again.
    m_listeners.clear();
    if (m_loader)
        m_loader->deleteLater();
    m_loader = new QuizletSearchLoader(loadAddress(), this);
    QuizletSearchLoader &loader = *m_loader;
    // The sets are filled before the event goes out, so a listener of COMPLETE already sees the
    // new entries.
    m_listeners.listen(loader, TextAssetLoader::COMPLETE, [this, &loader](Event &) {
        fillQueuedSets(loader.resultObject());
        finish(COMPLETE);
    });
    m_listeners.listen(loader, TextAssetLoader::FAULT, [this](Event &) { finish(LOAD_FAILED); });
    m_listeners.listen(loader, QuizletSearchLoader::NO_RESULT, [this](Event &) { finish(LOAD_FAILED); });
    loader.load();
}

// The listeners are cleared before the event is sent, not after it: a receiver may call load()
// again, and a later clearing would cut off that new request.
void QuizletDataLoader::finish(const QString &type)
{
    // Only the first outcome of the request counts.
    m_listeners.clear();
    Event event(type);
    dispatchEvent(event);
}

void QuizletDataLoader::fillQueuedSets(const QJsonValue &reply)
{
    // Without a list no queued set is touched; each keeps its header and entries.
    if (!reply.isArray()) {
        qCWarning(lcWebApi) << "set reply is not a list of sets";
        return;
    }
    for (const QJsonValue &value : reply.toArray()) {
        const QJsonObject object = value.toObject();
        const std::optional<qint32> id = setIdOf(object.value(QLatin1String("id")));
        const std::shared_ptr<QuizletTermSet> set = id ? m_queued.getEntry(*id) : nullptr;
        if (!set)
            continue;
        set->setSet(std::make_shared<QuizletSetData>(object));
        // fillTerms() only adds, so the old entries are reset first; otherwise a second download
        // would append to them.
        set->resetWords();
        fillTerms(*set, object.value(QLatin1String("terms")));
    }
}

std::shared_ptr<QuizletTermSet> QuizletDataLoader::setFromJSON(const QJsonArray &reply)
{
    // at(0) on an empty array gives an undefined value, which becomes an empty object without an
    // id and so ends in null. Objects after the first are not looked at.
    const QJsonObject object = reply.at(0).toObject();
    if (!setIdOf(object.value(QLatin1String("id")))) {
        qCWarning(lcWebApi) << "set data without a set object with a usable id";
        return nullptr;
    }
    auto set = std::make_shared<QuizletTermSet>(std::make_shared<QuizletSetData>(object));
    fillTerms(*set, object.value(QLatin1String("terms")));
    return set;
}

std::shared_ptr<QuizletTermSet> QuizletDataLoader::processJSONQTS(const QJsonArray &reply)
{
    auto set = setFromJSON(reply);
    if (!set)
        return nullptr;
    // Ratings are set up after the terms are in, as each term needs one. The scores then go into
    // the profile under the set's id, without a save here.
    set->initializeScores();
    set->setChecked(false);
    ProfileDataManager::instance().currentProfile().addScore(set->quizletID(), set->quizletScores());
    return set;
}

void QuizletDataLoader::fillTerms(TermSet &set, const QJsonValue &terms)
{
    struct Usable {
        QString term;
        QJsonObject entry;
    };
    // Terms are collected before any is added, because the limit applies to the usable ones: an
    // oversized set must be refused whole, not cut off in the middle.
    QList<Usable> usable;
    for (const QJsonValue &value : terms.toArray()) {
        const QJsonObject entry = value.toObject();
        // Counted once decoded: that is what the board has to lay out.
        QString term = decoded(entry.value(QLatin1String("term")));
        // An escaped ampersand sent as five characters counts as one and is dropped. size() counts
        // UTF-16 units, so many emoji count as two.
        if (term.size() >= MIN_TERM_LENGTH && term.size() <= MAX_TERM_LENGTH)
            usable.append({std::move(term), entry});
    }
    if (usable.size() > MAX_TERMS_COUNT) {
        qCWarning(lcWebApi) << "set" << set.name() << "refused:" << usable.size()
                            << "terms, more than its ratings can hold";
        return;
    }
    for (const Usable &kept : usable) {
        // Decoded before shortening, so the cut cannot split an escape sequence and the limit
        // applies to the text as shown.
        const QString definition = decoded(kept.entry.value(QLatin1String("definition")));
        set.addWord(kept.term, Utils::shortened(definition, Quizlet::MAX_TEXT_LENGTH),
                    pictureAddress(kept.entry.value(QLatin1String("image"))));
    }
}
