/*
 * Checks the display around the board in GameView: where its parts sit, how they scale, and how
 * stars, hearts, timer and deselect button follow the setters. Layout tests set the window size on
 * the shared UiScale, put a view in a HudTestHost, fill in a round and measure the widgets;
 * cleanup returns the factor to 1 so that no size leaks into the next test. The tests of leaving
 * stars and hearts move the animations on with Clock::ui().advance instead of waiting. Deferred
 * layout is forced with validateNow before it is measured.
 */
#include "HudTestHost.h"

#include "platform/UiScale.h"
#include "views/GameView.h"
#include "views/components/BoardScore.h"
#include "views/components/DeselectButton.h"
#include "views/components/HeartStack.h"
#include "views/components/ScaledTextLabel.h"
#include "views/components/StageCompleteOverlayMixed.h"
#include "views/components/StarStrip.h"
#include "views/components/StartStripLandscape.h"
#include "views/components/TimerBar.h"
#include "views/components/VectorPicture.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

class TestGameViewHud : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { UiScale::instance().setFactor(1); }

    // The heads-up display of a Timed_plus_Lives round is whole at the
    // window sizes the game supports: nothing outside, nothing overlapping.
    void theDisplayIsWholeAtEverySize_data() { addWindowSizeRows(); }
    void theDisplayIsWholeAtEverySize()
    {
        QFETCH(QSize, size);
        // Set before the host and the view exist, so both are built at this window's factor.
        UiScale::instance().setWindowSize(size);
        HudTestHost host(size);
        auto *screen = host.fill(new GameView);
        auto *board = new QWidget;
        board->setMinimumHeight(200);
        screen->placeBoard(board);
        screen->setLevel(12);
        screen->setScore(12345);
        // As in hudFigures, -1 stands for a round without a target score.
        screen->setTargetScore(-1);
        screen->setLives(3);
        screen->setTimeLeft(20, 40);
        showTermsAndHint(screen);

        const QList<QWidget *> row = {screen->levelLabel(),        screen->scoreDisplay(), screen->grpStarsLandscape(),
                                      screen->grpHearts(),         screen->grpStars(),     screen->deselectButton(),
                                      screen->muteBox(),           screen->listsButton()};
        const QRect window(QPoint(0, 0), size);
        // Holds the places already checked. Comparing each widget with the earlier ones covers
        // every pair once, 28 pairs for the eight widgets.
        QList<QRect> places;
        for (QWidget *widget : row) {
            QVERIFY2(widget->isVisible(), qPrintable(widget->objectName()));
            // The widgets may have different parents, so their corners are mapped to the window
            // before they are compared.
            const QRect place(widget->mapTo(&host.window, QPoint(0, 0)), widget->size());
            QVERIFY2(window.contains(place), qPrintable(widget->objectName()));
            for (const QRect &other : std::as_const(places))
                QVERIFY2(!other.intersects(place), qPrintable(widget->objectName()));
            places << place;
        }
        QCOMPARE(screen->grpStars()->stars().size(), 9);
        // A star's geometry is relative to the strip, hence the test against the strip's own rect
        // and not the window.
        for (const VectorPicture *star : screen->grpStars()->stars())
            QVERIFY(screen->grpStars()->rect().contains(star->geometry()));
        // 20 of 40 seconds left is 50 percent, and 20 s is well above the warning limit.
        QCOMPARE(screen->barTimer()->progress(), 50.0);
        QVERIFY(!screen->barTimer()->warning());
        QVERIFY(screen->barTimer()->width() > size.width() / 2);
        // The score box and the terms-left star share one line that fits the
        // corner the hexagon leaves free, each keeping its art's shape.
        const QSize score = screen->scoreDisplay()->size();
        QCOMPARE(score.height(), screen->grpStarsLandscape()->height());
        QCOMPARE(score.width(), score.height() * BoardScore::AUTHORED_SIZE.width() / BoardScore::AUTHORED_SIZE.height());
        QVERIFY(screen->barTimer()->height() <= TimerBar::AUTHORED_SIZE.height());
        host.keep(QStringLiteral("game-hud-%1x%2").arg(size.width()).arg(size.height()));
    }

    // A smaller window shows the same display, only the window's factor
    // smaller: texts inside the art and the hearts are not scaled twice.
    void theDisplayKeepsItsProportions_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("timed");
        QTest::addColumn<int>("score");
        // Two sizes, two modes and two scores make eight rows. The one-digit and five-digit scores
        // show whether the length of the number upsets the proportions.
        for (const QSize size : {QSize(1024, 768), QSize(800, 500)})
            for (const bool timed : {false, true})
                for (const int score : {6, 12345})
                    QTest::addRow("%dx%d %s %d", size.width(), size.height(), timed ? "timed" : "train", score)
                        << size << timed << score;
    }
    void theDisplayKeepsItsProportions()
    {
        QFETCH(QSize, size);
        QFETCH(bool, timed);
        QFETCH(int, score);
        // The reference is measured afresh for the same mode and score, so both maps hold the same
        // keys. Each call sets the window size itself, so the order of the two does not matter.
        const HudFigures reference = hudFigures(UiScale::REFERENCE_WINDOW, timed, score);
        const HudFigures scaled = hudFigures(size, timed, score);
        const qreal f = UiScale::factorFor(size);
        QStringList off;
        for (auto it = reference.cbegin(); it != reference.cend(); ++it) {
            const qreal expected = it.value() * f;
            // One pixel is allowed for rounding. At a factor of 0.5, say, a 100 px part should
            // measure 50; scaled twice it would be 25 and be reported. A key absent from the
            // second map reads as 0 and so shows up too.
            if (qAbs(scaled.value(it.key()) - expected) > 1)
                off << QStringLiteral("%1: %2, not %3").arg(it.key()).arg(scaled.value(it.key())).arg(expected);
        }
        QVERIFY2(off.isEmpty(), qPrintable(off.join(QStringLiteral("; "))));
    }

    // A press shades the deselect button inside its picture; the release
    // takes the shade away. Its shadow at rest stays.
    void pressingTheDeselectButtonShadesIt()
    {
        HudTestHost host({1280, 800});
        auto *screen = host.fill(new GameView);
        screen->placeBoard(new QWidget);
        DeselectButton *button = screen->deselectButton();
        const auto picture = [&] { return button->grab().toImage(); };
        const QImage rest = picture();
        // The one filter at rest is the shadow; the press adds the shade as a second.
        QCOMPARE(button->filters().size(), 1);
        QTest::mousePress(button, Qt::LeftButton, {}, button->rect().center());
        const QImage pressed = picture();
        keepPicture(rest, QStringLiteral("deselect_rest.png"));
        keepPicture(pressed, QStringLiteral("deselect_pressed.png"));
        QCOMPARE(button->filters().size(), 2);
        QVERIFY(pressed != rest);
        QTest::mouseRelease(button, Qt::LeftButton, {}, button->rect().center());
        // Compared pixel by pixel with the picture taken before the press, so any trace of the
        // shade left behind fails.
        QCOMPARE(picture(), rest);
    }

    void theTimerWarnsInTheLastSeconds_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<int>("roundSeconds");
        QTest::addColumn<double>("progress");
        QTest::addColumn<bool>("warning");
        QTest::newRow("plenty") << 30.0 << 60 << 50.0 << false;
        // This row and the next both stand at 10 percent (5.3 / 53 and 5.2 / 52) but differ in the
        // warning: it depends on the seconds left, not on the share of the round.
        QTest::newRow("5.3 is not yet") << 5.3 << 53 << 10.0 << false;
        QTest::newRow("just below 5.3") << 5.2 << 52 << 10.0 << true;
        QTest::newRow("none left") << 0.0 << 40 << 0.0 << true;
        // A negative time counts as 0 progress and hides the bar, though the warning stays set.
        QTest::newRow("overdrawn, hidden") << -0.5 << 40 << 0.0 << true;
        // With a round length of 0 there is nothing to divide by: progress is 0, and no warning is
        // given even though 3 s is below the limit.
        QTest::newRow("no round time") << 3.0 << 0 << 0.0 << false;
    }
    void theTimerWarnsInTheLastSeconds()
    {
        QFETCH(double, seconds);
        QFETCH(int, roundSeconds);
        QFETCH(double, progress);
        QFETCH(bool, warning);
        GameView screen;
        screen.setTimeLeft(seconds, roundSeconds);
        // A quotient such as 5.3 / 53 is not exact in binary, so the progress is compared with a
        // small tolerance.
        QVERIFY(qAbs(screen.barTimer()->progress() - progress) < 1e-9);
        QCOMPARE(screen.barTimer()->warning(), warning);
        // The view is not shown in this test, so isVisible would be false in every row;
        // isVisibleTo tells whether the bar would show along with the view.
        QCOMPARE(screen.barTimer()->isVisibleTo(&screen), seconds >= 0);
    }

    void foundTermsTakeStarsFromBothStrips()
    {
        GameView screen;
        screen.resize(1280, 800);
        screen.show();
        screen.setStars(4, 4);
        screen.removeStar();
        screen.grpStars()->validateNow();
        QCOMPARE(screen.grpStars()->count(), 3);
        QCOMPARE(screen.grpStarsLandscape()->count(), 3);
        // The list drops the leaving star at once, while its widget remains a child of the strip
        // until the animation ends.
        QCOMPARE(screen.grpStars()->stars().size(), 3);
        // The leaving star goes once its scale-down has played.
        const QObjectList before = screen.grpStars()->children();
        Clock::ui().advance(1000);
        QCOMPARE(screen.grpStars()->children().size(), before.size() - 1);
    }

    void livesLeaveTheStack()
    {
        GameView screen;
        screen.show();
        screen.setLives(3);
        screen.grpHearts()->validateNow();
        const QSize full = screen.grpHearts()->size();
        screen.setLives(1);
        screen.grpHearts()->validateNow();
        QCOMPARE(screen.grpHearts()->hearts().size(), 1);
        QCOMPARE(screen.grpHearts()->size(), full); // room for the leaving hearts
        Clock::ui().advance(1000);
        // Counts the widgets rather than the hearts() list, so it also proves that the two leaving
        // hearts are gone after their animation.
        QCOMPARE(screen.grpHearts()->findChildren<VectorPicture *>().size(), 1);
        // No lives state was set on this view, so -1 takes the whole stack away; the next test
        // shows the other case.
        screen.setLives(-1);
        QVERIFY(!screen.grpHearts()->isVisible());
    }

    // A run that ends on lives leaves the stack on show, down to no heart.
    void theLastLifeLostShowsAnEmptyStack()
    {
        GameView screen;
        screen.show();
        // This state changes what -1 means: the stack stays visible with a count of 0 instead of
        // being hidden.
        screen.setCurrentState(GameView::TIMED_PLUS_LIVES_STATE);
        screen.setLives(1);
        screen.setLives(-1);
        screen.grpHearts()->validateNow();
        QVERIFY(screen.grpHearts()->isVisible());
        QCOMPARE(screen.grpHearts()->count(), 0);
        Clock::ui().advance(1000);
        QCOMPARE(screen.grpHearts()->findChildren<VectorPicture *>().size(), 0);
        screen.setCurrentState(GameView::MIXED_STATE);
        QVERIFY(!screen.grpHearts()->isVisible());
    }

private:
    // Nine terms to find and a definition, with the deferred passes done.
    static void showTermsAndHint(GameView *screen)
    {
        screen->setStars(9, 9);
        screen->setHint(QStringLiteral("To dress yourself in a piece of clothing."), true);
        // Delivers the layout events posted by the setters, so that the passes forced below work
        // with current sizes.
        QCoreApplication::processEvents();
        screen->grpStars()->validateNow();
        screen->grpHearts()->validateNow();
        screen->lblHintText()->validateNow();
    }

    using HudFigures = QMap<QString, qreal>;

    // The sizes of the display's parts in a round of either mode.
    static HudFigures hudFigures(QSize size, bool timed, int score)
    {
        UiScale::instance().setWindowSize(size);
        HudTestHost host(size);
        auto *screen = host.fill(new GameView);
        screen->placeBoard(new QWidget);
        screen->setCurrentState(timed ? GameView::TIMED_PLUS_LIVES_STATE : GameView::MIXED_STATE);
        screen->setLevel(12);
        screen->setScore(score);
        // The value -1 switches a part off: a timed round has no target score, the other mode has
        // neither lives nor a timer.
        screen->setTargetScore(timed ? -1 : 500);
        screen->setLives(timed ? 3 : -1);
        screen->setTimeLeft(timed ? 20 : -1, 40);
        showTermsAndHint(screen);
        const auto text = [](QLabel *label) {
            // A style sheet's font reaches the label only when it is polished, and these labels
            // may not have been painted yet.
            label->ensurePolished();
            const auto *scaled = qobject_cast<ScaledTextLabel *>(label);
            // QFontInfo gives the pixel size of the font in use even where the font was set in
            // points, for which QFont::pixelSize would return -1.
            return qreal(scaled ? scaled->textPixelSize() : QFontInfo(label->font()).pixelSize());
        };
        HudFigures figures{
            {QStringLiteral("score box"), qreal(screen->scoreDisplay()->width())},
            {QStringLiteral("score text"), text(screen->scoreDisplay()->scoreLabel())},
            {QStringLiteral("terms-left star"), qreal(screen->grpStarsLandscape()->width())},
            {QStringLiteral("level label height"), qreal(screen->levelLabel()->height())},
            {QStringLiteral("level text"), text(screen->levelLabel())},
            {QStringLiteral("star strip"), qreal(screen->grpStars()->height())},
            {QStringLiteral("star"), qreal(screen->grpStars()->stars().constFirst()->frame().width())},
            {QStringLiteral("lists button"), qreal(screen->listsButton()->width())},
            {QStringLiteral("deselect button"), qreal(screen->deselectButton()->width())},
            {QStringLiteral("hint box margin"), qreal(screen->grpHint()->x())},
            {QStringLiteral("level banner text"), text(screen->lblLevel())},
            {QStringLiteral("level banner goal text"),
             text(screen->grpLevel()->findChild<QLabel *>(QStringLiteral("lblLevelGoal")))},
        };
        // These parts exist in one mode only. Reading the first heart in the other mode would
        // access an empty list.
        if (timed) {
            figures.insert(QStringLiteral("heart"), screen->grpHearts()->hearts().constFirst()->frame().width());
            figures.insert(QStringLiteral("timer bar"), screen->barTimer()->height());
        } else {
            figures.insert(QStringLiteral("target text"), text(screen->scoreDisplay()->targetScoreLabel()));
        }
        // Mode, score and size all go into the name, so the rows do not overwrite each other's
        // pictures.
        host.keep(QStringLiteral("game-hud-%1-%2-%3x%4")
                      .arg(timed ? "timed" : "train")
                      .arg(score)
                      .arg(size.width())
                      .arg(size.height()));
        return figures;
    }
};

QTEST_MAIN(TestGameViewHud)
#include "tst_gameviewhud.moc"
