/*
 * Puts expected bytes together from small big-endian pieces, and gets the actual ones by running a
 * record through RecordWriter.
 */
#include "support/RecordBytes.h"

#include "platform/Record.h"

#include <QtEndian>

QByteArray bodyOf(const Storable &record)
{
    RecordWriter out;
    record.writeExternal(out);
    return out.bytes();
}

QByteArray be32(qint32 value)
{
    QByteArray bytes(4, 0);
    qToBigEndian(value, bytes.data());
    return bytes;
}

// The count is of bytes, not characters: "é" gives 00 02 C3 A9.
QByteArray utf(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    QByteArray bytes(2, 0);
    qToBigEndian(quint16(utf8.size()), bytes.data());
    return bytes + utf8;
}

QByteArray nested(const QString &alias, const QByteArray &body) { return utf(alias) + be32(qint32(body.size())) + body; }
