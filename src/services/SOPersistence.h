#pragma once

#include "platform/Record.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <memory>

class LocalStore;

// One named local store of records, holding live objects: the object put
// under a key is the one the program goes on using, and save() writes what
// it holds then. The store is opened lazily, at the first read or write.
//
// Nothing here throws on bad stored data. A store that cannot be opened
// leaves the objects in memory only (save() gives false); a record that cannot
// be read is moved aside to "<key>.corrupt", so no later save overwrites the
// only copy of the bytes, and the key reads as empty.
class SOPersistence
{
public:
    explicit SOPersistence(QString name);
    ~SOPersistence();
    SOPersistence(const SOPersistence &) = delete;
    SOPersistence &operator=(const SOPersistence &) = delete;

    const QString &name() const { return m_name; }
    bool isOpened() const { return m_store != nullptr; }

    // Opens the store unless it is open; gives whether it is open.
    bool load();

    // A null value removes the key.
    void setProperty(const QString &key, std::shared_ptr<Storable> value);
    // The live object under the key, read from the store on first request;
    // null when there is none or its record could not be read.
    std::shared_ptr<Storable> getProperty(const QString &key);
    // The value as a T, or null. A stored record of another type counts as
    // unreadable and is moved aside like one.
    template <class T>
    std::shared_ptr<T> getPropertyAs(const QString &key)
    {
        const std::shared_ptr<Storable> value = getProperty(key);
        auto typed = std::dynamic_pointer_cast<T>(value);
        if (value && !typed && m_readFromStore.contains(key))
            setAside(key, QStringLiteral("it holds a record of another type"));
        return typed;
    }

    void clear();
    // Writes every live object and flushes in one transaction. False, with
    // nothing written, when the store is not open, a record cannot be
    // written, or the flush fails.
    bool save();

    static QString corruptKey(const QString &key) { return key + QStringLiteral(".corrupt"); }

private:
    bool ensureOpen();
    void setAside(const QString &key, const QString &reason);

    QString m_name;
    std::unique_ptr<LocalStore> m_store;
    bool m_openTried = false;
    QHash<QString, std::shared_ptr<Storable>> m_live;
    // Keys whose live object was read from the device, not put by the program.
    QSet<QString> m_readFromStore;
};
