// The yardsticks for the game's cold start: a bare QApplication that opens one
// window and quits once it is shown, printing the same figures as the game.
// With --painted it waits for the window's first paint, flushed in the same
// turn of the event loop, as the game's first screen painted is measured;
// with --hidden-gl the window also holds a hidden QOpenGLWidget, as the game's
// does, so that it is composed through GL: the floor for such a window.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QOpenGLWidget>
#include <QPainter>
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

static QElapsedTimer sinceStart;

static void report(const char *what)
{
    std::printf("%s: %lld ms, %ld kB resident\n", what, sinceStart.elapsed(), residentKilobytes());
    std::fflush(stdout);
    QApplication::quit();
}

// Reports after its first paint has been flushed.
class Screen : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).fillRect(rect(), Qt::black);
        if (!m_painted) {
            m_painted = true;
            QTimer::singleShot(0, this, [] { report("first screen painted"); });
        }
    }

private:
    bool m_painted = false;
};

int main(int argc, char *argv[])
{
    sinceStart.start();
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const bool painted = arguments.contains(QStringLiteral("--painted"));
    QMainWindow window;
    if (painted)
        window.setCentralWidget(new Screen);
    if (arguments.contains(QStringLiteral("--hidden-gl")))
        (new QOpenGLWidget(&window))->hide();
    window.resize(1280, 800);
    window.show();
    if (!painted)
        QTimer::singleShot(0, &window, [] { report("first screen"); });
    return app.exec();
}
