#include "utils/EmbeddedDataUtil.h"
#include "utils/Utils.h"

#include <QDataStream>
#include <QObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString g_assetPath;

// A holder as the game's are: each property names an embedded asset.
class AssetHolder
{
    Q_GADGET
    Q_PROPERTY(QString ba MEMBER ba)
    Q_PROPERTY(QString paths MEMBER paths)
    Q_PROPERTY(QString missing MEMBER missing)

public:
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
    void htmlUnescapeTellsMissingFromEmpty();

private:
    QTemporaryDir m_dir;
};

void TestUtilities::initTestCase()
{
    QVERIFY(m_dir.isValid());
    g_assetPath = m_dir.filePath(QStringLiteral("asset.bin"));
    QFile ba(g_assetPath);
    QVERIFY(ba.open(QIODevice::WriteOnly));
    ba.write(QByteArray::fromHex("0001020304050607"));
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
    reader.setByteOrder(QDataStream::LittleEndian);
    quint32 word = 0;
    reader >> word;
    QCOMPARE(word, 0x03020100u);
    reader << quint32(0xffffffff);

    QByteArray second = EmbeddedDataUtil::getEmbeddedByteArray<AssetHolder>();
    QCOMPARE(second, QByteArray::fromHex("0001020304050607"));
    QDataStream next(second);
    next >> word;
    QCOMPARE(word, 0x00010203u);
}

void TestUtilities::unknownOrUnreadableAssetsGiveEmptyArrays()
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("holds no asset named sounds"));
    QVERIFY(EmbeddedDataUtil::getEmbeddedByteArray<AssetHolder>(QStringLiteral("sounds")).isEmpty());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("asset.bin cannot be read"));
    QVERIFY(EmbeddedDataUtil::getEmbeddedByteArray<AssetHolder>(QStringLiteral("missing")).isEmpty());
}

void TestUtilities::propertyNamesAreTheWritableEntries()
{
    QStringList names = EmbeddedDataUtil::getPropertyNames<SoundTable>();
    names.sort();
    // objectName is QObject's own, not an entry of the table.
    QCOMPARE(names, QStringList({"chime", "click"}));

    names = EmbeddedDataUtil::getPropertyNames<AssetHolder>();
    names.sort();
    QCOMPARE(names, QStringList({"ba", "missing", "paths"}));
}

void TestUtilities::htmlUnescape_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << QStringLiteral("der Hund") << QStringLiteral("der Hund");
    QTest::newRow("ampersand") << QStringLiteral("salt &amp; pepper") << QStringLiteral("salt & pepper");
    QTest::newRow("xml entities") << QStringLiteral("&lt;a&gt; &quot;b&quot; &apos;c&apos;")
                                  << QStringLiteral("<a> \"b\" 'c'");
    QTest::newRow("decimal reference") << QStringLiteral("caf&#233;") << QStringLiteral("café");
    QTest::newRow("hex reference") << QStringLiteral("&#x65E5;&#x672C;") << QStringLiteral("日本");
    QTest::newRow("text before an element") << QStringLiteral("first <b>bold</b> rest") << QStringLiteral("first ");
    QTest::newRow("spaces kept") << QStringLiteral("  two spaces  ") << QStringLiteral("  two spaces  ");
    QTest::newRow("lone less-than") << QStringLiteral("a < b") << QString();
    QTest::newRow("unclosed element") << QStringLiteral("text <b>bold") << QString();
    QTest::newRow("lone ampersand") << QStringLiteral("salt & pepper") << QString();
    QTest::newRow("closes the wrapper") << QStringLiteral("a</r><r>b") << QString();
    QTest::newRow("declaration inside") << QStringLiteral("<!DOCTYPE x [<!ENTITY e \"boom\">]>&e;") << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TestUtilities::htmlUnescape()
{
    QFETCH(QString, text);
    QTEST(Utils::htmlUnescape(text), "expected");
}

void TestUtilities::htmlUnescapeTellsMissingFromEmpty()
{
    // Content that begins with an element has no text of its own.
    QVERIFY(Utils::htmlUnescape(QStringLiteral("<b>bold</b> after")).isNull());
    const QString broken = Utils::htmlUnescape(QStringLiteral("a < b"));
    QVERIFY(broken.isEmpty() && !broken.isNull());
}

QTEST_GUILESS_MAIN(TestUtilities)
#include "tst_utilities.moc"
