/*
 * Tests the button bar at the foot of the screens, first alone in a plain window and then inside
 * the started application. The standalone tests build a Bar, which puts a ButtonNavBar in a chosen
 * state and records the events it sends, and then press buttons looked up by name. The application
 * tests go through StartedApp, follow the active screen from view to view and watch the help
 * pop-up. That pop-up, the UI scale and the sound manager are shared across tests, so tests reset
 * or re-read them before relying on them. The back button is checked here as well.
 */
#include "app/Vek_TQ.h"
#include "events/ChangeViewEvent.h"
#include "model/Constants.h"
#include "platform/UiScale.h"
#include "platform/skins/SkinnedButton.h"
#include "resources/Sounds.h"
#include "services/SoundManager.h"
#include "support/StartedApp.h"
#include "support/TestSupport.h"
#include "views/MainListsView.h"
#include "views/QuickstartView_TQ.h"
#include "views/QuizletSearchView.h"
#include "views/ReviewView.h"
#include "views/components/ButtonNavBar.h"
#include "views/components/buttons/BackButton.h"
#include "views/components/help_page/HelpHeader.h"
#include "views/components/help_page/HelpLinkItem.h"
#include "views/popups/HelpPagePopup_TQ.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

namespace {

using Button = SkinnedButton *(ButtonNavBar::*)() const;

// Maps the names used in the data rows to the bar's getters. A QMap iterates in key order, so
// Bar::visible() returns names alphabetically, not in the order written here.
const QMap<QString, Button> BUTTONS{
    {QStringLiteral("btnSearch"), &ButtonNavBar::btnSearch},
    {QStringLiteral("btnLists"), &ButtonNavBar::btnLists},
    {QStringLiteral("btnSettings"), &ButtonNavBar::btnSettings},
    {QStringLiteral("appStoreBadge"), &ButtonNavBar::appStoreBadge},
    {QStringLiteral("googlePlayBadge"), &ButtonNavBar::googlePlayBadge},
    {QStringLiteral("btnHelp"), &ButtonNavBar::btnHelp},
    {QStringLiteral("btnPlay"), &ButtonNavBar::btnPlay},
    {QStringLiteral("btnSave"), &ButtonNavBar::btnSave},
};

// A bar in a window of its own, with every event it sends recorded.
struct Bar
{
    // The listeners capture this, so a Bar has to stay where it was built; copying or moving it
    // would leave them writing to the old object.
    explicit Bar(const QString &state)
    {
        window.resize(1280, 800);
        window.setStyleSheet(Vek_TQ::gameStyleSheet());
        bar = new ButtonNavBar(&window);
        // Sits the bar flush with the bottom edge: a size hint 100 high would give y = 700 in the
        // 800 high window.
        bar->setGeometry(0, 800 - bar->sizeHint().height(), 1280, bar->sizeHint().height());
        bar->setCurrentState(state);
        // Help has no entry in this list, so a press on it is expected to leave events empty.
        for (const QString &type :
             {ButtonNavBar::SEARCH_CLICKED, ButtonNavBar::LISTS_CLICKED, ButtonNavBar::SETTINGS_CLICKED,
              ButtonNavBar::PLAY_CLICKED, ButtonNavBar::SAVE_CLICKED, ButtonNavBar::APPSTORE_LINK_CLICKED,
              ButtonNavBar::GPLAY_LINK_CLICKED})
            bar->events().addEventListener(type, [this](Event &e) { events << e.type(); });
        window.show();
    }
    // The name must be a key of BUTTONS: value() returns a null member pointer for an unknown one,
    // and calling through that is undefined.
    SkinnedButton *button(const QString &name) const { return (bar->*BUTTONS.value(name))(); }
    QStringList visible() const
    {
        QStringList out;
        // isVisibleTo() asks whether the button would show if the window did, so the answer
        // doesn't depend on the window already being on screen.
        for (auto it = BUTTONS.begin(); it != BUTTONS.end(); ++it)
            if ((bar->*it.value())()->isVisibleTo(&window))
                out << it.key();
        return out;
    }

    // Owns the bar as its Qt parent. A test may delete the bar earlier, because a destroyed child
    // removes itself from its parent.
    QWidget window;
    ButtonNavBar *bar;
    QStringList events;
};

// Comparing string lists depends on order, so both sides are sorted when just the set of names
// matters.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

} // namespace

class TestNavBar : public QObject
{
    Q_OBJECT
    TemporaryProfile m_profile;

private slots:
    // Runs once before the tests. It registers a sound under the bar's click key, which the press
    // tests then expect to hear as "sounds/clink".
    void initTestCase()
    {
        useLiberationSansForArial();
        SoundManager::instance().sounds().putEntry(ButtonNavBar::CLICK_SOUND, Sounds::create(QStringLiteral("clink")));
    }
    // Runs before each test function and each data row, so the 0.625 factor set by the back button
    // test can't leak into later size checks.
    void init() { UiScale::instance().setFactor(1); }

    void showsTheButtonsOfItsState_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QStringList>("shown");
        // The state of Play straight after setCurrentState(), with no call to setPlayEnabled().
        QTest::addColumn<bool>("playEnabled");
        const QStringList common{QStringLiteral("btnSettings"), QStringLiteral("appStoreBadge"),
                                 QStringLiteral("googlePlayBadge"), QStringLiteral("btnHelp")};
        QTest::newRow("home") << ButtonNavBar::LOCAL_LISTS_STATE
                              << common + QStringList{QStringLiteral("btnSearch"), QStringLiteral("btnPlay")} << false;
        QTest::newRow("search") << ButtonNavBar::SEARCH_STATE
                                << common + QStringList{QStringLiteral("btnLists"), QStringLiteral("btnSave")} << false;
        // Play on the review screen always starts the next round.
        QTest::newRow("review") << ButtonNavBar::REVIEW_STATE
                                << common + QStringList{QStringLiteral("btnLists"), QStringLiteral("btnPlay")} << true;
    }
    void showsTheButtonsOfItsState()
    {
        QFETCH(QString, state);
        QFETCH(QStringList, shown);
        QFETCH(bool, playEnabled);
        Bar bar(state);
        QCOMPARE(sorted(bar.visible()), sorted(shown));
        QCOMPARE(bar.bar->btnPlay()->isEnabled(), playEnabled);
        // Save starts disabled in all three states, including the two where it isn't shown.
        QVERIFY(!bar.bar->btnSave()->isEnabled());
        // Every shown control lies whole inside the bar, none over another.
        QList<QRect> placed;
        for (const QString &name : shown) {
            // geometry() is relative to the button's parent, so comparing it with the bar's own
            // rect relies on the buttons being direct children of the bar.
            const QRect r = bar.button(name)->geometry();
            QVERIFY2(bar.bar->rect().contains(r), qPrintable(name));
            // Each new button is compared with those already placed, so every pair is tested once:
            // 15 pairs for the six buttons of a state. Rects that merely touch don't intersect.
            for (const QRect &other : std::as_const(placed))
                QVERIFY2(!other.intersects(r), qPrintable(name));
            placed << r;
        }
    }

    void barStartsInSearchWithItsDefaults()
    {
        // No state is set here, so these are the values the constructor leaves.
        ButtonNavBar bar;
        QCOMPARE(bar.currentState(), ButtonNavBar::SEARCH_STATE);
        QVERIFY(!bar.playEnabled() && !bar.saveEnabled() && bar.settingsEnabled() && bar.searchEnabled());
        QVERIFY(bar.gameOver());
        // Writing 1280.0 keeps the division in floating point, so a quarter that isn't a whole
        // number isn't cut off.
        QCOMPARE(bar.buttonWidth(), (1280.0 - ButtonNavBar::BUTTONS_CUMULATIVE_PADDING) / 4);
    }

    void pressSendsItsEventOnPointerDown_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("event");
        // False for the two store badges, which send their event without a click sound.
        QTest::addColumn<bool>("clinks");
        QTest::newRow("search") << ButtonNavBar::LOCAL_LISTS_STATE << "btnSearch" << ButtonNavBar::SEARCH_CLICKED << true;
        QTest::newRow("play home") << ButtonNavBar::LOCAL_LISTS_STATE << "btnPlay" << ButtonNavBar::PLAY_CLICKED << true;
        QTest::newRow("play review") << ButtonNavBar::REVIEW_STATE << "btnPlay" << ButtonNavBar::PLAY_CLICKED << true;
        QTest::newRow("lists search") << ButtonNavBar::SEARCH_STATE << "btnLists" << ButtonNavBar::LISTS_CLICKED << true;
        QTest::newRow("lists review") << ButtonNavBar::REVIEW_STATE << "btnLists" << ButtonNavBar::LISTS_CLICKED << true;
        QTest::newRow("save") << ButtonNavBar::SEARCH_STATE << "btnSave" << ButtonNavBar::SAVE_CLICKED << true;
        QTest::newRow("settings") << ButtonNavBar::REVIEW_STATE << "btnSettings" << ButtonNavBar::SETTINGS_CLICKED
                                  << true;
        QTest::newRow("app store") << ButtonNavBar::SEARCH_STATE << "appStoreBadge"
                                   << ButtonNavBar::APPSTORE_LINK_CLICKED << false;
        QTest::newRow("google play") << ButtonNavBar::LOCAL_LISTS_STATE << "googlePlayBadge"
                                     << ButtonNavBar::GPLAY_LINK_CLICKED << false;
    }
    void pressSendsItsEventOnPointerDown()
    {
        QFETCH(QString, state);
        QFETCH(QString, button);
        QFETCH(QString, event);
        QFETCH(bool, clinks);
        Bar bar(state);
        // Play and Save may start disabled and would then ignore the press, so both are switched
        // on for all rows; for the other buttons this changes nothing.
        bar.bar->setPlayEnabled(true);
        bar.bar->setSaveEnabled(true);
        QSignalSpy sounds(&SoundManager::instance(), &SoundManager::soundPlayed);
        // Only the press is sent at first. The event and the sound must already be there before
        // the button is released.
        QTest::mousePress(bar.button(button), Qt::LeftButton);
        QCOMPARE(bar.events, QStringList{event});
        QCOMPARE(sounds.size(), clinks ? 1 : 0);
        if (clinks)
            QCOMPARE(sounds.front().front().toString(), QStringLiteral("sounds/clink"));
        // The release must not send the event a second time, so the count stays at one.
        QTest::mouseRelease(bar.button(button), Qt::LeftButton);
        QCOMPARE(bar.events.size(), 1);
    }

    void disabledButtonTakesNoPress_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("button");
        // The name of the bar's property that switches the button, set through setProperty() in
        // the test.
        QTest::addColumn<QString>("flag");
        QTest::newRow("play while choosing") << ButtonNavBar::LOCAL_LISTS_STATE << "btnPlay" << "playEnabled";
        QTest::newRow("save") << ButtonNavBar::SEARCH_STATE << "btnSave" << "saveEnabled";
        QTest::newRow("settings") << ButtonNavBar::SEARCH_STATE << "btnSettings" << "settingsEnabled";
        QTest::newRow("search") << ButtonNavBar::LOCAL_LISTS_STATE << "btnSearch" << "searchEnabled";
    }
    void disabledButtonTakesNoPress()
    {
        QFETCH(QString, state);
        QFETCH(QString, button);
        QFETCH(QString, flag);
        Bar bar(state);
        QSignalSpy sounds(&SoundManager::instance(), &SoundManager::soundPlayed);
        // setProperty() accepts an undeclared name and just adds a dynamic property. A mistyped
        // flag still shows up: a button that starts enabled would answer the first click, and one
        // that starts disabled would ignore the second.
        bar.bar->setProperty(flag.toLatin1(), false);
        QTest::mouseClick(bar.button(button), Qt::LeftButton);
        QVERIFY(bar.events.isEmpty());
        QCOMPARE(sounds.size(), 0);
        bar.bar->setProperty(flag.toLatin1(), true);
        QTest::mouseClick(bar.button(button), Qt::LeftButton);
        QCOMPARE(bar.events.size(), 1);
        QCOMPARE(sounds.size(), 1);
    }

    void backButtonSitsAtItsFixedPlace_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::newRow("1280x800") << 1.0;
        // 800 / 1280 and 500 / 800 both give 0.625.
        QTest::newRow("800x500") << 0.625;
    }
    void backButtonSitsAtItsFixedPlace()
    {
        QFETCH(qreal, scale);
        // The factor is set before the button is built and placed, so both steps see the scale
        // under test.
        UiScale::instance().setFactor(scale);
        QWidget titleBar;
        titleBar.setStyleSheet(Vek_TQ::gameStyleSheet());
        titleBar.resize(600, 100);
        auto *back = new BackButton(&titleBar);
        titleBar.show();
        back->placeInParent();
        QCOMPARE(back->text(), QStringLiteral("Back"));
        // At 0.625 the left edge is 8.75, rounded to 9, and the height is 40.625, rounded to 41.
        QCOMPARE(back->x(), qRound(14 * scale));
        QCOMPARE(back->height(), qRound(65 * scale));
        // QRect::center() works on whole pixels and falls half a pixel short for odd heights,
        // hence the 0.5. The target is the middle of the 100 high title bar, raised by 2 scaled
        // pixels: 48 at full scale and 48.75 at 0.625. One pixel of rounding is allowed.
        QVERIFY(qAbs(back->geometry().center().y() + 0.5 - (50 - 2 * scale)) <= 1);
        QCOMPARE(back->palette().color(QPalette::ButtonText), QColor(Qt::white));
    }

    void helpOpensTheOneSharedPopupOverTheWindow()
    {
        QSignalSpy sounds(&SoundManager::instance(), &SoundManager::soundPlayed);
        // A QPointer turns null when its object is deleted, which lets the test see exactly when
        // the pop-up goes.
        QPointer<HelpPagePopup_TQ> first;
        {
            Bar bar(ButtonNavBar::SEARCH_STATE);
            QTest::mousePress(bar.bar->btnHelp(), Qt::LeftButton);
            QVERIFY(bar.events.isEmpty());
            QCOMPARE(sounds.size(), 1);
            first = ButtonNavBar::helpPagePopup;
            QVERIFY(first && first->isOpen());
            // The pop-up is parented to the window rather than to the bar, which is why it
            // survives the bar's deletion below.
            QCOMPARE(first->parentWidget(), &bar.window);
            QCOMPARE(first->size(), bar.window.size());
            first->close();
            // The pop-up outlives the bar that opened it.
            delete bar.bar;
            QVERIFY(first);
            // bar.bar now dangles, so the second bar is made directly on the window and nothing
            // goes through the old pointer. Opening help from it must reuse the same pop-up
            // object.
            auto *second = new ButtonNavBar(&bar.window);
            second->showHelpPagePopup();
            QCOMPARE(ButtonNavBar::helpPagePopup.data(), first.data());
            QVERIFY(first->isOpen());
        }
        QVERIFY(!first); // it went with its window
    }

    // The application: the bar's help opens at the section of the screen on top.
    void helpOpensAtTheSectionOfTheActiveScreen()
    {
        StartedApp started(true);
        started.app->show();
        auto *home = qobject_cast<MainListsView *>(started.nav().activeView());
        QVERIFY(home);
        // currentPage is static and may still hold a section from an earlier test, so it is
        // cleared before the check that this opening leaves it empty.
        HelpPagePopup_TQ::currentPage.clear();
        home->navBar()->showHelpPagePopup(true);
        HelpPagePopup_TQ *help = ButtonNavBar::helpPagePopup;
        QVERIFY(help && help->isOpen());
        QCOMPARE(help->parentWidget(), started.app.get());
        QCOMPARE(started.app->currentHelpPopupInstance.data(), help);
        // The first opening that ignores the screen shows the top.
        QCOMPARE(HelpPagePopup_TQ::currentPage, QString());
        QCOMPARE(help->scroller()->verticalScrollBar()->value(), 0);
        help->close();

        // Pressing the button, unlike the call with true above, takes the active screen into
        // account, so the home screen now records its section.
        QTest::mousePress(home->navBar()->btnHelp(), Qt::LeftButton);
        QCOMPARE(HelpPagePopup_TQ::currentPage, QStringLiteral("from_start"));
        QCOMPARE(help->scroller()->verticalScrollBar()->value(), 0);
        QVERIFY(help->showQuickstart()->isVisible());
        help->close();

        started.send(ChangeViewEvent(ChangeViewEvent::CHANGE_VIEW, Constants::QuizletSearchViewName));
        auto *search = qobject_cast<QuizletSearchView *>(started.nav().activeView());
        QVERIFY(search);
        QTest::mousePress(search->navBar()->btnHelp(), Qt::LeftButton);
        QCOMPARE(ButtonNavBar::helpPagePopup.data(), help);
        QCOMPARE(HelpPagePopup_TQ::currentPage, QStringLiteral("Quizlet_Search"));
        // mapTo() gives the header's top within the scrolled content, and the view stops 15 pixels
        // above it: a header at 400 means a scroll value of 385.
        QCOMPARE(help->scroller()->verticalScrollBar()->value(),
                 help->header(2)->mapTo(help->scroller()->widget(), QPoint()).y() - 15);
        // The back key closes the pop-up and leaves the screen where it is.
        QTest::keyClick(started.app.get(), Qt::Key_Escape);
        QVERIFY(!help->isOpen());
        QCOMPARE(started.nav().activeView(), search);

        started.send(ChangeViewEvent(ChangeViewEvent::CHANGE_VIEW, Constants::ReviewViewName));
        auto *review = qobject_cast<ReviewView *>(started.nav().activeView());
        QVERIFY(review);
        QTest::mousePress(review->navBar()->btnHelp(), Qt::LeftButton);
        QCOMPARE(ButtonNavBar::helpPagePopup.data(), help);
        QCOMPARE(HelpPagePopup_TQ::currentPage, QStringLiteral("EOG"));
        // A scroll bar can't go past its maximum, so a header near the end may not reach the top.
        // With a maximum of 900 and a header at 1000, the expected value is 900 and not 985.
        QCOMPARE(help->scroller()->verticalScrollBar()->value(),
                 std::min(help->scroller()->verticalScrollBar()->maximum(),
                          help->header(4)->mapTo(help->scroller()->widget(), QPoint()).y() - 15));
    }

    void screensHandTheBarsPressesOn()
    {
        StartedApp started(true);
        started.app->show();
        // Looks up the active screen and its bar on each call, because the previous press has
        // replaced the screen. settle() then lets the change finish before the class name is
        // checked.
        const auto press = [&](Button button) {
            auto *screen = started.nav().activeView();
            auto *bar = screen->findChild<ButtonNavBar *>();
            QTest::mousePress((bar->*button)(), Qt::LeftButton);
            StartedApp::settle();
        };
        // The order matters: Lists isn't shown on the home screen, so the test has to reach the
        // search screen before pressing it.
        press(&ButtonNavBar::btnSearch);
        QCOMPARE(started.activeClass(), QStringLiteral("QuizletSearchView"));
        press(&ButtonNavBar::btnLists);
        QCOMPARE(started.activeClass(), QStringLiteral("MainListsView"));
        press(&ButtonNavBar::btnSettings);
        QCOMPARE(started.activeClass(), QStringLiteral("OptionsView_TQ"));
    }

    void tutorialLinkOpensTheTutorialOverTheScreen()
    {
        StartedApp started(true);
        started.app->show();
        auto *home = qobject_cast<MainListsView *>(started.nav().activeView());
        QTest::mousePress(home->navBar()->btnHelp(), Qt::LeftButton);
        HelpPagePopup_TQ *help = ButtonNavBar::helpPagePopup;
        // The link gets a full click, press and release, whereas the bar's buttons above answer to
        // the press alone.
        QTest::mouseClick(help->showQuickstart(), Qt::LeftButton);
        StartedApp::settle();
        QVERIFY(!help->isOpen());
        QCOMPARE(started.activeClass(), QStringLiteral("QuickstartView_TQ"));
    }

    void screensWithTheBarAtEachSize_data()
    {
        addWindowSizeRows();
    }
    void screensWithTheBarAtEachSize()
    {
        QFETCH(QSize, size);
        StartedApp started(true);
        started.app->resize(size);
        started.app->show();
        // The geometry checks and pictures below need the window really shown at its new size.
        QVERIFY(QTest::qWaitForWindowExposed(started.app.get()));
        auto *home = qobject_cast<MainListsView *>(started.nav().activeView());
        ButtonNavBar *bar = home->navBar();
        // QRect::bottom() is top + height - 1, so a bar flush with an 800 high screen has its
        // bottom at 799.
        QCOMPARE(bar->geometry().bottom(), home->height() - 1);
        QCOMPARE(bar->width(), home->width());
        for (SkinnedButton *b : {bar->btnSearch(), bar->btnSettings(), bar->appStoreBadge(), bar->googlePlayBadge(),
                                 bar->btnHelp(), bar->btnPlay()})
            QVERIFY2(bar->rect().contains(b->geometry()), qPrintable(b->objectName()));
        const QString tag = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        keepPicture(started.app->grab().toImage(), QStringLiteral("navbar-home-%1.png").arg(tag));
        QTest::mousePress(bar->btnHelp(), Qt::LeftButton);
        keepPicture(started.app->grab().toImage(), QStringLiteral("help-home-%1.png").arg(tag));
        // The pop-up is a child of the application window and would otherwise cover the next
        // picture taken of it.
        ButtonNavBar::helpPagePopup->close();
        started.send(ChangeViewEvent(ChangeViewEvent::CHANGE_VIEW, Constants::QuizletSearchViewName));
        keepPicture(started.app->grab().toImage(), QStringLiteral("navbar-search-%1.png").arg(tag));
        QTest::mousePress(qobject_cast<QuizletSearchView *>(started.nav().activeView())->navBar()->btnHelp(),
                          Qt::LeftButton);
        keepPicture(started.app->grab().toImage(), QStringLiteral("help-search-%1.png").arg(tag));
        ButtonNavBar::helpPagePopup->close();

        // Built directly on the application window instead of through a view change. As a local
        // declared after started, it is destroyed first and detaches itself, so the parent never
        // tries to delete a stack object.
        ReviewView review(started.app.get());
        review.setGeometry(started.app->rect());
        review.show();
        QCOMPARE(review.navBar()->geometry().bottom(), review.height() - 1);
        QVERIFY(review.navBar()->btnPlay()->isEnabled());
        keepPicture(review.grab().toImage(), QStringLiteral("navbar-review-%1.png").arg(tag));
    }
};

// QTEST_MAIN supplies main() and runs the private slots. The .moc include has to follow because
// the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestNavBar)
#include "tst_navbar.moc"
