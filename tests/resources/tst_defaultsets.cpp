/*
 * Reads the JSON files of both phrasal verb collections from the resources and checks them against
 * the rules for headers, terms and definitions. collection() runs once per language and follows
 * ids and terms from file to file within it; a second test reads the files again to compare ids
 * between the languages. Both depend on readSet(), which returns an empty object on failure, and
 * on the two constants for files and terms, which must be changed together with the data.
 */
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

// The embedded default sets must all install and all be playable: a term the
// board cannot lay out or a broken header would only show up on a player's
// first start.
class TestDefaultSets : public QObject
{
    Q_OBJECT

private:
    static constexpr int kFilesPerCollection = 10;
    static constexpr int kTermsPerSet = 25;

    static QString filePath(const QString &collection, int number)
    {
        // Numbers start at 1: filePath("English", 3) ends in PhrasalVerbs_English/data3.json.
        return QStringLiteral(":/resources/defaultdata/PhrasalVerbs_%1/data%2.json").arg(collection).arg(number);
    }

    // Reads one file as the installer does (UTF-8, doubled backslashes folded)
    // and returns its only set object.
    static QJsonObject readSet(const QString &path)
    {
        QFile file(path);
        // The warning gives the cause, and the empty object makes the caller fail: one test checks
        // isEmpty(), the other gets -1 for the missing id.
        if (!file.open(QIODevice::ReadOnly)) {
            qWarning() << "cannot open" << path;
            return {};
        }
        QString text = QString::fromUtf8(file.readAll());
        // In C++ source each backslash is written twice, so this turns two into one. It has to
        // happen before parsing: a doubled backslash followed by n becomes a line break in JSON,
        // where it would otherwise stay a backslash and a letter.
        text.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
        if (error.error != QJsonParseError::NoError || !doc.isArray() || doc.array().size() != 1
            || !doc.array().first().isObject()) {
            qWarning() << path << "is not an array of one set object:" << error.errorString();
            return {};
        }
        return doc.array().first().toObject();
    }

    // The words the board shows for a term in phrase mode.
    static QStringList phraseWords(const QString &term)
    {
        // Hyphens and apostrophes are not in this list, so they stay part of their word.
        static const QRegularExpression stripped(QStringLiteral("[,.\"`|&()\\[\\]{}<>?!/\\\\¿]"));
        QString cleaned = term;
        cleaned.remove(stripped);
        // Runs of spaces leave no empty words, so "Look  up!" gives "look" and "up".
        return cleaned.toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }

    static bool hasJapanese(const QString &text)
    {
        // Covers hiragana, katakana and the common block of Chinese characters. Japanese
        // punctuation such as the full stop lies outside and does not count.
        static const QRegularExpression japanese(QStringLiteral("[\\x{3040}-\\x{30FF}\\x{4E00}-\\x{9FFF}]"));
        return japanese.match(text).hasMatch();
    }

private slots:
    void collection_data()
    {
        QTest::addColumn<QString>("collection");
        QTest::addColumn<bool>("japaneseGloss");
        QTest::newRow("english") << QStringLiteral("English") << false;
        QTest::newRow("japanese") << QStringLiteral("Japanese") << true;
    }

    void collection()
    {
        QFETCH(QString, collection);
        QFETCH(bool, japaneseGloss);

        // Starting at 0 makes the first id positive, and each later file must have a higher one. A
        // missing id is read as -1 and fails.
        qint64 previousId = 0;
        QSet<QString> termsInCollection;
        for (int number = 1; number <= kFilesPerCollection; ++number) {
            const QString path = filePath(collection, number);
            const QJsonObject set = readSet(path);
            QVERIFY2(!set.isEmpty(), qPrintable(path));

            const qint64 id = set.value(QStringLiteral("id")).toInteger(-1);
            QVERIFY2(id > previousId, qPrintable(path));
            previousId = id;

            const QString title = set.value(QStringLiteral("title")).toString();
            // Takes the whole number at the end of the title, with trailing spaces allowed. The
            // file data7 needs a title ending in 7; "07" fails, as the texts are compared, and so
            // does a title without a number.
            static const QRegularExpression titleNumber(QStringLiteral("\\b(\\d+)\\s*$"));
            QCOMPARE(titleNumber.match(title).captured(1), QString::number(number));

            // toString() gives an empty text for a missing or null value too, so the type is
            // checked separately.
            QVERIFY(set.value(QStringLiteral("description")).isString());
            QCOMPARE(set.value(QStringLiteral("description")).toString(), QString());
            // The header and the real length of the array are each compared with the same
            // constant, so they must also agree with each other.
            QCOMPARE(set.value(QStringLiteral("term_count")).toInt(), kTermsPerSet);
            QCOMPARE(set.value(QStringLiteral("lang_terms")).toString(), QStringLiteral("en"));
            // Holds for the Japanese collection too, although its definitions open with a Japanese
            // gloss.
            QCOMPARE(set.value(QStringLiteral("lang_definitions")).toString(), QStringLiteral("en"));

            const QJsonArray terms = set.value(QStringLiteral("terms")).toArray();
            QCOMPARE(terms.size(), kTermsPerSet);
            QSet<QString> termsInSet;
            for (const QJsonValue &value : terms) {
                const QJsonObject entry = value.toObject();
                const QString term = entry.value(QStringLiteral("term")).toString();
                const QString definition = entry.value(QStringLiteral("definition")).toString();
                // Names the file and the term in a failure message; kept in a variable so that the
                // pointers from constData() stay valid through the checks below.
                const QByteArray where = (path + QStringLiteral(": ") + term).toUtf8();

                QVERIFY2(entry.contains(QStringLiteral("id")), where.constData());
                // A missing key would give an undefined value, which is not null, so the key must
                // be present and hold null.
                QVERIFY2(entry.value(QStringLiteral("image")).isNull(), where.constData());
                QVERIFY2(term.size() >= 2 && term.size() <= 150, where.constData());
                QVERIFY2(term == term.trimmed(), where.constData());
                // A repeat within the file is caught here, one from an earlier file of the
                // collection by the next check. Upper and lower case count as different.
                QVERIFY2(!termsInSet.contains(term), where.constData());
                termsInSet.insert(term);
                QVERIFY2(!termsInCollection.contains(term), where.constData());
                termsInCollection.insert(term);

                // Phrase mode: every character is kept as typed, at most ten
                // word tiles, and no two tiles that a length-and-initial hint
                // could not tell apart.
                const QStringList words = phraseWords(term);
                // Any character that phraseWords() strips and any double space makes the two sides
                // differ, so "look up!" would fail against "look up".
                QVERIFY2(words.join(QLatin1Char(' ')) == term.toLower(), where.constData());
                QVERIFY2(!words.isEmpty() && words.size() <= 10, where.constData());
                QSet<QString> shapes;
                for (const QString &word : words) {
                    // "turn" becomes "t4", and so would "take", so a term with both words fails.
                    // "put up with" gives p3, u2 and w4 and passes.
                    const QString shape = word.left(1) + QString::number(word.size());
                    QVERIFY2(!shapes.contains(shape), where.constData());
                    shapes.insert(shape);
                }

                QVERIFY2(!definition.trimmed().isEmpty(), where.constData());
                // The gap of at least four underscores is where the term belongs; the next check
                // makes sure that the term is not printed beside it in one piece.
                QVERIFY2(definition.contains(QStringLiteral("____")), where.constData());
                QVERIFY2(!definition.contains(term, Qt::CaseInsensitive), where.constData());
                // A Japanese gloss comes before the English example.
                static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
                // Works both ways: the Japanese collection needs such characters in each
                // definition, and the English one must have none.
                QCOMPARE(hasJapanese(definition), japaneseGloss);
                // Looks at the text before the first Latin letter. Without any Latin letter
                // indexOf() gives -1, and left(-1) returns the whole text.
                if (japaneseGloss)
                    QVERIFY2(hasJapanese(definition.left(definition.indexOf(latin))), where.constData());
            }
        }
    }

    void idsAreUniqueAcrossCollections()
    {
        // Shared by both languages, unlike the rising order in collection(), which starts again
        // for each of them.
        QSet<qint64> ids;
        for (const QString &collection : {QStringLiteral("English"), QStringLiteral("Japanese")}) {
            for (int number = 1; number <= kFilesPerCollection; ++number) {
                const qint64 id = readSet(filePath(collection, number)).value(QStringLiteral("id")).toInteger(-1);
                // Also catches a file that could not be read, whose id comes back as -1.
                QVERIFY(id > 0);
                QVERIFY2(!ids.contains(id), qPrintable(filePath(collection, number)));
                ids.insert(id);
            }
        }
        QCOMPARE(ids.size(), 2 * kFilesPerCollection);
    }
};

QTEST_GUILESS_MAIN(TestDefaultSets)
#include "tst_defaultsets.moc"
