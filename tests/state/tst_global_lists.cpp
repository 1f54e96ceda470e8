#include "state/global_lists.h"

#include <QTest>

class tst_GlobalLists : public QObject
{
    Q_OBJECT

private slots:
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
        QTest::newRow("cut, not rounded") << price("TOVC", 3.0) << 1.29 << "3.8" << false;
        QTest::newRow("exactly the floor") << price("TOVC", 1.0) << 0.1 << "0.1" << false;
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
};

QTEST_GUILESS_MAIN(tst_GlobalLists)
#include "tst_global_lists.moc"
