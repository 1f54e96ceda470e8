// Runs the QML test of the full-node application (qml/tst_*.qml) on the
// application's shell, with the local chain, a temporary store and a wallet
// funded on the full-node instance behind it. `testChain.settle()` settles
// what the chain holds pending.

#include "full_node_world.h"

#include "app/global_data_sp.h"
#include "shell/app_shell.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

class TestChain : public QObject
{
    Q_OBJECT

public:
    explicit TestChain(FullNodeWorld *world) : m_world(world) {}
    Q_INVOKABLE bool settle() const { return m_world->settle(); }

private:
    FullNodeWorld *m_world;
};

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QString error;
        if (!m_world.start(&error) || !m_world.renew())
            qFatal("full-node set-up failed: %s", qPrintable(error));
        // A network was chosen: no prompt covers the pages under test.
        GlobalDataSp::putIsNetSelected();
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        new AppShell(engine, engine);
        engine->rootContext()->setContextProperty(QStringLiteral("testPassword"), CoreFixture::kPassword);
        engine->rootContext()->setContextProperty(QStringLiteral("testChain"), new TestChain(&m_world));
    }

private:
    FullNodeWorld m_world;
};

QUICK_TEST_MAIN_WITH_SETUP(full_node_qml, Setup)

#include "tst_full_node_qml.moc"
