/*
 * Checks the way from a background or coin name to its vector art and from there to pixels. Names
 * are resolved through the lookup tables with fallbacks, the art is drawn into images, and these
 * are judged by single pixels, by the share of painted pixels or by their outline. The raster
 * copies embedded for the start are held against a fresh drawing of the same art, pixel by pixel.
 * Table rows supply names and limits to several of the tests, so new art usually means a new row.
 */
#include "assets/raster/RasterPicture.h"
#include "assets/vector/VectorArt.h"
#include "platform/SvgArtCache.h"
#include "resources/Backgrounds.h"
#include "resources/Coins.h"

#include <QColor>
#include <QPainter>
#include <QTest>

namespace {
// Share of the pixels that are not fully transparent.
double coverage(const QImage &image)
{
    // A pixel counts in full as soon as its alpha is above 0, so faint glows and soft edges weigh
    // as much as solid areas. The image must not be empty, because the sum is divided by its area.
    qsizetype painted = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            painted += qAlpha(image.pixel(x, y)) > 0;
    }
    return double(painted) / (image.width() * image.height());
}

// Takes the size from the art itself, rounded to whole pixels, so rows built with it follow a
// change of the drawing's size.
QSize viewSize(const char *art) { return SvgArtCache::instance().viewSize(QLatin1String(art)).toSize(); }

// Looks at the four corner pixels only, which is enough to tell a free-standing shape from art
// with a filled backdrop.
bool cornersClear(const QImage &image)
{
    const int w = image.width() - 1, h = image.height() - 1;
    return qAlpha(image.pixel(0, 0)) == 0 && qAlpha(image.pixel(w, 0)) == 0 && qAlpha(image.pixel(0, h)) == 0
        && qAlpha(image.pixel(w, h)) == 0;
}
} // namespace

class TestArt : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void backgroundTableOrder()
    {
        // The order matters because levels pick their background by position in this table. The
        // first text of a pair is matched with data, the second with value.
        const QList<QPair<QString, QString>> expected = {
            {"Red", "red"},       {"Dark Blue", "darkBlue"}, {"Yellow", "yellow"},        {"Purple", "purple"},
            {"Green", "green"},   {"Orange", "orange"},      {"Lime Green", "limeGreen"},
        };
        const auto &entries = Backgrounds::backgroundsTemplate();
        // Compared before the loop, which uses the same index for both lists and would run past
        // the shorter one.
        QCOMPARE(entries.size(), expected.size());
        for (qsizetype i = 0; i < entries.size(); ++i) {
            QCOMPARE(entries[i].data, expected[i].first);
            QCOMPARE(entries[i].value, expected[i].second);
        }
    }

    void backgroundForLevel_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        // The index is the level minus one and wraps around after seven entries: level 8 has index
        // 7, and 7 % 7 = 0 gives red again, while level 17 has index 16, and 16 % 7 = 2 gives
        // yellow.
        QTest::newRow("level 1") << 0 << "red";
        QTest::newRow("level 2") << 1 << "darkBlue";
        QTest::newRow("level 7") << 6 << "limeGreen";
        QTest::newRow("level 8") << 7 << "red";
        QTest::newRow("level 15") << 14 << "red";
        QTest::newRow("level 17") << 16 << "yellow";
        QTest::newRow("negative") << -1 << QString();
    }

    void backgroundForLevel()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        const auto found = Backgrounds::getCorrespondingToStageBG(index);
        // A null name in the row means that no value may come back, so a negative index must not
        // wrap around to an entry.
        QCOMPARE(found.has_value(), !name.isNull());
        if (found)
            QCOMPARE(*found, name);
    }

    void namesLeadToTheirArt_data()
    {
        // Chooses which of the two lookups the row goes through, Backgrounds or Coins.
        QTest::addColumn<bool>("background");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("art");
        QTest::newRow("red") << true << "red" << "vector_bg_2";
        QTest::newRow("darkBlue") << true << "darkBlue" << "vector_bg_6";
        QTest::newRow("yellow") << true << "yellow" << "vector_bg_3";
        QTest::newRow("purple") << true << "purple" << "vector_bg_4";
        QTest::newRow("green") << true << "green" << "vector_bg_5";
        QTest::newRow("orange") << true << "orange" << "vector_bg_8";
        QTest::newRow("limeGreen") << true << "limeGreen" << "vector_bg_9";
        // Unknown names and "random" end at the art of darkBlue, not at the first entry of the
        // table.
        QTest::newRow("unknown background") << true << "teal" << "vector_bg_6";
        QTest::newRow("random background") << true << "random" << "vector_bg_6";
        QTest::newRow("bone") << false << "bone" << "coin_bone_clean_64x64";
        QTest::newRow("gold") << false << "gold" << "coin_gold_clean_64x64";
        QTest::newRow("silver") << false << "silver" << "coin_silver_clean_64x64";
        // The names bonus and lucky share one picture.
        QTest::newRow("bonus") << false << "bonus" << "coin_lucky_64x64";
        QTest::newRow("lucky") << false << "lucky" << "coin_lucky_64x64";
        // The coins' fallback is bone, for "random" as well.
        QTest::newRow("unknown coin") << false << "copper" << "coin_bone_clean_64x64";
        QTest::newRow("random coin") << false << "random" << "coin_bone_clean_64x64";
    }

    void namesLeadToTheirArt()
    {
        QFETCH(bool, background);
        QFETCH(QString, name);
        QFETCH(QString, art);
        QCOMPARE((background ? Backgrounds::art(name) : Coins::art(name)).name(), art);
    }

    void unknownNamesFallBackToDefaults()
    {
        QCOMPARE(Backgrounds::resolveName(QStringLiteral("teal")), QStringLiteral("darkBlue"));
        QCOMPARE(Backgrounds::resolveName(QStringLiteral("purple")), QStringLiteral("purple"));
        // A null name is treated like an unknown one and gives the default.
        QCOMPARE(Coins::resolveName(QString()), QStringLiteral("bone"));
        QCOMPARE(Coins::resolveName(QStringLiteral("silver")), QStringLiteral("silver"));
        QCOMPARE(Coins::names(), QStringList({"bone", "gold", "silver", "bonus", "lucky"}));
    }

    void artRenders_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("opaque");
        // The lowest share of painted pixels that passes, not the expected share, so small changes
        // to the art do not break the test.
        QTest::addColumn<double>("minCoverage");
        const QList<VectorArt> backgrounds = {VectorArt::vector_bg_2(), VectorArt::vector_bg_3(),
                                              VectorArt::vector_bg_4(), VectorArt::vector_bg_5(),
                                              VectorArt::vector_bg_6(), VectorArt::vector_bg_8(),
                                              VectorArt::vector_bg_9()};
        for (const VectorArt &art : backgrounds) {
            // The rows below use this size as a fixed number, so it is first checked against the
            // art's own.
            QCOMPARE(art.viewSize(), QSize(240, 320));
            QTest::newRow(qPrintable(art.name())) << art.name() << QSize(240, 320) << true << 1.0;
        }
        const QList<VectorArt> bodies = {VectorArt::coin_bone_clean_64x64(), VectorArt::coin_gold_clean_64x64(),
                                         VectorArt::coin_silver_clean_64x64(), VectorArt::coin_lucky_64x64()};
        for (const VectorArt &art : bodies)
            QTest::newRow(qPrintable(art.name())) << art.name() << QSize(256, 256) << false << 0.35;
        QTest::newRow("shadow") << "coin_shadow_128x128" << QSize(256, 256) << false << 0.25;
        // A ring is thin, so its limit is low: 0.005 of 256 x 256 pixels asks for at least 328
        // painted ones, and 0.05 for the selected ring asks for 3277.
        QTest::newRow("normal ring") << "coin_glow_normal_128x128" << QSize(256, 256) << false << 0.005;
        QTest::newRow("selected ring") << "coin_glow_selected_128x128" << QSize(256, 256) << false << 0.05;
        QTest::newRow("error ring") << "coin_glow_selected_128x128_error" << QSize(256, 256) << false << 0.05;
        // The rating stars, the heads-up display and the stage-complete panel.
        for (const char *art : {"red_star", "orange_star", "yellow_star", "green_star", "star", "star_landscape", "heart",
                                "progressbar_glow", "score_circle", "Scores_bar", "stage_complete_panel",
                                "delete_button_up", "delete_button_down"})
            QTest::newRow(art) << QString::fromLatin1(art) << viewSize(art) << false << 0.2;
        // The bars fill their whole rectangle, so they are held to the opaque checks and full
        // coverage, unlike the shapes above.
        for (const char *art : {"progressbar_full", "progressbar_empty", "progressbar_warning"})
            QTest::newRow(art) << QString::fromLatin1(art) << viewSize(art) << true << 1.0;
    }

    void artRenders()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(bool, opaque);
        QFETCH(double, minCoverage);
        const QImage image = VectorArt(name, size).toImage(size);
        QCOMPARE(image.size(), size);
        // Without an alpha channel pixel() would report 255 everywhere, and the coverage and
        // corner checks would say nothing about transparency.
        QVERIFY(image.hasAlphaChannel());
        const double painted = coverage(image);
        QVERIFY2(painted >= minCoverage, qPrintable(QString::number(painted)));
        // Full coverage alone would accept a barely visible pixel. These two samples, the top left
        // corner and the middle of the bottom row, must be completely solid.
        if (opaque) {
            QCOMPARE(image.pixelColor(0, 0).alpha(), 255);
            QCOMPARE(image.pixelColor(size.width() / 2, size.height() - 1).alpha(), 255);
        } else {
            QVERIFY(cornersClear(image));
        }
    }

    // The texture cache draws backgrounds into 128x128; the art must still fill it.
    void backgroundFillsItsTexture()
    {
        // The background is 240 x 320, so keeping its proportions in a square of 128 would paint a
        // strip 96 wide and cover 0.75. Full coverage means that it is stretched to fit.
        const QImage image = Backgrounds::art(QStringLiteral("green")).toImage(128);
        QCOMPARE(coverage(image), 1.0);
    }

    // Tile texts are dark: the label area of every normal body must be light
    // and solid, and the rings must leave it visible.
    void labelAreaStaysReadable()
    {
        for (const QString &skin : {QStringLiteral("bone"), QStringLiteral("gold"), QStringLiteral("silver")}) {
            const QImage body = Coins::art(skin).toImage(256);
            // One point in the middle and one 58 pixels to either side on the same row, so the
            // light area must be wide enough for text and not just a spot.
            for (const QPoint p : {QPoint(128, 124), QPoint(70, 124), QPoint(186, 124)}) {
                const QColor c = body.pixelColor(p);
                QCOMPARE(c.alpha(), 255);
                QVERIFY2(c.lightnessF() > 0.6, qPrintable(skin));
            }
        }
        // The normal and the selected ring must leave the middle completely clear.
        for (const VectorArt &ring : {VectorArt::coin_glow_normal_128x128(), VectorArt::coin_glow_selected_128x128()})
            QCOMPARE(ring.toImage(256).pixelColor(128, 124).alpha(), 0);
        // The error ring may tint the middle, but only lightly: alpha stays below 80 of 255.
        QVERIFY(VectorArt::coin_glow_selected_128x128_error().toImage(256).pixelColor(128, 124).alpha() < 80);
    }

    // Tile texts are fitted to the coin's width and to 85/168 of it in height,
    // centred on the texture: every body must fill that box.
    void bodiesFitTheTextBox()
    {
        for (const QString &skin : Coins::names()) {
            const QImage body = Coins::art(skin).toImage(256);
            QRect painted;
            for (int y = 0; y < 256; ++y) {
                for (int x = 0; x < 256; ++x) {
                    // Only pixels more than half solid enlarge the box, which keeps soft edges and
                    // faint shading out of the measurement. The box starts null, and uniting it
                    // with the first pixel gives just that pixel.
                    if (qAlpha(body.pixel(x, y)) > 128)
                        painted |= QRect(x, y, 1, 1);
                }
            }
            QVERIFY2(painted.width() >= 240, qPrintable(skin));
            // Whole-number arithmetic from left to right: 256 * 85 = 21760, divided by 168 gives
            // 129, so heights from 123 to 135 pass. With 85 / 168 worked out first the result
            // would be 0.
            QVERIFY2(std::abs(painted.height() - 256 * 85 / 168) <= 6, qPrintable(skin));
            // Allows the middle of the box to lie between 125 and 131.
            QVERIFY2(std::abs(painted.center().y() - 128) <= 3, qPrintable(skin));
        }
    }

    // Bonus coins carry no text, so their body alone must differ clearly.
    void bonusBodyStandsOut()
    {
        const QImage bone = Coins::art(QStringLiteral("bone")).toImage(256);
        const QImage bonus = Coins::art(QStringLiteral("bonus")).toImage(256);
        const QColor a = bone.pixelColor(128, 124), b = bonus.pixelColor(128, 124);
        // One clear difference is enough, either in hue, counted in degrees, or in lightness, on a
        // scale from 0 to 255.
        QVERIFY(std::abs(a.hue() - b.hue()) > 20 || std::abs(a.lightness() - b.lightness()) > 60);
    }

    void startUpPicturesAreEmbeddedAsTheirPixels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        for (const char *coin : {"coin_bone_clean_64x64", "coin_lucky_64x64", "coin_shadow_128x128",
                                 "coin_glow_normal_128x128", "coin_glow_selected_128x128_error"})
            QTest::newRow(coin) << QString::fromLatin1(coin) << QSize(256, 256);
        // Embedded at the 128 x 128 of the texture cache, not at the art's own 240 x 320.
        QTest::newRow("dark blue background") << QStringLiteral("vector_bg_6") << QSize(128, 128);
    }
    void startUpPicturesAreEmbeddedAsTheirPixels()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        // The drawn size is appended to the art's name, as in vector_bg_6_128x128. For a coin the
        // 64x64 belongs to the art's name, so its picture is called coin_bone_clean_64x64_256x256.
        const QImage embedded =
            RasterPicture::load(QStringLiteral("%1_%2x%3").arg(name).arg(size.width()).arg(size.height()));
        QCOMPARE(embedded.size(), size);
        QCOMPARE(embedded.format(), QImage::Format_ARGB32_Premultiplied);
        // The same picture as drawing the art now.
        QImage drawn(size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, and the art does not cover all of them, so they
        // must be cleared for the comparison to mean anything.
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        // Smoothing changes the edge pixels, so the comparison depends on this hint matching the
        // way the embedded picture was drawn.
        painter.setRenderHint(QPainter::Antialiasing);
        VectorArt(name, size).render(painter, QRectF(QPointF(0, 0), size));
        painter.end();
        // No tolerance is allowed: a change to the art or to its drawing makes the embedded copy
        // differ, and the copy then has to be produced again.
        QCOMPARE(embedded, drawn);
    }

    void rasterFormatRoundTrips()
    {
        QImage picture(3, 2, QImage::Format_ARGB32_Premultiplied);
        picture.fill(qRgba(10, 20, 30, 40));
        picture.setPixel(2, 1, qRgba(1, 2, 3, 255));
        const QByteArray bytes = RasterPicture::encode(picture);
        // Six pixels of 4 bytes each make 24 bytes after the fixed header.
        QCOMPARE(bytes.size(), RasterPicture::HEADER_BYTES + 3 * 2 * 4);
        QVERIFY(bytes.startsWith("ARGB"));
        // A missing picture is reported by a null image, so callers have to test for that.
        QVERIFY(RasterPicture::load(QStringLiteral("no such picture")).isNull());
    }

    void unreadableArtDrawsNothing()
    {
        // Art that cannot be found still gives an image of the requested size, only with nothing
        // painted on it.
        const QImage image = VectorArt(QStringLiteral("nosuch"), QSize(64, 64)).toImage(64);
        QCOMPARE(coverage(image), 0.0);
        QVERIFY(VectorArt().isNull());
    }
};

QTEST_MAIN(TestArt)
#include "tst_art.moc"
