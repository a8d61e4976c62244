/*
 * Plays a game with pictures served from a local web server and checks the hint box of the game
 * screen: where the texts start, whether the term's picture is seen, and which text stands in for
 * a cue nobody can hear. PicturedGame writes the picture address into the terms while the app is
 * still on its home screen; a test then selects those two sets, plays up to the play phase and
 * compares the widgets with the controller. Whatever must affect the game, such as the hints mode,
 * the speech or a signal spy, is put in place before selectSetsAndPlay().
 */
#include "controller/GameController.h"
#include "model/Constants.h"
#include "model/QuizletTermSet.h"
#include "model/Settings.h"
#include "model/TermEntry.h"
#include "platform/QueuedImageCache.h"
#include "platform/UiScale.h"
#include "support/FreshProfileTest.h"
#include "support/PlayedGame.h"
#include "support/RecordingGridDisplay.h"
#include "support/TestHttpServer.h"
#include "views/GameView.h"
#include "views/components/TermPictureView.h"
#include "views/components/itemrenderers/TermSetListModel.h"

#include <QtTest>

namespace {

// One flat colour, so a single pixel of a grab tells whether the picture is there: PNG loses
// nothing, and scaling a flat image leaves its colour alone.
const QColor PICTURE_COLOUR(0xd0, 0x30, 0x30);

// A game on the home screen whose two first sets' terms all have the
// picture at `path` of a local server, or none when the path is empty.
struct PicturedGame : PlayedGame
{
    explicit PicturedGame(const QString &path)
    {
        // This is the one route the server gets, so a request for /missing.png finds nothing and
        // ends as a failed picture.
        server.route(QStringLiteral("/term.png"), [](const auto &) {
            return TestHttpServer::Response::bytes(pngOf(PICTURE_COLOUR, QSize(400, 300)), "image/png");
        });
        QVERIFY(server.listen());
        const QString address = path.isEmpty() ? QString() : server.url(path).toString();
        TermSetListModel *sets = screen<MainListsView>()->termSetList()->sets();
        for (int row = 0; row < 2; ++row)
            for (const auto &entry : sets->setAt(row)->entries().values())
                entry->setImage(address);
    }
    GameView *gameView() const { return screen<GameView>(); }
    // Where the hint texts start, from the left of the picture's frame.
    int hintIndent() const
    {
        // Qt gives geometry() relative to the parent widget, so the difference is an indent only
        // while the label and the group share a parent.
        return gameView()->lblHintText()->geometry().left() - gameView()->termEntryImageGroup()->geometry().left();
    }

    TestHttpServer server;
};

} // namespace

class TestHintBox : public FreshProfileTest
{
    Q_OBJECT

private Q_SLOTS:
    // The term's picture shows beside the texts, which keep their indent
    // (scaled with the window) also when the picture cannot be loaded.
    void theTermsPictureShowsBesideTheTexts_data()
    {
        // `indented` follows from a term having an address, `shown` from that address loading. The
        // /missing.png row is the one where the two differ.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("indented");
        QTest::addColumn<bool>("shown");
        QTest::newRow("picture, 1280 × 800") << "/term.png" << QSize(1280, 800) << true << true;
        QTest::newRow("picture, 800 × 500") << "/term.png" << QSize(800, 500) << true << true;
        QTest::newRow("no picture") << "" << QSize(1280, 800) << false << false;
        QTest::newRow("picture not found") << "/missing.png" << QSize(1280, 800) << true << false;
    }
    void theTermsPictureShowsBesideTheTexts()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QFETCH(bool, indented);
        QFETCH(bool, shown);
        PicturedGame game(path);
        game.app().resize(size);
        // The spy has to listen before the game starts, or a picture that fails early would go
        // unnoticed and the wait below would time out.
        QSignalSpy failed(game.controller().imagePreloader(), &QueuedImageCache::imageFailed);
        game.selectSetsAndPlay(2);
        QVERIFY(game.reachPlayPhase());
        GameView *screen = game.gameView();
        TermPictureView *picture = screen->termEntryImage();
        QCOMPARE(picture->loader(), game.controller().imagePreloader());
        QCOMPARE(screen->termSetImageAvailable(), indented);
        QCOMPARE(screen->termEntryImageGroup()->isVisible(), indented);
        if (shown)
            QTRY_VERIFY(!picture->image().isNull());
        else if (indented)
            QTRY_VERIFY(failed.count() > 0);
        game.frames(100);
        QCOMPARE(picture->image().isNull(), !shown);

        // The padding is kept unscaled and multiplied by the window's factor: at a factor of 0.5,
        // 265 gives 132.5 and rounds to 133. Without a picture both are 0.
        const int indent = qRound(screen->getTotalHintFieldPaddingLeft() * UiScale::instance().factor());
        QCOMPARE(screen->getTotalHintFieldPaddingLeft(), indented ? 265 : 0);
        QCOMPARE(game.hintIndent(), indent);
        QCOMPARE(screen->wordHint()->geometry().left(), screen->lblHintText()->geometry().left());
        QCOMPARE(screen->lblHintText()->geometry().right(), screen->wordHint()->geometry().right());
        QCOMPARE(screen->lblHintText()->text(), game.controller().hint());

        const QImage shot = game.app().grab().toImage();
        // The file name takes the tag up to its first comma, with dashes for spaces: "picture, 800
        // × 500" becomes hintbox-picture-800x500.png. The cut also drops the ×, which Latin-1
        // decoding would garble.
        keepPicture(shot, QStringLiteral("hintbox-%1-%2x%3.png")
                              .arg(QString::fromLatin1(QTest::currentDataTag()).section(u',', 0, 0).replace(u' ', u'-'))
                              .arg(size.width())
                              .arg(size.height()));
        // The widget's centre in window coordinates serves as a pixel position in the grab, which
        // holds at a device pixel ratio of 1.
        const QPoint middle = picture->mapTo(&game.app(), picture->rect().center());
        QCOMPARE(shot.pixelColor(middle) == PICTURE_COLOUR, shown);
    }

    // The next term's picture replaces the last one, and a term without one
    // takes the indent away.
    void theNextTermBringsItsOwnPicture()
    {
        PicturedGame game(QStringLiteral("/term.png"));
        game.selectSetsAndPlay(2);
        QVERIFY(game.reachPlayPhase());
        TermPictureView *picture = game.gameView()->termEntryImage();
        QTRY_VERIFY(!picture->image().isNull());
        // Every placed word except the current one loses its picture, so the test need not know
        // which term comes next.
        const auto next = game.controller().bgd()->placedPaths();
        for (const PlacedWord &placed : next)
            if (placed.word() != game.controller().currentWord()->word())
                placed.word()->setImage(QString());
        QVERIFY(game.playCurrentTerm());
        // There must be a next term, otherwise the empty picture below would prove nothing.
        QVERIFY(game.controller().currentWord());
        QVERIFY(!game.gameView()->termSetImageAvailable());
        QVERIFY(picture->image().isNull());
        QCOMPARE(game.hintIndent(), 0);
    }

    // With a spoken cue chosen and no speech to be heard, the hint box shows
    // the definition: the masked term alone is no clue.
    void aCueThatCannotBeHeardShowsTheDefinition_data()
    {
        QTest::addColumn<QString>("hintsMode");
        QTest::newRow("definition") << Constants::DEFINITION_AUDIO_CUE_HINT_MODE;
        QTest::newRow("term") << Constants::TARGET_WORD_AUDIO_CUE_HINT_MODE;
    }
    void aCueThatCannotBeHeardShowsTheDefinition()
    {
        QFETCH(QString, hintsMode);
        // Set before the game is built, so that it starts with this mode.
        ProfileDataManager::instance().currentProfile().settings().setHintsMode(hintsMode);
        PicturedGame game{QString()};
        QList<RecordingSpeech::Utterance> spoken;
        game.controller().setSpeech(std::make_unique<RecordingSpeech>(&spoken, QStringLiteral("no sound device")));
        game.selectSetsAndPlay(2);
        QVERIFY(game.reachPlayPhase());
        GameView *screen = game.gameView();
        QVERIFY(screen->isHintShown());
        QVERIFY(screen->lblHintText()->isVisible());
        QCOMPARE(screen->lblHintText()->text(), game.controller().currentWord()->word()->definition());
        // The definition is not a fallback after a failed attempt: no utterance was recorded at
        // all.
        QVERIFY(spoken.isEmpty());
    }
};

QTEST_MAIN(TestHintBox)
#include "tst_hintbox.moc"
