// The deployment form's rules: the order of its checks as typed, name and
// symbol clashes with the chain's tokens (any case), the supply field's
// filter and its limits (no token of 0 coins, none beyond what the chain's
// 64-bit amounts hold).

#include "pages/token/token_deploy_form.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The other rows build on this address passing the owner check: if it failed, the owner's refusal
// would hide every later one. The two bad-owner rows are made from it.
const QString kOwner = u"NQ25WdtDtzgij83tqGvSy7Q8ivk1bc7kVK"_s;

// An empty optional stands for a token that the chain lists without that field.
GetTokenListDatum token(const std::optional<QString> &name, const std::optional<QString> &symbol)
{
    GetTokenListDatum datum;
    datum.name = name;
    datum.symbol = symbol;
    return datum;
}

// The second token has no name and the third no symbol, so "NONAME" exists only as a symbol and
// "NoSymbol" only as a name. The rows that reuse them show that names are compared with names and
// symbols with symbols.
const QList<GetTokenListDatum> kTokens{token(u"ABC"_s, u"ABCS"_s), token(std::nullopt, u"NONAME"_s),
                                       token(u"NoSymbol"_s, std::nullopt)};

}

// Qt Test runs each slot once per row of the slot of the same name ending in _data, so the two
// must be renamed together.
class tst_TokenDeployForm : public QObject
{
    Q_OBJECT

private slots:
    // Apart from the last row, a refused row spoils one field of a form that otherwise passes, so
    // the expected key points to a single check.
    void refusals_data()
    {
        QTest::addColumn<QString>("owner");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("info");
        QTest::addColumn<QString>("supply");
        QTest::addColumn<bool>("listLoaded");
        QTest::addColumn<QString>("refusal");   // empty: the form passes

        // The values must be streamed in the order and with the types of the columns above, as Qt
        // Test checks them only at run time.
        const auto row = [](const char *tag, const QString &owner, const QString &name, const QString &symbol,
                            const QString &info, const QString &supply, bool loaded, const char *refusal) {
            QTest::newRow(tag) << owner << name << symbol << info << supply << loaded << QString::fromLatin1(refusal);
        };
        row("all fine", kOwner, u"Corvid"_s, u"CVD"_s, u"Test token"_s, u"100"_s, true, "");
        row("no owner", u""_s, u"Corvid"_s, u"CVD"_s, u"x"_s, u"1"_s, true, "please_enter_address");
        row("owner with a leading blank", u" "_s + kOwner, u"Corvid"_s, u"CVD"_s, u"x"_s, u"1"_s, true,
            "address_error");
        // The last character K becomes L, so the length stays right and the refusal can't come
        // from a length check.
        row("owner one character off", kOwner.chopped(1) + u"L"_s, u"Corvid"_s, u"CVD"_s, u"x"_s, u"1"_s, true,
            "address_error");
        row("no name", kOwner, u""_s, u"CVD"_s, u"x"_s, u"1"_s, true, "please_input_token_name");
        row("name with a dash", kOwner, u"Cor-vid"_s, u"CVD"_s, u"x"_s, u"1"_s, true,
            "please_input_token_name_invalid");
        // Blanks are the input filter's to keep out; the check lets them be.
        row("name with a blank", kOwner, u"Cor vid"_s, u"CVD"_s, u"x"_s, u"1"_s, true, "");
        row("name taken, other case", kOwner, u"abc"_s, u"CVD"_s, u"x"_s, u"1"_s, true, "token_name_already_exists");
        // The same name as in the row above, but with no list there is nothing to compare it with,
        // so the form passes.
        row("name taken, list not loaded", kOwner, u"abc"_s, u"CVD"_s, u"x"_s, u"1"_s, false, "");
        row("name of a symbol only", kOwner, u"NONAME"_s, u"CVD"_s, u"x"_s, u"1"_s, true, "");
        row("no symbol", kOwner, u"Corvid"_s, u""_s, u"x"_s, u"1"_s, true, "please_input_token_symbol");
        row("symbol with a point", kOwner, u"Corvid"_s, u"C.D"_s, u"x"_s, u"1"_s, true, "token_symbol_invalid");
        row("symbol taken, other case", kOwner, u"Corvid"_s, u"abcs"_s, u"x"_s, u"1"_s, true,
            "token_symbol_already_exists");
        row("symbol of a name only", kOwner, u"Corvid"_s, u"NoSymbol"_s, u"x"_s, u"1"_s, true, "");
        row("no info", kOwner, u"Corvid"_s, u"CVD"_s, u""_s, u"1"_s, true, "token_information_empty");
        // Only a text of no characters counts as empty; blanks are not trimmed away first.
        row("info of blanks passes", kOwner, u"Corvid"_s, u"CVD"_s, u"   "_s, u"1"_s, true, "");
        row("info in Chinese", kOwner, u"Corvid"_s, u"CVD"_s, u"代币"_s, u"1"_s, true,
            "please_input_token_info_invalid");
        row("info with a comma", kOwner, u"Corvid"_s, u"CVD"_s, u"a,b"_s, u"1"_s, true,
            "please_input_token_info_invalid");
        row("no supply", kOwner, u"Corvid"_s, u"CVD"_s, u"x"_s, u""_s, true, "token_total_empty");
        row("supply 0", kOwner, u"Corvid"_s, u"CVD"_s, u"x"_s, u"0"_s, true, "token_total_out_of_range");
        row("supply 000", kOwner, u"Corvid"_s, u"CVD"_s, u"x"_s, u"000"_s, true, "token_total_out_of_range");
        // One coin is 1000000000 units, so this is a tenth of a unit.
        row("supply below the base unit", kOwner, u"Corvid"_s, u"CVD"_s, u"x"_s, u"0.0000000001"_s, true,
            "token_total_out_of_range");
        // 1000000000 coins of 1000000000 units each make 10^18 units, which a signed 64-bit amount
        // still holds (its limit is about 9.22 * 10^18).
        row("largest supply", kOwner, u"Corvid"_s, u"CVD"_s, u"x"_s, u"1000000000"_s, true, "");
        row("one above the largest", kOwner, u"Corvid"_s, u"CVD"_s, u"x"_s, u"1000000001"_s, true,
            "token_total_out_of_range");
        // Too large for a signed 64-bit integer even before it is scaled to units.
        row("beyond 64 bits", kOwner, u"Corvid"_s, u"CVD"_s, u"x"_s, u"99999999999999999999"_s, true,
            "token_total_out_of_range");
        // The first failing check wins.
        row("bad name before bad symbol", kOwner, u"a-b"_s, u""_s, u""_s, u""_s, true,
            "please_input_token_name_invalid");
    }

    void refusals()
    {
        QFETCH(QString, owner);
        QFETCH(QString, name);
        QFETCH(QString, symbol);
        QFETCH(QString, info);
        QFETCH(QString, supply);
        QFETCH(bool, listLoaded);
        QFETCH(QString, refusal);

        // All five fields are strings, so a swapped pair would still compile; keep this order.
        const TokenDeployForm form{owner, name, symbol, info, supply};
        // A list not loaded is passed as no list, which is not the same as a loaded list without
        // tokens.
        const auto refused = form.refusal(listLoaded ? std::optional(kTokens) : std::nullopt);
        // A form that passes gives no value, which is turned into the empty string the rows use
        // for it.
        QCOMPARE(refused.value_or(QString()), refusal);
    }

    // Once the list is in, a clash is found whatever the case; name first.
    void clashes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("clash");

        QTest::newRow("free") << "Corvid" << "CVD" << "";
        QTest::newRow("name") << "Abc" << "CVD" << "token_name_already_exists";
        QTest::newRow("symbol") << "Corvid" << "AbCs" << "token_symbol_already_exists";
        QTest::newRow("both: the name is told") << "ABC" << "ABCS" << "token_name_already_exists";
    }

    void clashes()
    {
        QFETCH(QString, name);
        QFETCH(QString, symbol);
        QFETCH(QString, clash);

        // Only name and symbol vary here.
        const TokenDeployForm form{kOwner, name, symbol, u"x"_s, u"1"_s};
        QCOMPARE(form.clash(kTokens).value_or(QString()), clash);
    }

    // What the supply field lets stand, and the units a supply makes.
    void supplyField_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        // The explicit qint64 in the rows is needed: a plain int would not match the column's
        // type.
        QTest::addColumn<qint64>("units");   // -1: none

        // The field must let itself be cleared, though an empty text makes no units.
        QTest::newRow("empty") << "" << true << qint64(-1);
        // A zero may stand while typing, but it gives no units.
        QTest::newRow("zero") << "0" << true << qint64(-1);
        QTest::newRow("one") << "1" << true << qint64(1000000000);
        QTest::newRow("leading zeros") << "0007" << true << qint64(7000000000);
        QTest::newRow("largest") << "1000000000" << true << qint64(1000000000000000000);
        QTest::newRow("one more digit") << "10000000000" << false << qint64(-1);
        // As many digits as the largest supply, so counting digits is not enough to refuse it.
        QTest::newRow("one above") << "1000000001" << false << qint64(-1);
        QTest::newRow("long paste") << QString(40, u'9') << false << qint64(-1);
        // Leading zeros don't count towards the limit: 22 characters, yet the value is 1000000000.
        QTest::newRow("zeros then the largest") << "0000000000001000000000" << true << qint64(1000000000000000000);
        QTest::newRow("letter") << "12a" << false << qint64(-1);
        QTest::newRow("minus") << "-1" << false << qint64(-1);
        QTest::newRow("point") << "1.5" << false << qint64(-1);
        QTest::newRow("below the base unit") << "0.0000000001" << false << qint64(-1);
        QTest::newRow("more digits than an amount holds") << QString(65, u'9') << false << qint64(-1);
    }

    void supplyField()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(qint64, units);

        QCOMPARE(TokenDeployForm::acceptsSupply(text), accepted);
        // No units becomes -1, which can't be mistaken for a real supply.
        QCOMPARE(TokenDeployForm::supplyUnits(text).value_or(-1), units);
    }
};

QTEST_GUILESS_MAIN(tst_TokenDeployForm)
#include "tst_token_deploy_form.moc"
