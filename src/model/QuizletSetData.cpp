/*
 * Turns a set object of the service into a header and stores that header as six fields in a fixed
 * order. The setters pass through assign(), which signals real differences, while a read signals
 * once at its end. A broken record does not raise an error to the caller: the flag behind
 * isDamaged() carries the outcome, and QuizletTermSet::readExternal() looks at it.
 */
#include "model/QuizletSetData.h"

#include "model/Quizlet.h"
#include "model/StoredText.h"
#include "utils/Utils.h"

#include <QJsonValue>
#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcSetData, "tallow.model.termsets")

const bool registered = (RecordRegistry::add<QuizletSetData>(), true);

QString textOr(const QJsonValue &value, const QString &fallback)
{
    // An empty string is still a string, so an empty language stays empty and does not become
    // "en".
    return value.isString() ? value.toString() : fallback;
}
} // namespace

QuizletSetData::QuizletSetData() = default;

QuizletSetData::QuizletSetData(const QJsonObject &set)
    : m_id(qint32(set.value(QLatin1String("id")).toInteger())),
      m_name(Utils::shortened(textOr(set.value(QLatin1String("title")), QString("")), Quizlet::MAX_TEXT_LENGTH)),
      m_description(Utils::shortened(textOr(set.value(QLatin1String("description")), QString("")),
                                     Quizlet::MAX_TEXT_LENGTH)),
      m_termCount(qint32(set.value(QLatin1String("term_count")).toInteger())),
      m_langTerms(textOr(set.value(QLatin1String("lang_terms")), QStringLiteral("en"))),
      m_langDefinitions(textOr(set.value(QLatin1String("lang_definitions")), QStringLiteral("en")))
{
}

template <class T>
void QuizletSetData::assign(T &field, const T &value)
{
    // QuizletTermSet notes a change of its own on every changed(), so an equal value has to stay
    // silent.
    if (field == value)
        return;
    field = value;
    Q_EMIT changed();
}

void QuizletSetData::setId(qint32 id) { assign(m_id, id); }
void QuizletSetData::setName(const QString &name) { assign(m_name, name); }
void QuizletSetData::setDescription(const QString &description) { assign(m_description, description); }
void QuizletSetData::setTerm_count(qint32 count) { assign(m_termCount, count); }
void QuizletSetData::setLang_terms(const QString &lang) { assign(m_langTerms, lang); }
void QuizletSetData::setLang_definitions(const QString &lang) { assign(m_langDefinitions, lang); }

void QuizletSetData::writeExternal(RecordWriter &out) const
{
    out.writeInt(m_id);
    StoredText::write(out, m_name);
    StoredText::write(out, m_description);
    out.writeInt(m_termCount);
    StoredText::write(out, m_langTerms);
    StoredText::write(out, m_langDefinitions);
}

void QuizletSetData::readExternal(RecordReader &in)
{
    // Cleared first, so that a second read does not inherit an earlier failure.
    m_damaged = false;
    try {
        m_id = in.readInt();
        m_name = in.readUTF();
        m_description = in.readUTF();
        m_termCount = in.readInt();
        m_langTerms = in.readUTF();
        m_langDefinitions = in.readUTF();
    } catch (const RecordError &error) {
        // The fields before the failure are new and the others keep their former values: if the
        // term count fails, the id, name and description are already replaced.
        qCWarning(lcSetData) << "header record of set" << m_id << "is damaged:" << error.what();
        m_damaged = true;
        while (!in.atEnd())
            in.readByte();
    }
    // Sent after a failure too, since some fields may have changed.
    Q_EMIT changed();
}
