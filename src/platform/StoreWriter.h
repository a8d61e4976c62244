#pragma once

#include "platform/Record.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QSqlDatabase>
#include <QThread>
#include <QTimer>
#include <memory>
#include <optional>

// The one writer of the stores' database. Flushed changes are written on a
// thread of its own, so a save costs the UI thread nothing but handing them
// over: in the order of the flushes, every flush whole in one transaction
// (flushes that wait together share one), on the device when its commit
// returns. A flush that fails (logged) is written again with the next one.
class StoreWriter
{
public:
    struct Change
    {
        QString key;
        // The body as consecutive runs; none where the key was removed.
        std::optional<RecordPieces> body;
    };
    struct Batch
    {
        QString path;
        QString store;
        QList<Change> changes;
    };

    static StoreWriter &instance();
    // Sets up a connection to the stores' database: the log of commits stays
    // as it is when the connection closes. The last connection to close
    // would otherwise copy it into the database and wait for the disk twice
    // more as the process ends, though every commit is on the device already
    // and the next start reads the log.
    static void prepareConnection(const QSqlDatabase &db);
    ~StoreWriter();

    void write(Batch batch);
    // Returns once every batch handed over before is written (or has failed).
    void waitForWrites();
    // As waitForWrites(), and closes the writer's connection to the database.
    void finish();
    // Finishes the writer if there is one; the application's end calls it too.
    static void finishIfRunning();

private:
    StoreWriter();
    // On the writer's thread.
    void writeQueued();
    // The bytes written, 0 where the write failed.
    qsizetype writePending();
    void copyLogIntoDatabase();
    void closeConnection();

    QThread m_thread;
    std::unique_ptr<QObject> m_worker;
    QMutex m_queueLock;
    // Handed over, not yet taken by the writer.
    QList<Batch> m_queued;
    // Touched on the writer's thread only.
    QString m_connection;
    QString m_path;
    QList<Batch> m_pending;
    std::unique_ptr<QTimer> m_idle;
};
