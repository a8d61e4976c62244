/*
 * Checks the help pop-up from its first opening to its texts, links and pictures, and checks that
 * what it says and shows agrees with the game's real screens. OpenHelp puts a new pop-up over a
 * window of its own and chooses the page through the static currentPage. The picture tests skip
 * the pop-up: they take ready screens from HelpScreenshots and compare their bars and lists with
 * the rows they hold. Some tests override the device profile, and cleanup() undoes both that and
 * the page, since either would otherwise reach the next test.
 */
#include "app/Vek_TQ.h"
#include "controller/QuizletSearchManager.h"
#include "model/Quizlet.h"
#include "model/QuizletTermSet.h"
#include "model/ScoreSet.h"
#include "model/TermEntry.h"
#include "platform/DeviceProfile.h"
#include "platform/ResourceBundle.h"
#include "views/components/buttons/BackButton.h"
#include "support/OpenedLinks.h"
#include "support/TestSupport.h"
#include "support/TextContrast.h"
#include "utils/DeviceMetricsHelper.h"
#include "views/components/help_page/HelpHeader.h"
#include "views/components/help_page/HelpLinkItem.h"
#include "views/components/help_page/HelpPageImage.h"
#include "views/components/help_page/HelpScreenshots.h"
#include "views/components/HighScoreGroup.h"
#include "views/components/SpinnerList.h"
#include "views/components/itemrenderers/TermSetListModel.h"
#include "views/components/itemrenderers/TermSetListView.h"
#include "views/GameView.h"
#include "views/MainListsView.h"
#include "views/OptionsView_TQ.h"
#include "views/QuizletSearchView.h"
#include "views/ReviewView.h"
#include "views/components/nativetext/RichTextArea.h"
#include "views/popups/HelpPagePopup_TQ.h"
#include "views/skins/embeds/ChromeButtonSkinEmbeds.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

namespace {

const QString PREFIX = QStringLiteral("help_page_tq_version_");
// Each text has a twin under the same key with "_japanese" added, so a key added here needs both
// in the bundle.
const QStringList KEYS{
    PREFIX + "my_lists_text1",       PREFIX + "my_lists_text2",       PREFIX + "my_lists_text3",
    PREFIX + "search_quizlet_text1", PREFIX + "search_quizlet_text2", PREFIX + "the_game_text1",
    PREFIX + "the_game_text2",       PREFIX + "the_game_text3",       PREFIX + "the_game_text4",
    PREFIX + "the_game_text5",       PREFIX + "review_screen_text",   PREFIX + "options_text"};

// The pop-up opened over a window of its own, as an opener does it.
struct OpenHelp
{
    explicit OpenHelp(QSize size = {1280, 800})
    {
        window.resize(size);
        window.setStyleSheet(Vek_TQ::gameStyleSheet());
        window.show();
        // The window is the pop-up's parent and deletes it, so a plain pointer is enough here.
        popup = new HelpPagePopup_TQ(&window);
    }
    void open(const QString &page)
    {
        // The page is set first because the opening picks its section from it. The size is taken
        // from the window each time, so a test can resize the window between two openings.
        HelpPagePopup_TQ::currentPage = page;
        popup->resize(window.size());
        popup->open(&window, true);
    }
    int position() const { return popup->scroller()->verticalScrollBar()->value(); }
    // Measured in the scrolled page and not in the viewport, so the result stays the same as the
    // page scrolls and can be compared with position().
    int top(int part) const { return popup->header(part)->mapTo(popup->scroller()->widget(), QPoint()).y(); }

    QWidget window;
    HelpPagePopup_TQ *popup;
};

// The screen of a help picture, as the picture shows it.
template <class Screen>
std::unique_ptr<Screen> shotScreen(HelpScreenshots::Shot shot)
{
    // Ownership passes to the result only when the screen has the type asked for. Otherwise the
    // first pointer still deletes the screen and the caller gets an empty one, which is why
    // callers check it before use.
    std::unique_ptr<QWidget> screen = HelpScreenshots::screen(shot);
    auto *typed = qobject_cast<Screen *>(screen.get());
    if (typed)
        screen.release();
    return std::unique_ptr<Screen>(typed);
}

// A text that is no number gives 0, so a check for more than 0 also catches an empty label.
int labelNumber(const QLabel *label) { return label->text().toInt(); }

} // namespace

class TestHelpPage : public QObject
{
    Q_OBJECT
    TemporaryProfile m_profile;

private slots:
    void initTestCase()
    {
        useLiberationSansForArial();
        ChromeButtonSkinEmbeds::initializeBitmapData();
    }
    void cleanup()
    {
        // Qt Test calls this after every data row too, so a row doesn't start with the language or
        // page of the one before.
        DeviceProfile::clearOverride();
        HelpPagePopup_TQ::currentPage.clear();
    }

    void bundleHoldsEveryTextInBothLanguages()
    {
        for (const QString &key : KEYS) {
            QVERIFY2(!ResourceBundle::getString(HelpPagePopup_TQ::RESOURCE_HELP_BUNDLE, key).isEmpty(), qPrintable(key));
            QVERIFY2(!ResourceBundle::getString(HelpPagePopup_TQ::RESOURCE_HELP_BUNDLE, key + "_japanese").isEmpty(),
                     qPrintable(key));
        }
    }

    void opensAtTheSectionOfItsPage_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("part"); // 0: the page stays at the top
        QTest::addColumn<bool>("tutorialLink");
        QTest::newRow("home") << "from_start" << 0 << true;
        QTest::newRow("none") << "" << 0 << true;
        QTest::newRow("details") << "List_Preview" << 0 << true;
        // Wholly visible at the top already: the page stays there.
        QTest::newRow("my lists") << "My_Lists" << 0 << true;
        QTest::newRow("search") << "Quizlet_Search" << 2 << true;
        // The game's page is the only one here that hides the tutorial link. Parts count the
        // headers from 1.
        QTest::newRow("game") << "Game" << 3 << false;
        QTest::newRow("review") << "EOG" << 4 << true;
        QTest::newRow("options") << "Options" << 5 << true;
    }
    void opensAtTheSectionOfItsPage()
    {
        QFETCH(QString, page);
        QFETCH(int, part);
        QFETCH(bool, tutorialLink);
        OpenHelp help;
        help.open(page);
        QVERIFY(help.popup->isOpen());
        QCOMPARE(help.popup->showQuickstart()->isVisible(), tutorialLink);
        // The hidden link keeps its place.
        QVERIFY(help.top(1) > HelpLinkItem::HEIGHT);
        const QScrollBar *bar = help.popup->scroller()->verticalScrollBar();
        if (part == 0) {
            QCOMPARE(help.position(), 0);
            return;
        }
        // The page scrolls to 15 pixels above the header unless it ends sooner: a header at 900
        // gives 885, but only 700 if the bar's range stops there.
        QCOMPARE(help.position(), std::min(bar->maximum(), help.top(part) - 15));
        // The header shows whole on the page.
        const int inView = help.top(part) - help.position();
        QVERIFY(inView >= 0 && inView + help.popup->header(part)->height() <= help.popup->scroller()->viewport()->height());
    }

    void laterOpeningsOfTheSameInstance()
    {
        OpenHelp help;
        help.open(QStringLiteral("Game"));
        const int atGame = help.position();
        QVERIFY(atGame > 0);
        QVERIFY(!help.popup->showQuickstart()->isVisible());
        help.popup->close();
        help.open(QStringLiteral("EOG"));
        // No cap by the bar's maximum here: at this window size the review header must be able to
        // reach its full offset.
        QCOMPARE(help.position(), help.top(4) - 15);
        QVERIFY(help.popup->showQuickstart()->isVisible());
        help.popup->close();
        // Opened at the game again, so that the next opening has a position to keep that is
        // neither the top nor the review's.
        help.open(QStringLiteral("Game"));
        help.popup->close();
        // A page without a section shows the link and stays where it was left.
        help.open(QStringLiteral("from_start"));
        QCOMPARE(help.position(), atGame);
        QVERIFY(help.popup->showQuickstart()->isVisible());
    }

    void sectionMapAndTexts()
    {
        OpenHelp help;
        // The sections and the picture width come with the first opening, so there is nothing to
        // read before it.
        QVERIFY(help.popup->viewName_HelpHeader_Map().isEmpty());
        QCOMPARE(help.popup->imagesWidth(), 0);
        help.open({});
        const auto &map = help.popup->viewName_HelpHeader_Map();
        QCOMPARE(map.size(), 5);
        const QStringList names{"My_Lists", "Quizlet_Search", "Game", "EOG", "Options"};
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(map.value(names[i]), help.popup->header(i + 1));
        // 1280 * 0.925 is 1184, and less 70 that leaves 1114 pixels.
        QCOMPARE(help.popup->imagesWidth(), qRound(1280 * 0.925 - 70));
        QCOMPARE(help.popup->images().size(), 8);
        for (HelpPageImage *image : help.popup->images())
            QVERIFY(!image->picture().isNull());
        // The expected text goes through withGameFacts as the page's does, and through plainTextOf
        // below, because the page's text() is compared without markup.
        const auto text = [&](const QString &key) {
            return HelpPagePopup_TQ::withGameFacts(
                ResourceBundle::getString(HelpPagePopup_TQ::RESOURCE_HELP_BUNDLE, PREFIX + key));
        };
        // The three my-lists texts make one text flow, as do the two search texts.
        QCOMPARE(help.popup->text("my_lists_description")->text(),
                 plainTextOf(text("my_lists_text1") + text("my_lists_text2") + text("my_lists_text3")));
        QCOMPARE(help.popup->text("quizlet_search_description")->text(),
                 plainTextOf(text("search_quizlet_text1") + text("search_quizlet_text2")));
        for (int i = 1; i <= 5; ++i)
            QCOMPARE(help.popup->text(QStringLiteral("the_game_description%1").arg(i))->text(),
                     plainTextOf(text(QStringLiteral("the_game_text%1").arg(i))));
        QCOMPARE(help.popup->text("options_description")->text(), plainTextOf(text("options_text")));
    }

    void screenshotsKeepTheirFirstWidth()
    {
        OpenHelp help;
        help.open({});
        const int width = help.popup->images().front()->imageWidth();
        help.popup->close();
        help.window.resize(800, 500);
        help.open({});
        // A width worked out anew for the window of 800 would be 800 * 0.925 - 70 = 670; the page
        // keeps the 1114 of its first opening.
        QCOMPARE(help.popup->imagesWidth(), qRound(1280 * 0.925 - 70));
        QCOMPARE(help.popup->images().front()->imageWidth(), width);
        // ...yet never wider than the page that shows them.
        QVERIFY(help.popup->images().front()->width() <= help.popup->scroller()->viewport()->width());
    }

    void japaneseDevicesReadTheJapaneseTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("japanese");
        QTest::newRow("ja-JP") << "ja-JP" << true;
        QTest::newRow("jp") << "jp" << true;
        QTest::newRow("ja") << "ja" << true;
        // From here on the rows are near misses that must read English: letter case, separator and
        // added subtags all count.
        QTest::newRow("letter case") << "JA" << false;
        QTest::newRow("separator") << "ja_JP" << false;
        QTest::newRow("subtags") << "ja-JP-u-ca-japanese" << false;
        QTest::newRow("english") << "en-US" << false;
    }
    void japaneseDevicesReadTheJapaneseTexts()
    {
        QFETCH(QString, language);
        QFETCH(bool, japanese);
        DeviceProfile device;
        // The second language is Japanese in every row, so the rows that expect English prove that
        // the first one alone decides.
        device.languages = {language, QStringLiteral("ja")};
        DeviceProfile::setOverride(device);
        OpenHelp help;
        QCOMPARE(help.popup->isJapaneseLanguage(), japanese);
        QCOMPARE(help.popup->getLocalizedString("k"), japanese ? QStringLiteral("k_japanese") : QStringLiteral("k"));
        help.open({});
        const QString key = PREFIX + "options_text" + (japanese ? "_japanese" : "");
        QCOMPARE(help.popup->text("options_description")->text(),
                 plainTextOf(HelpPagePopup_TQ::withGameFacts(
                     ResourceBundle::getString(HelpPagePopup_TQ::RESOURCE_HELP_BUNDLE, key))));
        if (language == QLatin1String("ja")) {
            QVERIFY(QTest::qWaitForWindowExposed(&help.window));
            keepPicture(help.window.grab().toImage(), QStringLiteral("help-japanese.png"));
        }
    }

    void uiScaleFactorByDensity_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("factor");
        QTest::newRow("320 dpi") << 320 << 1280 << 1.0;
        // The factor is 320 / dpi, here 320 / 240. The decimals given are enough, as QCOMPARE
        // allows doubles a relative difference of about 1e-12.
        QTest::newRow("240 dpi") << 240 << 1280 << 1.3333333333333;
        // 160 dpi would give 2, which the page takes as 240's factor.
        QTest::newRow("160 dpi") << 160 << 1280 << 1.3333333333333;
        // On a screen 320 wide the same 160 dpi gives 1, so the width counts as well as the
        // density.
        QTest::newRow("narrow screen") << 160 << 320 << 1.0;
    }
    void uiScaleFactorByDensity()
    {
        QFETCH(int, dpi);
        QFETCH(int, width);
        QFETCH(double, factor);
        DeviceProfile device;
        device.dpi = dpi;
        device.resolution = QSize(width, 480);
        DeviceProfile::setOverride(device);
        // Reset on both sides of the call, so that metrics held from an earlier device don't reach
        // this row and this device's don't reach later tests.
        DeviceMetricsHelper::reset();
        QCOMPARE(HelpPagePopup_TQ::getUIScaleFactor(), factor);
        DeviceMetricsHelper::reset();
    }

    void backButtonAndLinks()
    {
        // Set up before the clicks so that the links land in its list. The name opened refers to
        // that list and sees addresses added later.
        OpenedLinks links;
        const QList<QUrl> &opened = links.urls;
        OpenHelp help;
        help.open({});
        HelpLinkItem *site = help.popup->webSiteLinkLabel();
        QTest::mousePress(site, Qt::LeftButton);
        QCOMPARE(opened, QList<QUrl>{QUrl(QStringLiteral("https://www.tallowrise.example/"))});
        QTest::mouseRelease(site, Qt::LeftButton);
        // Enter and leave are sent by hand, so the underline is tested without moving the real
        // pointer.
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QCoreApplication::sendEvent(site, &enter);
        QVERIFY(site->isUnderlined());
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(site, &leave);
        QVERIFY(!site->isUnderlined());
        // The back button closes on pointer-down.
        QTest::mousePress(help.popup->btnBack(), Qt::LeftButton);
        QVERIFY(!help.popup->isOpen());
    }

    // The help names the screens as they name themselves, and states the
    // game's own rules where it quotes them.
    void helpSaysWhatTheGameDoes_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("english") << "en-US";
        QTest::newRow("japanese") << "ja";
    }
    void helpSaysWhatTheGameDoes()
    {
        QFETCH(QString, language);
        DeviceProfile device;
        device.languages = {language};
        // The override comes before the pop-up and the views are made, so that titles and help are
        // compared in one language.
        DeviceProfile::setOverride(device);
        OpenHelp help;
        help.open({});
        const auto text = [&](const char *name) { return help.popup->text(QLatin1String(name))->text(); };

        MainListsView home;
        // The expected title is read from a live view, so a renamed screen fails here until the
        // help follows.
        const QString homeTitle = home.findChild<QLabel *>(QStringLiteral("title"))->text();
        QCOMPARE(help.popup->header(1)->text(), homeTitle);
        QVERIFY(text("my_lists_description").contains(homeTitle));
        OptionsView_TQ options;
        const QString optionsTitle = options.findChild<QLabel *>(QStringLiteral("title"))->text();
        QCOMPARE(help.popup->header(5)->text(), optionsTitle);
        QVERIFY(text("options_description").contains(optionsTitle));

        // The fewest terms that the search lists, and the most that saving refuses.
        const QString search = text("quizlet_search_description");
        QVERIFY2(search.contains(QString::number(QuizletSearchManager::MIN_RESULT_TERM_COUNT)), qPrintable(search));
        QVERIFY2(search.contains(QString::number(Quizlet::MIN_TERMS_COUNT)), qPrintable(search));

        // A brace left in a shown text means a placeholder that nothing filled in.
        for (RichTextArea *area : help.popup->findChildren<RichTextArea *>())
            QVERIFY2(!area->text().contains(QLatin1Char('{')), qPrintable(area->text()));
    }

    // The definition stands in the hint box, which lies at the bottom of the
    // game screen: the help says so.
    void theDefinitionIsWhereTheHelpSays()
    {
        GameView game;
        game.resize(1280, 800);
        // The game is shown first so that its layout has placed the hint box. With a height of 800
        // the box has to start below 400.
        game.show();
        QVERIFY(game.grpHint()->geometry().top() > game.height() / 2);
        OpenHelp help;
        help.open({});
        const QString playing = help.popup->text(QStringLiteral("the_game_description1"))->text();
        // The phrase is English, so this relies on no Japanese override being left from an earlier
        // test.
        QVERIFY2(playing.contains(QStringLiteral("hint box at the bottom")), qPrintable(playing));
    }

    void homePictureShowsTheTickedSetsCounts()
    {
        std::unique_ptr<MainListsView> home = shotScreen<MainListsView>(HelpScreenshots::Shot::MyLists);
        QVERIFY(home);
        const TermSetListModel *rows = home->termSetList()->sets();
        // The expected bar is the sum over the ticked rows; unticked rows are only checked to hold
        // one score per term. Ticked rows with 2 and 3 greens, for example, need a bar with 5.
        ScoreSet ticked;
        int tickedCount = 0;
        for (int row = 0; row < rows->rowCount(); ++row) {
            const auto set = rows->setAt(row);
            QVERIFY(set->scores());
            QCOMPARE(set->scores()->entryScores().size(), set->termCount());
            if (set->checked()) {
                ++tickedCount;
                ticked.addTotals(*set->scores());
            }
        }
        // Without a ticked row the comparison below would set zeros against zeros.
        QVERIFY(tickedCount > 0);
        QVERIFY(home->highScoreBar()->scores());
        const ScoreSet &shown = *home->highScoreBar()->scores();
        QCOMPARE(QList<int>({shown.red(), shown.orange(), shown.yellow(), shown.green()}),
                 QList<int>({ticked.red(), ticked.orange(), ticked.yellow(), ticked.green()}));
        QVERIFY(shown.green() > 0 && shown.red() + shown.orange() + shown.yellow() > 0);
        QVERIFY(labelNumber(home->highScoreBar()->lblMyBestTQ()) > 0);
        QVERIFY(labelNumber(home->highScoreBar()->lblMyCoinsTQ()) >= labelNumber(home->highScoreBar()->lblMyBestTQ()));
    }

    void searchPictureListsOnlyWhatTheSearchKeeps()
    {
        std::unique_ptr<QuizletSearchView> search = shotScreen<QuizletSearchView>(HelpScreenshots::Shot::Search);
        QVERIFY(search);
        const TermSetListModel *rows = search->lstWordLists()->sets();
        // An empty list would pass the loop without checking anything.
        QVERIFY(rows->rowCount() > 0);
        for (int row = 0; row < rows->rowCount(); ++row)
            QVERIFY(rows->setAt(row)->termCount() >= QuizletSearchManager::MIN_RESULT_TERM_COUNT);
    }

    // The bar's figures are those of the rows below it.
    void reviewPictureAddsUp()
    {
        std::unique_ptr<ReviewView> review = shotScreen<ReviewView>(HelpScreenshots::Shot::Review);
        QVERIFY(review);
        QVERIFY(!review->list().isEmpty());
        int counts[4] = {};
        int points = 0;
        for (const auto &entry : review->list()) {
            // The score is the index into counts, so it must be 0 to 3, for red, orange, yellow
            // and green in that order. Entries scoring 0, 3, 3 and 1 give 1, 1, 0 and 2.
            ++counts[entry->score()];
            points += entry->getSentenceTotalScore();
        }
        QVERIFY(review->highScoreBar()->scores());
        const ScoreSet &shown = *review->highScoreBar()->scores();
        QCOMPARE(QList<int>({shown.red(), shown.orange(), shown.yellow(), shown.green()}),
                 QList<int>({counts[0], counts[1], counts[2], counts[3]}));
        QCOMPARE(review->highScoreBar()->currentGame(), points);
        // A best game or a coin total below the points of the game shown would contradict the
        // bar's own figures.
        QVERIFY(labelNumber(review->highScoreBar()->lblMyBestTQ()) >= points);
        QVERIFY(labelNumber(review->highScoreBar()->lblMyCoinsTQ()) >= points);
    }

    void optionsPictureShowsTheOptionLists()
    {
        std::unique_ptr<OptionsView_TQ> options = shotScreen<OptionsView_TQ>(HelpScreenshots::Shot::Options);
        QVERIFY(options);
        // Both lists hold three entries and show the first one chosen; a mode added to either has
        // to be matched here.
        for (const SpinnerList *list : {options->tileTextGameModesList(), options->cueWithModesList()}) {
            QCOMPARE(list->count(), 3);
            QCOMPARE(list->selectedIndex(), 0);
        }
    }

    // Every text of the page stands out from what is behind it.
    void textsAreReadable_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1280x800") << QSize(1280, 800);
        QTest::newRow("800x500") << QSize(800, 500);
    }
    void textsAreReadable()
    {
        QFETCH(QSize, size);
        OpenHelp help(size);
        help.open({});
        QVERIFY(QTest::qWaitForWindowExposed(&help.window));
        // The label search below covers only the scrolled page, so the title and the back button
        // are named here.
        QList<QWidget *> texts{help.popup->findChild<QLabel *>(QStringLiteral("helpTitle")), help.popup->btnBack()};
        for (QLabel *label : help.popup->scroller()->widget()->findChildren<QLabel *>())
            texts << label;
        for (RichTextArea *area : help.popup->findChildren<RichTextArea *>())
            texts << area;
        // Guards the searches above: if they stopped finding the links, those would go unmeasured
        // without any failure.
        QVERIFY(texts.contains(help.popup->webSiteLinkLabel()));
        QWidget *viewport = help.popup->scroller()->viewport();
        for (QWidget *text : std::as_const(texts)) {
            if (!text->isVisible())
                continue;
            // Scrolled into view first, because the place worked out below depends on the scroll
            // position.
            if (viewport->isAncestorOf(text))
                help.popup->scroller()->ensureWidgetVisible(text, 0, 0);
            QRect shown(text->mapTo(&help.window, QPoint()), text->size());
            // Cut to the viewport, so that what lies around the page isn't measured as part of the
            // text. Of a text 600 pixels high in a viewport of 400, only the 400 shown count.
            if (viewport->isAncestorOf(text))
                shown &= QRect(viewport->mapTo(&help.window, QPoint()), viewport->size());
            const double ratio = textContrast(help.window.grab(shown).toImage());
            QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1: %2").arg(text->objectName()).arg(ratio)));
        }
    }

    void picturesOfThePage_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("page");
        for (const QSize size : {QSize(1280, 800), QSize(1024, 768), QSize(800, 500)})
            for (const QString page : {"from_start", "Game", "EOG"})
                QTest::addRow("%dx%d %s", size.width(), size.height(), qPrintable(page)) << size << page;
    }
    void picturesOfThePage()
    {
        QFETCH(QSize, size);
        QFETCH(QString, page);
        OpenHelp help(size);
        help.open(page);
        QVERIFY(QTest::qWaitForWindowExposed(&help.window));
        const QRect panel = help.popup->panel()->geometry();
        QVERIFY(help.window.rect().contains(panel));
        // The button's corner is turned into the pop-up's coordinates, the ones in which the
        // panel's geometry is taken here. The window's rectangle serves above because the pop-up
        // has the window's size.
        QVERIFY(panel.contains(help.popup->btnBack()->mapTo(help.popup, help.popup->btnBack()->rect().bottomRight())));
        keepPicture(help.window.grab().toImage(),
                    QStringLiteral("help-%1-%2x%3.png").arg(page).arg(size.width()).arg(size.height()));
    }
};

QTEST_MAIN(TestHelpPage)
#include "tst_helppage.moc"
