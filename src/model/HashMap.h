#pragma once

#include "platform/EventDispatcher.h"
#include "platform/Record.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <concepts>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>

// A key of a HashMap: an integer or a text. An integer and its decimal text
// are the same key, so maps read back from a store (text keys) still answer
// lookups by numeric id. A default-made key, or a null text, is absent.
class HashKey
{
public:
    HashKey() = default;
    template <std::integral I>
    HashKey(I number) : m_key(qint64(number)) {}
    HashKey(const QString &text) : m_key(text.isNull() ? Key() : Key(text)) {}
    HashKey(const char *text) : HashKey(QString::fromUtf8(text)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(m_key); }
    bool isInteger() const { return std::holds_alternative<qint64>(m_key); }
    // The text form that identifies the key: integers in decimal.
    QString toString() const;

    friend bool operator==(const HashKey &a, const HashKey &b)
    {
        if (a.isNull() || b.isNull())
            return a.isNull() == b.isNull();
        const auto an = a.asInteger(), bn = b.asInteger();
        if (an || bn)
            return an == bn;
        return std::get<QString>(a.m_key) == std::get<QString>(b.m_key);
    }
    friend size_t qHash(const HashKey &key, size_t seed = 0)
    {
        if (const auto number = key.asInteger())
            return ::qHash(*number, seed);
        const auto *text = std::get_if<QString>(&key.m_key);
        return text ? ::qHash(*text, seed) : seed;
    }

private:
    // The integer a key stands for: an integer key, or a text that is an
    // integer's decimal form ("42", "-7", "0"; not "042" or "+1").
    std::optional<qint64> asInteger() const;

    using Key = std::variant<std::monostate, qint64, QString>;
    Key m_key;
};

// The part of every HashMap that views bind to: its length and the signals
// that tell where the parallel key and value lists changed. The map is also an
// event dispatcher for listeners that bind through the bus, but it dispatches
// no event of its own.
class HashMapBase : public QObject, public EventDispatcher
{
    Q_OBJECT
    Q_PROPERTY(int length READ length NOTIFY lengthChanged)
public:
    virtual int length() const = 0;
    const QList<HashKey> &keys() const { return m_keys; }

Q_SIGNALS:
    void pairAppended(int index);
    void pairRemoved(int index);
    void cleared();
    void lengthChanged();

protected:
    QList<HashKey> m_keys;
};

template <class T>
class HashMap;

namespace hashmap_detail {
// The stored form exists only for maps whose values are records.
template <class T, bool = std::is_base_of_v<Storable, T>>
class Record
{
};

template <class T>
class Record<T, true> : public Storable
{
public:
    QString recordAlias() const override { return QStringLiteral("HashMap"); }
    void writeExternal(RecordWriter &out) const override;
    void readExternal(RecordReader &in) override;
};
} // namespace hashmap_detail

// A map from keys to shared values that also keeps its pairs in insertion
// order, as the parallel lists keys() and values(). An absent (null) value
// counts as no value.
//
// A map of records is itself a record. All maps share the alias "HashMap",
// and the registry reads that alias as the profile's map of QuizletScoreSet;
// an owner that keeps a map of other records writes its body inline, with
// writeExternal/readExternal, rather than as a nested record.
template <class T>
class HashMap : public HashMapBase, public hashmap_detail::Record<T>
{
public:
    using Value = std::shared_ptr<T>;

    // Replacing a key's value moves its pair to the end; putting the value the
    // key already holds changes nothing; putting null removes the key.
    void putEntry(const HashKey &key, Value value)
    {
        if (key.isNull())
            return;
        // One look-up for the common case, a key not yet in the map.
        const qsizetype before = m_hash.size();
        Value &slot = m_hash[key];
        const bool added = m_hash.size() != before;
        if (!added && slot == value)
            return;
        if (added && !value) {
            m_hash.remove(key);
            return;
        }
        if (added) {
            slot = value;
        } else {
            removeAt(indexOf(key));
            if (!value)
                return;
            m_hash.insert(key, value);
        }
        m_keys.append(key);
        m_values.append(std::move(value));
        Q_EMIT pairAppended(int(m_values.size()) - 1);
        Q_EMIT lengthChanged();
    }

    // Room for n pairs, for a reader that knows how many follow.
    void reserve(qsizetype n)
    {
        m_hash.reserve(n);
        m_keys.reserve(n);
        m_values.reserve(n);
    }

    Value getEntry(const HashKey &key) const { return key.isNull() ? Value() : m_hash.value(key); }
    Value operator[](const HashKey &key) const { return getEntry(key); }
    bool ContainsKey(const HashKey &key) const { return !key.isNull() && m_hash.contains(key); }

    void remove(const HashKey &key)
    {
        if (ContainsKey(key))
            removeAt(indexOf(key));
    }

    void removeMembers(const QList<HashKey> &keys)
    {
        for (const HashKey &key : keys)
            remove(key);
    }

    void clear()
    {
        if (m_values.isEmpty())
            return;
        m_hash.clear();
        m_keys.clear();
        m_values.clear();
        Q_EMIT cleared();
        Q_EMIT lengthChanged();
    }

    int length() const override { return int(m_values.size()); }
    const QList<Value> &values() const { return m_values; }

private:
    qsizetype indexOf(const HashKey &key) const { return m_keys.indexOf(key); }

    void removeAt(qsizetype index)
    {
        m_hash.remove(m_keys[index]);
        m_keys.removeAt(index);
        m_values.removeAt(index);
        Q_EMIT pairRemoved(int(index));
        Q_EMIT lengthChanged();
    }

    QHash<HashKey, Value> m_hash;
    QList<Value> m_values;
};

// Stored form: the pair count (32-bit), then per pair the key as text and the
// value as a nested record.
template <class T>
void hashmap_detail::Record<T, true>::writeExternal(RecordWriter &out) const
{
    const auto &map = static_cast<const HashMap<T> &>(*this);
    out.writeInt(qint32(map.length()));
    for (qsizetype i = 0; i < map.length(); ++i) {
        out.writeUTF(map.keys()[i].toString());
        out.writeRecord(*map.values()[i]);
    }
}

template <class T>
void hashmap_detail::Record<T, true>::readExternal(RecordReader &in)
{
    auto &map = static_cast<HashMap<T> &>(*this);
    const qint32 count = in.readInt();
    // A key text (2 bytes at least) and a nested record (alias and length, 6).
    in.requireCount(count, 8);
    for (qint32 i = 0; i < count; ++i) {
        const QString key = in.readUTF();
        map.putEntry(key, std::shared_ptr<T>(in.template readRecordOf<T>()));
    }
}
