/*
 * Checks when a VekContext starts up around its view, in what order, and what is left standing
 * when the root mediator is absent or throws. The context makes the mediator itself, so
 * FakeMediator reports back through the shared g_log and its static lastMade pointer, and record()
 * adds the events seen on the bus to the same log. A test can then read the whole startup order
 * from one list. The log, the pointer and the shared UI clock outlive a single test, so init()
 * resets them before each one.
 */
#include "conf/VekContext.h"
#include "events/ApplicationEvent.h"
#include "events/DelayedExecutionEvent.h"
#include "events/PersistenceEvent.h"
#include "controller/GameController.h"
#include "model/ApplicationModel.h"
#include "platform/Clock.h"
#include "services/HexGridGenerator.h"

#include <QWidget>
#include <QtTest>
#include <stdexcept>

namespace {

QStringList g_log;

// Stands in for the root navigation mediator: takes the view and the bus,
// announces itself when registered, as the real one does.
class FakeMediator
{
public:
    // Needs an injector that already knows the view, the bus and the command map. Looking up one
    // mapping here records whether the commands were mapped before the mediator was made.
    void inject(Injector &injector)
    {
        view = &injector.getInstance<QWidget>();
        bus = &injector.getInstance<EventDispatcher>();
        const bool mapped = injector.getInstance<CommandMap>().hasEventCommand(
            DelayedExecutionEvent::EXECUTE_ON_TRANSITION_END);
        g_log << (mapped ? QStringLiteral("made after mappings") : QStringLiteral("made before mappings"));
        lastMade = this;
    }
    // Uses the bus pointer, so inject() has to run first. The expected log also puts this call
    // ahead of onRegister().
    void postConstruct() { bus->dispatchEvent(PersistenceEvent(PersistenceEvent::LOAD_APPLICATION_STATE)); }
    void onRegister() { bus->dispatchEvent(ApplicationEvent(ApplicationEvent::APPLICATION_VIEW_INITIALIZED)); }

    QWidget *view = nullptr;
    EventDispatcher *bus = nullptr;
    // Does not own the mediator. Comparing the pointer before and after an action shows whether
    // the context has made another one.
    static inline FakeMediator *lastMade = nullptr;
};

class BrokenMediator
{
public:
    // Throws while the object is being constructed, so there is never an instance to inject into
    // or register.
    BrokenMediator() { throw std::logic_error("The mediator cannot be made."); }
};

// A subclass of the mapped event class, as a later event of the game might be.
class TimedDelayEvent : public EventOf<TimedDelayEvent, DelayedExecutionEvent>
{
public:
    using EventOf::EventOf;
};

// The lambda copies the type text because the listener stays on the bus after this call has
// returned.
void record(VekContext &context, const QString &type)
{
    context.eventDispatcher().addEventListener(type, [type](Event &) { g_log << type; });
}

} // namespace

class TestContext : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        g_log.clear();
        FakeMediator::lastMade = nullptr;
        // mappingsTestTheEventClass() expects a pending count of 0 on this shared clock, so a call
        // left behind by an earlier test would upset it.
        Clock::ui().purge();
    }

    void startsOnceWhenTheViewIsShown();
    void startsSoonWhenTheViewIsAlreadyShown();
    void startsWithoutAMediator();
    void failedStartupIsContained();
    void mappingsTestTheEventClass();
    void singletonsAreShared();
};

void TestContext::startsOnceWhenTheViewIsShown()
{
    QWidget application;
    VekContext context(&application);
    record(context, PersistenceEvent::LOAD_APPLICATION_STATE);
    record(context, ApplicationEvent::APPLICATION_VIEW_INITIALIZED);
    context.mapApplicationMediator<FakeMediator>();
    QVERIFY(!context.isStarted());
    QVERIFY(!context.commandMap().hasEventCommand(DelayedExecutionEvent::EXECUTE_ON_TRANSITION_END));

    // Startup has to happen inside show(): the checks follow directly, with no wait. The mediator
    // must therefore be mapped before this line.
    application.show();
    QVERIFY(context.isStarted());
    QVERIFY(context.hasApplicationMediator());
    QCOMPARE(g_log, QStringList({"made after mappings", "PersistenceEvent.LOAD_APPLICATION_STATE",
                                 "ApplicationEvent.APPLICATION_VIEW_INITIALIZED"}));
    QVERIFY(FakeMediator::lastMade);
    QCOMPARE(FakeMediator::lastMade->view, &application);
    QCOMPARE(FakeMediator::lastMade->bus, &context.eventDispatcher());

    // Showing the view again, or asking again, starts nothing new.
    FakeMediator *first = FakeMediator::lastMade;
    application.hide();
    application.show();
    context.startup();
    QCOMPARE(FakeMediator::lastMade, first);
    // One entry comes from inject() and two from the events. A second mediator would double that
    // to six.
    QCOMPARE(g_log.size(), 3);
}

void TestContext::startsSoonWhenTheViewIsAlreadyShown()
{
    QWidget application;
    application.show();
    VekContext context(&application);
    // The application maps its mediator right after making the context.
    context.mapApplicationMediator<FakeMediator>();
    QVERIFY(!context.isStarted());
    // With a view that is already visible, startup waits for the event loop, which this macro
    // runs. That delay leaves room to map the mediator after the constructor returns.
    QTRY_VERIFY(context.isStarted());
    QVERIFY(context.hasApplicationMediator());
    QCOMPARE(g_log.first(), QStringLiteral("made after mappings"));
}

void TestContext::startsWithoutAMediator()
{
    QWidget application;
    // With false as second argument, showing the view starts nothing, and startup() has to be
    // called by hand.
    VekContext context(&application, false);
    application.show();
    QVERIFY(!context.isStarted());

    // Has to be set before the call that warns. The test also fails if the warning never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no root mediator"));
    context.startup();
    QVERIFY(context.isStarted());
    QVERIFY(!context.hasApplicationMediator());
    QVERIFY(context.commandMap().hasEventCommand(DelayedExecutionEvent::EXECUTE_ON_TRANSITION_END));
}

void TestContext::failedStartupIsContained()
{
    QWidget application;
    VekContext context(&application);
    context.mapApplicationMediator<BrokenMediator>();

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("startup failed: The mediator cannot be made"));
    application.show();
    // A startup that threw still counts as started; the missing mediator is what tells the two
    // outcomes apart.
    QVERIFY(context.isStarted());
    QVERIFY(!context.hasApplicationMediator());
    // The mappings made before the failure stay, and the bus goes on.
    QVERIFY(context.commandMap().hasEventCommand(DelayedExecutionEvent::EXECUTE_ON_TRANSITION_END));
}

void TestContext::mappingsTestTheEventClass()
{
    QWidget application;
    VekContext context(&application, false);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no root mediator"));
    context.startup();
    const QString start = QStringLiteral("GameEvent.START_GAME");
    record(context, start);

    // A plain event with the mapped type text is no DelayedExecutionEvent.
    context.eventDispatcher().dispatchEvent(Event(DelayedExecutionEvent::EXECUTE_ON_TRANSITION_END));
    // The type text matched, yet no command was detained and nothing was put on the clock, so the
    // class of the event decides as well.
    QCOMPARE(context.commandMap().detainedCount(), 0);
    QCOMPARE(Clock::ui().pendingCount(), 0);

    // A subclass of it passes, every time.
    for (int i = 0; i < 2; ++i)
        context.eventDispatcher().dispatchEvent(
            TimedDelayEvent(DelayedExecutionEvent::EXECUTE_ON_TRANSITION_END, std::make_shared<Event>(start)));
    // Both commands are held until the clock moves. The carried events reach the log once it has
    // advanced by 200, one entry for each dispatch.
    QCOMPARE(context.commandMap().detainedCount(), 2);
    Clock::ui().advance(200);
    QCOMPARE(g_log, QStringList({start, start}));
}

void TestContext::singletonsAreShared()
{
    QWidget application;
    VekContext context(&application, false);
    QVERIFY(!context.injector().hasMapping<ApplicationModel>());
    context.addMappings();
    QVERIFY(context.injector().hasMapping<HexGridGenerator>());
    QVERIFY(context.injector().hasMapping<GameController>());

    ApplicationModel &model = context.injector().getInstance<ApplicationModel>();
    // Compares addresses, not values: a second request must return the very same object.
    QCOMPARE(&context.injector().getInstance<ApplicationModel>(), &model);
    QCOMPARE(&context.injector().getInstance<QWidget>(), &application);
    QCOMPARE(&context.injector().getInstance<EventDispatcher>(), &context.eventDispatcher());
    QCOMPARE(&context.injector().getInstance<CommandMap>(), &context.commandMap());
}

QTEST_MAIN(TestContext)
#include "tst_context.moc"
