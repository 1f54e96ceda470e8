// The market tab: price and change texts from exact decimals in the chosen
// currency, the rows of each answer (also one without data), a failure
// keeping the rows, and the message centre's route.

#include "pages/market/marker_list_controller.h"
#include "pages/market/quote_texts.h"
#include "pages/ecology/catalogue_fixture.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;

// Checks the market tab in two layers: QuoteTexts alone, on tables of inputs, and then
// MarkerListController against a local chain whose prices and faults the tests set. One
// CatalogueFixture serves the whole class; initTestCase starts it with the chain, and init renews
// it before each test function and data row. Controller tests go through openMarket, which returns
// once the first load has ended. The metatype declarations let optional values travel through the
// QVariants behind addColumn and QFETCH.
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(std::optional<QString>)

class tst_Market : public QObject
{
    Q_OBJECT

    CatalogueFixture f;

    // Gives null both when the page does not open and when it is still loading after 10 seconds,
    // so callers verify the pointer before using it.
    MarkerListController *openMarket()
    {
        auto *market = f.open<MarkerListController>();
        if (market && !QTest::qWaitFor([market] { return !market->loading(); }, 10000))
            return nullptr;
        return market;
    }

    // Call it before openMarket, so that the first load already gets these prices. A failing
    // QVERIFY returns from this helper only; the test is marked failed, but its caller runs on.
    void setPrices(const Json &prices)
    {
        QVERIFY(!f.chain.admin(u"/admin/fixture"_s, {{"prices", prices}}).is_null());
    }

    // Reads the formatted text a row shows under a role, whereas priceRows() holds the entries
    // behind it.
    static QString shown(const MarkerListController *market, int row, const char *role)
    {
        const auto &model = market->shownRows();
        return model.shown(row, role).toString();
    }

private slots:
    void initTestCase() { QVERIFY(f.startWithChain()); }
    void init() { QVERIFY(f.renewForTest()); }

    void priceTexts_data()
    {
        QTest::addColumn<std::optional<double>>("price");
        QTest::addColumn<double>("rate");
        QTest::addColumn<QString>("text");

        QTest::newRow("padded") << std::optional<double>(3) << 1.0 << u"3.00"_s;
        // Digits past the second are dropped: 0.8765 gives 0.87, where rounding would give 0.88.
        QTest::newRow("cut, not rounded") << std::optional<double>(0.8765) << 1.0 << u"0.87"_s;
        QTest::newRow("currency rate") << std::optional<double>(2) << 7.1 << u"14.20"_s;
        QTest::newRow("no binary digits") << std::optional<double>(0.1) << 3.0 << u"0.30"_s;
        // In binary doubles 1.15 * 100 comes to 114.99999999999999, which cut to two places would
        // read 114.99. The product therefore has to be taken in decimals.
        QTest::newRow("exact product") << std::optional<double>(1.15) << 100.0 << u"115.00"_s;
        QTest::newRow("absent price") << std::optional<double>() << 7.1 << u"0.00"_s;
    }

    void priceTexts()
    {
        QFETCH(std::optional<double>, price);
        QFETCH(double, rate);
        QFETCH(QString, text);
        QCOMPARE(QuoteTexts::priceText(price, rate), text);
    }

    void changeTexts_data()
    {
        QTest::addColumn<std::optional<QString>>("rate");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("rising");
        QTest::addColumn<bool>("known");

        QTest::newRow("zero") << std::optional<QString>(u"0"_s) << u"+0.00%"_s << true << true;
        QTest::newRow("absent") << std::optional<QString>() << u"+0.00%"_s << true << true;
        // The cut goes toward zero, so -0.456 becomes -0.45. The input is already a percentage and
        // is not multiplied by 100.
        QTest::newRow("falling, cut") << std::optional<QString>(u"-0.456"_s) << u"-0.45%"_s << false << true;
        QTest::newRow("rising") << std::optional<QString>(u"1.5"_s) << u"+1.50%"_s << true << true;
        QTest::newRow("long fraction") << std::optional<QString>(u"2.0000000000000004"_s) << u"+2.00%"_s << true << true;
        // Unreadable text differs from an absent rate: absent counts as a known zero, while this
        // is unknown and shows dashes. It still reports rising, so known has to be looked at
        // first.
        QTest::newRow("not a number") << std::optional<QString>(u"n/a"_s) << u"--"_s << true << false;
    }

    void changeTexts()
    {
        QFETCH(std::optional<QString>, rate);
        QFETCH(QString, text);
        QFETCH(bool, rising);
        QFETCH(bool, known);
        const QuoteTexts::Change change = QuoteTexts::changeOf(rate);
        QCOMPARE(change.text, text);
        QCOMPARE(change.rising, rising);
        QCOMPARE(change.known, known);
    }

    // The chain's rows in its order; a change of currency redraws them.
    void rowsFollowTheCurrency()
    {
        setPrices(Json::array({{{"coinName", "TOVC"}, {"coinPrice", 2}, {"coinRate", "-0.456"}},
                               {{"coinName", "MUVO"}, {"coinPrice", 0.5}, {"coinRate", "x"}}}));
        auto *market = openMarket();
        QVERIFY(market);
        QCOMPARE(market->priceRows().size(), 2);
        QCOMPARE(shown(market, 0, "priceText"), u"$2.00"_s);
        QCOMPARE(shown(market, 0, "changeText"), u"-0.45%"_s);
        QCOMPARE(shown(market, 1, "changeText"), u"--"_s);
        CurrencySelectEntity yuan = CurrencySelectEntity::choice(1);
        QVERIFY(Session::instance()->chooseCurrency(yuan));
        // Read without another getQuoteData or any wait, so the change of currency alone must have
        // redrawn the row. The expected text is built from the entity's own symbol and rate, which
        // keeps the test free of a fixed rate.
        QCOMPARE(shown(market, 0, "priceText"),
                 yuan.currencySymbol + QuoteTexts::priceText(2.0, yuan.currencyRate));
    }

    // An answer without data empties the list; a failing one keeps it; the
    // pull-down indicator ends either way.
    void reloads()
    {
        auto *market = openMarket();
        QVERIFY(market);
        QCOMPARE(market->priceRows().size(), 2);
        // Made after the first load, so it counts only the two reloads below.
        QSignalSpy finished(market, &MarkerListController::refreshFinished);

        // The failure comes first, while there are rows to keep; after the empty answer, a kept
        // list and an emptied one would look the same. Each fault lasts for one answer.
        f.chain.fault(u"/api/v1/getPrice"_s, u"http500"_s, {{"times", 1}});
        market->getQuoteData();
        // Waiting for the signal gives the row check its meaning: before the answer arrives, the
        // two old rows would be there anyway.
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(market->priceRows().size(), 2);

        f.chain.fault(u"/api/v1/getPrice"_s, u"nullData"_s, {{"times", 1}});
        market->getQuoteData();
        QTRY_COMPARE(finished.size(), 2);
        QVERIFY(market->priceRows().isEmpty());
    }

    void messageCentreOpens()
    {
        QVERIFY(f.navigator().replaceAll(u"/mainHome"_s));
        QVERIFY(f.navigator().open(u"/messagePage"_s));
        QCOMPARE(f.navigator().current(), u"/messagePage"_s);
        // The route alone does not tell which page was built for it; the object name does.
        QCOMPARE(f.navigator().topPage()->objectName(), u"Message/MessagePage"_s);
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this source file, not
// in a header.
QTEST_MAIN(tst_Market)
#include "tst_market.moc"
