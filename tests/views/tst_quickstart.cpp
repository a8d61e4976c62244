/*
 * Tests the tutorial with its three picture pages, both as the first screen of a fresh start and
 * when it is opened later from help. A StartedApp made without an argument lands on the tutorial,
 * and the helpers at the end of the class fetch that screen and leave it by button or by key. The
 * tests cover the texts in two languages, the saved choice not to show it again, paging by dots
 * and by dragging, and the look at several window sizes. Page numbers come in two forms:
 * videoItem() and the item indices count from 1, while the skin's scroll positions count from 0.
 */
#include "controller/GameController.h"
#include "controller/ProfileDataManager.h"
#include "events/ApplicationEvent.h"
#include "platform/DeviceProfile.h"
#include "platform/ResourceBundle.h"
#include "platform/UiScale.h"
#include "support/StartedApp.h"
#include "support/TestSupport.h"
#include "support/TextContrast.h"
#include "views/QuickstartView_TQ.h"
#include "views/paging/components/QuickstartContainer.h"
#include "views/paging/renderers/QuickstartVideoItem_withImages.h"
#include "views/paging/skins/PageIndicator.h"
#include "views/paging/skins/PagedGroupSkin.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextCursor>
#include <QtTest>

namespace {
// Expected texts are looked up in the same resource bundle by key, so rewording a text there needs
// no change in the tests.
QString text(const QString &key) { return ResourceBundle::getString(QStringLiteral("VekLocale"), key); }
} // namespace

class TestQuickstart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_profile = std::make_unique<TemporaryProfile>();
        Clock::ui().purge();
    }
    // The device override is static state and would reach the next test, so it is cleared here,
    // where a failed check cannot skip it.
    void cleanup()
    {
        DeviceProfile::clearOverride();
        m_profile.reset();
    }

    void showsThreePicturePagesInOrder()
    {
        StartedApp started;
        QuickstartView_TQ *tutorial = screen(started);
        QVERIFY(tutorial);
        QCOMPARE(tutorial->pagedList()->pageCount(), 3);
        const QStringList pictures{"MyLists", "SearchQuizlet", "GameScreen"};
        for (int n = 1; n <= 3; ++n) {
            QuickstartVideoItem_withImages *page = tutorial->videoItem(n);
            QVERIFY(page);
            QCOMPARE(page->objectName(), QStringLiteral("videoItem%1").arg(n));
            QCOMPARE(page->videoSource(), pictures[n - 1]);
            // The picture may arrive after the page is built, so this waits for it instead of
            // looking once.
            QTRY_VERIFY(!page->picture().isNull());
            QCOMPARE(page->videoDescription()->toPlainText(),
                     plainTextOf(text(QStringLiteral("quickstart_view_tutorial_%1_description_tq_version").arg(n))));
            QVERIFY(!page->isJapaneseLanguage());
        }
        // Numbers just outside 1 to 3 must give null, not the nearest page.
        QVERIFY(!tutorial->videoItem(0) && !tutorial->videoItem(4));
        QCOMPARE(tutorial->dontShowAgainBox()->text(), QStringLiteral("Don't show this again"));
        QVERIFY(tutorial->htmlTextStylesInited());
        QVERIFY(!tutorial->dontShowAgainBox()->isChecked());
    }

    // The first language decides alone, and it must be exactly "ja-JP", "jp" or "ja". Other case,
    // an underscore, another region or Japanese in second place all give the standard texts, and
    // so does an empty list.
    void textsFollowTheDeviceLanguage_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<bool>("japanese");
        QTest::newRow("ja-JP") << QStringList{"ja-JP", "en-US"} << true;
        QTest::newRow("jp") << QStringList{"jp"} << true;
        QTest::newRow("ja") << QStringList{"ja"} << true;
        QTest::newRow("underscore") << QStringList{"ja_JP"} << false;
        QTest::newRow("other case") << QStringList{"ja-jp"} << false;
        QTest::newRow("capitals") << QStringList{"JA"} << false;
        QTest::newRow("other region") << QStringList{"ja-US"} << false;
        QTest::newRow("Japanese second") << QStringList{"en-US", "ja"} << false;
        QTest::newRow("no languages") << QStringList{} << false;
    }
    void textsFollowTheDeviceLanguage()
    {
        QFETCH(QStringList, languages);
        QFETCH(bool, japanese);
        // Starts from a copy of the current device so that only the languages differ. The override
        // has to be set before the application starts, since the tutorial is built during the
        // start.
        DeviceProfile device = DeviceProfile::current();
        device.languages = languages;
        DeviceProfile::setOverride(device);
        StartedApp started;
        QuickstartView_TQ *tutorial = screen(started);
        QVERIFY(tutorial);
        QCOMPARE(tutorial->isJapaneseLanguage(), japanese);
        // Japanese texts have the same keys with this ending, for example
        // "quickstart_dont_show_again_label_japanese".
        const QString suffix = japanese ? QStringLiteral("_japanese") : QString();
        QCOMPARE(tutorial->dontShowAgainString(), text("quickstart_dont_show_again_label" + suffix));
        QCOMPARE(tutorial->dontShowAgainBox()->text(), tutorial->dontShowAgainString());
        for (int n = 1; n <= 3; ++n) {
            QuickstartVideoItem_withImages *page = tutorial->videoItem(n);
            QCOMPARE(page->videoDescription()->toPlainText(),
                     plainTextOf(text(QStringLiteral("quickstart_view_tutorial_%1_description_tq_version").arg(n) + suffix)));
            QCOMPARE(page->isJapaneseLanguage(), japanese);
            // Only the second page in Japanese uses the smaller description font.
            QCOMPARE(page->useSmallFontForDescription(), japanese && n == 2);
        }
        if (japanese)
            keepPicture(started.app->grab().toImage(), QStringLiteral("quickstart-japanese.png"));
    }

    void boxAgainstShowingItAgainIsSaved()
    {
        {
            // The inner block ends the application before the manager is reset, so nothing of it
            // still uses the old profile.
            StartedApp started;
            QCheckBox *box = screen(started)->dontShowAgainBox();
            QTest::mouseClick(box, Qt::LeftButton);
            QVERIFY(started.app->profile().settings().dontShowQuickstartAgain());
        }
        // Drops the shared manager's state, so the check that follows depends on what the click
        // saved and not on what was still in memory.
        ProfileDataManager::resetForTests();
        QVERIFY(ProfileDataManager::instance().currentProfile().settings().dontShowQuickstartAgain());
        {
            StartedApp reopened;
            // With the choice stored, the same start that used to open the tutorial goes to the
            // lists instead.
            QCOMPARE(reopened.activeClass(), QStringLiteral("MainListsView"));
            // An explicit request still shows the tutorial, which is the way to reach the box
            // again and clear it.
            reopened.send(ApplicationEvent(ApplicationEvent::SHOW_QUICKSTART_VIEW));
            QCheckBox *box = screen(reopened)->dontShowAgainBox();
            QVERIFY(box->isChecked());
            QTest::mouseClick(box, Qt::LeftButton);
        }
        // The same reset again, now to prove that clearing the box is saved too and not only
        // setting it.
        ProfileDataManager::resetForTests();
        QVERIFY(!ProfileDataManager::instance().currentProfile().settings().dontShowQuickstartAgain());
    }

    void exit_data()
    {
        QTest::addColumn<bool>("byBackKey");
        QTest::newRow("exit button") << false;
        QTest::newRow("back key") << true;
    }
    void exit()
    {
        QFETCH(bool, byBackKey);
        StartedApp started;
        started.app->show();
        leave(started, byBackKey);
        QCOMPARE(started.activeClass(), QStringLiteral("MainListsView"));
        // Two entries remain after leaving, the same depth as a start that skips the tutorial.
        QCOMPARE(started.nav().length(), 2);
    }
    void exitFromHelpGoesBackToTheScreenBelow_data() { exit_data(); }
    void exitFromHelpGoesBackToTheScreenBelow()
    {
        QFETCH(bool, byBackKey);
        // This start has the lists on top, so the tutorial opened by the event becomes the third
        // entry and leaving it must bring the count back to 2.
        StartedApp started(true);
        started.app->show();
        started.send(ApplicationEvent(ApplicationEvent::SHOW_QUICKSTART_VIEW));
        QVERIFY(screen(started));
        QCOMPARE(started.nav().length(), 3);
        // The controller's flag is set while a tutorial opened by this event is showing, and
        // leaving must clear it, or a later exit would be treated as one from help.
        QVERIFY(started.mediator().controller->quickstartView_lauched_from_help_view);
        leave(started, byBackKey);
        QCOMPARE(started.activeClass(), QStringLiteral("MainListsView"));
        QCOMPARE(started.nav().length(), 2);
        QVERIFY(!started.mediator().controller->quickstartView_lauched_from_help_view);
    }

    void pageChangesMoveTheCurrentPage()
    {
        StartedApp started;
        started.app->show();
        QuickstartView_TQ *tutorial = screen(started);
        QCOMPARE(tutorial->currentItemIndex(), 1);
        PagedGroupSkin &skin = tutorial->pagedList()->skin();
        const int cell = skin.indicatorSize();
        // Presses the middle of the third dot, each dot having a square cell. With a cell of 48 px
        // the point is x = 2 * 48 + 24 = 120 and y = 24.
        QTest::mousePress(skin.pageIndicator(), Qt::LeftButton, {}, QPoint(2 * cell + cell / 2, cell / 2));
        QCOMPARE(tutorial->currentItemIndex(), 3);
        // Once the change is complete the previous index has caught up with the current one, so
        // both read 3.
        QCOMPARE(tutorial->previousItemIndex(), 3);
        // The third page begins two page widths from the start.
        QCOMPARE(skin.scrollPosition(), 2 * skin.viewportWidth());
        QTest::mousePress(skin.pageIndicator(), Qt::LeftButton, {}, QPoint(cell / 2, cell / 2));
        QCOMPARE(tutorial->currentItemIndex(), 1);
        QCOMPARE(tutorial->previousItemIndex(), 1);
    }

    void dragOverThePageTurnsIt()
    {
        StartedApp started;
        started.app->show();
        QuickstartView_TQ *tutorial = screen(started);
        QWidget *description = tutorial->videoItem(1)->videoDescription();
        // Points on the screen, which stays put while the page under them moves.
        const QPoint from = description->mapTo(tutorial, description->rect().center()) + QPoint(300, 0);
        // Turns a drag distance into the description's own coordinates. It is worked out anew at
        // each call, because the page moves under the pointer and a fixed local point would drift
        // along with it.
        const auto at = [&](int dx) { return description->mapFrom(tutorial, from - QPoint(dx, 0)); };
        QTest::mousePress(description, Qt::LeftButton, {}, at(0));
        // Nineteen steps of 40 px with a short pause after each, so the page follows a gradual
        // drag to the left instead of one jump of 760 px.
        for (int dx = 40; dx <= 760; dx += 40) {
            QTest::mouseMove(description, at(dx));
            QTest::qWait(30);
        }
        // The pointer rests before the release, so the drag ends from a standstill.
        QTest::qWait(300);
        QTest::mouseRelease(description, Qt::LeftButton, {}, at(760));
        // The page may still be settling after the release, so the index is awaited before the
        // final scroll position is compared.
        QTRY_COMPARE(tutorial->currentItemIndex(), 2);
        QCOMPARE(tutorial->pagedList()->skin().scrollPosition(), tutorial->pagedList()->skin().viewportWidth());
    }

    void looksRightAtEverySize_data()
    {
        addWindowSizeRows();
    }
    void looksRightAtEverySize()
    {
        QFETCH(QSize, size);
        StartedApp started;
        started.app->resize(size);
        started.app->show();
        StartedApp::settle();
        QCOMPARE(started.app->size(), size); // nothing on the screen asks for more room
        QuickstartView_TQ *tutorial = screen(started);
        PagedGroupSkin &skin = tutorial->pagedList()->skin();
        for (int page : {0, 1, 2}) {
            // The skin counts pages from 0 and videoItem() from 1, so page 0 here belongs to item
            // 1 below.
            skin.scrollToPosition(page);
            QCoreApplication::processEvents();
            const QString name = QStringLiteral("quickstart-%1x%2-page%3.png").arg(size.width()).arg(size.height()).arg(page + 1);
            keepPicture(started.app->grab().toImage(), name);
            QuickstartVideoItem_withImages *item = tutorial->videoItem(page + 1);
            QTextBrowser *description = item->videoDescription();
            // The whole description shows, above the page dots.
            QVERIFY(description->document()->size().height() <= description->height());
            // The two widgets have different parents, so both edges are mapped to the tutorial
            // before they are compared.
            const int descriptionBottom = description->mapTo(tutorial, QPoint(0, description->height())).y();
            const int dotsTop = skin.pageIndicator()->mapTo(tutorial, QPoint(0, 0)).y();
            QVERIFY2(descriptionBottom <= dotsTop, qPrintable(name));
            // Keeps a page from collapsing: in a window 800 px high it must be taller than 400 px.
            QVERIFY(item->height() > size.height() / 2);
        }
        QVERIFY(tutorial->exitButton()->isVisible());
        QVERIFY(tutorial->dontShowAgainBox()->isVisible());
    }

    // Every text of the tutorial stands out from what is behind it.
    void textsAreReadable_data() { addWindowSizeRows(); }
    void textsAreReadable()
    {
        QFETCH(QSize, size);
        StartedApp started;
        started.app->resize(size);
        started.app->show();
        StartedApp::settle();
        QuickstartView_TQ *tutorial = screen(started);
        // Grabs the widget's area from the whole application window, so the picture includes what
        // lies behind the text. A failed check returns from this lambda only, so the remaining
        // texts are still measured.
        const auto readable = [&](QWidget *text) {
            const QImage picture = started.app->grab(QRect(text->mapTo(started.app.get(), QPoint()), text->size())).toImage();
            const double ratio = textContrast(picture);
            QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1: %2").arg(text->objectName()).arg(ratio)));
        };
        readable(tutorial->findChild<QLabel *>(QStringLiteral("title")));
        readable(tutorial->dontShowAgainBox());
        readable(tutorial->exitButton());
        // The title, box and button stay in place across the pages and are measured once, while
        // each description has to be scrolled into view first.
        for (int page : {0, 1, 2}) {
            tutorial->pagedList()->skin().scrollToPosition(page);
            QCoreApplication::processEvents();
            readable(tutorial->videoItem(page + 1)->videoDescription());
        }
    }

    // The page texts and the page dots shrink with the window like the rest
    // of the interface, from their sizes at 1280 × 800.
    void descriptionAndDotsFollowTheWindowScale_data() { addWindowSizeRows(); }
    void descriptionAndDotsFollowTheWindowScale()
    {
        QFETCH(QSize, size);
        StartedApp started;
        started.app->resize(size);
        started.app->show();
        StartedApp::settle();
        // Read after the resize has settled, so that the factor belongs to the window size of this
        // row.
        const qreal f = UiScale::instance().factor();
        QuickstartView_TQ *tutorial = screen(started);
        PagedGroupSkin &skin = tutorial->pagedList()->skin();
        QCOMPARE(skin.indicatorSize(), qRound(48 * f));
        // The strip is three rounded cells wide, not a rounded total. At a factor of 0.6 a cell is
        // 28.8 px, rounded to 29, and the strip is 87 px, where rounding 144 * 0.6 would give 86.
        QCOMPARE(skin.pageIndicator()->size(), QSize(3 * qRound(48 * f), qRound(48 * f)));
        for (int n = 1; n <= 3; ++n) {
            QTextCursor text(tutorial->videoItem(n)->videoDescription()->document());
            // charFormat() describes the character before the cursor, so the cursor steps over the
            // first character to read that one's font size.
            text.movePosition(QTextCursor::NextCharacter);
            QCOMPARE(text.charFormat().fontPointSize(), QuickstartVideoItem_withImages::DESCRIPTION_FONT_SIZE * f);
        }
    }

private:
    // Gives null when another view is active, so it also serves to check that the tutorial is
    // showing.
    static QuickstartView_TQ *screen(const StartedApp &started)
    {
        return qobject_cast<QuickstartView_TQ *>(started.nav().activeView());
    }
    // The button path looks up the tutorial itself, so it must still be the active view. The
    // button acts on the press, and no release is sent.
    static void leave(const StartedApp &started, bool byBackKey)
    {
        if (byBackKey)
            QTest::keyClick(started.app.get(), Qt::Key_Escape);
        else
            QTest::mousePress(screen(started)->exitButton(), Qt::LeftButton);
        StartedApp::settle();
    }

    std::unique_ptr<TemporaryProfile> m_profile;
};

// Supplies a main() with the QApplication the widgets need and runs the private slots as tests. A
// slot ending in _data fills the table for the test of the same name.
QTEST_MAIN(TestQuickstart)
#include "tst_quickstart.moc"
