// The main window under a real window manager (openbox) on a real X server,
// run once per screen size the game meets: the whole frame, title bar
// included, lies in the screen's available area.
#include "app/Vek_TQ.h"
#include "app/WindowPlacement.h"
#include "platform/UiScale.h"
#include "support/TestSupport.h"

#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QtTest>

class TestWindowFrame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
        const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        if (openbox.isEmpty())
            QSKIP("needs openbox");
        m_windowManager.start(openbox, {});
        QVERIFY(m_windowManager.waitForStarted());
        // The manager is up once it frames a new window.
        QDeadlineTimer deadline(15000);
        bool framed = false;
        while (!framed && !deadline.hasExpired()) {
            QWidget probe;
            probe.resize(200, 100);
            probe.show();
            framed = QTest::qWaitFor([&] { return probe.frameGeometry() != probe.geometry(); }, 500);
        }
        QVERIFY(framed);
    }
    void cleanupTestCase()
    {
        m_windowManager.terminate();
        m_windowManager.waitForFinished();
    }

    void theWholeFrameFitsTheScreen()
    {
        TemporaryProfile profile;
        Vek_TQ window;
        WindowPlacement::show(window, UiScale::REFERENCE_WINDOW);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect available = window.screen()->availableGeometry();
        QTRY_VERIFY_WITH_TIMEOUT(window.frameGeometry() != window.geometry(), 10000);
        QTRY_VERIFY2_WITH_TIMEOUT(available.contains(window.frameGeometry()),
                                  qPrintable(QStringLiteral("frame %1,%2 %3×%4 on %5×%6")
                                                 .arg(window.frameGeometry().x())
                                                 .arg(window.frameGeometry().y())
                                                 .arg(window.frameGeometry().width())
                                                 .arg(window.frameGeometry().height())
                                                 .arg(available.width())
                                                 .arg(available.height())),
                                  5000);
        // As much of the screen as the frame leaves, or the size drawn for.
        const QSize inner = window.size();
        QVERIFY(inner.width() >= std::min(UiScale::REFERENCE_WINDOW.width(), available.width() - 40));
        QVERIFY(inner.height() >= std::min(UiScale::REFERENCE_WINDOW.height(), available.height() - 80));
    }

private:
    QProcess m_windowManager;
};

QTEST_MAIN(TestWindowFrame)
#include "tst_wm_windowframe.moc"
