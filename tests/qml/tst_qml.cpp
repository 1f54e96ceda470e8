#include "app/global_data_sp.h"
#include "shell/app_controller.h"
#include "shell/app_shell.h"
#include "store/db_util.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQuickTest>

// Each test file gets a fresh engine with the app's shell on it; the shell
// goes with the engine. Settings live in a temporary folder.
class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        GlobalDataSp::init(m_settings.filePath(QStringLiteral("settings.ini")));
        // A network was chosen: no prompt covers the pages under test.
        GlobalDataSp::putIsNetSelected();
        // A store of its own, for the pages that keep wallets.
        if (!DBUtil::instance().init(m_settings.filePath(QStringLiteral("store"))))
            qFatal("the test store did not open");
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        auto *shell = new AppShell(engine, engine);
        engine->rootContext()->setContextProperty(QStringLiteral("testAppController"),
                                                  shell->appController());
        engine->rootContext()->setContextProperty(QStringLiteral("testDataDir"),
                                                  QStringLiteral(QUICK_TEST_SOURCE_DIR "/data"));
    }

private:
    QTemporaryDir m_settings;
};

QUICK_TEST_MAIN_WITH_SETUP(corvid_qml, Setup)

#include "tst_qml.moc"
