#pragma once

#include "utils/RandomSource.h"

#include <QList>
#include <QString>

// The masked term text of the hint box: what a term shows at its start, after
// each tap on one of its tiles and after each hint. Pure functions of the
// term, its tile text and the masking state; the round controller keeps the
// state of the current term and hands it back at every step.
class HintMask
{
public:
    HintMask() = delete;

    // The mask character of a hidden letter.
    static inline const QString ASTERISK_SYMBOL = QString(QChar(0x25CF));
    // Joins the "?" marks of a phrase no tile of which was found yet.
    static inline const QString QUESTION_SYMBOLS_SPACES = QStringLiteral("      ");
    // The characters a vowel hint shows.
    static const QString &vowels();

    enum class Tiles { Words, Letters };

    // A term as the masking sees it.
    struct Term {
        QString written;
        Tiles tiles = Tiles::Words;
        int rating = 0;
        // The player's option to show more of red and orange terms.
        bool extraHintsOption = false;

        // The text the masks are made over: the cleaned words, or the term
        // as written in single-letter mode.
        QString tileText() const;
        // The extra hints apply to red and orange terms only.
        bool extraHints() const;
        int symbolsCount() const;
        // The term's points when no hint is given.
        int totalPoints() const;
    };

    // The masking of the term now played.
    struct State {
        QString text;
        // 3 or more shows the whole term.
        int level = 0;
        // Phrase mode: the word the extra hints show in advance.
        int shownWord = -1;
        // Phrase mode: what each word of the term is worth when tapped.
        QList<int> wordWorths;
        // Single-letter mode: tiles first shown by the player's own taps.
        QList<int> tappedLetters;
        // Single-letter mode: the term's points left after the hints.
        int scoredLetters = 0;
        // The last tapped tile was already shown before the tap.
        bool tapWasShown = false;
    };

    static State start(const Term &term);
    // The term's tile `index` was tapped.
    static State revealed(const Term &term, State state, int index);
    // One hint more; `random` picks the letters shown by a plain level 2.
    static State advanced(const Term &term, State state, const RandomFunction &random);

    // True when no character of the text is a Latin letter.
    static bool wordIsNonRoman(const QString &text);

private:
    static State advancedPhrase(const Term &term, State state);
    static State advancedLetters(const Term &term, State state, const RandomFunction &random);
};
