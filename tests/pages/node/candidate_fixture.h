#pragma once

// The candidacy and node-list screens' world: the shared page fixture on
// the real route table (pages as plain objects), a current wallet made from
// fresh words under CoreFixture's password, holding TOVC on the vote
// instance, and what the chain and the store kept.

#include "net/apis.h"
#include "pages/node/super_node_candidacy.h"
#include "pages/page_fixture.h"
#include "screens/navigator.h"

#include <QTest>

class CandidateFixture
{
public:
    static constexpr qint64 kCoin = 1000000000;
    static constexpr qint64 kPledge = SuperNodeCandidacy::kPledgeCoins * kCoin;

    PageFixture f;
    CreateWalletEntity wallet;

    // The chain with its governance state (the vote instance among its
    // instances), the instances stored, the navigator made.
    bool start(QString *error)
    {
        if (!f.startWithInstances(error))
            return false;
        if (!f.loadChainFixture(QStringLiteral("governance/governance.json"))) {
            *error = QStringLiteral("the governance fixture did not load");
            return false;
        }
        f.navigator();
        return true;
    }

    // A new current wallet holding `units` of TOVC on the vote instance
    // (0: none there at all).
    void newWallet(qint64 units)
    {
        wallet = f.addWallet({.name = QStringLiteral("Candidate"), .units = units,
                              .instance = SuperNodeCandidacy::kInstance});
    }

    // The chain's fee on the vote instance, in base units.
    qint64 gas() const
    {
        auto future = Apis::getGas(SuperNodeCandidacy::kInstance);
        return QTest::qWaitFor([&] { return future.isFinished(); }, 10000) && future.result().ok()
                   ? future.result().value()
                   : -1;
    }

    template<typename Controller>
    Controller *top()
    {
        return f.top<Controller>();
    }

    QString current() { return f.navigator().current(); }

    // Settles what is pending.
    void settle() const { f.chain.admin(QStringLiteral("/admin/advance"), {{"blocks", 1}}); }

    // The local send records of the wallet of the kind.
    QList<WalletTransRecordEntity> records(qint64 tansType) const
    {
        QList<WalletTransRecordEntity> kept;
        const auto all = DBUtil::instance().findTransRecordByWalletAndToken(wallet.walletAddress, 1);
        for (const WalletTransRecordEntity &record : all ? *all : QList<WalletTransRecordEntity>())
            if (record.tansType == tansType)
                kept << record;
        return kept;
    }

    // The number of broadcasts the chain received since the last clear.
    int broadcasts() const
    {
        int count = 0;
        for (const Json &request : f.chain.requests())
            count += request.value("path", std::string()) == "/broadcast/mail/tx/v2";
        return count;
    }

    // The chain's candidates, as the vote form asks for them with TOVC.
    static QStringList candidates()
    {
        auto future = Apis::getCandidateNodeAddressList(1);
        if (!QTest::qWaitFor([&] { return future.isFinished(); }, 10000) || !future.result().ok())
            return {};
        QStringList addresses;
        for (const auto &row : future.result().value().data)
            addresses << row.candidateAddress.value_or(QString());
        return addresses;
    }

    static QString text(const char *key) { return Translator::instance().translate(QString::fromLatin1(key)); }
};
