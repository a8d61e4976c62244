#include <QFile>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>
#include <QXmlStreamReader>

namespace {
// Settings element name -> its attributes, as the particle layer reads them.
QHash<QString, QXmlStreamAttributes> readSettings(const QString &path, QString *root)
{
    QHash<QString, QXmlStreamAttributes> settings;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return settings;
    QXmlStreamReader xml(&file);
    if (xml.readNextStartElement())
        *root = xml.name().toString();
    while (xml.readNextStartElement()) {
        settings.insert(xml.name().toString(), xml.attributes());
        xml.skipCurrentElement();
    }
    if (xml.hasError())
        settings.clear();
    return settings;
}
} // namespace

class TestParticles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void configurationsAreComplete_data()
    {
        QTest::addColumn<QString>("asset");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("modeFields");
        QTest::newRow("explosion") << "ParticlesAnimationHelper"
                                   << "gravity" << QStringList{"speed", "gravity", "radialAcceleration"};
        QTest::newRow("last word") << "WordLastSymbol_ParticlesAnimationHelper"
                                   << "radial" << QStringList{"maxRadius", "radiusVariance", "minRadius",
                                                             "rotatePerSecond"};
    }

    void configurationsAreComplete()
    {
        QFETCH(QString, asset);
        QFETCH(QString, mode);
        QFETCH(QStringList, modeFields);
        QString root;
        const auto settings =
            readSettings(QStringLiteral(":/resources/particles/%1_particleInitValues.xml").arg(asset), &root);
        QCOMPARE(root, QStringLiteral("particleEmitter"));
        QCOMPARE(settings.value("emitterType").value("value").toString(), mode);

        const QStringList common = {"maxParticles", "lifespan", "angle", "angleVariance", "startSize", "endSize",
                                    "startColor", "endColor", "blendFunction", "texture"};
        for (const QString &field : common + modeFields)
            QVERIFY2(settings.contains(field), qPrintable(field));
        QVERIFY(settings.value("maxParticles").value("value").toInt() > 0);
        QVERIFY(settings.value("lifespan").value("value").toDouble() > 0);
        for (const char *colour : {"startColor", "endColor"}) {
            for (const char *channel : {"red", "green", "blue", "alpha"}) {
                bool ok = false;
                const double v = settings.value(colour).value(channel).toDouble(&ok);
                QVERIFY(ok && v >= 0 && v <= 1);
            }
        }

        const QString texture = settings.value("texture").value("value").toString();
        QCOMPARE(texture, QStringLiteral(":/resources/particles/%1_particleTextureClass.svg").arg(asset));
        QSvgRenderer renderer(texture);
        QVERIFY(renderer.isValid());
        QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        // A bright centre fading to clear edges, so particles blend without seams.
        QVERIFY(image.pixelColor(32, 32).alpha() > 240);
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    }
};

QTEST_MAIN(TestParticles)
#include "tst_particles.moc"
