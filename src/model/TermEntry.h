#pragma once

#include "platform/Record.h"

#include <QString>
#include <QStringList>

class TermSet;

// One term of a term set: the term to find, its definition (the hint), an
// optional picture and, through the owning set's rating list, its rating.
// It also cuts the term into the texts shown on the board's tiles: its words
// in phrase mode, its characters in single-letter mode. The mode follows the
// player's tile-text option at every read, so a changed option takes effect
// at the next use without any call.
//
// An entry is a plain value owned by its set: a saved set holds hundreds, and
// start-up reads every one. Views that show entries bind to the set, which
// signals each change of an entry (TermSet::entryChanged).
class TermEntry : public Storable
{
public:
    // The points of one word tile when no hint was given.
    static constexpr int SCORE_PER_SENTENCE = 3;
    // The picture address of an entry without a picture.
    static inline const QString NO_IMAGE = QStringLiteral("NA");

    // An empty entry, for the record reader to fill.
    TermEntry();
    // Computes the tile text for the current mode at once.
    TermEntry(const QString &term, const QString &definition, const QString &image = QString());

    int index() const { return m_index; }
    void setIndex(int index);
    TermSet *owner() const { return m_owner; }
    void setOwner(TermSet *owner) { m_owner = owner; }

    const QString &term() const { return m_term; }
    const QString &definition() const { return m_definition; }
    void setDefinition(const QString &definition);
    // May be a web address or a local picture file; see hasImage().
    const QString &image() const { return m_image; }
    void setImage(const QString &image);
    // False for an absent address, the empty text and "NA" alike.
    bool hasImage() const { return hasImage(m_image); }
    static bool hasImage(const QString &image);
    const QString &gridTermInitial() const { return m_gridTermInitial; }

    // True unless the player chose single-letter tiles.
    static bool useSentences();

    // The cleaned term: the tile words joined by single spaces in phrase mode,
    // the characters without spaces in single-letter mode.
    QString gridTerm() const;
    // The tile words of phrase mode, whatever mode is on.
    QStringList gridTermSentence() const;
    // The number of tiles, and tile i (a null text past the end).
    int symbolsCount() const;
    QString getSymbolByIndex(int i) const;
    int getSentencePerWordScore() const { return SCORE_PER_SENTENCE; }
    // 3 points a word in phrase mode, one a character in single-letter mode.
    int getSentenceTotalScore() const;

    // The rating in the owner's rating list: 0 (red) where the list has no
    // position for this entry, or when the owner has no list at all. Writing
    // without a list is ignored (logged).
    int score() const;
    void setScore(int rating);

    // The tile texts of the two modes, as the board uses them.
    static QStringList phraseWords(const QString &term);
    static QString singleLetters(const QString &term);

    // True when the last read of the record failed part-way (logged); the
    // entry keeps the fields read before the failure.
    bool isDamaged() const { return m_damaged; }

    static inline const QString RECORD_ALIAS = QStringLiteral("TermEntry");
    QString recordAlias() const override { return RECORD_ALIAS; }
    void writeExternal(RecordWriter &out) const override;
    // Swallows a failure (logged): see isDamaged().
    void readExternal(RecordReader &in) override;
    // The same fields, raising RecordError on damage; for a reader that reads
    // the entries of a set in place.
    void readFields(RecordReader &in);

private:
    enum class TileMode { None, Phrase, Letters };
    void computeTiles(TileMode mode) const;
    // Tells the owner of a change; `stored` when the owner's record changed too.
    void notifyOwner(bool stored);

    int m_index = 0;
    TermSet *m_owner = nullptr;
    QString m_term;
    QString m_definition;
    QString m_image;
    QString m_gridTermInitial;
    bool m_damaged = false;

    // Derived from the term; the term never changes once the entry is made.
    mutable TileMode m_tilesFor = TileMode::None;
    mutable QString m_gridTerm;
    mutable QStringList m_words;
    mutable bool m_wordsComputed = false;
};
