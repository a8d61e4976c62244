#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tallow-rise"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tallow Rise"));
    QApplication::setOrganizationName(QStringLiteral("TallowRise"));

    QMainWindow window;
    window.resize(1280, 800);
    window.show();
    return app.exec();
}
