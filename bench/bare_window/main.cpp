// The yardstick for the game's cold start: a bare QApplication that opens one
// window and quits once it is shown, printing the same figures as the game.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QTimer>
#include <cstdio>

static long residentKilobytes()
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

int main(int argc, char *argv[])
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(1280, 800);
    window.show();
    QTimer::singleShot(0, &window, [&] {
        std::printf("first screen: %lld ms, %ld kB resident\n", sinceStart.elapsed(), residentKilobytes());
        std::fflush(stdout);
        app.quit();
    });
    return app.exec();
}
