/*
 * Builds the masked text of a term and the points tied to it, as states that are taken by value
 * and handed back changed. A term begins with start; revealed then applies a tapped tile and
 * advanced a requested hint, each working on the state returned before. Word tiles are masked by
 * question marks or by mask symbols per word, letter tiles by one symbol per character. The
 * helpers match mask and term by position, so the two have to stay aligned.
 */
#include "controller/HintMask.h"

#include "model/Constants.h"
#include "model/TermEntry.h"

#include <QStringList>
#include <algorithm>
#include <optional>

namespace {

const QChar SPACE = u' ';
const QString QUESTION_MARK = QStringLiteral("?");

QString dots(const QString &word)
{
    return HintMask::ASTERISK_SYMBOL.repeated(word.size());
}

QString letterMask(const QString &text)
{
    QString mask;
    mask.reserve(text.size());
    for (const QChar c : text)
        mask += c == SPACE ? QString(SPACE) : HintMask::ASTERISK_SYMBOL;
    return mask;
}

QString questionMarkForm(const QString &hint)
{
    QStringList marks;
    for (qsizetype i = 0, n = hint.split(SPACE).size(); i < n; ++i)
        marks << QUESTION_MARK;
    return marks.join(HintMask::QUESTION_SYMBOLS_SPACES);
}

// For "the red fox" this gives three mask symbols and then "? ?", so only the first word's length
// is given away.
QString dottedFirstForm(const QString &hint)
{
    const QStringList words = hint.split(SPACE);
    QStringList parts{dots(words.first())};
    for (qsizetype i = 1; i < words.size(); ++i)
        parts << QUESTION_MARK;
    return parts.join(SPACE);
}

QString partialReveal(const QString &mask, const QStringList &words)
{
    QStringList parts = mask.split(SPACE);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (parts[i] == QUESTION_MARK) {
            if (i < words.size())
                parts[i] = dots(words[i]);
            break;
        }
    }
    return parts.join(SPACE);
}

// Writes out the first word still in mask symbols, then widens the question marks that are left.
// For "the red fox" with its first word masked, the result is "the" followed by two masked words.
// If no part is masked, k stays 0 and word 0 is written.
QString nextDottedWord(const QString &hint, const QString &mask)
{
    const QStringList words = hint.split(SPACE);
    QStringList parts = mask.split(SPACE);
    qsizetype k = 0;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (parts[i].startsWith(HintMask::ASTERISK_SYMBOL)) {
            k = i;
            break;
        }
    }
    if (k < parts.size() && k < words.size())
        parts[k] = words[k];
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (parts[i] == QUESTION_MARK && i < words.size())
            parts[i] = dots(words[i]);
    }
    return parts.join(SPACE);
}

// Returns how many characters became visible, which the caller takes off the points: 1 here, or 0
// for an empty term or a first letter already shown.
int firstLetter(const QString &hint, QString &mask)
{
    if (hint.isEmpty() || mask.startsWith(hint.front()))
        return 0;
    mask = hint.front() + mask.mid(1, hint.size() - 1);
    return 1;
}

// Shows the leftmost character still hidden, so a repeated call moves on by one. The result is 1
// even when nothing was hidden.
int firstNonRomanCharacter(const QString &hint, QString &mask)
{
    for (qsizetype j = 0; j < hint.size(); ++j) {
        if (j >= mask.size() || mask[j] != hint[j]) {
            if (j < mask.size())
                mask[j] = hint[j];
            break;
        }
    }
    return 1;
}

int revealVowels(const QString &hint, QString &mask)
{
    int changed = 0;
    for (qsizetype j = 0; j < hint.size() && j < mask.size(); ++j) {
        // Counts just the vowels that were hidden: a fully masked "banana" gives 3, but 2 once one
        // "a" has been tapped.
        if (HintMask::vowels().contains(hint[j]) && mask[j] != hint[j]) {
            mask[j] = hint[j];
            ++changed;
        }
    }
    return changed;
}

// Shows the hint's characters up to the tapped symbol `q` (spaces do not
// count as symbols); earlier ones come from the mask unless `showEarlier`.
QString rebuiltUpTo(const QString &hint, const QString &mask, int q, bool showEarlier, bool &alreadyVisible)
{
    QString rebuilt;
    for (qsizetype j = 0; j < hint.size(); ++j) {
        // Each space at or before q pushes q one place on, which turns a tile index into a text
        // position: in "ab cd" index 2 meets the space at 2, becomes 3 and shows "c".
        if (hint[j] == SPACE && j <= q) {
            rebuilt += SPACE;
            ++q;
        } else if (j == q) {
            rebuilt += hint[j];
            alreadyVisible = j < mask.size() && mask[j] == hint[j];
        } else if (j < q) {
            rebuilt += showEarlier || j >= mask.size() ? hint[j] : mask[j];
        } else if (j < mask.size()) {
            rebuilt += mask[j];
        }
    }
    return rebuilt;
}

// The position of the last character of word `index` in the words joined
// without spaces.
std::optional<int> lastCharacterOfWord(const QStringList &words, int index)
{
    if (index < 0 || index >= words.size() || words[index].isEmpty())
        return std::nullopt;
    int length = 0;
    for (int w = 0; w <= index; ++w)
        length += int(words[w].size());
    // For "the red fox" and index 1 this is 6 - 1 = 5, the form rebuiltUpTo expects, as it adds
    // the spaces itself.
    return length - 1;
}

} // namespace

const QString &HintMask::vowels()
{
    static const QString list = QStringLiteral(
        "aeiouyAEIOUYàèìòùÀÈÌÒÙáéíóúÁÉÍÓÚâêîôûÂÊÎÔÛãñõÃÑÕäëïöüÄËÏÖÜåÅæÆøØĂăÂâÊêÔôƠơƯưÀàẰằẦầÈèỀềÌìÒòỒồỜờÙùỪừỲỳẢảẲẳẨẩẺẻ"
        "ỂểỈỉỎỏỔổỞởỦủỬửỶỷÃãẴẵẪẫẼẽỄễĨĩÕõỖỗỠỡŨũỮữỸỹÁáẮắẤấÉéẾếÍíÓóỐốỚớÚúỨứÝýẠạẶặẬậẸẹỆệỊịỌọỘộỢợỤụỰựỴỵÁĂẮẶẰẲẴǍÂẤẬẦẨẪÄẠÀẢĀĄÅǺÃ"
        "ÆǼÉĔĚÊẾỆỀỂỄËĖẸÈẺĒĘẼƐƏÍĬǏÎÏİỊÌỈĪĮĨĲÓŎǑÔỐỘỒỔỖÖỌŐÒỎƠỚỢỜỞỠŌƟǪØǾÕŒɶÚŬǓÛÜǗǙǛǕỤŰÙỦƯỨỰỪỬỮŪŲŮŨáăắặằẳẵǎâấậầẩẫäạàảāąåǻã"
        "æǽɑɐɒéĕěêếệềểễëėẹèẻēęẽʒǯʓɘɜɝəɚʚɞíĭǐîïịìỉīįɨĩɩıĳɟóŏǒôốộồổỗöọőòỏơớợờởỡōǫøǿõɛɔɵʘœʉúŭǔûüǘǚǜǖụűùủưứựừửữūųůũʊ");
    return list;
}

QString HintMask::Term::tileText() const
{
    return tiles == Tiles::Words ? TermEntry::phraseWords(written).join(SPACE) : written;
}

bool HintMask::Term::extraHints() const
{
    return extraHintsOption && (rating == 0 || rating == 1);
}

int HintMask::Term::symbolsCount() const
{
    return int(tiles == Tiles::Words ? TermEntry::phraseWords(written).size()
                                     : TermEntry::singleLetters(written).size());
}

int HintMask::Term::totalPoints() const
{
    return tiles == Tiles::Words ? symbolsCount() * TermEntry::SCORE_PER_SENTENCE : symbolsCount();
}

bool HintMask::wordIsNonRoman(const QString &text)
{
    // Only ASCII letters count as Roman, so "123" and an empty text are non-Roman, while "été" is
    // Roman through its "t".
    return std::none_of(text.begin(), text.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    });
}

HintMask::State HintMask::start(const Term &term)
{
    const QString h = term.tileText();
    const bool extra = term.extraHints();
    State state;
    if (term.tiles == Tiles::Words) {
        if (extra) {
            state.text = dottedFirstForm(h);
            // Rating 0 begins with the first word written out, rating 1 only with its length;
            // shownWord lets revealed give no points for that word.
            if (term.rating == 0) {
                state.text = nextDottedWord(h, state.text);
                state.shownWord = 0;
            }
        } else {
            state.text = questionMarkForm(h);
        }
    } else {
        state.text = letterMask(h);
        // Among Roman terms, rating 0 gets the first letter and rating 1 the vowels;
        // advancedLetters later gives the other of the two.
        if (extra) {
            if (wordIsNonRoman(h))
                firstNonRomanCharacter(h, state.text);
            else if (term.rating == 0)
                firstLetter(h, state.text);
            else
                revealVowels(h, state.text);
        }
    }
    state.wordWorths = QList<int>(term.symbolsCount(), 0);
    state.scoredLetters = term.totalPoints();
    return state;
}

HintMask::State HintMask::revealed(const Term &term, State state, int index)
{
    const QString h = term.tileText();
    const bool extra = term.extraHints();
    const bool words = term.tiles == Tiles::Words;
    state.tapWasShown = false;
    if (words) {
        const QStringList tileWords = h.split(SPACE);
        const std::optional<int> last = lastCharacterOfWord(tileWords, index);
        if (state.level == 0 && !extra) {
            QString shown = tileWords.mid(0, index + 1).join(SPACE);
            for (qsizetype w = index + 1; w < tileWords.size(); ++w)
                shown += QUESTION_SYMBOLS_SPACES + QUESTION_MARK;
            state.text = shown;
        }
        // Once a worth is positive, tapping again leaves it alone; each hint level reached before
        // the tap lowers it by one.
        if (last && index < state.wordWorths.size() && state.wordWorths[index] < 1) {
            const bool shownInAdvance = extra && term.rating == 0 && index == state.shownWord;
            state.wordWorths[index] =
                shownInAdvance ? 0 : Constants::NORMAL_SCORE_FOR_A_WORD_IN_SENTENCE_TQ_VERSION - state.level;
        }
        if (state.level > 0 || extra) {
            const QStringList parts = state.text.split(SPACE);
            // The tapped word needs its full width before the rebuild, which copies the rest by
            // position. For "the red fox" masked as "the ? ?", tapping word 1 gives "the red ?";
            // unwidened, the last question mark would be lost.
            if (index >= 0 && index < parts.size() && parts[index] == QUESTION_MARK)
                state.text = partialReveal(state.text, tileWords);
            state.text = rebuiltUpTo(h, state.text, last ? *last : index, true, state.tapWasShown);
        }
    } else {
        state.text = rebuiltUpTo(h, state.text, index, false, state.tapWasShown);
        if (!state.tapWasShown)
            state.tappedLetters.append(index);
    }
    if (state.text == h && !(words && state.level >= 3))
        state.text = term.written;
    return state;
}

HintMask::State HintMask::advanced(const Term &term, State state, const RandomFunction &random)
{
    return term.tiles == Tiles::Words ? advancedPhrase(term, std::move(state))
                                      : advancedLetters(term, std::move(state), random);
}

HintMask::State HintMask::advancedPhrase(const Term &term, State state)
{
    if (state.level >= 3)
        return state;
    const QString h = term.tileText();
    const QStringList words = h.split(SPACE);
    const bool extra = term.extraHints();
    if (state.level == 0 && !extra) {
        state.text = dottedFirstForm(h);
        // Puts back the words already tapped, which the fresh form has hidden again. With "the"
        // tapped in "the red fox" the text becomes "the ? ?", and "red" is then widened so that
        // nextDottedWord has a masked word to find.
        if (!state.wordWorths.isEmpty() && state.wordWorths.first() > 0) {
            QStringList parts = state.text.split(SPACE);
            for (qsizetype w = 0; w < state.wordWorths.size() && w < parts.size(); ++w) {
                if (state.wordWorths[w] > 0)
                    parts[w] = words[w];
            }
            state.text = parts.join(SPACE);
            if (!state.text.contains(ASTERISK_SYMBOL))
                state.text = partialReveal(state.text, words);
        }
    }
    while (true) {
        ++state.level;
        if (state.level == 1) {
            // With extra hints the opening text already gives away at least the first word's
            // length, so level 1 would add nothing and the step goes on.
            if (!extra)
                break;
        } else if (state.level == 2) {
            state.text = nextDottedWord(h, state.text);
        } else {
            // The cleaned words, not the term as written: later taps rebuild
            // the text over the positions of the words.
            state.text = h;
            break;
        }
    }
    return state;
}

HintMask::State HintMask::advancedLetters(const Term &term, State state, const RandomFunction &random)
{
    const QString h = term.tileText();
    const bool extra = term.extraHints();
    int count = 0;
    while (true) {
        ++state.level;
        // Level 1 changes nothing for letters, so the first hint lands on level 2 or beyond.
        if (state.level == 1)
            continue;
        if (state.level == 2) {
            int shown;
            if (wordIsNonRoman(h))
                shown = firstNonRomanCharacter(h, state.text);
            else if (extra)
                shown = term.rating == 1 ? firstLetter(h, state.text) : revealVowels(h, state.text);
            else
                shown = RandomSource::index(random, 2) == 0 ? revealVowels(h, state.text)
                                                             : firstLetter(h, state.text);
            // Nothing new appeared, for instance because the first letter had been tapped, so the
            // same hint goes on to show the full term.
            if (shown == 0)
                continue;
            count += shown;
        } else if (state.level == 3) {
            state.text = term.written;
            count += state.scoredLetters;
        }
        break;
    }
    // Hints use up points, but not below the number of tapped letters. For "banana" worth 6,
    // showing three vowels leaves 3, and showing the full term then leaves just the count of
    // letters tapped.
    state.scoredLetters = std::max(state.scoredLetters - count, int(state.tappedLetters.size()));
    return state;
}
