/*
 * Turns short texts into balance rows, amounts and rules, and checks which refusal comes back. The
 * refusal table names a kind of transfer, the rows, an amount and a fee; refusal() sends the kind
 * through ruleOf, the rows through rowsOf and the numbers through dec, then compares the refusal's
 * key alone. Two smaller tests build a rule by hand where the table does not reach: the arguments
 * that go with the key, and whether a rule needs a fee at all.
 */
#include "transfer/balance_rule.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// "id:name:balance" rows joined by ";"; an empty balance is absent.
BalanceRule::Rows rowsOf(const QString &text)
{
    BalanceRule::Rows rows;
    // An empty text gives no rows at all, because empty parts are skipped here. Within a row they
    // are kept, so "1:TOVC:" still splits into three; a row needs both colons, as at(2) is read
    // without a check.
    for (const QString &row : text.split(u';', Qt::SkipEmptyParts)) {
        const QStringList parts = row.split(u':');
        GetUsedTokenBalanceDetailEntity::Datum datum;
        datum.tokenId = parts.at(0);
        datum.tokenName = parts.at(1);
        // Left unset, not set to an empty text: absent counts as 0, while a text that is no amount
        // is refused as unreadable.
        if (!parts.at(2).isEmpty())
            datum.tokenBalance = parts.at(2);
        rows << datum;
    }
    return rows;
}

// The result is dereferenced unchecked, so only texts that parse may come here: the amounts and
// the non-empty fees of the table. Balances stay text, since some rows hold ones that must not
// read.
Decimal dec(const QString &text)
{
    return *Decimal::parse(text);
}

// The rules of the two transfer screens: the send screen reads rows by
// name, the cross-instance transfer by token id.
BalanceRule ruleOf(const QString &kind, const Decimal &amount)
{
    BalanceRule rule;
    if (kind == u"send native"_s) {
        rule.mustCoverWithFee(BalanceRow::byName(u"TOVC"_s), amount, {u"tovc_not_enough"_s});
    } else if (kind == u"send token"_s) {
        // The amount is in another token, so TOVC has to cover 0 plus the fee. This rule does not
        // look at the sent token's own balance.
        rule.mustCoverWithFee(BalanceRow::byName(u"TOVC"_s), Decimal(0), {u"tovc_not_enough"_s});
    } else {
        // Any kind not named before ends here as a transfer of token 2, so a misspelt kind in the
        // table would not be noticed.
        const qint64 token = kind == u"cross native"_s ? 1 : 2;
        const BalanceRow sent = BalanceRow::byId(token);
        // The order decides which refusal is told when several checks fail. With 10 held, 10 sent
        // and a fee of 0.001, the first two checks pass and the third asks for 10.001, so the
        // toast is about the fee and not the amount.
        rule.mustHold(sent, {u"token_than_hint"_s})
            .mustCover(sent, amount, {u"cross_amount_than_hint"_s})
            .mustCoverWithFee(token == 1 ? sent : BalanceRow::byId(1), token == 1 ? amount : Decimal(0),
                              {u"tovc_not_enough"_s});
    }
    return rule;
}

}

// What the fresh balances must cover: each check with its refusal, in the
// order given; covering means at least the sum.
class tst_BalanceRule : public QObject
{
    Q_OBJECT

private slots:
    void refusal_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("fee");       // empty: not known yet
        QTest::addColumn<QString>("refusal");   // empty: passes

        QTest::newRow("no rows") << "send native" << "" << "1" << "0.001" << "tovc_not_enough_web";
        // 1 + 0.001 is 1.001, just what is held: equal is enough.
        QTest::newRow("amount and fee, equal") << "send native" << "1:TOVC:1.001" << "1" << "0.001" << "";
        // Held is 0.000000001 less than the 1.001 needed, a gap that rounding to fewer decimals
        // would hide.
        QTest::newRow("short by one base unit") << "send native" << "1:TOVC:1.000999999" << "1" << "0.001"
                                                << "tovc_not_enough";
        // 0.5 would not cover the amount of 1 even without a fee, yet the check as a whole is put
        // off until the fee is known.
        QTest::newRow("fee checks wait for the fee") << "send native" << "1:TOVC:0.5" << "1" << "" << "";
        QTest::newRow("token send pays the fee in TOVC") << "send token" << "2:MUVO:9;1:TOVC:0.0009" << "1"
                                                         << "0.001" << "tovc_not_enough";
        // The first row alone would cover 1.001; the 0.5 after it decides.
        QTest::newRow("the last matching row wins") << "send native" << "1:TOVC:9;1:TOVC:0.5" << "1" << "0.001"
                                                    << "tovc_not_enough";
        QTest::newRow("absent balance counts 0") << "send token" << "1:TOVC:" << "1" << "0.001"
                                                 << "tovc_not_enough";
        // A balance that reads as no amount the chain holds is refused as
        // unread, never as too small.
        QTest::newRow("decimal comma") << "send native" << "1:TOVC:1,5" << "1" << "0.001" << "balance_unreadable";
        QTest::newRow("words, nothing but the fee to cover") << "send token" << "1:TOVC:one" << "1" << "0.001"
                                                             << "balance_unreadable";
        QTest::newRow("negative") << "send native" << "1:TOVC:-3" << "1" << "0.001" << "balance_unreadable";
        // There is no falling back to the readable 9 before it.
        QTest::newRow("the last matching row unreadable") << "send native" << "1:TOVC:9;1:TOVC:1,5" << "1"
                                                          << "0.001" << "balance_unreadable";
        QTest::newRow("another token's row unreadable") << "send native" << "2:MUVO:1,5;1:TOVC:5" << "1" << "0.001"
                                                        << "";

        QTest::newRow("cross: token not held") << "cross token" << "1:TOVC:5" << "1" << "0.001"
                                               << "token_than_hint";
        // Holding a token means more than 0 of it; a row at 0 is refused like a missing one.
        QTest::newRow("cross: token at 0") << "cross token" << "1:TOVC:5;2:MUVO:0" << "1" << "0.001"
                                           << "token_than_hint";
        // The fee is empty here: the check of the amount, 2 against 3, does not wait for it.
        QTest::newRow("cross: above the token") << "cross token" << "1:TOVC:5;2:MUVO:2" << "3" << ""
                                                << "cross_amount_than_hint";
        QTest::newRow("cross: all of the token") << "cross token" << "1:TOVC:5;2:MUVO:2" << "2" << "0.001" << "";
        QTest::newRow("cross: no native coin for the fee") << "cross token" << "2:MUVO:2" << "1" << "0.001"
                                                           << "tovc_not_enough";
        // 10 covers the amount by itself, so only the sum with the fee, 10.001, refuses.
        QTest::newRow("cross: native amount and fee") << "cross native" << "1:TOVC:10" << "10" << "0.001"
                                                      << "tovc_not_enough";
        // By id: a row named like the native coin under another id is not it.
        QTest::newRow("cross: rows by id, not by name") << "cross native" << "7:TOVC:10;1:MUVO:0" << "1" << "0.001"
                                                        << "token_than_hint";
        // The id as the integer it reads as, not as its text.
        QTest::newRow("cross: id with a leading zero") << "cross native" << "01:TOVC:10" << "1" << "0.001" << "";
        QTest::newRow("cross: id 10 is not id 1") << "cross native" << "10:TOVC:10" << "1" << "0.001"
                                                  << "token_than_hint";
    }

    void refusal()
    {
        QFETCH(QString, kind);
        QFETCH(QString, rows);
        QFETCH(QString, amount);
        QFETCH(QString, fee);
        QFETCH(QString, refusal);
        const BalanceRule rule = ruleOf(kind, dec(amount));
        // An empty fee must reach the rule as no value, not as 0, or the fee checks would run at
        // once.
        const std::optional<Decimal> knownFee = fee.isEmpty() ? std::nullopt : std::optional(dec(fee));
        const auto refused = rule.refusal(rowsOf(rows), knownFee);
        // A pass is compared as an empty key, which is how the table writes it.
        QCOMPARE(refused ? refused->key : QString(), refusal);
    }

    // A governance check reads the row by id and name and names the token
    // in its toast.
    void refusalNamesTheToken()
    {
        BalanceRule rule;
        // The row has to match in id and name together. Matched by id alone, the later 4:OTHER:9
        // would win and cover the 5.
        rule.mustCover(BalanceRow{u"4"_s, u"SOVA"_s}, Decimal(5), {u"muvo_not_enough"_s, {u"SOVA"_s}});
        const auto refused = rule.refusal(rowsOf(u"4:SOVA:4.999999999;4:OTHER:9"_s));
        QVERIFY(refused);
        QCOMPARE(refused->key, u"muvo_not_enough"_s);
        QCOMPARE(refused->args, QVariantList{u"SOVA"_s});
        // No fee is passed: the rule has only a plain mustCover, and exactly 5 covers it.
        QVERIFY(!rule.refusal(rowsOf(u"4:SOVA:5"_s)));
    }

    void needsFee()
    {
        // One check with a fee makes the whole rule need it; a rule that only asks for a holding
        // does not.
        QVERIFY(ruleOf(u"send native"_s, Decimal(1)).needsFee());
        QVERIFY(!BalanceRule().mustHold(BalanceRow::byId(2), {u"token_than_hint"_s}).needsFee());
    }
};

QTEST_GUILESS_MAIN(tst_BalanceRule)
#include "tst_balance_rule.moc"
