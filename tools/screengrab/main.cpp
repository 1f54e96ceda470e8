// Saves a PNG of the whole X screen (for looking at the app under Xvfb):
//   DISPLAY=:99 screengrab out.png [delay ms]
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTextStream>
#include <QTimer>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        QTextStream(stderr) << "usage: screengrab <out.png> [delay ms]\n";
        return 2;
    }
    const int delay = args.size() > 2 ? args.at(2).toInt() : 0;
    QTimer::singleShot(delay, [&] {
        const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
        app.exit(!shot.isNull() && shot.save(args.at(1), "PNG") ? 0 : 1);
    });
    return app.exec();
}
