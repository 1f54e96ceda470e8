/*
 * Runs the screenshot helper against a real QML window while USERPROFILE points into a temporary
 * folder, so the files land there. init() sets that variable before each test function and data
 * row, because desktopFolder() removes it. capture() prepares the two target folders, marks an
 * item or none, then checks the toast, the path handed to the callback and the pixels of the
 * written PNG. The marked item lives in the shared RepaintBoundaryUtil instance, so both tests
 * that capture set it first.
 */
#include "app/string_res.h"
#include "app/translator.h"
#include "kit/repaint_boundary_util.h"
#include "platform/desktop_folder.h"
#include "ui/toast_util.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Screenshots of the marked view go to <USERPROFILE>/Desktop as
// screenshot_<ms>.png (the folder made when missing, <USERPROFILE>/Pictures
// when it cannot be); every outcome is told by toast, a failure gives "".
class TstRepaintBoundaryUtil : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Must come before the _data functions run: capture_data() builds its expected toasts from
        // StringRes, and they have to be read in the same language as the toasts themselves.
        Translator::instance().install(1); // en_US
    }

    void init()
    {
        QVERIFY(m_profile.isValid());
        qputenv("USERPROFILE", m_profile.path().toUtf8());
    }

    void desktopFolder()
    {
        QCOMPARE(DesktopFolder::path(), QDir(m_profile.path()).filePath(u"Desktop"_s));
        QCOMPARE(DesktopFolder::picturesPath(), QDir(m_profile.path()).filePath(u"Pictures"_s));
        // With the variable gone a path must still be found, and not the one under the temporary
        // folder. The next init() puts the variable back.
        qunsetenv("USERPROFILE");
        QVERIFY(!DesktopFolder::path().isEmpty());
        QVERIFY(!DesktopFolder::path().startsWith(m_profile.path()));
        QVERIFY(!DesktopFolder::picturesPath().startsWith(m_profile.path()));
    }

    // What stands where the Desktop and pictures folders go: "folder",
    // "missing" or "file" (a file in the folder's place, which cannot be made).
    void capture_data()
    {
        QTest::addColumn<bool>("marked");
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<QString>("pictures");
        QTest::addColumn<QString>("savedIn");   // empty: nothing saved
        QTest::addColumn<QString>("toast");
        const QString saved = StringRes::picture_saved_successfully() + u":\n"_s;
        QTest::newRow("saved") << true << "folder" << "missing" << "Desktop"
                               << saved + StringRes::desktop() + u":screenshot_"_s;
        QTest::newRow("no view marked") << false << "folder" << "missing" << "" << StringRes::image_saving_failed();
        QTest::newRow("no Desktop folder: made") << true << "missing" << "missing" << "Desktop"
                                                 << saved + StringRes::desktop() + u":screenshot_"_s;
        QTest::newRow("Desktop cannot be made: the pictures folder")
            << true << "file" << "missing" << "Pictures" << saved + StringRes::pictures_folder() + u":screenshot_"_s;
        QTest::newRow("neither folder can be made") << true << "file" << "file" << "" << StringRes::image_saving_failed();
    }

    void capture()
    {
        QFETCH(bool, marked);
        QFETCH(QString, desktop);
        QFETCH(QString, pictures);
        QFETCH(QString, savedIn);
        QFETCH(QString, toast);
        // Clears what an earlier row left under the name, then makes what this row asks for.
        // QFile::remove takes away a plain file and removeRecursively a folder; the one that does
        // not apply changes nothing, so their results are ignored. For "missing" the clearing is
        // all there is to do.
        const auto place = [this](const QString &name, const QString &what) {
            const QString path = QDir(m_profile.path()).filePath(name);
            QFile::remove(path);
            QDir(path).removeRecursively();
            if (what == u"folder"_s)
                return QDir().mkpath(path);
            if (what == u"file"_s) {
                QFile file(path);
                return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
            }
            return true;
        };
        QVERIFY(place(u"Desktop"_s, desktop));
        QVERIFY(place(u"Pictures"_s, pictures));

        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQuick\n"
                          "Window { width: 120; height: 90; visible: true\n"
                          "  Rectangle { objectName: \"poster\"; x: 10; y: 10; width: 60; height: 40;"
                          " color: \"#0C71F8\" } }",
                          QUrl());
        // Declared after the engine and so destroyed before it, since QML objects must not outlive
        // their engine.
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto *window = qobject_cast<QQuickWindow *>(root.get());
        // Nothing is rendered before the window is exposed, so there would be no pixels to take.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto *poster = root->findChild<QQuickItem *>(u"poster"_s);

        RepaintBoundaryUtil *util = RepaintBoundaryUtil::instance();
        util->setBoundary(marked ? poster : nullptr);
        // Connected before the capture starts, so that a toast raised during the call itself is
        // counted too.
        QSignalSpy toasts(ToastUtil::instance(), &ToastUtil::toastRequested);
        QObject context;
        // "pending" is neither a path nor the empty text of a failure, so the wait below ends on
        // both outcomes, whether the callback runs at once or later.
        QString path = u"pending"_s;
        util->captureImage(&context, [&path](const QString &result) { path = result; });
        QTRY_VERIFY(path != u"pending"_s);

        QCOMPARE(toasts.size(), 1);
        // Only the start is compared, because the file name that follows holds the time of the
        // capture.
        QVERIFY2(toasts.at(0).at(0).toString().startsWith(toast),
                 qPrintable(toasts.at(0).at(0).toString()));
        if (savedIn.isEmpty()) {
            QCOMPARE(path, QString());
            return;
        }
        // Thirteen digits fit milliseconds since 1970 until the year 2286.
        QVERIFY(QRegularExpression(u"/%1/screenshot_\\d{13}\\.png$"_s.arg(savedIn)).match(path).hasMatch());
        QCOMPARE(QFileInfo(path).absolutePath(), QDir(m_profile.path()).filePath(savedIn));
        QVERIFY(toasts.at(0).at(0).toString().endsWith(QFileInfo(path).fileName()));
        QImage image(path);
        QVERIFY(!image.isNull());
        // The picture is in device pixels: at a ratio of 1.5 the 60 x 40 rectangle gives 90 x 60.
        const qreal ratio = window->effectiveDevicePixelRatio();
        QCOMPARE(image.size(), QSize(qRound(60 * ratio), qRound(40 * ratio)));
        QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2), QColor(u"#0C71F8"_s));
    }

    void capturedForQml()
    {
        RepaintBoundaryUtil *util = RepaintBoundaryUtil::instance();
        util->setBoundary(nullptr);
        QSignalSpy captured(util, &RepaintBoundaryUtil::captured);
        util->captureImage();
        // wait() counts only signals that arrive after it has begun, so this also demands that the
        // failure is reported later and not from within captureImage().
        QVERIFY(captured.wait());
        QCOMPARE(captured.at(0).at(0).toString(), QString());
    }

private:
    // One folder serves the whole run, so files of one row are still there in the next; capture()
    // therefore clears both places itself.
    QTemporaryDir m_profile;
};

// Windows and item grabs need a GUI application with an event loop, which this macro creates.
QTEST_MAIN(TstRepaintBoundaryUtil)
#include "tst_repaint_boundary_util.moc"
