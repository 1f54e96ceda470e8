// Runs the QML test of the free-lock pages (qml/tst_*.qml) on the
// application's shell, with the local chain, a temporary store and a
// current wallet funded on the free-lock instance behind them. `testChain`
// moves the chain on and makes its answers fail, as the test needs.

#include "lock_fixture.h"

#include "app/global_data_sp.h"
#include "shell/app_shell.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

class TestChain : public QObject
{
    Q_OBJECT

public:
    explicit TestChain(LockFixture &app) : m_app(app) {}

    // Settles what is pending: one block.
    Q_INVOKABLE void settle() { m_app.settle(); }
    // The next `times` answers of the node's method fail with HTTP 500.
    Q_INVOKABLE void fail(const QString &method, int times) const
    {
        m_app.f.chain.fault(method, QStringLiteral("http500"), {{"times", times}});
    }

private:
    LockFixture &m_app;
};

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
        engine->rootContext()->setContextProperty(QStringLiteral("testChain"), &m_chain);
    }

private:
    LockFixture m_app;
    TestChain m_chain{m_app};
};

QUICK_TEST_MAIN_WITH_SETUP(lock_qml, Setup)

#include "tst_lock_qml.moc"
