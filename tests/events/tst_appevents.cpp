/*
 * Drives an event bus, the command map bound to it and a manual UI clock, and checks what events
 * carry, which handlers run and when. The bus-driven tests build a fresh Context, map commands or
 * add listeners, then dispatch; commands and listeners append words to one shared log, so the
 * expected log is also the expected order of calls. Delayed events wait inside commands that the
 * map counts as detained, and they go out when a test advances the clock. The log and the clock
 * outlive a test, so both are reset before the next one starts.
 */
#include "commands/functional/ChainCommand.h"
#include "commands/functional/DelayedTillTimeoutCommand.h"
#include "events/ApplicationEvent.h"
#include "events/ChainEvent.h"
#include "events/ChangeViewEvent.h"
#include "events/DelayedExecutionEvent.h"
#include "events/PersistenceEvent.h"
#include "events/PopViewEvent.h"
#include "events/ShowLoadingViewEvent.h"
#include "platform/Clock.h"
#include "platform/Context.h"

#include <QtTest>
#include <stdexcept>

namespace {

// The command map creates the commands from a class name, so a test holds no command object to
// question. They report here instead, next to what the listeners write.
QStringList g_log;

// A chain event of the kind the term-set requests use.
class SaveSetsEvent : public EventOf<SaveSetsEvent, ChainEvent>
{
public:
    using EventOf::EventOf;
};

// Marks the two hooks around the callback: executeChained() runs before the callback event goes
// out, clearVars() after it. The tests read that order from "work" and "clear".
class RecordingChainCommand : public ChainCommand<>
{
protected:
    void executeChained() override { g_log << QStringLiteral("work"); }
    void clearVars() override { g_log << QStringLiteral("clear"); }
};

// Logs the type of the event that ran it, so one class can be mapped to two types and the log
// still tells them apart.
class StartupStepCommand : public CommandFor<ApplicationEvent>
{
public:
    void execute() override { g_log << QStringLiteral("step ") + event->type(); }
};

// Throws on every run, which lets a test see what a failing command does to the handlers that come
// after it.
class FailingCommand : public CommandFor<ApplicationEvent>
{
public:
    void execute() override { throw std::logic_error("The command cannot run now."); }
};

// The entry is captured by value because the listener outlives this call, and often the argument
// too.
void listen(EventDispatcher &bus, const QString &type, const QString &entry)
{
    bus.addEventListener(type, [entry](Event &) { g_log << entry; });
}

const QString kStart = QStringLiteral("GameEvent.START_GAME");

// The outer event lives on the stack and is gone when this returns, long before the delay is over.
// What has to survive is the wrapped event, which is why it comes as a shared pointer. The delay
// is in seconds: 1.5 means 1500 ms on the clock.
void sendDelayed(EventDispatcher &bus, const EventPtr &wrapped, double delay)
{
    DelayedExecutionEvent event(DelayedExecutionEvent::EXECUTE_ON_TRANSITION_END, wrapped, delay);
    bus.dispatchEvent(event);
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// only fills the rows for its namesake, and the test then runs once for each row.
class TestAppEvents : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row. Calls left
    // pending by an earlier row would upset the pendingCount() checks.
    void init()
    {
        g_log.clear();
        Clock::ui().purge();
    }

    void navigationDefaults_data();
    void navigationDefaults();
    void copiesKeepPayload();

    void chainSendsCallbackInsideDispatch();
    void chainWithoutCallbackSendsNothing();
    void oneShotMappingsRunOnce();
    void failingHandlerLeavesTheOthers();
    void failingSlotNeverReachesQt();

    void delayedEventGoesOutAfterTransitionAndDelay_data();
    void delayedEventGoesOutAfterTransitionAndDelay();
    void delayedEventsKeepTheirOrder_data();
    void delayedEventsKeepTheirOrder();
    void failingListenerOfDelayedEventStillReleases();
    void delayedCommandDiesWithItsContext();
};

void TestAppEvents::navigationDefaults_data()
{
    QTest::addColumn<EventPtr>("event");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("viewName");
    QTest::addColumn<int>("pops");
    QTest::addColumn<bool>("toFirst");

    // The number counts the extra views to remove, not the total: this row pops one view and
    // expects 0, while "pop three" passes 2.
    QTest::newRow("pop one") << EventPtr(std::make_shared<PopViewEvent>()) << ChangeViewEvent::POP_VIEW << QString()
                             << 0 << false;
    QTest::newRow("pop to first two") << EventPtr(std::make_shared<PopViewEvent>(0, true))
                                      << ChangeViewEvent::POP_VIEW << QString() << 0 << true;
    QTest::newRow("pop three") << EventPtr(std::make_shared<PopViewEvent>(2, false)) << ChangeViewEvent::POP_VIEW
                               << QString() << 2 << false;
    // The type and the view name are written out as text here, so a changed value of either
    // constant fails this row. The next row compares with the constants themselves.
    QTest::newRow("show loading") << EventPtr(std::make_shared<ShowLoadingViewEvent>())
                                  << QStringLiteral("ChangeViewEvent.CHANGE_VIEW") << QStringLiteral("LoadingView")
                                  << 0 << false;
    // The last two arguments are true, yet navigationDefaults() still expects an event that
    // neither bubbles nor can be cancelled.
    QTest::newRow("loading ignores flags")
        << EventPtr(std::make_shared<ShowLoadingViewEvent>(QVariant(), 0, false, true, true))
        << ChangeViewEvent::CHANGE_VIEW << ShowLoadingViewEvent::LOADING_VIEW_NAME << 0 << false;
}

void TestAppEvents::navigationDefaults()
{
    QFETCH(EventPtr, event);
    QFETCH(QString, type);
    QFETCH(QString, viewName);
    QFETCH(int, pops);
    QFETCH(bool, toFirst);

    // The rows hold different classes behind a base pointer, and each must be a ChangeViewEvent.
    // QVERIFY leaves the function on failure, so the lines below never read a null pointer.
    const auto *change = dynamic_cast<ChangeViewEvent *>(event.get());
    QVERIFY(change);
    QCOMPARE(change->type(), type);
    QCOMPARE(change->viewName, viewName);
    QVERIFY(!change->data.isValid());
    QCOMPARE(change->popViewsNumberBeforeChange, pops);
    QCOMPARE(change->popToFirstView, toFirst);
    QVERIFY(!change->bubbles());
    QVERIFY(!change->cancelable());
}

// clone() returns a base pointer, so each cast also proves that the copy kept its own class. A
// copy cut down to a base class would make the cast give null.
void TestAppEvents::copiesKeepPayload()
{
    // The payload values differ from 0, false and empty, so a field that clone() forgot would show
    // up. The two trailing flags are true as well, but the copy is expected to report false for
    // both.
    ChangeViewEvent change(ChangeViewEvent::CHANGE_MODEL, QStringLiteral("GameView_FadeIn"), QVariant(42), 1, true,
                           true, true);
    const auto changeCopy = std::dynamic_pointer_cast<ChangeViewEvent>(change.clone());
    QVERIFY(changeCopy);
    QCOMPARE(changeCopy->type(), ChangeViewEvent::CHANGE_MODEL);
    QCOMPARE(changeCopy->viewName, QStringLiteral("GameView_FadeIn"));
    QCOMPARE(changeCopy->data, QVariant(42));
    QCOMPARE(changeCopy->popViewsNumberBeforeChange, 1);
    QVERIFY(changeCopy->popToFirstView);
    QVERIFY(!changeCopy->bubbles());
    QVERIFY(!changeCopy->cancelable());

    const auto popCopy = std::dynamic_pointer_cast<PopViewEvent>(PopViewEvent(3, true).clone());
    QVERIFY(popCopy);
    QCOMPARE(popCopy->popViewsNumberBeforeChange, 3);
    QVERIFY(popCopy->popToFirstView);

    // The caller gives data and pop settings but no view name; the class supplies the name itself,
    // and the copy must still have it.
    const auto loadingCopy =
        std::dynamic_pointer_cast<ShowLoadingViewEvent>(ShowLoadingViewEvent(QStringLiteral("set"), 2, true).clone());
    QVERIFY(loadingCopy);
    QCOMPARE(loadingCopy->viewName, ShowLoadingViewEvent::LOADING_VIEW_NAME);
    QCOMPARE(loadingCopy->data, QVariant(QStringLiteral("set")));
    QCOMPARE(loadingCopy->popViewsNumberBeforeChange, 2);
    QVERIFY(loadingCopy->popToFirstView);

    ApplicationEvent main(ApplicationEvent::SHOW_MAIN_VIEW);
    // Set after construction, so a clone() that only passed the constructor arguments on would
    // lose it.
    main.launchedFromQuickstart = true;
    const auto mainCopy = std::dynamic_pointer_cast<ApplicationEvent>(main.clone());
    QVERIFY(mainCopy && mainCopy->launchedFromQuickstart);
    QCOMPARE(mainCopy->type(), ApplicationEvent::SHOW_MAIN_VIEW);

    const auto persistenceCopy = PersistenceEvent(PersistenceEvent::SAVE_APPLICATION_STATE).clone();
    QVERIFY(std::dynamic_pointer_cast<PersistenceEvent>(persistenceCopy));
    QCOMPARE(persistenceCopy->type(), QStringLiteral("PersistenceEvent.SAVE_APPLICATION_STATE"));

    // Events held in fields are shared, not copied.
    SaveSetsEvent chain(QStringLiteral("ListsEvent.SAVE_DEFAULT_TERM_SETS"));
    chain.callbackEvent = std::make_shared<ApplicationEvent>(ApplicationEvent::SHOW_MAIN_VIEW);
    const auto chainCopy = std::dynamic_pointer_cast<SaveSetsEvent>(chain.clone());
    QVERIFY(chainCopy);
    // Comparing raw pointers tests identity: an equal but separate event would not pass.
    QCOMPARE(chainCopy->callbackEvent.get(), chain.callbackEvent.get());

    DelayedExecutionEvent delayed(DelayedExecutionEvent::EXECUTE_ON_TRANSITION_END,
                                  std::make_shared<ApplicationEvent>(kStart), 1.5);
    const auto delayedCopy = std::dynamic_pointer_cast<DelayedExecutionEvent>(delayed.clone());
    QVERIFY(delayedCopy);
    QCOMPARE(delayedCopy->incapsulatedEvent.get(), delayed.incapsulatedEvent.get());
    QCOMPARE(delayedCopy->delay, 1.5);
}

// The whole chain runs inside one dispatchEvent() call. "returned" is logged after that call and
// must come last, so nothing was put off to a later turn.
void TestAppEvents::chainSendsCallbackInsideDispatch()
{
    Context context;
    EventDispatcher &bus = context.eventDispatcher();
    const QString type = QStringLiteral("ListsEvent.SAVE_DEFAULT_TERM_SETS");
    // The second template argument is the event class the mapping accepts. A matching type string
    // alone does not start the command.
    context.commandMap().mapEvent<RecordingChainCommand, ChainEvent>(type);
    const auto callback = std::make_shared<ChangeViewEvent>(ChangeViewEvent::CHANGE_VIEW,
                                                            QStringLiteral("QuickStartView"));
    // Keeps the address of the event the listener received. It can still be compared after the
    // dispatch because the test owns the callback through its shared pointer; a cloned callback
    // would have another address.
    const Event *heard = nullptr;
    bus.addEventListener(ChangeViewEvent::CHANGE_VIEW, [&](Event &e) {
        heard = &e;
        g_log << QStringLiteral("callback");
    });

    // The mapping names the chain class; a subclass of it runs the command too.
    SaveSetsEvent request(type);
    request.callbackEvent = callback;
    bus.dispatchEvent(request);
    g_log << QStringLiteral("returned");

    QCOMPARE(g_log, QStringList({"work", "callback", "clear", "returned"}));
    QCOMPARE(heard, callback.get());
}

// The callback is optional: without one the command still does its work and clears its state, and
// the bus carries no further event.
void TestAppEvents::chainWithoutCallbackSendsNothing()
{
    Context context;
    const QString type = QStringLiteral("ListsEvent.SAVE_DEFAULT_TERM_SETS");
    context.commandMap().mapEvent<RecordingChainCommand, ChainEvent>(type);
    listen(context.eventDispatcher(), ChangeViewEvent::CHANGE_VIEW, QStringLiteral("callback"));

    context.eventDispatcher().dispatchEvent(ChainEvent(type));
    // A plain event of the mapped type is not a chain event and runs nothing.
    context.eventDispatcher().dispatchEvent(Event(type));

    QCOMPARE(g_log, QStringList({"work", "clear"}));
}

void TestAppEvents::oneShotMappingsRunOnce()
{
    Context context;
    CommandMap &commands = context.commandMap();
    EventDispatcher &bus = context.eventDispatcher();
    // The last argument makes a mapping one-shot. Two rounds send four events but log three steps:
    // the one-shot type runs in the first round only, the other type in both.
    commands.mapEvent<StartupStepCommand>(ApplicationEvent::APPLICATION_VIEW_INITIALIZED, true);
    commands.mapEvent<StartupStepCommand>(ApplicationEvent::SHOW_MAIN_VIEW, false);

    for (int i = 0; i < 2; ++i) {
        bus.dispatchEvent(ApplicationEvent(ApplicationEvent::APPLICATION_VIEW_INITIALIZED));
        bus.dispatchEvent(ApplicationEvent(ApplicationEvent::SHOW_MAIN_VIEW));
    }

    QCOMPARE(g_log, QStringList({"step ApplicationEvent.APPLICATION_VIEW_INITIALIZED",
                                 "step ApplicationEvent.SHOW_MAIN_VIEW", "step ApplicationEvent.SHOW_MAIN_VIEW"}));
    // The mapping itself must be gone after its run, not just skipped.
    QVERIFY(!commands.hasEventCommand(ApplicationEvent::APPLICATION_VIEW_INITIALIZED));
}

// An exception from one handler ends that handler only. The dispatcher turns it into a warning and
// goes on, and dispatchEvent() still returns true. The throwing listener sits between two logging
// ones, so both sides of the failure are checked.
void TestAppEvents::failingHandlerLeavesTheOthers()
{
    Context context;
    EventDispatcher &bus = context.eventDispatcher();
    const QString type = ApplicationEvent::SHOW_QUICKSTART_VIEW;
    context.commandMap().mapEvent<FailingCommand>(type);
    listen(bus, type, QStringLiteral("first"));
    bus.addEventListener(type, [](Event &) { throw std::logic_error("The listener cannot run now."); });
    listen(bus, type, QStringLiteral("last"));

    // Expected warnings have to be announced before they are written. An announced message that
    // never comes fails the test, so these lines also prove that both failures were reported.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("failed: The command cannot run now"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("failed: The listener cannot run now"));
    QVERIFY(bus.dispatchEvent(ApplicationEvent(type)));

    QCOMPARE(g_log, QStringList({"first", "last"}));
    // A command that threw must not stay behind in the map as if it were still waiting for
    // something.
    QCOMPARE(context.commandMap().detainedCount(), 0);
}

// Qt does not support exceptions that leave a slot and pass through its signal code. guardedSlot()
// therefore catches them at the edge and writes a warning that carries the given name, here
// "rename".
void TestAppEvents::failingSlotNeverReachesQt()
{
    QObject sender;
    QStringList heard;
    QObject::connect(&sender, &QObject::objectNameChanged, &sender,
                     EventDispatcher::guardedSlot("rename", [](const QString &name) {
                         throw std::logic_error(name.toStdString() + " cannot be shown");
                     }));
    // A slot that takes fewer arguments than the signal gives.
    QObject::connect(&sender, &QObject::objectNameChanged, &sender,
                     EventDispatcher::guardedSlot("count", [&heard] { heard << QStringLiteral("after"); }));

    // The new object name is also the signal's argument, which is how "set 7" gets into the
    // exception text and then into the warning.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("handler of rename failed: set 7 cannot be shown"));
    sender.setObjectName(QStringLiteral("set 7"));
    QCOMPARE(heard, QStringList{QStringLiteral("after")});
}

// The due time is the 200 ms transition plus the delay in milliseconds: 1.5 s gives 200 + 1500 =
// 1700, and 0.25 s gives 200 + 250 = 450.
void TestAppEvents::delayedEventGoesOutAfterTransitionAndDelay_data()
{
    QTest::addColumn<double>("delay");
    QTest::addColumn<int>("dueMs");
    QTest::newRow("transition only") << 0.0 << 200;
    QTest::newRow("and one and a half seconds") << 1.5 << 1700;
    QTest::newRow("and a quarter second") << 0.25 << 450;
}

// Stops one millisecond before the due time, then takes the last step, so an event that is early
// or late by a single millisecond fails.
void TestAppEvents::delayedEventGoesOutAfterTransitionAndDelay()
{
    QFETCH(double, delay);
    QFETCH(int, dueMs);

    Context context;
    context.commandMap().mapEvent<DelayedTillTimeoutCommand>(DelayedExecutionEvent::EXECUTE_ON_TRANSITION_END);
    const auto start = std::make_shared<ApplicationEvent>(kStart);
    const Event *heard = nullptr;
    context.eventDispatcher().addEventListener(kStart, [&](Event &e) { heard = &e; });

    sendDelayed(context.eventDispatcher(), start, delay);
    // The map keeps the waiting command alive. The count goes from 1 back to 0 once the event is
    // out; a command that stayed would pile up with every delayed event.
    QCOMPARE(context.commandMap().detainedCount(), 1);
    Clock::ui().advance(dueMs - 1);
    QVERIFY(!heard);
    QCOMPARE(context.commandMap().detainedCount(), 1);
    Clock::ui().advance(1);
    // The wrapped event goes out as its sender built it, and the command lets go.
    QCOMPARE(heard, start.get());
    QCOMPARE(context.commandMap().detainedCount(), 0);
    QCOMPARE(Clock::ui().pendingCount(), 0);
}

void TestAppEvents::delayedEventsKeepTheirOrder_data()
{
    QTest::addColumn<double>("delay");
    QTest::newRow("no delay") << 0.0;
    QTest::newRow("equal delays") << 1.5;
}

void TestAppEvents::delayedEventsKeepTheirOrder()
{
    QFETCH(double, delay);

    Context context;
    EventDispatcher &bus = context.eventDispatcher();
    context.commandMap().mapEvent<DelayedTillTimeoutCommand>(DelayedExecutionEvent::EXECUTE_ON_TRANSITION_END);
    // The event type doubles as the log entry, so the log lists the events in the order they
    // arrived.
    listen(bus, QStringLiteral("first"), QStringLiteral("first"));
    listen(bus, QStringLiteral("second"), QStringLiteral("second"));

    // The two events are sent 100 ms apart with the same delay, so each needs its own waiting
    // command, and they must arrive 100 ms apart too.
    sendDelayed(bus, std::make_shared<Event>(QStringLiteral("first")), delay);
    Clock::ui().advance(100);
    sendDelayed(bus, std::make_shared<Event>(QStringLiteral("second")), delay);
    QCOMPARE(context.commandMap().detainedCount(), 2);

    const qint64 firstDue = 200 + qRound64(delay * 1000);
    // The clock already stands at 100, so this lands exactly on the first due time. With a delay
    // of 1.5 that is 100 + 1600 = 1700, and the second event follows at 1800.
    Clock::ui().advance(firstDue - 100);
    QCOMPARE(g_log, QStringList({"first"}));
    Clock::ui().advance(100);
    QCOMPARE(g_log, QStringList({"first", "second"}));
    QCOMPARE(context.commandMap().detainedCount(), 0);
}

// Here the exception is thrown from a clock callback, not from a direct dispatch. The second
// listener must still hear the event, and the waiting command must still be released.
void TestAppEvents::failingListenerOfDelayedEventStillReleases()
{
    Context context;
    EventDispatcher &bus = context.eventDispatcher();
    context.commandMap().mapEvent<DelayedTillTimeoutCommand>(DelayedExecutionEvent::EXECUTE_ON_TRANSITION_END);
    bus.addEventListener(kStart, [](Event &) { throw std::logic_error("The game cannot start now."); });
    listen(bus, kStart, QStringLiteral("heard"));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("failed: The game cannot start now"));
    sendDelayed(bus, std::make_shared<ApplicationEvent>(kStart), 0);
    Clock::ui().advance(200);
    QCOMPARE(g_log, QStringList({"heard"}));
    QCOMPARE(context.commandMap().detainedCount(), 0);

    // The bus and the timers go on working.
    sendDelayed(bus, std::make_shared<Event>(QStringLiteral("next")), 0);
    // Adding the listener after the send is early enough: the wrapped event meets the bus only
    // when its 200 ms are over.
    listen(bus, QStringLiteral("next"), QStringLiteral("next"));
    Clock::ui().advance(200);
    QCOMPARE(g_log, QStringList({"heard", "next"}));
}

// Destroying the context while a command is waiting must also take its pending call off the clock,
// which lives on. Otherwise the call would later run for a command and a bus that no longer exist.
void TestAppEvents::delayedCommandDiesWithItsContext()
{
    {
        Context context;
        context.commandMap().mapEvent<DelayedTillTimeoutCommand>(DelayedExecutionEvent::EXECUTE_ON_TRANSITION_END);
        listen(context.eventDispatcher(), kStart, QStringLiteral("heard"));
        sendDelayed(context.eventDispatcher(), std::make_shared<Event>(kStart), 0.5);
        // The transition part is over now and the 500 ms delay is still running, so the context
        // dies in the middle of the wait.
        Clock::ui().advance(200);
        QCOMPARE(Clock::ui().pendingCount(), 1);
    }
    QCOMPARE(Clock::ui().pendingCount(), 0);
    // Goes well past the 500 ms that were left, so a call that survived would have had its turn.
    Clock::ui().advance(1000);
    QVERIFY(g_log.isEmpty());
}

// Nothing here opens a window, so the tests run on a plain QCoreApplication. The moc file has to
// be included because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestAppEvents)
#include "tst_appevents.moc"
