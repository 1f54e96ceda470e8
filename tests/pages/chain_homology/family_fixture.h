#pragma once

// The consensus-family screens' world: the shared page fixture on the real
// route table (pages as plain objects), a current wallet made from fresh
// words with TOVC for the fee on the family's instance, and helpers that
// give it a DRAV vote or a membership through the chain's fixture, drive
// blocks and read what was kept and broadcast.

#include "net/apis.h"
#include "pages/chain_homology/consensus_family.h"
#include "pages/page_fixture.h"
#include "screens/navigator.h"

#include <QTest>

class FamilyFixture
{
public:
    static constexpr qint64 kCoin = 1000000000;
    static constexpr qint64 kDravInstance = 16;   // the vote coin DRAV's instance on the chain
    inline static const QString kCandidate = QStringLiteral("NCandidateOneCandidateOneCandid01");

    PageFixture f;
    CreateWalletEntity wallet;

    bool start(QString *error)
    {
        if (!f.startWithInstances(error))
            return false;
        f.navigator();
        return true;
    }

    // A new current wallet holding 10 TOVC on the family's instance.
    void newWallet()
    {
        wallet = f.addWallet({.name = QStringLiteral("Member"), .units = 10 * kCoin,
                              .instance = ConsensusFamily::kInstance});
    }

    // The chain's votes become this wallet's one DRAV vote of `units` (none
    // for 0) and its family the given members, each {"walletAddress", ...}.
    bool arrange(qint64 voteUnits, const Json &families = Json::array())
    {
        Json votes = Json::array();
        const qint64 height = this->height();
        if (voteUnits > 0)
            votes.push_back({{"voteInstance", kDravInstance},
                             {"voteAddress", wallet.walletAddress.toStdString()},
                             {"beneficiaryAddress", wallet.walletAddress.toStdString()},
                             {"nominateAddress", kCandidate.toStdString()},
                             {"amount", voteUnits},
                             {"hash", "0x" + wallet.walletAddress.right(12).toLower().toStdString()},
                             {"blockHeight", height},
                             {"unlockHeight", height + 100000}});
        const Json candidates = Json::array({{{"candidateAddress", kCandidate.toStdString()},
                                              {"pledgeAmount", 10000 * kCoin},
                                              {"blockHeight", 1},
                                              {"lockedBlockHeight", 100000},
                                              {"fromTx", "0xc001"},
                                              {"submitPrivateKey", false}}});
        const Json loaded = f.chain.admin(QStringLiteral("/admin/fixture"),
                                          {{"candidates", candidates}, {"votes", votes}, {"families", families}});
        if (loaded.is_null())
            qWarning("fixture: the chain refused the governance state");
        return !loaded.is_null();
    }

    // This wallet as a member that joined with its vote, `days` qualified.
    Json membership(qint64 days, const QString &joinTx = QStringLiteral("0x5e11")) const
    {
        return Json::array({{{"walletAddress", wallet.walletAddress.toStdString()},
                             {"deviceProjectName", "Pellam"},
                             {"joinTx", joinTx.toStdString()},
                             {"qualifiedDays", days},
                             {"level", 2}}});
    }

    QString current() { return f.navigator().current(); }

    template<typename Controller>
    Controller *top()
    {
        return f.top<Controller>();
    }

    qint64 height() const { return f.chain.adminGet(QStringLiteral("/admin/state")).value("blockHeight", qint64(0)); }

    // The chain's height after `blocks` more.
    qint64 advance(qint64 blocks)
    {
        return f.chain.admin(QStringLiteral("/admin/advance"), {{"blocks", blocks}}).value("blockHeight", qint64(0));
    }

    // The local send records of this wallet of the kind.
    QList<WalletTransRecordEntity> records(qint64 tansType) const
    {
        return PageFixture::sendRecords(wallet.walletAddress, tansType);
    }

    // The contexts of the transactions the chain was sent since its requests were cleared.
    QList<Json> broadcastContexts() const
    {
        QList<Json> contexts;
        for (const Json &body : f.broadcastBodies())
            contexts << JsonRecord::parse(body.value("context", std::string()));
        return contexts;
    }

    static QString text(const char *key) { return Translator::instance().translate(QString::fromLatin1(key)); }
};
