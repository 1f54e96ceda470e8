#pragma once

// The free-lock screens' world: the shared page fixture on the real route
// table (pages as plain objects), a current wallet made from fresh words
// under CoreFixture's password, funded on the free-lock instance, and
// helpers that drive the chain (blocks, balances) and read what was kept.

#include "net/apis.h"
#include "pages/lock_position/free_lock.h"
#include "pages/page_fixture.h"
#include "pages/wallet_transaction/success_send_controller.h"
#include "screens/navigator.h"

#include <QTest>

class LockFixture
{
public:
    static constexpr qint64 kCoin = 1000000000;
    static constexpr qint64 kGas = 1000000;   // the chain's fee on the free-lock instance

    PageFixture f;
    CreateWalletEntity wallet;

    bool start(QString *error)
    {
        if (!f.startWithInstances(error))
            return false;
        f.navigator();
        return true;
    }

    // A new current wallet holding `units` of TOVC on the free-lock instance.
    void newWallet(qint64 units)
    {
        wallet = f.addWallet({.name = QStringLiteral("Locker"), .units = units, .instance = FreeLock::kInstance});
    }

    template<typename Controller>
    Controller *top()
    {
        return f.top<Controller>();
    }

    QString current() { return f.navigator().current(); }

    // The chain's height after `blocks` more.
    qint64 advance(qint64 blocks)
    {
        return f.chain.admin(QStringLiteral("/admin/advance"), {{"blocks", blocks}}).value("blockHeight", qint64(0));
    }

    // Settles what is pending: one block.
    void settle() { advance(1); }

    // The wallet's TOVC on the free-lock instance, in base units.
    qint64 balance()
    {
        auto future = Apis::getUsedTokenBalanceDetail(FreeLock::kInstance, wallet.walletAddress);
        if (!QTest::qWaitFor([&] { return future.isFinished(); }, 10000) || !future.result().ok())
            return -1;
        for (const auto &row : future.result().value().data.value_or(QList<GetUsedTokenBalanceDetailEntity::Datum>()))
            if (row.tokenId == QStringLiteral("1"))
                return std::llround(row.tokenBalance.value_or(QStringLiteral("0")).toDouble() * kCoin);
        return 0;
    }

    // The local send records of this wallet of the kind.
    QList<WalletTransRecordEntity> records(qint64 tansType) const
    {
        return PageFixture::sendRecords(wallet.walletAddress, tansType);
    }

    QList<Json> broadcastBodies() const { return f.broadcastBodies(); }

    // The context of a broadcast transaction body.
    static Json contextOf(const Json &body) { return JsonRecord::parse(body.value("context", std::string())); }

    static QString text(const char *key) { return Translator::instance().translate(QString::fromLatin1(key)); }
};
