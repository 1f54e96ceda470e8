#pragma once

// The world of the vote lists' QML test (corvid_qml_test): the local chain,
// a temporary store and a current wallet whose vote may be cancelled now.

#include "vote_fixture.h"

#include <QQmlContext>
#include <QQmlEngine>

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

class VoteHistoryQmlWorld
{
public:
    bool start(QString *error)
    {
        if (!m_app.start(error))
            return false;
        m_app.newWallet(50 * VoteFixture::kCoin);
        if (m_app.castVote(7).isEmpty()) {
            *error = QStringLiteral("no vote to cancel");
            return false;
        }
        m_app.advance(VoteFixture::kLockBlocks);
        return true;
    }

    void expose(QQmlEngine *engine, AppShell *)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("testPassword"), CoreFixture::kPassword);
        engine->rootContext()->setContextProperty(QStringLiteral("testChain"), new TestChain(m_app, engine));
    }

private:
    VoteFixture m_app;
};
