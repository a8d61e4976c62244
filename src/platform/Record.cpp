/*
 * Writes records as big-endian bytes and reads them back. A record travels as an envelope of its
 * alias, a 32-bit body length and the body; the alias picks the factory that builds the object on
 * reading. The writer keeps shared byte runs out of its own buffer and notes where they belong, so
 * they are joined only when bytes() is asked for. The reader checks the bytes left before each
 * read and throws RecordError when they do not suffice.
 */
#include "platform/Record.h"

#include <QHash>
#include <QIODevice>
#include <QTimeZone>
#include <QtEndian>
#include <cstring>

namespace {
QHash<QString, RecordRegistry::Factory> &factories()
{
    // Built on first use, so static initialisers elsewhere can register types in whatever order
    // they run.
    static QHash<QString, RecordRegistry::Factory> registry;
    return registry;
}
} // namespace

quint64 Storable::nextChangeStamp()
{
    // The first stamp handed out is 1.
    static quint64 stamp = 0;
    return ++stamp;
}

// Adding an alias again replaces its factory.
void RecordRegistry::add(const QString &alias, Factory factory) { factories().insert(alias, std::move(factory)); }

std::unique_ptr<Storable> RecordRegistry::make(const QString &alias)
{
    const auto it = factories().constFind(alias);
    return it == factories().cend() ? nullptr : (*it)();
}

RecordWriter::RecordWriter() : m_stream(&m_bytes, QIODevice::WriteOnly)
{
    m_stream.setByteOrder(QDataStream::BigEndian);
    m_stream.setFloatingPointPrecision(QDataStream::DoublePrecision);
}

void RecordWriter::writeUTF(const QString &text)
{
    // The prefix counts UTF-8 bytes, not characters: "é" becomes 00 02 C3 A9. A text over 65535
    // bytes throws before anything is written.
    const QByteArray utf8 = text.toUtf8();
    if (utf8.size() > 0xFFFF)
        throw std::length_error("text too long for a record: " + std::to_string(utf8.size()) + " bytes");
    m_stream << quint16(utf8.size());
    m_stream.writeRawData(utf8.constData(), int(utf8.size()));
}

QByteArray joined(const RecordPieces &pieces)
{
    // A single piece that spans its whole array is returned as that array, without copying.
    if (pieces.size() == 1 && pieces.first().from == 0 && pieces.first().size == pieces.first().array.size())
        return pieces.first().array;
    qsizetype size = 0;
    for (const SharedBytes &piece : pieces)
        size += piece.size;
    QByteArray whole;
    whole.reserve(size);
    for (const SharedBytes &piece : pieces)
        whole.append(piece.view());
    return whole;
}

void RecordWriter::writeShared(const SharedBytes &bytes)
{
    if (bytes.isEmpty())
        return;
    // The position counts only this writer's own bytes. After 4 own bytes, a shared run of 100 and
    // 2 more own bytes, m_bytes holds 6 and the splice sits at 4.
    m_shared.append({m_bytes.size(), bytes});
    m_sharedSize += bytes.size;
}

void RecordWriter::append(const RecordWriter &other)
{
    // Replays the other writer's own bytes and shared runs in turn, so each splice gets a position
    // in this buffer: one at 4 lands at 14 when 10 bytes were here already.
    qsizetype from = 0;
    for (const Splice &splice : other.m_shared) {
        writeBytes(QByteArray::fromRawData(other.m_bytes.constData() + from, splice.at - from));
        writeShared(splice.bytes);
        from = splice.at;
    }
    writeBytes(QByteArray::fromRawData(other.m_bytes.constData() + from, other.m_bytes.size() - from));
}

RecordPieces RecordWriter::pieces() const
{
    RecordPieces parts;
    qsizetype from = 0;
    for (const Splice &splice : m_shared) {
        // Shared runs written back to back have the same position and leave no gap to add.
        if (splice.at > from)
            parts.append(SharedBytes(m_bytes, from, splice.at - from));
        parts.append(splice.bytes);
        from = splice.at;
    }
    // An empty writer still yields one piece, of no bytes.
    if (from < m_bytes.size() || parts.isEmpty())
        parts.append(SharedBytes(m_bytes, from, m_bytes.size() - from));
    return parts;
}

QByteArray RecordWriter::bytes() const { return m_shared.isEmpty() ? m_bytes : joined(pieces()); }

void RecordWriter::writeRecord(const Storable &record)
{
    // The body is written first, apart, because its length goes before it. Alias "Ab" and a 5-byte
    // body give 2 + 2 + 4 + 5 = 13 bytes.
    RecordWriter body;
    record.writeExternal(body);
    writeUTF(record.recordAlias());
    writeInt(qint32(body.size()));
    append(body);
}

QByteArray RecordWriter::envelope(const Storable &record)
{
    RecordWriter out;
    out.writeRecord(record);
    return out.bytes();
}

RecordPieces RecordWriter::envelopePieces(const Storable &record)
{
    RecordWriter out;
    out.writeRecord(record);
    return out.pieces();
}

RecordReader::RecordReader(const QByteArray &bytes) : m_bytes(bytes), m_owner(bytes) {}

RecordReader::RecordReader(const QByteArray &bytes, const QByteArray &owner, qint64 ownerFrom)
    : m_bytes(bytes), m_owner(owner), m_ownerFrom(ownerFrom)
{
}

void RecordReader::need(qint64 n) const
{
    // Also refuses a negative length, which readRecord() may meet in damaged data.
    if (n < 0 || remaining() < n)
        throw RecordError("record ends early");
}

void RecordReader::requireCount(qint64 count, qint64 minBytesEach) const
{
    if (count < 0)
        throw RecordError("negative count in record");
    // Dividing avoids the overflow a product could have. With 100 bytes left and at least 4 for
    // each item, a count of 26 is refused before anyone reserves room for it.
    if (count > remaining() / std::max<qint64>(1, minBytesEach))
        throw RecordError("count in record exceeds the bytes left");
}

template <class T>
T RecordReader::readPlain()
{
    need(sizeof(T));
    const T v = qFromBigEndian<T>(m_bytes.constData() + m_pos);
    m_pos += sizeof(T);
    return v;
}

qint32 RecordReader::readInt() { return readPlain<qint32>(); }
qint16 RecordReader::readShort() { return readPlain<qint16>(); }
qint8 RecordReader::readByte() { return readPlain<qint8>(); }

double RecordReader::readDouble()
{
    // Read as an integer to put the bytes in order, then copied bit for bit into the double.
    const quint64 bits = readPlain<quint64>();
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

QString RecordReader::readUTF()
{
    const quint16 n = readPlain<quint16>();
    need(n);
    const QString text = QString::fromUtf8(m_bytes.constData() + m_pos, n);
    m_pos += n;
    return text;
}

QByteArrayView RecordReader::readUTFBytes()
{
    const quint16 n = readPlain<quint16>();
    need(n);
    // A view into the reader's bytes, neither copied nor decoded; it must not outlive them.
    const QByteArrayView bytes(m_bytes.constData() + m_pos, n);
    m_pos += n;
    return bytes;
}

QDateTime RecordReader::readDate()
{
    return QDateTime::fromMSecsSinceEpoch(readPlain<qint64>(), Qt::UTC);
}

std::unique_ptr<Storable> RecordReader::readRecord()
{
    const QString alias = readUTF();
    const qint32 length = readInt();
    need(length);
    std::unique_ptr<Storable> record = RecordRegistry::make(alias);
    if (!record)
        throw RecordError("unknown record type " + alias.toStdString());
    // The body is read in place: no nested reader outlives this one.
    RecordReader body(QByteArray::fromRawData(m_bytes.constData() + m_pos, length), m_owner, m_ownerFrom + m_pos);
    m_pos += length;
    record->readExternal(body);
    // A type must read exactly what it wrote; leftover bytes mean its layout differs from the
    // data.
    if (!body.atEnd())
        throw RecordError("record " + alias.toStdString() + " has trailing bytes");
    return record;
}

std::unique_ptr<Storable> RecordReader::unwrap(const QByteArray &envelope)
{
    RecordReader in(envelope);
    std::unique_ptr<Storable> record = in.readRecord();
    if (!in.atEnd())
        throw RecordError("trailing bytes after record");
    return record;
}

QString RecordReader::aliasOf(const QByteArray &envelope)
{
    // Only the leading text is read, so the type need not be registered; an envelope too short for
    // it gives a null string instead of an exception.
    try {
        RecordReader in(envelope);
        return in.readUTF();
    } catch (const RecordError &) {
        return QString();
    }
}
