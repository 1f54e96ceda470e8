/*
 * Sends a local chain oversized, deeply nested and out-of-range requests and holds idle
 * connections open, then checks that it refuses cleanly, keeps its state and goes on answering.
 * Most tests share one chain, started once; the test with many idle clients starts its own with a
 * longer idle timeout. Requests go either through DevnetProcess or over a plain socket where the
 * connection itself is being tested.
 */
#include "devnet_process.h"

#include <QTcpSocket>
#include <QTest>
#include <QUrl>

#include <memory>
#include <vector>

// The local chain under abuse: hostile bodies, idle connections and
// out-of-range administration values must neither crash nor stall it.
class tst_DevnetLimits : public QObject
{
    Q_OBJECT

    DevnetProcess m_devnet;
    const std::string kAlice = "NAliceAliceAliceAliceAliceAlice12";

    // A chain that crashed or hangs gives no state, so the member is missing and this is false.
    bool alive() const { return m_devnet.adminGet(QStringLiteral("/admin/state")).contains("blockHeight"); }

    // Returns the whole reply, because these tests need the HTTP status and not only the JSON.
    DevnetProcess::Reply post(const char *service, const QString &path, const QByteArray &body) const
    {
        return DevnetProcess::call(m_devnet.base(service) + path, &body);
    }

    Json aliceBalances() const
    {
        return DevnetProcess::call(m_devnet.base("scan") + "/api/v1/getUsedTokenBalanceDetail?instanceId=1&address="
                                       + QString::fromStdString(kAlice),
                                   nullptr)
            .json;
    }

    // A connected socket to the service's port that sends nothing.
    std::unique_ptr<QTcpSocket> idleConnection(const char *service) const { return idleConnection(m_devnet, service); }
    // Takes the chain as an argument so that a test can connect to one of its own. Gives null if
    // there is no connection within 2 s; callers check for that before using the socket.
    static std::unique_ptr<QTcpSocket> idleConnection(const DevnetProcess &devnet, const char *service)
    {
        const QUrl url(devnet.base(service));
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(url.host(), quint16(url.port()));
        return socket->waitForConnected(2000) ? std::move(socket) : nullptr;
    }

    // An answer's status line and headers, read off the socket.
    static QByteArray readHead(QTcpSocket &socket)
    {
        // Reads line by line and stops at the blank line, so the body stays in the socket for the
        // caller. If nothing comes for 10 s, it returns what it has so far, and the caller's check
        // of the status line shows it.
        QByteArray head;
        while (!head.endsWith("\r\n\r\n")) {
            if (!socket.canReadLine() && !socket.waitForReadyRead(10000))
                return head;
            while (socket.canReadLine() && !head.endsWith("\r\n\r\n"))
                head += socket.readLine();
        }
        return head;
    }

    static qsizetype contentLength(const QByteArray &head)
    {
        for (const QByteArray &line : head.split('\n')) {
            // Header names are matched in any case. The prefix is 15 characters long, and trimming
            // drops the space and the carriage return that splitting at line feeds leaves.
            if (line.toLower().startsWith("content-length:"))
                return line.mid(15).trimmed().toLongLong();
        }
        // Callers ask for a length above 0, so a missing header fails the test instead of leaving
        // the body unread.
        return -1;
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_devnet.start(&error), qPrintable(error));
    }

    void deepBodiesAreRefused_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("answers") << QStringLiteral("/admin/answers");
        QTest::newRow("fixture") << QStringLiteral("/admin/fixture");
        QTest::newRow("faucet") << QStringLiteral("/admin/faucet");
    }

    void deepBodiesAreRefused()
    {
        QFETCH(QString, path);
        // 60000 levels make a body of about 120 KB, far below the size that gets 413, so it is the
        // nesting that is refused. Code that recurses once per level could run out of stack on it.
        const int depth = 60000;
        const QByteArray inner = QByteArray(depth, '[') + QByteArray(depth, ']');
        const QByteArray body = R"({"endpoint":"/x","answer":)" + inner + "}";
        const auto reply = post("admin", path, body);
        QCOMPARE(reply.status, 400);
        QVERIFY(reply.json.value("error", std::string()).find("nested") != std::string::npos);
        QVERIFY(alive());
    }

    void storedBodiesAreCapped()
    {
        // The log is emptied before, and again at the end so that the large entry does not linger
        // for later tests.
        m_devnet.clearRequests();
        const QByteArray body(200 * 1024, 'x');
        post("scan", QStringLiteral("/api/v1/getAllUsedTokenBalanceDetail"), body);
        const Json last = m_devnet.lastRequest();
        // Of the 204800 bytes sent only the first 65536 are kept, while bodySize still gives the
        // full length.
        QCOMPARE(last.value("body", std::string()).size(), std::size_t(64 * 1024));
        QCOMPARE(last.value("bodySize", 0), 200 * 1024);
        m_devnet.clearRequests();
    }

    void oversizedBodiesGet413()
    {
        m_devnet.clearRequests();
        const QByteArray body(5 * 1024 * 1024, 'x');
        QCOMPARE(post("node", QStringLiteral("/broadcast/mail/tx/v2"), body).status, 413);
        QCOMPARE(post("admin", QStringLiteral("/admin/answers"), body).status, 413);
        QVERIFY(alive());
        // Refused bodies must not be logged at all. The state query in alive() leaves no entry
        // either, so the count is exactly 0.
        QCOMPARE(m_devnet.requests().size(), std::size_t(0));
    }

    // More idle clients than the library's worker pool has threads on any
    // usual machine. The chain keeps them a minute here: had they held up
    // the call, it would wait for them to be closed, and fail.
    void idleConnectionsDoNotStall()
    {
        // Has its own chain because the shared one closes idle connections within seconds, which
        // would free the workers and hide a stall.
        DevnetProcess patient;
        QString error;
        QVERIFY2(patient.start(&error, {"--idle-timeout-s", "60"}), qPrintable(error));
        std::vector<std::unique_ptr<QTcpSocket>> idle;
        for (int i = 0; i < 80; ++i) {
            idle.push_back(idleConnection(patient, "price"));
            QVERIFY(idle.back());
        }
        // Goes to the same service that holds the 80 idle clients, so it has to compete with them
        // for a thread.
        const auto reply = DevnetProcess::call(patient.base("price") + "/api/v1/getPrice", nullptr);
        QCOMPARE(reply.status, 200);
        // Proves that the call was answered with the idle clients still there, not after they had
        // been dropped.
        for (const auto &socket : idle)
            QCOMPARE(socket->state(), QAbstractSocket::ConnectedState);
    }

    // One connection carries request after request: the chain does not
    // close it after a few, so a client's reuse of it is what tests see.
    void keptAliveConnectionServesManyRequests()
    {
        const auto socket = idleConnection(m_devnet, "price");
        QVERIFY(socket);
        for (int i = 0; i < 50; ++i) {
            // HTTP/1.1 keeps a connection open unless told otherwise, so no header is needed to
            // ask for it.
            socket->write("GET /api/v1/getPrice HTTP/1.1\r\nHost: localhost\r\n\r\n");
            const QByteArray head = readHead(*socket);
            QVERIFY2(head.startsWith("HTTP/1.1 200"), head.constData());
            QVERIFY2(!head.toLower().contains("connection: close"), qPrintable(QString::number(i)));
            const qsizetype length = contentLength(head);
            QVERIFY(length > 0);
            // The body has to be read to its end before the next request, or its rest would be
            // taken for the next answer's status line.
            while (socket->bytesAvailable() < length)
                QVERIFY(socket->waitForReadyRead(10000));
            socket->read(length);
        }
        QCOMPARE(socket->state(), QAbstractSocket::ConnectedState);
    }

    void idleKeepAliveIsClosedSoon()
    {
        const auto socket = idleConnection("price");
        QVERIFY(socket);
        socket->write("GET /api/v1/getPrice HTTP/1.1\r\nHost: localhost\r\n\r\n");
        QVERIFY(QTest::qWaitFor([&] { return socket->bytesAvailable() > 0; }, 2000));
        // Kept alive after the answer, then closed by the chain well before the library's 5 s.
        QVERIFY(socket->state() == QAbstractSocket::ConnectedState);
        // qWaitFor runs the event loop, which the socket needs to notice that the other side has
        // closed.
        QVERIFY(QTest::qWaitFor([&] { return socket->state() == QAbstractSocket::UnconnectedState; }, 3000));
    }

    void adminValuesOutOfRange_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        // Fits a 32-bit integer, so only a cap on the number of blocks refuses it;
        // advanceWithinTheCap shows 10000 being accepted.
        QTest::newRow("advance 2000000000") << "/admin/advance" << QByteArray(R"({"blocks": 2000000000})");
        QTest::newRow("advance 0") << "/admin/advance" << QByteArray(R"({"blocks": 0})");
        QTest::newRow("advance 1.5") << "/admin/advance" << QByteArray(R"({"blocks": 1.5})");
        QTest::newRow("delay -1000") << "/admin/confirm-delay" << QByteArray(R"({"ms": -1000})");
        QTest::newRow("delay 2.5") << "/admin/confirm-delay" << QByteArray(R"({"ms": 2.5})");
        QTest::newRow("fixture delay -1") << "/admin/fixture" << QByteArray(R"({"confirmDelayMs": -1})");
        const QByteArray alice = QByteArray::fromStdString(kAlice);
        QTest::newRow("faucet 1.5") << "/admin/faucet"
                                    << QByteArray(R"({"address": ")" + alice + R"(", "units": 1.5})");
        // Units may come as text, but only as whole numbers: "8" is credited in
        // faucetRefusesOverflow.
        QTest::newRow("faucet \"12.5\"") << "/admin/faucet"
                                         << QByteArray(R"({"address": ")" + alice + R"(", "units": "12.5"})");
        // One past the signed range many times over: converted without a check, 2^64-1 would turn
        // into -1.
        QTest::newRow("faucet 2^64-1") << "/admin/faucet"
                                       << QByteArray(R"({"address": ")" + alice
                                                     + R"(", "units": 18446744073709551615})");
        QTest::newRow("faucet 0") << "/admin/faucet" << QByteArray(R"({"address": ")" + alice + R"(", "units": 0})");
        QTest::newRow("faucet empty address") << "/admin/faucet" << QByteArray(R"({"address": "", "units": 5})");
        QTest::newRow("faucet short address") << "/admin/faucet" << QByteArray(R"({"address": "abc", "units": 5})");
        QTest::newRow("faucet odd address")
            << "/admin/faucet" << QByteArray(R"({"address": "NAlice Alice/Alice;AliceAliceAlice", "units": 5})");
        QTest::newRow("faucet address number") << "/admin/faucet" << QByteArray(R"({"address": 5, "units": 5})");
        QTest::newRow("faucet instance 1.5")
            << "/admin/faucet" << QByteArray(R"({"address": ")" + alice + R"(", "units": 5, "instance": 1.5})");
    }

    void adminValuesOutOfRange()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        // State and balances are read before and after, so a request that is refused only after
        // part of it took effect would still fail the test.
        const Json before = m_devnet.adminGet(QStringLiteral("/admin/state"));
        const Json balances = aliceBalances();
        const auto reply = post("admin", path, body);
        QCOMPARE(reply.status, 400);
        QVERIFY(reply.json.contains("error"));
        QVERIFY(m_devnet.adminGet(QStringLiteral("/admin/state")) == before);
        QVERIFY(aliceBalances() == balances);
    }

    void faucetRefusesOverflow()
    {
        // The largest signed 64-bit value is itself allowed. It fills the account, so both the
        // same amount again and a single unit more are refused.
        const Json max = {{"address", "NBigBigBigBigBigBigBigBigBigBigBi"}, {"units", "9223372036854775807"}};
        QCOMPARE(m_devnet.admin(QStringLiteral("/admin/faucet"), max).value("credited", std::int64_t(0)),
                 std::numeric_limits<std::int64_t>::max());
        QVERIFY(m_devnet.admin(QStringLiteral("/admin/faucet"), max).contains("error"));
        QVERIFY(m_devnet.admin(QStringLiteral("/admin/faucet"),
                               {{"address", "NBigBigBigBigBigBigBigBigBigBigBi"}, {"units", 1}})
                    .contains("error"));
        // Whole numbers as numbers and as text both still work.
        QCOMPARE(m_devnet.admin(QStringLiteral("/admin/faucet"), {{"address", kAlice}, {"units", 7}})
                     .value("credited", 0), 7);
        // "credited" is the amount of this call, not the new balance: 8 after the 7 above, not 15.
        QCOMPARE(m_devnet.admin(QStringLiteral("/admin/faucet"), {{"address", kAlice}, {"units", "8"}})
                     .value("credited", 0), 8);
    }

    void advanceWithinTheCap()
    {
        // The height is compared with the one before, so the test does not depend on how many
        // blocks exist already.
        const std::int64_t height = m_devnet.adminGet(QStringLiteral("/admin/state")).value("blockHeight", 0);
        const Json answer = m_devnet.admin(QStringLiteral("/admin/advance"), {{"blocks", 10000}});
        QCOMPARE(answer.value("blockHeight", std::int64_t(0)), height + 10000);
    }
};

QTEST_GUILESS_MAIN(tst_DevnetLimits)
#include "tst_devnet_limits.moc"
