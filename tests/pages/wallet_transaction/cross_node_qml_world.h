#pragma once

// The world of the QML tests of the cross-instance page and of the send road
// (corvid_qml_test): the local chain, a temporary store and a funded current
// wallet; `testReceiver` is another wallet's address, and `testChain` makes
// the chain's answers fail.

#include "cross_node_fixture.h"

#include <QQmlContext>
#include <QQmlEngine>

class TestChain : public QObject
{
    Q_OBJECT

public:
    explicit TestChain(CrossNodeFixture &app) : m_app(app) {}

    // Every answer of the endpoint fails with HTTP 500 until cleared.
    Q_INVOKABLE void fail(const QString &endpoint) const { m_app.f.chain.fault(endpoint, QStringLiteral("http500")); }
    Q_INVOKABLE void clearFaults() const { m_app.f.chain.clearFaults(); }

private:
    CrossNodeFixture &m_app;
};

class CrossNodeQmlWorld
{
public:
    // The shell's navigator serves the pages: the fixture's stays unmade.
    bool start(QString *error)
    {
        if (!m_app.start(error, false))
            return false;
        m_app.fund(10 * CrossNodeFixture::kCoin, 1 * CrossNodeFixture::kCoin, 5 * CrossNodeFixture::kCoin);
        return true;
    }

    void expose(QQmlEngine *engine, AppShell *)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("testPassword"), CoreFixture::kPassword);
        engine->rootContext()->setContextProperty(
            QStringLiteral("testReceiver"),
            PageFixture::addressOf(QStringLiteral(
                "legal winner thank year wave sausage worth useful legal winner thank yellow")));
        engine->rootContext()->setContextProperty(QStringLiteral("testChain"), &m_chain);
    }

private:
    CrossNodeFixture m_app;
    TestChain m_chain{m_app};
};
