// The free lock's two actions as the governance road receives them: what is
// signed, kept and shown, the balance rules at their boundaries, and the
// contexts the confirmation sheets show.

#include "core/json/json_encoder.h"
#include "pages/lock_position/free_lock.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Rows = BalanceRule::Rows;

// Serves as both the sender and the address written into the lock's context, so one value is
// checked in two places.
const QString kAddress = u"NAliceAliceAliceAliceAliceAlice12"_s;
// In base units of nine decimals: 1000000 is 0.001 TOVC, the fee behind every boundary value in
// balanceRules_data().
constexpr qint64 kGas = 1000000;

GetUsedTokenBalanceDetailEntity::Datum row(const QString &id, const QString &name, const QString &balance)
{
    GetUsedTokenBalanceDetailEntity::Datum datum;
    datum.tokenId = id;
    datum.tokenName = name;
    datum.tokenBalance = balance;
    return datum;
}

// The hash is optional so that a test can hand over a lock that came without one.
LockPositionListEntity::Data lockRow(const std::optional<QString> &hash)
{
    LockPositionListEntity::Data data;
    data.hash = hash;
    return data;
}

// Comparing encoded text rather than parsed values makes key order and number format part of the
// expectation: 50 must not turn into 50.0.
QString contextText(const GovernanceAction &action)
{
    return JsonEncoder::standard().convert(action.context);
}

}

// Lets the data table carry Rows as a column. The macro specializes a Qt template, so it has to
// stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(BalanceRule::Rows)

class tst_FreeLock : public QObject
{
    Q_OBJECT

private slots:
    // Both actions go to the free-lock instance as a Core DAO_FREELOCK
    // transaction to "INSTANCE", with the gate that asks again.
    void intents_data()
    {
        QTest::addColumn<bool>("unlock");
        QTest::addColumn<qint64>("tansType");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("amount");
        // The call passes 90 and then 50, while the context names the price first, so swapped
        // arguments would show here. The amount travels in the intent, not in the context.
        QTest::newRow("lock") << false << qint64(7)
                              << uR"({"address":"%1","lockTovcPrice":50,"lockDay":90})"_s.arg(kAddress) << "12.5";
        QTest::newRow("unlock") << true << qint64(11) << uR"({"hash":"0x3c01"})"_s << "0";
    }

    void intents()
    {
        QFETCH(bool, unlock);
        QFETCH(qint64, tansType);
        QFETCH(QString, context);
        QFETCH(QString, amount);
        const GovernanceAction action = unlock ? FreeLock::unlock(lockRow(u"0x3c01"_s), kGas)
                                               : FreeLock::lock(kAddress, *Decimal::parse(u"12.5"_s), 90, 50, kGas);
        QCOMPARE(contextText(action), context);
        QCOMPARE(action.resultFlag, u"isLock"_s);
        // Empty secrets will do, because the test only reads the intent's fields and signs
        // nothing.
        const TransactionIntent intent = action.intent(kAddress, WalletSecrets{});
        QCOMPARE(intent.instance, qint64(18));
        QCOMPARE(intent.broadcastInstance, qint64(18));
        QVERIFY(intent.sign.instance == 18);
        QVERIFY(intent.sign.toInstance == 18);
        QVERIFY(intent.sign.instanceType == InstanceType::Core);
        QVERIFY(intent.sign.txEventType == TxEventType::DAO_FREELOCK);
        QCOMPARE(intent.receiver, u"INSTANCE"_s);
        QCOMPARE(intent.sender, kAddress);
        QCOMPARE(intent.token, qint64(1));
        QCOMPARE(intent.amount.toString(), amount);
        QVERIFY(intent.gas == kGas);
        QVERIFY(intent.pending == TransactionIntent::PendingStyle::HashAndTime);
        QCOMPARE(intent.gate.failureDialog->rightButton, u"verification_again"_s);
        // A failed QVERIFY leaves the test function, so the lines below never dereference a
        // missing record.
        QVERIFY(intent.record);
        QCOMPARE(intent.record->tansType, tansType);
        QCOMPARE(intent.record->instanceName, u"FreeLock"_s);
        QCOMPARE(intent.record->instanceId, qint64(18));
        QCOMPARE(intent.record->tokenName, u"TOVC"_s);
        QCOMPARE(intent.record->tokenId, qint64(1));
    }

    // Equal passes, one base unit short is refused; only the TOVC row of
    // token "1" counts (the last of several); no rows at all is its own refusal.
    void balanceRules_data()
    {
        QTest::addColumn<bool>("unlock");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<QString>("refusal");
        const auto tovc = [](const QString &balance) { return row(u"1"_s, u"TOVC"_s, balance); };
        // 12.5 to lock plus the 0.001 fee is exactly 12.501.
        QTest::newRow("lock: amount and fee") << false << Rows{tovc(u"12.501"_s)} << "";
        QTest::newRow("lock: one unit short") << false << Rows{tovc(u"12.500999999"_s)} << "tovc_not_enough";
        // Taking the first row or the sum would pass with 99 or 100; the last row's 1 does not
        // cover 12.501.
        QTest::newRow("lock: the last TOVC row") << false << Rows{tovc(u"99"_s), tovc(u"1"_s)} << "tovc_not_enough";
        // Each row matches at most half of the key: one has another id and name, the other the
        // right name under id 7. Since the list is not empty, the refusal is the plain one.
        QTest::newRow("lock: rows but no TOVC of token 1")
            << false << Rows{row(u"2"_s, u"MUVO"_s, u"99"_s), row(u"7"_s, u"TOVC"_s, u"99"_s)} << "tovc_not_enough";
        QTest::newRow("lock: no rows") << false << Rows{} << "tovc_not_enough_web";
        // An unlock moves no amount, so the fee alone is the threshold.
        QTest::newRow("unlock: the fee") << true << Rows{tovc(u"0.001"_s)} << "";
        QTest::newRow("unlock: one unit short") << true << Rows{tovc(u"0.000999999"_s)} << "tovc_not_enough";
        QTest::newRow("unlock: no rows") << true << Rows{} << "tovc_not_enough_web";
    }

    void balanceRules()
    {
        QFETCH(bool, unlock);
        QFETCH(Rows, rows);
        QFETCH(QString, refusal);
        const GovernanceAction action = unlock ? FreeLock::unlock(lockRow(u"0x3c01"_s), kGas)
                                               : FreeLock::lock(kAddress, *Decimal::parse(u"12.5"_s), 30, 20, kGas);
        // The fee goes in as a decimal: 1000000 scaled by nine places gives 0.001.
        const auto refused = action.balances.refusal(rows, Decimal(BigInteger(kGas), 9));
        // No refusal becomes an empty string, which matches the rows that expect to pass.
        QCOMPARE(refused ? refused->key : QString(), refusal);
    }

    void unlockOfALockWithoutHash()
    {
        // A missing hash is written as an empty string; the key stays in the context.
        QCOMPARE(contextText(FreeLock::unlock(lockRow(std::nullopt), kGas)), uR"({"hash":""})"_s);
        // Compared character by character: unlike the encoded context, this text has a space after
        // each colon and comma. The two literals join into one string, so the space ending the
        // first is needed.
        QCOMPARE(FreeLock::unlockContextText(QString()),
                 uR"({"instanceType": "Core", "eventType": "DAO_FREELOCK", "referrerInstance": 18, "referrerTx": "", )"
                 uR"("crossToInstance": 18, "data": {"hash": ""}, "txMark": {"clientName": "", "osName": ""}})"_s);
    }

    void plainNumbers_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // A whole number keeps one decimal place, and the small fee below must come out in plain
        // digits without an exponent.
        QTest::newRow("whole") << 200.0 << "200.0";
        QTest::newRow("half") << 150.5 << "150.5";
        QTest::newRow("fee") << 0.001 << "0.001";
        QTest::newRow("as it came") << 1234.5 << "1234.5";
        QTest::newRow("zero") << 0.0 << "0.0";
    }

    void plainNumbers()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(FreeLock::plainNumber(value), text);
    }
};

// Runs on a QCoreApplication, so no display is needed. The moc include has to follow because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_FreeLock)
#include "tst_free_lock.moc"
