#pragma once

#include "platform/Record.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>

class LocalStore;

// One named local store of records, holding live objects: the object put
// under a key is the one the program goes on using, and save() writes what
// it holds then. The store is opened lazily, at the first read or write.
//
// Nothing here throws on bad stored data. A store that cannot be opened
// leaves the objects in memory only (save() gives false); a record that cannot
// be read is moved aside under a key of its own (see setAsideKeys()), so no
// later save overwrites a copy of the bytes, and the key reads as empty.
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
    // unreadable and is moved aside like one, before its body is read: its
    // reader may need the very value asked for here.
    template <class T>
    std::shared_ptr<T> getPropertyAs(const QString &key)
    {
        static const QString alias = T().recordAlias();
        return std::dynamic_pointer_cast<T>(read(key, alias));
    }
    // Leaves a copy of the stored bytes of the key aside, as for an
    // unreadable record, while the value read from them stays in use.
    void keepCopyAside(const QString &key, const QString &reason);

    void clear();
    // Writes every live object that changed and flushes in one transaction;
    // with no change nothing is written. False, with nothing written, when
    // the store is not open, a record cannot be written, or the flush fails.
    bool save();

    // At most this many copies of one key are kept aside; a new one drops the oldest.
    static constexpr int MAX_SET_ASIDE = 5;
    // The first copy of a key is kept as "<key>.corrupt", later ones as
    // "<key>.corrupt.2", "<key>.corrupt.3" and so on.
    static QString corruptKey(const QString &key, int incident = 1);
    // The keys of the copies of a key that the store holds, oldest first.
    QStringList setAsideKeys(const QString &key) const;

private:
    bool ensureOpen();
    // The value under the key; with an alias, a stored record naming another
    // one is set aside unread.
    std::shared_ptr<Storable> read(const QString &key, const QString &alias = QString());
    void setAside(const QString &key, const QString &reason);
    void copyAside(const QString &key, const QString &reason);
    void noteStored(const QString &key, const Storable &value);
    bool unchanged(const QString &key, const Storable &value) const;

    QString m_name;
    std::unique_ptr<LocalStore> m_store;
    bool m_openTried = false;
    QHash<QString, std::shared_ptr<Storable>> m_live;
    // The change stamp each live object had when it was last read or written.
    QHash<QString, quint64> m_storedAt;
};
