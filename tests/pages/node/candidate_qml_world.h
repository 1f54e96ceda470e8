#pragma once

// The world of the candidacy and node-list pages' QML test
// (corvid_qml_test): the local chain, a temporary store, a current wallet
// funded on the vote instance, and node servers of each kind.

#include "candidate_fixture.h"

#include <QQmlContext>
#include <QQmlEngine>

// What the QML test asks of the chain.
class ChainControl : public QObject
{
    Q_OBJECT

public:
    explicit ChainControl(const CandidateFixture &app, QObject *parent = nullptr)
        : QObject(parent)
        , m_app(app)
    {
    }

    // Settles what is pending.
    Q_INVOKABLE void settle() const { m_app.settle(); }

private:
    const CandidateFixture &m_app;
};

class CandidateQmlWorld
{
public:
    // The shell's navigator serves the pages: the fixture's stays unmade.
    bool start(QString *error)
    {
        if (!m_app.f.startWithInstances(error))
            return false;
        if (!m_app.f.loadChainFixture(QStringLiteral("governance/governance.json"))) {
            *error = QStringLiteral("the governance fixture did not load");
            return false;
        }
        m_app.newWallet(CandidateFixture::kPledge + 2 * CandidateFixture::kCoin);
        Json servers = Json::array();
        for (int tab = 0; tab < 4; ++tab)
            for (int i = 0; i < (tab == 3 ? 25 : 2); ++i)
                servers.push_back({{"tab", tab},
                                   {"walletAddress", QStringLiteral("N%1Node%2").arg(tab).arg(i, 28, 10, QLatin1Char('0')).toStdString()},
                                   {"minerAddress", QStringLiteral("M%1Node%2").arg(tab).arg(i, 28, 10, QLatin1Char('0')).toStdString()},
                                   {"maintainVoList", Json::array({{{"instance", 1}, {"instanceSymbol", "TOVC"}, {"nodeRole", "DPOS_SUPERNODE"}},
                                                                   {{"instance", 2}, {"instanceSymbol", "MUVO"}, {"nodeRole", "DPOS_FULLNODE"}}})}});
        m_app.f.chain.admin(QStringLiteral("/admin/fixture"), {{"nodeServers", servers}});
        return true;
    }

    void expose(QQmlEngine *engine, AppShell *)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("testPassword"), CoreFixture::kPassword);
        engine->rootContext()->setContextProperty(QStringLiteral("testWallet"), m_app.wallet.walletAddress);
        engine->rootContext()->setContextProperty(QStringLiteral("chain"), new ChainControl(m_app, engine));
    }

private:
    CandidateFixture m_app;
};
