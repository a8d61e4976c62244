/*
 * Checks the stage-complete overlay in three steps: the static percentage formula, the setters
 * with the change signal they send, and the texts of its two labels. A slot with a partner ending
 * in _data runs once for each row added there. No test shares an overlay with another, so the
 * starting values matter and are tested too. The last test alone shows the widget, in a host
 * window, and keeps a picture of it.
 */
#include "HudTestHost.h"

#include "views/components/StageCompleteOverlayMixed.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

class TestStageCompleteOverlay : public QObject
{
    Q_OBJECT

private slots:
    void percentOfTheBoardsPoints_data()
    {
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("perc");
        // The percentage is cut after floating-point division: 29 / 100 * 100 comes to
        // 28.999999999999996 and so 28, where whole-number arithmetic would give 29.
        QTest::newRow("29 of 100 cuts to 28") << 29 << 100 << 28;
        QTest::newRow("29 of 50 cuts to 57") << 29 << 50 << 57;
        // There is no cap at 100: 45 / 40 is 1.125, shown as 112.
        QTest::newRow("above the total") << 45 << 40 << 112;
        QTest::newRow("no score") << 0 << 40 << 0;
        QTest::newRow("no total") << 10 << 0 << 0;
        QTest::newRow("all") << 20 << 20 << 100;
    }
    void percentOfTheBoardsPoints()
    {
        QFETCH(int, score);
        QFETCH(int, total);
        QFETCH(int, perc);
        QCOMPARE(StageCompleteOverlayMixed::percentOf(score, total), perc);
    }

    void thePercentFollowsScoreAndTotal()
    {
        StageCompleteOverlayMixed overlay;
        QCOMPARE(overlay.perc(), 50);
        // The total is still 0 here, so the starting 50 gives way to the 0 of a board without
        // points.
        overlay.setScore(10);
        QCOMPARE(overlay.perc(), 0);
        overlay.setTotalScore(20);
        QCOMPARE(overlay.perc(), 50);
        overlay.setScore(20);
        QCOMPARE(overlay.perc(), 100);
        overlay.setScore(0);
        QCOMPARE(overlay.perc(), 0);
    }

    void aFreshOverlayKeepsFiftyPercent()
    {
        StageCompleteOverlayMixed overlay;
        // Both values are 0 already, so nothing changes and the percentage is not worked out
        // again; a recalculation would give 0.
        overlay.setScore(0);
        overlay.setTotalScore(0);
        QCOMPARE(overlay.perc(), 50);
        QCOMPARE(overlay.currentState(), StageCompleteOverlayMixed::SUCCESS_STATE);
        QCOMPARE(overlay.size(), QSize(575, 575));
    }

    void changesAreAnnouncedOnce()
    {
        StageCompleteOverlayMixed overlay;
        QSignalSpy changes(&overlay, &StageCompleteOverlayMixed::propertyChanged);
        overlay.setBonus(12);
        overlay.setBonus(12);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.at(0), (QVariantList{QStringLiteral("bonus"), 0, 12}));
        overlay.setLivesBonus(5);
        QCOMPARE(overlay.livesBonus(), 0);
        QCOMPARE(changes.count(), 1);
        // The order decides the signals: 0 of 40 takes the percentage from 50 to 0, then 10 of 40
        // takes it to 25. Each setter announces its own property before the percentage.
        overlay.setTotalScore(40);
        overlay.setScore(10);
        QCOMPARE(changes.at(1), (QVariantList{QStringLiteral("totalScore"), 0, 40}));
        QCOMPARE(changes.at(2), (QVariantList{QStringLiteral("perc"), 50, 0}));
        QCOMPARE(changes.at(3), (QVariantList{QStringLiteral("score"), 0, 10}));
        QCOMPARE(changes.at(4), (QVariantList{QStringLiteral("perc"), 0, 25}));
        IStageCompleteOverlay &figures = overlay;
        figures.setLevel(3);
        figures.setFoundWords(4);
        figures.setTotalWords(6);
        QCOMPARE(changes.count(), 8);
        // One digit for each figure, so two mixed-up getters would change the number.
        QCOMPARE(figures.level() * 100 + figures.foundWords() * 10 + figures.totalWords(), 346);
    }

    void theTextsShowTheFigures_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("authored") << QSize(575, 575);
        QTest::newRow("small window") << QSize(300, 300);
    }
    void theTextsShowTheFigures()
    {
        QFETCH(QSize, size);
        // The extra 40 pixels leave a margin of 20 on each side of the overlay.
        HudTestHost host(size + QSize(40, 40));
        auto *overlay = new StageCompleteOverlayMixed(&host.window);
        overlay->setGeometry(QRect(QPoint(20, 20), size));
        overlay->show();
        overlay->setLevel(3);
        overlay->setTotalScore(100);
        overlay->setScore(29);
        overlay->setBonus(12);
        overlay->setFoundWords(5);
        overlay->setTotalWords(6);
        QCOMPARE(overlay->titleLabel()->text(), QStringLiteral("Level 3 complete!"));
        const QString figures = overlay->detailsLabel()->text();
        QVERIFY2(figures.contains(QStringLiteral("28 %")) && figures.contains(QStringLiteral("12")) &&
                     figures.contains(QStringLiteral("5 of 6")),
                 qPrintable(figures));
        host.keep(QStringLiteral("stage-complete-%1").arg(size.width()));
    }
};

QTEST_MAIN(TestStageCompleteOverlay)
#include "tst_stagecompleteoverlay.moc"
