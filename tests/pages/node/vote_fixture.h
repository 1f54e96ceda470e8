#pragma once

// The vote lists' world: the shared page fixture on the real route table,
// the local chain's governance state (thirty candidates, 27 votes), the
// coins' instances cached, a current wallet, and helpers that vote through
// the governance road, set the node's answers, move the chain and read what
// it was asked.

#include "net/apis.h"
#include "net/context_data.h"
#include "net/models/wallet_node_vote_entity.h"
#include "pages/node/wallet_ecology_vote_list_controller.h"
#include "pages/page_fixture.h"
#include "transfer/governance_action.h"

#include <QTest>

class VoteFixture
{
public:
    static constexpr qint64 kCoin = 1000000000;
    static constexpr qint64 kGas = 1000000;   // the vote instance's fee
    static constexpr qint64 kVoteInstance = 5;
    static constexpr qint64 kDrav = 16;       // DRAV's instance and token
    static constexpr qint64 kLockBlocks = 100;   // a new vote unlocks this many blocks after its own

    PageFixture f;
    CreateWalletEntity wallet;

    bool start(QString *error)
    {
        if (!f.start(error))
            return false;
        f.navigator();
        return reset(error);
    }

    // The governance state as the fixture has it, the coins cached (DRAV
    // only when asked), no answer or fault in its way.
    bool reset(QString *error, bool cacheDrav = true)
    {
        f.chain.clearFaults();
        f.chain.admin(QStringLiteral("/admin/answers/reset"));
        if (!f.loadChainFixture(QStringLiteral("governance/governance.json"))) {
            *error = QStringLiteral("the governance fixture was not loaded");
            return false;
        }
        if (!storeCoins(cacheDrav)) {
            *error = QStringLiteral("instances not stored");
            return false;
        }
        return true;
    }

    // The chain's TOVC, MUVO, SOVA and DRAV instances, TOVC current.
    static bool storeCoins(bool withDrav)
    {
        QList<InstanceListEntity> instances;
        for (const auto &[id, symbol] : QList<std::pair<qint64, QString>>{
                 {1, QStringLiteral("TOVC")}, {2, QStringLiteral("MUVO")}, {7, QStringLiteral("SOVA")}, {kDrav, QStringLiteral("DRAV")}}) {
            if (id == kDrav && !withDrav)
                continue;
            InstanceListEntity entity;
            entity.symbol = entity.name = entity.appName = symbol;
            entity.instanceId = id;
            entity.tokenId = id;
            entity.isCurrent = id == 1;
            instances << entity;
        }
        if (!DBUtil::instance().replaceInstanceList(instances))
            return false;
        Session::instance()->setInstance(instances.first());
        GlobalDefine::setNativeTokenId(1);
        return true;
    }

    // A new current wallet with TOVC for fees and `drav` DRAV on the vote instance.
    void newWallet(qint64 drav = 0)
    {
        wallet = f.addWallet({.name = QStringLiteral("Voter"), .units = 5 * kCoin, .instance = kVoteInstance});
        f.fund(wallet.walletAddress, drav, kVoteInstance, kDrav);
    }

    // The wallet's vote of `coins` DRAV for the first candidate, through the
    // governance road on the lists' screen, settled in the next block.
    // Its code (the vote transaction's hash), or empty when it failed.
    QString castVote(qint64 coins)
    {
        auto *screen = f.openRoute<WalletEcologyVoteListController>(QStringLiteral("/voteHistory"));
        if (!screen)
            return {};
        GovernanceAction vote;
        vote.instance = kVoteInstance;
        vote.instanceType = InstanceType::DApp;
        vote.eventType = TxEventType::SUPERNODE_VOTE;
        vote.token = kDrav;
        vote.amount = Decimal(coins);
        vote.gas = kGas;
        vote.context = ContextData::of(WalletNodeVoteEntity{wallet.walletAddress, kDrav, wallet.walletAddress,
                                                            firstCandidate(), coins * kCoin});
        vote.balances.mustCover(BalanceRow::byId(kDrav), Decimal(coins), {QStringLiteral("drav_not_enough")});
        vote.resultFlag = QStringLiteral("isVote");
        f.passwordEntries = {CoreFixture::kPassword};
        GovernanceRoad::travel(*screen, vote, wallet);
        if (!f.waitFor(QStringLiteral("/successSend"), 20000))
            return {};
        advance(1);
        f.navigator().back();
        return lastBroadcastHash();
    }

    QString firstCandidate() const
    {
        const Json state = f.chain.adminGet(QStringLiteral("/admin/governance"));
        return QString::fromStdString(state["candidates"][0].value("candidateAddress", std::string()));
    }

    // The hash of the wallet's vote as the chain keeps it.
    QString lastBroadcastHash() const
    {
        const Json state = f.chain.adminGet(QStringLiteral("/admin/governance"));
        QString hash;
        for (const Json &vote : state["votes"])
            if (QString::fromStdString(vote.value("voteAddress", std::string())) == wallet.walletAddress)
                hash = QString::fromStdString(vote.value("hash", std::string()));
        return hash;
    }

    // The node's answer of a "module.method" replaced.
    void answer(const char *endpoint, const Json &json) const
    {
        f.chain.admin(QStringLiteral("/admin/answers"), {{"endpoint", endpoint}, {"answer", json}});
    }

    qint64 height() const { return f.chain.adminGet(QStringLiteral("/admin/state")).value("blockHeight", qint64(0)); }

    qint64 advance(qint64 blocks) const
    {
        return f.chain.admin(QStringLiteral("/admin/advance"), {{"blocks", blocks}}).value("blockHeight", qint64(0));
    }

    // The wallet's balance of the token on the vote instance, in base units.
    qint64 balance(qint64 token) const
    {
        auto future = Apis::getUsedTokenBalanceDetail(kVoteInstance, wallet.walletAddress);
        if (!QTest::qWaitFor([&] { return future.isFinished(); }, 10000) || !future.result().ok())
            return -1;
        for (const auto &row : future.result().value().data.value_or(QList<GetUsedTokenBalanceDetailEntity::Datum>()))
            if (row.tokenId == QString::number(token))
                return Decimal::parse(row.tokenBalance.value_or(QStringLiteral("0")))->movePoint(9).integerPart().toInt64().value_or(-1);
        return 0;
    }

    // How often the chain was asked for the endpoint ("module.method" of the
    // node API, or a path) since the requests were last cleared.
    int asked(const QString &endpoint) const { return f.chain.asked(endpoint); }

    // The broadcasts since the requests were last cleared, as their transaction contexts.
    QList<Json> broadcastContexts() const
    {
        QList<Json> contexts;
        for (const Json &request : f.chain.requests())
            if (request.value("path", std::string()) == "/broadcast/mail/tx/v2") {
                const Json mail = JsonRecord::parse(request["form"].value("mail", std::string()));
                const Json body = JsonRecord::parse(mail.value("body", std::string()));
                contexts << JsonRecord::parse(body.value("context", std::string()));
            }
        return contexts;
    }

    // The wallet's local send records of the kind.
    QList<WalletTransRecordEntity> records(qint64 tansType) const
    {
        QList<WalletTransRecordEntity> kept;
        for (const qint64 token : {qint64(1), qint64(7), kDrav}) {
            const auto all = DBUtil::instance().findTransRecordByWalletAndToken(wallet.walletAddress, token);
            for (const WalletTransRecordEntity &record : all ? *all : QList<WalletTransRecordEntity>())
                if (record.tansType == tansType)
                    kept << record;
        }
        return kept;
    }

    // A vote as the node answers it.
    static Json vote(const std::optional<QString> &hash, std::optional<qint64> instance, std::optional<qint64> unlockHeight,
                     qint64 amount = 2500000000)
    {
        Json json = {{"voteTx", "0xfeed"},
                     {"blockHeight", 1},
                     {"voteAddress", "NVoterVoterVoterVoterVoterVoter12"},
                     {"beneficiaryAddress", "NVoterVoterVoterVoterVoterVoter12"},
                     {"nominateAddress", "NCandidateOneCandidateOneCandid01"},
                     {"amount", amount},
                     {"cancelTx", nullptr},
                     {"withdrawTx", nullptr}};
        json["hash"] = hash ? Json(hash->toStdString()) : Json(nullptr);
        json["voteInstance"] = instance ? Json(*instance) : Json(nullptr);
        json["unlockHeight"] = unlockHeight ? Json(*unlockHeight) : Json(nullptr);
        return json;
    }

    // A row's value as the page shows it.
    static QString shown(RecordListModelBase &rows, int row, const char *role = "value")
    {
        return rows.shown(row, role).toString();
    }

    static QString text(const char *key) { return Translator::instance().translate(QString::fromLatin1(key)); }
};
