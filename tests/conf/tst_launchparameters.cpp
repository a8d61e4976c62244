/*
 * Checks how ParametersLoadingHelper carries launch parameters over into the settings of a
 * profile. Each data row pairs a parameter map with a function that makes the expected edit by
 * hand; the test runs the parameters on prepared settings, the edit on a copy, and compares the
 * two in serialized form. A row therefore also fails when a setting it does not mention changes.
 * The remaining tests go through the shared ProfileDataManager and reset it at both ends, so that
 * no profile carries over between them.
 */
#include "conf/ParametersLoadingHelper.h"
#include "controller/ProfileDataManager.h"
#include "model/Constants.h"
#include "model/PlayerProfile.h"
#include "support/TestSupport.h"

#include <QtTest>
#include <functional>

using Parameters = ParametersLoadingHelper::Parameters;
using SettingsChange = std::function<void(Settings &)>;
// Lets QVariant hold the function, which is how a column value travels from the data slot to
// QFETCH.
Q_DECLARE_METATYPE(SettingsChange)

namespace {
// Turns the settings into bytes, so one comparison covers whatever writeExternal() writes. A field
// it leaves out would not be compared.
QByteArray recordOf(const Settings &settings)
{
    RecordWriter out;
    settings.writeExternal(out);
    return out.bytes();
}

// Settings unlike the defaults in every field the parameters reach, so that
// a setting left alone can be told from one reset to its default.
void prepare(Settings &settings)
{
    settings.setGameplayMode(Constants::TIMED_AND_LIVES_GAMEPLAY_MODE);
    // Both tile flags start as true, so the TileText rows show which of them a value clears.
    settings.setUseSingleLetterModeForLandscape(true);
    settings.setUseLandscapeFirstLetterOnlyGameMode(true);
    settings.setAutoPlayInGameTTS(false);
    settings.setGiveHintAtLowerRatings(false);
    settings.setHintsMode(Constants::DEFINITION_AUDIO_CUE_HINT_MODE);
    // Starting from 0 shows that an unknown colour really writes 2 and does not just leave the
    // rating alone.
    settings.setDefaultWordRating(0);
}
} // namespace

class TestLaunchParameters : public QObject
{
    Q_OBJECT

private slots:
    void parametersFillTheSettings_data()
    {
        QTest::addColumn<Parameters>("parameters");
        QTest::addColumn<SettingsChange>("change");
        // For rows whose parameters must leave the prepared settings exactly as they were.
        const SettingsChange none = [](Settings &) {};

        QTest::newRow("no parameters") << Parameters{} << none;
        // Keys are matched with their case: "tiletext" is not "TileText", so the value "Word" has
        // no effect here.
        QTest::newRow("unknown keys only") << Parameters{{QStringLiteral("tiletext"), QStringLiteral("Word")}} << none;
        QTest::newRow("mode as given")
            << Parameters{{QStringLiteral("settings_gameplaymode"), QStringLiteral("Mixed")}}
            << SettingsChange([](Settings &s) { s.setGameplayMode(QStringLiteral("Mixed")); });
        // The mode is not checked against a list of known ones; "zen" ends up in the settings as
        // it stands.
        QTest::newRow("unknown mode as given")
            << Parameters{{QStringLiteral("settings_gameplaymode"), QStringLiteral("zen")}}
            << SettingsChange([](Settings &s) { s.setGameplayMode(QStringLiteral("zen")); });
        QTest::newRow("cue as given") << Parameters{{QStringLiteral("cueType"), QStringLiteral("just_text")}}
                                      << SettingsChange([](Settings &s) { s.setHintsMode(QStringLiteral("just_text")); });
        QTest::newRow("word tiles") << Parameters{{QStringLiteral("TileText"), QStringLiteral("Word")}}
                                    << SettingsChange([](Settings &s) {
                                           s.setUseSingleLetterModeForLandscape(false);
                                           s.setUseLandscapeFirstLetterOnlyGameMode(false);
                                       });
        // Values are matched with their case too. "word" is no known choice, so both flags stay
        // true, whereas "Word" clears them.
        QTest::newRow("word tiles in lower case") << Parameters{{QStringLiteral("TileText"), QStringLiteral("word")}}
                                                  << none;
        // Here the single-letter flag ends as false while the first-letter flag ends as true;
        // "SingleLetters" below gives the opposite pair.
        QTest::newRow("first and last letters")
            << Parameters{{QStringLiteral("TileText"), QStringLiteral("FirstAndLastLetters")}}
            << SettingsChange([](Settings &s) { s.setUseSingleLetterModeForLandscape(false); });
        QTest::newRow("single letters") << Parameters{{QStringLiteral("TileText"), QStringLiteral("SingleLetters")}}
                                        << SettingsChange([](Settings &s) {
                                               s.setUseLandscapeFirstLetterOnlyGameMode(false);
                                           });
        QTest::newRow("speak found terms")
            << Parameters{{QStringLiteral("playFoundWord"), QStringLiteral("true")}}
            << SettingsChange([](Settings &s) { s.setAutoPlayInGameTTS(true); });
        // Just the lower case "true" switches speech on, so "TRUE" leaves the prepared false in
        // place.
        QTest::newRow("speak found terms in capitals")
            << Parameters{{QStringLiteral("playFoundWord"), QStringLiteral("TRUE")}} << none;
        QTest::newRow("only extra hints") << Parameters{{QStringLiteral("extraHints"), QStringLiteral("true")}}
                                          << SettingsChange([](Settings &s) { s.setGiveHintAtLowerRatings(true); });
        // The four lower case colours map to 3 down to 0. Anything else gives 2, be it another
        // case such as "Green", an unknown colour or an empty text.
        const QList<QPair<QString, int>> ratings{{QStringLiteral("green"), 3},  {QStringLiteral("yellow"), 2},
                                                 {QStringLiteral("orange"), 1}, {QStringLiteral("red"), 0},
                                                 {QStringLiteral("Green"), 2},  {QStringLiteral("purple"), 2},
                                                 {QString(), 2}};
        for (const auto &[name, rating] : ratings) {
            // The lambda takes its own copy of the rating because it runs long after this loop has
            // ended. The name goes into the row title to keep the titles distinct.
            QTest::addRow("rating '%s'", qPrintable(name))
                << Parameters{{QStringLiteral("defaultWordRating"), name}}
                << SettingsChange([rating = rating](Settings &s) { s.setDefaultWordRating(rating); });
        }
        // All six keys at once must not disturb one another. "yes" is not "true", so the extra
        // hints stay off and the expected edit has no line for them.
        QTest::newRow("all keys")
            << Parameters{{QStringLiteral("settings_gameplaymode"), QStringLiteral("Mixed")},
                          {QStringLiteral("TileText"), QStringLiteral("Word")},
                          {QStringLiteral("playFoundWord"), QStringLiteral("true")},
                          {QStringLiteral("extraHints"), QStringLiteral("yes")},
                          {QStringLiteral("cueType"), QStringLiteral("target_word_audio_cue")},
                          {QStringLiteral("defaultWordRating"), QStringLiteral("green")}}
            << SettingsChange([](Settings &s) {
                   s.setGameplayMode(QStringLiteral("Mixed"));
                   s.setUseSingleLetterModeForLandscape(false);
                   s.setUseLandscapeFirstLetterOnlyGameMode(false);
                   s.setAutoPlayInGameTTS(true);
                   s.setHintsMode(QStringLiteral("target_word_audio_cue"));
                   s.setDefaultWordRating(3);
               });
    }

    void parametersFillTheSettings()
    {
        QFETCH(Parameters, parameters);
        QFETCH(SettingsChange, change);
        PlayerProfile profile;
        prepare(profile.settings());
        // The copy must be taken before the parameters are parsed, or the expected settings would
        // already contain their effect.
        Settings expected = profile.settings();
        change(expected);

        ParametersLoadingHelper().parseAppParameters(parameters, &profile);
        QCOMPARE(recordOf(profile.settings()), recordOf(expected));
    }

    void withoutAProfileTheCurrentOneIsFilled()
    {
        // Made before the first reset and destroyed after the last one, so this test uses the
        // manager entirely within its lifetime.
        TemporaryProfile temporary;
        ProfileDataManager::resetForTests();
        ParametersLoadingHelper helper;
        // Compares addresses: the helper must hand out the current profile itself, since a copy
        // would lose what is written to it.
        QCOMPARE(&helper.generateProfile(), &ProfileDataManager::instance().currentProfile());

        // No profile is passed, so the parameters must land in the manager's current one.
        helper.parseAppParameters({{QStringLiteral("extraHints"), QStringLiteral("true")}});
        QVERIFY(ProfileDataManager::instance().currentProfile().settings().giveHintAtLowerRatings());
        ProfileDataManager::resetForTests();
    }

    void aNewProfileCanBeFilledBeforeItIsStored()
    {
        TemporaryProfile temporary;
        // A failed check returns from a test early and skips the reset at its end, so each of
        // these tests also resets at its start.
        ProfileDataManager::resetForTests();
        const Parameters parameters{{QStringLiteral("TileText"), QStringLiteral("SingleLetters")},
                                    {QStringLiteral("defaultWordRating"), QStringLiteral("orange")}};
        // The callback fills the profile it is handed. The checks read currentProfile()
        // afterwards, so they pass only if the filled profile has become the current one.
        ProfileDataManager::instance().loadProfileWithParameters(
            [&](PlayerProfile &profile) { ParametersLoadingHelper().parseAppParameters(parameters, &profile); });
        const Settings &settings = ProfileDataManager::instance().currentProfile().settings();
        QVERIFY(settings.useSingleLetterModeForLandscape());
        // "orange" stands for 1, as in the rating rows above.
        QCOMPARE(settings.defaultWordRating(), 1);
        ProfileDataManager::resetForTests();
    }
};

QTEST_MAIN(TestLaunchParameters)
#include "tst_launchparameters.moc"
