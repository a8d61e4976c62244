/*
 * Checks the widgets around the board: stars, hearts, timer bar, score box and scaled labels, with
 * the effects and easing they use. The strip and the stack collect changes and apply them in one
 * pass, which validateNow() runs at once; a test must call it, or let the event loop run, before
 * it reads places. Effects run on Clock::ui(), which the tests move forward by hand, so an
 * effect's time passes without waiting. Sizes depend on the shared UiScale, and cleanup() puts it
 * back to 1 for the next test.
 */
#include "HudTestHost.h"

#include "platform/Clock.h"
#include "platform/SvgArtCache.h"
#include "platform/UiScale.h"
#include "views/components/BoardScore.h"
#include "views/components/ScoreStar.h"
#include "views/components/StageCompleteOverlayMixed.h"
#include "views/components/HeartStack.h"
#include "views/components/ScaledTextLabel.h"
#include "views/components/StarStrip.h"
#include "views/components/StartStripLandscape.h"
#include "views/components/TimerBar.h"
#include "views/components/VectorPicture.h"
#include "views/components/buttons/DeleteButton.h"
#include "views/transitions/FadeEffect.h"
#include "views/transitions/ScaleEffect.h"
#include "views/transitions/easers/BackEaseIn.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

namespace {

QList<QPoint> placesOf(const QList<VectorPicture *> &pictures)
{
    QList<QPoint> places;
    for (const VectorPicture *picture : pictures)
        places << picture->frame().topLeft();
    return places;
}

QList<QPoint> row(std::initializer_list<int> xs, int y = 0)
{
    QList<QPoint> places;
    for (int x : xs)
        places << QPoint(x, y);
    return places;
}

// A strip or a stack with removal effects of 100 ms on the UI clock.
struct Effects
{
    Effects()
    {
        fade.setDuration(100);
        scale.setDuration(100);
        scale.setEasing(BackEaseIn::curve());
    }
    FadeEffect fade;
    ScaleEffect scale;
};

} // namespace

class TestHud : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { UiScale::instance().setFactor(1); }

    void starsSpreadOverTheStrip_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("maxCount");
        QTest::addColumn<int>("side");
        QTest::addColumn<QList<QPoint>>("places");
        // The side is the lesser of the height and the width per star, and the step is (width -
        // side) / (places - 1). Here min(64, 600 / 9) = 64 and 536 / 8 = 67.
        QTest::newRow("nine on 600") << QSize(600, 64) << 9 << 64
                                     << row({0, 67, 134, 201, 268, 335, 402, 469, 536});
        // 200 / 5 = 40 is less than the height of 64, so the side is 40 and the stars are centred
        // down the strip at (64 - 40) / 2 = 12.
        QTest::newRow("narrow: the side follows the width") << QSize(200, 64) << 5 << 40
                                                            << row({0, 40, 80, 120, 160}, 12);
        // With one place there is no step; the star stands at 300 - 50 = 250.
        QTest::newRow("one place ends at the right") << QSize(300, 50) << 1 << 50 << row({250});
        QTest::newRow("two places at the edges") << QSize(300, 50) << 2 << 50 << row({0, 250});
    }
    void starsSpreadOverTheStrip()
    {
        QFETCH(QSize, size);
        QFETCH(int, maxCount);
        QFETCH(int, side);
        QFETCH(QList<QPoint>, places);
        StarStrip strip;
        strip.resize(size);
        strip.setMaxCount(maxCount);
        strip.setCount(maxCount);
        strip.setStarClz(QStringLiteral("star"));
        strip.validateNow();
        QCOMPARE(placesOf(strip.stars()), places);
        for (const VectorPicture *star : strip.stars())
            QCOMPARE(star->frame().size(), QSize(side, side));
    }

    void nothingIsBuiltBeforeTheStarPicture()
    {
        StarStrip strip;
        strip.resize(600, 64);
        strip.setMaxCount(9);
        strip.setCount(9);
        strip.validateNow();
        QVERIFY(strip.stars().isEmpty());
        // The waiting changes all come in the pass after the picture is given.
        strip.setStarClz(QStringLiteral("star"));
        QVERIFY(strip.isInvalid());
        // No validateNow() here: the wait runs the event loop, which must bring the pass by
        // itself.
        QTRY_VERIFY(!strip.isInvalid());
        QCOMPARE(strip.stars().size(), 9);
    }

    void aFoundTermsStarLeavesWithItsEffectsAndTheOthersStay()
    {
        HudTestHost host;
        Effects effects;
        auto *strip = new StarStrip(&host.window);
        strip->show();
        strip->setGeometry(20, 20, 600, 64);
        strip->setFadeOutEffectInstance(&effects.fade);
        strip->setScaleDownEffectInstance(&effects.scale);
        // The strip learns of the effect's end through this connection, which the test has to make
        // itself. The star is then taken off its parent.
        connect(&effects.scale, &TweenEffect::effectEnd, strip, &StarStrip::removeStarEffectCallback);
        strip->setMaxCount(9);
        strip->setCount(9);
        strip->setStarClz(QStringLiteral("star"));
        strip->validateNow();
        // Kept now, because the next pass drops the star from stars() while it is still a child of
        // the strip.
        VectorPicture *ninth = strip->stars().last();
        host.keep(QStringLiteral("hud-star-strip"));

        strip->setCount(8);
        strip->validateNow();
        // The others keep their step of 67: the spread goes by the nine places, not by the eight
        // stars left.
        QCOMPARE(placesOf(strip->stars()), row({0, 67, 134, 201, 268, 335, 402, 469}));
        QCOMPARE(ninth->parent(), strip);
        QVERIFY(effects.fade.isPlaying() && effects.scale.isPlaying());
        // Half of the 100 ms gives an ease of -0.4, which puts a shrink from 1 to 0 at 1 + 0.4 =
        // 1.4, past the 1.3 checked.
        Clock::ui().advance(50);
        // The back ease swells the star before it collapses.
        QVERIFY(ninth->scale() > 1.3);
        QVERIFY(ninth->geometry().width() > 64);
        QCOMPARE(ninth->parent(), strip);
        host.keep(QStringLiteral("hud-star-strip-leaving"));
        Clock::ui().advance(60);
        QCOMPARE(ninth->parent(), nullptr);
        QCOMPARE(strip->stars().size(), 8);
    }

    void aResizeNeverBringsBackStarsTakenAway()
    {
        StarStrip strip;
        strip.resize(600, 64);
        strip.show(); // a shown strip hears its resizes
        strip.setMaxCount(9);
        strip.setCount(9);
        strip.setStarClz(QStringLiteral("star"));
        strip.validateNow();
        strip.setCount(7);
        strip.validateNow();
        // Only the size changes here. The strip still has nine places but seven stars, and laying
        // it out again must not fill the two empty places.
        strip.resize(300, 40);
        strip.validateNow();
        QCOMPARE(strip.stars().size(), 7);
        // The side follows the count of stars shown: min(40, 300 / 7).
        QCOMPARE(strip.stars().first()->frame().size(), QSize(40, 40));
        QCOMPARE(strip.stars().first()->frame().topLeft(), QPoint(0, 0));
        QCOMPARE(strip.stars().last()->frame().topLeft(), QPoint(195, 0)); // 6 steps of (300 - 40) / 8
        // A new number of places builds the strip anew.
        strip.setMaxCount(4);
        strip.setCount(4);
        strip.validateNow();
        QCOMPARE(strip.stars().size(), 4);
        // Three steps of (300 - 40) / 3 end at 260, the right edge less one side.
        QCOMPARE(strip.stars().last()->frame().topLeft(), QPoint(260, 0));
    }

    void aStripOfOnePlaceSpreadsNothing()
    {
        StarStrip strip;
        strip.resize(300, 50);
        strip.setMaxCount(1);
        // The count isn't cut to the number of places, and with one place the step's divisor,
        // places - 1, is 0.
        strip.setCount(3);
        strip.setStarClz(QStringLiteral("star"));
        strip.validateNow();
        QCOMPARE(strip.stars().size(), 3);
        // No step to spread by: every star lies on the strip, none at an endless x.
        for (const VectorPicture *star : strip.stars())
            QVERIFY2(star->frame().x() >= 0 && star->frame().x() <= 250, qPrintable(QString::number(star->frame().x())));
    }

    void moreStarsAreAppendedAtTheirOwnSize()
    {
        StarStrip strip;
        strip.resize(200, 30);
        strip.setMaxCount(2);
        strip.setCount(2);
        strip.setStarClz(QStringLiteral("star"));
        strip.validateNow();
        // The first two stars are built with a side of min(30, 200 / 2) = 30. One added later,
        // beyond the places, takes the picture's own size instead.
        strip.setCount(3);
        strip.validateNow();
        QCOMPARE(strip.stars().size(), 3);
        QCOMPARE(strip.stars().last()->frame().size(), SvgArtCache::instance().viewSize(QStringLiteral("star")).toSize());
    }

    void removeStarEffectCallbackIgnoresStrangers()
    {
        StarStrip strip;
        QObject stranger;
        VectorPicture orphan(QStringLiteral("star"));
        // The callback has to cope with an object that is no picture, a picture that belongs to no
        // strip, and null. Each is passed over, and the orphan, which lives on the stack, must not
        // be deleted.
        strip.removeStarEffectCallback(&stranger);
        strip.removeStarEffectCallback(&orphan);
        strip.removeStarEffectCallback(nullptr);
        QCOMPARE(orphan.parent(), nullptr);
    }

    void heartsStepRightAndDown_data()
    {
        QTest::addColumn<int>("heartSize");
        QTest::addColumn<QList<QPoint>>("places");
        // The places fit a step of 7% of the size across and 16% down, cut to whole pixels before
        // it is multiplied. At 40 the step of 2.8 and 6.4 is cut to 2 and 6, so the third heart
        // stands at 4, 12 and not at 5, 12.
        QTest::newRow("64") << 64 << QList<QPoint>{{0, 0}, {4, 10}, {8, 20}};
        QTest::newRow("40") << 40 << QList<QPoint>{{0, 0}, {2, 6}, {4, 12}};
        QTest::newRow("100") << 100 << QList<QPoint>{{0, 0}, {7, 16}, {14, 32}};
    }
    void heartsStepRightAndDown()
    {
        QFETCH(int, heartSize);
        QFETCH(QList<QPoint>, places);
        HeartStack stack;
        stack.setHeartSize(heartSize);
        stack.setCount(3);
        stack.setHeartClz(QStringLiteral("heart"));
        stack.validateNow();
        QCOMPARE(placesOf(stack.hearts()), places);
        for (const VectorPicture *heart : stack.hearts())
            QCOMPARE(heart->frame().size(), QSize(heartSize, heartSize));
        // The stack must hold the last heart in full: at 64 that is 8 + 64 by 20 + 64.
        QCOMPARE(stack.sizeHint(), QSize(places.last().x() + heartSize, places.last().y() + heartSize));
    }

    void heartsComeAndGo()
    {
        HudTestHost host(QSize(200, 140));
        Effects effects;
        auto *stack = new HeartStack(&host.window);
        stack->show();
        stack->move(20, 20);
        stack->setFadeOutEffectInstance(&effects.fade);
        stack->setScaleDownEffectInstance(&effects.scale);
        connect(&effects.scale, &TweenEffect::effectEnd, stack, &HeartStack::removeHeartEffectCallback);
        stack->setHeartClz(QStringLiteral("heart"));
        stack->setCount(3);
        stack->resize(stack->sizeHint());
        stack->validateNow();
        host.keep(QStringLiteral("hud-hearts"));

        stack->setCount(4);
        stack->validateNow();
        QCOMPARE(placesOf(stack->hearts()), (QList<QPoint>{{0, 0}, {4, 10}, {8, 20}, {12, 30}}));

        // Copied before the count changes, since hearts() is empty as soon as the pass has run.
        const QList<VectorPicture *> all = stack->hearts();
        // A count below zero is taken as zero, and so takes every heart away.
        stack->setCount(-1);
        QCOMPARE(stack->count(), 0);
        stack->validateNow();
        QVERIFY(stack->hearts().isEmpty());
        for (VectorPicture *heart : all)
            QCOMPARE(heart->parent(), stack);
        Clock::ui().advance(120);
        for (VectorPicture *heart : all) {
            QCOMPARE(heart->parent(), nullptr);
            // Scale and alpha are back at 1 once the effects are over, so a heart taken off isn't
            // left shrunk or invisible.
            QCOMPARE(heart->scale(), 1.0);
            QCOMPARE(heart->alpha(), 1.0);
        }
    }

    void theLandscapeStarReplaysItsEffectOnlyBelowTheMaximum()
    {
        HudTestHost host(QSize(140, 130));
        Effects effects;
        auto *star = new StartStripLandscape(&host.window);
        star->show();
        star->move(20, 16);
        star->setFadeOutEffectInstance(&effects.fade);
        // Nothing is connected to the end of these effects: the effect star isn't taken away
        // afterwards but hidden by its alpha.
        star->setScaleDownEffectInstance(&effects.scale);
        QCOMPARE(star->size(), QSize(99, 96));
        QCOMPARE(star->countLabel()->text(), QStringLiteral("6"));
        // One below the maximum of 6 starts the effect; going back to 6 further down changes the
        // number but must not start it.
        star->setCount(5);
        QCOMPARE(star->countLabel()->text(), QStringLiteral("5"));
        QVERIFY(effects.fade.isPlaying());
        QCOMPARE(star->effectStar()->alpha(), 1.0);
        QCOMPARE(star->effectStar()->frame(), star->star()->frame());
        Clock::ui().advance(120);
        QCOMPARE(star->effectStar()->alpha(), 0.0);
        star->setCount(6);
        QCOMPARE(star->countLabel()->text(), QStringLiteral("6"));
        QVERIFY(!effects.fade.isPlaying());
        QCOMPARE(star->effectStar()->alpha(), 0.0);
        host.keep(QStringLiteral("hud-star-landscape"));
    }

    void timerBarShowsTheTimeLeft_data()
    {
        QTest::addColumn<double>("given");
        QTest::addColumn<double>("progress");
        QTest::addColumn<double>("fullWidth");
        QTest::addColumn<bool>("glow");
        QTest::addColumn<double>("glowOffset");
        // The full part is 320 * 50 / 100 = 160 wide. The glow stands 15 to the left of its end,
        // measured from the bar's middle: 160 - 160 - 15 = -15.
        QTest::newRow("half") << 50.0 << 50.0 << 160.0 << true << -15.0;
        QTest::newRow("a quarter") << 25.0 << 25.0 << 80.0 << true << -95.0;
        // At both ends the glow is hidden, but its place is still worked out: 320 - 160 - 15 =
        // 145.
        QTest::newRow("full hides the glow") << 100.0 << 100.0 << 320.0 << false << 145.0;
        QTest::newRow("empty hides the glow") << 0.0 << 0.0 << 0.0 << false << -175.0;
        QTest::newRow("above is full") << 150.0 << 100.0 << 320.0 << false << 145.0;
        QTest::newRow("below is empty") << -20.0 << 0.0 << 0.0 << false << -175.0;
    }
    void timerBarShowsTheTimeLeft()
    {
        QFETCH(double, given);
        QFETCH(double, progress);
        QFETCH(double, fullWidth);
        QFETCH(bool, glow);
        QFETCH(double, glowOffset);
        TimerBar bar;
        QCOMPARE(bar.size(), QSize(320, 19));
        bar.setProgress(given);
        QCOMPARE(bar.progress(), progress);
        QCOMPARE(bar.fullWidth(), fullWidth);
        QCOMPARE(bar.emptyWidth(), 320 - fullWidth);
        QCOMPARE(bar.isGlowVisible(), glow);
        QCOMPARE(bar.glowCentreOffset(), glowOffset);
    }

    void timerBarComparesBeforeClamping()
    {
        TimerBar bar;
        QSignalSpy changes(&bar, &TimerBar::progressChanged);
        bar.setProgress(150);
        QCOMPARE(bar.progress(), 100.0);
        // 150 is not the 100 stored: it is clamped again, and nothing changes.
        bar.setProgress(150);
        bar.setProgress(100);
        // Of the three calls only the first counts: the second is clamped to the value stored, and
        // the third equals it.
        QCOMPARE(changes.count(), 1);
        bar.setProgress(99.5);
        QCOMPARE(changes.count(), 2);
    }

    void timerBarPictures()
    {
        HudTestHost host(QSize(360, 90));
        auto *normal = new TimerBar(&host.window);
        normal->show();
        normal->move(20, 16);
        normal->setProgress(62);
        auto *warning = new TimerBar(&host.window);
        warning->show();
        warning->move(20, 54);
        warning->setProgress(40);
        QSignalSpy warned(warning, &TimerBar::warningChanged);
        warning->setWarning(true);
        warning->setWarning(true);
        QCOMPARE(warned.count(), 1);
        // The pixels read below depend on the progress set above. 62% of 320 is about 198, so x 60
        // is in the full part and x 300 in the groove; 40% is 128, which takes in x 10 of the
        // warning bar.
        const QImage picture = host.window.grab().toImage();
        host.keep(QStringLiteral("hud-timer-bar"));
        // The full part is gold in the normal bar and red in the warning one.
        const QColor gold = picture.pixelColor(20 + 60, 16 + 12);
        const QColor red = picture.pixelColor(20 + 10, 54 + 12);
        QVERIFY2(gold.red() > 150 && gold.green() > 100 && gold.blue() < 100, qPrintable(gold.name()));
        QVERIFY2(red.red() > 150 && red.green() < 120, qPrintable(red.name()));
        // The empty part is the dark groove.
        QVERIFY(picture.pixelColor(20 + 300, 16 + 10).lightness() < 60);
    }

    void scoreBoxShowsTheTargetOnlyInTrain()
    {
        HudTestHost host(QSize(480, 130));
        auto *train = new BoardScore(&host.window);
        train->show();
        train->move(20, 15);
        auto *timed = new BoardScore(&host.window);
        timed->show();
        timed->move(250, 15);
        QSignalSpy scores(train, &BoardScore::scoreChanged);
        train->setIsMixedMode(true);
        train->setTargetScore(120);
        train->setScore(45);
        train->setScore(45);
        QCOMPARE(scores.count(), 1);
        // Both boxes get the same target, so the mixed mode alone makes the difference between
        // their labels.
        timed->setTargetScore(120);
        timed->setScore(1230);
        QCOMPARE(train->scoreLabel()->text(), QStringLiteral("45"));
        QCOMPARE(train->targetScoreLabel()->text(), QStringLiteral("of 120"));
        QVERIFY(train->targetScoreLabel()->isVisible());
        QCOMPARE(timed->scoreLabel()->text(), QStringLiteral("1230"));
        QVERIFY(!timed->targetScoreLabel()->isVisible());
        host.keep(QStringLiteral("hud-score-box"));
    }

    void scaledTextFollowsTheHeightAndFitsTheWidth()
    {
        // The text takes half the label's height: 40 gives 20 pixels and 80 gives 40.
        ScaledTextLabel label(nullptr, 0.5);
        label.resize(200, 40);
        label.setText(QStringLiteral("45"));
        QCOMPARE(label.textPixelSize(), 20);
        label.resize(200, 80);
        QCOMPARE(label.textPixelSize(), 40);
        // A text too wide for the label is shrunk until it fits.
        label.resize(60, 80);
        label.setText(QStringLiteral("1234567890"));
        // The size drawn need not be that of font(), so the width is measured with textPixelSize()
        // put in.
        QFont drawn = label.font();
        drawn.setPixelSize(label.textPixelSize());
        QVERIFY(label.textPixelSize() < 40);
        QVERIFY(QFontMetrics(drawn).horizontalAdvance(label.text()) <= 60);
        // Lines share the height.
        label.resize(400, 80);
        label.setText(QStringLiteral("one\ntwo"));
        QCOMPARE(label.textPixelSize(), 20);
    }

    // Authored sizes are shown at the window's scale, as the skins are.
    void theWidgetsTakeTheWindowScale()
    {
        UiScale::instance().setFactor(0.5);
        // Halves round up: 19 becomes 10 from 9.5, and the landscape star's 99 becomes 50 from
        // 49.5.
        QCOMPARE(TimerBar().sizeHint(), QSize(160, 10));
        QCOMPARE(BoardScore().sizeHint(), QSize(102, 50));
        QCOMPARE(StartStripLandscape().sizeHint(), QSize(50, 48));
        QCOMPARE(ScoreStar().sizeHint(), QSize(32, 32));
        QCOMPARE(DeleteButton().sizeHint(), QSize(32, 32));
        QCOMPARE(StageCompleteOverlayMixed().sizeHint(), QSize(288, 288));
        QCOMPARE(VectorPicture(QStringLiteral("star")).frame().size(), QSize(32, 32));
        TimerBar bar;
        bar.setProgress(50);
        QCOMPARE(bar.glowCentreOffset(), -7.5);
    }

    void heartsFollowAScaleChange()
    {
        HeartStack stack;
        stack.setHeartClz(QStringLiteral("heart"));
        stack.setCount(3);
        stack.validateNow();
        QCOMPARE(stack.sizeHint(), QSize(72, 84));
        UiScale::instance().setFactor(0.5);
        // A change of scale has to mark a stack that is already built, and the new places are read
        // after the next pass. At 32 the step of 2.24 and 5.12 is cut to 2 and 5.
        QVERIFY(stack.isInvalid());
        stack.validateNow();
        QCOMPARE(placesOf(stack.hearts()), (QList<QPoint>{{0, 0}, {2, 5}, {4, 10}}));
        for (const VectorPicture *heart : stack.hearts())
            QCOMPARE(heart->frame().size(), QSize(32, 32));
        QCOMPARE(stack.sizeHint(), QSize(36, 42));
    }

    // In a layout the style's size is authored and drawn at the window's scale.
    void scaledTextCanFollowTheWindow()
    {
        // A share of 0 leaves the label's height out: the size comes from the font and the
        // window's scale, 20 * 0.5 = 10.
        ScaledTextLabel label(nullptr, 0);
        QFont font = label.font();
        font.setPixelSize(20);
        label.setFont(font);
        label.setText(QStringLiteral("1275"));
        // Sized to its hint so that fitting to the width can't shrink the text.
        label.resize(label.sizeHint());
        QCOMPARE(label.textPixelSize(), 20);
        const QSize full = label.sizeHint();
        UiScale::instance().setFactor(0.5);
        QCOMPARE(label.textPixelSize(), 10);
        QVERIFY(label.sizeHint().width() < full.width() && label.sizeHint().height() < full.height());
        QCOMPARE(label.minimumSizeHint(), label.sizeHint());
    }

    void backEaseInSwellsThenCollapses_data()
    {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<double>("eased");
        // The ease is f * f * (5.2 * f - 4.2), so it runs below zero before it ends at 1. At 0.5
        // that is 0.25 * (2.6 - 4.2) = -0.4.
        QTest::newRow("start") << 0.0 << 0.0;
        QTest::newRow("half") << 0.5 << -0.4;
        // The slope, 15.6 * f * f - 8.4 * f, is zero here, at about 0.538.
        QTest::newRow("lowest") << 8.4 / 15.6 << -0.40592;
        QTest::newRow("back at zero") << 4.2 / 5.2 << 0.0;
        QTest::newRow("end") << 1.0 << 1.0;
    }
    void backEaseInSwellsThenCollapses()
    {
        QFETCH(double, fraction);
        QFETCH(double, eased);
        // A fixed tolerance, since the lowest value is given to five decimals and QCOMPARE's
        // relative one is of no use against an expected 0.
        QVERIFY(qAbs(BackEaseIn::ease(fraction) - eased) < 1e-4);
        // Qt's curve is the same one.
        QVERIFY(qAbs(BackEaseIn::curve().valueForProgress(fraction) - eased) < 1e-4);
    }

    void backEaseInTakesItsArguments()
    {
        // An overshoot of 0 stands for the usual 4.2, as the expected value shows: 10 + 5 * 0.25 *
        // (2.6 - 4.2) = 8.
        QCOMPARE(BackEaseIn::easeIn(1, 10, 5, 2, 0), 10 + 5 * 0.25 * (5.2 * 0.5 - 4.2));
        QCOMPARE(BackEaseIn::easeIn(1, 0, 1, 1, 1.70158), 1.0);
        QCOMPARE(BackEaseIn::easeIn(3, 0, 1, 0), 1.0); // no duration: done
    }
};

QTEST_MAIN(TestHud)
#include "tst_hud.moc"
