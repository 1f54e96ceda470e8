/*
 * Exercises the Apis calls against a local devnet process, checking both the request that goes out
 * and the typed result that comes back. One DevnetProcess is started before the tests and shared
 * by them; init() puts faults, recorded requests, time-outs and addresses back before each test or
 * data row. A test seeds the devnet through its admin calls or sets a fault, then starts a call
 * through run(), which turns the future into an optional result. It then compares the value or
 * error, often the last recorded request, and in the failure tests the toasts shown meanwhile.
 */
#include "app/global_define.h"
#include "core/async.h"
#include "devnet_process.h"
#include "net/apis.h"
#include "net/http_util.h"
#include "net_test_support.h"

using namespace std::chrono_literals;

namespace {
// These hold only letters and digits, so they appear unescaped in the request targets compared
// below.
const QString kAlice = QStringLiteral("NAliceAliceAliceAliceAliceAlice12");
const QString kBob = QStringLiteral("NBobBobBobBobBobBobBobBobBobBob123");

// A mail the node refuses at its first check; its body names a tx hash.
const QString kBadMail = QStringLiteral("{\"hash\":\"0xmail\",\"body\":\"{\\\"hash\\\":\\\"0xtx\\\"}\"}");
}

// The devnet lives as long as the test object, so a test that depends on certain transfers,
// details or balances puts them there itself before it calls.
class tst_Apis : public QObject
{
    Q_OBJECT

    DevnetProcess m_devnet;

    // T has to be named at the call, since it can't be deduced from a lambda passed as
    // std::function. The result has layers: an empty optional means the call was cancelled or did
    // not finish within awaitResult's 15 seconds, while a failed call is a NetResult holding an
    // error.
    template<typename T>
    std::optional<NetResult<T>> run(const std::function<QFuture<NetResult<T>>()> &operation)
    {
        return awaitResult(operation());
    }

private slots:
    void initTestCase()
    {
        QString error;
        // When this check fails, Qt Test runs none of the test functions, and the message is the
        // text startServiceTests left in error.
        QVERIFY2(startServiceTests(m_devnet, &error), qPrintable(error));
    }

    // Qt Test calls this before each test function and before each data row. It undoes what single
    // tests change globally: the one second time-out, and the explorer or node address pointed at
    // a closed base. Without it the "refusal" row would still talk to the address set by the
    // "unreachable explorer" row.
    void init()
    {
        resetServiceTest(m_devnet);
        GlobalDefine::reset();
    }

    void nodeReads()
    {
        const auto gas = run<qint64>([] { return Apis::getGas(1); });
        QVERIFY(gas && gas->ok());
        QCOMPARE(gas->value(), qint64(1000000));
        const auto fee = run<qint64>([] { return Apis::getInstanceGasFee(2); });
        QVERIFY(fee && fee->ok());
        QCOMPARE(fee->value(), qint64(2000000));

        // A refusal by the node arrives as an error of kind Refused with the node's own reason as
        // its message.
        const auto unknown = run<qint64>([] { return Apis::getGas(99); });
        QCOMPARE(unknown->error().kind, NetError::Kind::Refused);
        QCOMPARE(unknown->error().message, QStringLiteral("unknown instance 99"));

        const auto height = run<qint64>([] { return Apis::getInstanceTxHeight(1, kAlice, 1); });
        QCOMPARE(height->value(), qint64(0));
        // The whole target is compared, so the order of the query parameters counts too. A request
        // recorded without a target gives an empty string and fails the comparison instead of
        // throwing.
        QCOMPARE(m_devnet.lastRequest().value("target", std::string()),
                 "/api/v2/mergeApi?module=account&method=getTxHeight&instance=1&address=" + kAlice.toStdString()
                     + "&token=1");

        // A hash the node doesn't know is a success with an empty inner optional, not an error. So
        // three things are told apart here: the call finished, it succeeded, and it found a
        // record.
        const auto detail = run<std::optional<WalletTxDetailEntity>>([] { return Apis::getTxDetailInfo(1, "0xnone"); });
        QVERIFY(detail && detail->ok());
        QVERIFY(!detail->value());

        // Json::array keeps the braces from being read as an object: the fixture is a list with
        // one record.
        m_devnet.admin(QStringLiteral("/admin/fixture"), {{"txDetails", Json::array({{{"hash", "0xknown"}, {"blockHeight", 5}}})}});
        const auto known = run<std::optional<WalletTxDetailEntity>>([] { return Apis::getTxDetailInfo(1, "0xknown"); });
        QVERIFY(known && known->ok() && known->value());
        QCOMPARE(known->value()->blockHeight, std::optional<qint64>(5));
    }

    void instanceLists()
    {
        const auto list = run<WalletInstanceListEntity>([] { return Apis::getInstanceList(); });
        QVERIFY(list && list->ok());
        const InstanceList &tovc = list->value().data.at(0);
        QCOMPARE(tovc.symbol, std::optional<QString>(QStringLiteral("TOVC")));
        QCOMPARE(tovc.id, std::optional<qint64>(1));
        // The instance's data member is itself JSON text, so it is parsed a second time before its
        // members can be read.
        const Json token = JsonRecord::parseObject(tovc.data->toStdString(), "data");
        QCOMPARE(token["instanceId"].get<qint64>(), qint64(1));

        const auto cross = run<QList<WalletCrossInstanceListEntity>>(
            [] { return Apis::getCrossInstanceList(); });
        QVERIFY(cross && cross->ok());
        QCOMPARE(cross->value().size(), list->value().data.size());
    }

    void explorerReads()
    {
        // The faucet counts in the smallest units and the explorer answers in whole coins:
        // 2500000000 units at 1000000000 per coin make the "2.5" expected below.
        m_devnet.admin(QStringLiteral("/admin/faucet"), {{"address", kAlice.toStdString()}, {"units", "2500000000"}});
        const auto balances = run<GetUsedTokenBalanceDetailEntity>(
            [] { return Apis::getUsedTokenBalanceDetail(1, kAlice); });
        // ok() alone doesn't prove there is a balance: balancesUnknownOnFailure shows a failed
        // read ending as ok() with isKnown() false.
        QVERIFY(balances && balances->ok() && balances->value().isKnown());
        QCOMPARE(balances->value().data->at(0).tokenBalance, std::optional<QString>(QStringLiteral("2.5")));
        QCOMPARE(m_devnet.lastRequest().value("target", std::string()),
                 "/api/v1/getUsedTokenBalanceDetail?instanceId=1&address=" + kAlice.toStdString() + "&raw=true");

        const QString both = kAlice + QLatin1Char(',') + kBob;
        const auto accounts = run<GetUsedTokenBalanceDetailEntity>(
            [&] { return Apis::getAccountBalances(1, 1, both); });
        QCOMPARE(accounts->value().data->size(), 2);
        // Entries follow the order of the addresses asked for, and an address without funds still
        // gets one: Bob, second in the list, has "0".
        QCOMPARE(accounts->value().data->at(1).tokenBalance, std::optional<QString>(QStringLiteral("0")));

        const auto all = run<GetUsedTokenBalanceDetailEntity>(
            [&] { return Apis::getAllUsedTokenBalanceDetail(both); });
        QVERIFY(all && all->ok());
        // This call sends the addresses in the form instead of the query, as one comma-separated
        // text.
        QCOMPARE(m_devnet.lastRequest()["form"]["addressArray"].get<std::string>(), both.toStdString());

        const auto page = run<WalletGetTxListEntity>([] { return Apis::getTxList(1, 1, 1, 0, kAlice); });
        QVERIFY(page && page->ok());
        // An address without transfers has zero pages, not one empty page.
        QCOMPARE(page->value().totalPages, std::optional<qint64>(0));
        QCOMPARE(m_devnet.lastRequest().value("target", std::string()),
                 "/api/v1/tx/txList?pageNum=1&instanceId=1&tokenId=1&tab=0&address=" + kAlice.toStdString());

        // Unlike getTxDetailInfo, which gives an empty value for the same hash, this call reports
        // a missing transaction as an error.
        const auto row = run<GetTxListContent>([] { return Apis::txHashDetail("0xnone"); });
        QCOMPARE(row->error().message, QStringLiteral("transaction not found"));

        // The height depends on how far the chain has got, so only a lower bound is checked.
        const auto height = run<qint64>([] { return Apis::getLastBlockHeight(); });
        QVERIFY(height->value() >= 1);
    }

    // Expected pages of the transfers built in the test, ten rows to a page and newest first. The
    // 13 transfers of Alice's make pages of 10 and 3, the second starting at the third transfer.
    // Odd numbers give 7 sent, even ones 6 received; the failed fifth also counts among the sent.
    // A page past the end has no rows but still reports 2 pages.
    void transferPagesPerTab_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<qint64>("page");
        QTest::addColumn<int>("rows");
        QTest::addColumn<qint64>("totalPages");
        QTest::addColumn<QString>("firstHash");
        QTest::newRow("all, first page") << 0 << qint64(1) << 10 << qint64(2) << "0x13";
        QTest::newRow("all, last page") << 0 << qint64(2) << 3 << qint64(2) << "0x3";
        QTest::newRow("sent") << 1 << qint64(1) << 7 << qint64(1) << "0x13";
        QTest::newRow("received") << 2 << qint64(1) << 6 << qint64(1) << "0x12";
        QTest::newRow("failed") << 3 << qint64(1) << 1 << qint64(1) << "0x5";
        QTest::newRow("beyond the last page") << 0 << qint64(3) << 0 << qint64(2) << "";
    }

    void transferPagesPerTab()
    {
        QFETCH(int, tab);
        QFETCH(qint64, page);
        QFETCH(int, rows);
        QFETCH(qint64, totalPages);
        QFETCH(QString, firstHash);
        // Thirteen transfers of Alice's, oldest first: odd ones sent, even ones
        // received, the fifth failed; one of Bob's with someone else.
        Json transfers = Json::array();
        // The number in the hash is the transfer's decimal position, so "0x13" is the thirteenth
        // and newest. Status is 1 throughout; only eventStatus sets the failed one apart.
        for (int i = 1; i <= 13; ++i) {
            const bool sent = i % 2 == 1;
            transfers.push_back({{"instance", 1}, {"token", 1}, {"hash", "0x" + std::to_string(i)},
                                 {"fromAddress", (sent ? kAlice : kBob).toStdString()},
                                 {"toAddress", (sent ? kBob : kAlice).toStdString()},
                                 {"status", 1}, {"eventStatus", i == 5 ? 2 : 1}});
        }
        // This row shows that the address filter works: if it were counted, the last page of all
        // transfers would hold 4 rows instead of 3.
        transfers.push_back({{"instance", 1}, {"token", 1}, {"hash", "0xother"},
                             {"fromAddress", kBob.toStdString()}, {"toAddress", "NSomeoneElse"}});
        m_devnet.admin(QStringLiteral("/admin/fixture"), {{"transfers", transfers}});

        const auto result = run<WalletGetTxListEntity>(
            [&] { return Apis::getTxList(page, 1, 1, tab, kAlice); });
        QVERIFY(result && result->ok());
        const WalletGetTxListEntity &entity = result->value();
        QCOMPARE(entity.content.size(), rows);
        QCOMPARE(entity.totalPages, std::optional<qint64>(totalPages));
        // The row beyond the last page has no content, so there is no first element to read.
        if (rows > 0)
            QCOMPARE(entity.content[0].hash, std::optional<QString>(firstHash));
        // Pages are asked for from 1 but reported from 0: asking for page 3 gives number 2, even
        // past the end.
        QCOMPARE(entity.number, std::optional<qint64>(page - 1));
    }

    void priceAndWebSite()
    {
        const auto prices = run<WalletInstancePriceEntity>([] { return Apis::getPrice(); });
        QVERIFY(prices && prices->ok());
        QCOMPARE(prices->value().data->at(0).coinName, std::optional<QString>(QStringLiteral("TOVC")));

        const auto version = run<CheckVersionDataEntity>([] { return Apis::getAppVersionCheckPC(); });
        QVERIFY(version && version->ok());
        QVERIFY(version->value().versionNumber);
        QCOMPARE(m_devnet.lastRequest().value("target", std::string()),
                 std::string("/api/appVersionCheck?type=WindowDesktopApp&category=2"));

        // The notice is handed on as raw text, so the test only looks for the quoted member name
        // in it.
        const auto notice = run<std::optional<QString>>([] { return Apis::appMigrateCheck(); });
        QVERIFY(notice && notice->ok() && notice->value());
        QVERIFY(notice->value()->contains(QStringLiteral("\"enable\"")));
    }

    // An answer whose members have the wrong JSON kinds must end as Unreadable, not as a default
    // value, and must show no toast. A fault is keyed by a dotted name such as tx.getGas or by the
    // request path.
    void wrongKindsFail()
    {
        m_devnet.fault(QStringLiteral("tx.getGas"), QStringLiteral("wrongKinds"));
        // The recorder catches toasts only while it lives, so it has to be created before the
        // call.
        ToastRecorder toasts;
        const auto gas = run<qint64>([] { return Apis::getGas(1); });
        QCOMPARE(gas->error().kind, NetError::Kind::Unreadable);
        QCOMPARE(gas->error().message, QStringLiteral("type error: \"data\" must be integer, got text"));
        QCOMPARE(toasts.texts(), QStringList());

        m_devnet.fault(QStringLiteral("/api/v1/tx/txList"), QStringLiteral("wrongKinds"));
        const auto page = run<WalletGetTxListEntity>([] { return Apis::getTxList(1, 1, 1, 0, kAlice); });
        QCOMPARE(page->error().kind, NetError::Kind::Unreadable);

        // The node's record of a transaction is read as a record too.
        m_devnet.admin(QStringLiteral("/admin/fixture"), {{"txDetails", Json::array({{{"hash", "0xknown"}, {"blockHeight", 5}}})}});
        // The record seeded just before makes the node find something to answer with; an unknown
        // hash would give an empty value and a success instead.
        m_devnet.fault(QStringLiteral("tx.getTx"), QStringLiteral("wrongKinds"));
        const auto detail = run<std::optional<WalletTxDetailEntity>>([] { return Apis::getTxDetailInfo(1, "0xknown"); });
        QCOMPARE(detail->error().kind, NetError::Kind::Unreadable);
        QCOMPARE(toasts.texts(), QStringList());
    }

    // Only the unreachable explorer is announced with a toast; a refusal and an unreadable answer
    // leave the balance unknown in silence.
    void balancesUnknownOnFailure_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QStringList>("toasts");
        QTest::newRow("unreachable explorer") << "closed" << QStringList{"Data request failed"};
        QTest::newRow("refusal") << "refuse" << QStringList();
        QTest::newRow("unreadable answer") << "wrongKinds" << QStringList();
    }

    // A failed balance read still ends as ok(), with isKnown() false, so a caller has to ask
    // isKnown() before it treats the balance as a number. Alice is given one unit first, so the
    // unknown result can't come from an account that was never funded.
    void balancesUnknownOnFailure()
    {
        QFETCH(QString, failure);
        QFETCH(QStringList, toasts);
        m_devnet.admin(QStringLiteral("/admin/faucet"), {{"address", kAlice.toStdString()}, {"units", "1"}});
        // "closed" is no devnet fault: it moves the explorer address to a base where nothing
        // answers. The other words are passed to the devnet as the name of the fault.
        if (failure == QLatin1String("closed")) {
            GlobalDefine::setCurrentScanUrl(DevnetProcess::closedBase());
        } else {
            m_devnet.fault(QStringLiteral("/api/v1/getUsedTokenBalanceDetail"), failure);
        }
        ToastRecorder recorder;
        const auto balances = run<GetUsedTokenBalanceDetailEntity>(
            [] { return Apis::getUsedTokenBalanceDetail(1, kAlice); });
        QVERIFY(balances && balances->ok());
        QVERIFY(!balances->value().isKnown());
        QCOMPARE(recorder.texts(), toasts);
    }

    // An empty fault leaves the node to its own check, which refuses kBadMail because it has no
    // mailType. The failure column is the beginning of the message, not all of it.
    void broadcastFailures_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QStringList>("toasts");   // none: the caller tells a refusal with its reason
        QTest::newRow("refused mail") << "" << "mail: member \"mailType\" is missing or of the wrong kind"
                                      << QStringList();
        QTest::newRow("flag true, data null") << "nullData" << "type error: \"data\" must be object, got null"
                                              << QStringList();
        QTest::newRow("server error") << "http500" << "接口：" << QStringList();
    }

    void broadcastFailures()
    {
        QFETCH(QString, fault);
        QFETCH(QString, failure);
        QFETCH(QStringList, toasts);
        if (!fault.isEmpty())
            m_devnet.fault(QStringLiteral("/broadcast/mail/tx/v2"), fault);
        ToastRecorder shown;
        const auto result = run<BroadcastMailTxEntity>([] { return Apis::broadcastMailTx(1, kBadMail); });
        QVERIFY(result && !result->ok());
        QVERIFY2(result->error().message.startsWith(failure), qPrintable(result->error().message));
        QCOMPARE(shown.texts(), toasts);

        // The request is recorded although the broadcast failed, so the upload's shape can be
        // checked in each row: multipart, the instance as text, and the mail unchanged.
        const Json sent = m_devnet.lastRequest();
        QVERIFY(sent.value("contentType", std::string()).starts_with("multipart/form-data"));
        QCOMPARE(sent["form"]["instance"].get<std::string>(), std::string("1"));
        QCOMPARE(sent["form"]["mail"].get<std::string>(), kBadMail.toStdString());
    }

    // The client gives up after 1000 ms while the answer is held back for 2500 ms, so it can't
    // tell whether the node took the mail. The error is therefore Unknown rather than a refusal,
    // and carries the transaction hash from the mail's body, 0xtx, not the mail's own 0xmail, so
    // that the caller can look it up.
    void broadcastTimeoutIsUnknown()
    {
        HttpUtil::setTimeout(1000ms);
        m_devnet.fault(QStringLiteral("/broadcast/mail/tx/v2"), QStringLiteral("delay"), {{"delayMs", 2500}});
        ToastRecorder toasts;
        const auto result = run<BroadcastMailTxEntity>([] { return Apis::broadcastMailTx(1, kBadMail); });
        QVERIFY(result && !result->ok());
        QCOMPARE(result->error().kind, NetError::Kind::Unknown);
        QCOMPARE(result->error().txHash, QStringLiteral("0xtx"));
        QCOMPARE(toasts.texts(), QStringList());
    }

    // No toast of its own: only the node's plain refusal is a failure to the
    // user, the caller follows the mail after any other ending.
    void broadcastToClosedNodeIsAFailure()
    {
        // With no node at the address the error is of kind Transport, unlike the Unknown of a
        // time-out.
        GlobalDefine::setCurrentNodeUrl(DevnetProcess::closedBase());
        ToastRecorder toasts;
        const auto result = run<BroadcastMailTxEntity>([] { return Apis::broadcastMailTx(1, kBadMail); });
        QCOMPARE(result->error().kind, NetError::Kind::Transport);
        QCOMPARE(toasts.texts(), QStringList());
    }

    // A continuation tied to a screen is dropped with it; the call itself
    // still ends.
    void contextGoneDropsTheContinuationOnly()
    {
        auto *screen = new QObject;
        bool called = false;
        // Keeping the future here lets the test see the call finish after the screen and its
        // continuation are gone.
        const auto sent = Apis::broadcastMailTx(1, kBadMail);
        Async::on(screen, sent).then([&called](NetResult<BroadcastMailTxEntity>) { called = true; });
        // The screen is deleted before the wait below, so the call ends with the continuation's
        // context already gone. The wait comes before the check on called, which would prove
        // nothing while the call was still running.
        delete screen;
        QTRY_VERIFY(sent.isFinished());
        QVERIFY(!called);
    }

    // The order of preference: the hash inside the body text, then the mail's own hash when the
    // body can't be parsed, and an empty string when the mail itself isn't JSON.
    void txHashOfMail_data()
    {
        QTest::addColumn<QString>("mail");
        QTest::addColumn<QString>("hash");
        QTest::newRow("body hash") << kBadMail << "0xtx";
        QTest::newRow("unreadable body") << R"({"hash":"0xmail","body":"nope"})" << "0xmail";
        QTest::newRow("not json") << "nope" << "";
    }

    void txHashOfMail()
    {
        QFETCH(QString, mail);
        QFETCH(QString, hash);
        QCOMPARE(Apis::txHashOfMail(mail), hash);
    }
};

// Runs the tests under a QCoreApplication, which gives the waits an event loop without needing a
// display. The moc include after it is needed because the Q_OBJECT class is defined in a source
// file.
QTEST_GUILESS_MAIN(tst_Apis)
#include "tst_apis.moc"
