#pragma once

// The world of the vote form's QML test (corvid_qml_test): the local chain,
// a temporary store and a current wallet that holds DRAV and TOVC on the
// vote instance and may vote.

#include "node_vote_fixture.h"

#include <QQmlContext>
#include <QQmlEngine>

class NodeVoteQmlWorld
{
public:
    bool start(QString *error)
    {
        if (!m_app.start(error) || !m_app.loadGovernance(error))
            return false;
        m_app.newWallet();
        if (!m_app.fundVotes(QStringLiteral("TOVC"), 10) || !m_app.fundVotes(QStringLiteral("DRAV"), 50)
            || !m_app.allowVoting()) {
            *error = QStringLiteral("the wallet was not funded");
            return false;
        }
        return true;
    }

    void expose(QQmlEngine *engine, AppShell *)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("testPassword"), CoreFixture::kPassword);
    }

private:
    NodeVoteFixture m_app;
};
