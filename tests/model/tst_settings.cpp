/*
 * Checks the player's settings: their defaults, their stored form and the option lists that the
 * tile text and cue choices come from. The stored form is a plain run of fields, so one test
 * spells out the default bytes and another sends changed values through an envelope and back. The
 * index tests show how stored flags and mode names turn into positions in the option lists.
 */
#include "model/CueWithModes.h"
#include "model/Settings.h"
#include "model/TileTextGameModes.h"
#include "support/RecordBytes.h"

#include <QtTest>

namespace {

// A flag is stored as one byte and written as 0 or 1.
QByteArray flag(bool v) { return QByteArray(1, v ? 1 : 0); }

} // namespace

class TestSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newSettingsWriteTheDefaultsInOrder()
    {
        // The fields carry no names or tags, so their order is the format. Moving one would make
        // each later field read from the wrong bytes.
        const QByteArray expected = utf("Mixed") + be32(5) + be32(3) + be32(60) + flag(false) + utf("darkBlue") +
                                    utf("bone") + flag(false) + flag(true) + be32(0) + flag(false) + be32(0) +
                                    flag(false) + flag(false) + flag(true) + utf("just_text") + flag(false) +
                                    be32(2) + flag(false);
        QCOMPARE(bodyOf(Settings()), expected);
    }

    void everyFieldSurvivesTheRoundTrip()
    {
        // Each value differs from its default, so a field that is not read back keeps the default
        // and shows up in the byte comparison at the end.
        Settings s;
        s.setGameplayMode(QStringLiteral("Timed_plus_Lives"));
        // A negative number has to survive as it is: reading neither rejects nor clamps it.
        s.setWordCount(-7);
        s.setLives(1);
        s.setTimeLimit(90);
        s.setMuteSounds(true);
        // The ü takes two bytes in UTF-8, so the text is longer in bytes than in characters.
        s.setBackground(QStringLiteral("grün"));
        s.setCoin(QStringLiteral("random"));
        s.setRandomGameplayMode(true);
        s.setHelpViewWasShown(false);
        s.setApplicationLaunchCount(123456);
        s.setWasRateBoxPromptShown(true);
        s.setGamesPlayedCount(21);
        s.setDontShowQuickstartAgain(true);
        s.setUseLandscapeFirstLetterOnlyGameMode(true);
        s.setAutoPlayInGameTTS(false);
        s.setHintsMode(QStringLiteral("target_word_audio_cue"));
        s.setGiveHintAtLowerRatings(true);
        s.setDefaultWordRating(0);
        s.setUseSingleLetterModeForLandscape(true);

        const auto copy = RecordReader::unwrap(RecordWriter::envelope(s));
        auto *read = dynamic_cast<Settings *>(copy.get());
        QVERIFY(read);
        QCOMPARE(read->background(), QStringLiteral("grün"));
        QCOMPARE(read->applicationLaunchCount(), 123456);
        QCOMPARE(read->wordCount(), -7);
        QVERIFY(!read->helpViewWasShown());
        QCOMPARE(bodyOf(*read), bodyOf(s));
        QVERIFY(bodyOf(*read) != bodyOf(Settings()));
    }

    void anyNonZeroByteReadsAsTrue()
    {
        QByteArray body = bodyOf(Settings());
        // The mute flag follows the mode name, which is a two-byte length and the five letters of
        // "Mixed", and three four-byte numbers: 2 + 5 + 12 = 19.
        const int muteAt = 2 + 5 + 12;
        body[muteAt] = char(0x80);
        Settings s;
        RecordReader in(body);
        s.readExternal(in);
        QVERIFY(s.muteSounds());
    }

    void corruptRecordsFailCleanly()
    {
        const QByteArray good = bodyOf(Settings());
        for (int cut = 0; cut < good.size(); ++cut) {
            Settings s;
            RecordReader in(good.left(cut));
            QVERIFY_THROWS_EXCEPTION(RecordError, s.readExternal(in));
        }
        // The low byte of the first text's length goes from 5 to 127, more than the 65 bytes that
        // follow it in the record.
        QByteArray longText = good;
        longText[1] = char(0x7f);
        Settings s;
        RecordReader in(longText);
        QVERIFY_THROWS_EXCEPTION(RecordError, s.readExternal(in));
    }

    void tileTextIndexFollowsTheTwoFlags_data()
    {
        QTest::addColumn<bool>("singleLetter");
        QTest::addColumn<bool>("firstAndLast");
        QTest::addColumn<int>("index");
        QTest::newRow("whole words") << false << false << 0;
        QTest::newRow("first and last letters") << false << true << 1;
        QTest::newRow("single letters") << true << false << 2;
        // The flags exclude each other. With both on neither wins, and the index falls back to
        // whole words.
        QTest::newRow("both flags") << true << true << 0;
    }
    void tileTextIndexFollowsTheTwoFlags()
    {
        QFETCH(bool, singleLetter);
        QFETCH(bool, firstAndLast);
        QFETCH(int, index);
        Settings s;
        s.setUseSingleLetterModeForLandscape(singleLetter);
        s.setUseLandscapeFirstLetterOnlyGameMode(firstAndLast);
        QCOMPARE(s.getSelectedTileTextGameModeIndex(), index);
    }

    void cueIndexFindsTheStoredMode_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("index");
        QTest::newRow("just text") << "just_text" << 0;
        QTest::newRow("definition") << "definition_audio_cue" << 1;
        QTest::newRow("term") << "target_word_audio_cue" << 2;
        // The match is case-sensitive. A mode that isn't found gives 3, one past the last of the
        // three options, so check the index before using it on the list.
        QTest::newRow("unknown") << "Just_Text" << 3;
        QTest::newRow("empty") << "" << 3;
    }
    void cueIndexFindsTheStoredMode()
    {
        QFETCH(QString, mode);
        QFETCH(int, index);
        Settings s;
        s.setHintsMode(mode);
        QCOMPARE(s.getSelectedCueWithModeIndex(), index);
    }

    void optionListsHaveTheirIdsAndLabels()
    {
        const QList<OptionItem> tiles = Settings().getTileTextGameModes();
        QCOMPARE(tiles.size(), 3);
        QCOMPARE(tiles[0].id, TileTextGameModes::WHOLE_WORD);
        QCOMPARE(tiles[1].id, QStringLiteral("FIRST_AND_LAST_LETTERS_ONLY"));
        QCOMPARE(tiles[2].id, QStringLiteral("SINGLE_LETTER"));
        const QList<OptionItem> cues = Settings().getCueWithModes();
        QCOMPARE(cues.size(), 3);
        QCOMPARE(cues[0].id, QStringLiteral("just_text"));
        QCOMPARE(cues[1].id, QStringLiteral("definition_audio_cue"));
        QCOMPARE(cues[2].id, QStringLiteral("target_word_audio_cue"));

        QSet<QString> labels;
        for (const OptionItem &item : tiles + cues)
            labels.insert(item.label);
        // Six distinct labels must be left once the empty one is gone, so a missing label fails
        // the count just as a repeated one does.
        labels.remove(QString());
        QCOMPARE(labels.size(), 6);

        QCOMPARE(TileTextGameModes::getList(), tiles);
        QCOMPARE(CueWithModes::getList(), cues);
        QCOMPARE(CueWithModes::getLocalizedString(QStringLiteral("options_view_hints_mode_just_text")), cues[0].label);
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
