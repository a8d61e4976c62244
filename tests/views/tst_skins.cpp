/*
 * Checks how the skins draw buttons, check boxes, radio buttons and panels, along with the window
 * scale and the SVG art cache beneath them. A table of factories makes a fresh button for a skin's
 * name, enter moves it into a state as a player would, and snap renders it into an image whose
 * pixels the tests read; snapIn joins these steps under the game's style sheet. The scale and the
 * cache are shared by all tests: init resets the scale before each one, while tests that depend on
 * an empty cache clear it themselves. Fonts and chrome bitmaps are loaded once, before the first
 * test.
 */
#include "app/ApplicationFonts.h"
#include "platform/SvgArtCache.h"
#include "platform/UiScale.h"
#include "platform/skins/SkinnedButton.h"
#include "platform/skins/SkinnedCheckBox.h"
#include "platform/skins/SkinnedPanel.h"
#include "platform/skins/SkinnedRadioButton.h"
#include "support/TestSupport.h"
#include "ui/skins/buttons/MultilineButtonSkin.h"
#include "ui/skins/buttons/SettingsButtonSkin.h"
#include "views/skins/PopupPanelSkin.h"
#include "views/skins/SettingsPopupPanelSkin.h"
#include "views/skins/buttons/CenterAlignedMultilineButtonSkin.h"
#include "views/skins/buttons/ChromeButtonSkin.h"
#include "views/skins/buttons/ChromeMultilineButtonSkin.h"
#include "views/skins/buttons/CircleButtonSkin.h"
#include "views/skins/buttons/ClearHelpButtonSkin.h"
#include "views/skins/buttons/ExitButtonSkin.h"
#include "views/skins/buttons/FullscreenButtonSkin.h"
#include "views/skins/buttons/HelpButtonSkin.h"
#include "views/skins/buttons/HomeButtonSkin.h"
#include "views/skins/buttons/ListCheckboxSkin.h"
#include "views/skins/buttons/MuteButtonSkin.h"
#include "views/skins/buttons/OptionsRadioButtonSkin.h"
#include "views/skins/buttons/PlayVideoButtonSkin.h"
#include "views/skins/buttons/ResetButtonSkin.h"
#include "views/skins/buttons/SearchQuizletButtonSkin.h"
#include "views/skins/buttons/SettingsButtonSkinDeclare.h"
#include "views/skins/buttons/TrashButtonSkin.h"
#include "views/skins/buttons/VekBackButtonSkin.h"
#include "views/skins/embeds/ChromeButtonSkinEmbeds.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QtMath>
#include <functional>
#include <map>

namespace {

using Factory = std::function<SkinnedButton *()>;

// Returns a maker, not a button, so one table entry can serve many tests. The text is captured by
// value and outlives the call. Each button comes without a parent: the caller has to hold it in a
// smart pointer or give it a parent.
template <class Skin>
Factory button(const QString &text = {})
{
    return [text] { return new SkinnedButton(std::make_unique<Skin>(), text); };
}

// Does the same for check boxes, handing them out as SkinnedButton so that both kinds fit in one
// table.
template <class Skin>
Factory checkBox()
{
    return [] { return new SkinnedCheckBox(std::make_unique<Skin>()); };
}

// Every button skin, by name, as a screen would make it.
const std::map<QString, Factory> &skins()
{
    // Built on the first call and then kept. An entry added here also gets a row in
    // everySkinShowsEveryState, which walks this map. Tests look names up with at(), which throws
    // on a name that is not in the table.
    static const std::map<QString, Factory> all{
        {"SettingsButtonSkin", button<SettingsButtonSkin>("Options")},
        {"MultilineButtonSkin", button<MultilineButtonSkin>("Play again")},
        {"CenterAlignedMultilineButtonSkin", button<CenterAlignedMultilineButtonSkin>("Play")},
        {"VekBackButtonSkin", button<VekBackButtonSkin>("Back")},
        {"ChromeButtonSkin", button<ChromeButtonSkin>("Save")},
        {"ChromeMultilineButtonSkin", button<ChromeMultilineButtonSkin>("Save the sets")},
        {"SearchQuizletButtonSkin", button<SearchQuizletButtonSkin>("Search")},
        {"ResetButtonSkin", button<ResetButtonSkin>()},
        {"TrashButtonSkin", button<TrashButtonSkin>()},
        {"HelpButtonSkin", button<HelpButtonSkin>()},
        {"SettingsButtonSkinDeclare", button<SettingsButtonSkinDeclare>()},
        {"HomeButtonSkin", button<HomeButtonSkin>()},
        {"ClearHelpButtonSkin", button<ClearHelpButtonSkin>()},
        {"CircleButtonSkin", button<CircleButtonSkin>()},
        {"FullscreenButtonSkin", button<FullscreenButtonSkin>()},
        {"ExitButtonSkin", button<ExitButtonSkin>()},
        {"PlayVideoButtonSkin", button<PlayVideoButtonSkin>()},
        {"ListCheckboxSkin", checkBox<ListCheckboxSkin>()},
        {"MuteButtonSkin", checkBox<MuteButtonSkin>()},
        {"OptionsRadioButtonSkin",
         [] { return new SkinnedRadioButton(std::make_unique<OptionsRadioButtonSkin>(), QStringLiteral("Timed")); }},
    };
    return all;
}

// Puts a button into one of the four base states the way a player would.
void enter(SkinnedButton &b, const QString &state)
{
    // The up state matches no branch and leaves the button as it was made. The pressed state sends
    // no release, so the button stays down until the test releases it.
    if (state == SkinState::OVER) {
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(&b, &enter);
    } else if (state == SkinState::DOWN) {
        QTest::mousePress(&b, Qt::LeftButton, {}, b.rect().center());
    } else if (state == SkinState::DISABLED) {
        b.setEnabled(false);
    }
}

// The picture a player sees; kept under TALLOW_SKIN_PICTURES when set.
QImage snap(QWidget &w, const QString &name)
{
    QImage picture(w.size(), QImage::Format_ARGB32_Premultiplied);
    // This deep blue shows through wherever the widget paints nothing. Some tests compare against
    // the same colour, so a change here has to be made there too.
    picture.fill(QColor(0x10, 0x20, 0x3f));
    QPainter painter(&picture);
    // Only DrawChildren is passed, so the widget's own window background is left out and the fill
    // above stays visible.
    w.render(&painter, {}, {}, QWidget::DrawChildren);
    painter.end();
    const QString folder = qEnvironmentVariable("TALLOW_SKIN_PICTURES");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        picture.save(QStringLiteral("%1/%2.png").arg(folder, name));
    }
    return picture;
}

// Gives an empty string when the resource cannot be opened, and an empty sheet sets no styles.
QString gameStyleSheet()
{
    QFile sheet(QStringLiteral(":/resources/style/tallow.qss"));
    return sheet.open(QIODevice::ReadOnly) ? QString::fromUtf8(sheet.readAll()) : QString();
}

// A skin in a state, on a screen that wears the game's style sheet.
QImage snapIn(const QString &skin, const QString &state, bool checked = false, QSize size = {})
{
    // The screen owns the button from setParent on and deletes it on return, so only the image
    // leaves this function.
    QWidget screen;
    screen.setStyleSheet(gameStyleSheet());
    SkinnedButton *b = skins().at(skin)();
    b->setParent(&screen);
    // Applies the style sheet now. The size hint read next depends on it, since the sheet sets
    // fonts, and the screen is never shown.
    b->ensurePolished();
    b->resize(size.isValid() ? size : b->sizeHint());
    if (checked)
        b->setChecked(true);
    enter(*b, state);
    return snap(*b, skin + "_" + SkinState::compose(state, checked));
}

// Compares channel by channel and leaves alpha out. The default tolerance of 3 absorbs the
// rounding of gradients and blending.
bool near(QColor a, QColor b, int tolerance = 3)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
           && qAbs(a.blue() - b.blue()) <= tolerance;
}

} // namespace

class tst_skins : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Runs once before all tests, because text sizes and chrome drawings depend on both of
        // these being loaded.
        QVERIFY(ApplicationFonts::load());
        ChromeButtonSkinEmbeds::initializeBitmapData();
    }
    // Several tests shrink the shared scale. Starting each test at 1 lets authored sizes be
    // compared as plain pixels.
    void init() { UiScale::instance().setFactor(1); }

    void liberationSansStandsInForArial()
    {
        // QFontInfo reports the family the system really uses, where QFont would only repeat the
        // one asked for.
        QCOMPARE(QFontInfo(QFont(ApplicationFonts::ARIAL)).family(), ApplicationFonts::SANS_FAMILY);
    }

    // The factor is the smaller of width / 1280 and height / 800, but not below 0.5. For 1024 by
    // 768 that is the smaller of 0.8 and 0.96; 320 by 200 would give 0.25 and is raised to 0.5.
    // Large windows scale up past 1, as 2560 by 1600 shows.
    void scaleFitsTheReferenceWindow_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<qreal>("factor");
        QTest::newRow("default window") << QSize(1280, 800) << 1.0;
        QTest::newRow("4:3") << QSize(1024, 768) << 0.8;
        QTest::newRow("small") << QSize(800, 500) << 0.625;
        QTest::newRow("tall and narrow") << QSize(640, 1000) << 0.5;
        QTest::newRow("below the minimum") << QSize(320, 200) << 0.5;
        QTest::newRow("large") << QSize(2560, 1600) << 2.0;
    }
    void scaleFitsTheReferenceWindow()
    {
        QFETCH(QSize, window);
        QFETCH(qreal, factor);
        QCOMPARE(UiScale::factorFor(window), factor);
    }

    void buttonsTakeTheirAuthoredSizeScaled_data()
    {
        QTest::addColumn<QString>("skin");
        QTest::addColumn<QSize>("authored");
        QTest::newRow("chrome gradient default") << "SettingsButtonSkin" << QSize(64, 86);
        QTest::newRow("state art") << "ResetButtonSkin" << QSize(32, 32);
        QTest::newRow("home") << "HomeButtonSkin" << QSize(32, 32);
        QTest::newRow("circle") << "CircleButtonSkin" << QSize(60, 60);
        QTest::newRow("check box") << "ListCheckboxSkin" << QSize(32, 32);
        QTest::newRow("mute") << "MuteButtonSkin" << QSize(32, 32);
        QTest::newRow("exit") << "ExitButtonSkin" << QSize(128, 128);
        QTest::newRow("play video") << "PlayVideoButtonSkin" << QSize(200, 123);
        QTest::newRow("full screen, the picture's size") << "FullscreenButtonSkin" << QSize(64, 64);
    }
    void buttonsTakeTheirAuthoredSizeScaled()
    {
        QFETCH(QString, skin);
        QFETCH(QSize, authored);
        std::unique_ptr<SkinnedButton> b(skins().at(skin)());
        // Without a label the hint is the skin's own size and not one widened by text.
        b->setText({});
        QCOMPARE(b->sizeHint(), authored);
        UiScale::instance().setFactor(0.5);
        // Adding 1 before halving expects odd sizes to round up: the height 123 gives 62, while 86
        // gives 43.
        QCOMPARE(b->sizeHint(), QSize((authored.width() + 1) / 2, (authored.height() + 1) / 2));
    }

    // The exit button's shared inner shadow lights its picture from the
    // edges inwards and draws nothing around it.
    void exitButtonShadowStaysInsideItsPicture()
    {
        std::unique_ptr<SkinnedButton> b(skins().at("ExitButtonSkin")());
        b->resize(b->sizeHint());
        QImage drawn(b->size(), QImage::Format_ARGB32_Premultiplied);
        // Starting from full transparency lets an alpha of 0 mean that nothing was drawn at that
        // pixel.
        drawn.fill(Qt::transparent);
        b->render(&drawn, {}, {}, QWidget::DrawChildren);
        keepPicture(drawn, QStringLiteral("exit_button.png"));
        // The same picture at the same size straight from the cache, without the shadow, serves as
        // the reference for each pixel.
        const QImage bare = SvgArtCache::instance().pixmap(QStringLiteral("quickstart_exit"), b->size()).toImage();
        int lighter = 0;
        for (int y = 0; y < bare.height(); ++y) {
            for (int x = 0; x < bare.width(); ++x) {
                const QColor plain = bare.pixelColor(x, y);
                const QColor lit = drawn.pixelColor(x, y);
                // Where the bare picture is empty, the button must be empty too. Fully opaque
                // pixels count as lit when they are more than 8 levels lighter, and
                // half-transparent edge pixels are skipped because blending alone can shift them.
                if (plain.alpha() == 0)
                    QVERIFY2(lit.alpha() == 0, qPrintable(QStringLiteral("at %1, %2").arg(x).arg(y)));
                else if (plain.alpha() == 255 && lit.lightness() > plain.lightness() + 8)
                    ++lighter;
            }
        }
        QVERIFY(lighter > 0);
    }

    void everySkinShowsEveryState_data()
    {
        QTest::addColumn<QString>("skin");
        for (const auto &[name, make] : skins())
            QTest::newRow(qPrintable(name)) << name;
    }
    // Up, over, down and disabled as a player sees them: disabled never looks
    // like up, and a press shows, except on the picture that never changes.
    void everySkinShowsEveryState()
    {
        QFETCH(QString, skin);
        const QImage up = snapIn(skin, SkinState::UP);
        const QImage over = snapIn(skin, SkinState::OVER);
        const QImage down = snapIn(skin, SkinState::DOWN);
        const QImage disabled = snapIn(skin, SkinState::DISABLED);
        // The images are compared whole and without tolerance, so one differing pixel is enough to
        // tell two states apart.
        QVERIFY(up != disabled);
        if (skin != "PlayVideoButtonSkin")
            QVERIFY(up != down);
        // These two calls draw the ticked looks so that they are rendered and kept as pictures;
        // their results are not compared.
        snapIn(skin, SkinState::UP, true);
        snapIn(skin, SkinState::DISABLED, true);
        Q_UNUSED(over);
    }

    void stateFollowsTheButton()
    {
        std::unique_ptr<SkinnedButton> b(skins().at("ResetButtonSkin")());
        QSignalSpy changes(b.get(), &SkinnedButton::stateChanged);
        // The enter event is what makes the later release return to "over". Without it the button
        // would go back to "up".
        enter(*b, SkinState::OVER);
        QCOMPARE(b->state(), "over");
        QTest::mousePress(b.get(), Qt::LeftButton, {}, b->rect().center());
        QCOMPARE(b->state(), "down");
        QCOMPARE(b->property("state").toString(), "down");
        QTest::mouseRelease(b.get(), Qt::LeftButton, {}, b->rect().center());
        QCOMPARE(b->state(), "over");
        b->setEnabled(false);
        QCOMPARE(b->state(), "disabled");
        // The four changes are over, down, over and disabled; the signal must not fire more often
        // than the state really changes.
        QCOMPARE(changes.count(), 4);
    }

    void styleSheetGivesTheSkinsTheirStyles()
    {
        QWidget screen;
        screen.setStyleSheet(gameStyleSheet());
        // Passing the screen as parent gives it the ownership and lets its style sheet reach the
        // button.
        auto *play = SkinnedButton::make<MultilineButtonSkin>(QStringLiteral("play"), QStringLiteral("Play"), &screen);
        auto *back = SkinnedButton::make<VekBackButtonSkin>(QStringLiteral("back"), QStringLiteral("Back"), &screen);
        // The styles arrive when a widget is polished. These buttons are never shown, so it has to
        // be asked for before colours and font are read.
        play->ensurePolished();
        back->ensurePolished();
        QCOMPARE(play->chromeColor(), QColor(0xc9, 0x94, 0x31));
        QCOMPARE(play->textColor(), QColor(0x2b, 0x1d, 0x05));
        QCOMPARE(play->font().pixelSize(), 30);
        QCOMPARE(back->textColor(), QColor(0xf2, 0xe6, 0xc8));
        // A state change polishes again: the styles stay.
        QTest::mousePress(play, Qt::LeftButton, {}, play->rect().center());
        QCOMPARE(play->chromeColor(), QColor(0xc9, 0x94, 0x31));
    }

    void keyboardFocusIsDrawn()
    {
        QWidget window;
        auto *layout = new QHBoxLayout(&window);
        auto *first = SkinnedButton::make<SettingsButtonSkin>(QStringLiteral("a"), QStringLiteral("Go"));
        auto *second = SkinnedButton::make<SettingsButtonSkin>(QStringLiteral("b"), QStringLiteral("Go"));
        // The layout also hands both buttons to the window, which deletes them at the end.
        layout->addWidget(first);
        layout->addWidget(second);
        window.show();
        QApplication::setActiveWindow(&window);
        // Focus takes effect only in an active window, so the test waits here before it moves the
        // focus.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The other button holds the focus first, so both pictures of the first one are taken in
        // an active window and differ by its focus alone.
        second->setFocus(Qt::TabFocusReason);
        const QImage plain = snap(*first, "focus_none");
        first->setFocus(Qt::TabFocusReason);
        const QImage focused = snap(*first, "focus_ring");
        QVERIFY(plain != focused);
        // The middle of the top edge, 2 pixels down, lies on the ring; the same point in the plain
        // picture must not have its colour.
        QCOMPARE(focused.pixelColor(first->width() / 2, 2), SkinnedButton::FOCUS_COLOR);
        QCOMPARE(plain.pixelColor(first->width() / 2, 2) == SkinnedButton::FOCUS_COLOR, false);
        // Clicks leave keyboard focus where it is.
        QCOMPARE(first->focusPolicy(), Qt::TabFocus);
    }

    void artIsCachedByKeyAndSize()
    {
        SvgArtCache &cache = SvgArtCache::instance();
        // Earlier tests may have loaded this art already, and then the check that it is not loaded
        // yet would fail.
        cache.clear();
        // The cache knows a name before it has read the drawing: contains is true here while
        // isLoaded is still false.
        QVERIFY(cache.contains(QStringLiteral("trash_up")));
        QVERIFY(!cache.isLoaded(QStringLiteral("trash_up")));
        const QPixmap first = cache.pixmap(QStringLiteral("trash_up"), QSize(48, 48));
        QVERIFY(cache.isLoaded(QStringLiteral("trash_up")));
        QCOMPARE(first.size(), QSize(48, 48));
        // Equal cache keys mean that the stored pixmap was handed out again and not drawn anew.
        // Another size gets an entry of its own.
        QCOMPARE(cache.pixmap(QStringLiteral("trash_up"), QSize(48, 48)).cacheKey(), first.cacheKey());
        QVERIFY(cache.pixmap(QStringLiteral("trash_up"), QSize(64, 64)).cacheKey() != first.cacheKey());
        QCOMPARE(cache.viewSize(QStringLiteral("trash_up")), QSizeF(32, 32));
        // An unknown name gives a null pixmap, so callers can test for it.
        QVERIFY(cache.pixmap(QStringLiteral("no_such_art"), QSize(10, 10)).isNull());
    }

    void opaqueTintRecoloursTheArt()
    {
        const QImage art = SvgArtCache::instance()
                               .pixmap(VekBackButtonSkin::FILL_ART, QSize(64, 54), VekBackButtonSkin::FILL_TINT)
                               .toImage();
        // An opaque tint replaces the colour completely but keeps the shape: the middle has
        // exactly the tint, and the corner outside the drawing stays transparent.
        QCOMPARE(art.pixelColor(40, 27), VekBackButtonSkin::FILL_TINT);
        QCOMPARE(art.pixelColor(1, 1).alpha(), 0);
    }

    // The art of a state is read the first time that state shows it, so a
    // button never pressed never reads its pressed drawing.
    void stateArtIsMadeOnFirstUse()
    {
        SvgArtCache::instance().clear();
        std::unique_ptr<SkinnedButton> b(skins().at("TrashButtonSkin")());
        b->resize(32, 32);
        // Drawing is what loads the art, so each state is followed by a snap before the cache is
        // asked.
        snap(*b, "trash_first_up");
        enter(*b, SkinState::OVER);
        snap(*b, "trash_first_over");
        QVERIFY(SvgArtCache::instance().isLoaded(QStringLiteral("trash_up")));
        QVERIFY(SvgArtCache::instance().isLoaded(QStringLiteral("trash_selected")));
        // Has to be checked before the button is pressed below, since that drawing loads the art
        // for good.
        QVERIFY(!SvgArtCache::instance().isLoaded(QStringLiteral("trash_down")));
        enter(*b, SkinState::DOWN);
        snap(*b, "trash_first_down");
        QVERIFY(SvgArtCache::instance().isLoaded(QStringLiteral("trash_down")));
    }

    void stateArtPiecePerState_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("art");
        QTest::addColumn<qreal>("alpha");
        QTest::newRow("up") << "up" << "home_btn_up" << 1.0;
        QTest::newRow("over") << "over" << "home_btn_selected" << 1.0;
        QTest::newRow("down") << "down" << "home_btn_down" << 1.0;
        // There is no separate drawing for the disabled state; the normal one is shown at half
        // opacity.
        QTest::newRow("disabled keeps the normal drawing") << "disabled" << "home_btn_up" << 0.5;
    }
    void stateArtPiecePerState()
    {
        QFETCH(QString, state);
        QFETCH(QString, art);
        QFETCH(qreal, alpha);
        HomeButtonSkin skin;
        skin.setCurrentState(state);
        QCOMPARE(skin.currentArt(), art);
        QCOMPARE(skin.alpha(), alpha);
        // Drawn at most imageSize across.
        QCOMPARE(skin.artRect(QSizeF(300, 200)), QRectF(100, 50, 100, 100));
        // In 300 by 200 the art is held to 100 and centred, at (300 - 100) / 2 = 100 across and
        // (200 - 100) / 2 = 50 down. At 32 by 32 the limit does not apply and the art fills the
        // button.
        QCOMPARE(skin.artRect(QSizeF(32, 32)), QRectF(0, 0, 32, 32));
    }

    // Each channel moves 70 percent of the way to 255 and loses its fraction: 0 gives 178.5 and so
    // 178, and 128 gives 128 + 88.9 and so 216. White has no way left to go.
    void chromeGradientBrightensTowardsWhite_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("bright");
        QTest::newRow("0") << 0 << 178;
        QTest::newRow("128") << 128 << 216;
        QTest::newRow("255") << 255 << 255;
    }
    void chromeGradientBrightensTowardsWhite()
    {
        QFETCH(int, channel);
        QFETCH(int, bright);
        QCOMPARE(SettingsButtonSkin::bright(QColor(channel, channel, channel)), QColor(bright, bright, bright));
    }

    void chromeGradientLayout_data()
    {
        QTest::addColumn<QString>("skin");
        QTest::addColumn<QRectF>("label");
        QTest::newRow("settings") << "SettingsButtonSkin" << QRectF(20, 24, 160, 60);
        QTest::newRow("multi-line") << "MultilineButtonSkin" << QRectF(20, 22, 160, 60);
        QTest::newRow("centre aligned") << "CenterAlignedMultilineButtonSkin" << QRectF(20, 38.5, 160, 30);
    }
    void chromeGradientLayout()
    {
        QFETCH(QString, skin);
        QFETCH(QRectF, label);
        std::unique_ptr<SkinnedButton> b(skins().at(skin)());
        // This cast is unchecked, so a row may only name a skin that derives from
        // SettingsButtonSkin.
        auto &chrome = static_cast<SettingsButtonSkin &>(b->skin());
        QCOMPARE(chrome.fillRect(QSizeF(200, 100)), QRectF(2, 2, 196, 96));
        QCOMPARE(chrome.labelRect(*b, QSizeF(200, 100)), label);
        // Only skins of the multi-line kind have a text shadow, which is the label's rectangle
        // moved down by one pixel. For the others this check is skipped.
        if (auto *multi = dynamic_cast<MultilineButtonSkin *>(&chrome))
            QCOMPARE(multi->shadowRect(*b, QSizeF(200, 100)), label.translated(0, 1));
    }

    // Lit from the top in every state but "down", which is plain; the border
    // art changes only when the state enters or leaves "down".
    void chromeGradientFill()
    {
        std::unique_ptr<SkinnedButton> b(skins().at("SettingsButtonSkin")());
        b->setText({});
        // Black gives the longest gradient, from 178 at the top to 0, so its course is easy to
        // measure.
        b->setChromeColor(Qt::black);
        b->resize(200, 100);
        auto &chrome = static_cast<SettingsButtonSkin &>(b->skin());
        const QImage up = snap(*b, "chrome_black_up");
        // 8 px down the gradient runs 8/50 of the way from 178 to 0.
        QVERIFY(near(up.pixelColor(100, 8), QColor(150, 150, 150), 4));
        // The gradient ends at half height, 50 of 100, so 70 pixels down the plain chrome colour
        // shows.
        QVERIFY(near(up.pixelColor(100, 70), Qt::black));
        enter(*b, SkinState::OVER);
        QCOMPARE(chrome.border(), SettingsButtonSkin::UP_BORDER);
        enter(*b, SkinState::DOWN);
        QCOMPARE(chrome.border(), SettingsButtonSkin::DOWN_BORDER);
        // In the up state this pixel is about 150, so even with the wide tolerance of 25 a
        // remaining gradient would be noticed.
        QVERIFY(near(snap(*b, "chrome_black_down").pixelColor(100, 8), Qt::black, 25));
        QTest::mouseRelease(b.get(), Qt::LeftButton, {}, b->rect().center());
        QCOMPARE(chrome.border(), SettingsButtonSkin::UP_BORDER);

        // Brightening white gives white again, so the gradient must vanish and both points have to
        // match exactly.
        b->setChromeColor(Qt::white);
        const QImage white = snap(*b, "chrome_white_up");
        QCOMPARE(white.pixelColor(100, 8), QColor(Qt::white));
        QCOMPARE(white.pixelColor(100, 70), QColor(Qt::white));
    }

    // In a window that is not the authored size, the sliced art meets at whole
    // device pixels: no faint line runs where its pieces join.
    void slicedArtShowsNoSeamsWhenScaled_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::newRow("1024x768") << 0.8;
        QTest::newRow("800x500") << 0.625;
        QTest::newRow("authored") << 1.0;
    }
    void slicedArtShowsNoSeamsWhenScaled()
    {
        QFETCH(qreal, scale);
        // The odd width makes the joins fall between pixels: 203.3 times 0.8 is 162.64. The shift
        // of the painter below moves the origin off the pixel grid as well.
        const QSizeF logical(203.3, 64);
        // The 2 extra pixels leave room for that shift, so the right and lower edges are not cut
        // off.
        QImage picture((logical * scale).toSize() + QSize(2, 2), QImage::Format_ARGB32_Premultiplied);
        picture.fill(QColor(0x10, 0x20, 0x3f));
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(0.4, 0.3);
        painter.scale(scale, scale);
        SvgArtCache::instance().paintNineSlice(painter, SearchQuizletButtonSkin::UP_PICTURE, QRectF(QPointF(), logical),
                                               PictureButtonSkin::PICTURE_SLICE);
        painter.end();
        const int y = qRound(logical.height() / 2 * scale);
        const QColor middle = picture.pixelColor(picture.width() / 2, y);
        // Walks along the middle row and leaves out 8 authored pixels at each end, where the frame
        // is. At scale 0.8 it runs from x 7 to 155, and each pixel must nearly match the middle
        // one.
        for (int x = qCeil(8 * scale); x < qFloor((logical.width() - 8) * scale); ++x)
            QVERIFY2(near(picture.pixelColor(x, y), middle, 2), qPrintable(QStringLiteral("seam at x %1").arg(x)));
    }

    // A button at its own size shows its whole label in every window: as much
    // dark ink as in a button with room to spare, never an ellipsis instead.
    void labelShowsWholeAtItsOwnSize_data()
    {
        QTest::addColumn<QString>("skin");
        QTest::addColumn<qreal>("scale");
        for (const char *skin : {"SearchQuizletButtonSkin", "ChromeButtonSkin"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 1280x800").arg(skin))) << skin << 1.0;
            QTest::newRow(qPrintable(QStringLiteral("%1 1024x768").arg(skin))) << skin << 0.8;
            QTest::newRow(qPrintable(QStringLiteral("%1 800x500").arg(skin))) << skin << 0.625;
        }
    }
    void labelShowsWholeAtItsOwnSize()
    {
        QFETCH(QString, skin);
        QFETCH(qreal, scale);
        UiScale::instance().setFactor(scale);
        // Counts pixels with a grey value below 70. The fill of snap has a grey of 31, so it
        // counts too where a skin leaves it uncovered.
        const auto ink = [](const QImage &picture) {
            int dark = 0;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    dark += qGray(picture.pixel(x, y)) < 70 ? 1 : 0;
            return dark;
        };
        const QImage atItsSize = snapIn(skin, SkinState::UP);
        const int own = ink(atItsSize);
        // The same button 60 pixels wider has room to spare and tells how much ink the full label
        // needs. An ellipsis would cost far more than the 3 percent allowed for smoothing
        // differences.
        const int roomy = ink(snapIn(skin, SkinState::UP, false, atItsSize.size() + QSize(60, 0)));
        QVERIFY2(own >= roomy * 0.97, qPrintable(QStringLiteral("%1 against %2").arg(own).arg(roomy)));
    }

    void backButtonIsAlwaysDarkBlue()
    {
        std::unique_ptr<SkinnedButton> b(skins().at("VekBackButtonSkin")());
        b->setText({});
        // The skin has to ignore this colour, as its fill comes from a fixed tint. The text is
        // cleared so that no letter covers the pixel that is read.
        b->setChromeColor(Qt::red);
        b->resize(116, 54);
        QVERIFY(near(snap(*b, "back_red_chrome").pixelColor(70, 27), VekBackButtonSkin::FILL_TINT));
    }

    // In the art names "on" and "off" tell whether the box is ticked, while "selected" marks the
    // pointer being over it. In the state names "AndSelected" means ticked.
    void checkBoxArtPerState_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("art");
        QTest::newRow("up") << "up" << "checkbox_off_up";
        QTest::newRow("over") << "over" << "checkbox_off_selected";
        QTest::newRow("down") << "down" << "checkbox_off_down";
        QTest::newRow("selected") << "upAndSelected" << "checkbox_on_up";
        QTest::newRow("selected, over") << "overAndSelected" << "checkbox_on_selected";
        QTest::newRow("selected, pressed") << "downAndSelected" << "checkbox_on_down";
        QTest::newRow("disabled keeps its value") << "disabled" << "checkbox_off_up";
        QTest::newRow("disabled and ticked") << "disabledAndSelected" << "checkbox_on_up";
    }
    void checkBoxArtPerState()
    {
        QFETCH(QString, state);
        QFETCH(QString, art);
        ListCheckboxSkin skin;
        skin.setCurrentState(state);
        QCOMPARE(skin.currentArt(), art);
        // Both disabled states, ticked or not, are dimmed to one half; the others are drawn in
        // full.
        QCOMPARE(skin.alpha(), SkinState::isDisabled(state) ? 0.5 : 1.0);
    }

    // Mended: a disabled box no longer vanishes; it shows its value dimmed.
    void disabledCheckBoxStillShowsItsValue()
    {
        const QImage ticked = snapIn("ListCheckboxSkin", SkinState::DISABLED, true, QSize(64, 64));
        const QImage empty = snapIn("ListCheckboxSkin", SkinState::DISABLED, false, QSize(64, 64));
        QVERIFY(ticked != empty);
        // A pixel near the top edge differs from the fill of snap, so something of the box is
        // really drawn there.
        QVERIFY(empty.pixelColor(32, 4) != QColor(0x10, 0x20, 0x3f));
    }

    void checkBoxTogglesItsSelectedStates()
    {
        std::unique_ptr<SkinnedButton> box(skins().at("MuteButtonSkin")());
        box->resize(96, 96);
        // No enter event was sent here, so after the click the state returns to "up" and not to
        // "over", now with the tick.
        QTest::mouseClick(box.get(), Qt::LeftButton, {}, box->rect().center());
        QVERIFY(box->isChecked());
        QCOMPARE(box->state(), "upAndSelected");
        QCOMPARE(static_cast<CheckBoxArtSkin &>(box->skin()).currentArt(), "mute_btn_on_up");
    }

    void radioButtons()
    {
        // The disc lies 1 pixel inside its square on every side: 10 becomes 11, and 40 becomes 38.
        QCOMPARE(OptionsRadioButtonSkin::discRect(QRectF(10, 5, 40, 40)), QRectF(11, 6, 38, 38));
        QWidget group;
        auto *timed = SkinnedRadioButton::make<OptionsRadioButtonSkin>("timed", "Timed", &group);
        auto *train = SkinnedRadioButton::make<OptionsRadioButtonSkin>("train", "Train", &group);
        timed->resize(300, 64);
        train->resize(300, 64);
        timed->setChecked(true);
        const QImage checked = snap(*timed, "radio_checked");
        // Both buttons share a parent, so checking one unchecks the other. The checked picture of
        // the first therefore has to be taken before this line.
        train->setChecked(true);
        QVERIFY(!timed->isChecked());
        QCOMPARE(static_cast<OptionsRadioButtonSkin &>(train->skin()).symbolArt(), "Radio_upSymbolSelected");
        QCOMPARE(static_cast<OptionsRadioButtonSkin &>(timed->skin()).symbolArt(), "radio_symbol_up");
        QVERIFY(snap(*timed, "radio_unchecked") != checked);
        QCOMPARE(timed->minimumSizeHint(), QSize(64, 64));
    }

    void panelPlacesItsContent()
    {
        PopupPanelSkin skin;
        QCOMPARE(skin.contentRect(QSizeF(600, 300)), QRectF(30, 60, 540, 210));
        QCOMPARE(skin.panelRect(QSizeF(600, 300)), QRectF(2, 2, 596, 296));
        QVERIFY(skin.chromeSize().width() < 400 && skin.chromeSize().height() < 190);
        // Margins of 30 at the left, right and bottom and 60 at the top are added to the content:
        // 400 + 60 = 460 and 100 + 90 = 190. contentRect takes the same margins off again.
        QCOMPARE(skin.measure(QSizeF(400, 100)), QSizeF(460, 190));

        SkinnedPanel panel(std::make_unique<PopupPanelSkin>());
        UiScale::instance().setFactor(0.5);
        panel.resize(300, 150);
        // The panel is never shown, and a hidden widget gets its resize event only when it is
        // shown or rendered. The snap makes sure the content is placed before its geometry is
        // read.
        snap(panel, "panel_half_scale");
        // At factor 0.5 the panel of 300 by 150 stands for 600 by 300, so each number is half of
        // the content rectangle above.
        QCOMPARE(panel.contentGroup()->geometry(), QRect(15, 30, 270, 105));
    }

    void settingsPanelHasASquareBottomedTitleBand()
    {
        SettingsPopupPanelSkin skin;
        QCOMPARE(skin.titleBandRect(QSizeF(600, 300)), QRectF(2, 2, 596, 101));
        // The square part starts 25 lower than the band but ends at the same height, 2 + 101 = 27
        // + 76 = 103, and so covers the band's lower corners.
        QCOMPARE(skin.titleSquareRect(QSizeF(600, 300)), QRectF(2, 27, 596, 76));
        SkinnedPanel panel(std::make_unique<SettingsPopupPanelSkin>());
        auto *title = new QLabel(QStringLiteral("Options"), panel.contentGroup());
        title->setStyleSheet(QStringLiteral("color: #10203f; font-size: 30px;"));
        title->adjustSize();
        panel.resize(600, 300);
        const QImage picture = snap(panel, "settings_panel");
        QCOMPARE(picture.pixelColor(300, 100), SettingsPopupPanelSkin::TITLE_COLOR);
        QCOMPARE(picture.pixelColor(300, 200), QColor(Qt::black));
        // This point lies by the lower left corner of the band, where a rounded corner could let
        // the black body through.
        QCOMPARE(picture.pixelColor(12, 100), SettingsPopupPanelSkin::TITLE_COLOR);
    }

    // A pop-up as a screen would build it, at the window sizes players use:
    // everything scales by the same factor and stays inside the frame.
    void popupScalesWithTheWindow_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::newRow("1280x800") << QSize(1280, 800);
        QTest::newRow("1024x768") << QSize(1024, 768);
        QTest::newRow("800x500") << QSize(800, 500);
    }
    void popupScalesWithTheWindow()
    {
        QFETCH(QSize, window);
        // Has to come first, because the widgets made below take their sizes from the scale.
        UiScale::instance().setWindowSize(window);
        const qreal f = UiScale::instance().factor();
        QWidget screen;
        screen.setStyleSheet(gameStyleSheet());
        auto *panel = SkinnedPanel::make<PopupPanelSkin>(QStringLiteral("notice"), &screen);
        auto *column = new QVBoxLayout(panel->contentGroup());
        column->setContentsMargins(0, 0, 0, 0);
        auto *row = new QHBoxLayout;
        row->addWidget(SkinnedCheckBox::make<ListCheckboxSkin>(QStringLiteral("tick"), panel));
        row->addWidget(SkinnedRadioButton::make<OptionsRadioButtonSkin>(QStringLiteral("mode"), QStringLiteral("Timed"), panel));
        // Made without a parent; the layout gives the button to the content group, which then owns
        // it.
        row->addWidget(SkinnedButton::make<TrashButtonSkin>(QStringLiteral("trash")));
        column->addLayout(row);
        auto *ok = SkinnedButton::make<MultilineButtonSkin>(QStringLiteral("ok"), QStringLiteral("Play these sets"));
        column->addWidget(ok);
        panel->resize(panel->sizeHint());
        // snap draws only the area of the widget it is given, so the screen takes the panel's
        // size.
        screen.resize(panel->size());
        const QImage picture = snap(screen, QStringLiteral("popup_%1x%2").arg(window.width()).arg(window.height()));
        QCOMPARE(panel->contentGroup()->geometry().topLeft(), QPointF(30 * f, 60 * f).toPoint());
        QVERIFY(ok->height() >= qFloor(86 * f));
        // The button's geometry is relative to the content group, so the group's position is added
        // before it is compared with the panel.
        QVERIFY(panel->rect().contains(ok->geometry().translated(panel->contentGroup()->pos())));
        // The point 40 * f lies in the top margin, above the content that starts at 60 * f, so
        // nothing covers the white panel there.
        QCOMPARE(picture.pixelColor(panel->width() / 2, qRound(40 * f)), QColor(Qt::white));
    }

    void disabledPanelFades()
    {
        SkinnedPanel panel(std::make_unique<PopupPanelSkin>());
        panel.resize(300, 200);
        panel.show();
        const QImage enabled = snap(panel, "panel_enabled");
        panel.setEnabled(false);
        // Half opacity mixes white with the fill of snap, (16, 32, 63): the red channel becomes
        // (255 + 16) / 2, about 136, which is 0x88.
        const QImage disabled = snap(panel, "panel_disabled");
        QCOMPARE(enabled.pixelColor(150, 120), QColor(Qt::white));
        // Half of the white over the screen's deep blue.
        QVERIFY(near(disabled.pixelColor(150, 120), QColor(0x88, 0x90, 0x9f), 4));
    }
};

QTEST_MAIN(tst_skins)
#include "tst_skins.moc"
