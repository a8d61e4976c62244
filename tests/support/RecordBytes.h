#pragma once

#include <QByteArray>
#include <QString>

class Storable;

// Record bytes written out by hand, to compare stored forms byte for byte.
QByteArray bodyOf(const Storable &record);                   // the record's body alone
QByteArray be32(qint32 value);                                // a big-endian 32-bit integer
QByteArray utf(const QString &text);                          // a 16-bit byte count and UTF-8
QByteArray nested(const QString &alias, const QByteArray &body); // alias, body length, body
