/*
 * Walks the Tab order of the screens named in the data rows and compares each control's picture
 * with and without focus. Tab is pressed until no control has focus or one comes round again.
 * Controls that look alike both times are collected and reported together, so a single run names
 * them all.
 */
#include "events/ChangeViewEvent.h"
#include "model/Constants.h"
#include "support/StartedApp.h"
#include "support/TestSupport.h"
#include "views/QuickstartView_TQ.h"

#include <QPushButton>

#include <QtTest>

// Tab goes through each screen's controls, and every control it lands on
// shows the game's focus ring: its picture with focus differs from its
// picture without.
class TestFocusRing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each data row, ahead of the StartedApp inside the test; that local is gone again
    // before cleanup drops the profile.
    void init() { m_profile = std::make_unique<TemporaryProfile>(); }
    void cleanup() { m_profile.reset(); }

    void everyTabStopShowsTheRing_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::newRow("home") << QString();
        QTest::newRow("home after the tutorial") << QStringLiteral("tutorial");
        QTest::newRow("options") << Constants::OptionsViewName;
        QTest::newRow("search") << Constants::QuizletSearchViewName;
    }
    void everyTabStopShowsTheRing()
    {
        QFETCH(QString, screen);
        const bool afterTheTutorial = screen == QLatin1String("tutorial");
        StartedApp started(!afterTheTutorial);
        started.app->show();
        QApplication::setActiveWindow(started.app.get());
        // QApplication::focusWidget() is null while no window is active, so the walk cannot begin
        // earlier.
        QVERIFY(QTest::qWaitForWindowActive(started.app.get()));
        if (afterTheTutorial) {
            auto *tutorial = qobject_cast<QuickstartView_TQ *>(started.nav().activeView());
            QVERIFY(tutorial);
            QTest::mouseClick(tutorial->exitButton(), Qt::LeftButton);
            StartedApp::settle();
        } else if (!screen.isEmpty()) {
            started.send(ChangeViewEvent(ChangeViewEvent::CHANGE_VIEW, screen));
        }
        QWidget *view = started.nav().activeView();
        QVERIFY(view);

        QStringList unringed;
        QList<QWidget *> visited;
        for (int stop = 0; stop < 60; ++stop) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : started.app.get(), Qt::Key_Tab);
            StartedApp::settle();
            QWidget *focused = QApplication::focusWidget();
            // Coming back to a visited control closes the circle; the limit of 60 bounds a walk
            // that never does.
            if (!focused || visited.contains(focused))
                break;
            visited << focused;
            const QImage ringed = focused->grab().toImage();
            focused->clearFocus();
            StartedApp::settle();
            const QImage plain = focused->grab().toImage();
            const QString name = QStringLiteral("%1#%2").arg(QLatin1String(focused->metaObject()->className()),
                                                             focused->objectName());
            keepPicture(ringed, QStringLiteral("focus_%1_%2.png").arg(screen.isEmpty() ? "home" : screen).arg(stop));
            if (ringed == plain)
                unringed << name;
            // Gives back the focus taken away for the second picture, so that the next Tab goes on
            // from this control.
            focused->setFocus(Qt::TabFocusReason);
        }
        // A walk that reached nothing would leave the list of failures empty and pass unnoticed.
        QVERIFY(!visited.isEmpty());
        QVERIFY2(unringed.isEmpty(), qPrintable(unringed.join(QStringLiteral(", "))));
    }

private:
    std::unique_ptr<TemporaryProfile> m_profile;
};

QTEST_MAIN(TestFocusRing)
#include "tst_focusring.moc"
