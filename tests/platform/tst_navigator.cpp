/*
 * Drives a ViewNavigator through pushes, pops and the back key, and checks which views are
 * created, kept or destroyed, and in what order. The views write their life cycle into the shared
 * g_log, which is cleared before each test and often again halfway, so that only the step under
 * test is compared. Time comes from a Clock that the tests advance by hand, and deferred deletions
 * are delivered by hand too, as no event loop runs.
 */
#include "platform/ViewNavigator.h"

#include <QLabel>
#include <QtTest>

namespace {
QStringList g_log;

class LoggingView : public View
{
public:
    explicit LoggingView(const QString &name, DestructionPolicy policy = DestructionPolicy::Auto) : m_name(name)
    {
        setDestructionPolicy(policy);
        connect(this, &View::initialize, this, [this] { g_log << m_name + " init"; });
        connect(this, &View::addedToStage, this, [this] { g_log << m_name + " added"; });
        connect(this, &View::creationComplete, this, [this] { g_log << m_name + " complete"; });
        connect(this, &View::removedFromStage, this, [this] { g_log << m_name + " removed"; });
    }
    ~LoggingView() override { g_log << m_name + " destroyed"; }

private:
    QString m_name;
};

// Returns a factory, not a view, because the navigator calls it again when a destroyed view has to
// come back. It captures by value since it outlives this call.
ViewNavigator::ViewFactory make(const QString &name, View::DestructionPolicy policy = View::DestructionPolicy::Auto)
{
    return [=] { return new LoggingView(name, policy); };
}
} // namespace

class TestNavigator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { g_log.clear(); }

    void pushCoversAndPopRecreatesFromData()
    {
        Clock clock;
        ViewNavigator nav(clock);
        nav.pushView(make("loading", View::DestructionPolicy::Never));
        nav.pushView(make("details"), {{"data", 7}});
        QCOMPARE(nav.length(), 2);
        nav.pushView(make("search"));
        // Views are deleted later rather than at once, so "destroyed" enters the log only after
        // this call.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(g_log.contains("details destroyed"));
        g_log.clear();
        nav.popView();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The old view leaves the stage before the new one is initialised, and is destroyed last.
        // The 7 below reaches a new object, so the navigator must have held it.
        QCOMPARE(g_log, (QStringList{"search removed", "details init", "details added", "details complete",
                                     "search destroyed"}));
        QCOMPARE(nav.activeView()->data().value("data").toInt(), 7);
    }

    void aScreenThatDoesNotSlideLeavesNoPicture_data()
    {
        QTest::addColumn<bool>("slides");
        QTest::newRow("a screen") << true;
        QTest::newRow("the busy screen") << false;
    }
    void aScreenThatDoesNotSlideLeavesNoPicture()
    {
        QFETCH(bool, slides);
        Clock clock;
        ViewNavigator nav(clock);
        nav.resize(320, 200);
        // isVisible() is true only if the parents are shown as well, so without this the sliding
        // row would fail.
        nav.show();
        nav.pushView([slides] {
            auto *view = new LoggingView(QStringLiteral("first"), View::DestructionPolicy::Never);
            view->setSlidesOut(slides);
            return view;
        });
        nav.pushView(make("next"));
        QLabel *slide = nav.findChild<QLabel *>();
        QVERIFY(slide);
        QCOMPARE(slide->isVisible(), slides);
        QCOMPARE(!slide->pixmap().isNull(), slides);
    }

    void keptViewComesBackWithoutInit()
    {
        Clock clock;
        ViewNavigator nav(clock);
        nav.pushView(make("home", View::DestructionPolicy::Never));
        nav.pushView(make("game"));
        g_log.clear();
        nav.popToFirstView();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Under the Never policy the same object returns, so neither "init" nor "complete" is
        // logged again.
        QCOMPARE(g_log, (QStringList{"game removed", "home added", "game destroyed"}));
        QCOMPARE(nav.length(), 1);
    }

    void transitionEndsOnTheClockLater()
    {
        Clock clock;
        ViewNavigator nav(clock);
        int starts = 0, ends = 0;
        connect(&nav, &ViewNavigator::transitionStart, this, [&] { ++starts; });
        connect(&nav, &ViewNavigator::transitionEnd, this, [&] { ++ends; });
        nav.pushView(make("a"));
        QCOMPARE(starts, 1);
        QCOMPARE(ends, 0);
        // Stops one millisecond short, then adds it, to pin the end to exactly TRANSITION_MS.
        clock.advance(ViewNavigator::TRANSITION_MS - 1);
        QCOMPARE(ends, 0);
        clock.advance(1);
        QCOMPARE(ends, 1);
    }

    void backKeyPopsUnlessCancelled()
    {
        Clock clock;
        ViewNavigator nav(clock);
        nav.pushView(make("home", View::DestructionPolicy::Never));
        nav.pushView(make("options"));
        QVERIFY(nav.handleBackKey());
        QCOMPARE(nav.length(), 1);
        // The listener sits on the home view, which is kept while "x" covers it and so still has
        // it after the pop. A cancelled key still counts as handled.
        nav.activeView()->events().addEventListener(View::BACK_KEY_PRESSED, [](Event &e) { e.preventDefault(); });
        nav.pushView(make("x"));
        nav.popView();
        QVERIFY(nav.handleBackKey());
        QCOMPARE(nav.length(), 1);
    }
};

QTEST_MAIN(TestNavigator)
#include "tst_navigator.moc"
