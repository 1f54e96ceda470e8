#pragma once

// The full-node application's world: the page fixture with its chain
// holding the coins of every node kind and the full-node instance, a
// selected wallet (a public test vector) funded on that instance, the
// cached instance rows the steps look their coins up in (FNC current), and
// the navigator over the real route table.

#include "net/apis.h"
#include "pages/page_fixture.h"
#include "state/global_tasks.h"
#include "support/look_ups.h"
#include "transfer/pending_polling.h"
#include "screens/navigator.h"

#include <QFile>

#include <algorithm>
#include <QTest>

class FullNodeWorld
{
public:
    static constexpr qint64 kCoin = 1000000000;
    static inline const QString kAliceWords = QStringLiteral(
        "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about");
    static inline const QString kBobWords =
        QStringLiteral("legal winner thank year wave sausage worth useful legal winner thank yellow");

    PageFixture f;
    CreateWalletEntity alice;
    QString bobAddress;

    bool start(QString *error)
    {
        if (!f.start(error))
            return false;
        bobAddress = PageFixture::addressOf(kBobWords);
        return load(QStringLiteral("chain.json"));
    }

    // A fresh store, stack and wallet, and the full-node instance's state
    // as the chain fixture has it.
    bool renew()
    {
        // No application of an earlier test: what it left pending is settled
        // (the full-node state takes it on its next read), then every record goes.
        if (!f.renew() || !settle() || f.chain.adminGet(QStringLiteral("/admin/fullnode")).is_null()
            || !load(QStringLiteral("chain.json")) || !setFullNode({{"records", Json::array()}}))
            return false;
        alice = f.addWallet({.name = QStringLiteral("Alice"), .words = kAliceWords});
        storeInstances();
        return fund(alice.walletAddress, f.chain);
    }

    // The chain started afresh on its ports (it keeps nothing), with the
    // full-node state of chain.json and the wallets' coins as before; the
    // device keeps its store.
    bool restartChain(const QStringList &wallets)
    {
        QString error;
        if (!f.chain.restart(&error)) {
            qWarning().noquote() << "restart:" << error;
            return false;
        }
        if (!load(QStringLiteral("chain.json")) || !setFullNode({{"records", Json::array()}}))
            return false;
        return std::all_of(wallets.cbegin(), wallets.cend(),
                           [this](const QString &address) { return fund(address, f.chain); });
    }

    // The wallet the session pays from, as the wallet switch makes it.
    static void useWallet(const CreateWalletEntity &wallet)
    {
        GlobalDefine::setSelectedWalletId(wallet.id);
        Session::instance()->setWallet(wallet);
    }

    // A network of the user's own on the first chain's bases, stored and
    // made the active one.
    bool useOwnNetwork(const QString &name) const
    {
        NodeEntity row = GlobalTasks::builtInNetwork(QStringLiteral("Mainnet"));
        row.networkName = name;
        row.selectNode = name;
        if (!DBUtil::instance().putNodeNetwork(row))
            return false;
        f.useNetwork(name);
        return true;
    }
    // Renames the active network as the network settings do: its row, and
    // the name it stays active under.
    static bool renameActiveNetwork(const QString &name)
    {
        const auto rows = DBUtil::instance().queryNodeBySelectName(GlobalDataSp::getCurrentNodeNetwork());
        if (!rows || rows->isEmpty())
            return false;
        NodeEntity row = rows->constFirst();
        row.networkName = name;
        row.selectNode = name;
        if (!DBUtil::instance().updateNodeNetwork(row))
            return false;
        GlobalDataSp::putCurrentNodeNetwork(name);
        return true;
    }

    // A fixture of tools/devnet/fixtures/full_node, loaded into the chain
    // (the first network's unless another is named).
    bool load(const QString &name, const DevnetProcess *chain = nullptr) const
    {
        QFile file(QStringLiteral(CORVID_SOURCE_DIR "/tools/devnet/fixtures/full_node/") + name);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const Json fixture = Json::parse(file.readAll().toStdString(), nullptr, false);
        return !fixture.is_discarded()
               && !(chain ? *chain : f.chain).admin(QStringLiteral("/admin/fixture"), fixture).is_null();
    }

    // A second network ("Kelnet") on a chain of its own, started on first
    // use: the full-node state of chain.json with the service records
    // given, the wallet funded as on the first. It becomes the active
    // network; useFirstNetwork() goes back.
    DevnetProcess other;
    bool useOtherNetwork(const Json &records = Json::array())
    {
        QString error;
        if (other.base("node").isEmpty() && !other.start(&error)) {
            qWarning().noquote() << "second network:" << error;
            return false;
        }
        if (!load(QStringLiteral("chain.json"), &other)
            || other.admin(QStringLiteral("/admin/fixture"), {{"fullNode", {{"records", records}}}}).is_null()
            || !fund(alice.walletAddress, other))
            return false;
        other.clearRequests();
        f.useNetwork(QStringLiteral("Kelnet"), &other);
        return true;
    }
    void useFirstNetwork() const { f.useNetwork(QStringLiteral("Mainnet")); }
    bool setFullNode(const Json &section) const
    {
        return !f.chain.admin(QStringLiteral("/admin/fixture"), {{"fullNode", section}}).is_null();
    }
    // Settles every pending transaction.
    bool settle() const { return !f.chain.admin(QStringLiteral("/admin/advance"), {{"blocks", 1}}).is_null(); }
    // Settles them once the step's watch of its payment has set its next
    // look-up, and moves the clock to it.
    bool settleWhenLookedUp(const QObject *step)
    {
        if (!lookUpSet(f.clock, step->findChild<PendingPolling *>()) || !settle())
            return false;
        f.clock.advance(PendingPolling::kPollDelayMs);
        return true;
    }

    Navigator &navigator() { return f.navigator(); }

    template<typename T>
    T *openRoute(const QString &route, const QVariantMap &arguments = {})
    {
        if (!navigator().replaceAll(route, arguments))
            return nullptr;
        return top<T>();
    }
    template<typename T>
    T *top()
    {
        return f.top<T>();
    }
    template<typename T>
    T *waitForTop(const QString &route)
    {
        return f.waitFor(route) ? top<T>() : nullptr;
    }

    // The index row step 3 keeps for the beneficiary's application.
    bool keepIndexRow(const QString &beneficiary, qint64 indexId) const
    {
        FullNodeIndexIdEntity row;
        row.name = QStringLiteral("FullNodeIndex_") + beneficiary + QStringLiteral("_FNC");
        row.indexId = indexId;
        return DBUtil::instance().putOneFullNodeIndexIdEntity(row).ok();
    }
    QList<FullNodeIndexIdEntity> indexRows(const QString &beneficiary) const
    {
        const auto rows = DBUtil::instance().findFullNodeIndexIdByName(QStringLiteral("FullNodeIndex_") + beneficiary + QStringLiteral("_FNC"));
        return rows ? *rows : QList<FullNodeIndexIdEntity>{};
    }

    // The kinds of the local records of the wallet's transactions on the
    // full-node instance, oldest first.
    QList<qint64> recordKinds() const
    {
        QList<qint64> kinds;
        for (qint64 token : {1, 2, 3, 7, 16}) {
            const auto records = DBUtil::instance().findTransRecordByWalletAndToken(alice.walletAddress, token);
            for (const WalletTransRecordEntity &record : records ? *records : QList<WalletTransRecordEntity>{})
                if (record.instanceName == QStringLiteral("FNC") && record.instanceId == 4)
                    kinds << record.tansType;
        }
        std::sort(kinds.begin(), kinds.end());
        return kinds;
    }

    // A local record of a first payment (kind 6) in MUVO by the wallet, as
    // the road keeps one before the mail leaves.
    bool storeFirstPayment(const QString &hash) const
    {
        WalletTransRecordEntity record;
        record.instanceName = QStringLiteral("FNC");
        record.instanceId = 4;
        record.tokenName = QStringLiteral("MUVO");
        record.tokenId = 2;
        record.walletAddress = alice.walletAddress;
        record.tansType = 6;
        record.hash = hash;
        return DBUtil::instance().putOneTransRecordEntity(record).ok();
    }

    // The hash of the wallet's local record of the kind kept last.
    QString newestHash(qint64 tansType) const
    {
        const auto newest = DBUtil::instance().findNewestTransRecord(alice.walletAddress, tansType, 4);
        return newest && newest->has_value() ? (*newest)->hash : QString();
    }

    // Changes what the explorer's row of a hash (and the node's record,
    // where it has the member) says: members set, members left out.
    bool overrideRow(const QString &hash, const Json &set, const Json &remove = Json::array()) const
    {
        return !f.chain.admin(QStringLiteral("/admin/row"), {{"hash", hash.toStdString()}, {"set", set}, {"remove", remove}})
                    .is_null();
    }

    // The explorer and the node's detail keep a hash the node takes from
    // now on to themselves for its first `lookups` look-ups.
    bool lag(int lookups) const { return !f.chain.admin(QStringLiteral("/admin/lag"), {{"lookups", lookups}}).is_null(); }

    // The account's count of taken heights on a counter (instance, token).
    qint64 counter(qint64 instance, qint64 token) const
    {
        auto future = Apis::getInstanceTxHeight(instance, alice.walletAddress, token);
        return QTest::qWaitFor([&] { return future.isFinished(); }, 10000) && future.result().ok()
                   ? future.result().value()
                   : -1;
    }

    // A service record of a beneficiary's application whose first payment
    // is in (and maybe its second), owned by the wallet.
    Json application(const QString &beneficiary, qint64 id, const QString &kind, const QString &project,
                     qint64 paidTovc = 0, bool enabled = false) const
    {
        return {{"id", id}, {"beneficiaryAddress", beneficiary.toStdString()},
                {"ownerAddress", alice.walletAddress.toStdString()}, {"applyType", kind.toStdString()},
                {"deviceProjectName", project.toStdString()}, {"paidMuvo", 3 * kCoin}, {"paidToken", 3 * kCoin},
                {"requiredTovc", 10 * kCoin}, {"requiredMixedToken", 10 * kCoin}, {"paidTovc", paidTovc},
                {"paidMixedToken", paidTovc}, {"enabled", enabled}};
    }
    bool setApplications(const Json &records) const { return setFullNode({{"records", records}}); }

    // The service's record of the address, as the lookup answers it.
    Json record(const QString &beneficiary) const
    {
        const Json state = f.chain.adminGet(QStringLiteral("/admin/fullnode"));
        for (const Json &row : state.value("records", Json::array()))
            if (row.value("beneficiaryAddress", std::string()) == beneficiary.toStdString())
                return row;
        return nullptr;
    }

    // The coins a wallet pays the applications of every kind with, on the full-node instance.
    static bool fund(const QString &address, const DevnetProcess &chain)
    {
        const QList<std::pair<qint64, qint64>> funds{{1, 100 * kCoin}, {2, 10 * kCoin}, {3, 5 * kCoin},
                                                    {7, 10 * kCoin}, {16, 1000 * kCoin}};
        for (const auto &[token, units] : funds)
            if (chain.admin(QStringLiteral("/admin/faucet"), {{"address", address.toStdString()},
                                                               {"units", units}, {"instance", 4}, {"token", token}})
                    .is_null())
                return false;
        return true;
    }

private:
    void storeInstances()
    {
        const auto instance = [](qint64 id, const QString &symbol, qint64 token) {
            InstanceListEntity entity;
            entity.symbol = symbol;
            entity.name = symbol;
            entity.appName = symbol;
            entity.instanceId = id;
            entity.tokenId = token;
            entity.isCurrent = id == 4;
            return entity;
        };
        QList<InstanceListEntity> instances{
            instance(1, QStringLiteral("TOVC"), 1), instance(2, QStringLiteral("MUVO"), 2),
            instance(3, QStringLiteral("NIXO"), 3), instance(4, QStringLiteral("FNC"), 40),
            instance(7, QStringLiteral("SOVA"), 7), instance(16, QStringLiteral("DRAV"), 16)};
        if (!DBUtil::instance().replaceInstanceList(instances))
            qFatal("instances not stored");
        f.services.session->setInstance(instances[3]);
        GlobalDefine::setNativeTokenId(1);
    }
};
