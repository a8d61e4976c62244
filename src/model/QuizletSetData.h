#pragma once

#include "platform/Record.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

// The header of a flash-card service set: id, title, description, the
// service's count of terms and the languages of terms and definitions.
class QuizletSetData : public QObject, public Storable
{
    Q_OBJECT
    Q_PROPERTY(qint32 id READ id WRITE setId NOTIFY changed)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY changed)
    Q_PROPERTY(qint32 term_count READ term_count WRITE setTerm_count NOTIFY changed)
    Q_PROPERTY(QString lang_terms READ lang_terms WRITE setLang_terms NOTIFY changed)
    Q_PROPERTY(QString lang_definitions READ lang_definitions WRITE setLang_definitions NOTIFY changed)
public:
    // An empty header, for the record reader to fill.
    QuizletSetData();
    // A header copied from one set object of the service. A missing title
    // becomes the empty text and a missing language "en", so the record can
    // always store the header; the title and description are shortened to
    // Quizlet::MAX_TEXT_LENGTH.
    explicit QuizletSetData(const QJsonObject &set);

    qint32 id() const { return m_id; }
    void setId(qint32 id);
    const QString &name() const { return m_name; }
    void setName(const QString &name);
    const QString &description() const { return m_description; }
    void setDescription(const QString &description);
    qint32 term_count() const { return m_termCount; }
    void setTerm_count(qint32 count);
    const QString &lang_terms() const { return m_langTerms; }
    void setLang_terms(const QString &lang);
    const QString &lang_definitions() const { return m_langDefinitions; }
    void setLang_definitions(const QString &lang);

    // True when the last read of the record failed part-way (logged).
    bool isDamaged() const { return m_damaged; }

    QString recordAlias() const override { return QStringLiteral("QuizletSetData"); }
    void writeExternal(RecordWriter &out) const override;
    void readExternal(RecordReader &in) override;

Q_SIGNALS:
    void changed();

private:
    template <class T>
    void assign(T &field, const T &value);

    qint32 m_id = 0;
    QString m_name;
    QString m_description;
    qint32 m_termCount = 0;
    QString m_langTerms = QStringLiteral("en");
    QString m_langDefinitions = QStringLiteral("en");
    bool m_damaged = false;
};
