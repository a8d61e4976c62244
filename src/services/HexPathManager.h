#pragma once

#include "platform/Clock.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPoint>
#include <functional>
#include <memory>

class Chunker;

// The board path table: for each path length, paths of adjacent board cells.
// It is parsed from the embedded table after start-up, two records per timer
// tick, and only grows; a length not read yet has no list.
class HexPathManager
{
public:
    using Path = QList<QPoint>;

    // The table of the process, reading on the application's clock.
    static HexPathManager &instance();

    explicit HexPathManager(Clock &clock = Clock::ui());
    ~HexPathManager();

    // The table's own list of paths with `size` cells, or null when no record
    // of that size has been read.
    const QList<Path> *getPathsOfSize(int size) const;

    // Starts reading the table's records on later ticks and returns at once;
    // `done` runs after the last record. A record that does not fit the bytes
    // left ends the reading there, keeping the records before it.
    void readPathData(const QByteArray &data, std::function<void()> done = {});

private:
    quint64 readRecord();

    Clock &m_clock;
    QHash<int, QList<Path>> m_pathsBySize;
    QByteArray m_data;
    qsizetype m_offset = 0;
    std::function<void()> m_done;
    std::unique_ptr<Chunker> m_chunker;
};
