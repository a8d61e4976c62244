/*
 * Exercises the event bus, command map, injector, clock, binary records and local store with small
 * helper types. Commands and listeners leave traces in a log or in local lists, and the tests
 * compare these with the exact order expected. The log, the count of Service objects and
 * Clock::ui() outlive a single test: Qt Test calls init() before each test function to clear the
 * log and purge that clock, while the injector test resets the count itself. The timing tests move
 * their clocks by hand with advance() instead of waiting.
 */
#include "platform/Clock.h"
#include "platform/Context.h"
#include "platform/LocalStore.h"
#include "platform/Record.h"
#include "support/TestSupport.h"

#include <QtTest>

namespace {

class PingEvent : public EventOf<PingEvent>
{
public:
    using EventOf::EventOf;
    int payload = 0;
};
// Takes PingEvent as its base through the second template argument, so it inherits payload and
// passes where a PingEvent is asked for.
class LoudPingEvent : public EventOf<LoudPingEvent, PingEvent>
{
public:
    using EventOf::EventOf;
};

QStringList g_log;

class PingCommand : public CommandFor<PingEvent>
{
public:
    void execute() override { g_log << QStringLiteral("ping %1").arg(event->payload); }
};

class InjectedCommand : public CommandFor<PingEvent>
{
public:
    // Has to run before execute(), which only looks at whether the pointer is set; without this
    // call the log would say "not injected".
    void inject(Injector &injector) { bus = &injector.getInstance<EventDispatcher>(); }
    void execute() override { g_log << (bus ? "injected" : "not injected"); }
    EventDispatcher *bus = nullptr;
};

class WaitingCommand : public CommandFor<PingEvent>
{
public:
    // Logs its own end, so a test can tell the moment the command is destroyed from the moment its
    // work is done.
    ~WaitingCommand() override { g_log << QStringLiteral("waiting gone"); }
    void execute() override
    {
        // The callback captures this and reads event long after execute() has returned, so the
        // command must stay alive until then. detain() asks for that, and release() at the end of
        // the callback gives the hold up.
        detain();
        Clock::ui().delayedCall(100, [this] {
            g_log << QStringLiteral("waited %1").arg(event->payload);
            release();
        });
    }
};

class Service
{
public:
    explicit Service(Injector &) { ++made; }
    void inject(Injector &i) { bus = &i.getInstance<EventDispatcher>(); }
    // Turns true only if bus was set earlier, so it records that inject() ran before
    // postConstruct().
    void postConstruct() { ready = bus != nullptr; }
    static inline int made = 0;
    EventDispatcher *bus = nullptr;
    bool ready = false;
};

class Blob : public Storable
{
public:
    QString recordAlias() const override { return QStringLiteral("Blob"); }
    // The bytes carry no field names, so readExternal() has to read number and text in the same
    // order as they are written here.
    void writeExternal(RecordWriter &out) const override
    {
        out.writeInt(number);
        out.writeUTF(text);
    }
    void readExternal(RecordReader &in) override
    {
        number = in.readInt();
        text = in.readUTF();
    }
    qint32 number = 0;
    QString text;
};

} // namespace

class TestPlatform : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { g_log.clear(); Clock::ui().purge(); }

    void busDeliversSynchronouslyAndContainsExceptions()
    {
        EventDispatcher bus;
        QStringList heard;
        // Declared empty first because the first listener's lambda captures it by reference, and
        // filled later so that it comes second in the delivery order.
        ScopedListener second;
        bus.addEventListener("e", [&](Event &) {
            heard << "first";
            second.reset(); // removed during delivery: not called any more
            throw std::logic_error("boom");
        });
        second = ScopedListener(bus, "e", [&](Event &) { heard << "second"; });
        bus.addEventListener("e", [&](Event &) {
            heard << "third";
            // A listener added during delivery stays silent until the next dispatch. The second
            // dispatch adds one more, which is silent again, hence a single "late" in the last
            // comparison.
            bus.addEventListener("e", [&](Event &) { heard << "late"; });
        });
        // The first listener throws, yet the third is still called and nothing escapes from
        // dispatchEvent().
        bus.dispatchEvent(Event("e"));
        QCOMPARE(heard, (QStringList{"first", "third"}));
        heard.clear();
        bus.dispatchEvent(Event("e"));
        QCOMPARE(heard, (QStringList{"first", "third", "late"}));
    }

    void typedListenerSkipsOtherEventClasses()
    {
        EventDispatcher bus;
        QList<int> payloads;
        ListenerGroup group;
        // The sign tells the two ways of listening apart: the group's listener records 3, the one
        // added on the bus -3.
        group.listen<PingEvent>(bus, "ping", [&](PingEvent &e) { payloads << e.payload; });
        bus.listen<PingEvent>("ping", [&](PingEvent &e) { payloads << -e.payload; });
        LoudPingEvent loud("ping"); // a subclass is heard
        loud.payload = 3;
        bus.dispatchEvent(loud);
        QCOMPARE(payloads, (QList<int>{3, -3}));
        // A plain Event named "ping" is no PingEvent, so both listeners are skipped with a warning
        // each. One ignoreMessage() call covers one message and fails the test if it does not
        // come, so it is called twice, ahead of the dispatch.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("ping.*payload"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("ping.*payload"));
        bus.dispatchEvent(Event("ping"));
        QCOMPARE(payloads.size(), 2);
    }

    void listenerMayOutliveItsDispatcher()
    {
        // Declared outside the block so that the dispatcher is destroyed first and the handle is
        // left behind.
        ScopedListener listener;
        {
            EventDispatcher gone;
            listener = ScopedListener(gone, "e", [](Event &) {});
            QVERIFY(listener.isActive());
        }
        QVERIFY(!listener.isActive());
        listener.reset(); // must not touch the destroyed dispatcher
    }

    void commandMapRoutesByTypeAndClass()
    {
        Context context;
        context.commandMap().mapEvent<PingCommand>("ping");
        // The true makes this mapping good for one run: "once" is dispatched twice below, but
        // "ping 3" is logged once, and the mapping is gone afterwards.
        context.commandMap().mapEvent<PingCommand>("once", true);

        PingEvent ping("ping");
        ping.payload = 1;
        context.eventDispatcher().dispatchEvent(ping);
        LoudPingEvent loud("ping"); // a subclass passes
        loud.payload = 2;
        context.eventDispatcher().dispatchEvent(loud);
        // PingCommand reads payload, which a plain Event does not have, so the map has to check
        // the class as well as the type name.
        context.eventDispatcher().dispatchEvent(Event("ping")); // a plain event does not

        PingEvent once("once");
        once.payload = 3;
        context.eventDispatcher().dispatchEvent(once);
        context.eventDispatcher().dispatchEvent(once);
        QCOMPARE(g_log, (QStringList{"ping 1", "ping 2", "ping 3"}));
        g_log.clear();
        context.commandMap().mapEvent<InjectedCommand>("inject");
        context.eventDispatcher().dispatchEvent(PingEvent("inject"));
        QCOMPARE(g_log, QStringList{"injected"});
        QVERIFY(!context.commandMap().hasEventCommand("once"));
    }

    void detainedCommandLivesUntilReleased()
    {
        Context context;
        context.commandMap().mapEvent<WaitingCommand>("wait");
        PingEvent e("wait");
        e.payload = 7;
        context.eventDispatcher().dispatchEvent(e);
        QCOMPARE(context.commandMap().detainedCount(), 1);
        // At 99 of 100 nothing may run yet; one more step reaches the due time exactly, and that
        // is enough to run the call.
        Clock::ui().advance(99);
        QVERIFY(g_log.isEmpty());
        Clock::ui().advance(1);
        // The exact list also shows that release() does not destroy the command on the spot, or
        // "waiting gone" would be here too. The callback is still running inside that command when
        // it calls release().
        QCOMPARE(g_log, (QStringList{"waited 7"}));
        QCOMPARE(context.commandMap().detainedCount(), 0);
        context.eventDispatcher().dispatchEvent(Event("other"));
        PingEvent again("wait");
        context.eventDispatcher().dispatchEvent(again); // the next run drops the released one
        QVERIFY(g_log.contains("waiting gone"));
    }

    void injectorMakesOneSingletonAndInjectsIt()
    {
        Context context;
        Service::made = 0;
        context.injector().mapSingleton<Service>();
        // Two requests must share one construction. ready and bus then show that the object got
        // the context's own dispatcher before postConstruct() ran.
        Service &a = context.injector().getInstance<Service>();
        Service &b = context.injector().getInstance<Service>();
        QCOMPARE(&a, &b);
        QCOMPARE(Service::made, 1);
        QVERIFY(a.ready);
        QCOMPARE(a.bus, &context.eventDispatcher());
    }

    void clockRunsCallsInDueOrderAndPauses()
    {
        Clock clock;
        QStringList order;
        // The order of adding differs from the due order on purpose. In the single advance(1000)
        // "a" runs at 100, its nested call at 150 and "b" at 200, so a nested delay counts from
        // the due time of its parent, not from the end of the jump. The repeat fires at 60, 120
        // and 180 and then stops.
        clock.delayedCall(200, [&] { order << "b"; });
        clock.delayedCall(100, [&] { order << "a"; clock.delayedCall(50, [&] { order << "a2"; }); });
        const auto cancelled = clock.delayedCall(120, [&] { order << "never"; });
        int ticks = 0;
        clock.repeat(60, [&] { ++ticks; }, 3);
        clock.cancel(cancelled);
        clock.advance(1000);
        QCOMPARE(order, (QStringList{"a", "a2", "b"}));
        QCOMPARE(ticks, 3);
        QCOMPARE(clock.pendingCount(), 0);

        // While paused, advance() runs nothing, even though 100 is well past the delay of 10. The
        // call is kept and runs once the clock goes on.
        clock.setPaused(true);
        clock.delayedCall(10, [&] { order << "paused"; });
        clock.advance(100);
        QCOMPARE(order.size(), 3);
        clock.setPaused(false);
        clock.advance(10);
        QCOMPARE(order.last(), QStringLiteral("paused"));
    }

    void tweenEndsAtOneAndGroupCancels()
    {
        Clock clock;
        QList<qreal> seen;
        bool done = false;
        // The first step gives 50 / 100 = 0.5. The second would reach 110, past the end, and must
        // still report exactly 1.0 once before done is set.
        clock.tween(100, [&](qreal v) { seen << v; }, [&] { done = true; });
        clock.advance(50);
        clock.advance(60);
        QCOMPARE(seen, (QList<qreal>{0.5, 1.0}));
        QVERIFY(done);

        bool fired = false;
        {
            // The end of the block destroys the group, which must cancel both the pending call and
            // the tween.
            CallGroup group(clock);
            group.delayedCall(10, [&] { fired = true; });
            group.tween(10, [&](qreal) { fired = true; });
        }
        clock.advance(100);
        QVERIFY(!fired);
    }

    // A driver may sleep until the clock has work, and wakes when some is scheduled.
    void clockTellsWhenItHasWork()
    {
        Clock clock;
        QSignalSpy scheduled(&clock, &Clock::scheduled);
        QCOMPARE(clock.nextWorkIn(), -1);
        clock.delayedCall(100, [] {});
        clock.advance(30);
        // 30 of the 100 have passed, so 70 remain.
        QCOMPARE(clock.nextWorkIn(), 70);
        clock.tween(50, [](qreal) {}, {}, QEasingCurve::Linear, 20);
        QCOMPARE(clock.nextWorkIn(), 20); // the tween's start
        QCOMPARE(scheduled.count(), 2);
        clock.advance(20);
        QCOMPARE(clock.nextWorkIn(), 0); // the tween runs
        // Time is now 30 + 20 + 50 = 100, where the delayed call falls due and the tween ends, so
        // -1 reports that nothing is left.
        clock.advance(50);
        QCOMPARE(clock.nextWorkIn(), -1);
    }

    void recordsRoundTripAndFailCleanly()
    {
        // The bytes name the class by its alias, so the class must be registered before unwrap()
        // can build one.
        RecordRegistry::add<Blob>();
        Blob blob;
        blob.number = -2;
        blob.text = QString::fromUtf8("ä");
        const QByteArray bytes = RecordWriter::envelope(blob);
        // The alias comes first with its length in two bytes, then the body length of 8, then the
        // body: -2 as four big-endian bytes, and the text as a two-byte length and two UTF-8
        // bytes. The length of the text counts bytes, not characters.
        QCOMPARE(bytes.toHex(), QByteArray("0004426c6f62" "00000008" "fffffffe" "0002c3a4"));
        auto back = RecordReader::unwrap(bytes);
        auto *typed = dynamic_cast<Blob *>(back.get());
        QVERIFY(typed);
        QCOMPARE(typed->text, blob.text);
        // Each cut, from no bytes at all to one byte short of the full 18, must throw and not
        // return a half-filled object.
        for (int cut = 0; cut < bytes.size(); ++cut)
            QVERIFY_THROWS_EXCEPTION(RecordError, RecordReader::unwrap(bytes.left(cut)));
        // The count read is 2147483647 with no bytes left behind it, and four times that overflows
        // 32 bits; requireCount() must still refuse it.
        RecordReader huge(QByteArray::fromHex("7fffffff"));
        QVERIFY_THROWS_EXCEPTION(RecordError, huge.requireCount(huge.readInt(), 4));
    }

    void storeFlushesInOneTransaction()
    {
        TemporaryProfile profile;
        {
            // The block destroys both stores before they are opened again, so the values read
            // below come from what was written out.
            auto store = LocalStore::open("A");
            QVERIFY(store);
            store->setValue("k", "v1");
            auto other = LocalStore::open("B");
            other->setValue("k", "other");
            QVERIFY(store->flush());
            // B was never flushed
        }
        auto a = LocalStore::open("A");
        auto b = LocalStore::open("B");
        QCOMPARE(a->value("k").value(), QByteArray("v1"));
        // Neither the flush of A nor the end of the unflushed B may have written B's value,
        // although both used the same key.
        QVERIFY(!b->value("k"));
        a->remove("k");
        QVERIFY(a->flush());
        // A newly opened store sees the removal while the first one is still open.
        QVERIFY(!LocalStore::open("A")->value("k"));
    }

    void unopenableStoreGivesNull()
    {
        // On Linux no file can be created under /proc, so open() must fail and return null. The
        // path is static state that outlives this test, which is why it is set again at the end.
        LocalStore::setDatabasePath("/proc/forbidden/stores.sqlite");
        QVERIFY(!LocalStore::open("X"));
        LocalStore::setDatabasePath(QString());
    }
};

QTEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"
