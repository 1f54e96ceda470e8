// Runs the QML test of the free-lock pages (qml/tst_*.qml) on the
// application's shell, with the local chain, a temporary store and a
// current wallet funded on the free-lock instance behind them.

#include "lock_fixture.h"

#include "app/global_data_sp.h"
#include "shell/app_shell.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QString error;
        if (!m_app.f.start(&error) || !PageFixture::storeInstances())
            qFatal("free-lock pages set-up failed: %s", qPrintable(error));
        // A network was chosen: no prompt covers the page under test.
        GlobalDataSp::putIsNetSelected();
        m_app.newWallet(50 * LockFixture::kCoin);
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        new AppShell(engine, engine);
        engine->rootContext()->setContextProperty(QStringLiteral("testPassword"), CoreFixture::kPassword);
    }

private:
    LockFixture m_app;
};

QUICK_TEST_MAIN_WITH_SETUP(lock_qml, Setup)

#include "tst_lock_qml.moc"
