#pragma once

#include <QByteArray>
#include <QList>
#include <QByteArrayView>
#include <QDataStream>
#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

class RecordWriter;
class RecordReader;

// A run of bytes inside a larger array that it shares rather than copies:
// the array lives as long as the run does, on any thread.
struct SharedBytes
{
    SharedBytes() = default;
    SharedBytes(QByteArray whole) : array(std::move(whole)), size(array.size()) {}
    SharedBytes(QByteArray of, qsizetype start, qsizetype length) : array(std::move(of)), from(start), size(length) {}

    QByteArrayView view() const { return QByteArrayView(array.constData() + from, size); }
    bool isEmpty() const { return size == 0; }

    QByteArray array;
    qsizetype from = 0;
    qsizetype size = 0;
};

// A record's bytes as consecutive runs, joined only where one array is needed.
using RecordPieces = QList<SharedBytes>;
QByteArray joined(const RecordPieces &pieces);

// Thrown by a RecordReader on bytes that cannot be the record it reads. It
// never leaves the store code: readers of outside data catch it.
class RecordError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A record of the local stores: a fixed-order body with no version. Nested
// records carry their alias, so they come back as the type that was written.
class Storable
{
public:
    virtual ~Storable() = default;
    virtual QString recordAlias() const = 0;
    virtual void writeExternal(RecordWriter &out) const = 0;
    virtual void readExternal(RecordReader &in) = 0;

    // For a record that tracks its changes: the stamp of the last change to
    // what it stores, which moves with every change. A store need not write
    // a record whose stamp has not moved since it was read or written.
    virtual std::optional<quint64> lastChange() const { return std::nullopt; }
    // A stamp later than every one handed out before.
    static quint64 nextChangeStamp();
};

// The aliases that nested records may name; each record class registers its
// own factory once.
class RecordRegistry
{
public:
    using Factory = std::function<std::unique_ptr<Storable>()>;
    static void add(const QString &alias, Factory factory);
    static std::unique_ptr<Storable> make(const QString &alias);

    template <class T>
    static void add()
    {
        add(T().recordAlias(), [] { return std::make_unique<T>(); });
    }
};

// The stores' serialization: big-endian signed integers, one-byte booleans,
// texts as a 16-bit byte count and UTF-8 bytes. A nested record is its alias
// (as a text), a 32-bit body length and the body; a date is the 64-bit
// milliseconds since the epoch, UTC.
class RecordWriter
{
public:
    RecordWriter();
    void writeInt(qint32 v) { m_stream << v; }
    void writeShort(qint16 v) { m_stream << v; }
    void writeByte(qint8 v) { m_stream << v; }
    void writeBoolean(bool v) { m_stream << qint8(v ? 1 : 0); }
    void writeDouble(double v) { m_stream << v; }
    // A text longer than 65535 UTF-8 bytes cannot be stored: std::length_error.
    void writeUTF(const QString &text);
    void writeDate(const QDateTime &when) { m_stream << qint64(when.toMSecsSinceEpoch()); }
    void writeRecord(const Storable &record);
    // Bytes of this encoding as they were read.
    void writeBytes(const QByteArray &bytes) { m_stream.writeRawData(bytes.constData(), int(bytes.size())); }
    // Bytes of this encoding kept as they are: the encoding shares them
    // rather than copying them, so a large record made mostly of parts that
    // did not change costs little to make (see pieces()).
    void writeShared(const SharedBytes &bytes);

    qsizetype size() const { return m_bytes.size() + m_sharedSize; }
    // The encoding in one array; pieces() gives it without joining.
    QByteArray bytes() const;
    // The encoding as consecutive runs, the shared ones among them as they were given.
    RecordPieces pieces() const;

    static QByteArray envelope(const Storable &record);
    static RecordPieces envelopePieces(const Storable &record);

private:
    // Shared bytes that come before the byte at `at` of m_bytes.
    struct Splice
    {
        qsizetype at;
        SharedBytes bytes;
    };
    void append(const RecordWriter &other);

    QByteArray m_bytes;
    QDataStream m_stream;
    QList<Splice> m_shared;
    qsizetype m_sharedSize = 0;
};

class RecordReader
{
public:
    explicit RecordReader(const QByteArray &bytes);
    qint32 readInt();
    qint16 readShort();
    qint8 readByte();
    bool readBoolean() { return readByte() != 0; }
    double readDouble();
    QString readUTF();
    // A text's UTF-8 bytes, undecoded; valid while the reader lives.
    QByteArrayView readUTFBytes();
    QDateTime readDate();
    std::unique_ptr<Storable> readRecord();

    template <class T>
    std::unique_ptr<T> readRecordOf()
    {
        std::unique_ptr<Storable> any = readRecord();
        if (auto *typed = dynamic_cast<T *>(any.get())) {
            any.release();
            return std::unique_ptr<T>(typed);
        }
        throw RecordError("nested record of an unexpected type");
    }

    qint64 remaining() const { return m_bytes.size() - m_pos; }
    qint64 position() const { return m_pos; }
    // The bytes read between two positions, sharing the array the outermost
    // reader was given; they outlive the reader.
    SharedBytes bytesRead(qint64 from, qint64 to) const { return {m_owner, m_ownerFrom + from, to - from}; }
    bool atEnd() const { return remaining() == 0; }
    // Fails unless `count` items of at least `minBytesEach` bytes can follow.
    void requireCount(qint64 count, qint64 minBytesEach = 1) const;

    static std::unique_ptr<Storable> unwrap(const QByteArray &envelope);
    // The alias an envelope names, without reading its body; a null text when
    // the bytes do not start with one.
    static QString aliasOf(const QByteArray &envelope);

private:
    void need(qint64 n) const;
    template <class T>
    T readPlain();

    // A reader of a nested record: `bytes` lie inside `owner`, from `ownerFrom` on.
    RecordReader(const QByteArray &bytes, const QByteArray &owner, qint64 ownerFrom);

    QByteArray m_bytes;
    qint64 m_pos = 0;
    QByteArray m_owner;
    qint64 m_ownerFrom = 0;
};
