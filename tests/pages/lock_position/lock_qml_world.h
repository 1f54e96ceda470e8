#pragma once

// The world of the free-lock pages' QML test (corvid_qml_test): the local
// chain, a temporary store and a current wallet funded on the free-lock
// instance. `testChain` moves the chain on and makes its answers fail, as
// the test needs.

#include "lock_fixture.h"

#include <QQmlContext>
#include <QQmlEngine>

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

class LockQmlWorld
{
public:
    // The shell's navigator serves the pages: the fixture's stays unmade.
    bool start(QString *error)
    {
        if (!m_app.f.startWithInstances(error))
            return false;
        m_app.newWallet(50 * LockFixture::kCoin);
        return true;
    }

    void expose(QQmlEngine *engine, AppShell *)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("testPassword"), CoreFixture::kPassword);
        engine->rootContext()->setContextProperty(QStringLiteral("testChain"), &m_chain);
    }

private:
    LockFixture m_app;
    TestChain m_chain{m_app};
};
