// What the chain answers a wallet that looks a transaction up, or sends its
// mail again: an explorer and a node detail behind the node's counter (the
// lag), explorer rows in every form an explorer may give (row overrides), a
// node that knows a settled hash as null, a counter another device moved
// on, a counter read behind a balancer that has not counted a taken mail,
// a broadcast answer naming another hash, the refusals of a mail taken
// before and of a wrong height, and a chain restarted with nothing kept.

#include "chain_digest.h"

#include "core/sign/chain_sign.h"
#include "net/apis.h"
#include "net/net_test_support.h"
#include "net/test_wallets.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kValue = kCoin / 100;
const QString kUnknownHash = u"0x"_s + QString(64, u'0');

// The endpoints a lagging transaction is hidden from.
enum class Endpoint { ExplorerDetail, ExplorerPages, NodeDetail };

// A mail broadcast while the counter's reads lag behind a taken one.
enum class LaggingMail { AtTheAnsweredNext, AtTheTrueNext, TakenBefore };

// A transfer of Alice's, signed at her next height.
struct Sent
{
    QString mail;
    QString hash;
    QString to;
    qint64 height = 0;
};

std::string text(const Json &json)
{
    return json.dump();
}

}

Q_DECLARE_METATYPE(Endpoint)
Q_DECLARE_METATYPE(LaggingMail)

class tst_DevnetLookups : public QObject
{
    Q_OBJECT

    DevnetProcess m_devnet;
    TestWallet m_alice = TestWallet::alice();
    int m_receivers = 0;

    Json get(const char *service, const QString &pathAndQuery) const
    {
        return DevnetProcess::call(m_devnet.base(service) + pathAndQuery, nullptr).json;
    }

    DevnetProcess::Reply post(const QString &path, const Json &body) const
    {
        const QByteArray bytes = QByteArray::fromStdString(body.dump());
        return DevnetProcess::call(m_devnet.base("admin") + path, &bytes);
    }

    qint64 height(qint64 token = 1) const
    {
        const Json answer = get("node", u"/api/v2/mergeApi?module=account&method=getTxHeight&instance=1&token=%1&address="_s
                                                .arg(token)
                                            + m_alice.address);
        const Json &data = ChainJson::member(answer, "data");
        return data.is_number_integer() ? data.get<qint64>() : -1;
    }

    // An address nobody has sent to yet, so its transfer pages start empty.
    QString freshReceiver()
    {
        std::array<std::uint8_t, ChainDigest::kPublicKeyBytes> key{};
        key[0] = std::uint8_t(++m_receivers);
        return QString::fromStdString(ChainDigest::walletAddress(key));
    }

    Sent sign(const QString &to) const { return sign(to, height() + 1); }

    Sent sign(const QString &to, qint64 height) const
    {
        Sent sent;
        sent.to = to;
        sent.height = height;
        sent.mail = ChainSign::signTxSendToken(m_alice.address, kGas, m_alice.privateKeyHex, 1,
                                               QDateTime::currentDateTimeUtc(), kValue, to, 1, sent.height);
        sent.hash = Apis::txHashOfMail(sent.mail);
        return sent;
    }

    // The chain's refusal of the mail; empty when it took it.
    QString broadcast(const QString &mail, qint64 instance = 1) const
    {
        const auto answer = awaitResult(Apis::broadcastMailTx(instance, mail));
        if (!answer)
            return u"no answer"_s;
        return answer->ok() ? QString() : answer->error().message;
    }

    Sent send(const QString &to)
    {
        const Sent sent = sign(to);
        const QString refusal = broadcast(sent.mail);
        if (!refusal.isEmpty())
            qWarning("broadcast refused: %s", qPrintable(refusal));
        return sent;
    }

    Json ask(Endpoint endpoint, const QString &hash, const QString &to) const
    {
        switch (endpoint) {
        case Endpoint::ExplorerDetail: return get("scan", u"/api/v1/tx/detail?hash="_s + hash);
        case Endpoint::ExplorerPages:
            return get("scan", u"/api/v1/tx/txList?pageNum=1&instanceId=1&tokenId=1&tab=2&address="_s + to);
        case Endpoint::NodeDetail: return get("node", u"/api/v2/mergeApi?module=tx&method=getTx&instance=1&hash="_s + hash);
        }
        return Json();
    }

    Json ask(Endpoint endpoint, const Sent &sent) const { return ask(endpoint, sent.hash, sent.to); }

    // The answer's row (or record) of the hash; null when it shows none.
    static Json rowIn(Endpoint endpoint, const Json &answer, const QString &hash)
    {
        const Json &data = ChainJson::member(answer, "data");
        if (endpoint != Endpoint::ExplorerPages)
            return data.is_object() && data.value("hash", std::string()) == hash.toStdString() ? data : Json();
        for (const Json &row : ChainJson::member(data, "content"))
            if (row.value("hash", std::string()) == hash.toStdString())
                return row;
        return Json();
    }

    bool shows(Endpoint endpoint, const Sent &sent) const
    {
        return !rowIn(endpoint, ask(endpoint, sent), sent.hash).is_null();
    }

    void advance() const { m_devnet.admin(u"/admin/advance"_s, {{"blocks", 1}}); }

    void setLag(qint64 ms, qint64 lookups) const
    {
        QCOMPARE(post(u"/admin/lag"_s, {{"ms", ms}, {"lookups", lookups}}).status, 200);
    }

    // Makes the reads of Alice's counter (instance 1, token 1) lag as the setting says.
    DevnetProcess::Reply lagCounter(Json setting) const
    {
        setting["instance"] = 1;
        setting["address"] = m_alice.address.toStdString();
        setting["token"] = 1;
        return post(u"/admin/counter-lag"_s, setting);
    }

    void fundAlice() const
    {
        m_devnet.admin(u"/admin/faucet"_s, {{"address", m_alice.address.toStdString()}, {"units", 100 * kCoin}});
    }

    // The explorer's balance of the address on instance 1, as text.
    std::string balance(const QString &address) const
    {
        const Json answer = get("scan", u"/api/v1/account/balances?instanceId=1&tokenId=1&addressArray="_s + address);
        return ChainJson::member(answer, "data")[0].value("tokenBalance", std::string());
    }

    // A counter of Alice's that no lag names: instance 1, token 2.
    static constexpr qint64 kOtherToken = 2;
    static constexpr qint64 kOtherCounter = 3;

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(startServiceTests(m_devnet, &error), qPrintable(error));
        fundAlice();
        m_devnet.admin(u"/admin/counter"_s, {{"instance", 1}, {"address", m_alice.address.toStdString()},
                                             {"token", kOtherToken}, {"height", kOtherCounter}});
    }

    void cleanup()
    {
        post(u"/admin/lag"_s, {{"ms", 0}, {"lookups", 0}, {"reveal", true}});
        lagCounter({{"behind", 0}});
        m_devnet.clearFaults();
        m_devnet.admin(u"/admin/row/clear"_s);
        advance();
    }

    // While the lag hides a transaction, each endpoint answers exactly
    // what it answers for a hash it never saw, though the counter counted
    // it at once and it settled underneath; from its third look-up there
    // on, it shows.
    void lagHidesLikeAnUnknownHash_data()
    {
        QTest::addColumn<Endpoint>("endpoint");
        QTest::addColumn<bool>("notFoundAsNull");
        QTest::newRow("explorer detail") << Endpoint::ExplorerDetail << false;
        QTest::newRow("explorer detail answering null") << Endpoint::ExplorerDetail << true;
        QTest::newRow("transfer pages") << Endpoint::ExplorerPages << false;
        QTest::newRow("node detail") << Endpoint::NodeDetail << false;
    }

    void lagHidesLikeAnUnknownHash()
    {
        QFETCH(Endpoint, endpoint);
        QFETCH(bool, notFoundAsNull);
        if (notFoundAsNull)
            m_devnet.fault(u"/api/v1/tx/detail"_s, u"notFoundAsNull"_s);
        const QString to = freshReceiver();
        const Json unknown = ask(endpoint, kUnknownHash, to);
        if (notFoundAsNull)
            QCOMPARE(text(unknown), text(Json{{"flag", true}, {"message", "success"}, {"data", nullptr}}));

        setLag(0, 2);
        const qint64 before = height();
        const Sent sent = send(to);
        QCOMPARE(height(), before + 1);   // counted when the node took it
        advance();
        const Json balance = get("scan", u"/api/v1/account/balances?instanceId=1&tokenId=1&addressArray="_s + to);
        QCOMPARE(balance["data"][0].value("tokenBalance", std::string()), std::string("0.01"));   // settled

        QCOMPARE(text(ask(endpoint, sent)), text(unknown));
        QCOMPARE(text(ask(endpoint, sent)), text(unknown));
        const Json row = rowIn(endpoint, ask(endpoint, sent), sent.hash);
        QVERIFY(!row.is_null());
        QCOMPARE(text(row.value("status", Json())), text(Json(1)));
        // The other endpoints count their own look-ups.
        for (const Endpoint other : {Endpoint::ExplorerDetail, Endpoint::ExplorerPages, Endpoint::NodeDetail})
            if (other != endpoint)
                QVERIFY(!shows(other, sent));
    }

    // Hidden until the time has passed since the node took it and its
    // first look-ups have been answered, whichever comes last.
    void lagInTimeAndLookups_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<qint64>("lookups");
        QTest::addColumn<int>("waitFirstMs");
        QTest::newRow("time only") << qint64(800) << qint64(0) << 0;
        QTest::newRow("time, then look-ups") << qint64(300) << qint64(4) << 500;
        QTest::newRow("look-ups, then time") << qint64(800) << qint64(1) << 0;
    }

    void lagInTimeAndLookups()
    {
        QFETCH(qint64, ms);
        QFETCH(qint64, lookups);
        QFETCH(int, waitFirstMs);
        setLag(ms, lookups);
        QElapsedTimer sinceBefore;
        sinceBefore.start();
        const Sent sent = send(freshReceiver());
        const qint64 sentAfter = sinceBefore.elapsed();
        advance();
        QTest::qWait(waitFirstMs);
        qint64 asked = 0;
        for (;;) {
            const qint64 start = sinceBefore.elapsed();
            const bool shown = shows(Endpoint::ExplorerDetail, sent);
            const qint64 end = sinceBefore.elapsed();
            ++asked;
            if (shown) {
                QVERIFY2(asked > lookups, qPrintable(u"shown at look-up %1"_s.arg(asked)));
                QVERIFY2(end >= ms, qPrintable(u"shown after %1 ms"_s.arg(end)));
                break;
            }
            // Past both marks it must show.
            QVERIFY2(asked <= lookups || start < sentAfter + ms, qPrintable(u"hidden at %1 ms, look-up %2"_s.arg(start).arg(asked)));
            QVERIFY(start < 10000);
            QTest::qWait(50);
        }
    }

    // The lag hides what the node takes after it is set, until it is set
    // off; what it hid stays hidden unless revealed. The chain's state
    // says how it stands.
    void lagAppliesToLaterTransactions()
    {
        const Sent earlier = send(freshReceiver());
        setLag(0, 3);
        const Json lag = m_devnet.adminGet(u"/admin/state"_s)["lag"];
        QCOMPARE(text(lag), text(Json{{"ms", 0}, {"lookups", 3}, {"hidden", 0}}));
        const Sent hidden = send(freshReceiver());
        QCOMPARE(m_devnet.adminGet(u"/admin/state"_s)["lag"].value("hidden", -1), 1);
        QVERIFY(shows(Endpoint::ExplorerDetail, earlier));

        setLag(0, 0);
        const Sent later = send(freshReceiver());
        QVERIFY(shows(Endpoint::ExplorerDetail, later));
        QVERIFY(!shows(Endpoint::ExplorerDetail, hidden));
        QCOMPARE(post(u"/admin/lag"_s, {{"reveal", true}}).status, 200);
        QVERIFY(shows(Endpoint::ExplorerDetail, hidden));
        QCOMPARE(m_devnet.adminGet(u"/admin/state"_s)["lag"].value("hidden", -1), 0);
    }

    // A mail the chain took is refused as taken, naming its hash, whatever
    // else holds of it now: pending or settled, hidden by the lag or not,
    // after the counter moved on, under another instance. Its height is no
    // longer the next in each case, so the height check would refuse it
    // otherwise: the repeat is told first.
    void repeatedMailIsKnown_data()
    {
        QTest::addColumn<bool>("settle");
        QTest::addColumn<bool>("lag");
        QTest::addColumn<bool>("counterMoved");
        QTest::addColumn<qint64>("instance");
        QTest::newRow("pending") << false << false << false << qint64(1);
        QTest::newRow("pending, hidden by the lag") << false << true << false << qint64(1);
        QTest::newRow("settled") << true << false << false << qint64(1);
        QTest::newRow("settled, hidden by the lag") << true << true << false << qint64(1);
        QTest::newRow("pending, counter moved on since") << false << false << true << qint64(1);
        QTest::newRow("settled, under another instance") << true << false << false << qint64(2);
    }

    void repeatedMailIsKnown()
    {
        QFETCH(bool, settle);
        QFETCH(bool, lag);
        QFETCH(bool, counterMoved);
        QFETCH(qint64, instance);
        if (lag)
            setLag(0, 100);
        const Sent sent = send(freshReceiver());
        QCOMPARE(height(), sent.height);
        if (settle)
            advance();
        if (counterMoved)
            QCOMPARE(post(u"/admin/counter"_s, {{"instance", 1}, {"address", m_alice.address.toStdString()},
                                                {"token", 1}, {"by", 1}}).status, 200);
        if (lag)
            QVERIFY(!shows(Endpoint::ExplorerDetail, sent));
        const qint64 before = height();
        QVERIFY(before + 1 != sent.height);
        QCOMPARE(broadcast(sent.mail, instance), u"transaction %1 is already known"_s.arg(sent.hash));
        QCOMPARE(height(), before);
    }

    // Another device of the wallet had a mail taken: the counter moves on
    // with nothing to look up, and a mail signed for the old next height is
    // refused as a wrong height naming the expected one.
    void counterMovedByAnotherDevice_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<qint64>("value");   // "by", or "height" above the counter's
        QTest::addColumn<qint64>("moved");   // how far the counter moves
        QTest::newRow("by") << u"by"_s << qint64(2) << qint64(2);
        QTest::newRow("to a height") << u"height"_s << qint64(3) << qint64(3);
    }

    void counterMovedByAnotherDevice()
    {
        QFETCH(QString, member);
        QFETCH(qint64, value);
        QFETCH(qint64, moved);
        const QString to = freshReceiver();
        const Sent stale = sign(to);
        const qint64 before = height();
        const Json transactions = m_devnet.adminGet(u"/admin/state"_s)["transactions"];
        const Json body = {{"instance", 1},
                           {"address", m_alice.address.toStdString()},
                           {"token", 1},
                           {member.toStdString(), member == u"height"_s ? before + value : value}};
        const auto answer = post(u"/admin/counter"_s, body);
        QCOMPARE(answer.status, 200);
        QCOMPARE(text(answer.json.value("height", Json())), text(Json(before + moved)));
        QCOMPARE(height(), before + moved);
        QCOMPARE(text(m_devnet.adminGet(u"/admin/state"_s)["transactions"]), text(transactions));

        QCOMPARE(broadcast(stale.mail),
                 u"transfer: transaction height %1 is not the next height %2 of the counter (instance 1, token 1)"_s
                     .arg(before + 1)
                     .arg(before + moved + 1));
        QCOMPARE(height(), before + moved);
        const Sent fresh = send(to);
        QCOMPARE(fresh.height, before + moved + 1);
        QCOMPARE(height(), fresh.height);
    }

    // The explorer's row of a hash, as a test sets it: every member the
    // change names written as given or left out, the others as they were;
    // the node's record follows for "eventStatus" and "blockHeight" only.
    void rowOverrides_data()
    {
        QTest::addColumn<QByteArray>("change");
        QTest::addColumn<bool>("settle");
        const auto row = [](const char *name, const char *change, bool settle = true) {
            QTest::newRow(name) << QByteArray(change) << settle;
        };
        row("event status 0", R"({"set": {"eventStatus": 0}})");
        row("event status 2", R"({"set": {"eventStatus": 2}})");
        row("event status 3", R"({"set": {"eventStatus": 3}})");
        row("event status null", R"({"set": {"eventStatus": null}})");
        row("event status empty", R"({"set": {"eventStatus": ""}})");
        row("no event status", R"({"remove": ["eventStatus"]})");
        row("no block height", R"({"remove": ["blockHeight"]})");
        row("block height null", R"({"set": {"blockHeight": null}})");
        row("status 2", R"({"set": {"status": 2}})");
        row("status 3", R"({"set": {"status": 3}})");
        row("confirming, no block height", R"({"set": {"eventStatus": 3}, "remove": ["blockHeight"]})");
        row("pending without status", R"({"remove": ["status"]})", false);
    }

    void rowOverrides()
    {
        QFETCH(QByteArray, change);
        QFETCH(bool, settle);
        const Sent sent = send(freshReceiver());
        if (settle)
            advance();
        const Json rowBefore = rowIn(Endpoint::ExplorerDetail, ask(Endpoint::ExplorerDetail, sent), sent.hash);
        const Json recordBefore = ask(Endpoint::NodeDetail, sent)["data"];
        QVERIFY(!rowBefore.is_null());
        QCOMPARE(recordBefore.is_null(), !settle);

        Json request = Json::parse(change.toStdString());
        request["hash"] = sent.hash.toStdString();
        QCOMPARE(post(u"/admin/row"_s, request).status, 200);

        Json rowExpected = rowBefore;
        Json recordExpected = recordBefore;
        const Json set = request.value("set", Json::object());
        for (const auto &[key, value] : set.items()) {
            rowExpected[key] = value;
            if (key == "eventStatus" || key == "blockHeight")
                recordExpected[key] = value;
        }
        for (const Json &key : request.value("remove", Json::array())) {
            rowExpected.erase(key.get<std::string>());
            if (!recordExpected.is_null())
                recordExpected.erase(key.get<std::string>());
        }
        if (!recordExpected.is_null())
            QCOMPARE(text(recordExpected.value("status", Json())), text(Json(1)));   // the node's record keeps its own status

        // A pending row is made at each look-up, with the time of it.
        const auto withoutTimes = [](Json row) {
            row.erase("updateTime");
            row.erase("confirmations");
            return row;
        };
        QCOMPARE(text(withoutTimes(ask(Endpoint::ExplorerDetail, sent)["data"])), text(withoutTimes(rowExpected)));
        QCOMPARE(text(ask(Endpoint::NodeDetail, sent)["data"]), text(recordExpected));
        if (settle) {
            const Json listed = rowIn(Endpoint::ExplorerPages, ask(Endpoint::ExplorerPages, sent), sent.hash);
            QCOMPARE(text(withoutTimes(listed)), text(withoutTimes(rowExpected)));
        }
    }

    // {"next": n} changes the rows of the next n transactions that settle,
    // and the changes live until cleared or a fixture is loaded.
    void overridesOfTheNextSettled()
    {
        QCOMPARE(post(u"/admin/row"_s, {{"next", 2}, {"set", {{"eventStatus", 3}}}, {"remove", {"blockHeight"}}}).status,
                 200);
        const Sent first = send(freshReceiver());
        const Sent second = send(freshReceiver());
        const Sent third = send(freshReceiver());
        const auto detail = [this](const Sent &sent) { return ask(Endpoint::ExplorerDetail, sent)["data"]; };
        QCOMPARE(text(detail(first).value("eventStatus", Json())), text(Json(0)));   // pending rows are not changed
        advance();
        for (const Sent *changed : {&first, &second}) {
            QCOMPARE(text(detail(*changed).value("eventStatus", Json())), text(Json(3)));
            QVERIFY(!detail(*changed).contains("blockHeight"));
        }
        QCOMPARE(text(detail(third).value("eventStatus", Json())), text(Json(1)));
        QVERIFY(detail(third).value("blockHeight", Json()).is_number_integer());
        QCOMPARE(text(m_devnet.adminGet(u"/admin/state"_s)["rowOverrides"]["next"]), text(Json::array()));

        QCOMPARE(post(u"/admin/row/clear"_s, Json::object()).status, 200);
        QCOMPARE(text(detail(first).value("eventStatus", Json())), text(Json(1)));
        QCOMPARE(post(u"/admin/row"_s, {{"hash", first.hash.toStdString()}, {"set", {{"eventStatus", 0}}}}).status, 200);
        QCOMPARE(text(detail(first).value("eventStatus", Json())), text(Json(0)));
        QCOMPARE(post(u"/admin/fixture"_s, Json::object()).status, 200);
        QCOMPARE(text(detail(first).value("eventStatus", Json())), text(Json(1)));
    }

    // The node may know a settled hash only as null while the explorer
    // shows its row: the nullData fault on tx.getTx.
    void nullNodeDetailOfASettledHash()
    {
        const Sent sent = send(freshReceiver());
        advance();
        m_devnet.fault(u"tx.getTx"_s, u"nullData"_s);
        QCOMPARE(text(ask(Endpoint::NodeDetail, sent)), text(Json{{"flag", true}, {"message", "success"}, {"data", nullptr}}));
        const Json row = rowIn(Endpoint::ExplorerDetail, ask(Endpoint::ExplorerDetail, sent), sent.hash);
        QCOMPARE(text(row.value("status", Json())), text(Json(1)));
        QCOMPARE(text(row.value("eventStatus", Json())), text(Json(1)));
        m_devnet.clearFaults();
        QVERIFY(shows(Endpoint::NodeDetail, sent));
    }

    // A node behind a balancer that has not counted a taken mail: its reads
    // of the counter answer the true count less `behind` (never below 0)
    // until `reads` reads are answered and `ms` have passed, whichever comes
    // last (reads -1: until set off). Other counters answer the truth.
    void counterLagAnswersBelowThenTheTruth_data()
    {
        QTest::addColumn<qint64>("behind");
        QTest::addColumn<qint64>("reads");
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<qint64>("setOffAfter");   // reads, then {"behind": 0}; 0: never
        QTest::newRow("one behind for two reads") << qint64(1) << qint64(2) << qint64(0) << qint64(0);
        QTest::newRow("past the count, never below 0") << qint64(1000) << qint64(1) << qint64(0) << qint64(0);
        QTest::newRow("every read until set off") << qint64(2) << qint64(-1) << qint64(0) << qint64(10);
        QTest::newRow("for a time") << qint64(1) << qint64(0) << qint64(700) << qint64(0);
        QTest::newRow("reads, then the time") << qint64(1) << qint64(1) << qint64(700) << qint64(0);
        QTest::newRow("the time, then reads") << qint64(1) << qint64(30) << qint64(100) << qint64(0);
    }

    void counterLagAnswersBelowThenTheTruth()
    {
        QFETCH(qint64, behind);
        QFETCH(qint64, reads);
        QFETCH(qint64, ms);
        QFETCH(qint64, setOffAfter);
        while (height() < 2)
            send(freshReceiver());
        const qint64 truth = height();
        const qint64 lagging = std::max<qint64>(0, truth - behind);

        QElapsedTimer sinceBefore;
        sinceBefore.start();
        const auto set = lagCounter({{"behind", behind}, {"reads", reads}, {"ms", ms}});
        const qint64 setAfter = sinceBefore.elapsed();
        QCOMPARE(set.status, 200);
        QCOMPARE(text(set.json), text(Json{{"instance", 1}, {"address", m_alice.address.toStdString()}, {"token", 1},
                                           {"height", truth}, {"behind", behind}, {"reads", reads}, {"ms", ms}}));
        const Json listed = m_devnet.adminGet(u"/admin/state"_s)["counterLags"];
        QCOMPARE(listed.size(), std::size_t(1));
        QCOMPARE(text(listed[0].value("behind", Json())), text(Json(behind)));
        QCOMPARE(height(kOtherToken), kOtherCounter);

        qint64 asked = 0;
        bool setOff = false;
        for (;;) {
            const qint64 start = sinceBefore.elapsed();
            const qint64 answered = height();
            const qint64 end = sinceBefore.elapsed();
            ++asked;
            if (answered == truth && lagging != truth) {
                QVERIFY2(reads == -1 ? setOff : asked > reads, qPrintable(u"the truth at read %1"_s.arg(asked)));
                QVERIFY2(end >= ms, qPrintable(u"the truth after %1 ms"_s.arg(end)));
                break;
            }
            QCOMPARE(answered, lagging);
            QVERIFY(!setOff);
            // Past both marks it must answer the truth.
            QVERIFY2(reads == -1 || asked <= reads || start < setAfter + ms,
                     qPrintable(u"behind at %1 ms, read %2"_s.arg(start).arg(asked)));
            if (asked == setOffAfter) {
                QCOMPARE(lagCounter({{"behind", 0}}).status, 200);
                setOff = true;
            }
            QVERIFY(start < 10000);
            if (ms > 0)
                QTest::qWait(50);
        }
        QCOMPARE(height(kOtherToken), kOtherCounter);
        QCOMPARE(text(m_devnet.adminGet(u"/admin/state"_s)["counterLags"]), text(Json::array()));
    }

    // Clearing the faults sets every counter lag off, and so does a fixture
    // load (the counters it names start over).
    void counterLagSetOffBy_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("clearing the faults") << u"/admin/faults/clear"_s;
        QTest::newRow("a fixture load") << u"/admin/fixture"_s;
    }

    void counterLagSetOffBy()
    {
        QFETCH(QString, path);
        if (height() == 0)
            send(freshReceiver());
        const qint64 truth = height();
        QCOMPARE(lagCounter({{"behind", 1}, {"reads", -1}}).status, 200);
        QCOMPARE(height(), truth - 1);
        QCOMPARE(post(path, Json::object()).status, 200);
        QCOMPARE(height(), truth);
        QCOMPARE(text(m_devnet.adminGet(u"/admin/state"_s)["counterLags"]), text(Json::array()));
    }

    // Only the reads lag: a mail must still carry the true next height,
    // and a mail taken before is still known.
    void broadcastUnderALaggingCounter_data()
    {
        QTest::addColumn<LaggingMail>("mail");
        QTest::newRow("signed at the answered next height") << LaggingMail::AtTheAnsweredNext;
        QTest::newRow("signed at the true next height") << LaggingMail::AtTheTrueNext;
        QTest::newRow("the taken mail again") << LaggingMail::TakenBefore;
    }

    void broadcastUnderALaggingCounter()
    {
        QFETCH(LaggingMail, mail);
        const Sent taken = send(freshReceiver());
        QCOMPARE(height(), taken.height);
        QCOMPARE(lagCounter({{"behind", 1}, {"reads", -1}}).status, 200);
        // Read through the balancer, the taken mail looks untaken.
        QCOMPARE(height(), taken.height - 1);

        switch (mail) {
        case LaggingMail::AtTheAnsweredNext: {
            const Sent again = sign(freshReceiver(), height() + 1);
            QCOMPARE(broadcast(again.mail),
                     u"transfer: transaction height %1 is not the next height %2 of the counter (instance 1, token 1)"_s
                         .arg(taken.height)
                         .arg(taken.height + 1));
            break;
        }
        case LaggingMail::AtTheTrueNext:
            QCOMPARE(broadcast(sign(freshReceiver(), taken.height + 1).mail), QString());
            QCOMPARE(height(), taken.height);   // the new count, read one behind
            break;
        case LaggingMail::TakenBefore:
            QCOMPARE(broadcast(taken.mail), u"transaction %1 is already known"_s.arg(taken.hash));
            break;
        }
        QCOMPARE(lagCounter({{"behind", 0}}).status, 200);
        QCOMPARE(height(), taken.height + (mail == LaggingMail::AtTheTrueNext ? 1 : 0));
    }

    // A broadcast answer naming another transaction than the mail's: the
    // chain took the mail (its counter moved, lookups know its hash) and
    // answered a well-formed hash that is not its own, in the data and in
    // the transaction of the answer's body; made up, or the fault's.
    void broadcastAnswerNamingAnotherHash_data()
    {
        QTest::addColumn<QString>("given");
        QTest::newRow("made up by the chain") << QString();
        QTest::newRow("given with the fault") << u"0x"_s + QString(32, u'a') + QString(32, u'b');
    }

    void broadcastAnswerNamingAnotherHash()
    {
        QFETCH(QString, given);
        Json fault = {{"times", 1}};
        if (!given.isEmpty())
            fault["hash"] = given.toStdString();
        m_devnet.fault(u"/broadcast/mail/tx/v2"_s, u"otherHash"_s, fault);
        const Sent sent = sign(freshReceiver());
        const Json mail = Json::parse(sent.mail.toStdString());

        const auto answer = awaitResult(Apis::broadcastMailTx(1, sent.mail));
        QVERIFY(answer && answer->ok());
        const QString named = answer->value().hash.value_or(QString());
        const Json body = Json::parse(answer->value().body.value_or(QString()).toStdString());
        QCOMPARE(QString::fromStdString(body.value("hash", std::string())), named);
        QVERIFY2(QRegularExpression(u"^0x[0-9a-f]{64}$"_s).match(named).hasMatch(), qPrintable(named));
        QVERIFY(named != sent.hash);
        QVERIFY(named.toStdString() != mail.value("hash", std::string()));
        if (!given.isEmpty())
            QCOMPARE(named, given);
        // The rest of the answer's transaction is the mail's.
        Json answeredTx = body;
        Json sentTx = Json::parse(mail.value("body", std::string()));
        answeredTx.erase("hash");
        sentTx.erase("hash");
        QCOMPARE(text(answeredTx), text(sentTx));

        QCOMPARE(height(), sent.height);
        QVERIFY(shows(Endpoint::ExplorerDetail, sent));
        QVERIFY(rowIn(Endpoint::ExplorerDetail, ask(Endpoint::ExplorerDetail, named, sent.to), named).is_null());
        QCOMPARE(broadcast(sent.mail), u"transaction %1 is already known"_s.arg(sent.hash));
    }

    // Administration bodies the chain refuses, each with 400 and why; a
    // body is read to 512 levels of nesting.
    void adminBodies_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("error");   // a part of it
        const auto row = [](const char *name, const char *path, const QByteArray &body, int status, const char *error) {
            QTest::newRow(name) << QString::fromLatin1(path) << body << status << QByteArray(error);
        };
        const QByteArray alice = m_alice.address.toLatin1();
        const auto nested = [](int depth) {
            return R"({"endpoint":"/api/nested","answer":)" + QByteArray(depth - 1, '[') + QByteArray(depth - 1, ']') + "}";
        };
        row("body 512 deep", "/admin/answers", nested(512), 200, "");
        row("body 513 deep", "/admin/answers", nested(513), 400, "nested more than 512");
        row("body repeating a member", "/admin/answers", R"({"endpoint":"/x","endpoint":"/y","answer":1})", 400,
            "member \"endpoint\" appears twice");
        row("lag below 0", "/admin/lag", R"({"ms": -1})", 400, "\"ms\" must be 0 to 86400000");
        row("lag look-ups as a fraction", "/admin/lag", R"({"lookups": 1.5})", 400, "must be whole numbers");
        row("row by hash and next", "/admin/row", R"({"hash": "0x01", "next": 1, "set": {"status": 2}})", 400,
            "give either \"hash\" or \"next\"");
        row("row naming none", "/admin/row", R"({"set": {"status": 2}})", 400, "give either \"hash\" or \"next\"");
        row("row changing nothing", "/admin/row", R"({"hash": "0x01"})", 400, "nothing to change");
        row("row set as a list", "/admin/row", R"({"hash": "0x01", "set": ["status"]})", 400, "\"set\" must be an object");
        row("row removing a number", "/admin/row", R"({"hash": "0x01", "remove": [1]})", 400, "\"remove\" must list member names");
        row("row set and removed", "/admin/row", R"({"hash": "0x01", "set": {"status": 2}, "remove": ["status"]})", 400,
            "cannot be both set and removed");
        row("row of the next 0", "/admin/row", R"({"next": 0, "set": {"status": 2}})", 400, "\"next\" must be a whole number from 1");
        // Alice's counter, with the members given.
        const auto counter = [alice](const char *members) {
            return "{" + QByteArray(members) + ", \"address\": \"" + alice + "\"}";
        };
        row("counter by and height", "/admin/counter", counter(R"("instance": 1, "token": 1, "by": 1, "height": 9)"),
            400, "give either \"by\" or \"height\"");
        row("counter by 0", "/admin/counter", counter(R"("instance": 1, "token": 1, "by": 0)"), 400,
            "\"by\" must be a whole number above 0");
        row("counter moved back", "/admin/counter", counter(R"("instance": 1, "token": 1, "height": 0)"), 400,
            "the counter only moves on");
        row("counter of no address", "/admin/counter", R"({"instance": 1, "token": 1, "by": 1, "address": "x"})", 400,
            "\"address\" must be a wallet address");
        row("counter without a token", "/admin/counter", counter(R"("instance": 1, "by": 1)"), 400,
            "\"instance\" and \"token\" must be whole numbers");
        row("counter lag with neither reads nor time", "/admin/counter-lag",
            counter(R"("instance": 1, "token": 1, "behind": 1)"), 400, "give \"reads\" (-1: until set off) or \"ms\"");
        row("counter lag behind below 0", "/admin/counter-lag",
            counter(R"("instance": 1, "token": 1, "behind": -1, "reads": 1)"), 400, "\"behind\" must be a whole number from 0");
        row("counter lag without behind", "/admin/counter-lag", counter(R"("instance": 1, "token": 1, "reads": 1)"), 400,
            "\"behind\" must be a whole number from 0");
        row("counter lag reads below -1", "/admin/counter-lag",
            counter(R"("instance": 1, "token": 1, "behind": 1, "reads": -2)"), 400, "\"reads\" must be -1 to");
        row("counter lag time below 0", "/admin/counter-lag",
            counter(R"("instance": 1, "token": 1, "behind": 1, "ms": -1)"), 400, "\"ms\" must be 0 to 86400000");
        row("other hash not a hash", "/admin/fault",
            R"({"endpoint": "/broadcast/mail/tx/v2", "kind": "otherHash", "hash": "0x12"})", 400,
            "\"hash\" must be 0x and 64 hex digits");
    }

    void adminBodies()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QByteArray, error);
        // The counter is above 0 for "moved back" to be one.
        if (height() == 0)
            send(freshReceiver());
        const qint64 before = height();
        const auto reply = DevnetProcess::call(m_devnet.base("admin") + path, &body);
        QCOMPARE(reply.status, status);
        const std::string why = reply.json.value("error", std::string());
        QVERIFY2(why.find(error.toStdString()) != std::string::npos, why.c_str());
        QCOMPARE(height(), before);
        m_devnet.admin(u"/admin/answers"_s, {{"endpoint", "/api/nested"}, {"remove", true}});
    }

    // A restart keeps nothing of the chain (balances, counters, known
    // transactions) and comes back on the same bases, so a wallet keeping
    // its store and its configuration meets a fresh chain. Last: the
    // fixture's chain is restarted.
    void restartKeepsNothing_data()
    {
        QTest::addColumn<bool>("basePort");
        QTest::newRow("on the free ports it got") << false;
        QTest::newRow("on --base-port") << true;
    }

    void restartKeepsNothing()
    {
        QFETCH(bool, basePort);
        QString error;
        if (basePort) {
            m_devnet.stop();
            const QStringList arguments{u"--base-port"_s, QString::number(DevnetProcess::freePortRun(7))};
            QVERIFY2(m_devnet.start(&error, arguments) && m_devnet.applyConfiguration(&error), qPrintable(error));
            fundAlice();
        }
        const Sent sent = send(freshReceiver());
        advance();
        QCOMPARE(balance(sent.to), std::string("0.01"));
        QCOMPARE(height(), sent.height);
        QVERIFY(shows(Endpoint::ExplorerDetail, sent));
        const Json bases = m_devnet.adminGet(u"/admin/state"_s)["bases"];
        QFile config(m_devnet.configPath());
        QVERIFY(config.open(QIODevice::ReadOnly));
        const QByteArray configuration = config.readAll();
        config.close();

        QVERIFY2(m_devnet.restart(&error), qPrintable(error));
        QCOMPARE(text(m_devnet.adminGet(u"/admin/state"_s)["bases"]), text(bases));
        // The wallet's configuration (the bases, the full-node access code) stays true.
        QVERIFY(config.open(QIODevice::ReadOnly));
        QCOMPARE(config.readAll(), configuration);
        const Json state = m_devnet.adminGet(u"/admin/state"_s);
        QCOMPARE(text(state.value("transactions", Json())), text(Json(0)));
        QCOMPARE(text(state.value("blockHeight", Json())), text(Json(1)));
        QCOMPARE(balance(sent.to), balance(freshReceiver()));
        QCOMPARE(balance(m_alice.address), balance(freshReceiver()));
        QCOMPARE(height(), 0);
        for (const Endpoint endpoint : {Endpoint::ExplorerDetail, Endpoint::ExplorerPages, Endpoint::NodeDetail})
            QVERIFY(!shows(endpoint, sent));
        // The wallet's client, configured before, reaches the new chain, which never saw the mail.
        const QString refusal = broadcast(sent.mail);
        QVERIFY2(!refusal.isEmpty() && !refusal.contains(u"already known"_s), qPrintable(refusal));
        QCOMPARE(height(), 0);
        fundAlice();
    }
};

QTEST_GUILESS_MAIN(tst_DevnetLookups)
#include "tst_devnet_lookups.moc"
