#include "platform/Clock.h"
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
    static void settle() { Clock::ui().advance(ToggleSwitchSkinWithoutLabels::SLIDE_MS + 50); }

    // The thumb's centre, in the stage's coordinates.
    QPoint thumbCentre() const
    {
        const qreal x = -skin().thumbXPositionOffsetLeft() + skin().thumbX() + skin().thumbWidth() / 2;
        return toggle->mapTo(&stage, QPoint(qRound(x), toggle->height() / 2));
    }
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
        toggle->render(&image, {}, {}, QWidget::DrawChildren);
        return image;
    }
    void dragTo(QPoint stagePos)
    {
        QTest::mouseMove(&stage, stagePos);
        QTest::mouseRelease(&stage, Qt::LeftButton, {}, stagePos);
    }

    QWidget stage;
    ToggleSwitch *toggle;
};

class TestToggleSwitch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { Clock::ui().purge(); }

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
        QTest::newRow("2 px is a tap") << 2 << 0 << true;
        QTest::newRow("far above, within 2 px across") << -2 << -90 << true;
        QTest::newRow("3 px is a short drag") << 3 << 0 << false;
        QTest::newRow("drag onto the threshold") << 35 << 0 << false;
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
        QSignalSpy commits(s.toggle, &QAbstractButton::toggled);
        QSignalSpy changes(s.toggle, &ToggleSwitch::change);
        const QPoint start = s.thumbCentre();
        s.pressThumb();
        QVERIFY(s.skin().isDragging());
        QCOMPARE(s.skin().currentState(), QStringLiteral("down"));
        s.dragTo(start + QPoint(dx, dy));
        QVERIFY(!s.skin().isDragging());
        QCOMPARE(s.toggle->isSelected(), endsOn);
        QCOMPARE(commits.size(), endsOn ? 1 : 0);
        QCOMPARE(changes.size(), 1);
        s.settle();
        QCOMPARE(s.skin().thumbX(), endsOn ? s.skin().onRestX() : s.skin().offRestX());
        QCOMPARE(s.skin().currentState(), endsOn ? QStringLiteral("upAndSelected") : QStringLiteral("up"));
    }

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
        const QPoint lineEnd(s.toggle->width() - 3, s.toggle->height() / 2);
        QTest::mousePress(s.toggle, Qt::LeftButton, {}, lineEnd);
        QVERIFY(s.toggle->isDown());
        QVERIFY(!s.skin().isDragging());
        QTest::mouseRelease(s.toggle, Qt::LeftButton, {}, lineEnd);
        QVERIFY(!s.toggle->isSelected());
        QCOMPARE(changes.size(), 0);
    }

    void tapOnTheOnThumbTurnsItOff()
    {
        SwitchStage s;
        s.toggle->setSelected(true);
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
        Clock::ui().advance(ToggleSwitchSkinWithoutLabels::SLIDE_MS / 2);
        QVERIFY(s.skin().thumbX() > s.skin().offRestX());
        QVERIFY(s.skin().thumbX() < s.skin().onRestX());
        s.toggle->setSelected(false);
        s.settle();
        QCOMPARE(s.skin().thumbX(), s.skin().offRestX());
    }

    void disabledSwitchIsDrawnFaded()
    {
        SwitchStage s;
        const QImage enabled = s.drawn();
        s.toggle->setEnabled(false);
        QCOMPARE(s.skin().currentState(), QStringLiteral("disabled"));
        s.toggle->setSelected(true);
        s.settle();
        QCOMPARE(s.skin().currentState(), QStringLiteral("disabledAndSelected"));
        const QImage disabled = s.drawn();
        keepPicture(enabled, QStringLiteral("toggle_switch_off.png"));
        keepPicture(disabled, QStringLiteral("toggle_switch_on_disabled.png"));
        // The line's left end, outside the thumb once the switch is on.
        const QPoint probe(int(-s.skin().thumbXPositionOffsetLeft()) + 4, s.toggle->height() / 2);
        QVERIFY(qAlpha(enabled.pixel(probe)) > 0);
        QVERIFY(std::abs(qAlpha(disabled.pixel(probe)) - qAlpha(enabled.pixel(probe)) * 0.7) <= 1);
    }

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
