// Runs the QML test of the vote lists (qml/tst_*.qml) on the application's
// shell, with the local chain, a temporary store and a current wallet whose
// vote may be cancelled now.

#include "vote_fixture.h"

#include "app/global_data_sp.h"
#include "shell/app_shell.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

// Lets the test move the chain on, as time would.
class TestChain : public QObject
{
    Q_OBJECT

public:
    TestChain(VoteFixture &app, QObject *parent) : QObject(parent), m_app(app) {}
    Q_INVOKABLE void advance(int blocks) { m_app.advance(blocks); }

private:
    VoteFixture &m_app;
};

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QString error;
        if (!m_app.start(&error))
            qFatal("vote lists set-up failed: %s", qPrintable(error));
        // A network was chosen: no prompt covers the page under test.
        GlobalDataSp::putIsNetSelected();
        m_app.newWallet(50 * VoteFixture::kCoin);
        if (m_app.castVote(7).isEmpty())
            qFatal("vote lists set-up failed: no vote to cancel");
        m_app.advance(VoteFixture::kLockBlocks);
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        new AppShell(engine, engine);
        engine->rootContext()->setContextProperty(QStringLiteral("testPassword"), CoreFixture::kPassword);
        engine->rootContext()->setContextProperty(QStringLiteral("testChain"), new TestChain(m_app, engine));
    }

private:
    VoteFixture m_app;
};

QUICK_TEST_MAIN_WITH_SETUP(vote_history_qml, Setup)

#include "tst_vote_history_qml.moc"
