#include "app/deploy_config.h"
#include "app/global_data_sp.h"
#include "flows/connected_origins.h"
#include "shell/app_controller.h"
#include "shell/app_shell.h"
#include "shell/route_pages.h"
#include "store/db_util.h"

#include <QGuiApplication>
#include <QJsonObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQuickTest>

// The sites a page connected to a wallet, made as the browser's connect
// makes them (pages cannot connect one by themselves).
class TestConnectedOrigins : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    Q_INVOKABLE bool add(const QString &walletAddress, const QString &origin)
    {
        return ConnectedOrigins::add(walletAddress, QUrl(origin));
    }
    Q_INVOKABLE QStringList of(const QString &walletAddress) const { return ConnectedOrigins::of(walletAddress); }
};

// Each test file gets a fresh engine with the app's shell on it and the
// route table as `testRoutes` and `testControllerTypes`. The shell
// (with the pages its navigator still holds) goes with the file's window,
// before the engine drops its singletons, which those pages' bindings read.
// Settings live in a temporary folder.
class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        // A local chain's configuration (its node on loopback), as the
        // developers run: the pages take plain http to this machine.
        DeployConfig::setJson(QJsonObject{
                {QStringLiteral("networks"),
                 QJsonObject{{QStringLiteral("Kelnet"), QJsonObject{{QStringLiteral("nodeUrl"), QStringLiteral("http://127.0.0.1:9")}}}}}});
        GlobalDataSp::init(m_settings.filePath(QStringLiteral("settings.ini")));
        // A network was chosen: no prompt covers the pages under test.
        GlobalDataSp::putIsNetSelected();
        // Pages that keep records (the address book) use a store of their own.
        if (!DBUtil::instance().init(m_settings.filePath(QStringLiteral("store"))))
            qFatal("the store did not open");
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        auto *shell = new AppShell(engine, engine);
        // The file's window is made after this call; once it runs, tie the shell to it.
        QTimer::singleShot(0, shell, [shell, engine] {
            for (QWindow *window : QGuiApplication::topLevelWindows()) {
                auto *view = qobject_cast<QQuickView *>(window);
                if (view && view->engine() == engine)
                    QObject::connect(view, &QObject::destroyed, shell, [shell] { delete shell; });
            }
        });
        engine->rootContext()->setContextProperty(QStringLiteral("testAppController"),
                                                  shell->appController());
        engine->rootContext()->setContextProperty(QStringLiteral("testConnectedOrigins"),
                                                  new TestConnectedOrigins(engine));
        engine->rootContext()->setContextProperty(QStringLiteral("testDataDir"),
                                                  QStringLiteral(QUICK_TEST_SOURCE_DIR "/data"));
        // The route table as the areas declare it, for the tests that walk it.
        QVariantList routes;
        for (const RouteEntry &entry : RoutePages::routes()) {
            routes << QVariantMap{{QStringLiteral("name"), entry.name},
                                  {QStringLiteral("page"), entry.page},
                                  {QStringLiteral("controller"), entry.controller},
                                  {QStringLiteral("pageLooksUp"), entry.pageLooksUp},
                                  {QStringLiteral("built"), entry.built}};
        }
        engine->rootContext()->setContextProperty(QStringLiteral("testRoutes"), routes);
        engine->rootContext()->setContextProperty(QStringLiteral("testControllerTypes"),
                                                  RoutePages::table().controllerTypes());
    }

private:
    QTemporaryDir m_settings;
};

QUICK_TEST_MAIN_WITH_SETUP(corvid_qml, Setup)

#include "tst_qml.moc"
