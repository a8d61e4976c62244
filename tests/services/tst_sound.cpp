#include "resources/Sounds.h"
#include "services/SoundManager.h"
#include "utils/EmbeddedDataUtil.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

namespace {
const QStringList kNames = {
    QStringLiteral("a3"),
    QStringLiteral("clink"),
    QStringLiteral("d5right"),
    QStringLiteral("c2wrong"),
    QStringLiteral("timertick"),
    QStringLiteral("FoundWord1"),
    QStringLiteral("distractingTileExplosion"),
    QStringLiteral("bonusTileWon"),
    QStringLiteral("stageStart"),
    QStringLiteral("stageNotPassed"),
    QStringLiteral("stageEnd"),
    QStringLiteral("wrongTileTapped"),
};

struct Wav
{
    quint16 format = 0, channels = 0, bits = 0;
    quint32 rate = 0;
    QByteArray data;
};

// Reads the chunks of a RIFF/WAVE file; fields stay zero when a chunk is missing.
Wav readWav(const QByteArray &bytes)
{
    Wav wav;
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return wav;
    qsizetype pos = 12;
    while (pos + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(pos, 4);
        const quint32 size = qFromLittleEndian<quint32>(bytes.constData() + pos + 4);
        const char *body = bytes.constData() + pos + 8;
        if (pos + 8 + qsizetype(size) > bytes.size())
            break;
        if (id == "fmt " && size >= 16) {
            wav.format = qFromLittleEndian<quint16>(body);
            wav.channels = qFromLittleEndian<quint16>(body + 2);
            wav.rate = qFromLittleEndian<quint32>(body + 4);
            wav.bits = qFromLittleEndian<quint16>(body + 14);
        } else if (id == "data") {
            wav.data = QByteArray(body, size);
        }
        pos += 8 + size + (size & 1);
    }
    return wav;
}
} // namespace

class TestSound : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        auto &manager = SoundManager::instance();
        for (const QString &name : EmbeddedDataUtil::getPropertyNames<Sounds>())
            manager.sounds().putEntry(SoundManager::keyFor(name), Sounds::create(name));
    }

    void init() { SoundManager::instance().setMuted(false); }

    void tableListsTheTwelveSounds()
    {
        QStringList listed = EmbeddedDataUtil::getPropertyNames<Sounds>();
        QStringList expected = kNames;
        listed.sort();
        expected.sort();
        QCOMPARE(listed, expected);
        QVERIFY(Sounds::resourcePath(QStringLiteral("nosuch")).isEmpty());
        QVERIFY(!Sounds::create(QStringLiteral("nosuch")));
    }

    void everySoundIsShortPcm_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &name : kNames)
            QTest::newRow(qPrintable(name)) << name;
    }

    void everySoundIsShortPcm()
    {
        QFETCH(QString, name);
        QFile file(Sounds::resourcePath(name));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const Wav wav = readWav(file.readAll());
        QCOMPARE(wav.format, quint16(1));
        QCOMPARE(wav.bits, quint16(16));
        QCOMPARE(wav.channels, quint16(1));
        QVERIFY(wav.rate >= 22050);
        QVERIFY(!wav.data.isEmpty());

        const qsizetype samples = wav.data.size() / 2;
        const double seconds = double(samples) / wav.rate;
        QVERIFY2(seconds > 0.03 && seconds <= 1.5, qPrintable(QString::number(seconds)));

        // Audible, not clipped, and ending in silence so it never clicks.
        int peak = 0;
        for (qsizetype i = 0; i < samples; ++i)
            peak = std::max(peak, std::abs(int(qFromLittleEndian<qint16>(wav.data.constData() + 2 * i))));
        QVERIFY(peak > 8000);
        QVERIFY(peak < 32767);
        QCOMPARE(qFromLittleEndian<qint16>(wav.data.constData() + wav.data.size() - 2), qint16(0));

        // The effect back end decodes it too (it loads samples with or without a device).
        QSoundEffect effect;
        effect.setSource(Sounds::create(name)->source);
        QTRY_COMPARE(effect.status(), QSoundEffect::Ready);
    }

    void unknownKeysPlayNothing_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("unregistered") << QStringLiteral("sounds/nosuch");
        QTest::newRow("bare name") << QStringLiteral("clink");
        QTest::newRow("empty") << QString();
    }

    void unknownKeysPlayNothing()
    {
        QFETCH(QString, key);
        QVERIFY(!SoundManager::instance().playSound(key));
    }

    void everyRegisteredSoundPlays()
    {
        for (const QString &name : kNames) {
            const auto channel = SoundManager::instance().playSound(SoundManager::keyFor(name));
            QVERIFY2(channel, qPrintable(name));
            QCOMPARE(channel->source(), QUrl(QStringLiteral("qrc:/sounds/%1.wav").arg(name)));
        }
        // Whatever the audio device does with them, the event loop goes on.
        QTest::qWait(50);
    }

    void muteAppliesToNewChannelsOnly()
    {
        auto &manager = SoundManager::instance();
        QSignalSpy changed(&manager, &SoundManager::mutedChanged);

        const auto audible = manager.playSound(QStringLiteral("sounds/stageEnd"));
        QVERIFY(audible);
        QCOMPARE(audible->volume(), 1.0);

        manager.setMuted(true);
        QCOMPARE(changed.size(), 1);
        const auto silent = manager.playSound(QStringLiteral("sounds/stageEnd"));
        QVERIFY(silent);
        QCOMPARE(silent->volume(), 0.0);
        QCOMPARE(audible->volume(), 1.0);

        manager.setMuted(false);
        QCOMPARE(silent->volume(), 0.0);
    }

    void sameKeyOverlaps()
    {
        auto &manager = SoundManager::instance();
        const auto first = manager.playSound(QStringLiteral("sounds/clink"));
        const auto second = manager.playSound(QStringLiteral("sounds/clink"));
        QVERIFY(first && second);
        QVERIFY(first != second);
    }

    // Silent or not, a finished channel is let go.
    void finishedChannelsGoAway()
    {
        const auto channel = SoundManager::instance().playSound(QStringLiteral("sounds/clink"));
        QVERIFY(channel);
        QTRY_VERIFY_WITH_TIMEOUT(!channel, 3000);

        const auto looping = SoundManager::instance().loopSound(QStringLiteral("sounds/timertick"));
        QVERIFY(looping);
        looping->stop();
        QTRY_VERIFY(!looping);
    }

    void loopCounts()
    {
        auto &manager = SoundManager::instance();
        QCOMPARE(manager.playSound(QStringLiteral("sounds/timertick"))->loopCount(), 1);
        QCOMPARE(manager.playSound(QStringLiteral("sounds/timertick"), 3)->loopCount(), 3);
        QCOMPARE(manager.loopSound(QStringLiteral("sounds/timertick"))->loopCount(), int(QSoundEffect::Infinite));
    }
};

QTEST_MAIN(TestSound)
#include "tst_sound.moc"
