#pragma once

#include "model/HashMap.h"
#include "model/ScoreSet.h"
#include "model/TermEntry.h"
#include "platform/EventDispatcher.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

// A list of terms with what does not depend on where it came from: the name,
// the entries by index, the ratings (kept in the profile, not in the set's
// record) and the selection flag of the list rows. Every set in the game is a
// QuizletTermSet.
class TermSet : public QObject, public EventDispatcher
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(bool checked READ checked WRITE setChecked NOTIFY checkedChanged)
    Q_PROPERTY(int termCount READ termCount NOTIFY entriesChanged)
public:
    // Sent by totalWordScores() after the rating totals were recounted.
    static inline const QString TOTALS_CHANGED = QStringLiteral("totalsChanged");

    TermSet();
    ~TermSet() override;

    virtual QString name() const { return m_name; }
    virtual void setName(const QString &name);

    // Entry index to entry, in insertion order; an entry's index is its key
    // and its position in the rating list.
    // Entries whose reading was deferred are read here, at their first use.
    HashMap<TermEntry> &entries()
    {
        readDeferredEntries();
        return *m_entries;
    }
    const HashMap<TermEntry> &entries() const
    {
        readDeferredEntries();
        return *m_entries;
    }
    // The number of entries, without reading deferred ones.
    int entryCount() const { return m_deferredReader ? m_deferredCount : m_entries->length(); }

    // One rating per entry index; null until the set is saved or restored.
    const std::shared_ptr<ScoreSet> &scores() const { return m_scores; }
    void setScores(std::shared_ptr<ScoreSet> scores);

    bool checked() const { return m_checked; }
    void setChecked(bool checked);

    virtual QString lang_terms() const { return QStringLiteral("en"); }
    virtual QString lang_definitions() const { return QStringLiteral("en"); }
    virtual int termCount() const { return entryCount(); }

    // Appends an entry made from the texts, under the next free index.
    std::shared_ptr<TermEntry> addWord(const QString &term, const QString &definition,
                                       const QString &image = QString());
    // Drops every entry for a new, empty collection (a download refills it).
    void resetWords();
    // Recounts the rating totals, then sends "totalsChanged".
    void totalWordScores();
    // True when the set has no entries or any entry is not green.
    bool anyImperfect() const;

    // The stamp of the last change to what the set's record stores (its
    // name, header and entries; not its ratings or selection).
    quint64 lastChangeStamp() const { return m_lastChange; }
    void noteChange() { m_lastChange = Storable::nextChangeStamp(); }

Q_SIGNALS:
    void nameChanged();
    void entriesChanged();
    // An entry's definition, picture or rating changed.
    void entryChanged(int index);
    void scoresChanged();
    void checkedChanged();

protected:
    // Puts an entry read from a record under its stored key.
    void adoptEntry(const HashKey &key, std::shared_ptr<TermEntry> entry);
    // Leaves `count` entries to `reader`, which adopts them at their first
    // use; their texts are then decoded for a set the player plays.
    void deferEntries(int count, std::function<void()> reader);
    bool entriesDeferred() const { return bool(m_deferredReader); }

private:
    void readDeferredEntries() const;

    QString m_name;
    std::unique_ptr<HashMap<TermEntry>> m_entries;
    mutable std::function<void()> m_deferredReader;
    int m_deferredCount = 0;
    std::shared_ptr<ScoreSet> m_scores;
    bool m_checked = false;
    quint64 m_lastChange = Storable::nextChangeStamp();
};
