#pragma once

#include "platform/Record.h"

#include <QByteArray>
#include <QHash>
#include <QLoggingCategory>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcStore)

// One named key-value store of record bodies. All stores live in one SQLite
// database in the app's data folder. Reads come from memory; changes reach the
// database only with flush(), which hands them to the store writer: it writes
// them beside the UI thread, in one transaction, so a crash never leaves a
// half-written store. A store opened later sees every flush before it.
class LocalStore
{
public:
    // The store, or null when the database cannot be opened (logged). Where
    // the database's folder cannot be written, the store opens read-only
    // (logged): it shows what it holds and every flush fails. A file that is
    // no store database is moved aside, untouched, for a fresh one (logged).
    static std::unique_ptr<LocalStore> open(const QString &name);

    // The database file; tests point it into a temporary folder.
    static QString databasePath();
    static void setDatabasePath(const QString &path);

    ~LocalStore();

    const QString &name() const { return m_name; }
    std::optional<QByteArray> value(const QString &key) const;
    QStringList keys() const { return m_values.keys() + m_released.values(); }
    // Drops the bytes of a key from memory; value() reads them from the
    // database again should anyone ask.
    void release(const QString &key);
    void setValue(const QString &key, const QByteArray &body);
    // A body given as consecutive runs, joined only as it is written.
    void setValue(const QString &key, const RecordPieces &pieces);
    // Whether memory holds these very bytes under the key (bytes released to
    // the database do not count: reading them back costs more than a write).
    bool holds(const QString &key, const RecordPieces &pieces) const;
    void remove(const QString &key);
    void clear();
    bool hasUnflushedChanges() const { return !m_dirty.isEmpty(); }
    // False, with nothing written, where the store is read-only (logged).
    bool flush();

    // Returns once every flush so far is written and on the device.
    static void waitForWrites();
    // As waitForWrites(), and closes the writer's connection; the process's
    // end must not come before.
    static void finishWrites();

private:
    // Why a database could not be opened; notAStore where the file holds
    // no store at all (not a database, damaged, or a table of another layout).
    struct OpenError
    {
        QString text;
        bool notAStore = false;
    };

    LocalStore(QString name, QString connection);
    static std::unique_ptr<LocalStore> tryOpen(const QString &name, const QString &options,
                                               const QString &databaseName, OpenError *error);
    // Moves the file and its side files to the first free "<file>.corrupt",
    // "<file>.corrupt.2", …; false when it cannot be moved.
    static bool setDamagedFileAside(const QString &path, const QString &why);
    // Reads every record of the store.
    OpenError load();

    QString m_name;
    QString m_connection;
    QString m_path;
    bool m_readOnly = false;
    QHash<QString, RecordPieces> m_values;
    // Keys whose bytes are in the database only.
    QSet<QString> m_released;
    QSet<QString> m_dirty;
};
