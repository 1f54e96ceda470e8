/*
 * Qt Test suite that drives HttpUtil's GET and POST calls against a local devnet process, and
 * against small loopback servers where a test needs an answer of its own making. A typical test
 * tells the devnet which fault to give for an endpoint path, starts recording toasts, sends
 * through call(), then compares the NetResult, the toasts, the captured log or the request the
 * devnet saw last. One devnet serves the whole run, and init() resets the test state before each
 * data row. Tests that swap DeployConfig put it back before their first check, because a failed
 * check leaves the function at once.
 */
#include "app/deploy_config.h"
#include "devnet_process.h"
#include "net/api_response.h"
#include "net/apis.h"
#include "net/apis_support.h"
#include "net/http_util.h"
#include "net/lang_header.h"
#include "net_test_support.h"
#include "support/loopback_site.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {
// Options for one request sent through call(); the defaults describe a GET without toasts. Member
// order matters: failureTable fills post and showErrorToast by position, and designated
// initializers must follow the declaration order.
struct Call
{
    bool post = false;
    bool showErrorToast = false;
    bool showSuccessToast = false;
};
}

// Answers every request on a loopback port with one fixed HTTP response and
// closes the connection: a service the local chain cannot stand in for.
class FixedAnswerServer : public QObject
{
public:
    // Takes a complete HTTP message: status line, headers, blank line and body. The sockets are
    // served from the event loop, so an answer goes out only while the test is waiting in one.
    explicit FixedAnswerServer(QByteArray response) : m_response(std::move(response))
    {
        // No port is given, so the system picks a free one and url() reads it back.
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal may stand for several waiting connections, so the queue is
            // drained until it returns null.
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                // A request can arrive in several pieces, so each connection gathers its own
                // bytes. The lambda holds the buffer, which lives as long as the socket's
                // connection to it.
                auto request = std::make_shared<QByteArray>();
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
                    *request += socket->readAll();
                    // The blank line ends the request headers, and the answer waits for it but not
                    // for a request body. Body bytes that arrive later trigger readyRead again,
                    // and the property keeps the response from being written twice.
                    if (!request->contains("\r\n\r\n") || socket->property("answered").toBool())
                        return;
                    socket->setProperty("answered", true);
                    socket->write(m_response);
                    // Closes only after the pending bytes are written, so even a response of many
                    // megabytes leaves whole.
                    socket->disconnectFromHost();
                });
                // The socket is the sender of this signal, so it must not be deleted directly
                // inside the handler.
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/answer").arg(m_server.serverPort()); }

private:
    QTcpServer m_server;
    QByteArray m_response;
};

// QTest keeps column values as QVariant, so the enum must be a known metatype before
// failureTable_data can add a column of it. The macro has to stand at global scope.
Q_DECLARE_METATYPE(NetError::Kind)

class tst_HttpUtil : public QObject
{
    Q_OBJECT

    DevnetProcess m_devnet;

    QString getUrl() const { return m_devnet.base("price") + QStringLiteral("/api/v1/getPrice"); }
    QString postUrl() const { return m_devnet.base("scan") + QStringLiteral("/api/v1/getAllUsedTokenBalanceDetail"); }

    // Sends one request and waits for its result; an empty url selects the default address for the
    // method. An empty optional means no result came while waiting, so tests check the optional
    // before they look inside it. showSuccessToast reaches only the POST branch and has no effect
    // on a GET. The null context means the callback is not tied to the life of a QObject.
    std::optional<NetResult<Json>> call(const Call &c, const QString &url = {}, const QueryParams &params = {})
    {
        return awaitResult<Json>([&](NetCallback<Json> done) {
            if (c.post)
                HttpUtil::post(url.isEmpty() ? postUrl() : url,
                               {.params = params, .showErrorToast = c.showErrorToast,
                                .showSuccessToast = c.showSuccessToast},
                               nullptr, std::move(done));
            else
                HttpUtil::get(url.isEmpty() ? getUrl() : url, {.params = params, .showErrorToast = c.showErrorToast},
                              nullptr, std::move(done));
        });
    }

private slots:
    // If the devnet does not start, the check fails here and Qt Test runs none of the tests. The
    // message handler is installed last, so messages logged during the start do not go to
    // captureNetLog.
    void initTestCase()
    {
        QString error;
        QVERIFY2(startServiceTests(m_devnet, &error), qPrintable(error));
        qInstallMessageHandler(captureNetLog);
    }

    // Qt Test calls this before every data row, not just once per test function. Language 1 gives
    // the "en_US" header and the English toast texts that the tests compare with, and it undoes
    // the language changes made by langHeader and the log tests.
    void init()
    {
        resetServiceTest(m_devnet);
        Translator::instance().applyLanguage(1);
    }

    // The rows fix which failures reach the user. Transport and unreadable answers show "Data
    // request failed" for both methods when a toast is asked for. A refusal shows a toast only for
    // a POST: the service's message, or "Operation Failed" when that message is empty. A refused
    // GET stays silent even with showErrorToast set, and its message is left to the caller.
    void failureTable_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("faultMessage");
        QTest::addColumn<bool>("post");
        QTest::addColumn<bool>("showErrorToast");
        QTest::addColumn<NetError::Kind>("kind");
        QTest::addColumn<QString>("failure");   // exact, or a prefix ending in "…"
        QTest::addColumn<QString>("toast");     // empty: none

        // The closing "…" tells failureTable to compare just the text before it, as the reason
        // that follows differs from fault to fault. The %1 is filled there with the address the
        // row used.
        const QString transport = QStringLiteral("接口：%1  信息：…");
        const QString connectionError = QStringLiteral("Data request failed");
        using K = NetError::Kind;
        QTest::newRow("get 500") << "http500" << "" << false << true << K::Transport << transport << connectionError;
        QTest::newRow("get 500 quiet") << "http500" << "" << false << false << K::Transport << transport << "";
        QTest::newRow("post 500 default") << "http500" << "" << true << false << K::Transport << transport << "";
        QTest::newRow("post 500 toast") << "http500" << "" << true << true << K::Transport << transport
                                        << connectionError;
        QTest::newRow("get refused") << "refuse" << "No such coin" << false << true << K::Refused << "No such coin"
                                     << "";
        QTest::newRow("post refused toast") << "refuse" << "No such coin" << true << true << K::Refused
                                            << "No such coin" << "No such coin";
        QTest::newRow("post refused quiet") << "refuse" << "No such coin" << true << false << K::Refused
                                            << "No such coin" << "";
        QTest::newRow("post refused empty message") << "refuse" << "" << true << true << K::Refused << ""
                                                    << "Operation Failed";
        // An envelope without "flag" counts as a refusal with an empty message, in line with
        // ApiResponse::fromJson, which reads a missing flag as false.
        QTest::newRow("get no flag") << "noFlag" << "" << false << true << K::Refused << "" << "";
        QTest::newRow("post no flag toast") << "noFlag" << "" << true << true << K::Refused << ""
                                            << "Operation Failed";
        // A flag of the wrong type is a different case from a missing one: the answer is
        // Unreadable, and the message names the field and the type found.
        QTest::newRow("get flag not boolean") << "flagNotBoolean" << "" << false << true << K::Unreadable
                                              << "type error: \"flag\" must be boolean, got text" << connectionError;
        QTest::newRow("post flag not boolean quiet") << "flagNotBoolean" << "" << true << false << K::Unreadable
                                                     << "type error: \"flag\" must be boolean, got text" << "";
        QTest::newRow("get not json") << "notJson" << "" << false << true << K::Transport << transport
                                      << connectionError;
        // Nesting that is too deep is reported like text that is not JSON: as a transport failure,
        // not as Unreadable.
        QTest::newRow("get deeply nested data") << "deepNesting" << "" << false << true << K::Transport << transport
                                                << connectionError;
        QTest::newRow("get empty body") << "emptyBody" << "" << false << true << K::Unreadable
                                        << "empty response body" << connectionError;
        QTest::newRow("post empty body toast") << "emptyBody" << "" << true << true << K::Unreadable
                                               << "empty response body" << connectionError;
        // A blank body is not treated as an empty one. The empty body is Unreadable with a fixed
        // message, while the blank one fails like any other text that is not JSON.
        QTest::newRow("get blank body") << "blankBody" << "" << false << true << K::Transport << transport
                                        << connectionError;
    }

    void failureTable()
    {
        QFETCH(QString, fault);
        QFETCH(QString, faultMessage);
        QFETCH(bool, post);
        QFETCH(bool, showErrorToast);
        QFETCH(NetError::Kind, kind);
        QFETCH(QString, failure);
        QFETCH(QString, toast);

        const QString url = post ? postUrl() : getUrl();
        // Faults are registered by URL path, so the scheme, host and port are cut off.
        const QString endpoint = QUrl(url).path();
        m_devnet.fault(endpoint, fault, {{"message", faultMessage.toStdString()}});
        // The recorder has to exist before the call so that it can catch toasts shown while the
        // call runs.
        ToastRecorder toasts;
        // The parameter x=1 is there to show that it stays out of the failure text: the prefix
        // check below expects the two spaces and the next label straight after the bare address.
        const auto result = call({post, showErrorToast}, url, {{"x", 1}});
        QVERIFY(result);
        QVERIFY(!result->ok());
        QCOMPARE(result->error().kind, kind);
        // For a prefix row, the address replaces %1 and chopped(1) removes the "…", leaving
        // "接口：<address>  信息：". The message must start with that and be longer, so a failure with
        // no reason after the label does not pass.
        if (failure.endsWith(QStringLiteral("…"))) {
            // The address as passed in, without the query parameters.
            const QString prefix = failure.arg(url).chopped(1);
            QVERIFY2(result->error().message.startsWith(prefix), qPrintable(result->error().message));
            QVERIFY(result->error().message.size() > prefix.size());
        } else {
            QCOMPARE(result->error().message, failure);
        }
        QCOMPARE(toasts.texts(), toast.isEmpty() ? QStringList() : QStringList{toast});
    }

    // A successful envelope with null data is a success, not an Unreadable answer, so a caller
    // that needs data must check the value for null itself.
    void envelopeWithoutDataCompletesWithNull()
    {
        m_devnet.fault(QStringLiteral("/api/v1/getPrice"), QStringLiteral("nullData"));
        const auto result = call({});
        QVERIFY(result && result->ok());
        QVERIFY(result->value().is_null());
    }

    // An empty message is replaced by the default text, but one made of blanks is not: it counts
    // as given and shows no toast. A service can therefore silence the success toast by sending
    // spaces.
    void successToast_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("toasts");
        QTest::newRow("service message") << "Saved" << QStringList{"Saved"};
        QTest::newRow("empty message") << "" << QStringList{"Successful Operation"};
        QTest::newRow("blank message shows nothing") << "   " << QStringList();
    }

    void successToast()
    {
        QFETCH(QString, message);
        QFETCH(QStringList, toasts);
        // The fault sets just the envelope's message; the call must still succeed, as the check
        // below demands.
        m_devnet.fault(QUrl(postUrl()).path(), QStringLiteral("message"), {{"message", message.toStdString()}});
        ToastRecorder recorder;
        const auto result = call({.post = true, .showSuccessToast = true});
        QVERIFY(result && result->ok());
        QCOMPARE(recorder.texts(), toasts);
    }

    // The answer would come half a minute late, after this test stopped
    // waiting for a result: a result at all means the client gave up.
    void timeoutIsATransportFailure()
    {
        // The bound is far below the 30000 ms delay, and the failure message quotes it, so
        // changing it means changing the expected text too.
        HttpUtil::setTimeout(1000ms);
        m_devnet.fault(QStringLiteral("/api/v1/getPrice"), QStringLiteral("delay"), {{"delayMs", 30000}});
        ToastRecorder toasts;
        const auto result = call({.showErrorToast = true});
        QVERIFY2(result, "the client waited for the late answer");
        QVERIFY(!result->ok());
        QCOMPARE(result->error().kind, NetError::Kind::Transport);
        QCOMPARE(result->error().message,
                 QStringLiteral("接口：%1  信息：timed out after 1000 ms without progress").arg(getUrl()));
        // The request had gone out when the client gave up, so the service may have acted on it.
        // Compare refusedAddressIsNeverRequested, where answerLost is false because nothing was
        // sent.
        QVERIFY(result->error().answerLost);
        QCOMPARE(toasts.texts(), QStringList{"Data request failed"});
    }

    // An answer that drips a byte at a time never lets the idle time-out
    // run out: the call's total bound ends it, as an answer lost.
    void aDrippingAnswerEndsByTheTotalBound()
    {
        // The two bounds differ on purpose. The message must name 2000 ms, the total, and not 1000
        // ms, the idle time, which shows which of them ended the call.
        HttpUtil::setTimeout(1000ms);
        HttpUtil::setTotalTimeout(2000ms);
        LoopbackSite site;
        site.addStream(u"/answer"_s, "Content-Type: application/json\r\nContent-Length: 10000\r\n", 10000, 300);
        const QString url = site.url(u"/answer"_s).toString();
        ToastRecorder toasts;
        const auto result = call({.showErrorToast = true}, url);
        QVERIFY2(result, "the client waited for the dripping answer");
        QVERIFY(!result->ok());
        QCOMPARE(result->error().kind, NetError::Kind::Transport);
        QCOMPARE(result->error().message, HttpUtil::transportFailureText(url, u"timed out after 2000 ms in all"_s));
        QVERIFY(result->error().answerLost);
        QCOMPARE(toasts.texts(), QStringList{"Data request failed"});
    }

    // The byte 0xFF cannot occur in valid UTF-8. The refusal must still come through as Refused
    // with its readable start, not turn into a decoding failure. The check stops at the prefix and
    // leaves open how the odd byte is shown.
    void localChainAnswersUndecodableBytes()
    {
        // The local chain's refusal names the unknown method, whose bytes are not UTF-8.
        const auto result = call({}, m_devnet.base("node") + QStringLiteral("/api/v2/mergeApi?module=%FF&method=x&instance=1"));
        QVERIFY(result && !result->ok());
        QCOMPARE(result->error().kind, NetError::Kind::Refused);
        QVERIFY2(result->error().message.startsWith(QStringLiteral("unknown method ")), qPrintable(result->error().message));
    }

    void wrongBaseAndClosedPortFail_data()
    {
        QTest::addColumn<QString>("url");
        // The part before the bar selects the base, and the rest is the path. This row sends a
        // price path to the node service, which is running but must not answer it as a success.
        QTest::newRow("path of another base") << QStringLiteral("node|/api/v1/getPrice");
        QTest::newRow("nothing listening") << QStringLiteral("closed|/api/v1/getPrice");
    }

    void wrongBaseAndClosedPortFail()
    {
        QFETCH(QString, url);
        const QStringList parts = url.split(QLatin1Char('|'));
        // "closed" is a marker for an address where nothing listens; any other word is passed to
        // the devnet as a service name.
        const QString base = parts[0] == QLatin1String("closed") ? DevnetProcess::closedBase()
                                                                : m_devnet.base(parts[0].toLatin1());
        ToastRecorder toasts;
        const auto result = call({.showErrorToast = true}, base + parts[1]);
        QVERIFY(result && !result->ok());
        QCOMPARE(result->error().kind, NetError::Kind::Transport);
        QVERIFY(result->error().message.startsWith(QStringLiteral("接口：") + base + parts[1] + QStringLiteral("  信息：")));
        QCOMPARE(toasts.texts(), QStringList{"Data request failed"});
    }

    void plainHttpOnlyForLoopback_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https") << "https://node.example.com/api" << true;
        QTest::newRow("http loopback v4") << "http://127.0.0.1:8080/api" << true;
        QTest::newRow("http loopback range") << "http://127.1.2.3/api" << true;
        QTest::newRow("http localhost") << "http://localhost:1/api" << true;
        QTest::newRow("http loopback v6") << "http://[::1]:8080/api" << true;
        QTest::newRow("http remote") << "http://node.example.com/api" << false;
        QTest::newRow("http private range") << "http://192.168.1.10/api" << false;
        QTest::newRow("ftp") << "ftp://127.0.0.1/api" << false;
    }

    void plainHttpOnlyForLoopback()
    {
        QFETCH(QString, url);
        QFETCH(bool, allowed);
        QCOMPARE(HttpUtil::isAllowedAddress(QUrl(url)), allowed);
    }

    // Outside a local chain's configuration (a release), plain http to this
    // machine is refused like any other: nothing is sent.
    void noPlainLoopbackOutsideALocalChain()
    {
        const QJsonObject local = DeployConfig::json();
        QJsonObject release = local;
        QJsonObject networks;
        // Pointing both networks at a remote https node is what makes this configuration stop
        // counting as a local chain's; the other settings are kept as they were.
        for (const char *name : {"Mainnet", "Kelnet"})
            networks.insert(QLatin1String(name), QJsonObject{{"nodeUrl", "https://node.example.com"}});
        release.insert(QStringLiteral("networks"), networks);
        DeployConfig::setJson(release);
        // Both results are taken while the release configuration is in force, and the checks wait
        // until the local one is back. A failed check in between would leave the release
        // configuration to the tests that follow.
        const bool allowed = HttpUtil::isAllowedAddress(QUrl(getUrl()));
        const auto result = call({});
        DeployConfig::setJson(local);
        QVERIFY(!allowed);
        QVERIFY(result && !result->ok());
        QCOMPARE(result->error().kind, NetError::Kind::Transport);
        QVERIFY(!result->error().answerLost);
        // With the local configuration restored, the same address is allowed again, so the
        // decision must follow the current configuration and not be remembered from an earlier
        // call.
        QVERIFY(HttpUtil::isAllowedAddress(QUrl(getUrl())));
    }

    // A remote service never sends the wallet to this machine, whatever the
    // scheme; the local chain's services may send it anywhere allowed.
    void redirects_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("allowed");
        const QString remote = QStringLiteral("https://scan.example.com/api/v1/tx");
        QTest::newRow("remote to remote") << remote << "https://cdn.example.net/tx" << true;
        QTest::newRow("remote to plain http remote") << remote << "http://cdn.example.net/tx" << false;
        QTest::newRow("remote to loopback http") << remote << "http://127.0.0.1:18541/api" << false;
        QTest::newRow("remote to loopback https") << remote << "https://127.0.0.1:8443/api" << false;
        QTest::newRow("remote to localhost") << remote << "https://localhost/api" << false;
        // Names below localhost count as this machine as well, so comparing the host with
        // "localhost" alone is not enough.
        QTest::newRow("remote to a name under localhost") << remote << "https://admin.localhost/api" << false;
        QTest::newRow("remote to IPv6 loopback") << remote << "https://[::1]:8443/api" << false;
        // The unspecified address is treated like a loopback one, although it lies outside the 127
        // range.
        QTest::newRow("remote to the unspecified address") << remote << "https://0.0.0.0:8443/api" << false;
        QTest::newRow("loopback to loopback") << "http://127.0.0.1:18540/a" << "http://127.0.0.1:18541/b" << true;
        QTest::newRow("loopback to remote") << "http://127.0.0.1:18540/a" << "https://scan.example.com/b" << true;
    }

    void redirects()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, allowed);
        QCOMPARE(HttpUtil::isAllowedRedirect(QUrl(from), QUrl(to)), allowed);
    }

    // A refused redirect ends the request as a transport failure that says so.
    void refusedRedirectFails()
    {
        // The server's own address is loopback, so the first request is allowed and sent. Only the
        // Location target, plain http to a remote host, breaks the rule, and the failure must name
        // that target.
        FixedAnswerServer server("HTTP/1.1 302 Found\r\nLocation: http://node.example.com/api\r\n"
                                 "Content-Length: 0\r\nConnection: close\r\n\r\n");
        const auto result = call({}, server.url());
        QVERIFY(result && !result->ok());
        QCOMPARE(result->error().kind, NetError::Kind::Transport);
        QVERIFY2(result->error().message.contains(QStringLiteral("refused redirect to http://node.example.com/api")),
                 qPrintable(result->error().message));
    }

    // Here the first address is itself refused. The caller still gets an ordinary transport
    // failure through the callback, with the address in its text and answerLost false.
    void refusedAddressIsNeverRequested()
    {
        const QString url = QStringLiteral("http://node.example.com/api/v1/getPrice");
        const auto result = call({}, url);
        QVERIFY(result && !result->ok());
        QCOMPARE(result->error().kind, NetError::Kind::Transport);
        QVERIFY(result->error().message.startsWith(QStringLiteral("接口：") + url));
        QVERIFY(!result->error().answerLost);
    }

    void langHeader_data()
    {
        QTest::addColumn<int>("language");      // the stored index, or -1: set `locale` directly
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("header");
        QTest::newRow("english") << 1 << "" << "en_US";
        QTest::newRow("simplified chinese") << 2 << "" << "zh_CN";
        QTest::newRow("traditional chinese") << 3 << "" << "zh_HK";
        QTest::newRow("japanese") << 4 << "" << "ja_JP";
        QTest::newRow("korean") << 5 << "" << "ko_KR";
        QTest::newRow("a device locale") << -1 << "fr_FR" << "fr_FR";
        QTest::newRow("no locale") << -1 << "" << "en_US";
        // A missing country is filled with US whatever the language, so "zh" gives "zh_US" and not
        // a country that fits the language.
        QTest::newRow("language without country") << -1 << "en" << "en_US";
        QTest::newRow("another language without country") << -1 << "fr" << "fr_US";
        QTest::newRow("chinese without country") << -1 << "zh" << "zh_US";
        // The script part is dropped, leaving language and country.
        QTest::newRow("script and country") << -1 << "zh_Hant_TW" << "zh_TW";
    }

    void langHeader()
    {
        QFETCH(int, language);
        QFETCH(QString, locale);
        QFETCH(QString, header);
        // A stored index goes through applyLanguage as a user's choice would; the other rows set
        // the locale name directly, which also allows an empty name.
        if (language >= 0)
            Translator::instance().applyLanguage(language);
        else
            Translator::instance().setLocale(locale);
        const auto result = call({});
        QVERIFY(result && result->ok());
        // The header is read from the devnet's record of the request, so the test covers what was
        // sent and not just what LangHeader computes.
        QCOMPARE(QString::fromStdString(m_devnet.lastRequest().value("lang", std::string())), header);
    }

    // The C locale and a name that cannot be parsed both end as "en_US", so the header has a
    // usable value even without a real locale.
    void localeWithoutCountryGetsUS()
    {
        QCOMPARE(LangHeader::forLocale(QLocale::c()), QStringLiteral("en_US"));
        QCOMPARE(LangHeader::forLocale(QLocale(QLocale::Japanese, QLocale::Japan)), QStringLiteral("ja_JP"));
        QCOMPARE(LangHeader::forLocaleName(QStringLiteral("not a locale")), QStringLiteral("en_US"));
    }

    // Keys and values keep only letters, digits and "-._~"; other characters become percent
    // escapes of their UTF-8 bytes, so "中" turns into %E4%B8%AD. A blank becomes %20 and a plus
    // %2B, which keeps the two apart for a server that reads "+" as a blank.
    void queryEncoding_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("target");
        const QString p = QStringLiteral("/api/v1/getPrice");
        QTest::newRow("plus") << p << "q" << "a+b" << p + "?q=a%2Bb";
        QTest::newRow("blank") << p << "q" << "a b" << p + "?q=a%20b";
        QTest::newRow("ampersand and equals") << p << "q" << "a&b=c" << p + "?q=a%26b%3Dc";
        QTest::newRow("reserved in key") << p << "k+&=" << "v" << p + "?k%2B%26%3D=v";
        QTest::newRow("unreserved kept") << p << "q" << "Az09-._~" << p + "?q=Az09-._~";
        QTest::newRow("slash and question mark") << p << "q" << "x/y?z" << p + "?q=x%2Fy%3Fz";
        QTest::newRow("non-ascii") << p << "q" << "中" << p + "?q=%E4%B8%AD";
        // When the address already has a query, the parameters are joined to it with "&" instead
        // of starting a second "?".
        QTest::newRow("after the address's own query") << p + "?module=vote" << "method" << "getVoteStat"
                                                       << p + "?module=vote&method=getVoteStat";
    }

    void queryEncoding()
    {
        QFETCH(QString, path);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, target);
        const auto result = call({}, m_devnet.base("price") + path, {{key, value}});
        QVERIFY(result && result->ok());
        QCOMPARE(QString::fromStdString(m_devnet.lastRequest().value("target", std::string())), target);
    }

    void queryValueKinds()
    {
        // The first number is 2^53 + 1, which a double cannot hold: passing through one would send
        // 9007199254740992. The expected text also fixes the order of the parameters as given, and
        // booleans as the words true and false.
        const auto result = call({}, {}, {{"n", qint64(9007199254740993)}, {"i", -5}, {"t", true}, {"f", false}});
        QVERIFY(result && result->ok());
        QCOMPARE(QString::fromStdString(m_devnet.lastRequest().value("target", std::string())),
                 QStringLiteral("/api/v1/getPrice?n=9007199254740993&i=-5&t=true&f=false"));
    }

    void postBodies()
    {
        // A POST without data sends an empty JSON object, not an empty body.
        auto result = call({.post = true});
        QVERIFY(result && result->ok());
        Json request = m_devnet.lastRequest();
        QCOMPARE(request.value("body", std::string()), std::string("{}"));
        QCOMPARE(request.value("contentType", std::string()), std::string("application/json"));

        // Call has no member for data, so this request goes to HttpUtil directly. The mail value
        // holds quotes, "+", "&" and "=", which must arrive unchanged in a multipart body.
        result = awaitResult<Json>([&](NetCallback<Json> done) {
            const FormData form{{{QStringLiteral("mail"), QStringLiteral("{\"a\":\"+&=\"}")},
                                 {QStringLiteral("instance"), QStringLiteral("1")}}};
            HttpUtil::post(postUrl(), {.data = form}, nullptr, std::move(done));
        });
        QVERIFY(result && result->ok());
        request = m_devnet.lastRequest();
        // Only the start is compared, because a multipart content type goes on with its boundary.
        QVERIFY(request.value("contentType", std::string()).starts_with("multipart/form-data"));
        const Json expectedForm = {{"instance", "1"}, {"mail", "{\"a\":\"+&=\"}"}};
        QCOMPARE(request["form"].dump(), expectedForm.dump());
    }

    void secretsStayOutOfLogsAndFailures()
    {
        // A failing answer is needed so that there is a failure text and a failure log line to
        // search, besides the request line.
        m_devnet.fault(QStringLiteral("/api/v1/getPrice"), QStringLiteral("http500"));
        const QString url = getUrl() + QStringLiteral("?psw=s3cr3t");
        // The secret is given twice, in the address and as a parameter. The parameter's "+" and
        // "&" are escaped when sent, but "s3cr" stays the same, so one search finds both the plain
        // and the escaped form.
        const auto result = call({}, url, {{"psw", QStringLiteral("s3cr+t&code")}, {"page", 1}});
        QVERIFY(result && !result->ok());
        QVERIFY(!result->error().message.contains(QStringLiteral("s3cr")));
        QVERIFY(result->error().message.contains(QStringLiteral("psw=")));
        QVERIFY(!g_netLog.isEmpty());
        for (const QString &line : std::as_const(g_netLog)) {
            QVERIFY2(!line.contains(QStringLiteral("s3cr")), qPrintable(line));
        }
        // Values under "psw" are blanked while the keys stay, once for the address's own query and
        // once for the parameter. The harmless page=1 remains readable.
        QVERIFY(g_netLog.first().contains(QStringLiteral("psw=&psw=&page=1")));
    }

    // A password in a base never reaches the log or a failure text.
    void userInfoStaysOutOfLogsAndFailures()
    {
        // A closed port makes the call fail without the devnet, so both the log and the failure
        // text get written. The failure text is checked for the password, the log for the user
        // name as well.
        QUrl url(DevnetProcess::closedBase() + QStringLiteral("/api/v1/getPrice"));
        url.setUserInfo(QStringLiteral("alice:hunter2"));
        const auto result = call({}, url.toString());
        QVERIFY(result && !result->ok());
        QVERIFY2(!result->error().message.contains(QStringLiteral("hunter2")), qPrintable(result->error().message));
        QVERIFY(!g_netLog.isEmpty());
        for (const QString &line : std::as_const(g_netLog))
            QVERIFY2(!line.contains(QStringLiteral("hunter2")) && !line.contains(QStringLiteral("alice")),
                     qPrintable(line));
    }

    // The log is for developers: English whatever the user's language.
    void logLinesAreEnglishInEveryLocale_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("simplified chinese") << 2;
        QTest::newRow("traditional chinese") << 3;
        QTest::newRow("japanese") << 4;
        QTest::newRow("korean") << 5;
    }

    void logLinesAreEnglishInEveryLocale()
    {
        QFETCH(int, language);
        Translator::instance().applyLanguage(language);
        const auto result = call({}, DevnetProcess::closedBase() + QStringLiteral("/api/v1/getPrice"));
        QVERIFY(result && !result->ok());
        ApisSupport::logFailure("getPrice", result->error());
        m_devnet.fault(QStringLiteral("/api/v1/getPrice"), QStringLiteral("http500"));
        QVERIFY(call({}));
        // Two lines each come from the two failed calls and one from logFailure, 2 + 1 + 2 = 5.
        // Without this check the loop below could pass on an empty log.
        QVERIFY(g_netLog.size() >= 5);
        for (const QString &line : std::as_const(g_netLog)) {
            // Han characters, kana and Hangul syllables all lie at or above 0x2E80. Failure
            // messages elsewhere in these tests start with "接口：", so a log line that copied such a
            // message unchanged would fail here.
            for (const QChar c : line)
                QVERIFY2(c.unicode() < 0x2E80, qPrintable(line));   // no CJK text
        }
    }

    void oneLogLinePerRequestAndResponse()
    {
        QVERIFY(call({}) && true);
        // The count is exact, so an added log line or a repeated request breaks this test.
        QCOMPARE(g_netLog.size(), 2);
        QVERIFY(g_netLog[0].startsWith(QStringLiteral("request GET ")));
        QVERIFY(g_netLog[1].startsWith(QStringLiteral("response GET ")));
        QVERIFY(g_netLog[1].endsWith(QStringLiteral(" 200")));
        QVERIFY(!g_netLog[1].contains(QStringLiteral("TOVC")));   // no body of a successful call
    }

    void failureLogLineCarriesStatusBodyAndHeaders()
    {
        m_devnet.fault(QStringLiteral("/api/v1/getPrice"), QStringLiteral("http500"));
        QVERIFY(call({}));
        // The failure line takes the place of the response line and is not added to it, so a
        // failed call also logs two lines.
        QCOMPARE(g_netLog.size(), 2);
        const QString &line = g_netLog[1];
        QVERIFY2(line.startsWith(QStringLiteral("failure GET ")), qPrintable(line));
        QVERIFY(line.contains(QStringLiteral(" status=500 ")));
        QVERIFY(line.contains(QStringLiteral("internal server error")));
        QVERIFY(line.contains(QStringLiteral("\"lang\": \"en_US\"")));
    }

    void callbackDroppedWithItsContext()
    {
        // The context is deleted before the event loop runs again, so the first request is still
        // open at that moment and its callback must be dropped with it.
        auto *context = new QObject;
        bool called = false;
        HttpUtil::get(getUrl(), {}, context, [&called](NetResult<Json>) { called = true; });
        delete context;
        bool later = false;
        // A second request to the same address, sent later, gives the first one time to be
        // answered without a fixed wait. Its null context means nothing can drop its own callback.
        HttpUtil::get(getUrl(), {}, nullptr, [&later](NetResult<Json>) { later = true; });
        QTRY_VERIFY(later);
        QVERIFY(!called);
    }

    // One past the cap is a transport failure, whether its length is
    // announced or not; one at the cap (decoded on a worker) arrives whole.
    void answerSizeIsCapped_data()
    {
        // The size is that of the whole body, envelope included, and not of the data string alone.
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("announced");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("at the cap") << HttpUtil::kMaxAnswerBytes << true << true;
        QTest::newRow("past the cap, announced") << HttpUtil::kMaxAnswerBytes + 1 << true << false;
        QTest::newRow("past the cap, not announced") << HttpUtil::kMaxAnswerBytes + 1 << false << false;
        // Far more data follows after the cap is passed, so the client must end the call while the
        // body may still be arriving.
        QTest::newRow("well past the cap, not announced") << HttpUtil::kMaxAnswerBytes + 8 * 1024 * 1024 << false
                                                          << false;
    }

    void answerSizeIsCapped()
    {
        QFETCH(qint64, size);
        QFETCH(bool, announced);
        QFETCH(bool, accepted);
        const QByteArray head = "{\"flag\":true,\"data\":\"";
        const QByteArray tail = "\"}";
        // The padding brings the body to exactly the wanted size: the head has 21 bytes and the
        // tail 2, so the data string is size minus 23 bytes long.
        const QByteArray body = head + QByteArray(size - head.size() - tail.size(), 'a') + tail;
        QByteArray response = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n";
        // Without this header the body ends when the connection closes, so the client learns the
        // size only by counting what arrives.
        if (announced)
            response += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
        FixedAnswerServer server(response + "\r\n" + body);

        ToastRecorder toasts;
        const auto result = call({.showErrorToast = true}, server.url());
        QVERIFY(result);
        if (accepted) {
            QVERIFY(result->ok());
            // get_ref looks at the string in place and avoids copying a very large value. The
            // length shows that nothing was cut off.
            QCOMPARE(result->value().get_ref<const std::string &>().size(), std::size_t(body.size() - head.size() - tail.size()));
            return;
        }
        QVERIFY(!result->ok());
        QCOMPARE(result->error().kind, NetError::Kind::Transport);
        QCOMPARE(result->error().message,
                 HttpUtil::transportFailureText(server.url(), QStringLiteral("answer larger than %1 bytes").arg(HttpUtil::kMaxAnswerBytes)));
        QCOMPARE(toasts.texts(), QStringList{"Data request failed"});
    }

    // A call may cap its answers lower than the client does (never higher);
    // the DApp directory's calls do.
    void aCallMayCapItsAnswer_data()
    {
        // The body below is 1024 bytes long, so a cap of 1024 accepts it and 1023 does not: the
        // cap itself is still allowed. Zero means the call sets no cap of its own.
        QTest::addColumn<qint64>("cap");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("at the call's cap") << qint64(1024) << true;
        QTest::newRow("past the call's cap") << qint64(1023) << false;
        QTest::newRow("no cap of its own") << qint64(0) << true;
        QTest::newRow("above the client's cap") << HttpUtil::kMaxAnswerBytes * 2 << true;
    }

    void aCallMayCapItsAnswer()
    {
        QFETCH(qint64, cap);
        QFETCH(bool, accepted);
        const QByteArray head = "{\"flag\":true,\"data\":\"";
        // The 2 is the length of the closing quote and brace: 21 + 1001 + 2 = 1024 bytes.
        const QByteArray body = head + QByteArray(1024 - head.size() - 2, 'a') + "\"}";
        FixedAnswerServer server("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n" + body);
        const auto result = awaitResult<Json>([&](NetCallback<Json> done) {
            HttpUtil::get(server.url(), {.showErrorToast = false, .maxAnswerBytes = cap}, nullptr, std::move(done));
        });
        QVERIFY(result);
        QCOMPARE(result->ok(), accepted);
        // The message quotes the call's own cap, 1023, which shows that this limit and not the
        // client's ended the call.
        if (!accepted)
            QVERIFY(result->error().message.endsWith(QStringLiteral("answer larger than %1 bytes").arg(cap)));
    }

    void directoryAnswersAreCapped()
    {
        // The body is a well-formed envelope with a hotList, one byte over the directory's cap, so
        // its size is what must make the call fail.
        const QByteArray head = "{\"flag\":true,\"data\":{\"hotList\":[],\"pad\":\"";
        const QByteArray tail = "\"}}";
        const QByteArray body = head + QByteArray(Apis::DirectoryMaxAnswerBytes + 1 - head.size() - tail.size(), 'a') + tail;
        FixedAnswerServer server("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n" + body);
        const QJsonObject local = DeployConfig::json();
        QJsonObject config = local;
        config.insert(QStringLiteral("dappServiceUrl"), server.url().section(QLatin1Char('/'), 0, 2));
        DeployConfig::setJson(config);
        const auto result = awaitResult(Apis::getNewsDappIndex());
        // The old configuration returns before the checks, so a failure here does not send later
        // tests to a server that is gone.
        DeployConfig::setJson(local);
        QVERIFY(result && !result->ok());
        QVERIFY2(result->error().message.endsWith(
                         QStringLiteral("answer larger than %1 bytes").arg(Apis::DirectoryMaxAnswerBytes)),
                 qPrintable(result->error().message));
    }

    // The expected strings fix the key order flag, message, data, and toString must give the same
    // text as the dump. Missing fields fall back to false, an empty string and null, but a field
    // of the wrong type throws JsonTypeError, so code that reads an envelope has to be ready to
    // catch it.
    void envelopeJson()
    {
        ApiResponse response{true, QStringLiteral("ok"), 5};
        QCOMPARE(response.toJson().dump(), std::string(R"({"flag":true,"message":"ok","data":5})"));
        QCOMPARE(response.toString(), QStringLiteral(R"({"flag":true,"message":"ok","data":5})"));

        const ApiResponse missing = ApiResponse::fromJson(Json::object());
        QCOMPARE(missing.flag, false);
        QCOMPARE(missing.message, QString());
        QVERIFY(missing.data.is_null());
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, ApiResponse::fromJson(Json{{"message", 3}}));
    }
};

// Starts the tests with a core application and no GUI, which still provides the event loop that
// the sockets and waits here depend on.
QTEST_GUILESS_MAIN(tst_HttpUtil)
#include "tst_http_util.moc"
