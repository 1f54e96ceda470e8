/*
 * Checks how entered text becomes exact base units, nine decimals to the coin, or a named problem
 * that keeps it from being sent. Each test pairs a table of strings with a function that builds a
 * TypedAmount and compares its text, problem and units. The field table cuts the entry to what a
 * form keeps, while the whole table takes the same kind of text uncut, so one entry can end
 * differently in the two. The within table starts from a field amount and then judges it against a
 * balance and a fee. The problems pass through the tables as words.
 */
#include "transfer/typed_amount.h"

#include <QTest>

using namespace Qt::StringLiterals;
using Problem = TypedAmount::Problem;

namespace {

// The parse result is dereferenced unchecked, so the text must be a valid decimal, as the balances
// in the table and the fixed fee are.
Decimal dec(const QString &text) { return *Decimal::parse(text); }

// Puts a problem into words, so that a failed comparison prints something readable. The switch has
// no default label, which lets a compiler warn about an enumerator added later; until it gets a
// case here it gives an empty string, which no row expects.
QString nameOf(Problem problem)
{
    switch (problem) {
    case Problem::None: return u"none"_s;
    case Problem::Empty: return u"empty"_s;
    case Problem::NotANumber: return u"not a number"_s;
    case Problem::TooManyDigits: return u"too many digits"_s;
    case Problem::TooManyDecimals: return u"too many decimals"_s;
    case Problem::NotAboveZero: return u"not above zero"_s;
    case Problem::AboveBalance: return u"above balance"_s;
    case Problem::AboveBalanceWithFee: return u"above balance with fee"_s;
    }
    return {};
}

// One digit, then 64 zeros: 65 digits, one more than the longest amount the field table accepts.
const QString k65Digits = u"1"_s + QString(64, u'0');

}

// One amount as a form takes it: the text kept, the exact base units and
// why it cannot be sent.
class tst_TypedAmount : public QObject
{
    Q_OBJECT

private slots:
    // What an amount field keeps of the entered text, and what it reads.
    void field_data()
    {
        QTest::addColumn<QString>("entered");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QString>("units");   // base units; empty: no amount
        QTest::addColumn<QString>("reason");
        // Plain literals streamed into a row become QString, which is what the columns declare and
        // QFETCH asks for.
        QTest::newRow("empty") << "" << "" << "empty" << "" << "";
        QTest::newRow("letters keep nothing") << "abc" << "" << "empty" << "" << "";
        // The point stays in the text although nothing follows it, and the value is read as 1,
        // which is 1 x 10^9 = 1000000000 base units.
        QTest::newRow("trailing point") << "1." << "1." << "none" << "1000000000" << "";
        // A field amount has to start with a digit, so nothing is kept here; the whole table below
        // reads the same text as 0.5.
        QTest::newRow("leading point keeps nothing") << ".5" << "" << "empty" << "" << "";
        QTest::newRow("minus keeps nothing") << "-2" << "" << "empty" << "" << "";
        // The longest beginning with a single point is kept: 12.3, which is 12.3 x 10^9 =
        // 12300000000.
        QTest::newRow("second point cuts") << "12.3.4" << "12.3" << "none" << "12300000000" << "";
        QTest::newRow("letters cut") << "7a8" << "7" << "none" << "7000000000" << "";
        // Zero is a number with units, "0" and not an empty column, yet it cannot be sent. That is
        // how it differs from the rows that have no amount.
        QTest::newRow("zero") << "0" << "0" << "not above zero" << "0" << "send_amount_invalid";
        QTest::newRow("zero with decimals") << "0.000" << "0.000" << "not above zero" << "0" << "send_amount_invalid";
        // One tenth of a base unit would be signed as 0.
        QTest::newRow("below the base unit") << "0.0000000001" << "0.0000000001" << "too many decimals" << ""
                                             << "send_amount_invalid";
        QTest::newRow("one base unit") << "0.000000001" << "0.000000001" << "none" << "1" << "";
        // 1.1234567891 x 10^9 = 1123456789.1 is not a whole number of base units, so the amount is
        // refused and not rounded.
        QTest::newRow("ten decimals") << "1.1234567891" << "1.1234567891" << "too many decimals" << ""
                                      << "send_amount_invalid";
        // Ten decimals are written, but 0.1 x 10^9 = 100000000 is whole. The value decides, not
        // the number of decimals in the text, and the text keeps its zeros.
        QTest::newRow("ten decimals, the last zero") << "0.1000000000" << "0.1000000000" << "none" << "100000000"
                                                     << "";
        QTest::newRow("65 digits") << k65Digits << k65Digits << "too many digits" << "" << "amount_too_many_digits";
        // 55 digits before the point and 9 after make 64, the longest accepted here. The units are
        // the same 64 nines without the point, so a lost digit would show.
        QTest::newRow("64 digits, exact") << u"9"_s.repeated(55) + u".123456789"_s
                                          << u"9"_s.repeated(55) + u".123456789"_s << "none"
                                          << u"9"_s.repeated(55) + u"123456789"_s << "";
        // Beyond a double's precision, and 0.1 + 0.2 would not be 0.3 there.
        QTest::newRow("no binary rounding") << "123456789.123456789" << "123456789.123456789" << "none"
                                            << "123456789123456789" << "";
    }

    void field()
    {
        QFETCH(QString, entered);
        QFETCH(QString, kept);
        QFETCH(QString, problem);
        QFETCH(QString, units);
        QFETCH(QString, reason);
        const TypedAmount amount = TypedAmount::fromField(entered);
        QCOMPARE(amount.text(), kept);
        QCOMPARE(nameOf(amount.problem()), problem);
        // A missing amount is compared as an empty string, which equals the empty units column;
        // zero gives "0" and stays distinct from it.
        QCOMPARE(amount.baseUnits() ? amount.baseUnits()->toString() : QString(), units);
        // Coins and base units are there or missing together, also for an amount that cannot be
        // sent, such as zero.
        QCOMPARE(amount.coins().has_value(), !units.isEmpty());
        // An empty field has a problem but an empty reason key, so it is not sendable and still
        // gives no message.
        QCOMPARE(amount.reasonKey(), reason);
        QCOMPARE(amount.isSendable(), problem == u"none"_s);
        QCOMPARE(amount.isEmpty(), problem == u"empty"_s);
    }

    // A text handed over whole (a page's request) is never cut.
    void whole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QString>("units");
        QTest::newRow("empty") << "" << "empty" << "";
        // The same letters leave a field empty; here they stay in the text and make it not a
        // number.
        QTest::newRow("letters") << "abc" << "not a number" << "";
        QTest::newRow("decimal comma") << "1,5" << "not a number" << "";
        QTest::newRow("second point") << "12.3.4" << "not a number" << "";
        QTest::newRow("blank before") << " 1" << "not a number" << "";
        QTest::newRow("leading point") << ".5" << "none" << "500000000";
        // A negative text is read in full, so it carries its units, -1 x 10^9, next to the
        // problem. Units alone therefore do not mean that an amount can be sent.
        QTest::newRow("negative") << "-1" << "not above zero" << "-1000000000";
        // Exponents are read: 1e-9 x 10^9 = 1 base unit. The next row, 1e-10, would be a tenth of
        // one and is refused.
        QTest::newRow("exponent") << "1e-9" << "none" << "1";
        QTest::newRow("exponent below the base unit") << "1e-10" << "too many decimals" << "";
        QTest::newRow("below the base unit") << "0.0000000001" << "too many decimals" << "";
        QTest::newRow("65 digits") << k65Digits << "too many digits" << "";
    }

    void whole()
    {
        QFETCH(QString, text);
        QFETCH(QString, problem);
        QFETCH(QString, units);
        const TypedAmount amount = TypedAmount::fromText(text);
        QCOMPARE(amount.text(), text);
        QCOMPARE(nameOf(amount.problem()), problem);
        QCOMPARE(amount.baseUnits() ? amount.baseUnits()->toString() : QString(), units);
    }

    // Against what may be spent: the balance, less the fee when the coin
    // sent pays it; an amount with a problem of its own keeps it.
    void within_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("balance");
        QTest::addColumn<bool>("paysFee");   // the fee is 0.01
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QString>("reason");
        QTest::newRow("token, exactly the balance") << "1.5" << "1.5" << false << "none" << "";
        QTest::newRow("token, one base unit above") << "1.500000001" << "1.5" << false << "above balance"
                                                    << "amount_above_balance";
        // The limit is included: 1.5 - 0.01 = 1.49 passes, and one base unit more is refused in
        // the next row.
        QTest::newRow("native, the balance less the fee") << "1.49" << "1.5" << true << "none" << "";
        QTest::newRow("native, one base unit above that") << "1.490000001" << "1.5" << true
                                                          << "above balance with fee"
                                                          << "amount_above_balance_with_fee";
        // The amount is covered by the balance alone but not together with the fee (1.5 > 1.49),
        // so the reason has to be the one that names the fee.
        QTest::newRow("native, exactly the balance") << "1.5" << "1.5" << true << "above balance with fee"
                                                     << "amount_above_balance_with_fee";
        // 0.005 - 0.01 is below zero, so no amount above zero fits. 0.001 is refused although it
        // is less than the balance.
        QTest::newRow("native, balance below the fee") << "0.001" << "0.005" << true << "above balance with fee"
                                                       << "amount_above_balance_with_fee";
        QTest::newRow("no balance") << "1" << "0" << false << "above balance" << "amount_above_balance";
        // The amount's own problem wins over the comparison with the balance, so the reason stays
        // about the amount.
        QTest::newRow("zero stays zero") << "0" << "0" << false << "not above zero" << "send_amount_invalid";
        QTest::newRow("below the base unit stays") << "0.0000000001" << "5" << true << "too many decimals"
                                                   << "send_amount_invalid";
        QTest::newRow("65 digits stay") << k65Digits << "5" << false << "too many digits" << "amount_too_many_digits";
        QTest::newRow("empty stays empty") << "" << "5" << true << "empty" << "";
    }

    void within()
    {
        QFETCH(QString, typed);
        QFETCH(QString, balance);
        QFETCH(bool, paysFee);
        QFETCH(QString, problem);
        QFETCH(QString, reason);
        // The fee is passed in each row; paysFee alone decides whether it lowers what may be
        // spent.
        const TypedAmount::Spendable spendable{dec(balance), dec(u"0.01"_s), paysFee};
        const TypedAmount amount = TypedAmount::fromField(typed).within(spendable);
        QCOMPARE(nameOf(amount.problem()), problem);
        QCOMPARE(amount.reasonKey(), reason);
        QCOMPARE(amount.text(), typed);   // judged, never rewritten
    }

    // As detail pages show it, from the exact value: every decimal, at
    // least four.
    void detailText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // Short values are filled up with zeros to four decimals; the rows with nine decimals show
        // that longer ones are not cut to four.
        QTest::newRow("whole") << "1" << "1.0000";
        QTest::newRow("trailing point") << "12." << "12.0000";
        QTest::newRow("one decimal") << "1.5" << "1.5000";
        QTest::newRow("one base unit") << "0.000000001" << "0.000000001";
        QTest::newRow("a double would round it up") << "99999999.999999999" << "99999999.999999999";
        QTest::newRow("a double would change it") << "123456789.123456789" << "123456789.123456789";
        // An amount that is not there is shown as zero, so the text alone does not tell an empty
        // field from a typed 0.
        QTest::newRow("no amount") << "" << "0.0000";
    }

    void detailText()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QCOMPARE(TypedAmount::fromField(typed).detailText(), shown);
    }
};

QTEST_GUILESS_MAIN(tst_TypedAmount)
#include "tst_typed_amount.moc"
