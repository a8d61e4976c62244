/*
 * Parses a binary table into lists of paths keyed by path length. readPathData() keeps the bytes
 * and hands readRecord() to a Chunker; each call takes one record at m_offset, moves the offset
 * past it and returns the bytes left, so 0 marks both the end and a record that does not fit. When
 * the reading completes, the bytes are dropped, since the paths hold their own points.
 */
#include "services/HexPathManager.h"

#include "utils/Chunker.h"
#include "utils/ChunkerProgressEvent.h"

#include <QLoggingCategory>
#include <QtEndian>

namespace {
Q_LOGGING_CATEGORY(lcPathTable, "tallow.services")
constexpr qsizetype kRecordHeaderBytes = 5;
}

HexPathManager &HexPathManager::instance()
{
    static HexPathManager table;
    return table;
}

HexPathManager::HexPathManager(Clock &clock)
    : m_clock(clock)
{
}

HexPathManager::~HexPathManager() = default;

const QList<HexPathManager::Path> *HexPathManager::getPathsOfSize(int size) const
{
    const auto found = m_pathsBySize.constFind(size);
    return found == m_pathsBySize.constEnd() ? nullptr : &found.value();
}

void HexPathManager::readPathData(const QByteArray &data, std::function<void()> done)
{
    m_data = data;
    m_offset = 0;
    m_done = std::move(done);
    m_chunker = std::make_unique<Chunker>([this] { return readRecord(); }, m_clock);
    m_chunker->addEventListener(ChunkerProgressEvent::COMPLETE, [this](Event &) {
        m_data.clear();
        // Emptied before the call, so the callback runs once and what it captured is released
        // afterwards.
        if (auto done = std::exchange(m_done, {}))
            done();
    });
    m_chunker->start();
}

quint64 HexPathManager::readRecord()
{
    const qsizetype left = m_data.size() - m_offset;
    const auto *bytes = reinterpret_cast<const uchar *>(m_data.constData()) + m_offset;
    if (left < kRecordHeaderBytes) {
        qCWarning(lcPathTable) << "The board path table ends inside a record header at byte" << m_offset;
        return 0;
    }
    const int size = qint8(bytes[0]);
    const qint32 count = qFromBigEndian<qint32>(bytes + 1);
    // Two bytes a cell: 10 paths of 3 cells take 60 bytes, 65 with the header.
    const qsizetype bodyBytes = qsizetype(2) * size * count;
    // Tested before anything is reserved, so a wrong count cannot ask for memory beyond the data.
    // The size byte is signed: 200 reads as -56 and is refused.
    if (size < 1 || count < 1 || bodyBytes > left - kRecordHeaderBytes) {
        qCWarning(lcPathTable) << "The board path table holds a malformed record at byte" << m_offset;
        return 0;
    }

    QList<Path> &paths = m_pathsBySize[size];
    paths.reserve(paths.size() + count);
    const auto *cell = reinterpret_cast<const qint8 *>(bytes + kRecordHeaderBytes);
    for (qint32 p = 0; p < count; ++p) {
        Path &path = paths.emplace_back();
        path.reserve(size);
        for (int c = 0; c < size; ++c, cell += 2)
            path.append(QPoint(cell[0], cell[1]));
    }
    m_offset += kRecordHeaderBytes + bodyBytes;
    return quint64(m_data.size() - m_offset);
}
