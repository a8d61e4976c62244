/*
 * Checks the bonus tile text, the rewrites applied to text before it is spoken, and the values
 * backed by settings. A helper runs the whole rewrite list over a text, and the settings test
 * changes values through AppSettings and clears them at its end.
 */
#include "model/Constants.h"
#include "platform/AppSettings.h"

#include <QtTest>

namespace {
QString spoken(QString text)
{
    // Rules run in list order, each on the text left by the one before.
    for (const Constants::TextRewrite &rule : Constants::TTS_REPLACE_REGEXPS)
        text.replace(rule.pattern, rule.replacement);
    return text;
}
} // namespace

class TestConstants : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void bonusSymbolIsTheMultiplicationSign()
    {
        QCOMPARE(Constants::BONUS_TILES_LIST.size(), 1);
        // The bytes C3 97 are the UTF-8 form of U+00D7. The literal is split because the hex
        // escape would otherwise take in the digit 2 as well.
        QCOMPARE(Constants::BONUS_TILES_LIST.first(), QString::fromUtf8("\xC3\x97" "2"));
        QVERIFY(!Constants::BONUS_TILES_LIST.contains(QStringLiteral("x2")));
    }

    void speechRewritesRunsOfUnderscores_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("two between words") << "to __ up" << "to blank, up";
        QTest::newRow("run of five") << "_____ off" << "blank, off";
        // Each run gives one word however long it is, and no space is added: the b follows the
        // comma directly.
        QTest::newRow("two runs") << "a__b___c" << "ablank,bblank,c";
        QTest::newRow("single stays") << "snake_case" << "snake_case";
    }
    void speechRewritesRunsOfUnderscores()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(spoken(text), expected);
    }

    void installationSettingsHaveDefaultsAndCanBeChanged()
    {
        QVERIFY(Constants::RATE_BOX_MAIL_TO().startsWith(QStringLiteral("mailto:")));
        QVERIFY(QRegularExpression(QStringLiteral("^[A-Z0-9]{20}$"))
                    .match(Constants::ANALYTICS_APPLICATION_ID())
                    .hasMatch());
        AppSettings::setOverride(Constants::ANALYTICS_APPLICATION_ID_SETTING, QStringLiteral("ABCDEFGHIJ0123456789"));
        AppSettings::setOverride(Constants::GOOGLE_PLAY_VEK_FLASHCARD_GAME_ID_SETTING, QStringLiteral("org.example"));
        QCOMPARE(Constants::ANALYTICS_APPLICATION_ID(), QStringLiteral("ABCDEFGHIJ0123456789"));
        QCOMPARE(Constants::GOOGLE_PLAY_VEK_FLASHCARD_GAME_ID(), QStringLiteral("org.example"));
        // Overrides are shared through static calls and last until cleared; after that the
        // accessor no longer returns the test value.
        AppSettings::clearOverrides();
        QVERIFY(Constants::ANALYTICS_APPLICATION_ID() != QStringLiteral("ABCDEFGHIJ0123456789"));
    }
};

QTEST_GUILESS_MAIN(TestConstants)
#include "tst_constants.moc"
