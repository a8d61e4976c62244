#pragma once

#include <QList>
#include <QString>

// One choice of an options list: the stored id and its label.
struct OptionItem {
    QString id;
    QString label;
    friend bool operator==(const OptionItem &, const OptionItem &) = default;
};

// The tile-text choices of the options screen.
class TileTextGameModes
{
public:
    TileTextGameModes() = delete;

    static inline const QString RESOURCE_BUNDLE = QStringLiteral("VekLocale");
    static inline const QString WHOLE_WORD = QStringLiteral("WHOLE_WORD");
    static inline const QString FIRST_AND_LAST_LETTERS_ONLY = QStringLiteral("FIRST_AND_LAST_LETTERS_ONLY");
    static inline const QString SINGLE_LETTER = QStringLiteral("SINGLE_LETTER");

    // A new list each call, with labels looked up now.
    static QList<OptionItem> getList();
    static QString getLocalizedString(const QString &key);
};
