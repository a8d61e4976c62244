#include "platform/ScaledStyleSheet.h"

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
        QTest::newRow("800 x 500 rounds") << "QLabel { window-font-size: 19px; }" << 0.625
                                          << "QLabel { font-size: 12px; }";
        QTest::newRow("fractional authored size") << "QLabel{window-font-size:20.5px}" << 2.0
                                                  << "QLabel{font-size: 41px}";
        QTest::newRow("never below one pixel") << "QLabel { window-font-size: 1px; }" << 0.1
                                               << "QLabel { font-size: 1px; }";
        QTest::newRow("self-scaling sizes untouched")
            << "SkinnedButton { font-size: 30px; padding: 10px; }\nQLabel { window-font-size: 30px; }" << 0.5
            << "SkinnedButton { font-size: 30px; padding: 10px; }\nQLabel { font-size: 15px; }";
        QTest::newRow("every declaration") << "A { window-font-size: 10px; } B { window-font-size: 40px; }" << 1.5
                                           << "A { font-size: 15px; } B { font-size: 60px; }";
    }
    void authoredSizesFollowTheWindow()
    {
        QFETCH(QString, sheet);
        QFETCH(qreal, factor);
        QFETCH(QString, expected);
        QCOMPARE(ScaledStyleSheet::scaled(sheet, factor), expected);
    }
};

QTEST_MAIN(TestScaledStyleSheet)
#include "tst_scaledstylesheet.moc"
