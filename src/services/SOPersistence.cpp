/*
 * Keeps live objects in m_live in front of a LocalStore, reading records on demand and writing
 * back those that changed. read() tries m_live, then unwraps the stored bytes; a record that fails
 * is copied under a ".corrupt" key and removed from its own. m_storedAt holds the change stamp at
 * which object and record last agreed, and save() skips an object whose stamp is still the same.
 */
#include "services/SOPersistence.h"

#include "platform/LocalStore.h"

#include <QLoggingCategory>
#include <algorithm>
#include <exception>

namespace {
Q_LOGGING_CATEGORY(lcPersistence, "tallow.services.persistence")
} // namespace

SOPersistence::SOPersistence(QString name) : m_name(std::move(name)) {}

SOPersistence::~SOPersistence() = default;

bool SOPersistence::load()
{
    // A direct call tries again after a failed open; m_openTried holds back only ensureOpen().
    if (!m_store) {
        m_openTried = true;
        m_store = LocalStore::open(m_name);
        if (!m_store)
            qCWarning(lcPersistence).noquote() << "store" << m_name << "is not available; keeping its data in memory";
    }
    return isOpened();
}

// An implicit open is tried once: a store that cannot be opened would fail
// the same way at every read.
bool SOPersistence::ensureOpen() { return m_store || (!m_openTried && load()); }

void SOPersistence::setProperty(const QString &key, std::shared_ptr<Storable> value)
{
    ensureOpen();
    // The new object may carry the same stamp as the old one, say 3, and save() would then take it
    // for unchanged and skip it.
    m_storedAt.remove(key);
    if (value) {
        m_live.insert(key, std::move(value));
        return;
    }
    // A removal goes to the store here, because save() walks m_live and would not see a key that
    // is gone.
    m_live.remove(key);
    if (m_store)
        m_store->remove(key);
}

std::shared_ptr<Storable> SOPersistence::getProperty(const QString &key) { return read(key); }

std::shared_ptr<Storable> SOPersistence::read(const QString &key, const QString &alias)
{
    ensureOpen();
    if (const auto it = m_live.constFind(key); it != m_live.cend())
        return *it;
    if (!m_store)
        return nullptr;
    const std::optional<QByteArray> bytes = m_store->value(key);
    if (!bytes)
        return nullptr;
    // getProperty() passes a null alias, which accepts a record of any type.
    if (!alias.isNull() && RecordReader::aliasOf(*bytes) != alias) {
        setAside(key, QStringLiteral("it holds a record of another type, not %1").arg(alias));
        return nullptr;
    }
    try {
        std::shared_ptr<Storable> value = RecordReader::unwrap(*bytes);
        m_live.insert(key, value);
        // Without the stamp, an object merely read would be encoded again at the next save.
        noteStored(key, *value);
        // The live object stands for the bytes from now on.
        m_store->release(key);
        return value;
    } catch (const std::exception &error) {
        setAside(key, QString::fromUtf8(error.what()));
        return nullptr;
    }
}

QString SOPersistence::corruptKey(const QString &key, int incident)
{
    const QString first = key + QStringLiteral(".corrupt");
    return incident <= 1 ? first : first + QLatin1Char('.') + QString::number(incident);
}

namespace {
// The incident a set-aside key of `key` stands for; 0 for any other key.
int incidentOf(const QString &storedKey, const QString &key)
{
    // For the key "game", "game.corrupt" gives 1 and "game.corrupt.4" gives 4, while
    // "game.corrupt.1" and "game.corrupt.x" give 0, so each copy has one valid name.
    const QString first = SOPersistence::corruptKey(key);
    if (storedKey == first)
        return 1;
    if (!storedKey.startsWith(first + QLatin1Char('.')))
        return 0;
    bool ok = false;
    const int incident = storedKey.mid(first.size() + 1).toInt(&ok);
    return ok && incident > 1 ? incident : 0;
}
} // namespace

QStringList SOPersistence::setAsideKeys(const QString &key) const
{
    if (!m_store)
        return {};
    QList<std::pair<int, QString>> found;
    for (const QString &stored : m_store->keys()) {
        if (const int incident = incidentOf(stored, key))
            found.append({incident, stored});
    }
    // Sorted by number, not by text, which would put copy 10 before copy 2.
    std::sort(found.begin(), found.end());
    QStringList keys;
    for (const auto &[incident, stored] : std::as_const(found))
        keys.append(stored);
    return keys;
}

// The bytes stay on the device under another key, so that the next save of
// a fresh value does not destroy the only copy.
void SOPersistence::setAside(const QString &key, const QString &reason)
{
    m_live.remove(key);
    if (!m_store)
        return;
    // The copy comes before the removal. When the newest copy already has these bytes, none is
    // added, but the key is still removed.
    copyAside(key, QStringLiteral("cannot be read: ") + reason);
    m_store->remove(key);
}

void SOPersistence::keepCopyAside(const QString &key, const QString &reason)
{
    if (m_store)
        copyAside(key, reason);
}

// Every incident gets a key of its own; past MAX_SET_ASIDE copies the oldest go.
void SOPersistence::copyAside(const QString &key, const QString &reason)
{
    const std::optional<QByteArray> bytes = m_store->value(key);
    if (!bytes || bytes->isEmpty())
        return;
    QStringList kept = setAsideKeys(key);
    // The same bytes found again at a later start are kept once.
    if (!kept.isEmpty() && m_store->value(kept.last()) == *bytes)
        return;
    // Counted on from the newest copy, not from how many are kept: with 1 to 5 present the new one
    // is 6 and 1 is dropped, leaving 2 to 6. A number in use is thus never overwritten.
    const int incident = kept.isEmpty() ? 1 : incidentOf(kept.last(), key) + 1;
    while (kept.size() >= MAX_SET_ASIDE)
        m_store->remove(kept.takeFirst());
    const QString copy = corruptKey(key, incident);
    qCWarning(lcPersistence).noquote() << "record" << key << "of store" << m_name << reason << "- it is kept as"
                                       << copy;
    m_store->setValue(copy, *bytes);
}

void SOPersistence::noteStored(const QString &key, const Storable &value)
{
    // An object without a stamp is not noted, so unchanged() is false for it and every save
    // encodes it.
    if (const auto stamp = value.lastChange())
        m_storedAt.insert(key, *stamp);
}

bool SOPersistence::unchanged(const QString &key, const Storable &value) const
{
    const auto stamp = value.lastChange();
    const auto stored = m_storedAt.constFind(key);
    return stamp && stored != m_storedAt.cend() && *stored == *stamp;
}

void SOPersistence::clear()
{
    // Opened first, so that records of a store not used yet are cleared too.
    ensureOpen();
    m_live.clear();
    m_storedAt.clear();
    if (m_store)
        m_store->clear();
}

bool SOPersistence::save()
{
    // Saving does not open the store; a load, read or write must have done so.
    if (!m_store) {
        qCWarning(lcPersistence).noquote() << "store" << m_name << "is not open; nothing saved";
        return false;
    }
    // All changed objects are encoded before the first is handed over, so one that throws leaves
    // the store without half of a save.
    QHash<QString, RecordPieces> records;
    for (auto it = m_live.cbegin(); it != m_live.cend(); ++it) {
        if (unchanged(it.key(), **it))
            continue;
        try {
            records.insert(it.key(), RecordWriter::envelopePieces(**it));
        } catch (const std::exception &error) {
            qCWarning(lcPersistence).noquote()
                << "record" << it.key() << "of store" << m_name << "cannot be written:" << error.what();
            return false;
        }
    }
    for (auto it = records.cbegin(); it != records.cend(); ++it) {
        if (!m_store->holds(it.key(), *it))
            m_store->setValue(it.key(), *it);
    }
    // Flushed even with no records to write, since removals and set-aside copies have changed the
    // store directly.
    if (!m_store->flush())
        return false;
    // Noted only after the flush succeeded; otherwise a failed save would mark the objects as
    // stored and the next one would skip them.
    for (auto it = records.cbegin(); it != records.cend(); ++it)
        noteStored(it.key(), *m_live.value(it.key()));
    return true;
}
