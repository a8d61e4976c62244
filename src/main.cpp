#include "app/VekAppMobile.h"
#include "app/Vek_TQ.h"
#include "platform/Clock.h"
#include "platform/UiScale.h"
#include "platform/ViewNavigator.h"
#include "views/LoadingView.h"

#include <QApplication>
#include <QScreen>
#include <QCommandLineParser>
#include <QFile>
#include <QIcon>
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
} // namespace

int main(int argc, char *argv[])
{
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
        QStringLiteral("Quit as soon as start-up has opened the first screen, printing the time and memory it took."));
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
    if (options.isSet(quitAtFirstScreen)) {
        QObject::connect(&window.navigator(), &ViewNavigator::transitionStart, &window, [&window] {
            if (qobject_cast<LoadingView *>(window.navigator().activeView()))
                return;
            std::printf("first screen: %lld ms, %ld kB resident\n", MobileGameApp::runtimeMs(), residentKilobytes());
            std::fflush(stdout);
            QMetaObject::invokeMethod(qApp, &QApplication::quit, Qt::QueuedConnection);
        });
    }
    // The size the interface is authored for where the screen has room for
    // it, else as much as it has.
    QSize size = UiScale::REFERENCE_WINDOW;
    if (const QScreen *screen = window.screen())
        size = size.boundedTo(screen->availableGeometry().size()).expandedTo(window.minimumSize());
    window.resize(size);
    window.show();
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
