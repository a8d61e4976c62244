/*
 * Checks the reading of embedded assets through a holder's properties, and two text helpers: one
 * that decodes HTML references and one that shortens a text to a length. The asset tests use real
 * files, which initTestCase writes to a temporary directory before any holder is built. A holder
 * takes its paths from g_assetPath when it is constructed. The text tests are tables of input and
 * expected output.
 */
#include "utils/EmbeddedDataUtil.h"
#include "utils/Utils.h"

#include <QDataStream>
#include <QObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// It is empty until initTestCase fills it, so a holder built earlier would name no file.
QString g_assetPath;

// A holder as the game's are: each property names an embedded asset.
class AssetHolder
{
    Q_GADGET
    Q_PROPERTY(QString ba MEMBER ba)
    Q_PROPERTY(QString paths MEMBER paths)
    Q_PROPERTY(QString missing MEMBER missing)

public:
    // This is the asset that is read when the caller gives no name.
    QString ba = g_assetPath;
    QString paths = g_assetPath + QStringLiteral(".paths");
    QString missing = QStringLiteral(":/no/such/asset.bin");
};

// An asset table: its writable properties are its entries; the read-only
// one is not an entry.
class SoundTable : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString click MEMBER click)
    Q_PROPERTY(QString chime MEMBER chime)
    Q_PROPERTY(int count READ count CONSTANT)

public:
    // The property has neither WRITE nor MEMBER, so it is not writable and must not show up among
    // the entries.
    int count() const { return 2; }
    QString click;
    QString chime;
};

} // namespace

class TestUtilities : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void embeddedArraysAreFreshCopies();
    void unknownOrUnreadableAssetsGiveEmptyArrays();
    void propertyNamesAreTheWritableEntries();

    void htmlUnescape_data();
    void htmlUnescape();
    void shortened_data();
    void shortened();

private:
    // The directory and its files are deleted together with the test object, so they last for all
    // the tests.
    QTemporaryDir m_dir;
};

void TestUtilities::initTestCase()
{
    // A failure here ends initTestCase, and QtTest then runs none of the tests that need the
    // files.
    QVERIFY(m_dir.isValid());
    g_assetPath = m_dir.filePath(QStringLiteral("asset.bin"));
    QFile ba(g_assetPath);
    QVERIFY(ba.open(QIODevice::WriteOnly));
    ba.write(QByteArray::fromHex("0001020304050607"));
    // Closing writes out the buffered bytes. The second file is closed by its destructor at the
    // end of the function.
    ba.close();
    QFile paths(g_assetPath + QStringLiteral(".paths"));
    QVERIFY(paths.open(QIODevice::WriteOnly));
    paths.write("paths");
}

void TestUtilities::embeddedArraysAreFreshCopies()
{
    QByteArray first = EmbeddedDataUtil::getEmbeddedByteArray<AssetHolder>();
    QCOMPARE(first, QByteArray::fromHex("0001020304050607"));
    QCOMPARE(EmbeddedDataUtil::getEmbeddedByteArray<AssetHolder>(QStringLiteral("paths")), QByteArray("paths"));

    // One reader's position, byte order and writes leave the next array alone.
    QDataStream reader(&first, QIODevice::ReadWrite);
    // Read in this order, the bytes 00 01 02 03 give 0x03020100.
    reader.setByteOrder(QDataStream::LittleEndian);
    quint32 word = 0;
    reader >> word;
    QCOMPARE(word, 0x03020100u);
    // The read moved the position to 4, so this overwrites the last four bytes of the first array.
    reader << quint32(0xffffffff);

    QByteArray second = EmbeddedDataUtil::getEmbeddedByteArray<AssetHolder>();
    QCOMPARE(second, QByteArray::fromHex("0001020304050607"));
    QDataStream next(second);
    next >> word;
    // A new stream starts at position 0 in QDataStream's default big-endian order, so the same
    // four bytes now give 0x00010203.
    QCOMPARE(word, 0x00010203u);
}

void TestUtilities::unknownOrUnreadableAssetsGiveEmptyArrays()
{
    // The expected warning is announced before the call that logs it. If it did not come, the test
    // would fail.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("holds no asset named sounds"));
    QVERIFY(EmbeddedDataUtil::getEmbeddedByteArray<AssetHolder>(QStringLiteral("sounds")).isEmpty());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("asset.bin cannot be read"));
    QVERIFY(EmbeddedDataUtil::getEmbeddedByteArray<AssetHolder>(QStringLiteral("missing")).isEmpty());
}

void TestUtilities::propertyNamesAreTheWritableEntries()
{
    QStringList names = EmbeddedDataUtil::getPropertyNames<SoundTable>();
    // Sorted so that the check does not depend on the order in which the names are listed.
    names.sort();
    // objectName is QObject's own, not an entry of the table.
    QCOMPARE(names, QStringList({"chime", "click"}));

    names = EmbeddedDataUtil::getPropertyNames<AssetHolder>();
    names.sort();
    // MEMBER makes a property readable and writable, so all three count, even the one whose file
    // does not exist.
    QCOMPARE(names, QStringList({"ba", "missing", "paths"}));
}

void TestUtilities::htmlUnescape_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << QStringLiteral("der Hund") << QStringLiteral("der Hund");
    QTest::newRow("empty") << QStringLiteral("") << QStringLiteral("");
    QTest::newRow("spaces kept") << QStringLiteral("  two spaces  ") << QStringLiteral("  two spaces  ");
    // The service's own encodings.
    QTest::newRow("ampersand") << QStringLiteral("salt &amp; pepper") << QStringLiteral("salt & pepper");
    QTest::newRow("apostrophe") << QStringLiteral("don&#39;t") << QStringLiteral("don't");
    QTest::newRow("quotes") << QStringLiteral("&quot;go on!&quot;") << QStringLiteral("\"go on!\"");
    QTest::newRow("xml entities") << QStringLiteral("&lt;a&gt; &apos;c&apos;") << QStringLiteral("<a> 'c'");
    // Everyday text that starts no reference stays as it is.
    QTest::newRow("R&D") << QStringLiteral("R&D") << QStringLiteral("R&D");
    QTest::newRow("rock & roll") << QStringLiteral("rock & roll") << QStringLiteral("rock & roll");
    QTest::newRow("AT&T") << QStringLiteral("AT&T") << QStringLiteral("AT&T");
    QTest::newRow("fish&chips") << QStringLiteral("fish&chips") << QStringLiteral("fish&chips");
    QTest::newRow("a < b") << QStringLiteral("a < b") << QStringLiteral("a < b");
    QTest::newRow("x<y") << QStringLiteral("x<y") << QStringLiteral("x<y");
    QTest::newRow("trailing ampersand") << QStringLiteral("this &") << QStringLiteral("this &");
    // A reference needs a known name and its closing semicolon; without either, the text stays as
    // written.
    QTest::newRow("unknown name") << QStringLiteral("&bogus; &amp") << QStringLiteral("&bogus; &amp");
    QTest::newRow("names are case-sensitive") << QStringLiteral("&AMP; &Eacute;&eacute;")
                                              << QStringLiteral("&AMP; Éé");
    QTest::newRow("reference without digits") << QStringLiteral("&#; &#x; &#xg;") << QStringLiteral("&#; &#x; &#xg;");
    // Tags are text like any other: these texts are only ever shown as plain text.
    QTest::newRow("begins with a tag") << QStringLiteral("<b>run</b> out") << QStringLiteral("<b>run</b> out");
    QTest::newRow("tag in the middle") << QStringLiteral("first <b>bold</b> rest")
                                       << QStringLiteral("first <b>bold</b> rest");
    QTest::newRow("declaration") << QStringLiteral("<!DOCTYPE x [<!ENTITY e \"boom\">]>&e;")
                                 << QStringLiteral("<!DOCTYPE x [<!ENTITY e \"boom\">]>&e;");
    // HTML's named entities.
    QTest::newRow("nbsp") << QStringLiteral("a&nbsp;b") << QStringLiteral("a\u00A0b");
    QTest::newRow("Latin-1 letters") << QStringLiteral("caf&eacute; &Uuml;ber na&iuml;ve &szlig;")
                                     << QStringLiteral("café Über naïve ß");
    QTest::newRow("symbols") << QStringLiteral("&copy; &euro;5 &ndash; &hellip; &rarr; &alpha;&Omega; &hearts;")
                             << QStringLiteral("© €5 – … → αΩ ♥");
    // The two ends of the table are where a search that is off by one would miss.
    QTest::newRow("first and last of the table") << QStringLiteral("&AElig;&zwnj;") << QStringLiteral("Æ\u200C");
    // Numeric references, as HTML reads them.
    QTest::newRow("decimal reference") << QStringLiteral("caf&#233;") << QStringLiteral("café");
    QTest::newRow("hex reference") << QStringLiteral("&#x65E5;&#X672c;") << QStringLiteral("日本");
    // 128512 is 0x1F600, above 0xFFFF, so each reference becomes two UTF-16 units.
    QTest::newRow("beyond the BMP") << QStringLiteral("&#128512;&#x1F600;") << QStringLiteral("😀😀");
    // HTML reads the numbers from 128 to 159 as Windows-1252, so 146 is a curly apostrophe, 150 a
    // dash and 128 the euro sign, not control characters.
    QTest::newRow("Windows-1252 range") << QStringLiteral("it&#146;s &#150; &#128;") << QStringLiteral("it’s – €");
    // Zero, a lone surrogate, 1114112 (one past the last code point, 0x10FFFF) and a number too
    // large for an integer each give the replacement character.
    QTest::newRow("no character") << QStringLiteral("a&#0;b&#xD800;c&#1114112;d&#99999999999999999999;")
                                  << QStringLiteral("a\uFFFDb\uFFFDc\uFFFDd\uFFFD");
    // Control characters are dropped, however they come; layout whitespace stays.
    QTest::newRow("NUL") << QStringLiteral("go") + QChar(0) + QStringLiteral(" on") << QStringLiteral("go on");
    // The literal is split after \x1B because a hex escape would take the following "b" as another
    // digit.
    QTest::newRow("controls") << QStringLiteral("a\x01\x1B" "b\u007F\u0085c") << QStringLiteral("abc");
    // 129 has no character in Windows-1252, so it remains a control character and is dropped like
    // the others.
    QTest::newRow("control references") << QStringLiteral("a&#1;&#x1b;b&#127;&#129;") << QStringLiteral("ab");
    QTest::newRow("whitespace kept") << QStringLiteral("a\tb\nc\r\nd&#9;") << QStringLiteral("a\tb\nc\r\nd\t");
}

void TestUtilities::htmlUnescape()
{
    QFETCH(QString, text);
    QTEST(Utils::htmlUnescape(text), "expected");
}

// The limit counts UTF-16 units and includes the ellipsis, so a cut text keeps at most maxLength -
// 1 units of its own.
void TestUtilities::shortened_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("expected");

    QTest::newRow("short enough") << QStringLiteral("one two") << 7 << QStringLiteral("one two");
    // Nine units remain beside the ellipsis, "one two t". The cut falls inside a word, so it goes
    // back to "one two".
    QTest::newRow("cut at a word") << QStringLiteral("one two three") << 10 << QStringLiteral("one two…");
    QTest::newRow("cut in a word goes back a word") << QStringLiteral("one two three") << 6
                                                    << QStringLiteral("one…");
    // Seven units remain, "one" and four spaces; the spaces go, so that the ellipsis follows the
    // word directly.
    QTest::newRow("spaces before the cut dropped") << QStringLiteral("one    two") << 8 << QStringLiteral("one…");
    QTest::newRow("one long word cut hard") << QStringLiteral("abcdefghij") << 5 << QStringLiteral("abcd…");
    // Four units would end in the first half of the emoji's surrogate pair, so that half is
    // dropped too and the result is one shorter than the limit.
    QTest::newRow("no half character") << QStringLiteral("abc😀def") << 5 << QStringLiteral("abc…");
    QTest::newRow("text without spaces") << QStringLiteral("日本語の文章です") << 5 << QStringLiteral("日本語の…");
}

void TestUtilities::shortened()
{
    QFETCH(QString, text);
    QFETCH(int, maxLength);
    const QString result = Utils::shortened(text, maxLength);
    QTEST(result, "expected");
    // The limit is checked for every row, apart from the expected text, so a row with a wrong
    // expectation cannot hide an overrun.
    QVERIFY(result.size() <= maxLength);
}

QTEST_GUILESS_MAIN(TestUtilities)
#include "tst_utilities.moc"
