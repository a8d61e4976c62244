#pragma once

#include <QString>

// Text helpers for what the flash-card service sends.
class Utils
{
public:
    Utils() = delete;

    // Decodes the character entities of `text`, read as XML content: the XML
    // entities and numeric character references. Gives the text up to its
    // first element; a null text when it begins with an element; the empty
    // text when it is not well-formed. Never throws.
    static QString htmlUnescape(const QString &text);
};
