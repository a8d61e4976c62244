#pragma once

#include <QByteArrayList>
#include <QList>
#include <QObject>
#include <QString>
#include <QThread>
#include <memory>
#include <optional>

// The one writer of the stores' database. Flushed changes are written on a
// thread of its own, so a save costs the UI thread nothing but handing them
// over: each flush in one transaction, in the order of the flushes, on the
// device when its commit returns. A flush that fails (logged) is written
// again with the next one.
class StoreWriter
{
public:
    struct Change
    {
        QString key;
        // The body as consecutive pieces; none where the key was removed.
        std::optional<QByteArrayList> body;
    };
    struct Batch
    {
        QString path;
        QString store;
        QList<Change> changes;
    };

    static StoreWriter &instance();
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
    void writePending();
    void closeConnection();

    QThread m_thread;
    std::unique_ptr<QObject> m_worker;
    // Touched on the writer's thread only.
    QString m_connection;
    QString m_path;
    QList<Batch> m_pending;
};
