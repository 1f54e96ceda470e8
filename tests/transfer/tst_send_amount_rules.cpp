/*
 * Table-driven checks of SendAmountRules, which is built from a native flag, an optional balance
 * and a fee. Qt Test feeds the rows of each _data() slot, one at a time, to the slot of the same
 * name, which compares a reason key or a written amount as text. The same typed amount is put to
 * judged(), the hint beside the field, and to refusal(), the answer when sending; the two differ
 * on empty text and in the key for too large an amount. The class has no members, so rows can't
 * influence each other.
 */
#include "transfer/send_amount_rules.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// The parse result is dereferenced unchecked, so pass only text that Decimal::parse accepts.
Decimal dec(const char *text) { return *Decimal::parse(QString::fromLatin1(text)); }
}

// What the field says, "send all" and the refusals, in exact decimals.
class tst_SendAmountRules : public QObject
{
    Q_OBJECT

private slots:
    // What the field says about the amount typed so far, judged against
    // what the coin may spend: the typed text is never rewritten, an amount
    // that cannot go says why.
    void problems_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("balance");
        QTest::addColumn<QString>("typed");
        // An empty cell matches a null reason too, because QString compares null and empty as
        // equal.
        QTest::addColumn<QString>("problem");   // empty: none
        QTest::newRow("empty says nothing") << "TOVC" << "5" << "" << "";
        QTest::newRow("within the balance") << "TOVC" << "1.5" << "1.2" << "";
        // The limit is inclusive: 1.5 less the fee of 0.01 is 1.49, and 1.49 still passes while
        // 1.491 in the next row does not.
        QTest::newRow("exactly the balance less the fee") << "TOVC" << "1.5" << "1.49" << "";
        QTest::newRow("over the balance less the fee") << "TOVC" << "1.5" << "1.491" << "amount_above_balance_with_fee";
        // 0.005 less 0.01 is below zero, so no amount fits, however small.
        QTest::newRow("balance below the fee") << "TOVC" << "0.005" << "0.001" << "amount_above_balance_with_fee";
        QTest::newRow("no balance") << "TOVC" << "0.0" << "1" << "amount_above_balance_with_fee";
        QTest::newRow("token, all of it") << "DRAV" << "10" << "10" << "";
        QTest::newRow("token over its balance") << "DRAV" << "10" << "12" << "amount_above_balance";
        // The balance is smaller than the fee of 0.01, yet 0.001 passes: the fee is not taken from
        // a token's balance.
        QTest::newRow("token below the fee keeps") << "DRAV" << "0.005" << "0.001" << "";
        QTest::newRow("zero") << "TOVC" << "5" << "0" << "send_amount_invalid";
        QTest::newRow("zero with decimals") << "TOVC" << "5" << "0.000" << "send_amount_invalid";
        QTest::newRow("nine decimals") << "TOVC" << "5" << "0.000000001" << "";
        // Nine decimals is the finest amount accepted. The next row also has ten digits after the
        // point but passes, since its last one is a zero that adds nothing to the value.
        QTest::newRow("ten decimals") << "TOVC" << "5" << "0.0000000001" << "send_amount_invalid";
        QTest::newRow("ten decimals, the last zero") << "TOVC" << "5" << "0.1000000000" << "";
        QTest::newRow("trailing point") << "TOVC" << "5" << "3." << "";
        // A 1 and 64 zeros make 65 digits. The amount is far above the balance as well, so this
        // row also fixes that the digit count is reported first.
        QTest::newRow("65 digits") << "TOVC" << "5" << "1" + QString(64, u'0') << "amount_too_many_digits";
        QTest::newRow("not a number") << "TOVC" << "5" << "1.2.3" << "send_amount_invalid";
        // 0.1 + 0.2 in binary would be 0.30000000000000004.
        QTest::newRow("exact, no binary rounding") << "TOVC" << "0.31" << "0.3" << "";
    }

    void problems()
    {
        QFETCH(QString, symbol);
        QFETCH(QString, balance);
        QFETCH(QString, typed);
        QFETCH(QString, problem);
        // The fee is 0.01 for every row. The pointer from qPrintable lives until the end of the
        // full expression, long enough for dec to copy the text.
        const SendAmountRules rules(SendAmountRules::isNativeSymbol(symbol), dec(qPrintable(balance)), dec("0.01"));
        QCOMPARE(rules.judged(TypedAmount::fromText(typed)).reasonKey(), problem);
    }

    void sendAll_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("balance");
        QTest::addColumn<QString>("written");   // empty: nothing happens
        // The amount is written without padding, 1.49, unlike the eight decimals that
        // crossInstanceAll gives.
        QTest::newRow("native less the fee") << "TOVC" << "1.5" << "1.49";
        QTest::newRow("native below the fee") << "TOVC" << "0.005" << "";
        QTest::newRow("native zero") << "TOVC" << "0" << "";
        QTest::newRow("token, all of it") << "DRAV" << "10" << "10";
        QTest::newRow("token, nine decimals") << "DRAV" << "0.123456789" << "0.123456789";
    }

    void sendAll()
    {
        QFETCH(QString, symbol);
        QFETCH(QString, balance);
        QFETCH(QString, written);
        const SendAmountRules rules(SendAmountRules::isNativeSymbol(symbol), dec(qPrintable(balance)), dec("0.01"));
        // value_or turns "nothing to write" into an empty string, which is what the empty cells
        // stand for.
        QCOMPARE(rules.sendAll().value_or(QString()), written);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("fee");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("refusal");   // empty: may be sent
        // Amounts here are measured against the balance of 1.5 set in refusals(): 1.49 and the fee
        // of 0.01 use it up exactly.
        QTest::newRow("fine") << "TOVC" << "0.01" << "1.49" << "";
        QTest::newRow("nine decimals") << "TOVC" << "0.01" << "0.000000001" << "";
        QTest::newRow("zero") << "TOVC" << "0.01" << "0" << "send_amount_invalid";
        QTest::newRow("zero with decimals") << "TOVC" << "0.01" << "0.000" << "send_amount_invalid";
        QTest::newRow("negative") << "TOVC" << "0.01" << "-1" << "send_amount_invalid";
        QTest::newRow("ten decimals") << "TOVC" << "0.01" << "0.0000000001" << "send_amount_invalid";
        QTest::newRow("not a number") << "TOVC" << "0.01" << "1.2.3" << "send_amount_invalid";
        QTest::newRow("65 digits") << "TOVC" << "0.01" << "1" + QString(64, u'0') << "amount_too_many_digits";
        // Empty text is refused at sending, though judged() stays silent about it while the user
        // has yet to type.
        QTest::newRow("empty") << "TOVC" << "0.01" << "" << "send_amount_invalid";
        // A fee of zero counts as not loaded. The amount of 1 would fit into 1.5, so the fee alone
        // causes this refusal.
        QTest::newRow("fee not loaded") << "TOVC" << "0" << "1" << "send_fee_unknown";
        // 1.491 and 0.01 come to 1.501, just over 1.5. A token over its balance gets this same
        // key, where judged() tells the two cases apart.
        QTest::newRow("amount and fee over the balance") << "TOVC" << "0.01" << "1.491" << "tovc_not_enough";
        QTest::newRow("token over its balance") << "DRAV" << "0.01" << "1.6" << "tovc_not_enough";
        QTest::newRow("token, all of it") << "DRAV" << "0.01" << "1.5" << "";
    }

    void refusals()
    {
        QFETCH(QString, symbol);
        QFETCH(QString, fee);
        QFETCH(QString, amount);
        QFETCH(QString, refusal);
        const SendAmountRules rules(SendAmountRules::isNativeSymbol(symbol), dec("1.5"), dec(qPrintable(fee)));
        QCOMPARE(rules.refusal(TypedAmount::fromText(amount)).value_or(QString()), refusal);
    }

    // A balance nobody could read: no amount is judged against it, "send
    // all" writes nothing, and a send is refused as unread.
    void unknownBalance()
    {
        const SendAmountRules rules(true, std::nullopt, dec("0.01"));
        // Even 1000 draws no complaint, because there is no balance to compare it with; zero is
        // still invalid, as that needs no balance.
        QCOMPARE(rules.judged(TypedAmount::fromText(u"1000"_s)).reasonKey(), QString());
        QCOMPARE(rules.judged(TypedAmount::fromText(u"0"_s)).reasonKey(), u"send_amount_invalid"_s);
        QVERIFY(!rules.sendAll());
        QVERIFY(!rules.fallsShortOfFee());
        QCOMPARE(rules.refusal(TypedAmount::fromText(u"1"_s)).value_or(QString()), u"balance_unreadable"_s);
        // The balance is unread here too, so this fixes the order: a bad amount is reported before
        // an unreadable balance.
        QCOMPARE(rules.refusal(TypedAmount::fromText(QString())).value_or(QString()), u"send_amount_invalid"_s);
        // Both the fee and the balance are unknown, and the fee is named first.
        const SendAmountRules noFee(true, std::nullopt, Decimal(0));
        QCOMPARE(noFee.refusal(TypedAmount::fromText(u"1"_s)).value_or(QString()), u"send_fee_unknown"_s);
    }

    // The cross-instance "send all": the fee comes off the native coin
    // only, and a balance the fee does not fit in gives nothing to send.
    void crossInstanceAll_data()
    {
        QTest::addColumn<QString>("tokenId");
        QTest::addColumn<QString>("balance");
        QTest::addColumn<QString>("fee");
        QTest::addColumn<QString>("written");
        // Token id 1 is the native coin: 5 less 0.01 is 4.99, padded to eight decimals.
        QTest::newRow("native coin less the fee") << "1" << "5" << "0.01" << "4.99000000";
        QTest::newRow("another token, all of it") << "2" << "3.5" << "0.01" << "3.50000000";
        // Eight decimals is a minimum, not a rounding: the ninth digit survives.
        QTest::newRow("nine decimals kept") << "2" << "1.123456789" << "0.001" << "1.123456789";
        QTest::newRow("zero balance") << "2" << "0" << "0.001" << "0.0000";
        QTest::newRow("native below the fee") << "1" << "0.0005" << "0.001" << "0.0000";
        // The fee isn't deducted from a token, but a token balance smaller than the fee still
        // gives the four-decimal zero.
        QTest::newRow("token below the fee") << "2" << "0.0005" << "0.001" << "0.0000";
        // Only a balance strictly below the fee gives "0.0000". Here the subtraction is carried
        // out, and its zero result has eight decimals.
        QTest::newRow("native, exactly the fee") << "1" << "0.001" << "0.001" << "0.00000000";
        // Unlike refusal(), a zero fee is no obstacle here: nothing is deducted.
        QTest::newRow("fee not loaded") << "1" << "2" << "0" << "2.00000000";
    }

    void crossInstanceAll()
    {
        QFETCH(QString, tokenId);
        QFETCH(QString, balance);
        QFETCH(QString, fee);
        QFETCH(QString, written);
        QCOMPARE(SendAmountRules::crossInstanceAll(tokenId, dec(qPrintable(balance)), dec(qPrintable(fee))), written);
    }
};

QTEST_GUILESS_MAIN(tst_SendAmountRules)
#include "tst_send_amount_rules.moc"
