/*
 * Drives a switch with synthetic mouse events and a clock stepped by hand, then checks the thumb's
 * place, the selected state, the signals sent and the pixels drawn. SwitchStage sets the switch in
 * a larger widget: a drag begins with a press sent to the switch and goes on with moves and a
 * release sent to the stage. Thumb slides run on the shared Clock::ui(), so a test calls settle()
 * before it reads a resting place, and init() purges that clock so that no slide carries over into
 * the next test.
 */
#include "platform/Clock.h"
#include "platform/UiScale.h"
#include "support/TestSupport.h"
#include "views/components/toggle_switch/ToggleSwitch.h"
#include "views/components/toggle_switch/ToggleSwitchSkinWithoutLabels.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

// A switch on a wider stage, so that drags can leave the switch.
struct SwitchStage
{
    SwitchStage()
    {
        stage.resize(600, 300);
        toggle = new ToggleSwitch(&stage);
        toggle->move(100, 100);
        toggle->resize(toggle->sizeHint());
        stage.show();
        settle();
    }
    ToggleSwitchSkinWithoutLabels &skin() const { return toggle->skin(); }
    // Steps the UI clock past a whole slide with 50 ms to spare, so a thumb on its way has reached
    // its rest.
    static void settle() { Clock::ui().advance(ToggleSwitchSkinWithoutLabels::SLIDE_MS + 50); }

    // The thumb's centre, in the stage's coordinates.
    QPoint thumbCentre() const
    {
        // thumbX() counts from the line's left end, which lies at -thumbXPositionOffsetLeft()
        // inside the switch; half the thumb's width then leads to its centre.
        const qreal x = -skin().thumbXPositionOffsetLeft() + skin().thumbX() + skin().thumbWidth() / 2;
        return toggle->mapTo(&stage, QPoint(qRound(x), toggle->height() / 2));
    }
    // The press goes to the switch in its own coordinates, so the stage position is mapped back.
    // The button stays down, and the test ends the gesture itself.
    void pressThumb() const
    {
        QTest::mousePress(toggle, Qt::LeftButton, {}, toggle->mapFrom(&stage, thumbCentre()));
    }
    // Moves and releases over the stage, not over the switch.
    // The switch alone, on a transparent picture.
    QImage drawn() const
    {
        QImage image(toggle->size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        // DrawChildren alone leaves out the window background, so pixels the switch does not paint
        // keep alpha 0 and its own alpha can be measured.
        toggle->render(&image, {}, {}, QWidget::DrawChildren);
        return image;
    }
    // Takes stage coordinates, so thumbCentre() plus an offset can be passed as it is, even when
    // it lies far outside the switch.
    void dragTo(QPoint stagePos)
    {
        QTest::mouseMove(&stage, stagePos);
        QTest::mouseRelease(&stage, Qt::LeftButton, {}, stagePos);
    }

    QWidget stage;
    // Owned by the stage as its parent, so it is not deleted here.
    ToggleSwitch *toggle;
};

class TestToggleSwitch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function and each data row. The clock is shared, so work
    // left on it by an earlier switch would otherwise run in the next settle().
    void init() { Clock::ui().purge(); }

    // The rests let the thumb hang over the line's ends, by a sixteenth of its width on the left
    // and a seventh on the right. With a line of 200 and a thumb of 112, say, off rests at -7, on
    // at 104, and the release threshold is 100 - 56 + 7 = 51.
    void geometryFollowsTheThumbWidth()
    {
        SwitchStage s;
        const qreal line = s.skin().lineBarWidth();
        const qreal thumb = s.skin().thumbWidth();
        QCOMPARE(s.skin().offRestX(), -thumb / 16);
        QCOMPARE(s.skin().onRestX(), line - 6 * thumb / 7);
        QCOMPARE(s.skin().releaseThreshold(), line / 2 - thumb / 2 + thumb / 16);
        QCOMPARE(s.skin().thumbX(), s.skin().offRestX());
    }

    // Horizontal travel of a gesture that starts off, and whether it ends on.
    void releaseRule_data()
    {
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<bool>("endsOn");
        QTest::newRow("tap") << 0 << 0 << true;
        // Up to 2 px across still counts as a tap, which flips the switch without asking the
        // threshold.
        QTest::newRow("2 px is a tap") << 2 << 0 << true;
        // Only travel across counts: 90 px upwards does not turn the tap into a drag.
        QTest::newRow("far above, within 2 px across") << -2 << -90 << true;
        // From 3 px on the threshold decides, and 3 px falls far short of it, so the switch stays
        // off.
        QTest::newRow("3 px is a short drag") << 3 << 0 << false;
        QTest::newRow("drag onto the threshold") << 35 << 0 << false;
        // The comparison is strict: 35 px leaves the switch off and 36 px turns it on.
        QTest::newRow("drag one past the threshold") << 36 << 0 << true;
        QTest::newRow("drag far past the end") << 400 << 40 << true;
        QTest::newRow("drag back past the start") << -80 << 0 << false;
    }
    void releaseRule()
    {
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(bool, endsOn);
        SwitchStage s;
        // The two signals differ: toggled comes only when the state changes, while change comes
        // once for each of these gestures, even one that ends where it began.
        QSignalSpy commits(s.toggle, &QAbstractButton::toggled);
        QSignalSpy changes(s.toggle, &ToggleSwitch::change);
        const QPoint start = s.thumbCentre();
        s.pressThumb();
        // The press alone starts the drag, before any move.
        QVERIFY(s.skin().isDragging());
        QCOMPARE(s.skin().currentState(), QStringLiteral("down"));
        s.dragTo(start + QPoint(dx, dy));
        QVERIFY(!s.skin().isDragging());
        QCOMPARE(s.toggle->isSelected(), endsOn);
        QCOMPARE(commits.size(), endsOn ? 1 : 0);
        QCOMPARE(changes.size(), 1);
        // The release only starts the slide to the rest, so the thumb's place and the final state
        // name are read after it has ended.
        s.settle();
        QCOMPARE(s.skin().thumbX(), endsOn ? s.skin().onRestX() : s.skin().offRestX());
        QCOMPARE(s.skin().currentState(), endsOn ? QStringLiteral("upAndSelected") : QStringLiteral("up"));
    }

    // The thumb moves one for one with the pointer, 20 px for 20 px, and stops at the rests: 300
    // px either way goes beyond them.
    void thumbFollowsTheDragBetweenTheRests()
    {
        SwitchStage s;
        const QPoint start = s.thumbCentre();
        s.pressThumb();
        QTest::mouseMove(&s.stage, start + QPoint(20, 0));
        QCOMPARE(s.skin().thumbX(), s.skin().offRestX() + 20);
        QTest::mouseMove(&s.stage, start + QPoint(300, 0));
        QCOMPARE(s.skin().thumbX(), s.skin().onRestX());
        QTest::mouseMove(&s.stage, start + QPoint(-300, 0));
        QCOMPARE(s.skin().thumbX(), s.skin().offRestX());
        QTest::mouseRelease(&s.stage, Qt::LeftButton, {}, start + QPoint(-300, 0));
    }

    // Moves and clicks on the stage count only after a press on the thumb. The click here lies
    // over the thumb, but it is sent to the stage widget directly, so the switch gets no press.
    void stageIsHeardOnlyWhileTheThumbIsDragged()
    {
        SwitchStage s;
        QSignalSpy changes(s.toggle, &ToggleSwitch::change);
        const QPoint start = s.thumbCentre();
        QTest::mouseMove(&s.stage, start + QPoint(50, 0));
        QTest::mouseClick(&s.stage, Qt::LeftButton, {}, start);
        QCOMPARE(s.skin().thumbX(), s.skin().offRestX());
        QCOMPARE(changes.size(), 0);
        QVERIFY(!s.toggle->isSelected());
    }

    void pressOnTheLineOnlyShowsThePressedState()
    {
        SwitchStage s;
        QSignalSpy changes(s.toggle, &ToggleSwitch::change);
        // 3 px from the right edge, which the thumb does not cover while the switch is off.
        const QPoint lineEnd(s.toggle->width() - 3, s.toggle->height() / 2);
        QTest::mousePress(s.toggle, Qt::LeftButton, {}, lineEnd);
        QVERIFY(s.toggle->isDown());
        QVERIFY(!s.skin().isDragging());
        QTest::mouseRelease(s.toggle, Qt::LeftButton, {}, lineEnd);
        // Unlike a plain checkable button, the switch is not toggled by a click beside its thumb.
        QVERIFY(!s.toggle->isSelected());
        QCOMPARE(changes.size(), 0);
    }

    void tapOnTheOnThumbTurnsItOff()
    {
        SwitchStage s;
        s.toggle->setSelected(true);
        // Lets the slide end, so that thumbCentre() gives the on rest and not a point on the way.
        s.settle();
        const QPoint start = s.thumbCentre();
        s.pressThumb();
        s.dragTo(start);
        QVERIFY(!s.toggle->isSelected());
    }

    // A tap is no keyboard move: the focus ring stays off the thumb.
    void aTapLeavesKeyboardFocusWhereItWas()
    {
        SwitchStage s;
        auto *typing = new QLineEdit(&s.stage);
        typing->show();
        // hasFocus() is true only in the active window, so the stage has to be active before the
        // line edit can hold the focus.
        QApplication::setActiveWindow(&s.stage);
        QVERIFY(QTest::qWaitForWindowActive(&s.stage));
        typing->setFocus();
        const QPoint start = s.thumbCentre();
        s.pressThumb();
        s.dragTo(start);
        QVERIFY(s.toggle->isSelected());
        QVERIFY(typing->hasFocus());
    }

    void settingTheStateSlidesTheThumb()
    {
        SwitchStage s;
        s.toggle->setSelected(true);
        // Half the slide time must leave the thumb strictly between the rests; a thumb that jumps
        // would fail here.
        Clock::ui().advance(ToggleSwitchSkinWithoutLabels::SLIDE_MS / 2);
        QVERIFY(s.skin().thumbX() > s.skin().offRestX());
        QVERIFY(s.skin().thumbX() < s.skin().onRestX());
        // Turned back in mid-slide: the second slide has to replace the first, or the thumb could
        // still end at the on rest.
        s.toggle->setSelected(false);
        s.settle();
        QCOMPARE(s.skin().thumbX(), s.skin().offRestX());
    }

    // The switch fades as one picture: where the thumb covers the line the
    // disabled switch is the enabled thumb at 0.7, with no line showing through.
    void disabledSwitchIsDrawnFaded_data()
    {
        QTest::addColumn<bool>("selected");
        QTest::newRow("off") << false;
        QTest::newRow("on") << true;
    }
    void disabledSwitchIsDrawnFaded()
    {
        QFETCH(bool, selected);
        SwitchStage s;
        s.toggle->setSelected(selected);
        s.settle();
        // The enabled picture is the reference and has to be taken before the switch is disabled.
        const QImage enabled = s.drawn();
        s.toggle->setEnabled(false);
        QCOMPARE(s.skin().currentState(), selected ? QStringLiteral("disabledAndSelected") : QStringLiteral("disabled"));
        const QImage disabled = s.drawn();
        keepPicture(enabled, QStringLiteral("toggle_switch_%1.png").arg(selected ? "on" : "off"));
        keepPicture(disabled, QStringLiteral("toggle_switch_%1_disabled.png").arg(selected ? "on" : "off"));
        // At the thumb's centre the line lies underneath. If the two were faded one by one, the
        // alpha there would be 1 - 0.3 * 0.3 = 0.91 of full and not 0.7.
        const QPoint thumbOverLine = s.toggle->mapFrom(&s.stage, s.thumbCentre());
        // The line's far end, outside the thumb.
        const qreal lineLeft = -s.skin().thumbXPositionOffsetLeft();
        // 4 px in from the end that the thumb leaves free: the left end when on, the right end
        // when off.
        const int lineX = int(selected ? lineLeft + 4 : lineLeft + s.skin().lineBarWidth() - 4);
        for (const QPoint probe : {thumbOverLine, QPoint(lineX, s.toggle->height() / 2)}) {
            const QColor before = enabled.pixelColor(probe);
            const QColor after = disabled.pixelColor(probe);
            // Without this an empty picture would pass, since 0 is 0.7 of 0.
            QVERIFY(before.alpha() > 0);
            // Alpha is a whole number: 255 * 0.7 = 178.5, so 177 to 180 pass.
            QVERIFY2(std::abs(after.alpha() - before.alpha() * 0.7) <= 1.5,
                     qPrintable(QStringLiteral("alpha %1 from %2").arg(after.alpha()).arg(before.alpha())));
            // Fading may change the alpha only; the colour gets 3 steps of room for rounding.
            for (const auto channel : {&QColor::red, &QColor::green, &QColor::blue})
                QVERIFY2(std::abs((after.*channel)() - (before.*channel)()) <= 3, qPrintable(after.name()));
        }
    }

    // The window losing the pointer mid-drag (another window takes it) ends
    // the drag: later moves and clicks on the stage change nothing.
    void aLostGrabEndsTheDrag()
    {
        SwitchStage s;
        QApplication::setActiveWindow(&s.stage);
        QVERIFY(QTest::qWaitForWindowActive(&s.stage));
        QSignalSpy commits(s.toggle, &QAbstractButton::toggled);
        QSignalSpy changes(s.toggle, &ToggleSwitch::change);
        const QPoint start = s.thumbCentre();
        s.pressThumb();
        QTest::mouseMove(&s.stage, start + QPoint(20, 0));
        QVERIFY(s.skin().isDragging());

        QWidget other;
        other.resize(200, 100);
        other.show();
        // Activating another window stands for the lost pointer; no release is ever sent for this
        // drag.
        QApplication::setActiveWindow(&other);
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QVERIFY(!s.skin().isDragging());
        QVERIFY(!s.toggle->isDown());
        s.settle();
        QCOMPARE(s.skin().thumbX(), s.skin().offRestX());

        QApplication::setActiveWindow(&s.stage);
        QVERIFY(QTest::qWaitForWindowActive(&s.stage));
        QTest::mouseMove(&s.stage, start + QPoint(200, 0));
        QCOMPARE(s.skin().thumbX(), s.skin().offRestX());
        // 250 px is far past the threshold, so a drag still alive would turn the switch on here.
        QTest::mouseClick(&s.stage, Qt::LeftButton, {}, start + QPoint(250, 80));
        QVERIFY(!s.toggle->isSelected());
        QCOMPARE(commits.size(), 0);
        // A drag cut short sends neither signal, unlike a release, which sends change even if the
        // state stays.
        QCOMPARE(changes.size(), 0);
    }

    // The switch is authored for 320 dpi and follows the window's scale.
    void sizeFollowsTheWindowScale()
    {
        const qreal before = UiScale::instance().factor();
        SwitchStage s;
        const QSize authored = s.toggle->sizeHint();
        UiScale::instance().setWindowSize({800, 500});
        const QSize small = s.toggle->sizeHint();
        // Put back before the checks: a failed check returns at once, and the scale is shared with
        // the tests that follow.
        UiScale::instance().setFactor(before);
        QVERIFY2(std::abs(small.width() - authored.width() * 0.625) <= 1
                     && std::abs(small.height() - authored.height() * 0.625) <= 1,
                 qPrintable(QDebug::toString(small)));
        // The thumb's place is in scaled units too, so it has to match the off rest again after
        // both changes of scale.
        QCOMPARE(s.skin().thumbX(), s.skin().offRestX());
        QCOMPARE(s.toggle->sizeHint(), authored);
    }

    // A field gets the current text when it is attached and later texts as they are set. Setting
    // the same text twice reports once, with the old text first and the new one second.
    void labelsReachTheirPartsAndReportChanges()
    {
        ToggleSwitch toggle;
        QCOMPARE(toggle.selectedLabel(), QStringLiteral("Yes"));
        QCOMPARE(toggle.deselectedLabel(), QStringLiteral("No"));
        QCOMPARE(toggle.labelsAlign(), QStringLiteral("normal"));
        QSignalSpy selectedChanges(&toggle, &ToggleSwitch::selectedLabelChanged);
        QLabel on;
        toggle.setSelectedLabelField(&on);
        QCOMPARE(on.text(), QStringLiteral("Yes"));
        toggle.setSelectedLabel(QStringLiteral("On"));
        toggle.setSelectedLabel(QStringLiteral("On"));
        QCOMPARE(on.text(), QStringLiteral("On"));
        QCOMPARE(selectedChanges.size(), 1);
        QCOMPARE(selectedChanges.at(0).at(0).toString(), QStringLiteral("Yes"));
        QCOMPARE(selectedChanges.at(0).at(1).toString(), QStringLiteral("On"));
        QLabel off;
        toggle.setDeselectedLabel(QStringLiteral("Off"));
        toggle.setDeselectedLabelField(&off);
        QCOMPARE(off.text(), QStringLiteral("Off"));
    }
};

QTEST_MAIN(TestToggleSwitch)
#include "tst_toggleswitch.moc"
