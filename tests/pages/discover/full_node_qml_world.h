#pragma once

// The world of the full-node application's QML test (corvid_qml_test): the
// local chain, a temporary store and a wallet funded on the full-node
// instance. `testChain.settle()` settles what the chain holds pending.

#include "full_node_world.h"

#include <QQmlContext>
#include <QQmlEngine>

class TestChain : public QObject
{
    Q_OBJECT

public:
    explicit TestChain(FullNodeWorld *world) : m_world(world) {}
    Q_INVOKABLE bool settle() const { return m_world->settle(); }

private:
    FullNodeWorld *m_world;
};

class FullNodeQmlWorld
{
public:
    bool start(QString *error)
    {
        if (!m_world.start(error))
            return false;
        if (!m_world.renew()) {
            *error = QStringLiteral("the full-node state was not set");
            return false;
        }
        return true;
    }

    void expose(QQmlEngine *engine, AppShell *)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("testPassword"), CoreFixture::kPassword);
        engine->rootContext()->setContextProperty(QStringLiteral("testChain"), new TestChain(&m_world));
    }

private:
    FullNodeWorld m_world;
};
