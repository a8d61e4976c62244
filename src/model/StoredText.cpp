/*
 * Limits a text by its UTF-8 bytes, not its characters, before it goes into a record.
 */
#include "model/StoredText.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcStoredText, "tallow.model.termsets")
} // namespace

QString StoredText::bounded(const QString &text)
{
    QByteArray utf8 = text.toUtf8();
    if (utf8.size() <= MAX_BYTES)
        return text;
    // The byte at the cut is the first one dropped. If a three-byte character starts at MAX_BYTES
    // - 1, the cut moves back there and the character goes whole.
    qsizetype cut = MAX_BYTES;
    // Step back over continuation bytes so no character is split.
    while (cut > 0 && (quint8(utf8.at(cut)) & 0xC0) == 0x80)
        --cut;
    utf8.truncate(cut);
    qCWarning(lcStoredText) << "a text of" << text.toUtf8().size() << "bytes is stored cut to" << cut << "bytes";
    return QString::fromUtf8(utf8);
}

void StoredText::write(RecordWriter &out, const QString &text) { out.writeUTF(bounded(text)); }
