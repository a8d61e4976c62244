#include "assets/vector/VectorArt.h"
#include "controller/ProfileDataManager.h"
#include "support/TestSupport.h"
#include "views/BoardTestArt.h"
#include "views/board/BitmapTextureCache.h"
#include "views/board/CoinLetterCache.h"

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
        for (int i = 0; i < 2; ++i) {
            cache.setUseNewCache(true);
            cache.clearCache();
        }
    }

private slots:
    void initTestCase() { BoardTestArt::useDevice(); }
    void cleanupTestCase() { ProfileDataManager::resetForTests(); }
    void init()
    {
        emptyLetterCache();
        settings().setUseSingleLetterModeForLandscape(false);
    }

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
        const auto texture =
            BitmapTextureCache::instance().addTexture(QStringLiteral("backgrounds.darkBlue"), art, 240, 320);
        QCOMPARE(texture->image().size(), QSize(128, 128));
        // Stretched over the whole square: the corners are painted too.
        QVERIFY(qAlpha(texture->image().pixel(1, 1)) > 0);
        QVERIFY(qAlpha(texture->image().pixel(126, 126)) > 0);
    }

    void sameTextSharesOneTextureFittedToTheFirstSize()
    {
        auto &cache = CoinLetterCache::instance();
        const int before = cache.renderCount();
        const auto big = cache.getLetterMaterial(QStringLiteral("look"), 199, 100.68);
        const auto small = cache.getLetterMaterial(QStringLiteral("look"), 90, 45);
        QVERIFY(big != small);
        QCOMPARE(big->texture(), small->texture());
        QCOMPARE(cache.renderCount(), before + 1);
        QCOMPARE(big->texture()->image().size(), QSize(256, 256));
        QVERIFY(big->alphaBlending());
    }

    void hiddenFormsShareATexture()
    {
        auto &cache = CoinLetterCache::instance();
        const auto hello = cache.getLetterMaterial(QStringLiteral("hello"), 180, 91, true);
        const auto hallo = cache.getLetterMaterial(QStringLiteral("hallo"), 180, 91, true);
        QCOMPARE(hello->texture(), hallo->texture());
        QVERIFY(cache.contains(QStringLiteral("h...o")));
        QVERIFY(!cache.contains(QStringLiteral("hello")));
    }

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
        QVERIFY(give->texture()->isReleased());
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
        emptyLetterCache();
        const int mFresh = inked(cache.getLetterMaterial(QStringLiteral("m"), 180, 91)->texture());
        // Area grows with the square of the 1.2 scale.
        QVERIFY2(letters > mFresh * 1.3 && letters < mFresh * 1.6,
                 qPrintable(QStringLiteral("%1 vs %2").arg(letters).arg(mFresh)));
    }

    void descendersFitSmaller()
    {
        BasicTextRenderable renderer(QStringLiteral("a"), QStringLiteral("Arial"), 120, 0x3B331C, true);
        const qreal plain = renderer.bounds().height();
        renderer.setText(QStringLiteral("g"));
        renderer.updateCachedBitmap();
        QCOMPARE(renderer.bounds().height(), plain / 1.1 * 1.2);
        QCOMPARE(renderer.bmpData().height(), int(renderer.bounds().height()));
    }
};

QTEST_MAIN(TestBoardCaches)
#include "tst_board_caches.moc"
