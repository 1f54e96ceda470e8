#pragma once

// The vote form's world: the shared page fixture on the real route table
// (pages as plain objects), the chain's instances stored as the start-up
// stores them, a current wallet made from fresh words, and helpers that
// drive the chain (answers, blocks, balances) and read the vote cache.

#include "net/apis.h"
#include "pages/node/node_vote.h"
#include "pages/node/node_vote_controller.h"
#include "pages/page_fixture.h"
#include "screens/navigator.h"
#include "state/global_tasks.h"
#include "store/db_util.h"

#include <QTest>

class NodeVoteFixture
{
public:
    static constexpr qint64 kCoin = 1000000000;

    PageFixture f;
    CreateWalletEntity wallet;

    bool start(QString *error)
    {
        if (!f.start(error))
            return false;
        f.navigator();
        return storeChainInstances(error);
    }

    // The chain's governance state (thirty candidates, the vote coins and
    // their maxima), then its instances stored.
    bool loadGovernance(QString *error)
    {
        if (!f.chain.loadFixtureFile(QStringLiteral("governance/governance.json"), error))
            return false;
        return storeChainInstances(error);
    }

    // The chain counts the current wallet an activated full node online:
    // it may vote.
    bool allowVoting() const { return setStatus(true, true, true); }
    bool setStatus(bool fullNode, bool enabled, bool online) const
    {
        const Json status{{"address", wallet.walletAddress.toStdString()},
                          {"isFullNode", fullNode},
                          {"isEnabled", enabled},
                          {"isOnline", online}};
        return !f.chain.admin(QStringLiteral("/admin/fixture"), {{"nodeStatus", Json::array({status})}}).is_null();
    }

    // The chain's instance list, stored as the network reload stores it.
    bool storeChainInstances(QString *error = nullptr)
    {
        auto stored = GlobalTasks::initInstanceList();
        if (QTest::qWaitFor([&] { return stored.isFinished(); }, 10000) && stored.result())
            return true;
        if (error)
            *error = QStringLiteral("the chain's instances were not stored");
        return false;
    }

    // The instance of the coin as stored.
    static std::optional<InstanceListEntity> instanceOf(const QString &coin)
    {
        const auto rows = DBUtil::instance().getInstanceBySymbol(coin);
        return rows && !rows.value().isEmpty() ? std::optional(rows.value().first()) : std::nullopt;
    }

    // A new current wallet.
    void newWallet() { wallet = f.addWallet({.name = QStringLiteral("Voter")}); }

    // Credits whole coins of the coin on the vote instance.
    bool fundVotes(const QString &coin, qint64 coins)
    {
        const auto instance = instanceOf(coin);
        return instance && f.fund(wallet.walletAddress, coins * kCoin, NodeVote::kInstance, instance->tokenId);
    }

    // The form on its route with its loads done.
    WalletEcologyNodeVoteController *openForm()
    {
        auto *form = f.openRoute<WalletEcologyNodeVoteController>(QStringLiteral("/nodeVoting"));
        return form && waitLoaded(form) ? form : nullptr;
    }

    static bool waitLoaded(WalletEcologyNodeVoteController *form)
    {
        return QTest::qWaitFor(
                [form] {
                    return form->isBalanceLoaded() && form->isCandidatesLoaded() && form->isMaxVotesLoaded()
                           && form->isCheckTimeLoaded() && form->isGasLoaded();
                },
                10000);
    }

    // Replaces one endpoint's answer; nullopt puts the chain's own back.
    void answer(const QString &endpoint, const std::optional<Json> &answer) const
    {
        Json body{{"endpoint", endpoint.toStdString()}};
        if (answer)
            body["answer"] = *answer;
        else
            body["remove"] = true;
        f.chain.admin(QStringLiteral("/admin/answers"), body);
    }

    // The requests the chain received for a node method ("vote.getCandidateList").
    int requestsOf(const QString &method) const { return f.chain.asked(method); }

    // The wallet's vote counter of a coin as the node reads it; -1 unread.
    qint64 counterOf(const QString &coin) const
    {
        const auto instance = instanceOf(coin);
        if (!instance)
            return -1;
        auto count = Apis::getInstanceTxHeight(NodeVote::kInstance, wallet.walletAddress, instance->tokenId, false);
        if (!QTest::qWaitFor([&] { return count.isFinished(); }, 10000) || !count.result().ok())
            return -1;
        return count.result().value();
    }

    // Moves the wallet's vote counter of a coin on, as votes of another
    // device would.
    bool moveCounter(const QString &coin, qint64 by) const
    {
        return counterCall(QStringLiteral("/admin/counter"), coin, {{"by", by}});
    }

    // Makes the node's reads of the wallet's vote counter of a coin lag
    // `behind` its count, until faults are cleared.
    bool lagCounter(const QString &coin, qint64 behind) const
    {
        return counterCall(QStringLiteral("/admin/counter-lag"), coin, {{"behind", behind}, {"reads", -1}});
    }

    qint64 advance(qint64 blocks)
    {
        return f.chain.admin(QStringLiteral("/admin/advance"), {{"blocks", blocks}}).value("blockHeight", qint64(0));
    }

    // The wallet's balance of a token on an instance, in base units.
    qint64 balance(qint64 instance, const QString &tokenName)
    {
        auto future = Apis::getUsedTokenBalanceDetail(instance, wallet.walletAddress);
        if (!QTest::qWaitFor([&] { return future.isFinished(); }, 10000) || !future.result().ok())
            return -1;
        for (const auto &row : future.result().value().data.value_or(QList<GetUsedTokenBalanceDetailEntity::Datum>()))
            if (row.tokenName == tokenName)
                return std::llround(row.tokenBalance.value_or(QStringLiteral("0")).toDouble() * kCoin);
        return 0;
    }

    static QList<NodeVoteEntity> cacheRows(qint64 type)
    {
        const auto rows = DBUtil::instance().queryNodeVoteInfoType(type);
        return rows ? rows.value() : QList<NodeVoteEntity>();
    }

    // An administration call on the wallet's vote counter of a coin; both
    // answer the counter's true height.
    bool counterCall(const QString &path, const QString &coin, Json body) const
    {
        const auto instance = instanceOf(coin);
        if (!instance)
            return false;
        body["instance"] = NodeVote::kInstance;
        body["address"] = wallet.walletAddress.toStdString();
        body["token"] = instance->tokenId;
        return f.chain.admin(path, body).contains("height");
    }

    static QString text(const char *key) { return Translator::instance().translate(QString::fromLatin1(key)); }
    static QString text(const char *key, const QVariantList &args)
    {
        return Translator::instance().translate(QString::fromLatin1(key), args);
    }
};
