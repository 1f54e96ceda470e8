// What the wallet home's token rows and the token search's rows show.
#include "pages/wallet_home/asset_row.h"
#include "pages/wallet_home/coin_search_controller.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Checks two conversions from plain data to row texts, each driven by a table. The rows are built
// from values in memory, so no page, store or chain has to be started.
class tst_HomeRows : public QObject
{
    Q_OBJECT

    static WalletListItem item(const QString &balance, double price, bool priceKnown)
    {
        // The price is the worth of the whole holding, not of one token: a balance of 3.0000 with
        // price 6.0 is expected to show $6.00, not $18.00.
        WalletListItem token;
        token.symbol = u"MUVO"_s;
        token.tokenImg = WalletListItem::tokenImgFor(token.symbol);
        token.tokenBalance = balance;
        token.price = price;
        // Kept apart from the price because 0.0 is also a real value: when known it shows $0.00,
        // when unknown it shows "--".
        token.priceKnown = priceKnown;
        return token;
    }

private slots:
    void assetRow_data()
    {
        QTest::addColumn<WalletListItem>("token");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<bool>("balancesKnown");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QString>("balance");
        QTest::addColumn<QString>("fiat");

        QTest::newRow("known") << item(u"3.0000"_s, 6.0, true) << false << true << u"$"_s << u"3.0000"_s << u"$6.00"_s;
        QTest::newRow("other currency") << item(u"3.0000"_s, 42.5, true) << false << true << u"¥"_s << u"3.0000"_s << u"¥42.50"_s;
        // Fiat digits are cut, never rounded up.
        QTest::newRow("cut to cents") << item(u"1.0000"_s, 0.129, true) << false << true << u"$"_s << u"1.0000"_s << u"$0.12"_s;
        QTest::newRow("worth nothing") << item(u"0.0000"_s, 0.0, true) << false << true << u"$"_s << u"0.0000"_s << u"$0.00"_s;
        QTest::newRow("prices unknown") << item(u"3.0000"_s, 0.0, false) << false << true << u"$"_s << u"3.0000"_s << u"--"_s;
        // An unknown balance makes the fiat text unknown too, even though a price of 6.0 is marked
        // as known.
        QTest::newRow("balances unknown") << item(u"3.0000"_s, 6.0, true) << false << false << u"$"_s << u"--"_s << u"--"_s;
        QTest::newRow("hidden") << item(u"3.0000"_s, 6.0, true) << true << true << u"$"_s << u"*****"_s << u"*****"_s;
        // Hiding wins over unknown: both texts are stars, not "--", so the row doesn't reveal that
        // its values are missing.
        QTest::newRow("hidden while unknown") << item(u"3.0000"_s, 0.0, false) << true << false << u"$"_s << u"*****"_s << u"*****"_s;
    }

    void assetRow()
    {
        QFETCH(WalletListItem, token);
        QFETCH(bool, hidden);
        QFETCH(bool, balancesKnown);
        QFETCH(QString, currency);
        const AssetRow row = AssetRow::of(token, hidden, balancesKnown, currency);
        QTEST(row.balanceText, "balance");
        QTEST(row.fiatText, "fiat");
        // Checked for each row, the hidden ones included: hiding masks the amounts but leaves
        // symbol and icon as they are.
        QCOMPARE(row.symbolText, u"MUVO"_s);
        QCOMPARE(row.iconPath, u"assets/images/muvo_icon.png"_s);
    }

    // A token's icon by its exact symbol; one common icon for the rest.
    void tokenRow_data()
    {
        // QtTest needs each streamed value to have exactly the column's type, so the rows wrap
        // their strings in std::optional, and the empty one spells its type out.
        QTest::addColumn<std::optional<QString>>("symbol");
        QTest::addColumn<QString>("icon");

        QTest::newRow("own icon") << std::optional(u"DRAV"_s) << u"assets/images/drav_icon.png"_s;
        QTest::newRow("case matters") << std::optional(u"drav"_s) << u"assets/images/other_icon.png"_s;
        QTest::newRow("unknown") << std::optional(u"ABC"_s) << u"assets/images/other_icon.png"_s;
        QTest::newRow("no symbol") << std::optional<QString>() << u"assets/images/other_icon.png"_s;
    }

    void tokenRow()
    {
        QFETCH(std::optional<QString>, symbol);
        GetTokenListDatum token;
        token.symbol = symbol;
        token.name = u"A token"_s;
        const auto row = CoinSearchController::TokenRow::of(token);
        QTEST(row.iconPath, "icon");
        // A missing symbol becomes an empty text, while the name is still shown.
        QCOMPARE(row.symbolText, symbol.value_or(QString()));
        QCOMPARE(row.nameText, u"A token"_s);
    }
};

// A core application without a GUI is enough, since icons are compared as path strings and no
// image is loaded here.
QTEST_GUILESS_MAIN(tst_HomeRows)
#include "tst_home_rows.moc"
