#include "app/VekAppMobile.h"
#include "app/Vek_TQ.h"
#include "platform/Clock.h"
#include "platform/ViewNavigator.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tallow-rise"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tallow Rise"));
    QApplication::setOrganizationName(QStringLiteral("TallowRise"));

    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral("Tallow Rise, a vocabulary game."));
    options.addHelpOption();
    const QCommandLineOption quitAfter(QStringLiteral("quit-after"),
                                       QStringLiteral("Quit after <ms> milliseconds (for smoke tests)."),
                                       QStringLiteral("ms"));
    options.addOption(quitAfter);
    options.process(app);

    // Timers, delayed calls and tweens of the UI follow real time.
    ClockDriver clock(Clock::ui());
    clock.start();

    Vek_TQ window;
    window.resize(1280, 800);
    window.setMinimumSize(640, 400);
    window.show();
    window.start();

    if (options.isSet(quitAfter)) {
        QTimer::singleShot(options.value(quitAfter).toInt(), &window, [&window] {
            View *active = window.navigator().activeView();
            qCInfo(lcApp).noquote() << "screen at quit:" << (active ? active->metaObject()->className() : "none");
            QApplication::quit();
        });
    }
    const int status = app.exec();
    window.saveStores();
    return status;
}
