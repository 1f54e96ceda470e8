#pragma once

// The world of the consensus-family pages' QML test (corvid_qml_test): the
// local chain, a temporary store and a current wallet. `familyWorld` gives
// the test the chain state it walks: a DRAV vote to join with, or a
// membership ready to leave.

#include "family_fixture.h"

#include <QQmlContext>
#include <QQmlEngine>

class FamilyWorld : public QObject
{
    Q_OBJECT

public:
    explicit FamilyWorld(FamilyFixture *app) : m_app(app) {}

    // A fresh current wallet voting `dravVotes` whole DRAV; a member with
    // `days` qualified days when days is not negative.
    Q_INVOKABLE bool arrange(int dravVotes, int days)
    {
        m_app->newWallet();
        return m_app->arrange(dravVotes * FamilyFixture::kCoin, days < 0 ? Json::array() : m_app->membership(days));
    }
    Q_INVOKABLE void advance(int blocks) { m_app->advance(blocks); }
    // The next `times` answers of the node's method fail with HTTP 500.
    Q_INVOKABLE void fail(const QString &method, int times) const
    {
        m_app->f.chain.fault(method, QStringLiteral("http500"), {{"times", times}});
    }

private:
    FamilyFixture *m_app;
};

class FamilyQmlWorld
{
public:
    bool start(QString *error)
    {
        if (!m_app.start(error))
            return false;
        m_app.newWallet();
        return true;
    }

    void expose(QQmlEngine *engine, AppShell *)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("testPassword"), CoreFixture::kPassword);
        engine->rootContext()->setContextProperty(QStringLiteral("familyWorld"), &m_world);
    }

private:
    FamilyFixture m_app;
    FamilyWorld m_world{&m_app};
};
