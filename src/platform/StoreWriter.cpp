#include "platform/StoreWriter.h"

#include "platform/LocalStore.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlDriver>
#include <QSqlQuery>
#include <sqlite3.h>

namespace {
// A save at least this large is folded into the database as soon as it is written.
constexpr qsizetype LARGE_SAVE_BYTES = 1 << 20;

std::unique_ptr<StoreWriter> &writer()
{
    static std::unique_ptr<StoreWriter> instance;
    return instance;
}
} // namespace

StoreWriter &StoreWriter::instance()
{
    if (!writer()) {
        writer().reset(new StoreWriter);
        // Qt's SQL layer must still be there when the last writes end.
        qAddPostRoutine(&StoreWriter::finishIfRunning);
    }
    return *writer();
}

void StoreWriter::prepareConnection(const QSqlDatabase &db)
{
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return;
    if (sqlite3 *connection = *static_cast<sqlite3 *const *>(handle.constData()))
        sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

void StoreWriter::finishIfRunning()
{
    if (writer())
        writer()->finish();
}

StoreWriter::StoreWriter() : m_worker(std::make_unique<QObject>())
{
    m_thread.setObjectName(QStringLiteral("store writer"));
    m_worker->moveToThread(&m_thread);
    m_thread.start();
}

StoreWriter::~StoreWriter()
{
    m_thread.quit();
    m_thread.wait();
}

void StoreWriter::write(Batch batch)
{
    {
        QMutexLocker lock(&m_queueLock);
        m_queued.append(std::move(batch));
    }
    QMetaObject::invokeMethod(m_worker.get(), [this] { writeQueued(); }, Qt::QueuedConnection);
}

void StoreWriter::writeQueued()
{
    {
        QMutexLocker lock(&m_queueLock);
        // A batch whose write failed waits in m_pending: a wait or the last
        // write tries it again even when nothing new came.
        if (m_queued.isEmpty() && m_pending.isEmpty())
            return;
        m_pending.append(std::move(m_queued));
        m_queued.clear();
    }
    // A large save is folded into the database at once, so the next start
    // reads it from the mapped file; the log of small ones waits until the
    // writes pause (copying it waits for the disk twice).
    if (writePending() > LARGE_SAVE_BYTES) {
        copyLogIntoDatabase();
        return;
    }
    if (!m_idle) {
        m_idle = std::make_unique<QTimer>();
        m_idle->setSingleShot(true);
        m_idle->setInterval(2000);
        QObject::connect(m_idle.get(), &QTimer::timeout, [this] { copyLogIntoDatabase(); });
    }
    m_idle->start();
}

void StoreWriter::copyLogIntoDatabase()
{
    if (!m_connection.isEmpty())
        QSqlQuery(QSqlDatabase::database(m_connection, false)).exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
}

void StoreWriter::waitForWrites()
{
    // The call runs after every write handed over before it.
    QMetaObject::invokeMethod(m_worker.get(), [this] { writeQueued(); }, Qt::BlockingQueuedConnection);
}

void StoreWriter::finish()
{
    QMetaObject::invokeMethod(
        m_worker.get(),
        [this] {
            writeQueued();
            if (!m_pending.isEmpty())
                qCWarning(lcStore) << "the last" << m_pending.size() << "saves could not be written and are lost";
            closeConnection();
        },
        Qt::BlockingQueuedConnection);
}

void StoreWriter::closeConnection()
{
    m_idle.reset();
    if (m_connection.isEmpty())
        return;
    QSqlDatabase::database(m_connection, false).close();
    QSqlDatabase::removeDatabase(m_connection);
    m_connection.clear();
}

qsizetype StoreWriter::writePending()
{
    const QString path = m_pending.last().path;
    // A batch for another database (tests move it) leaves the earlier ones behind.
    m_pending.removeIf([&path](const Batch &batch) { return batch.path != path; });
    if (path != m_path)
        closeConnection();
    if (m_connection.isEmpty()) {
        m_connection = QStringLiteral("store-writer");
        m_path = path;
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
        db.setDatabaseName(path);
        // Each commit is on the device when it returns: a crash or a power
        // loss after a save keeps it.
        if (db.open()) {
            prepareConnection(db);
            QSqlQuery(db).exec(QStringLiteral("PRAGMA synchronous=FULL"));
        }
    }
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!db.isOpen() || !db.transaction()) {
        qCWarning(lcStore).noquote() << "cannot flush the stores at" << path << ":" << db.lastError().text()
                                     << "; the next flush tries again";
        return 0;
    }
    qsizetype written = 0;
    QSqlQuery put(db);
    put.prepare(QStringLiteral("INSERT OR REPLACE INTO records (store, key, body) VALUES (?, ?, ?)"));
    QSqlQuery drop(db);
    drop.prepare(QStringLiteral("DELETE FROM records WHERE store = ? AND key = ?"));
    for (const Batch &batch : std::as_const(m_pending)) {
        for (const Change &change : batch.changes) {
            QSqlQuery &q = change.body ? put : drop;
            q.addBindValue(batch.store);
            q.addBindValue(change.key);
            if (change.body) {
                // An empty body is still a body: bind it as a non-null blob.
                const QByteArray body = joined(*change.body);
                q.addBindValue(body.isNull() ? QByteArray("", 0) : body);
                written += body.size();
            }
            if (!q.exec()) {
                qCWarning(lcStore).noquote() << "cannot write" << change.key << "of store" << batch.store << ":"
                                             << q.lastError().text() << "; the next flush tries again";
                db.rollback();
                return 0;
            }
        }
    }
    if (!db.commit()) {
        qCWarning(lcStore).noquote() << "cannot commit the stores at" << path << ":" << db.lastError().text()
                                     << "; the next flush tries again";
        db.rollback();
        return 0;
    }
    m_pending.clear();
    return written;
}
