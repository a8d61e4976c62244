#include "platform/LocalStore.h"

#include "platform/StoreWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QUrl>
#include <QUuid>

Q_LOGGING_CATEGORY(lcStore, "tallow.platform.store")

namespace {
QString &overriddenPath()
{
    static QString path;
    return path;
}
} // namespace

QString LocalStore::databasePath()
{
    if (!overriddenPath().isEmpty())
        return overriddenPath();
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/stores.sqlite");
}

void LocalStore::setDatabasePath(const QString &path) { overriddenPath() = path; }

namespace {
// How a database is opened: as usual, then, where its folder cannot be
// written (write-ahead logging needs its side files there), read-only, and
// last as an unchanging file, which needs no side files at all.
struct OpenMode
{
    QString options;
    QString name;
};

QList<OpenMode> openModes(const QString &path)
{
    const QString uri = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
    return {{QString(), path},
            {QStringLiteral("QSQLITE_OPEN_READONLY"), path},
            {QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"), uri + QStringLiteral("?immutable=1")}};
}
} // namespace

std::unique_ptr<LocalStore> LocalStore::open(const QString &name)
{
    StoreWriter::instance().waitForWrites();
    const QString path = databasePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QString firstError;
    bool setAside = false;
    const QList<OpenMode> modes = openModes(path);
    for (qsizetype i = 0; i < modes.size(); ++i) {
        // Only a database that is there can be shown read-only.
        if (i > 0 && !QFileInfo::exists(path))
            break;
        OpenError error;
        if (auto store = tryOpen(name, modes[i].options, modes[i].name, &error)) {
            store->m_path = path;
            store->m_readOnly = i > 0;
            if (i > 0)
                qCWarning(lcStore).noquote() << "store" << name << "at" << path
                                             << "is read-only: its folder cannot be written (" << firstError
                                             << "); changes are not saved";
            return store;
        }
        // A file that holds no store would fail the same way at every start:
        // it goes aside, whole, and a fresh store takes its place.
        if (i == 0 && error.notAStore && !setAside) {
            setAside = setDamagedFileAside(path, error.text);
            if (setAside) {
                --i;
                continue;
            }
        }
        if (i == 0)
            firstError = error.text;
    }
    qCWarning(lcStore).noquote() << "cannot open store" << name << "at" << path << ":" << firstError;
    return nullptr;
}

bool LocalStore::setDamagedFileAside(const QString &path, const QString &why)
{
    QString aside = path + QStringLiteral(".corrupt");
    for (int incident = 2; QFileInfo::exists(aside) || QFileInfo::exists(aside + QStringLiteral("-wal")); ++incident)
        aside = path + QStringLiteral(".corrupt.") + QString::number(incident);
    if (!QFile::rename(path, aside))
        return false;
    // The side files belong to the damaged file: a fresh database must not replay them.
    for (const QString &side : {QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        if (QFileInfo::exists(path + side))
            QFile::rename(path + side, aside + side);
    }
    qCWarning(lcStore).noquote() << "store file" << path << "is no store database (" << why << "); it is kept as"
                                 << aside << "and a fresh store starts";
    return true;
}

std::unique_ptr<LocalStore> LocalStore::tryOpen(const QString &name, const QString &options,
                                                const QString &databaseName, OpenError *error)
{
    const QString connection = QStringLiteral("store-%1-%2").arg(name, QUuid::createUuid().toString(QUuid::Id128));
    std::unique_ptr<LocalStore> store(new LocalStore(name, connection));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setConnectOptions(options);
        db.setDatabaseName(databaseName);
        if (!db.open()) {
            error->text = db.lastError().text();
            return nullptr;
        }
        StoreWriter::prepareConnection(db);
    }
    *error = store->load();
    if (!error->text.isEmpty())
        return nullptr;
    return store;
}

namespace {
// The stores open now; the writer's connection closes with the last of them.
int &openStores()
{
    static int count = 0;
    return count;
}
} // namespace

LocalStore::LocalStore(QString name, QString connection) : m_name(std::move(name)), m_connection(std::move(connection))
{
    ++openStores();
}

LocalStore::~LocalStore()
{
    --openStores();
    // A store that outlives the application (a process-wide singleton) must
    // not touch Qt's SQL layer, which may already be gone.
    if (!QCoreApplication::instance())
        return;
    if (openStores() == 0)
        finishWrites();
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

void LocalStore::waitForWrites() { StoreWriter::instance().waitForWrites(); }

void LocalStore::finishWrites() { StoreWriter::finishIfRunning(); }

namespace {
// SQLite's codes for a file that is no database, or one whose pages are damaged.
bool meansNotADatabase(const QSqlError &error)
{
    const QString code = error.nativeErrorCode();
    return code == QLatin1String("26") || code == QLatin1String("11");
}

// The records table as this program makes it; no table at all is a new database.
bool isStoreLayout(const QSqlRecord &table)
{
    return table.isEmpty()
           || (table.count() == 3 && table.contains(QStringLiteral("store")) && table.contains(QStringLiteral("key"))
               && table.contains(QStringLiteral("body")));
}
} // namespace

LocalStore::OpenError LocalStore::load()
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery q(db);
    // A file that is no store is found out before anything is written to it.
    if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")))
        return {q.lastError().text(), meansNotADatabase(q.lastError())};
    if (!isStoreLayout(db.record(QStringLiteral("records"))))
        return {QStringLiteral("its table of records has another layout"), true};
    // Write-ahead logging keeps every flush atomic without waiting for the
    // disk twice per transaction. A read-only database keeps its mode.
    q.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    q.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    // Records are read straight from the mapped file rather than copied into a page cache first.
    q.exec(QStringLiteral("PRAGMA mmap_size=1073741824"));
    if (!q.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS records ("
                               "store TEXT NOT NULL, key TEXT NOT NULL, body BLOB NOT NULL, "
                               "PRIMARY KEY (store, key))")))
        return {q.lastError().text(), meansNotADatabase(q.lastError())};
    q.prepare(QStringLiteral("SELECT key, body FROM records WHERE store = ?"));
    q.addBindValue(m_name);
    if (!q.exec())
        return {q.lastError().text(), meansNotADatabase(q.lastError())};
    while (q.next())
        m_values.insert(q.value(0).toString(), {SharedBytes(q.value(1).toByteArray())});
    return {};
}

std::optional<QByteArray> LocalStore::value(const QString &key) const
{
    if (const auto it = m_values.constFind(key); it != m_values.cend())
        return joined(*it);
    if (!m_released.contains(key))
        return std::nullopt;
    StoreWriter::instance().waitForWrites();
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("SELECT body FROM records WHERE store = ? AND key = ?"));
    q.addBindValue(m_name);
    q.addBindValue(key);
    if (!q.exec() || !q.next()) {
        qCWarning(lcStore).noquote() << "cannot read" << key << "of store" << m_name << ":" << q.lastError().text();
        return std::nullopt;
    }
    return q.value(0).toByteArray();
}

void LocalStore::release(const QString &key)
{
    // Only bytes the database holds as they are can be read back.
    if (m_dirty.contains(key) || !m_values.remove(key))
        return;
    m_released.insert(key);
}

void LocalStore::setValue(const QString &key, const QByteArray &body) { setValue(key, RecordPieces{SharedBytes(body)}); }

void LocalStore::setValue(const QString &key, const RecordPieces &pieces)
{
    m_released.remove(key);
    m_values.insert(key, pieces);
    m_dirty.insert(key);
}

namespace {
qsizetype sizeOf(const RecordPieces &pieces)
{
    qsizetype size = 0;
    for (const SharedBytes &piece : pieces)
        size += piece.size;
    return size;
}
} // namespace

bool LocalStore::holds(const QString &key, const RecordPieces &pieces) const
{
    const auto it = m_values.constFind(key);
    return it != m_values.cend() && sizeOf(*it) == sizeOf(pieces) && joined(*it) == joined(pieces);
}

void LocalStore::remove(const QString &key)
{
    if (m_values.remove(key) || m_released.remove(key))
        m_dirty.insert(key);
}

void LocalStore::clear()
{
    for (const QString &key : keys())
        m_dirty.insert(key);
    m_values.clear();
    m_released.clear();
}

bool LocalStore::flush()
{
    if (m_dirty.isEmpty())
        return true;
    if (m_readOnly) {
        qCWarning(lcStore).noquote() << "cannot flush store" << m_name << ": its database is read-only";
        return false;
    }
    StoreWriter::Batch batch{m_path, m_name, {}};
    batch.changes.reserve(m_dirty.size());
    for (const QString &key : std::as_const(m_dirty)) {
        const auto it = m_values.constFind(key);
        batch.changes.append({key, it == m_values.cend() ? std::nullopt : std::optional(*it)});
    }
    StoreWriter::instance().write(std::move(batch));
    m_dirty.clear();
    return true;
}
