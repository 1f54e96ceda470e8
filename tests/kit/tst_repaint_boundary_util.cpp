#include "app/string_res.h"
#include "app/translator.h"
#include "kit/repaint_boundary_util.h"
#include "platform/desktop_folder.h"
#include "ui/toast_util.h"

#include <QDir>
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
// screenshot_<ms>.png; every outcome is told by toast, a failure gives "".
class TstRepaintBoundaryUtil : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Translator::instance().install(1); // en_US
    }

    void init()
    {
        QVERIFY(m_profile.isValid());
        qputenv("USERPROFILE", m_profile.path().toUtf8());
        QDir(m_profile.path()).mkpath(u"Desktop"_s);
    }

    void desktopFolder()
    {
        QCOMPARE(DesktopFolder::path(), QDir(m_profile.path()).filePath(u"Desktop"_s));
        qunsetenv("USERPROFILE");
        QVERIFY(!DesktopFolder::path().isEmpty());
        QVERIFY(!DesktopFolder::path().startsWith(m_profile.path()));
    }

    void capture_data()
    {
        QTest::addColumn<bool>("marked");
        QTest::addColumn<bool>("desktopExists");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("toast");
        QTest::newRow("saved") << true << true << true
                               << StringRes::picture_saved_successfully() + u":\n"_s
                                      + StringRes::desktop() + u":screenshot_"_s;
        QTest::newRow("no view marked") << false << true << false << StringRes::image_saving_failed();
        QTest::newRow("no Desktop folder") << true << false << false << StringRes::image_saving_failed();
    }

    void capture()
    {
        QFETCH(bool, marked);
        QFETCH(bool, desktopExists);
        QFETCH(bool, saved);
        QFETCH(QString, toast);
        if (!desktopExists)
            QVERIFY(QDir(DesktopFolder::path()).removeRecursively());

        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQuick\n"
                          "Window { width: 120; height: 90; visible: true\n"
                          "  Rectangle { objectName: \"poster\"; x: 10; y: 10; width: 60; height: 40;"
                          " color: \"#0C71F8\" } }",
                          QUrl());
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto *window = qobject_cast<QQuickWindow *>(root.get());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto *poster = root->findChild<QQuickItem *>(u"poster"_s);

        RepaintBoundaryUtil *util = RepaintBoundaryUtil::instance();
        util->setBoundary(marked ? poster : nullptr);
        if (!desktopExists)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"cannot write"_s));
        QSignalSpy toasts(ToastUtil::instance(), &ToastUtil::toastRequested);
        QObject context;
        QString path = u"pending"_s;
        util->captureImage(&context, [&path](const QString &result) { path = result; });
        QTRY_VERIFY(path != u"pending"_s);

        QCOMPARE(toasts.size(), 1);
        QVERIFY2(toasts.at(0).at(0).toString().startsWith(toast),
                 qPrintable(toasts.at(0).at(0).toString()));
        if (!saved) {
            QCOMPARE(path, QString());
            return;
        }
        QVERIFY(QRegularExpression(u"/Desktop/screenshot_\\d{13}\\.png$"_s).match(path).hasMatch());
        QVERIFY(toasts.at(0).at(0).toString().endsWith(QFileInfo(path).fileName()));
        QImage image(path);
        QVERIFY(!image.isNull());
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
        QVERIFY(captured.wait());
        QCOMPARE(captured.at(0).at(0).toString(), QString());
    }

private:
    QTemporaryDir m_profile;
};

QTEST_MAIN(TstRepaintBoundaryUtil)
#include "tst_repaint_boundary_util.moc"
