#include "services/SOPersistence.h"

#include "platform/LocalStore.h"

#include <QLoggingCategory>
#include <exception>

namespace {
Q_LOGGING_CATEGORY(lcPersistence, "tallow.services.persistence")
} // namespace

SOPersistence::SOPersistence(QString name) : m_name(std::move(name)) {}

SOPersistence::~SOPersistence() = default;

bool SOPersistence::load()
{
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
    m_readFromStore.remove(key);
    if (value) {
        m_live.insert(key, std::move(value));
        return;
    }
    m_live.remove(key);
    if (m_store)
        m_store->remove(key);
}

std::shared_ptr<Storable> SOPersistence::getProperty(const QString &key)
{
    ensureOpen();
    if (const auto it = m_live.constFind(key); it != m_live.cend())
        return *it;
    if (!m_store)
        return nullptr;
    const std::optional<QByteArray> bytes = m_store->value(key);
    if (!bytes)
        return nullptr;
    try {
        std::shared_ptr<Storable> value = RecordReader::unwrap(*bytes);
        m_live.insert(key, value);
        m_readFromStore.insert(key);
        return value;
    } catch (const std::exception &error) {
        setAside(key, QString::fromUtf8(error.what()));
        return nullptr;
    }
}

// The bytes stay on the device under another key, so that the next save of
// a fresh value does not destroy the only copy.
void SOPersistence::setAside(const QString &key, const QString &reason)
{
    m_live.remove(key);
    m_readFromStore.remove(key);
    if (!m_store)
        return;
    qCWarning(lcPersistence).noquote() << "record" << key << "of store" << m_name << "cannot be read:" << reason
                                       << "- it is kept as" << corruptKey(key);
    const std::optional<QByteArray> bytes = m_store->value(key);
    if (bytes && !bytes->isEmpty())
        m_store->setValue(corruptKey(key), *bytes);
    m_store->remove(key);
}

void SOPersistence::clear()
{
    ensureOpen();
    m_live.clear();
    m_readFromStore.clear();
    if (m_store)
        m_store->clear();
}

bool SOPersistence::save()
{
    if (!m_store) {
        qCWarning(lcPersistence).noquote() << "store" << m_name << "is not open; nothing saved";
        return false;
    }
    QHash<QString, QByteArray> records;
    for (auto it = m_live.cbegin(); it != m_live.cend(); ++it) {
        try {
            records.insert(it.key(), RecordWriter::envelope(**it));
        } catch (const std::exception &error) {
            qCWarning(lcPersistence).noquote()
                << "record" << it.key() << "of store" << m_name << "cannot be written:" << error.what();
            return false;
        }
    }
    for (auto it = records.cbegin(); it != records.cend(); ++it) {
        if (m_store->value(it.key()) != *it)
            m_store->setValue(it.key(), *it);
    }
    return m_store->flush();
}
