/*
 * Checks two singleton caches, one giving materials for textures by key and one giving coin labels
 * by their text, along with the arithmetic that fits a label to its coin. Cached textures and the
 * render counter outlive a single case, so init() empties the label cache and restores the mode
 * setting before each one, and render counts are compared with a value read earlier in the same
 * case. A label generation is opened with setUseNewCache(true), filled through getLetterMaterial()
 * and closed by clearCache(), in that order. The later cases check fitted scales, drawn pixels and
 * text bounds.
 */
#include "assets/vector/VectorArt.h"
#include "controller/ProfileDataManager.h"
#include "support/TestSupport.h"
#include "views/BoardTestArt.h"
#include "views/board/BitmapTextureCache.h"
#include "views/board/CoinLetterCache.h"
#include "views/board/ZaviruDorIroz3O.h"

#include <QtTest>

class TestBoardCaches : public QObject
{
    Q_OBJECT
    TemporaryProfile m_profile;

    Settings &settings() { return ProfileDataManager::instance().currentProfile().settings(); }

    // Ends any generation left by an earlier case, so each case starts from
    // an empty old generation.
    void emptyLetterCache()
    {
        auto &cache = CoinLetterCache::instance();
        // clearCache() keeps whatever was requested since the switch went on, so one round is not
        // enough if a case stopped halfway through a generation: the first round can keep that
        // case's labels, and the second, with no requests in between, drops them.
        for (int i = 0; i < 2; ++i) {
            cache.setUseNewCache(true);
            cache.clearCache();
        }
    }

private slots:
    void initTestCase() { BoardTestArt::useDevice(); }
    void cleanupTestCase() { ProfileDataManager::resetForTests(); }
    // Runs before each case and each data row. Resetting the mode here matters because a failed
    // check returns at once and skips any restoring lines further down a case.
    void init()
    {
        emptyLetterCache();
        settings().setUseSingleLetterModeForLandscape(false);
    }

    // The first and last letters stay and each inner letter becomes one dot, so the length is
    // kept: "hello" has three inner letters and gives three dots. With two letters there is
    // nothing in between, so the second is hidden instead, while a single letter has nothing left
    // to hide.
    void hiddenLetters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hidden");
        QTest::newRow("word") << "hello" << "h...o";
        QTest::newRow("three") << "abc" << "a.c";
        QTest::newRow("two hides its second") << "ab" << "a.";
        QTest::newRow("one") << "a" << "a";
        QTest::newRow("empty") << "" << "";
    }
    void hiddenLetters()
    {
        QFETCH(QString, text);
        QFETCH(QString, hidden);
        QCOMPARE(CoinLetterCache::getTextWithHiddenLetters(text), hidden);
    }

    // An unknown key must throw and name the key, not hand back an empty material. The check after
    // the catch makes sure that the failed lookup has not itself registered the key.
    void missingKeyFailsWithKeyInMessage()
    {
        try {
            BitmapTextureCache::instance().getTextureMaterialByKey(QStringLiteral("coins.nothing"));
            QFAIL("no error");
        } catch (const std::logic_error &e) {
            QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("No texture with key:coins.nothing"));
        }
        QVERIFY(!BitmapTextureCache::instance().textureExists(QStringLiteral("coins.nothing")));
    }

    // Each request builds its own material around the shared texture, so blending flags and alpha
    // belong to one user. If materials were shared, fading one quad to 0.5 would fade the others
    // with the same key.
    void materialsAreNewOnOneTexture()
    {
        auto &cache = BitmapTextureCache::instance();
        cache.addSquareTexture(QStringLiteral("t.square"), BoardTestArt::coinPicture(Qt::red, Qt::red));
        const auto a = cache.getTextureMaterialByKey(QStringLiteral("t.square"), true, true);
        const auto b = cache.getTextureMaterialByKey(QStringLiteral("t.square"), false, false);
        QVERIFY(a != b);
        QCOMPARE(a->texture(), b->texture());
        QVERIFY(a->premultipliedAlpha() && a->alphaBlending());
        QVERIFY(!b->premultipliedAlpha() && !b->alphaBlending());
        a->setAlpha(0.5);
        QCOMPARE(b->alpha(), 1.0);
    }

    void vectorArtFillsA128Texture()
    {
        const VectorArt art = VectorArt::vector_bg_6();
        const auto texture = BitmapTextureCache::instance().addTexture(QStringLiteral("backgrounds.darkBlue"), art);
        QCOMPARE(texture->image().size(), QSize(128, 128));
        // Stretched over the whole square: the corners are painted too.
        QVERIFY(qAlpha(texture->image().pixel(1, 1)) > 0);
        QVERIFY(qAlpha(texture->image().pixel(126, 126)) > 0);
    }

    void sameTextSharesOneTextureFittedToTheFirstSize()
    {
        auto &cache = CoinLetterCache::instance();
        // Read as a baseline because the counter belongs to the singleton and already includes
        // renderings from earlier cases.
        const int before = cache.renderCount();
        const auto big = cache.getLetterMaterial(QStringLiteral("look"), 199, 100.68);
        const auto small = cache.getLetterMaterial(QStringLiteral("look"), 90, 45);
        QVERIFY(big != small);
        QCOMPARE(big->texture(), small->texture());
        QCOMPARE(cache.renderCount(), before + 1);
        // The texture is 256 by 256 although the coin asked for is 199 wide; coin size changes how
        // large the label is drawn inside the texture, not the texture itself.
        QCOMPARE(big->texture()->image().size(), QSize(256, 256));
        QVERIFY(big->alphaBlending());
    }

    // The cache key is the text after hiding, not the word asked for. Both words reduce to
    // "h...o", so the second request finds the first one's texture, and the full word never
    // becomes a key.
    void hiddenFormsShareATexture()
    {
        auto &cache = CoinLetterCache::instance();
        const auto hello = cache.getLetterMaterial(QStringLiteral("hello"), 180, 91, true);
        const auto hallo = cache.getLetterMaterial(QStringLiteral("hallo"), 180, 91, true);
        QCOMPARE(hello->texture(), hallo->texture());
        QVERIFY(cache.contains(QStringLiteral("h...o")));
        QVERIFY(!cache.contains(QStringLiteral("hello")));
    }

    // Walks through three boards. A label requested while the switch is on is carried over if the
    // old generation has it and rendered if not; clearCache() then releases the old labels nobody
    // asked for and turns the switch off again.
    void generations()
    {
        auto &cache = CoinLetterCache::instance();
        // A first board on an empty cache: the switch stays off, nothing is released.
        cache.setUseNewCache(true);
        QVERIFY(!cache.useNewCache());
        const auto up = cache.getLetterMaterial(QStringLiteral("up"), 180, 91);
        const auto give = cache.getLetterMaterial(QStringLiteral("give"), 180, 91);

        // A second board that keeps "up" and drops "give".
        const int rendered = cache.renderCount();
        cache.setUseNewCache(true);
        QVERIFY(cache.useNewCache());
        const auto upAgain = cache.getLetterMaterial(QStringLiteral("up"), 180, 91);
        const auto take = cache.getLetterMaterial(QStringLiteral("take"), 180, 91);
        cache.clearCache();
        QVERIFY(!cache.useNewCache());
        QCOMPARE(cache.renderCount(), rendered + 1);
        QCOMPARE(upAgain->texture(), up->texture());
        QVERIFY(!up->texture()->isReleased());
        QVERIFY(!take->texture()->isReleased());
        // The material held in give keeps the texture object reachable, which is why its released
        // state can still be asked after the cache has dropped it.
        QVERIFY(give->texture()->isReleased());
        // "up" and "take" remain; "give" is gone.
        QCOMPARE(cache.textureCount(), 2);

        // The same board again renders nothing new.
        cache.setUseNewCache(true);
        cache.getLetterMaterial(QStringLiteral("up"), 180, 91);
        cache.getLetterMaterial(QStringLiteral("take"), 180, 91);
        cache.clearCache();
        QCOMPARE(cache.renderCount(), rendered + 1);
        QCOMPARE(cache.textureCount(), 2);
    }

    void singleLetterModeDrawsLarger()
    {
        auto &cache = CoinLetterCache::instance();
        // Counts the pixels that are more than half opaque as a measure of the label's area,
        // leaving out most of the faint smoothing at the edges.
        const auto inked = [](const SceneTexturePtr &t) {
            int n = 0;
            for (int y = 0; y < 256; ++y)
                for (int x = 0; x < 256; ++x)
                    n += qAlpha(t->image().pixel(x, y)) > 128;
            return n;
        };
        const int words = inked(cache.getLetterMaterial(QStringLiteral("k"), 180, 91)->texture());
        settings().setUseSingleLetterModeForLandscape(true);
        QVERIFY(!CoinLetterCache::useWordsInsteadOfLetters());
        // A text still cached from the other mode keeps its size.
        QCOMPARE(inked(cache.getLetterMaterial(QStringLiteral("k"), 180, 91)->texture()), words);
        const int letters = inked(cache.getLetterMaterial(QStringLiteral("m"), 180, 91)->texture());
        settings().setUseSingleLetterModeForLandscape(false);
        const int mWords = inked(cache.getLetterMaterial(QStringLiteral("m"), 180, 91)->texture());
        QCOMPARE(mWords, letters); // cached: the first request fixed it
        // Without this the request below would return the "m" drawn in letter mode, and the two
        // areas would be equal.
        emptyLetterCache();
        const int mFresh = inked(cache.getLetterMaterial(QStringLiteral("m"), 180, 91)->texture());
        // Area grows with the square of the 1.2 scale.
        QVERIFY2(letters > mFresh * 1.3 && letters < mFresh * 1.6,
                 qPrintable(QStringLiteral("%1 vs %2").arg(letters).arg(mFresh)));
    }

    // The scale is the smallest of several limits. For bounds of 400 by 150 on a 199 wide coin,
    // the width gives 199 / 400 = 0.4975 and the height 199 * 85 / 168 * 1.1 / 150 = 0.7384, so
    // width wins. The offset centres the label in the 256 texture and is cut to whole pixels: 128
    // - 200 * 0.4975 = 28.5 becomes 28.
    void labelFit_data()
    {
        QTest::addColumn<QSizeF>("bounds");
        QTest::addColumn<qreal>("coinWidth");
        QTest::addColumn<qreal>("uiScale");
        QTest::addColumn<bool>("words");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<QPoint>("offset");
        // These limits come from the cache itself, so the rows using them check that the outline
        // limit is the one chosen, not how it is calculated.
        const qreal outline150 = CoinLetterCache::outlineScale(QSize(150, 150));
        const qreal outline400 = CoinLetterCache::outlineScale(QSize(400, 150));
        QTest::newRow("by width, 320 dpi") << QSizeF(400, 150) << 199.0 << 2.0 << true << 0.4975 << QPoint(28, 90);
        QTest::newRow("by height, 320 dpi") << QSizeF(150, 150) << 199.0 << 2.0 << true << 0.7384 << QPoint(72, 72);
        // The density step would double the label; the coin's width caps it.
        QTest::newRow("by width, 160 dpi") << QSizeF(400, 150) << 199.0 << 1.0 << true << 0.4975 << QPoint(28, 90);
        // Here 4 / 3 is the density step, 2 / 1.5, and 1.2 the enlargement for single letters. The
        // product starts from 120.0 and runs left to right, so it stays in floating point; a
        // bracketed 4 / 3 would be cut to 1.
        QTest::newRow("single letter, 240 dpi")
            << QSizeF(60, 150) << 120.0 << 1.5 << false << 120.0 * 85 / 168 * 1.1 / 150 * 4 / 3 * 1.2
            << QPoint(106, 74);
        // On a coin wider than the texture the outline caps it.
        QTest::newRow("by height, 160 dpi") << QSizeF(150, 150) << 199.0 << 1.0 << true << outline150
                                            << QPoint(int(128 - 75 * outline150), int(128 - 75 * outline150));
        QTest::newRow("wide coin") << QSizeF(400, 150) << 300.0 << 2.0 << true << outline400
                                   << QPoint(int(128 - 200 * outline400), int(128 - 75 * outline400));
    }
    void labelFit()
    {
        QFETCH(QSizeF, bounds);
        QFETCH(qreal, coinWidth);
        QFETCH(qreal, uiScale);
        QFETCH(bool, words);
        QFETCH(qreal, scale);
        QFETCH(QPoint, offset);
        const qreal coinHeight = coinWidth * ZaviruDorIroz3O::LANDSCAPE_HEIGHT_TO_WIDTH_RATIO;
        const auto fit =
            CoinLetterCache::fitLabel(bounds, bounds.toSize(), coinWidth, coinHeight, uiScale, words);
        // The tolerance matches the expected scales that are written with four decimals.
        QVERIFY2(qAbs(fit.scale - scale) < 1e-4, qPrintable(QString::number(fit.scale)));
        QCOMPARE(fit.offset, offset);
        // Holds for each row whichever limit won; the tiny slack covers rounding when the width
        // limit is met exactly.
        QVERIFY(bounds.width() * fit.scale <= coinWidth + 1e-9);
    }

    // Whatever the word, coin size and density, no ink of a label lies
    // outside its coin: hidden words cannot show beside the top coin.
    void labelsStayInsideTheirCoins_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<bool>("words");
        for (const int dpi : {160, 240, 320}) {
            QTest::addRow("%d dpi, words", dpi) << dpi << true;
            QTest::addRow("%d dpi, letters", dpi) << dpi << false;
        }
    }
    void labelsStayInsideTheirCoins()
    {
        QFETCH(int, dpi);
        QFETCH(bool, words);
        BoardTestArt::useDevice(dpi);
        settings().setUseSingleLetterModeForLandscape(!words);
        auto &cache = CoinLetterCache::instance();
        // Half a pixel of slack for the smoothing at the rim.
        const auto inside = [](int x, int y) {
            const qreal dx = qAbs(x + 0.5 - 128), dy = qMax<qreal>(0, qAbs(y + 0.5 - 128) - 10);
            const qreal a = CoinLetterCache::COIN_OUTLINE_HALF_WIDTH + 0.5;
            const qreal b = CoinLetterCache::COIN_OUTLINE_HALF_HEIGHT + 0.5;
            return (dx / a) * (dx / a) + (dy / b) * (dy / b) <= 1;
        };
        for (const int coin : {90, 180, 256, 400}) {
            for (const QString &text : {"a", "v", "on", "for", "back", "wake", "hurry", "W", "g"}) {
                // Labels are cached by text alone, so without emptying, each size after the first
                // would get the texture fitted to the 90 pixel coin and go untested.
                emptyLetterCache();
                const QImage image = cache.getLetterMaterial(text, coin, coin * 85.0 / 168)->texture()->image();
                for (int y = 0; y < image.height(); ++y) {
                    for (int x = 0; x < image.width(); ++x) {
                        // Any alpha above 0 counts, so even a faint smoothed pixel outside the
                        // outline fails the case.
                        if (qAlpha(image.pixel(x, y)) > 0 && !inside(x, y))
                            QFAIL(qPrintable(QStringLiteral("\"%1\" on a %2 px coin reaches (%3, %4)")
                                                 .arg(text).arg(coin).arg(x).arg(y)));
                    }
                }
            }
        }
        BoardTestArt::useDevice();
    }

    // The bounds of "a" include a height factor of 1.1 and those of "g" one of 1.2. A scale taken
    // by height divides by this value, so a label with a descender comes out at 1.1 / 1.2, about
    // 0.92, of the size of one without.
    void descendersFitSmaller()
    {
        BasicTextRenderable renderer(QStringLiteral("a"), QStringLiteral("Arial"), 120, 0x3B331C, true);
        const qreal plain = renderer.bounds().height();
        renderer.setText(QStringLiteral("g"));
        // The bitmap has to be redrawn after setText() before its height can be compared with the
        // new bounds.
        renderer.updateCachedBitmap();
        QCOMPARE(renderer.bounds().height(), plain / 1.1 * 1.2);
        QCOMPARE(renderer.bmpData().height(), int(renderer.bounds().height()));
    }
};

// Q_OBJECT is used in a class defined in a .cpp, so the .moc include below has to stay after the
// class.
QTEST_MAIN(TestBoardCaches)
#include "tst_board_caches.moc"
