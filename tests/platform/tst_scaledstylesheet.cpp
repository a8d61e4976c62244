/*
 * Checks that sizes written with a window- prefix become plain Qt properties multiplied by a
 * factor, and that the braces of the embedded sheet balance. The scaling test runs once per table
 * row and compares the whole text, so spacing and untouched properties count as well. The brace
 * test reads the sheet as text and keeps its own depth count.
 */
#include "platform/ScaledStyleSheet.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

class TestScaledStyleSheet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void authoredSizesFollowTheWindow_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<qreal>("factor");
        QTest::addColumn<QString>("expected");
        QTest::newRow("reference window") << "QLabel { window-font-size: 22px; }" << 1.0
                                          << "QLabel { font-size: 22px; }";
        // 19 x 0.625 = 11.875, rounded to 12.
        QTest::newRow("800 x 500 rounds") << "QLabel { window-font-size: 19px; }" << 0.625
                                          << "QLabel { font-size: 12px; }";
        // 20.5 x 2 = 41. The space after the colon comes from the scaling, as the input has none.
        QTest::newRow("fractional authored size") << "QLabel{window-font-size:20.5px}" << 2.0
                                                  << "QLabel{font-size: 41px}";
        // 1 x 0.1 would round to 0, so the result is raised to 1.
        QTest::newRow("never below one pixel") << "QLabel { window-font-size: 1px; }" << 0.1
                                               << "QLabel { font-size: 1px; }";
        // Sizes without the prefix must pass unchanged, or a widget that scales itself would be
        // scaled twice.
        QTest::newRow("self-scaling sizes untouched")
            << "SkinnedButton { font-size: 30px; padding: 10px; }\nQLabel { window-font-size: 30px; }" << 0.5
            << "SkinnedButton { font-size: 30px; padding: 10px; }\nQLabel { font-size: 15px; }";
        QTest::newRow("every declaration") << "A { window-font-size: 10px; } B { window-font-size: 40px; }" << 1.5
                                           << "A { font-size: 15px; } B { font-size: 60px; }";
        QTest::newRow("box sizes at the reference window")
            << "QPushButton { window-padding: 10px 22px; window-min-height: 26px; }" << 1.0
            << "QPushButton { padding: 10px 22px; min-height: 26px; }";
        // 6 x 0.625 = 3.75 gives 4 and 12 x 0.625 = 7.5 gives 8, while the border has no prefix
        // and keeps its 2px.
        QTest::newRow("every size of a box value")
            << "QLineEdit { window-padding: 6px 12px; border: 2px solid #2b4577; }" << 0.625
            << "QLineEdit { padding: 4px 8px; border: 2px solid #2b4577; }";
        // The corner radius shows that halves round up: 5 x 0.5 = 2.5 gives 3.
        QTest::newRow("sides, limits, spacing and corners")
            << "A{window-margin-top:8px;window-padding-left:20px;window-max-width:400px;"
               "window-width:22px;window-spacing:10px;window-border-radius:5px}"
            << 0.5 << "A{margin-top: 4px;padding-left: 10px;max-width: 200px;"
                      "width: 11px;spacing: 5px;border-radius: 3px}";
        // 0.1 and 0.2 are both raised to 1px, but a zero is kept, with or without its unit.
        QTest::newRow("zero stays zero, the rest at least a pixel")
            << "A { window-margin: 0px 1px 0 2px; }" << 0.1 << "A { margin: 0px 1px 0 1px; }";
        // The prefix alone is not enough: a property that is not known keeps its prefix and its
        // value.
        QTest::newRow("unknown window- property untouched")
            << "A { window-color: 10px; padding: 10px; }" << 0.5 << "A { window-color: 10px; padding: 10px; }";
    }
    void authoredSizesFollowTheWindow()
    {
        QFETCH(QString, sheet);
        QFETCH(qreal, factor);
        QFETCH(QString, expected);
        QCOMPARE(ScaledStyleSheet::scaled(sheet, factor), expected);
    }

    // A brace lost in an edit makes Qt drop every rule after it without a word.
    void theGameSheetClosesEveryRule()
    {
        QFile file(QStringLiteral(":/resources/style/tallow.qss"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString sheet = QString::fromUtf8(file.readAll());
        // Comments go first, since a brace inside one would be counted. The lazy match stops at
        // the nearest end mark, and the option lets it run over line breaks.
        sheet.remove(QRegularExpression(QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption));
        int depth = 0;
        int closed = 0;
        for (const QChar c : std::as_const(sheet)) {
            // Depth may only be 0 or 1, so a missing closing brace is noticed at the next opening
            // one. With two rules closed, the message names rule 3 as the one left open.
            if (c == u'{' && ++depth > 1)
                QFAIL(qPrintable(QStringLiteral("a rule opens inside rule %1").arg(closed + 1)));
            if (c == u'}' && --depth < 0)
                QFAIL(qPrintable(QStringLiteral("a brace closes no rule after rule %1").arg(closed)));
            if (c == u'}')
                ++closed;
        }
        // No opening brace follows the last rule, so a missing end there shows only as a depth of
        // 1 here.
        QCOMPARE(depth, 0);
        // An empty or badly shortened sheet would balance too, so a minimum number of rules is
        // required.
        QVERIFY(closed > 100);
    }
};

QTEST_MAIN(TestScaledStyleSheet)
#include "tst_scaledstylesheet.moc"
