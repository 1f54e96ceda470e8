#include "net/current_wallet.h"
#include "net/models/boardcast_mail_tx_entity.h"
#include "net/models/check_version_data_entity.h"
#include "net/models/get_tx_list_content.h"
#include "net/models/get_used_token_balance_detail_entity.h"
#include "net/models/wallet_cross_instance_list_entity.h"
#include "net/models/wallet_get_tx_list_entity.h"
#include "net/models/wallet_instance_list_entity.h"
#include "net/models/wallet_instance_price_entity.h"
#include "net/models/wallet_tx_detail_entity.h"
#include "support/time_ratio.h"

#include <QTest>

namespace {

Json parse(const char *text)
{
    return Json::parse(text);
}

std::string dump(const Json &json)
{
    return json.dump();
}

const char *const kAllNullRow =
    R"({"id":null,"addTime":null,"updateTime":null,"remark":null,"instance":null,"status":null,)"
    R"("eventStatus":null,"eventInfo":null,"cause":null,"txTime":null,"token":null,"fromAddress":null,)"
    R"("toAddress":null,"amountText":null,"amount":null,"gas":null,"gasType":null,"gasPrice":null,)"
    R"("gasLimit":null,"usedValue":null,"txHeight":null,"txType":null,"hash":null,"senderSign":null,)"
    R"("txInputData":null,"blockHeight":null,"minedSign":null,"confirmations":null,"size":null,)"
    R"("remarks":null,"instanceType":null,"eventType":null,"crossToInstance":null,"referrerInstance":null,)"
    R"("clientName":null,"osName":null,"instanceSymbol":null,"tokenSymbol":null,"statusName":null,)"
    R"("txTypeName":null,"gasTypeName":null,"crossToInstanceSymbol":null,"referrerInstanceSymbol":null})";

const char *const kInstanceRow =
    R"({"id":1,"tx":"","appName":"TOVC","appVersion":"1.0","appAddress":"","symbol":"TOVC","info":"",)"
    R"("author":"","instanceType":"Core","minedTokenHash":"","relatedTokensHash":["h1"],"data":"{}","hash":""})";

}

class tst_Records : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { CurrentWallet::setAddressSource({}); }

    void priceList()
    {
        QVERIFY(WalletInstancePriceEntity::fromJson(parse(R"({"data":null})")).data->isEmpty());
        QVERIFY(WalletInstancePriceEntity::fromJson(parse("{}")).data->isEmpty());

        const auto prices = WalletInstancePriceEntity::fromJson(
            parse(R"({"data":[{"coinName":"TOVC","coinPrice":2,"coinRate":null,"coinIcon":"i"}]})"));
        QCOMPARE(prices.data->at(0).coinPrice, std::optional<double>(2.0));
        QCOMPARE(dump(prices.toJson()),
                 std::string(R"({"data":[{"coinName":"TOVC","coinPrice":2.0,"coinRate":null,"coinIcon":"i"}]})"));
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, InstancePriceDatum::fromJson(parse(R"({"coinPrice":"2"})")));
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, WalletInstancePriceEntity::fromJson(parse(R"({"data":[5]})")));
        QCOMPARE(dump(WalletInstancePriceEntity{}.toJson()), std::string(R"({"data":[]})"));
    }

    void balances()
    {
        const GetUsedTokenBalanceDetailEntity unknown;
        QVERIFY(!unknown.isKnown());
        QCOMPARE(dump(unknown.toJson()), std::string(R"({"data":[]})"));

        const auto none = GetUsedTokenBalanceDetailEntity::fromJson(parse(R"({"data":null})"));
        QVERIFY(none.isKnown());
        QVERIFY(none.data->isEmpty());

        const char *row = R"({"tokenId":"1","tokenName":"TOVC","tokenBalance":"1.5","address":42,"nftToken":false})";
        const auto datum = GetUsedTokenBalanceDetailEntity::Datum::fromJson(parse(row));
        QVERIFY(datum.address.is_number_integer());
        QCOMPARE(dump(datum.toJson()), std::string(row));
        QVERIFY_THROWS_EXCEPTION(JsonTypeError,
                                 GetUsedTokenBalanceDetailEntity::Datum::fromJson(parse(R"({"tokenBalance":1.5})")));
    }

    void instanceLists()
    {
        const Json row = parse(kInstanceRow);
        const auto list = WalletInstanceListEntity::fromJson(Json{{"data", Json::array({row})}});
        QVERIFY(!list.flag && !list.message);
        QCOMPARE(list.data.size(), 1);
        QCOMPARE(dump(list.data[0].toJson()), std::string(kInstanceRow));
        QCOMPARE(dump(list.toJson()), "{\"flag\":null,\"message\":null,\"data\":[" + std::string(kInstanceRow) + "]}");

        Json untyped = row;
        untyped.erase("instanceType");
        QVERIFY_THROWS_EXCEPTION(JsonTypeError,
                                 WalletInstanceListEntity::fromJson(Json{{"data", Json::array({row, untyped})}}));
        const auto cross = WalletCrossInstanceListEntity::fromJson(untyped);
        QVERIFY(!cross.instanceType);

        QVERIFY_THROWS_EXCEPTION(JsonTypeError,
                                 InstanceList::fromJson(parse(R"({"instanceType":"Token","relatedTokensHash":[1]})")));
    }

    void crossInstanceAsContextData()
    {
        WalletCrossInstanceListEntity token;
        token.appName = QStringLiteral("Coin");
        token.instanceType = QStringLiteral("Token");
        token.minedTokenHash = QStringLiteral("0xab");
        token.relatedTokensHash = {QStringLiteral("0xab")};
        QCOMPARE(dump(token.toJson()),
                 std::string(R"({"id":null,"tx":null,"appName":"Coin","appVersion":null,"appAddress":null,)"
                             R"("symbol":null,"info":null,"author":null,"instanceType":"Token","minedTokenHash":"0xab",)"
                             R"("relatedTokensHash":["0xab"],"data":null,"hash":null})"));
        QCOMPARE(WalletCrossInstanceListEntity{}.toJson()["relatedTokensHash"].dump(), std::string("[]"));
    }

    void version()
    {
        const char *text = R"({"appUrl":"https://x/setup.exe","versionInfo":"notes","versionNumber":210,)"
                           R"("forceUpdate":1,"versionNumberDesc":"2.1.0"})";
        QCOMPARE(dump(CheckVersionDataEntity::fromJson(parse(text)).toJson()), std::string(text));
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, CheckVersionDataEntity::fromJson(parse(R"({"versionNumber":"210"})")));
    }

    void emptyTransferPage()
    {
        const auto page = WalletGetTxListEntity::fromJson(parse("{}"));
        QVERIFY(page.content.isEmpty());
        QVERIFY(!page.pageable && !page.totalPages && !page.sort && !page.last);
        QCOMPARE(dump(page.toJson()),
                 std::string(R"({"content":[],"pageable":null,"last":null,"totalElements":null,"totalPages":null,)"
                             R"("sort":null,"numberOfElements":null,"first":null,"size":null,"number":null,"empty":null})"));
    }

    void partialPageable()
    {
        const auto page = WalletGetTxListEntity::fromJson(parse(R"({"pageable":{"pageNumber":0,"pageSize":10}})"));
        QVERIFY(page.pageable);
        QCOMPARE(page.pageable->pageSize, std::optional<qint64>(10));
        QVERIFY(!page.pageable->sort && !page.pageable->offset && !page.pageable->paged && !page.pageable->unpaged);
        QCOMPARE(dump(page.pageable->toJson()),
                 std::string(R"({"sort":null,"pageNumber":0,"pageSize":10,"offset":null,"paged":null,"unpaged":null})"));
    }

    void transferPageRefusesWrongKinds_data()
    {
        QTest::addColumn<QString>("page");
        QTest::newRow("totalPages as text") << R"({"totalPages":"3"})";
        QTest::newRow("content not a list") << R"({"content":{}})";
        QTest::newRow("row with a real instance") << R"({"content":[{"instance":28.0}]})";
        QTest::newRow("sort not an object") << R"({"sort":true})";
    }

    void transferPageRefusesWrongKinds()
    {
        QFETCH(QString, page);
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, WalletGetTxListEntity::fromJson(Json::parse(page.toStdString())));
    }

    void broadcastAnswer()
    {
        const char *text = R"({"hash":"","mailType":"MSG_SEND_TX","body":"{}","conditionInstance":0,)"
                           R"("conditionBlock":0,"mailStatus":"FAILED","cause":"height","markBlockHeight":0})";
        const auto answer = BroadcastMailTxEntity::fromJson(parse(text));
        QVERIFY(!answer.isAccepted());
        QCOMPARE(answer.cause, std::optional<QString>(QStringLiteral("height")));
        QCOMPARE(dump(answer.toJson()), std::string(text));
        QVERIFY(BroadcastMailTxEntity::fromJson(parse(R"({"hash":"0x1"})")).isAccepted());
    }

    void eventTypeOfTheContext_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("eventType");   // empty: none
        QTest::newRow("named") << R"({"crossToInstance":2,"eventType":"TOKEN_TRANSFER"})" << "TOKEN_TRANSFER";
        QTest::newRow("repeated: the last") << R"({"eventType":"A","x":1,"eventType":"B"})" << "B";
        QTest::newRow("not text") << R"({"eventType":7})" << "";
        QTest::newRow("only deeper") << R"({"inner":{"eventType":"A"}})" << "";
        QTest::newRow("a list") << R"([{"eventType":"A"}])" << "";
        QTest::newRow("cut short") << R"({"eventType":"A")" << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("nested past the limit") << R"({"eventType":"A","d":)" + QString(600, u'[')
                                                      + QString(600, u']') + u'}' << "";
    }

    void eventTypeOfTheContext()
    {
        QFETCH(QString, context);
        QFETCH(QString, eventType);
        WalletTxDetailEntity record;
        record.context = context;
        QCOMPARE(record.eventType(), eventType.isEmpty() ? std::nullopt : std::optional<QString>(eventType));
    }

    // A context of megabytes is read in one pass: 80,000 members once took
    // seconds (hundreds of times a syntax pass), on the screen's thread.
    void eventTypeOfAHugeContext()
    {
        std::string text = "{";
        for (int i = 0; i < 80000; ++i)
            text += "\"k" + std::to_string(i) + "\":[" + std::to_string(i) + "],";
        text += R"("eventType":"LAST"})";
        WalletTxDetailEntity record;
        record.context = QString::fromStdString(text);
        QCOMPARE(record.eventType(), std::optional<QString>(QStringLiteral("LAST")));
        CORVID_VERIFY_TIME_RATIO([&] { (void)record.eventType(); }, [&] { (void)Json::accept(text); }, 100);
    }

    void emptyRow()
    {
        const auto row = GetTxListContent::fromJson(parse("{}"));
        QCOMPARE(row.txDetailType, qint64(GetTxListContent::Received));
        QCOMPARE(dump(row.toJson()), std::string(kAllNullRow));
        QCOMPARE(dump(GetTxListContent{}.toJson()), std::string(kAllNullRow));
    }

    void rowKinds_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("written");   // the member in toJson, or "fails"
        QTest::newRow("integer amount becomes real") << R"({"amount":12})" << "amount" << "12.0";
        QTest::newRow("real gas") << R"({"gas":0.001})" << "gas" << "0.001";
        QTest::newRow("integer gas") << R"({"gas":0})" << "gas" << "0.0";
        QTest::newRow("amount as text") << R"({"amount":"12"})" << "amount" << "fails";
        QTest::newRow("instance integer") << R"({"instance":28})" << "instance" << "28";
        QTest::newRow("instance real") << R"({"instance":28.0})" << "instance" << "fails";
        QTest::newRow("instance text") << R"({"instance":"28"})" << "instance" << "fails";
        QTest::newRow("id text") << R"({"id":"a1"})" << "id" << "\"a1\"";
        QTest::newRow("id number") << R"({"id":17})" << "id" << "17";
        QTest::newRow("size object") << R"({"size":{"b":1}})" << "size" << "{\"b\":1}";
        QTest::newRow("block height beyond 2^53") << R"({"blockHeight":9007199254740993})" << "blockHeight"
                                                  << "9007199254740993";
        QTest::newRow("cause empty text") << R"({"cause":""})" << "cause" << "\"\"";
        QTest::newRow("hash number") << R"({"hash":5})" << "hash" << "fails";
        QTest::newRow("text untrimmed") << R"({"remarks":" x "})" << "remarks" << "\" x \"";
    }

    void rowKinds()
    {
        QFETCH(QString, row);
        QFETCH(QString, key);
        QFETCH(QString, written);
        try {
            const auto content = GetTxListContent::fromJson(Json::parse(row.toStdString()));
            QCOMPARE(QString::fromStdString(content.toJson()[key.toStdString()].dump()), written);
        } catch (const JsonTypeError &) {
            QCOMPARE(written, QStringLiteral("fails"));
        }
    }

    void direction_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("row");
        QTest::addColumn<qint64>("direction");
        QTest::newRow("sent by the current wallet") << "NAbc" << R"({"fromAddress":"NAbc"})" << qint64(2);
        QTest::newRow("other letter case") << "NAbc" << R"({"fromAddress":"Nabc"})" << qint64(1);
        QTest::newRow("received") << "NAbc" << R"({"fromAddress":"NXyz","toAddress":"NAbc"})" << qint64(1);
        QTest::newRow("absent sender") << "" << R"({})" << qint64(1);
        QTest::newRow("empty sender, no wallet chosen") << "" << R"({"fromAddress":""})" << qint64(2);
    }

    void direction()
    {
        QFETCH(QString, current);
        QFETCH(QString, row);
        QFETCH(qint64, direction);
        CurrentWallet::setAddressSource([current] { return current; });
        QCOMPARE(GetTxListContent::fromJson(Json::parse(row.toStdString())).txDetailType, direction);

        // Rows of a page get their direction too.
        const auto page = WalletGetTxListEntity::fromJson(Json{{"content", Json::array({Json::parse(row.toStdString())})}});
        QCOMPARE(page.content[0].txDetailType, direction);
    }

    void directionIsFixedAtConstruction()
    {
        CurrentWallet::setAddressSource([] { return QStringLiteral("NMine"); });
        GetTxListContent row = GetTxListContent::fromFields({.fromAddress = QStringLiteral("NMine")});
        QCOMPARE(row.txDetailType, qint64(GetTxListContent::Sent));
        row.fromAddress = QStringLiteral("NOther");
        CurrentWallet::setAddressSource([] { return QStringLiteral("NOther"); });
        QCOMPARE(row.txDetailType, qint64(GetTxListContent::Sent));

        GetTxListContent pending = GetTxListContent::fromFields({});
        pending.status = -1;
        pending.txDetailType = GetTxListContent::Pending;
        const Json written = pending.toJson();
        QCOMPARE(written.size(), std::size_t(43));
        QVERIFY(!written.contains("txDetailType"));
        QCOMPARE(written["status"].dump(), std::string("-1"));
    }
};

QTEST_GUILESS_MAIN(tst_Records)
#include "tst_records.moc"
