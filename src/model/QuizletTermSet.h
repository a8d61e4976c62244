#pragma once

#include "model/QuizletScoreSet.h"
#include "model/QuizletSetData.h"
#include "model/TermSet.h"
#include "platform/Record.h"

#include <memory>

// A set of the flash-card service, the only kind of set the game makes: a
// search result (header only), a downloaded, installed or saved set. It is
// identified everywhere by the service's numeric set id.
class QuizletTermSet : public TermSet, public Storable
{
    Q_OBJECT
    Q_PROPERTY(QuizletSetData *set READ setData NOTIFY setChanged)
    Q_PROPERTY(qint32 quizletID READ quizletID NOTIFY setChanged)
public:
    explicit QuizletTermSet(std::shared_ptr<QuizletSetData> header = nullptr);
    ~QuizletTermSet() override;

    // The header; a download replaces it.
    const std::shared_ptr<QuizletSetData> &set() const { return m_set; }
    QuizletSetData *setData() const { return m_set.get(); }
    void setSet(std::shared_ptr<QuizletSetData> header);

    // The header's id; 0 without a header.
    qint32 quizletID() const { return m_set ? m_set->id() : 0; }

    // The header's title (a null text without a header). Assigning another
    // name raises std::logic_error "Name is read only in QTS"; assigning the
    // current one does nothing.
    QString name() const override;
    void setName(const QString &name) override;

    QString lang_terms() const override;
    QString lang_definitions() const override;
    // The number of entries, or the header's count while there are none.
    int termCount() const override;

    // Fresh ratings at the profile's default rating, one per entry. The
    // caller adds them to the profile (PlayerProfile::addScore).
    void initializeScores();
    // The ratings as the profile keeps them; null before they are set.
    std::shared_ptr<QuizletScoreSet> quizletScores() const;

    // Outcome of the last record read. A damaged record (logged) leaves the
    // set with the header and the entries read before the damage.
    bool isDamaged() const { return m_damaged; }

    // Takes the ratings the profile keeps for this set, or, where it has none,
    // fresh ones as for a newly saved set, added to the profile; gives whether
    // the profile had them. The store calls it once the set's record is read:
    // the reader never reaches into the profile, whose store may be the one
    // being read.
    bool takeScoresFromProfile();

    QString recordAlias() const override { return QStringLiteral("QuizletTermSet"); }
    std::optional<quint64> lastChange() const override { return lastChangeStamp(); }
    void writeExternal(RecordWriter &out) const override;
    void readExternal(RecordReader &in) override;

Q_SIGNALS:
    void setChanged();

private:
    static std::shared_ptr<TermEntry> readEntry(RecordReader &in);
    static void skipEntry(RecordReader &in);
    void deferEntries(const RecordReader &in, qint64 from, qint64 to, qint32 count);

    std::shared_ptr<QuizletSetData> m_set;
    QMetaObject::Connection m_headerConnection;
    bool m_damaged = false;
    // The stored entries not read yet, as they came from the record.
    SharedBytes m_deferredBytes;
};
