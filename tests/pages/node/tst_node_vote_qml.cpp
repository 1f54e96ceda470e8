// Runs the QML test of the vote form (qml/tst_*.qml) on the application's
// shell, with the local chain, a temporary store and a current wallet that
// holds DRAV and TOVC on the vote instance and may vote.

#include "node_vote_fixture.h"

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
        if (!m_app.start(&error) || !m_app.loadGovernance(&error))
            qFatal("vote form set-up failed: %s", qPrintable(error));
        // A network was chosen: no prompt covers the page under test.
        GlobalDataSp::putIsNetSelected();
        m_app.newWallet();
        if (!m_app.fundVotes(QStringLiteral("TOVC"), 10) || !m_app.fundVotes(QStringLiteral("DRAV"), 50)
            || !m_app.allowVoting())
            qFatal("vote form set-up failed: the wallet was not funded");
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        new AppShell(engine, engine);
        engine->rootContext()->setContextProperty(QStringLiteral("testPassword"), CoreFixture::kPassword);
    }

private:
    NodeVoteFixture m_app;
};

QUICK_TEST_MAIN_WITH_SETUP(node_vote_qml, Setup)

#include "tst_node_vote_qml.moc"
