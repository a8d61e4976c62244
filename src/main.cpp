#include "app/VekAppMobile.h"
#include "app/Vek_TQ.h"
#include "app/WindowPlacement.h"
#include "platform/Clock.h"
#include "platform/UiScale.h"
#include "platform/ViewNavigator.h"
#include "views/LoadingView.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QIcon>
#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>
#include <cstdio>

namespace {
// The resident set of this process, from /proc (0 where there is none).
long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

// For start-up measurements: prints when the first screen after the loading
// screen opens, then when it is on the display (its first paint once the
// splash has gone, flushed in that same turn of the event loop) with the time
// the splash stayed on for its minimum display time, and quits.
class FirstScreenReport : public QObject
{
public:
    explicit FirstScreenReport(Vek_TQ &window) : m_window(window) {}

    void start()
    {
        connect(&m_window.navigator(), &ViewNavigator::transitionStart, this, [this] {
            if (m_opened || qobject_cast<LoadingView *>(m_window.navigator().activeView()))
                return;
            m_opened = true;
            std::printf("first screen: %lld ms, %ld kB resident\n", MobileGameApp::runtimeMs(), residentKilobytes());
            std::fflush(stdout);
            m_screen = m_window.navigator().activeView();
            qApp->installEventFilter(this);
        });
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *painted = qobject_cast<QWidget *>(watched);
        if (event->type() == QEvent::Paint && !m_window.splash() && m_screen
            && (painted == m_screen || m_screen->isAncestorOf(painted))) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                std::printf("first screen painted: %lld ms, splash held %lld ms\n", MobileGameApp::runtimeMs(),
                            m_window.splashHeldMs());
                std::fflush(stdout);
                QApplication::quit();
            });
        }
        return false;
    }

private:
    Vek_TQ &m_window;
    QPointer<QWidget> m_screen;
    bool m_opened = false;
};

// A player's log holds warnings and the start-up lines. The debug lines tell
// what the player searches for and plays: a developer turns them on with
// QT_LOGGING_RULES or a logging configuration file, which this leaves alone.
void keepThePlayersLogShort()
{
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_CONF"))
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
}
} // namespace

int main(int argc, char *argv[])
{
    keepThePlayersLogShort();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tallow-rise"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tallow Rise"));
    QApplication::setOrganizationName(QStringLiteral("TallowRise"));
    // Matches the installed desktop entry and icon, so the desktop shows ours.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tallowrise.TallowRise"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/icon/org.tallowrise.TallowRise.svg")));

    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral("Tallow Rise, a vocabulary game."));
    options.addHelpOption();
    const QCommandLineOption quitAfter(QStringLiteral("quit-after"),
                                       QStringLiteral("Quit after <ms> milliseconds (for smoke tests)."),
                                       QStringLiteral("ms"));
    options.addOption(quitAfter);
    const QCommandLineOption quitAtFirstScreen(
        QStringLiteral("quit-at-first-screen"),
        QStringLiteral("Quit once start-up has opened the first screen and painted it, printing the times and memory it took."));
    options.addOption(quitAtFirstScreen);
    const QCommandLineOption closeAfter(
        QStringLiteral("close-after"),
        QStringLiteral("Close the window after <ms> milliseconds, as the player does (for tests)."),
        QStringLiteral("ms"));
    options.addOption(closeAfter);
    options.process(app);

    // Timers, delayed calls and tweens of the UI follow real time.
    ClockDriver clock(Clock::ui());
    clock.start();

    Vek_TQ window;
    FirstScreenReport report(window);
    if (options.isSet(quitAtFirstScreen))
        report.start();
    WindowPlacement::show(window, UiScale::REFERENCE_WINDOW);
    window.start();

    if (options.isSet(quitAfter)) {
        QTimer::singleShot(options.value(quitAfter).toInt(), &window, [&window] {
            View *active = window.navigator().activeView();
            qCInfo(lcApp).noquote() << "screen at quit:" << (active ? active->metaObject()->className() : "none");
            QApplication::quit();
        });
    }
    if (options.isSet(closeAfter))
        QTimer::singleShot(options.value(closeAfter).toInt(), &window, &QWidget::close);
    const int status = app.exec();
    window.saveStores();
    return status;
}
