#pragma once

// The world of the QML tests of the cross-instance page and of the send road
// with the keyboard (corvid_qml_test): the local chain, a temporary store
// and a funded current wallet; `testReceiver` is another wallet's address.

#include "cross_node_fixture.h"

#include <QQmlContext>
#include <QQmlEngine>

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
    }

private:
    CrossNodeFixture m_app;
};
