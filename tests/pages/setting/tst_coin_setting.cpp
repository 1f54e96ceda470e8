// The currency page: the stored record, the tick, and every fiat value on
// the pages open beneath it (the wallet home, the send page) following a
// choice at once.

#include "app/double_extension.h"
#include "app/sp_util.h"
#include "pages/main/main_controller.h"
#include "pages/page_fixture.h"
#include "pages/setting/coin_setting_controller.h"
#include "pages/wallet_home/wallet_home_controller.h"
#include "pages/wallet_transaction/send_controller.h"
#include "pages/wallet_transaction/wallet_transaction_controller.h"
#include "state/global_lists.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {
// Smallest units in one TOVC: 4 * kCoin is a balance of 4 TOVC, and a gas figure divided by it is
// a fee in TOVC.
constexpr qint64 kCoin = 1'000'000'000;
}

// Checks the currency choice at both ends: the JSON text it leaves in the settings, and the fiat
// figures that other controllers derive from it. The expected figures are worked out from USD
// amounts multiplied by the rate in the row. The fixture is renewed before each test, so the
// choice made by one test does not carry over into the next.
class tst_CoinSetting : public QObject
{
    Q_OBJECT

    PageFixture f;

    // Reads the setting itself, past the controller, so that key order, symbol and number form are
    // compared as well.
    static QString storedText() { return SpUtil::instance().getString(u"currencyUnit"_s); }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(f.start(&error), qPrintable(error));
        GlobalDataSp::putIsNetSelected();
    }

    void init()
    {
        QVERIFY(f.renew());
        GlobalDataSp::putIsNetSelected();
    }

    void emptyStoreTicksAndStoresUsd()
    {
        // Nothing is stored yet: opening the page is enough to write the USD record.
        QVERIFY(storedText().isEmpty());
        auto *coin = f.openRoute<CoinSettingController>(u"/currency"_s);
        QCOMPARE(coin->selectedCurrencyName(), u"USD"_s);
        QCOMPARE(storedText(), u"{\"currencyName\":\"USD\",\"currencySymbol\":\"$\",\"currencyRate\":1.0}"_s);
        // The order matters, since switchCoinType takes a position in this list.
        QCOMPARE(coin->currencyNames(),
                 (QStringList{u"USD"_s, u"EUR"_s, u"GBP"_s, u"HKD"_s, u"CNY"_s, u"KRW"_s, u"JPY"_s, u"MYR"_s}));
    }

    void choiceIsStored_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("stored");

        QTest::newRow("USD") << 0 << u"{\"currencyName\":\"USD\",\"currencySymbol\":\"$\",\"currencyRate\":1.0}"_s;
        QTest::newRow("EUR") << 1 << u"{\"currencyName\":\"EUR\",\"currencySymbol\":\"€\",\"currencyRate\":0.92}"_s;
        QTest::newRow("GBP") << 2 << u"{\"currencyName\":\"GBP\",\"currencySymbol\":\"￡\",\"currencyRate\":0.8018}"_s;
        QTest::newRow("HKD") << 3 << u"{\"currencyName\":\"HKD\",\"currencySymbol\":\"$\",\"currencyRate\":7.8409}"_s;
        QTest::newRow("CNY") << 4 << u"{\"currencyName\":\"CNY\",\"currencySymbol\":\"￥\",\"currencyRate\":6.9505}"_s;
        QTest::newRow("KRW") << 5 << u"{\"currencyName\":\"KRW\",\"currencySymbol\":\"₩\",\"currencyRate\":1336.71}"_s;
        QTest::newRow("JPY") << 6 << u"{\"currencyName\":\"JPY\",\"currencySymbol\":\"¥\",\"currencyRate\":136.05}"_s;
        QTest::newRow("MYR") << 7 << u"{\"currencyName\":\"MYR\",\"currencySymbol\":\"RM\",\"currencyRate\":4.501}"_s;
        // Eight currencies take positions 0 to 7, so 8 and -1 fit none and are stored as USD.
        QTest::newRow("outside the list") << 8 << u"{\"currencyName\":\"USD\",\"currencySymbol\":\"$\",\"currencyRate\":1.0}"_s;
        QTest::newRow("negative") << -1 << u"{\"currencyName\":\"USD\",\"currencySymbol\":\"$\",\"currencyRate\":1.0}"_s;
    }

    void choiceIsStored()
    {
        QFETCH(int, index);
        QFETCH(QString, stored);

        auto *coin = f.openRoute<CoinSettingController>(u"/currency"_s);
        // Made after the page is open, so that only what switchCoinType announces is counted.
        QSignalSpy told(Session::instance(), &Session::currencyChanged);
        coin->switchCoinType(index);
        QCOMPARE(storedText(), stored);
        QCOMPARE(coin->selectedCurrencyName(), CurrencySelectEntity::choice(index).currencyName);
        QCOMPARE(told.size(), 1);   // the same choice again is stored and told again
    }

    // Both use "$": the tick still moves each time.
    void tickMovesBetweenCurrenciesOfOneSymbol()
    {
        auto *coin = f.openRoute<CoinSettingController>(u"/currency"_s);
        // HKD and USD share the symbol, so a tick that went by symbol could not tell them apart;
        // the name does.
        coin->switchCoinType(3);
        QCOMPARE(coin->selectedCurrencyName(), u"HKD"_s);
        coin->switchCoinType(0);
        QCOMPARE(coin->selectedCurrencyName(), u"USD"_s);
        QCOMPARE(Session::instance()->currencySymbol(), u"$"_s);
    }

    // The home's rows and total and the send page's amount and fee, open
    // beneath the currency page, show the new currency as soon as it is chosen.
    void openPagesFollowAtOnce_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<double>("rate");

        QTest::newRow("JPY") << 6 << u"¥"_s << 136.05;
        QTest::newRow("KRW") << 5 << u"₩"_s << 1336.71;
        QTest::newRow("EUR") << 1 << u"€"_s << 0.92;
    }

    void openPagesFollowAtOnce()
    {
        QFETCH(int, index);
        QFETCH(QString, symbol);
        QFETCH(double, rate);

        PageFixture::storeInstances();
        f.addWallet({.name = u"Savings"_s, .units = 4 * kCoin});   // 4 TOVC at 0.5 USD
        QVERIFY(f.openRoute<MainController>(u"/mainHome"_s));
        auto *home = f.controller<WalletHomeController>();
        QVERIFY(home);
        home->refreshDataAction();
        QTRY_COMPARE(home->totalText(), u"$2.00"_s);

        QVERIFY(f.navigator().open(u"/walletSend"_s, {{u"symbol"_s, u"TOVC"_s}}));
        auto *send = f.controller<SendController>();
        QTRY_VERIFY(send->feeLoaded());
        send->setAmount(u"2"_s);
        // Valued once the balance is in (it is asked after the fee).
        QTRY_COMPARE(send->amountFiat(), u"1.00"_s);
        // Kept in TOVC so that the same fee can be compared again after the switch, then
        // multiplied by the rate.
        const double feeTovc = send->gas() / double(kCoin);
        QCOMPARE(send->feeFiatText(), GlobalLists::getGasPriceValue(feeTovc));

        // The price handed over is the worth of the whole balance, 4 TOVC at 0.5 USD = 2.0, not
        // the price of one TOVC, and shows as 2.00.
        QVERIFY(f.navigator().open(u"/walletTransaction"_s,
                                   {{u"model"_s, QVariantMap{{u"symbol"_s, u"TOVC"_s}, {u"tokenId"_s, u"1"_s},
                                                              {u"tokenBalance"_s, u"4.0000"_s}, {u"price"_s, 2.0}}}}));
        auto *list = f.controller<WalletTransactionController>();
        QVERIFY(list);
        QTRY_COMPARE(list->fiatText(), u"2.00"_s);

        // Opened on top rather than in place of the others: home, send and list are used again
        // below and must stay on the stack.
        QVERIFY(f.navigator().open(u"/currency"_s));
        f.controller<CoinSettingController>()->switchCoinType(index);
        QCOMPARE(list->currencySymbol(), symbol);
        // For JPY this is 2.0 * 136.05 = 272.1. The list's figure is given time to arrive; the
        // home and send figures below must be right without waiting.
        QTRY_COMPARE(list->fiatText(), DoubleExtension::toPrice(2.0 * rate));

        // The home's texts carry the symbol in front; the list and the send page keep it apart
        // from the figure.
        QCOMPARE(home->totalText(), symbol + DoubleExtension::toPrice(2.0 * rate));
        const auto &rows = home->assetRows();
        QCOMPARE(rows.shown(0, "fiatText").toString(), symbol + DoubleExtension::toPrice(2.0 * rate));
        QCOMPARE(send->currencySymbol(), symbol);
        QCOMPARE(send->amountFiat(), DoubleExtension::toPrice(1.0 * rate));
        QCOMPARE(send->feeFiatText(), GlobalLists::getGasPriceValue(feeTovc * rate));

        // And back.
        f.controller<CoinSettingController>()->switchCoinType(0);
        // A page that applied the new rate of 1.0 to the figure it last showed, 272.1 for JPY,
        // instead of to the USD amount would fail here.
        QCOMPARE(home->totalText(), u"$2.00"_s);
        QCOMPARE(send->amountFiat(), u"1.00"_s);
        QTRY_COMPARE(list->fiatText(), u"2.00"_s);
    }
};

QTEST_MAIN(tst_CoinSetting)
#include "tst_coin_setting.moc"
