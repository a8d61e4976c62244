/*
 * Derives a term's tile texts on demand and passes its changes to the owning set. Each getter asks
 * the player's option for the mode; the joined text is cut again when that mode differs from the
 * cached one, while the word list, the same in both modes, has its own flag. Setters and rating
 * changes end in notifyOwner, which stamps the set and emits its signal. The record methods share
 * one field order and leave the tiles uncut.
 */
#include "model/TermEntry.h"

#include "controller/ProfileDataManager.h"
#include "model/PhraseMode.h"
#include "model/StoredText.h"
#include "model/TermSet.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcTermEntry, "tallow.model.termsets")

const bool registered = (RecordRegistry::add<TermEntry>(), true);

// The characters that never reach a word tile.
bool isStrippedSymbol(QChar c)
{
    // Apostrophes, hyphens and colons are not listed, so they stay in the word: "don't" keeps its
    // five characters.
    switch (c.unicode()) {
    case ',': case '.': case '"': case '`': case '|': case '&':
    case '(': case ')': case '[': case ']': case '{': case '}':
    case '<': case '>': case '?': case '!': case '/': case '\\':
    case 0x00BF: // inverted question mark
        return true;
    default:
        return false;
    }
}
} // namespace

TermEntry::TermEntry() = default;

TermEntry::TermEntry(const QString &term, const QString &definition, const QString &image)
    : m_term(term), m_definition(definition), m_image(image), m_gridTermInitial(term)
{
    gridTerm();
}

void TermEntry::setIndex(int index)
{
    if (m_index == index)
        return;
    // The new index is stored before the owner is told, so the signal carries the new number.
    m_index = index;
    notifyOwner(true);
}

void TermEntry::setDefinition(const QString &definition)
{
    if (m_definition == definition)
        return;
    m_definition = definition;
    notifyOwner(true);
}

void TermEntry::setImage(const QString &image)
{
    if (m_image == image)
        return;
    m_image = image;
    notifyOwner(true);
}

void TermEntry::notifyOwner(bool stored)
{
    // An entry that no set has adopted yet changes silently.
    if (!m_owner)
        return;
    // A rating lives in the score list, outside the set's record, so setScore passes false and the
    // set's stamp stays.
    if (stored)
        m_owner->noteChange();
    Q_EMIT m_owner->entryChanged(m_index);
}

bool TermEntry::hasImage(const QString &image) { return !image.isEmpty() && image != NO_IMAGE; }

bool TermEntry::useSentences()
{
    return PhraseMode::isOn(ProfileDataManager::instance().currentProfile().settings());
}

QStringList TermEntry::phraseWords(const QString &term)
{
    // Symbols vanish before the split, so they join their neighbours instead of parting them:
    // "and/or" gives one tile, "andor". "Rock & Roll" leaves two spaces in a row, and skipping
    // empty parts gives "rock" and "roll".
    QString kept;
    kept.reserve(term.size());
    for (const QChar c : term) {
        if (!isStrippedSymbol(c))
            kept.append(c);
    }
    return kept.toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QString TermEntry::singleLetters(const QString &term)
{
    // Only spaces go here; the symbols that phrase mode strips remain: "Hi, Bob!" becomes
    // "hi,bob!", seven tiles.
    QString letters = term;
    letters.remove(QLatin1Char(' '));
    return letters.toLower();
}

void TermEntry::computeTiles(TileMode mode) const
{
    if (mode == TileMode::Phrase) {
        m_words = phraseWords(m_term);
        m_wordsComputed = true;
        m_gridTerm = m_words.join(QLatin1Char(' '));
    } else {
        m_gridTerm = singleLetters(m_term);
    }
    m_tilesFor = mode;
}

QString TermEntry::gridTerm() const
{
    const TileMode mode = useSentences() ? TileMode::Phrase : TileMode::Letters;
    // None equals neither mode, so the first read after a record was loaded computes the text.
    if (mode != m_tilesFor)
        computeTiles(mode);
    return m_gridTerm;
}

QStringList TermEntry::gridTermSentence() const
{
    // A flag is needed because an empty list is a valid result: the term "?!" has no words.
    if (!m_wordsComputed) {
        m_words = phraseWords(m_term);
        m_wordsComputed = true;
    }
    return m_words;
}

int TermEntry::symbolsCount() const
{
    if (useSentences())
        return int(gridTermSentence().size());
    return int(gridTerm().size());
}

QString TermEntry::getSymbolByIndex(int i) const
{
    // value() gives a null text for an index outside the list, negative ones included; at() below
    // has no such fallback, hence its range check.
    if (useSentences())
        return gridTermSentence().value(i);
    const QString letters = gridTerm();
    return i >= 0 && i < letters.size() ? QString(letters.at(i)) : QString();
}

int TermEntry::getSentenceTotalScore() const
{
    // "Ice Cream" scores 2 * 3 = 6 here, and 8 for its letters below.
    if (useSentences())
        return int(gridTermSentence().size()) * SCORE_PER_SENTENCE;
    return int(gridTerm().size());
}

int TermEntry::score() const
{
    const ScoreSet *scores = m_owner ? m_owner->scores().get() : nullptr;
    if (!scores)
        return 0;
    return scores->entryScores().value(m_index, 0);
}

void TermEntry::setScore(int rating)
{
    ScoreSet *scores = m_owner ? m_owner->scores().get() : nullptr;
    if (!scores) {
        // A search result or a preview: its rows show no rating to change.
        qCWarning(lcTermEntry) << "rating of term" << m_index << "ignored: its set has no ratings";
        return;
    }
    scores->setScore(m_index, rating);
    notifyOwner(false);
}

void TermEntry::writeExternal(RecordWriter &out) const
{
    // readFields must take the fields in this same order, with the definition ahead of the term.
    out.writeInt(m_index);
    StoredText::write(out, m_definition);
    StoredText::write(out, m_term);
    // An empty address is stored as "NA" and so comes back as "NA", not as an empty text.
    StoredText::write(out, hasImage() ? m_image : NO_IMAGE);
    StoredText::write(out, m_gridTermInitial);
}

void TermEntry::readFields(RecordReader &in)
{
    m_index = in.readInt();
    m_definition = in.readUTF();
    m_term = in.readUTF();
    m_image = in.readUTF();
    m_gridTermInitial = in.readUTF();
    // Most entries have no picture and were never renamed: sharing those texts
    // keeps every saved set's copies out of memory.
    if (m_image == NO_IMAGE)
        m_image = NO_IMAGE;
    // The texts are equal already; the assignment makes both share one buffer and releases the
    // copy just decoded.
    if (m_gridTermInitial == m_term)
        m_gridTermInitial = m_term;
    // The tile text follows at the first read, in the mode of that moment:
    // the same text as computing it now, without cutting every term of every
    // saved set at start-up.
    m_tilesFor = TileMode::None;
    // Words cut from a term held before this read must not outlive it.
    m_wordsComputed = false;
}

void TermEntry::readExternal(RecordReader &in)
{
    m_damaged = false;
    try {
        readFields(in);
    } catch (const RecordError &error) {
        qCWarning(lcTermEntry) << "term entry record" << m_index << "is damaged:" << error.what();
        m_damaged = true;
        // What is left cannot be this entry; taking it keeps the enclosing
        // reader in step.
        while (!in.atEnd())
            in.readByte();
    }
}
