/*
 * Drives coins, their stacks, the shared coin pool and the two timed effects without a running
 * scene. Changes to a stack are applied by validateNow(), so cases change state, validate, and
 * then look at the quads. Coins are borrowed from the pool, and cases that fill a stack finish
 * with removeAllCoins() to give them back. The fader and flasher hold plain pointers to stacks and
 * advance when Update() is given a number of milliseconds, which lets the cases step time exactly.
 */
#include "controller/ProfileDataManager.h"
#include "support/TestSupport.h"
#include "views/BoardTestArt.h"
#include "views/board/Coin.h"
#include "views/board/CoinFader.h"
#include "views/board/CoinFlasher.h"
#include "views/board/CoinPool.h"
#include "views/board/CoinStack.h"

#include <QtTest>

namespace {
// A multiplication sign followed by 2. A coin given this text becomes a bonus tile and reports an
// empty letter.
const QString kBonus = QString(QChar(0x00D7)) + QLatin1Char('2');
}

class TestBoardCoins : public QObject
{
    Q_OBJECT
    TemporaryProfile m_profile;

    Settings &settings() { return ProfileDataManager::instance().currentProfile().settings(); }

    // A stack of one coin per text at (100, 100), built at once.
    static std::unique_ptr<CoinStack> stackOf(const QStringList &texts, int size = 180)
    {
        auto stack = std::make_unique<CoinStack>(size, 4, 2, 100, 100);
        stack->setLetters(texts);
        // setLetters() alone leaves the work pending; validating here lets the cases look at coins
        // straight away.
        stack->validateNow();
        return stack;
    }

private slots:
    void initTestCase()
    {
        BoardTestArt::useDevice();
        // No coin before start-up has named its pictures.
        try {
            Coin coin;
            QFAIL("no error");
        } catch (const std::logic_error &e) {
            QCOMPARE(QString::fromUtf8(e.what()),
                     QStringLiteral("Trying to instantiate coin without having set materials first!"));
        }
        BoardTestArt::install();
    }
    void cleanupTestCase() { ProfileDataManager::resetForTests(); }

    // The bottom coin sits exactly at the stack's origin and carries the shadow. A coin above it
    // has no shadow, is shifted slightly and lies 5 units further along negative z.
    void wordUnderBonusTile()
    {
        const auto stack = stackOf({QStringLiteral("cat"), kBonus});
        QCOMPARE(stack->coins().size(), size_t(2));
        const Coin *bottom = stack->coins().front();
        const Coin *top = stack->topCoin();
        QCOMPARE(bottom->letter(), QStringLiteral("cat"));
        QVERIFY(bottom->shadow() && bottom->shadowQuad() && bottom->shadowQuad()->isVisible());
        QCOMPARE(QPointF(bottom->x(), bottom->y()), QPointF(0, 0));
        QCOMPARE(bottom->z(), 0.0);
        QVERIFY(top->isBonusTile());
        QCOMPARE(top->letter(), QString());
        QCOMPARE(top->bodyQuad()->material()->texture(),
                 BitmapTextureCache::instance().getTextureByKey(QStringLiteral("coins.bonus")));
        QVERIFY(!top->shadow());
        // The shift stays under 2.5 percent of the coin size, here 4.5 pixels in each direction.
        QVERIFY(std::abs(top->x()) < 0.025 * 180 && std::abs(top->y()) < 0.025 * 180);
        QCOMPARE(top->z(), -5.0);
        QCOMPARE(top->ringQuad()->z(), -3.0);
        QCOMPARE(stack->toString(), QStringLiteral("CoinStack at 4, 2"));
        stack->removeAllCoins();
    }

    void onlyTheShadowOfACoveredCoinIsDrawn()
    {
        const auto stack = stackOf({QStringLiteral("go"), QStringLiteral("on"), QStringLiteral("up")});
        // Gives true for a coin when its body, letter and ring are all visible, listed from bottom
        // to top. The shadow is left out because it is checked separately.
        const auto drawn = [&stack] {
            QList<bool> shown;
            for (const Coin *coin : stack->coins())
                shown << (coin->bodyQuad()->isVisible() && coin->letterQuad()->isVisible()
                          && coin->ringQuad()->isVisible());
            return shown;
        };
        QCOMPARE(drawn(), (QList<bool>{false, false, true}));
        QVERIFY(stack->coins().front()->shadowQuad()->isVisible());

        // A fading top coin lets the next one show through.
        stack->topCoin()->setAlpha(0.5);
        stack->validateNow();
        QCOMPARE(drawn(), (QList<bool>{false, true, true}));
        stack->popTopCoin();
        stack->validateNow();
        QCOMPARE(drawn(), (QList<bool>{false, true}));
        stack->removeAllCoins();
    }

    void emptyCellHasNoCoins()
    {
        const auto stack = stackOf({});
        QVERIFY(!stack->topCoin());
        // Popping an empty stack must do nothing, so callers need not check for a coin first.
        stack->popTopCoin();
        QVERIFY(stack->coins().empty());
    }

    // Both flags are on at the end, so this fixes their priority. The selected ring is also drawn
    // at its own scale, while the error ring keeps 1.0, so texture and scale have to change
    // together.
    void selectedRingWinsOverErrorRing()
    {
        const auto stack = stackOf({QStringLiteral("up")});
        Coin *coin = stack->topCoin();
        coin->setErrorHighlighted(true);
        stack->validateNow();
        QCOMPARE(coin->ringQuad()->material()->texture(),
                 BitmapTextureCache::instance().getTextureByKey(Coin::errorHighlightTextureName));
        QCOMPARE(coin->ringQuad()->scaleX(), 1.0);
        stack->setSelected(true);
        // Selecting just marks the stack; the ring is swapped by the validation that follows.
        QVERIFY(stack->invalid());
        stack->validateNow();
        QCOMPARE(coin->ringQuad()->material()->texture(),
                 BitmapTextureCache::instance().getTextureByKey(Coin::selectedHighlightTextureName));
        QCOMPARE(coin->ringQuad()->scaleX(), Coin::HIGHLIGHT_ADDITIONAL_SCALING);
        stack->removeAllCoins();
    }

    // The coin holds both materials at once and picks one by selection: the full word while
    // selected, the hidden form otherwise. The comparisons are between material objects, so
    // deselecting has to bring back the very same one.
    void firstAndLastLetterMode()
    {
        settings().setUseLandscapeFirstLetterOnlyGameMode(true);
        const auto stack = stackOf({QStringLiteral("hello")});
        Coin *coin = stack->topCoin();
        const auto hidden = coin->hiddenLetterMaterial();
        const auto full = coin->letterMaterial();
        QVERIFY(hidden && full && hidden->texture() != full->texture());
        QCOMPARE(coin->letterQuad()->material(), hidden);
        stack->setSelected(true);
        stack->validateNow();
        QCOMPARE(coin->letterQuad()->material(), full);
        stack->setSelected(false);
        stack->validateNow();
        QCOMPARE(coin->letterQuad()->material(), hidden);
        settings().setUseLandscapeFirstLetterOnlyGameMode(false);
        stack->removeAllCoins();
    }

    void popLeavesNextCoinUnselected()
    {
        const auto stack = stackOf({QStringLiteral("a"), QStringLiteral("b")});
        // Marking the lower coin too makes the case stricter: if the pop left that mark in place
        // and the stack took its state from the new top coin, the check below would fail.
        stack->coins().front()->setSelected(true);
        stack->setSelected(true);
        stack->popTopCoin();
        QVERIFY(!stack->selected());
        QCOMPARE(stack->letters(), QStringList{QStringLiteral("a")});
        stack->removeAllCoins();
    }

    // Pooled coins are reused as objects, so whatever one user sets would show up at the next
    // unless it is reset. The loop dirties alpha, both highlight flags and scale, and the third
    // coin is a bonus tile, so its body picture has to be restored as well.
    void returnedCoinsComeBackClean()
    {
        auto &pool = CoinPool::instance();
        auto first = stackOf({QStringLiteral("x"), QStringLiteral("y"), kBonus});
        for (Coin *coin : first->coins()) {
            coin->setAlpha(0);
            coin->setErrorHighlighted(true);
            coin->setSelected(true);
            coin->setScale(2, 2);
        }
        first->removeAllCoins();
        // Three coins have just gone back, enough for the next stack, so the count of coins made
        // must not move.
        const int made = pool.coinsMade();
        const auto second = stackOf({QStringLiteral("p"), QStringLiteral("q"), QStringLiteral("r")});
        QCOMPARE(pool.coinsMade(), made);
        for (size_t i = 0; i < second->coins().size(); ++i) {
            const Coin *coin = second->coins()[i];
            QCOMPARE(coin->alpha(), 1.0);
            QVERIFY(!coin->selected() && !coin->errorHighlighted() && !coin->isBonusTile());
            QCOMPARE(coin->scaleX(), 1.0);
            // Shadow and depth depend on the new position, not on what the coin was before: the
            // three coins lie at 0, -5 and -10, and the lowest alone has a shadow.
            QCOMPARE(coin->shadow(), i == 0);
            QCOMPARE(coin->z(), -5.0 * qreal(i));
            QCOMPARE(coin->ringQuad()->material()->texture(),
                     BitmapTextureCache::instance().getTextureByKey(Coin::highlightTextureName));
            QCOMPARE(coin->bodyQuad()->material()->texture(),
                     BitmapTextureCache::instance().getTextureByKey(Coin::coinTextureName));
        }
        second->removeAllCoins();
    }

    void returningTwiceFails()
    {
        auto &pool = CoinPool::instance();
        Coin *coin = pool.getCoin();
        pool.returnCoin(coin);
        // Read after the valid return, so the comparisons at the end show that neither failed
        // attempt changed the pool's books.
        const int idle = pool.idleCount(), active = pool.activeCount();
        QVERIFY_THROWS_EXCEPTION(std::logic_error, pool.returnCoin(coin));
        try {
            pool.returnCoin(coin);
        } catch (const std::logic_error &e) {
            QCOMPARE(QString::fromUtf8(e.what()),
                     QStringLiteral("Attempting to return a coin not in the active coins collection"));
        }
        QCOMPARE(pool.idleCount(), idle);
        QCOMPARE(pool.activeCount(), active);
    }

    // Alpha is 1 minus elapsed time over duration: 16 ms of 1000 gives 0.984, and 32 ms gives
    // 0.968.
    void faderSteps()
    {
        const auto stack = stackOf({QStringLiteral("a")});
        CoinFader fader(1000);
        fader.coins.append(stack.get());
        int completes = 0;
        fader.addEventListener(CoinFader::COMPLETE, [&](Event &) { ++completes; });
        fader.Update(16);
        QCOMPARE(stack->topCoin()->alpha(), 0.984);
        fader.Update(16);
        QCOMPARE(stack->topCoin()->alpha(), 0.968);
        // Sixty more steps bring the total to 62 * 16 = 992 ms, the last one short of the full
        // second, which leaves alpha at 0.008.
        for (int i = 3; i < 63; ++i)
            fader.Update(16);
        QCOMPARE(completes, 0);
        QVERIFY(qFuzzyCompare(stack->topCoin()->alpha(), 0.008));
        fader.Update(16); // the 63rd, at 1.008 s
        QCOMPARE(completes, 1);
        // The step that reaches the end reports completion and leaves alpha as it was, so a coin
        // finishes at 0.008 and not at 0. Whoever listens has to deal with the remaining coin.
        QVERIFY(qFuzzyCompare(stack->topCoin()->alpha(), 0.008));
        fader.Update(16);
        // Completion is reported again on each later update, so a listener must stop updating the
        // fader or cope with repeated calls.
        QCOMPARE(completes, 2);
        stack->removeAllCoins();
    }

    // With a duration of 0 the end is reached on the first update, before any alpha is worked out,
    // so nothing is divided by zero and the coin stays opaque.
    void faderOfNoTimeCompletesAtOnce()
    {
        const auto stack = stackOf({QStringLiteral("a")});
        CoinFader fader(0);
        fader.coins.append(stack.get());
        int completes = 0;
        fader.addEventListener(CoinFader::COMPLETE, [&](Event &) { ++completes; });
        fader.Update(16);
        QCOMPARE(completes, 1);
        QCOMPARE(stack->topCoin()->alpha(), 1.0);
        stack->removeAllCoins();
    }

    void flasherPhases_data()
    {
        QTest::addColumn<int>("repetitions");
        QTest::addColumn<QList<int>>("steps");     // Update lengths in ms
        QTest::addColumn<QList<bool>>("ringOn");   // after each step
        QTest::addColumn<int>("completedAfter");   // index of the step that completes, -1 none
        // Four repetitions follow the first flash, making five on phases and four off phases of
        // 200 ms, 1800 ms in all; completion comes as the fifth on phase ends. The round brackets
        // make nine steps of 200, where braces would make a list of the two numbers.
        QTest::newRow("five on phases") << 4 << QList<int>(9, 200)
                                        << QList<bool>{false, true, false, true, false, true, false, true, false}
                                        << 8;
        // The single on phase ends at 200 ms, on the second step, and the ring stays off when
        // updates go on.
        QTest::newRow("no repetitions") << 0 << QList<int>{100, 100, 100} << QList<bool>{true, false, false} << 1;
        // One update changes phase at most once and the surplus is lost. The 450 ms step ends the
        // on phase and the off phase starts from 0, so 150 ms is not enough and another 50 ms
        // turns the ring on. Carried over, the surplus would have it lit after the first step.
        QTest::newRow("overshoot dropped") << 4 << QList<int>{450, 150, 50} << QList<bool>{false, false, true}
                                           << -1;
    }
    void flasherPhases()
    {
        QFETCH(int, repetitions);
        QFETCH(QList<int>, steps);
        QFETCH(QList<bool>, ringOn);
        QFETCH(int, completedAfter);
        const auto stack = stackOf({QStringLiteral("a")});
        CoinFlasher flasher(200, 200, repetitions);
        flasher.coins.append(stack.get());
        // Lights the ring at once; the first on phase does not wait for an update.
        flasher.apply();
        QVERIFY(stack->topCoin()->errorHighlighted());
        int completedAt = -1;
        int step = 0;
        flasher.addEventListener(CoinFlasher::COMPLETE, [&](Event &) {
            // Keeps the first completion, so a repeated event cannot overwrite the index. The
            // counter step is declared outside the loop so that this listener can read it.
            if (completedAt < 0)
                completedAt = step;
        });
        for (; step < steps.size(); ++step) {
            flasher.Update(steps[step]);
            QCOMPARE(stack->topCoin()->errorHighlighted(), ringOn[step]);
        }
        QCOMPARE(completedAt, completedAfter);
        stack->removeAllCoins();
    }
};

QTEST_MAIN(TestBoardCoins)
#include "tst_board_coins.moc"
