#pragma once

#include "platform/Record.h"

#include <QString>

// Texts of the term-set records. A record text holds at most 65535 bytes of
// UTF-8; a longer one is cut at a character boundary (logged), so a writer
// never fails half-way and the stored set stays readable.
class StoredText
{
public:
    StoredText() = delete;

    static constexpr qsizetype MAX_BYTES = 0xFFFF;

    static void write(RecordWriter &out, const QString &text);
    // The longest prefix of the text that fits a record text.
    static QString bounded(const QString &text);
};
