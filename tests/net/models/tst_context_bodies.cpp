/*
 * Compares the JSON bodies placed in transaction contexts with golden texts, character by
 * character, since key order, nulls and number form are part of what gets signed. Bodies are
 * filled as entities, turned into compact text by written(), which also asks ContextData for its
 * own text, and compared in bodies(). Further tests place a body inside a full context and follow
 * a token deployment, whose text exists once with a null hash and once with the hash filled in.
 */
#include "core/sign/tx_context.h"
#include "net/context_data.h"
#include "net/models/chain_homology_apply_lock_entity.h"
#include "net/models/chain_homology_position_entity.h"
#include "net/models/pay_muvo_entity.h"
#include "net/models/token_deploy_entity.h"
#include "net/models/wallet_apply_lock_entity.h"
#include "net/models/wallet_lock_position_entity.h"
#include "net/models/wallet_node_vote_entity.h"
#include "net/models/wallet_vote_apply_entity.h"
#include "net/models/wallet_vote_cancel_entity.h"

#include "context_body_goldens.h"

#include <QTest>

namespace {

const QString kWallet = QStringLiteral("NQ4xJ8mZ2rT6vW9yB3cD5fG7hK1nP0sLua");
const QString kCandidate = QStringLiteral("NZ9aY8bX7cW6dV5eU4fT3gS2hR1iQ0jPkb");

// dump() without an indent writes no blanks or line breaks, which the golden texts rely on.
QByteArray compact(const Json &json) { return QByteArray::fromStdString(json.dump()); }

// The body's toJson as compact text; the wallet core must write the same
// text for it inside a transaction context, or the row is marked wrong.
template<typename Body>
QByteArray written(const Body &body)
{
    // The same JSON goes through two writers. When they differ, the result starts with "core
    // writes" and so cannot equal a golden text, and the failure message shows what the second
    // writer gave.
    const QByteArray text = compact(body.toJson());
    const QByteArray core = ContextData::text(body.toJson()).toUtf8();
    return core == text ? text : QByteArray("core writes ") + core;
}

// The token-deployment form's entity for 21 million coins.
TokenDeployEntity sampleToken()
{
    // The blanks and the line break around the texts are deliberate: the golden text has them
    // trimmed, in the address as well. The amount is in the smallest unit, 21,000,000 x 10^9 = 2.1
    // x 10^16, which fits 64 bits; the LL suffixes keep the product from overflowing a narrower
    // type.
    return TokenDeployEntity::forDeployment(QStringLiteral("  Corvid Coin "), QStringLiteral(" CVC"),
                                            QStringLiteral("A token for tests\n"), 21000000LL * 1000000000LL,
                                            QLatin1Char(' ') + kWallet);
}

// Both amounts are above 2^53, so they have to be written as integers; a real would appear in
// another form and could lose digits. One deployment amount fills both "amount" and
// "initialAmount".
const char *const kTokenBeforeHash =
    R"({"id":0,"instanceId":0,"name":"Corvid Coin","version":"1.0","author":"","instanceType":"Token",)"
    R"("hash":null,"symbol":"CVC","info":"A token for tests","logoUrl":"","logoBase64":"",)"
    R"("amount":21000000000000000,"initialAmount":21000000000000000,"initialTestNetAmount":0,)"
    R"("initialAddress":"NQ4xJ8mZ2rT6vW9yB3cD5fG7hK1nP0sLua","decimals":9,"tokenType":"FIXED",)"
    R"("tokenProtocol":"NORMAL","protocol":{"type":"NormalProtocol","protocolName":"NORMAL",)"
    R"("protocolVersion":"1.0","allowDecimal":true}})";

const char *const kTokenHash = "0x5f1c0a9e7d3b2a4c6e8f0a1b3c5d7e9f2a4b6c8d0e1f3a5b7c9d1e3f5a7b9c0d";

}

class tst_ContextBodies : public QObject
{
    Q_OBJECT

private slots:
    // Every body writes exactly its keys in wire order, null included.
    void bodies_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QByteArray>("golden");

        WalletNodeVoteEntity vote;
        vote.voteAddress = kWallet;
        vote.voteInstance = 1;
        vote.beneficiaryAddress = kWallet;
        vote.nominateAddress = kCandidate;
        vote.amount = 12LL * 1000000000LL;
        // The text is made here, while the row is added, so the row holds finished bytes and later
        // changes to the entity do not reach it.
        QTest::newRow("vote") << written(vote)
                              << QByteArray(R"({"voteAddress":"NQ4xJ8mZ2rT6vW9yB3cD5fG7hK1nP0sLua","voteInstance":1,)"
                                            R"("beneficiaryAddress":"NQ4xJ8mZ2rT6vW9yB3cD5fG7hK1nP0sLua",)"
                                            R"("nominateAddress":"NZ9aY8bX7cW6dV5eU4fT3gS2hR1iQ0jPkb","amount":12000000000})");
        // Fields never set keep their keys and are written as null; leaving them out would change
        // the text.
        QTest::newRow("vote unset") << written(WalletNodeVoteEntity{})
                                    << QByteArray(R"({"voteAddress":null,"voteInstance":null,"beneficiaryAddress":null,)"
                                                  R"("nominateAddress":null,"amount":null})");

        QTest::newRow("vote cancel") << written(WalletVoteCancelEntity{QStringLiteral("0xvote")})
                                     << QByteArray(R"({"voteHash":"0xvote"})");
        QTest::newRow("vote cancel unset") << written(WalletVoteCancelEntity{}) << QByteArray(R"({"voteHash":null})");
        QTest::newRow("candidacy") << written(WalletVoteApplyEntity{kWallet})
                                   << QByteArray(R"({"candidateAddress":"NQ4xJ8mZ2rT6vW9yB3cD5fG7hK1nP0sLua"})");

        // The price is given as an integer and written as 20, not as 20.0.
        QTest::newRow("lock") << written(WalletLockPositionEntity{kWallet, 20, 30})
                              << QByteArray(R"({"address":"NQ4xJ8mZ2rT6vW9yB3cD5fG7hK1nP0sLua","lockTovcPrice":20,"lockDay":30})");
        QTest::newRow("lock unset") << written(WalletLockPositionEntity{})
                                    << QByteArray(R"({"address":null,"lockTovcPrice":null,"lockDay":null})");

        // A lock row without a hash gives an empty text here, unlike the vote cancellation above,
        // which writes null.
        LockPositionListEntity::Data lockRow;
        QTest::newRow("unlock without code") << written(WalletApplyLockEntity::forLock(lockRow))
                                             << QByteArray(R"({"hash":""})");
        // The same row is used again with its hash filled in; the text of the previous row has
        // been made already and stays as it was.
        lockRow.hash = QStringLiteral("0xcode");
        QTest::newRow("unlock") << written(WalletApplyLockEntity::forLock(lockRow)) << QByteArray(R"({"hash":"0xcode"})");

        QTest::newRow("family join") << written(ChainHomologyPositionEntity{QStringLiteral("Pellam"), kWallet})
                                     << QByteArray(R"({"deviceProjectName":"Pellam","walletAddress":"NQ4xJ8mZ2rT6vW9yB3cD5fG7hK1nP0sLua"})");
        QTest::newRow("family leave") << written(ChainHomologyApplyLockEntity{kWallet})
                                      << QByteArray(R"({"walletAddress":"NQ4xJ8mZ2rT6vW9yB3cD5fG7hK1nP0sLua"})");

        PayMuvoEntity pay;
        pay.ownerAddress = kWallet;
        pay.beneficiaryAddress = kCandidate;
        pay.deviceProjectName = QStringLiteral("Varek");
        // The role is not chosen freely but follows from the project name, so both are set from
        // the same text.
        pay.nodeRole = PayMuvoEntity::nodeRoleFor(pay.deviceProjectName);
        QTest::newRow("full-node payment") << written(pay)
                                           << QByteArray(R"({"beneficiaryAddress":"NZ9aY8bX7cW6dV5eU4fT3gS2hR1iQ0jPkb",)"
                                                         R"("ownerAddress":"NQ4xJ8mZ2rT6vW9yB3cD5fG7hK1nP0sLua",)"
                                                         R"("nodeRole":"DPOS_EDGENODE","deviceProjectName":"Varek"})");
        // This body holds plain texts that start out empty, so its unset form shows "" where the
        // vote and the lock show null.
        QTest::newRow("full-node payment unset")
            << written(PayMuvoEntity{})
            << QByteArray(R"({"beneficiaryAddress":"","ownerAddress":"","nodeRole":"","deviceProjectName":""})");
    }

    void bodies()
    {
        QFETCH(QByteArray, json);
        QFETCH(QByteArray, golden);
        QCOMPARE(json, golden);
    }

    // The context the transaction builder signs holds the body's object.
    void bodyInsideTheSignedContext()
    {
        WalletLockPositionEntity lock{kWallet, 500, 1800};
        TxContext context;
        context.instanceType = InstanceType::Core;
        context.eventType = TxEventType::DAO_FREELOCK;
        context.referrerInstance = 18;
        context.crossToInstance = 18;
        // The body is handed over as an object. Given as a text it would appear in quotes with its
        // own quotes escaped, and the search below would fail.
        context.data = ContextData::of(lock);
        context.txMark = TxMarkService::newTxMark();
        // The keys on both sides are part of the search: "data" must follow another key, hold
        // exactly the body and be followed directly by "txMark".
        QVERIFY(context.toJson().contains(QStringLiteral(",\"data\":") + QString::fromUtf8(written(lock))
                                          + QStringLiteral(",\"txMark\":")));
    }

    void fullNodeRoles()
    {
        QCOMPARE(PayMuvoEntity::nodeRoleFor(QStringLiteral("Varek")), QStringLiteral("DPOS_EDGENODE"));
        QCOMPARE(PayMuvoEntity::nodeRoleFor(QStringLiteral("Pellam")), QStringLiteral("DPOS_FULLNODE"));
        // A name that is neither of the two projects above still gets a role, the same as Pellam.
        QCOMPARE(PayMuvoEntity::nodeRoleFor(QStringLiteral("TOVC")), QStringLiteral("DPOS_FULLNODE"));
    }

    void paymentText()
    {
        // The members are filled in order, owner first, while toString() prints the beneficiary
        // first. Two different short values make a mix-up of the two visible.
        PayMuvoEntity pay{QStringLiteral("No"), QStringLiteral("Nb"), QStringLiteral("DPOS_FULLNODE"),
                          QStringLiteral("Pellam")};
        QCOMPARE(pay.toString(), QStringLiteral("PayMuvoEntity{beneficiaryAddress='Nb', ownerAddress='No', "
                                                "nodeRole='DPOS_FULLNODE', deviceProjectName='Pellam'}"));
    }

    // The deployment text is hashed with a null hash, then carries the hash
    // at the same (seventh) place; nothing else changes.
    void tokenDeploymentBeforeAndAfterHash()
    {
        TokenDeployEntity token = sampleToken();
        // The text written by toRawJson() and the compacted toJson() must be the same bytes,
        // because a hash taken over one has to hold for the other.
        QCOMPARE(token.toRawJson(), QString::fromUtf8(kTokenBeforeHash));
        QCOMPARE(compact(token.toJson()), QByteArray(kTokenBeforeHash));

        token.hash = QString::fromLatin1(kTokenHash);
        QString after = QString::fromUtf8(kTokenBeforeHash);
        // The expected text is made from the first golden text by changing this one place, so a
        // second difference in the output fails the comparison.
        after.replace(QStringLiteral("\"hash\":null"), QStringLiteral("\"hash\":\"%1\"").arg(QLatin1String(kTokenHash)));
        QCOMPARE(token.toRawJson(), after);

        const Json written = token.toJson();
        auto key = written.begin();
        // Six steps from the first key lead to the seventh: id, instanceId, name, version, author
        // and instanceType come before it. This works only because the object keeps its keys in
        // the order they were written.
        std::advance(key, 6);
        QCOMPARE(key.key(), std::string("hash"));
        QCOMPARE(written.size(), std::size_t(19));
    }

    void tokenDeploymentWithoutProtocol()
    {
        TokenDeployEntity token = sampleToken();
        // The key must stay at the end with null as its value, not vanish with the record it held.
        token.protocol.reset();
        QVERIFY(token.toRawJson().endsWith(QString::fromUtf8(Goldens::endsWithNullProtocol)));
    }

    // Texts take the standard escapes; other characters pass unchanged.
    void tokenDeploymentEscapes()
    {
        TokenDeployEntity token;
        token.name = QStringLiteral("A\"b\\c/d");
        token.info = QStringLiteral("line\nnext\ttab") + QChar(0x01) + QStringLiteral("币 ü");
        const QString raw = token.toRawJson();
        QVERIFY(raw.contains(QString::fromUtf8(Goldens::nameEscaped)));
        QVERIFY(raw.contains(QString::fromUtf8(Goldens::infoEscaped)));
        // Shows that no blank follows a colon or a comma. That holds as a check only while the
        // texts set above contain neither pair themselves.
        QVERIFY(!raw.contains(QStringLiteral(": ")) && !raw.contains(QStringLiteral(", ")));
    }
};

// The tests need an application object at most, never a window.
QTEST_GUILESS_MAIN(tst_ContextBodies)
#include "tst_context_bodies.moc"
