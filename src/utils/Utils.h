#pragma once

#include <QString>

// Text helpers for what the flash-card service sends.
class Utils
{
public:
    Utils() = delete;

    // Decodes the character references of `text` as HTML does: the named
    // entities of HTML 4 (with "&apos;"), decimal and hexadecimal references.
    // An "&" or "<" that starts no reference stays as written, and so do
    // tags: these texts are only ever shown as plain text. Control
    // characters other than tab, line feed and carriage return are dropped,
    // so only a text of nothing else comes back empty. Never throws.
    static QString htmlUnescape(const QString &text);

    // The text itself when it has at most `maxLength` characters (at least
    // 2); otherwise as much of its start as ends at a word and leaves room
    // for an ellipsis, then "…". A single word longer than that is cut
    // between two characters.
    static QString shortened(const QString &text, qsizetype maxLength);
};
