/*
 * Checks how a fee is turned into the fiat text that the screens show. The lists under test are
 * process-wide state: each data row replaces the price list through its setter and reads the fee
 * back through static getters. feeInFiat covers the bare number with its floor and its cutting,
 * while feeLine adds a currency taken from the settings store, so that store has to be initialised
 * before its rows run. Qt Test calls the slots in declaration order, and the check for empty lists
 * relies on coming first.
 */
#include "app/global_data_sp.h"
#include "state/global_lists.h"

#include <QTemporaryDir>
#include <QTest>

class tst_GlobalLists : public QObject
{
    Q_OBJECT

    QTemporaryDir m_settings;

private slots:
    void initTestCase()
    {
        QVERIFY(m_settings.isValid());
        // The settings go to a temporary file, so the currencies stored by feeLine do not land in
        // a user's own settings.
        QVERIFY(GlobalDataSp::init(m_settings.filePath(QStringLiteral("settings.ini"))));
    }

    void listsStartEmptyAndAreReplaced()
    {
        QVERIFY(GlobalLists::allInstancePriceList().isEmpty());
        QVERIFY(GlobalLists::categoryList().isEmpty());
        CategoryListEntity category;
        category.id = 3;
        category.categoryName = QStringLiteral("Games");
        GlobalLists::setCategoryList({category});
        QCOMPARE(GlobalLists::categoryList().size(), 1);
        QCOMPARE(GlobalLists::categoryList().at(0).categoryName, category.categoryName);
    }

    void feeInFiat_data()
    {
        QTest::addColumn<QList<InstancePriceDatum>>("prices");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("belowFloor");

        const auto price = [](const char *coin, std::optional<double> value) {
            InstancePriceDatum datum;
            datum.coinName = QString::fromLatin1(coin);
            datum.coinPrice = value;
            return QList<InstancePriceDatum>{datum};
        };
        // Raised to the floor, the text is only an upper bound of the fee.
        QTest::newRow("tiny fee shows the floor") << price("TOVC", 2.0) << 0.0001 << "0.1" << true;
        QTest::newRow("a send's fee at half a dollar") << price("TOVC", 0.5) << 0.001 << "0.1" << true;
        // 1.29 * 3.0 is 3.87; the digits after the first decimal are dropped, where rounding would
        // give 3.9.
        QTest::newRow("cut, not rounded") << price("TOVC", 3.0) << 1.29 << "3.8" << false;
        QTest::newRow("exactly the floor") << price("TOVC", 1.0) << 0.1 << "0.1" << false;
        // Without a TOVC entry the result is 0.0 and no floor applies. A TOVC entry without a
        // price does take the floor: 5.0 * 0 is 0, shown as 0.1 with belowFloor set.
        QTest::newRow("no price list") << QList<InstancePriceDatum>{} << 1.0 << "0.0" << false;
        QTest::newRow("only other coins") << price("MUVO", 2.0) << 1.0 << "0.0" << false;
        QTest::newRow("price missing counts as 0") << price("TOVC", std::nullopt) << 5.0 << "0.1" << true;
        QTest::newRow("ticker matched exactly") << price("tovc", 2.0) << 1.0 << "0.0" << false;
        QTest::newRow("large fee") << price("TOVC", 0.5) << 123.45 << "61.7" << false;
    }

    void feeInFiat()
    {
        QFETCH(QList<InstancePriceDatum>, prices);
        QFETCH(double, amount);
        QFETCH(QString, text);
        QFETCH(bool, belowFloor);
        GlobalLists::setAllInstancePriceList(prices);
        QCOMPARE(GlobalLists::getGasPriceValue(amount), text);
        QCOMPARE(GlobalLists::gasPrice(amount).text, text);
        QCOMPARE(GlobalLists::gasPrice(amount).belowFloor, belowFloor);
    }

    // One text for a fee's worth on every screen: the send page and the
    // governance and bridge sheets show the same line for the same fee.
    void feeLine_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("fee");
        QTest::addColumn<QString>("line");
        // TOVC at $2.
        QTest::newRow("a send's fee in yen is a bound") << QStringLiteral("¥") << 34.0 << 0.001 << QStringLiteral("< ¥ 0.1");
        // 1.29 * 2.0 * 1.0 is 2.58, cut to 2.5. The yen row gives 0.001 * 2.0 * 34.0 = 0.068,
        // which is under the floor of 0.1, hence its leading sign.
        QTest::newRow("a larger fee is its worth, cut") << QStringLiteral("$") << 1.0 << 1.29 << QStringLiteral("$ 2.5");
        QTest::newRow("exactly the floor") << QStringLiteral("$") << 1.0 << 0.05 << QStringLiteral("$ 0.1");
        QTest::newRow("no symbol stored counts as $") << QString() << 1.0 << 1.0 << QStringLiteral("$ 2.0");
        QTest::newRow("no rate stored counts as 1") << QStringLiteral("€") << 0.0 << 1.0 << QStringLiteral("€ 2.0");
    }

    void feeLine()
    {
        QFETCH(QString, symbol);
        QFETCH(double, rate);
        QFETCH(double, fee);
        QFETCH(QString, line);
        InstancePriceDatum tovc;
        tovc.coinName = QStringLiteral("TOVC");
        tovc.coinPrice = 2.0;
        GlobalLists::setAllInstancePriceList({tovc});
        CurrencySelectEntity currency;
        currency.currencyName = QStringLiteral("XXX");
        currency.currencySymbol = symbol;
        currency.currencyRate = rate;
        // Symbol and rate reach feeFiatText through the store, not as arguments, so this write
        // must come before the comparison.
        QVERIFY(GlobalDataSp::putCurrencySelect(currency));
        QCOMPARE(GlobalLists::feeFiatText(fee), line);
    }
};

QTEST_GUILESS_MAIN(tst_GlobalLists)
#include "tst_global_lists.moc"
