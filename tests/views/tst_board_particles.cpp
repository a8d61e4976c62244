/*
 * Covers particle settings and the bursts made from them. The first tests parse XML with
 * ParticleConfig::fromXml and look at the values, the refusals and the clamping. The later ones
 * need no window: a ParticlesLayerSprite becomes the root of a ParticleLayer, addParticle takes a
 * system from its pool, and nextFrame moves time on by the milliseconds given. Fades and returns
 * to the pool are thus checked without real waiting.
 */
#include "platform/scene/ParticleConfig.h"
#include "platform/scene/ParticleLayer.h"
#include "views/board/ParticlesLayerSprite.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QtTest>

class TestBoardParticles : public QObject
{
    Q_OBJECT

private slots:
    void embeddedConfigurationsRead_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("type");
        // The enum is stored as an int, a type QtTest can already carry and print, so it needs no
        // metatype of its own.
        QTest::newRow("explosion") << ParticlesAnimationHelper::ParticlesAnimationHelper_particleInitValues
                                   << int(ParticleConfig::EmitterType::Gravity);
        QTest::newRow("last word")
            << WordLastSymbol_ParticlesAnimationHelper::WordLastSymbol_ParticlesAnimationHelper_particleInitValues
            << int(ParticleConfig::EmitterType::Radial);
    }
    void embeddedConfigurationsRead()
    {
        QFETCH(QString, path);
        QFETCH(int, type);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString error;
        const auto config = ParticleConfig::fromXml(file.readAll(), &error);
        QVERIFY2(config, qPrintable(error));
        QCOMPARE(int(config->emitterType), type);
        QVERIFY(config->maxParticles > 0 && config->lifespan.value > 0);
    }

    void settingsAndVariances()
    {
        const auto config = ParticleConfig::fromXml(R"(<particleEmitter version="1">
            <emitterType value="radial"/><maxParticles value="300"/><lifespan value="0.5"/>
            <lifespanVariance value="0.1"/><maxRadius value="33"/><radiusVariance value="6"/>
            <minRadius value="27.21"/><startColor red="1" green="0.5" blue="0" alpha="1"/>
            <gravity x="3" y="-4"/><blendFunction value="additive"/><unknown value="1"/>
            </particleEmitter>)");
        QVERIFY(config);
        QCOMPARE(config->maxRadius.value, 33.0);
        QCOMPARE(config->maxRadius.variance, 6.0);
        QCOMPARE(config->minRadius, 27.21);
        QCOMPARE(config->lifespan.variance, 0.1);
        QCOMPARE(config->gravityY, -4.0);
        QVERIFY(config->additive);
        QCOMPARE(config->startColor.value, QColor::fromRgbF(1, 0.5f, 0, 1));
        // Derived from two settings: 300 particles over a lifespan of 0.5 s give 600 a second,
        // with the lifespan variance left out. The unknown element in the XML does not spoil the
        // result.
        QCOMPARE(config->particlesPerSecond(), 600.0);
    }

    void malformedConfigurations_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::newRow("wrong root") << QByteArray("<emitter/>");
        QTest::newRow("not xml") << QByteArray("<particleEmitter><lifespan value=\"1\"");
        QTest::newRow("not a number") << QByteArray("<particleEmitter><speed value=\"fast\"/></particleEmitter>");
        QTest::newRow("unknown mode")
            << QByteArray("<particleEmitter><emitterType value=\"spiral\"/></particleEmitter>");
        // Refused rather than clamped: the emission rate divides by the lifespan, so 0 would leave
        // it without a finite value.
        QTest::newRow("no life") << QByteArray("<particleEmitter><lifespan value=\"0\"/></particleEmitter>");
    }
    void malformedConfigurations()
    {
        QFETCH(QByteArray, xml);
        QString error;
        QVERIFY(!ParticleConfig::fromXml(xml, &error));
        QVERIFY(!error.isEmpty());
    }

    // The files are ours: a value out of range is clamped, with a log line.
    void sizesAndCountsAreClamped()
    {
        // QtTest fails the test if an expected message does not arrive, so each of these five
        // settings must log its clamping. The space after the name keeps "endSize" from matching
        // the message for "endSizeVariance".
        for (const char *name : {"textureSize", "maxParticles", "startSize", "endSize", "endSizeVariance"})
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("setting %1 ").arg(name)));
        const auto config = ParticleConfig::fromXml(R"(<particleEmitter version="1">
            <textureSize value="1e12"/><maxParticles value="1e9"/><startSize value="1e12"/>
            <startSizeVariance value="-30"/><endSize value="-5"/><endSizeVariance value="1e300"/>
            </particleEmitter>)");
        QVERIFY(config);
        QCOMPARE(config->textureSize, ParticleConfig::MAX_TEXTURE_SIZE);
        QCOMPARE(config->maxParticles, ParticleConfig::MAX_PARTICLES);
        QCOMPARE(config->startSize.value, ParticleConfig::MAX_PARTICLE_SIZE);
        // A negative variance is within range and stays as written, which is why startSizeVariance
        // is not among the expected warnings. A negative size, like endSize below, becomes 0.
        QCOMPARE(config->startSize.variance, -30.0);
        QCOMPARE(config->endSize.value, 0.0);
        QCOMPARE(config->endSize.variance, ParticleConfig::MAX_PARTICLE_SIZE);
    }

    void explosionsComeFromThePoolAndGoBack()
    {
        ParticleLayer layer;
        // The layer takes ownership on the next line; the bare pointer stays usable for as long as
        // the layer lives.
        auto *root = new ParticlesLayerSprite(layer);
        layer.setRoot(std::unique_ptr<Sprite2D>(root));
        QCOMPARE(ParticlesLayerSprite::getInstance(), root);
        QCOMPARE(root->explosionPool().pooledCount(), 5);
        QVERIFY(root->explosionPool().assetsLoaded());

        std::vector<ParticleSystem *> systems;
        // One more than the five systems preloaded, so the pool runs dry and has to make a sixth.
        for (int i = 0; i < 6; ++i)
            systems.push_back(root->addParticle(100, 50, 1));
        QCOMPARE(root->explosionPool().systemsMade(), 6);
        QCOMPARE(root->children().back(), systems.back()); // on top
        QCOMPARE(systems[0]->scale(), 0.31);
        layer.nextFrame(100);
        QVERIFY(systems[0]->numParticles() > 0);

        layer.nextFrame(1400); // 1.5 s: halfway through the fade-out
        QVERIFY(qAbs(systems[0]->alpha() - 0.5) < 0.01);
        // 100 + 1400 + 500 ms make 2 s, the end of the fade-out.
        layer.nextFrame(500);
        QCOMPARE(root->activeCount(), 0);
        QVERIFY(root->children().empty());
        // The extra system is kept as well, so the pool has grown from 5 to 6.
        QCOMPARE(root->explosionPool().pooledCount(), 6);
        // Alpha is restored on the way back; otherwise the next burst to reuse this system would
        // start faded out.
        QCOMPARE(systems[0]->alpha(), 1.0);
        QVERIFY(!layer.contains(systems[0]));
    }

    void scaleMapsTheEmitterOntoTheLayer()
    {
        ParticleLayer layer;
        auto *root = new ParticlesLayerSprite(layer);
        layer.setRoot(std::unique_ptr<Sprite2D>(root));
        ParticleSystem *system = root->addParticle(124, 62, 2);
        // The scale is 0.31 times the 2 passed in. As the whole system is scaled, the emitter
        // position is divided by it: 124 / 0.62 = 200 and 62 / 0.62 = 100.
        QCOMPARE(system->scale(), 0.62);
        QCOMPARE(system->emitterX(), 200.0);
        QCOMPARE(system->emitterY(), 100.0);
    }

    void preloadingTwiceAddsNothing()
    {
        ParticlesAnimationHelper pool;
        pool.preloadParticless(3);
        // The argument is a level to fill up to, not a number to add: a second call with 3 leaves
        // 3 in the pool, not 6.
        pool.preloadParticless(3);
        QCOMPARE(pool.pooledCount(), 3);
        ParticleSystem *a = pool.retrieveParticles();
        QCOMPARE(pool.pooledCount(), 2);
        pool.returnParticlesInPool(a);
        QCOMPARE(pool.retrieveParticles(), a); // last in, first out
    }

    void pausedClockHoldsBursts()
    {
        ParticleLayer layer;
        auto *root = new ParticlesLayerSprite(layer);
        layer.setRoot(std::unique_ptr<Sprite2D>(root));
        ParticleSystem *system = root->addParticle(10, 10);
        layer.clock().setPaused(true);
        // Far longer than the 2 s a burst lasts, yet while the clock is paused nothing is emitted
        // and the burst stays active.
        layer.nextFrame(5000);
        QCOMPARE(system->numParticles(), 0);
        QCOMPARE(root->activeCount(), 1);
        layer.clock().setPaused(false);
        layer.nextFrame(2000);
        QCOMPARE(root->activeCount(), 0);
    }

    void burstsDrawOnTheLayer()
    {
        ParticleLayer layer;
        auto *root = new ParticlesLayerSprite(layer);
        layer.setRoot(std::unique_ptr<Sprite2D>(root));
        root->addParticle(100, 100, 1);
        layer.nextFrame(60);
        QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels. On black, red above 40 can come only from the
        // particles.
        image.fill(Qt::black);
        {
            QPainter painter(&image);
            layer.paint(painter);
        }
        int lit = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x)
                lit += qRed(image.pixel(x, y)) > 40;
        // A low bar out of 40,000 pixels: it shows that the burst is drawn, not how it looks.
        QVERIFY(lit > 50);
        keepPicture(image, QStringLiteral("explosion.png"));
    }
};

QTEST_MAIN(TestBoardParticles)
#include "tst_board_particles.moc"
