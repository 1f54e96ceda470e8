// The bridge between a page and the wallet, through the page fixture (its
// navigator shows the bridge's dialogs as plain objects, its scripted gate
// answers the password) with a fake browser host: console lines in, dialogs,
// toasts and reply scripts out, run in a script engine as the page would.

#include "app/sp_util.h"
#include "app/time_util.h"
#include "bridge/bridge_device_id.h"
#include "bridge/bridge_sign.h"
#include "bridge/page_bridge.h"
#include "bridge_line.h"
#include "core/aes_util.h"
#include "core/decimal.h"
#include "flows/connected_origins.h"
#include "net/apis.h"
#include "net/http_util.h"
#include "pages/page_fixture.h"
#include "state/config.h"
#include "state/global_tasks.h"
#include "support/answer_watch.h"
#include "support/event_turns.h"
#include "support/held_workers.h"
#include "transfer/repeat_guard.h"
#include "wallets/new_wallet.h"

#include <nlohmann/json.hpp>

#include <QElapsedTimer>
#include <QMessageAuthenticationCode>
#include <QPromise>
#include <QScopeGuard>
#include <QSet>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QString kAliceWords =
    u"abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about"_s;
const QString kBobWords = u"legal winner thank year wave sausage worth useful legal winner thank yellow"_s;
const QUrl kDapp(u"https://dapp.example"_s);
const QString kDappKey = u"https://dapp.example:443"_s;
const QUrl kOther(u"https://other.example"_s);
constexpr qint64 kCoin = 1000000000;

// The browser as the bridge sees it: every script it is handed is kept,
// whatever the origin, so a reply the bridge should have dropped shows.
class FakeHost : public BridgeHost
{
public:
    QUrl origin = kDapp;
    QStringList scripts;
    QList<QUrl> links;
    QList<QUrl> loads;

    bool agree = true;   // the user's answer to the link prompt
    bool hold = false;   // the prompt stays open, unanswered
    QList<std::shared_ptr<QPromise<bool>>> held;

    bool prompting = false;   // a prompt of the browser's own is up
    bool covered = false;     // a sheet or menu of the wallet's is over the page

    QUrl currentOrigin() const override { return origin; }
    bool pageCovered() const override { return covered; }
    bool promptOpen() const override
    {
        return prompting || std::any_of(held.cbegin(), held.cend(), [](const auto &prompt) {
                   return !prompt->future().isFinished();
               });
    }
    void runScript(const QString &script, const QUrl &) override { scripts << script; }
    QFuture<bool> openLink(const QUrl &url, const QUrl &) override
    {
        links << url;
        if (!hold)
            return QtFuture::makeReadyFuture(agree);
        held << std::make_shared<QPromise<bool>>();
        held.last()->start();
        return held.last()->future();
    }
    void loadInPage(const QUrl &url, const QUrl &) override { loads << url; }
};

// The member names of a reply, in their order.
QStringList keysOf(const QString &json)
{
    QStringList keys;
    const auto object = nlohmann::ordered_json::parse(json.toStdString(), nullptr, false);
    for (auto it = object.begin(); it != object.end(); ++it)
        keys << QString::fromStdString(it.key());
    return keys;
}

using Map = QVariantMap;

// What the bridge logs.
QStringList g_logged;

void recordMessage(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    if (context.category && QByteArrayView(context.category) == "corvid.bridge")
        g_logged << message;
}

}

class TestPageBridge : public QObject
{
    Q_OBJECT

    PageFixture f;
    CreateWalletEntity alice;
    CreateWalletEntity bob;
    FakeHost host;
    std::unique_ptr<PageBridge> bridge;

    // As a page writes it: a space in a value escaped, a literal one would
    // end the request.
    void send(const Map &request)
    {
        bridge->handleConsoleLine(BridgeLine::of(request).replace(u" "_s, u"\\\\u0020"_s));
    }
    QString tr(const QString &key, const QVariantList &args = {}) const
    {
        return args.isEmpty() ? Translator::instance().translate(key) : Translator::instance().translate(key, args);
    }
    QList<BridgeLine::Delivered> replies() const
    {
        QList<BridgeLine::Delivered> delivered;
        for (const QString &script : host.scripts)
            delivered << BridgeLine::run(script);
        return delivered;
    }
    BridgeLine::Delivered lastReply() const { return BridgeLine::run(host.scripts.last()); }
    QObject *dialog(const QString &name)
    {
        return f.navigator().current() == name ? f.navigator().topPage() : nullptr;
    }
    void answer(bool ok) { f.navigator().back(ok); }
    // Nothing the bridge started is under way any more (work on the pool,
    // requests) and what it left on the UI thread has run: a page reply it
    // would still send is there now.
    static bool stillness()
    {
        return EventTurns::afterPool() && AnswerWatch::waitForQuiet() && EventTurns::afterPool();
    }
    void connectDapp() { QVERIFY(ConnectedOrigins::add(alice.walletAddress, kDapp)); }
    // Request 0 answered with the password: the sign it replies.
    QString connectAndSign(const QString &callBack, const QString &project, const QString &args)
    {
        send(request(callBack, {{u"project"_s, project}, {u"website"_s, u"Dapp"_s}, {u"args"_s, args}}));
        if (!dialog(PageBridge::kConnectDialog))
            return {};
        f.passwordEntries << CoreFixture::kPassword;
        const qsizetype before = host.scripts.size();
        answer(true);
        if (!QTest::qWaitFor([&] { return host.scripts.size() > before; }, 10000))
            return {};
        return lastReply().object().value(u"sign"_s).toString();
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(f.start(&error), qPrintable(error));
        bob = f.addWallet({.name = u"Bob"_s, .words = kBobWords});
        alice = f.addWallet({.name = u"Alice"_s, .words = kAliceWords, .units = 10 * kCoin});
        QVERIFY(PageFixture::storeInstances());
        QVERIFY(f.navigator().replaceAll(u"/web_view"_s));   // the page under the dialogs
    }

    void init()
    {
        host = {};
        host.origin = kDapp;
        f.notifier.toasts.clear();
        f.passwordEntries.clear();
        f.passwordPrompts = 0;
        ConnectedOrigins::forget(alice.walletAddress);
        ConnectedOrigins::forget(bob.walletAddress);
        f.services.session->setWallet(alice);
        bridge = std::make_unique<PageBridge>(host, f.services);
    }

    void cleanup()
    {
        bridge.reset();   // closes what a failed test left open
        f.chain.clearFaults();
    }

    // ---- connect -------------------------------------------------------------

    void connect_data()
    {
        QTest::addColumn<QString>("callBack");
        QTest::addColumn<QString>("project");
        QTest::addColumn<bool>("ok");                       // the connect dialog's answer
        QTest::addColumn<std::optional<QString>>("password");
        QTest::addColumn<QString>("function");              // empty: no reply
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<bool>("flag");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("connected");

        const auto right = std::optional<QString>(CoreFixture::kPassword);
        const QStringList connectKeys{u"flag"_s, u"message"_s, u"walletAddress"_s, u"walletName"_s, u"sign"_s,
                                      u"deviceId"_s};
        const QStringList keyKeys{u"flag"_s,  u"message"_s,   u"walletAddress"_s, u"walletName"_s,
                                  u"sign"_s,  u"publicKey"_s, u"deviceId"_s};
        const QStringList sendKeys{u"flag"_s, u"message"_s, u"txHash"_s, u"code"_s};
        QTest::newRow("0") << u"walletConnectBridge"_s << u"p"_s << true << right << u"_walletConnectBridge"_s
                           << connectKeys << true << QString() << true;
        QTest::newRow("1") << u"walletConnectBridge2"_s << u"p"_s << true << right << u"_walletConnectBridge2"_s
                           << connectKeys << true << QString() << true;
        QTest::newRow("2") << u"walletConnectBridge3"_s << u"p"_s << true << right << u"_walletConnectBridge3"_s
                           << keyKeys << true << QString() << true;
        QTest::newRow("3") << u"walletConnectBridge4"_s << u"p"_s << true << right << u"_walletConnectBridge4"_s
                           << keyKeys << true << QString() << true;
        QTest::newRow("dialog cancelled") << u"walletConnectBridge"_s << u"p"_s << false << right
                                          << u"_callSendBridge"_s << sendKeys << false << QString() << false;
        QTest::newRow("password cancelled") << u"walletConnectBridge2"_s << u"p"_s << true << std::optional<QString>()
                                            << u"_callSendBridge"_s << sendKeys << false << QString() << false;
        QTest::newRow("wrong password") << u"walletConnectBridge3"_s << u"p"_s << true
                                        << std::optional<QString>(u"Wrong2024pass"_s) << u"_walletConnectBridge"_s
                                        << connectKeys << false << u"password_error"_s << false;
        QTest::newRow("no project") << u"walletConnectBridge"_s << QString() << true << right << QString()
                                    << QStringList() << false << u"args_no_empty:project"_s << false;
    }
    void connect()
    {
        QFETCH(QString, callBack);
        QFETCH(QString, project);
        QFETCH(bool, ok);
        QFETCH(std::optional<QString>, password);
        QFETCH(QString, function);
        QFETCH(QStringList, keys);
        QFETCH(bool, flag);
        QFETCH(QString, toast);
        QFETCH(bool, connected);

        Map keysSent{{u"website"_s, u"Dapp"_s}};
        if (!project.isEmpty())
            keysSent.insert(u"project"_s, project);
        send(request(callBack, keysSent));
        QObject *shown = dialog(PageBridge::kConnectDialog);
        QVERIFY(shown);
        QCOMPARE(shown->property("origin").toString(), kDappKey);
        QCOMPARE(shown->property("walletName").toString(), u"Alice"_s);
        QCOMPARE(shown->property("walletAddress").toString(), alice.walletAddress);
        f.passwordEntries << password;
        answer(ok);
        if (function.isEmpty()) {
            QTRY_COMPARE(f.notifier.toasts.size(), 1);
            QVERIFY(stillness());
            QVERIFY(host.scripts.isEmpty());
            QCOMPARE(f.passwordPrompts, 0);
        } else {
            QTRY_COMPARE(host.scripts.size(), 1);
            const BridgeLine::Delivered reply = lastReply();
            QCOMPARE(reply.function, function);
            QCOMPARE(keysOf(reply.argument), keys);
            QCOMPARE(reply.object().value(u"flag"_s).toBool(), flag);
            if (function == u"_callSendBridge"_s)
                QCOMPARE(reply.object().value(u"code"_s).toInt(), -1);
            if (flag) {
                QCOMPARE(reply.object().value(u"walletAddress"_s).toString(), alice.walletAddress);
                QCOMPARE(reply.object().value(u"deviceId"_s).toString(), BridgeDeviceId::forOrigin(kDapp));
                QCOMPARE(reply.object().value(u"sign"_s).toString().isEmpty(), callBack == u"walletConnectBridge2"_s);
            }
            if (toast == u"password_error"_s) {
                QCOMPARE(reply.object().value(u"message"_s).toString(), tr(toast));
                QVERIFY(reply.object().value(u"deviceId"_s).isNull());
                QCOMPARE(reply.object().value(u"walletAddress"_s).toString(), QString());
            }
        }
        if (toast.startsWith(u"args_no_empty"_s))
            QCOMPARE(f.notifier.toasts, QStringList{tr(u"args_no_empty"_s, {u"project"_s})});
        else if (!toast.isEmpty())
            QVERIFY(f.notifier.toasts.contains(tr(toast)));
        QCOMPARE(ConnectedOrigins::contains(alice.walletAddress, kDapp), connected);
        QVERIFY(!ConnectedOrigins::contains(bob.walletAddress, kDapp));
    }

    // Request 0's and 2's sign is opaque: a MAC only this wallet makes, so
    // no text the page knows, with the password, gives it (the cipher
    // under the password did: an offline password test). It is the same at
    // each connect, another for another wallet. Request 3's is under the
    // public key, which request 15 checks without a dialog.
    void connectSigns()
    {
        const QString publicKey = CoreFixture::await(WalletPwdUtil::getPublicKey(alice.secrets(), CoreFixture::kPassword));
        const QString m1 = publicKey + u"-p-"_s + alice.walletAddress + u"-x"_s;
        const QString sign = connectAndSign(u"walletConnectBridge"_s, u"p"_s, u"x"_s);
        QCOMPARE(QByteArray::fromBase64(sign.toLatin1(), QByteArray::AbortOnBase64DecodingErrors).size(), 32);
        for (const QString &pageKnown : {QString(CoreFixture::kPassword), publicKey}) {
            QVERIFY(sign != AESUtil::aesCbcEncrypt(m1, pageKnown));
            QVERIFY(sign != QString::fromLatin1(QMessageAuthenticationCode::hash(m1.toUtf8(), pageKnown.toUtf8(),
                                                                                 QCryptographicHash::Sha256)
                                                    .toBase64()));
        }
        QCOMPARE(connectAndSign(u"walletConnectBridge3"_s, u"p"_s, u"x"_s), sign);
        QCOMPARE(lastReply().object().value(u"publicKey"_s).toString(), publicKey);

        f.services.session->setWallet(bob);
        ConnectedOrigins::add(bob.walletAddress, kDapp);
        const QString bobKey = CoreFixture::await(WalletPwdUtil::getPublicKey(bob.secrets(), CoreFixture::kPassword));
        const QString bobSign = connectAndSign(u"walletConnectBridge"_s, u"p"_s, u"x"_s);
        QVERIFY(!bobSign.isEmpty() && bobSign != sign);
        f.services.session->setWallet(alice);
        // The key is the wallet's own, not the password's: two wallets under
        // one password sign one text apart.
        QVERIFY(CoreFixture::await(BridgeSign::keyOf(alice.secrets(), CoreFixture::kPassword))
                != CoreFixture::await(BridgeSign::keyOf(bob.secrets(), CoreFixture::kPassword)));

        QCOMPARE(connectAndSign(u"walletConnectBridge4"_s, u"p"_s, u"x"_s), AESUtil::aesCbcEncrypt(m1, publicKey));
        QCOMPARE(lastReply().object().value(u"publicKey"_s).toString(), publicKey);
    }

    // A sign speaks for the origin it was given to: another site that
    // connects with the same project and args gets another sign, and the
    // first site's verify refuses it. Project and args are kept apart, so
    // no split of one text into the two gives another's sign.
    void signIsBoundToItsOrigin()
    {
        const QString dappSign = connectAndSign(u"walletConnectBridge"_s, u"trusted-shop"_s, u"login-nonce-42"_s);
        QVERIFY(!dappSign.isEmpty());
        host.origin = kOther;
        const QString otherSign = connectAndSign(u"walletConnectBridge"_s, u"trusted-shop"_s, u"login-nonce-42"_s);
        QVERIFY(!otherSign.isEmpty());
        QVERIFY2(otherSign != dappSign, "two origins were given the same sign");
        QCOMPARE(connectAndSign(u"walletConnectBridge3"_s, u"trusted-shop"_s, u"login-nonce-42"_s), otherSign);

        host.origin = kDapp;
        host.scripts.clear();
        // The origin is the page's, whatever site the request names.
        const auto verify = [&](const QString &callBack, const QString &website, const QString &sign) {
            f.passwordEntries << CoreFixture::kPassword;
            const qsizetype before = host.scripts.size();
            send(request(callBack, {{u"walletAddress"_s, alice.walletAddress}, {u"project"_s, u"trusted-shop"_s},
                                    {u"args"_s, u"login-nonce-42"_s}, {u"signData"_s, sign}, {u"website"_s, website}}));
            return QTest::qWaitFor([&] { return host.scripts.size() > before; }, 10000)
                && lastReply().object().value(u"flag"_s).toBool();
        };
        for (const QString &callBack : {u"isSignValidBridge"_s, u"isSignValid3Bridge"_s}) {
            for (const QString &website : {QString(), kOther.toString(), u"https://other.example:443"_s}) {
                const QString row = callBack + u", website "_s + website;
                QVERIFY2(!verify(callBack, website, otherSign), qPrintable(u"another origin's sign verified: "_s + row));
                QVERIFY2(verify(callBack, website, dappSign), qPrintable(u"the page's own sign failed: "_s + row));
            }
        }

        // Each field goes with its length: moving the address, with or
        // without the dashes the old text had, from one field to the other
        // gives another sign.
        for (const QString &split : {u"-"_s + alice.walletAddress + u"-"_s, alice.walletAddress}) {
            const QString one = connectAndSign(u"walletConnectBridge"_s, u"a"_s, u"b"_s + split + u"c"_s);
            const QString other = connectAndSign(u"walletConnectBridge"_s, u"a"_s + split + u"b"_s, u"c"_s);
            QVERIFY(!one.isEmpty() && !other.isEmpty());
            QVERIFY2(one != other, qPrintable(u"project and args split at \""_s + split + u"\" gave the same sign"_s));
        }
    }

    // Hosts are shown in their ASCII form wherever an origin is named: a
    // look-alike of another script reads "xn--…".
    void lookAlikeHostsShownInAscii_data()
    {
        QTest::addColumn<QString>("origin");
        QTest::addColumn<QString>("shown");
        QTest::newRow("punycode") << u"https://xn--pple-43d.com"_s << u"https://xn--pple-43d.com:443"_s;
        QTest::newRow("Cyrillic a, written out") << u"https://\u0430pple.com"_s << u"https://xn--pple-43d.com:443"_s;
        QTest::newRow("mixed scripts") << u"https://p\u0430ypal.com"_s << u"https://xn--pypal-4ve.com:443"_s;
    }
    void lookAlikeHostsShownInAscii()
    {
        QFETCH(QString, origin);
        QFETCH(QString, shown);
        host.origin = QUrl(origin);
        send(request(u"walletConnectBridge"_s, {{u"project"_s, u"p"_s}}));
        QObject *shownDialog = dialog(PageBridge::kConnectDialog);
        QVERIFY(shownDialog);
        QCOMPARE(shownDialog->property("origin").toString(), shown);
        f.passwordEntries << CoreFixture::kPassword;
        answer(true);
        QTRY_COMPARE(host.scripts.size(), 1);
        QCOMPARE(ConnectedOrigins::of(alice.walletAddress), QStringList{shown});   // the connected-sites list

        f.services.session->setWallet(bob);
        send(request(u"walletSignBridge2"_s, {{u"project"_s, u"p"_s}, {u"walletAddress"_s, bob.walletAddress},
                                              {u"args"_s, u"a"_s}}));
        QCOMPARE(f.notifier.toasts, QStringList{tr(u"bridge_origin_not_connected"_s, {shown})});
    }

    // ---- origins ------------------------------------------------------------

    void replyAfterNavigationIsDropped()
    {
        send(request(u"walletConnectBridge"_s, {{u"project"_s, u"p"_s}}));
        QVERIFY(dialog(PageBridge::kConnectDialog));
        f.passwordEntries << CoreFixture::kPassword;
        {
            HeldWorkers held;   // the key is derived only once the page has gone
            answer(true);
            QTRY_COMPARE(f.passwordPrompts, 1);
            host.origin = kOther;
            held.drain();
        }
        QVERIFY(stillness());
        QVERIFY(host.scripts.isEmpty());
        QVERIFY(!ConnectedOrigins::contains(alice.walletAddress, kDapp));

        // A dialog whose page has gone is closed at the next load, unanswered.
        host.origin = kDapp;
        send(request(u"walletConnectBridge"_s, {{u"project"_s, u"p"_s}}));
        QVERIFY(dialog(PageBridge::kConnectDialog));
        host.origin = kOther;
        bridge->pageLoaded();
        QVERIFY(!dialog(PageBridge::kConnectDialog));
        QCOMPARE(host.scripts.size(), 1);   // the language push, to the new page
        QCOMPARE(lastReply().function, u"_getLangBridge"_s);
        QCOMPARE(f.passwordPrompts, 1);
    }

    void closeDropsEverything()
    {
        send(request(u"createWallet"_s, {{u"walletName"_s, u"X"_s}, {u"password"_s, CoreFixture::kPassword}}));
        QVERIFY(dialog(PageBridge::kWalletDialog));
        bridge->close();
        QVERIFY(!dialog(PageBridge::kWalletDialog));
        QVERIFY(stillness());
        QVERIFY(host.scripts.isEmpty());
    }

    // A flood of connect lines opens one dialog: while it is open the others
    // are refused as busy (the cancel reply, one toast), and beyond the
    // second's budget they are dropped unread, logged once without their
    // text. The bridge's own work for the flood is a few milliseconds.
    void floodOpensOneDialog()
    {
        const QString line = BridgeLine::of(
            request(u"walletConnectBridge"_s, {{u"project"_s, u"p"_s}, {u"website"_s, u"FloodSite"_s}}));
        g_logged.clear();
        const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
        qint64 total = 0;
        qint64 longest = 0;
        for (int i = 0; i < 500; ++i) {
            QElapsedTimer one;
            one.start();
            bridge->handleConsoleLine(line);
            const qint64 spent = one.nsecsElapsed();
            total += spent;
            longest = std::max(longest, spent);
        }
        qInstallMessageHandler(previous);

        const QStringList stack = f.navigator().stack();
        QCOMPARE(stack.count(PageBridge::kConnectDialog), 1);
        QCOMPARE(f.navigator().current(), PageBridge::kConnectDialog);
        // The refused ones within the budget hear the cancel reply.
        QVERIFY2(!host.scripts.isEmpty() && host.scripts.size() < 2 * PageBridge::kRequestsPerSecond,
                 qPrintable(QString::number(host.scripts.size())));
        for (const BridgeLine::Delivered &delivered : replies())
            QCOMPARE(delivered.object().value(u"code"_s).toInt(), -1);
        QCOMPARE(f.notifier.toasts, QStringList{tr(u"bridge_busy"_s, {kDappKey})});
        QCOMPARE(g_logged.size(), 1);
        QVERIFY(g_logged.first().contains(kDappKey));
        QVERIFY(!g_logged.first().contains(u"FloodSite"_s) && !g_logged.first().contains(u"callBack"_s));
        QVERIFY2(total < 250 * 1000 * 1000 && longest < 50 * 1000 * 1000,
                 qPrintable(u"500 lines: %1 ms, the longest %2 ms"_s.arg(total / 1e6).arg(longest / 1e6)));

        // Answered: the origin may ask the user again.
        const qsizetype before = host.scripts.size();
        answer(false);
        QTRY_COMPARE(host.scripts.size(), before + 1);
        QCOMPARE(f.navigator().current(), u"/web_view"_s);
    }

    // A page cannot hold the wallet by asking again as soon as the user says
    // no: its requests that would ask the user are answered with the cancel
    // reply for a moment after each refusal, and after kRefusalsPerVisit
    // refusals (a dialog or a password prompt cancelled) for the rest of
    // the visit, which one toast says, with the way out. Another origin of
    // the visit (a page that moved on, subdomains are free) is refused as
    // well; the next visit asks as before.
    void refusalsEndTheAsking()
    {
        connectDapp();
        const QString cancel = u"{\"flag\":false,\"message\":\"\",\"txHash\":\"\",\"code\":-1}"_s;
        const Map connect{{u"project"_s, u"p"_s}, {u"website"_s, u"Dapp"_s}};
        const Map verify{{u"walletAddress"_s, alice.walletAddress}, {u"project"_s, u"p"_s}, {u"signData"_s, u"s"_s},
                         {u"args"_s, u"a"_s}};
        const auto refusedAtOnce = [&](const QString &callBack, const Map &keys) {
            const qsizetype before = host.scripts.size();
            const int prompts = f.passwordPrompts;
            send(request(callBack, keys));
            return stillness() && f.navigator().current() == u"/web_view"_s && f.passwordPrompts == prompts
                && host.scripts.size() == before + 1 && lastReply().argument == cancel;
        };
        for (int refusal = 1; refusal <= PageBridge::kRefusalsPerVisit; ++refusal) {
            const qsizetype before = host.scripts.size();
            if (refusal == 2) {   // the password prompt cancelled
                f.passwordEntries << std::optional<QString>();
                send(request(u"isSignValid2Bridge"_s, verify));
            } else {
                send(request(u"walletConnectBridge"_s, connect));
                QVERIFY(dialog(PageBridge::kConnectDialog));
                answer(false);
            }
            QTRY_COMPARE(host.scripts.size(), before + 1);
            QCOMPARE(lastReply().argument, cancel);
            // Asked again at once: no dialog comes back under the user's next press.
            QVERIFY2(refusedAtOnce(u"walletConnectBridge"_s, connect),
                     qPrintable(u"after refusal %1: %2"_s.arg(refusal).arg(f.navigator().current())));
            if (refusal < PageBridge::kRefusalsPerVisit)
                QTest::qWait(PageBridge::kRefusalPauseMs + 50);
        }
        const QString told = tr(u"bridge_refused_for_visit"_s, {kDappKey});
        QCOMPARE(f.notifier.toasts.count(told), 1);

        // For the rest of the visit, whatever it asks and however long it waits.
        QTest::qWait(PageBridge::kRefusalPauseMs + 50);
        QVERIFY(refusedAtOnce(u"walletConnectBridge"_s, connect));
        QVERIFY(refusedAtOnce(u"isSignValidBridge"_s, verify));
        QVERIFY(refusedAtOnce(u"createWallet"_s, {{u"walletName"_s, u"X"_s}, {u"password"_s, u"p"_s}}));
        QVERIFY(refusedAtOnce(u"browserOpenBridge"_s, {{u"url"_s, u"https://a.example/x"_s}}));
        QVERIFY(refusedAtOnce(u"mailOpenBridge"_s, {{u"email"_s, u"a@b.example"_s}}));
        QVERIFY(host.links.isEmpty());
        QCOMPARE(f.notifier.toasts.count(told), 1);

        host.origin = kOther;
        QVERIFY(refusedAtOnce(u"walletConnectBridge"_s, connect));
        QVERIFY(refusedAtOnce(u"browserOpenBridge"_s, {{u"url"_s, u"https://a.example/x"_s}}));
        QCOMPARE(f.notifier.toasts.count(told), 1);

        bridge->close();   // the page opened again
        host.origin = kDapp;
        send(request(u"walletConnectBridge"_s, connect));
        QVERIFY(dialog(PageBridge::kConnectDialog));
    }

    // What one origin of the visit was refused counts for every other: the
    // pause after a no holds whichever page asks next, and the refusals add
    // up across origins.
    void refusalsCountForTheVisit()
    {
        const Map connect{{u"project"_s, u"p"_s}, {u"website"_s, u"Dapp"_s}};
        const auto refuse = [&](const QUrl &origin) {
            host.origin = origin;
            const qsizetype before = host.scripts.size();
            send(request(u"walletConnectBridge"_s, connect));
            if (!dialog(PageBridge::kConnectDialog))
                return false;
            answer(false);
            return QTest::qWaitFor([&] { return host.scripts.size() > before; }, 10000);
        };
        const auto asks = [&](const QUrl &origin) {
            host.origin = origin;
            send(request(u"walletConnectBridge"_s, connect));
            const bool shown = dialog(PageBridge::kConnectDialog);
            if (shown)
                answer(false);
            return shown;
        };
        QVERIFY(refuse(kDapp));
        QVERIFY2(!asks(kOther), "another origin asked at once after a no");
        QTest::qWait(PageBridge::kRefusalPauseMs + 50);
        QVERIFY(refuse(kOther));   // the visit's second
        QTest::qWait(PageBridge::kRefusalPauseMs + 50);
        QVERIFY(refuse(QUrl(u"https://third.example"_s)));
        const QString told = tr(u"bridge_refused_for_visit"_s, {u"https://third.example:443"_s});
        QCOMPARE(f.notifier.toasts.count(told), 1);
        QTest::qWait(PageBridge::kRefusalPauseMs + 50);
        for (const QUrl &origin : {kDapp, kOther, QUrl(u"https://fourth.example"_s)})
            QVERIFY2(!asks(origin), qPrintable(origin.toString()));
        QCOMPARE(f.notifier.toasts.count(told), 1);
    }

    // A page that leaves before the user answers takes its dialog with it,
    // and that counts as a no: the next origin of the visit is not asked
    // during the pause, and after kRefusalsPerVisit of them nothing more is
    // asked this visit. So pages that ask and hand the browser to each other
    // cannot keep a dialog over the user's every press.
    void aDialogWhosePageLeftIsARefusal_data()
    {
        QTest::addColumn<bool>("answered");   // the user pressed OK after the page went; else the next load closed it
        QTest::newRow("closed when the next page came") << false;
        QTest::newRow("answered after its page went") << true;
    }
    void aDialogWhosePageLeftIsARefusal()
    {
        QFETCH(bool, answered);
        const QString cancel = u"{\"flag\":false,\"message\":\"\",\"txHash\":\"\",\"code\":-1}"_s;
        const Map connect{{u"project"_s, u"p"_s}, {u"website"_s, u"Dapp"_s}};
        const QList<QUrl> hops{kDapp, kOther, QUrl(u"https://third.example"_s), kDapp};
        for (int refusal = 1; refusal <= PageBridge::kRefusalsPerVisit; ++refusal) {
            host.origin = hops.at(refusal - 1);
            send(request(u"walletConnectBridge"_s, connect));
            QVERIFY2(dialog(PageBridge::kConnectDialog), qPrintable(u"no dialog before leave %1"_s.arg(refusal)));
            host.origin = hops.at(refusal);   // the page sends the browser on
            if (answered) {
                f.passwordEntries << CoreFixture::kPassword;
                answer(true);
            }
            bridge->pageLoaded();
            QVERIFY(stillness());
            QCOMPARE(f.navigator().current(), u"/web_view"_s);
            // The next page asks at once: nothing comes under the user's next press.
            const qsizetype before = host.scripts.size();
            send(request(u"walletConnectBridge"_s, connect));
            QVERIFY(stillness());
            QVERIFY2(f.navigator().current() == u"/web_view"_s,
                     qPrintable(u"after leave %1: %2"_s.arg(refusal).arg(f.navigator().current())));
            QCOMPARE(host.scripts.size(), before + 1);
            QCOMPARE(lastReply().argument, cancel);
            QTest::qWait(PageBridge::kRefusalPauseMs + 50);
        }
        QCOMPARE(f.passwordPrompts, 0);
        QCOMPARE(f.notifier.toasts.count(tr(u"bridge_refused_for_visit"_s, {BridgeOrigin::key(hops.at(2))})), 1);
        for (const QUrl &origin : hops) {
            host.origin = origin;
            send(request(u"walletConnectBridge"_s, connect));
            QVERIFY2(!dialog(PageBridge::kConnectDialog), qPrintable(origin.toString()));
        }
    }

    // A request to open a link outside (5) waits its turn as mail and calls
    // do: while its prompt is open another one of the origin is refused
    // with the cancel reply and one toast.
    void openLinkWaitsItsTurn()
    {
        host.hold = true;
        const Map open = request(u"browserOpenBridge"_s, {{u"url"_s, u"https://a.example/x"_s}});
        send(open);
        send(open);
        send(request(u"mailOpenBridge"_s, {{u"email"_s, u"a@b.example"_s}}));
        QCOMPARE(host.links, QList<QUrl>{QUrl(u"https://a.example/x"_s)});
        QCOMPARE(f.notifier.toasts, QStringList{tr(u"bridge_busy"_s, {kDappKey})});
        QCOMPARE(host.scripts.size(), 2);
        QCOMPARE(lastReply().argument, u"{\"flag\":false,\"message\":\"\",\"txHash\":\"\",\"code\":-1}"_s);
        host.held.first()->addResult(true);
        host.held.first()->finish();
        QVERIFY(stillness());
        send(open);
        QCOMPARE(host.links.size(), 2);
    }

    // One overlay of a page at a time, whatever its kind: while the browser
    // has a prompt of its own up (a permission, a link to open outside), or
    // the wallet has a sheet or menu of its own over the page, a request
    // that would ask the user gets the cancel reply, with no dialog, no
    // password and no link; that is no refusal, and once the prompt is
    // answered (the sheet closed) the request asks again.
    void nothingOverTheBrowsersPrompt_data()
    {
        QTest::addColumn<QString>("over");   // "prompt" of the browser's, or "sheet" of the wallet's
        QTest::addColumn<QString>("callBack");
        QTest::addColumn<Map>("keys");
        const QList<std::tuple<const char *, QString, Map>> requests{
            {"connect", u"walletConnectBridge"_s, Map{{u"project"_s, u"p"_s}, {u"website"_s, u"Dapp"_s}}},
            {"check a sign (the password)", u"isSignValid2Bridge"_s,
             Map{{u"walletAddress"_s, QString()}, {u"project"_s, u"p"_s}, {u"signData"_s, u"s"_s}, {u"args"_s, u"a"_s}}},
            {"make a wallet", u"createWallet"_s, Map{{u"walletName"_s, u"X"_s}, {u"password"_s, u"p"_s}}},
            {"open a link", u"browserOpenBridge"_s, Map{{u"url"_s, u"https://a.example/x"_s}}},
            {"write a mail", u"mailOpenBridge"_s, Map{{u"email"_s, u"a@b.example"_s}}}};
        for (const char *over : {"prompt", "sheet"}) {
            for (const auto &[name, callBack, keys] : requests)
                QTest::addRow("%s, over the browser's %s", name, over) << QString::fromLatin1(over) << callBack << keys;
        }
    }

    void nothingOverTheBrowsersPrompt()
    {
        QFETCH(QString, over);
        QFETCH(QString, callBack);
        QFETCH(Map, keys);
        connectDapp();
        if (keys.contains(u"walletAddress"_s))
            keys[u"walletAddress"_s] = alice.walletAddress;
        const auto asked = [&] {
            return f.navigator().current() != u"/web_view"_s || f.passwordPrompts > 0 || !host.links.isEmpty();
        };
        host.prompting = over == u"prompt";
        host.covered = over == u"sheet";
        send(request(callBack, keys));
        QVERIFY(stillness());
        QVERIFY2(!asked(), qPrintable(f.navigator().current()));
        QCOMPARE(host.scripts.size(), 1);
        QCOMPARE(lastReply().argument, u"{\"flag\":false,\"message\":\"\",\"txHash\":\"\",\"code\":-1}"_s);
        QVERIFY(f.notifier.toasts.isEmpty());

        host.prompting = false;   // answered yes, or the sheet closed
        host.covered = false;
        send(request(callBack, keys));
        QTRY_VERIFY2(asked(), "nothing asked once the prompt was answered");
        if (f.navigator().current() != u"/web_view"_s)
            answer(false);
    }

    // And the other way round: while a request waits for the user (its
    // dialog, the password after it, or a link's prompt of the browser's)
    // the browser may put nothing up; once the user has answered yes, it
    // may.
    void theBrowserWaitsForTheRequest()
    {
        QVERIFY(bridge->mayAskUser());
        send(request(u"walletConnectBridge"_s, {{u"project"_s, u"p"_s}, {u"website"_s, u"Dapp"_s}}));
        QVERIFY(dialog(PageBridge::kConnectDialog));
        QVERIFY2(!bridge->mayAskUser(), "the browser may ask over the connect dialog");
        f.passwordEntries << CoreFixture::kPassword;
        answer(true);
        QTRY_COMPARE(host.scripts.size(), 1);
        QVERIFY(stillness());
        QVERIFY(bridge->mayAskUser());

        host.hold = true;
        send(request(u"browserOpenBridge"_s, {{u"url"_s, u"https://a.example/x"_s}}));
        QCOMPARE(host.links.size(), 1);
        QVERIFY2(!bridge->mayAskUser(), "the browser may ask over the link's prompt");
        host.held.first()->addResult(true);
        host.held.first()->finish();
        QVERIFY(stillness());
        QVERIFY(bridge->mayAskUser());
    }

    // A request that needs the password while another one's gate is open
    // is refused (the cancel reply, a toast); the open gate goes on and its
    // request is answered.
    void secondGateWaitsItsTurn()
    {
        std::shared_ptr<QPromise<std::optional<QString>>> entry;
        int asked = 0;
        PasswordGate gate({[&](const QString &) {
                               ++asked;
                               entry = std::make_shared<QPromise<std::optional<QString>>>();
                               entry->start();
                               return entry->future();
                           },
                           [](const FailureDialog &) { return QtFuture::makeReadyFuture(false); },
                           [](const QString &) {}},
                          {});
        PageServices services = f.services;
        services.passwords = &gate;
        bridge = std::make_unique<PageBridge>(host, services);
        const auto bridgeFirst = qScopeGuard([this] { bridge.reset(); });   // it uses the gate
        connectDapp();
        const Map verify{{u"walletAddress"_s, alice.walletAddress}, {u"project"_s, u"p"_s}, {u"signData"_s, u"s"_s}};
        send(request(u"isSignValidBridge"_s, verify));
        QTRY_COMPARE(asked, 1);
        send(request(u"isSignValid3Bridge"_s, verify));
        QVERIFY(stillness());
        QCOMPARE(asked, 1);
        QCOMPARE(host.scripts.size(), 1);
        QCOMPARE(lastReply().argument, u"{\"flag\":false,\"message\":\"\",\"txHash\":\"\",\"code\":-1}"_s);
        QCOMPARE(f.notifier.toasts, QStringList{tr(u"bridge_busy"_s, {kDappKey})});

        entry->addResult(std::optional<QString>(CoreFixture::kPassword));
        entry->finish();
        QTRY_COMPARE(host.scripts.size(), 2);
        QCOMPARE(lastReply().function, u"_isSignValidBridge"_s);
        QCOMPARE(lastReply().object().value(u"message"_s).toString(), tr(u"sign_fail"_s));
    }

    void untrustedOriginsRefused_data()
    {
        QTest::addColumn<QString>("origin");
        QTest::newRow("plain http") << u"http://dapp.example"_s;
        QTest::newRow("file") << u"file:///home/user/page.html"_s;
        QTest::newRow("about") << u"about:blank"_s;
    }
    void untrustedOriginsRefused()
    {
        QFETCH(QString, origin);
        host.origin = QUrl(origin);
        send(request(u"walletConnectBridge"_s, {{u"project"_s, u"p"_s}}));
        QCOMPARE(f.notifier.toasts.size(), 1);
        QVERIFY(!dialog(PageBridge::kConnectDialog));
        QVERIFY(host.scripts.isEmpty());
    }

    // Requests about the keys need the origin connected to the current wallet.
    void unconnectedRefused_data()
    {
        QTest::addColumn<QString>("callBack");
        for (const char *name : {"walletSignBridge2", "validateWallet", "callSendBridge", "isSignValidBridge",
                                 "isSignValid2Bridge", "isSignValid3Bridge", "isSignValid4Bridge"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void unconnectedRefused()
    {
        QFETCH(QString, callBack);
        ConnectedOrigins::add(bob.walletAddress, kDapp);   // another wallet's connection counts for nothing
        const Map full{{u"project"_s, u"p"_s},   {u"walletAddress"_s, alice.walletAddress},
                       {u"args"_s, u"a"_s},      {u"signData"_s, u"s"_s},
                       {u"publicKey"_s, u"k"_s}, {u"password"_s, CoreFixture::kPassword},
                       {u"instanceId"_s, 1},     {u"tokenId"_s, 1},
                       {u"tokenName"_s, u"TOVC"_s}, {u"amount"_s, u"1"_s},
                       {u"toAddress"_s, bob.walletAddress}};
        send(request(callBack, full));
        QCOMPARE(f.notifier.toasts, QStringList{tr(u"bridge_origin_not_connected"_s, {kDappKey})});
        QVERIFY(stillness());
        QVERIFY(host.scripts.isEmpty());
        QCOMPARE(f.navigator().current(), u"/web_view"_s);
        QCOMPARE(f.passwordPrompts, 0);
    }

    // ---- the checks before a request runs ------------------------------------

    void missingKeys_data()
    {
        QTest::addColumn<QString>("callBack");
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QString>("missing");
        const auto row = [](const char *name, const QString &callBack, const QStringList &given, const QString &missing) {
            QTest::newRow(name) << callBack << given << missing;
        };
        row("4: project first", u"walletSignBridge2"_s, {u"walletAddress"_s, u"args"_s}, u"project"_s);
        row("4: then the address", u"walletSignBridge2"_s, {u"project"_s, u"args"_s}, u"walletAddress"_s);
        row("4: then args", u"walletSignBridge2"_s, {u"project"_s, u"walletAddress"_s}, u"args"_s);
        row("12: address first", u"isSignValidBridge"_s, {u"project"_s, u"signData"_s}, u"walletAddress"_s);
        row("12: then signData", u"isSignValidBridge"_s, {u"walletAddress"_s, u"project"_s}, u"signData"_s);
        row("14: then project", u"isSignValid3Bridge"_s, {u"walletAddress"_s, u"signData"_s}, u"project"_s);
        row("13: args needed", u"isSignValid2Bridge"_s, {u"walletAddress"_s, u"signData"_s, u"project"_s}, u"args"_s);
        row("15: publicKey second", u"isSignValid4Bridge"_s, {u"walletAddress"_s, u"signData"_s, u"project"_s, u"args"_s},
            u"publicKey"_s);
        row("15: args last", u"isSignValid4Bridge"_s,
            {u"walletAddress"_s, u"publicKey"_s, u"signData"_s, u"project"_s}, u"args"_s);
        row("10: payee", u"callSendBridge"_s, {u"walletAddress"_s, u"tokenName"_s}, u"toAddress"_s);
    }
    void missingKeys()
    {
        QFETCH(QString, callBack);
        QFETCH(QStringList, given);
        QFETCH(QString, missing);
        connectDapp();
        Map keys{{u"instanceId"_s, 1}, {u"tokenId"_s, 1}, {u"amount"_s, u"1"_s}};
        for (const QString &key : given)
            keys.insert(key, key == u"walletAddress"_s ? alice.walletAddress
                           : key == u"tokenName"_s     ? u"TOVC"_s
                                                       : u"v"_s);
        keys.insert(missing, QString());   // empty counts as missing
        send(request(callBack, keys));
        QCOMPARE(f.notifier.toasts, QStringList{tr(u"args_no_empty"_s, {missing})});
        QVERIFY(host.scripts.isEmpty());
        QCOMPARE(f.passwordPrompts, 0);
    }

    void currentWallet_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("as stored") << alice.walletAddress << true;
        QTest::newRow("lower case") << alice.walletAddress.toLower() << true;
        QTest::newRow("another stored wallet") << bob.walletAddress << false;
    }
    void currentWallet()
    {
        QFETCH(QString, address);
        QFETCH(bool, accepted);
        connectDapp();
        send(request(u"walletSignBridge2"_s, {{u"project"_s, u"p"_s}, {u"walletAddress"_s, address}, {u"args"_s, u"a"_s}}));
        if (!accepted) {
            QCOMPARE(f.notifier.toasts, QStringList{tr(u"wallet_address_not_match"_s)});
            QVERIFY(host.scripts.isEmpty());
            return;
        }
        QCOMPARE(host.scripts.size(), 1);
        const QJsonObject reply = lastReply().object();
        QCOMPARE(reply.value(u"walletAddress"_s).toString(), alice.walletAddress);   // as stored
        QCOMPARE(reply.value(u"sign"_s).toString(),
                 QString::fromLatin1((u"p-"_s + alice.walletAddress + u"-a"_s).toUtf8().toBase64()));
    }

    // ---- verify ------------------------------------------------------------------

    void verify_data()
    {
        QTest::addColumn<QString>("signer");      // the request that made the sign
        QTest::addColumn<QString>("verifier");
        QTest::addColumn<QString>("function");
        QTest::addColumn<bool>("altered");        // one character of the sign changed
        QTest::addColumn<int>("prompts");         // password dialogs the verify opens
        for (bool altered : {false, true}) {
            const char *suffix = altered ? ", one character changed" : "";
            QTest::addRow("12 checks 0%s", suffix) << u"walletConnectBridge"_s << u"isSignValidBridge"_s
                                                   << u"_isSignValidBridge"_s << altered << 1;
            QTest::addRow("14 checks 2%s", suffix) << u"walletConnectBridge3"_s << u"isSignValid3Bridge"_s
                                                   << u"_isSignValid3Bridge"_s << altered << 1;
            QTest::addRow("13 checks 4%s", suffix) << u"walletSignBridge2"_s << u"isSignValid2Bridge"_s
                                                   << u"_isSignValid2Bridge"_s << altered << 1;
            QTest::addRow("15 checks 3%s", suffix) << u"walletConnectBridge4"_s << u"isSignValid4Bridge"_s
                                                   << u"_isSignValid4Bridge"_s << altered << 0;
        }
    }
    void verify()
    {
        QFETCH(QString, signer);
        QFETCH(QString, verifier);
        QFETCH(QString, function);
        QFETCH(bool, altered);
        QFETCH(int, prompts);
        connectDapp();
        QString sign;
        QString publicKey;
        if (signer == u"walletSignBridge2"_s) {
            send(request(signer, {{u"project"_s, u"p"_s}, {u"walletAddress"_s, alice.walletAddress}, {u"args"_s, u"x"_s}}));
            sign = lastReply().object().value(u"sign"_s).toString();
        } else {
            sign = connectAndSign(signer, u"p"_s, u"x"_s);
            publicKey = lastReply().object().value(u"publicKey"_s).toString();
        }
        QVERIFY(!sign.isEmpty());
        if (altered)
            sign[5] = sign[5] == u'A' ? u'B' : u'A';
        f.passwordPrompts = 0;
        host.scripts.clear();
        f.passwordEntries << CoreFixture::kPassword;
        send(request(verifier, {{u"walletAddress"_s, alice.walletAddress}, {u"project"_s, u"p"_s}, {u"args"_s, u"x"_s},
                                {u"signData"_s, sign}, {u"publicKey"_s, publicKey}}));
        QTRY_COMPARE(host.scripts.size(), 1);
        const BridgeLine::Delivered reply = lastReply();
        QCOMPARE(reply.function, function);
        QCOMPARE(reply.object().value(u"flag"_s).toBool(), !altered);
        QCOMPARE(reply.object().value(u"message"_s).toString(), tr(altered ? u"sign_fail"_s : u"sign_success"_s));
        QCOMPARE(keysOf(reply.argument), (QStringList{u"flag"_s, u"message"_s, u"data"_s}));
        QCOMPARE(f.passwordPrompts, prompts);
    }

    void verifyWrongPasswordAnswersOnConnect()
    {
        connectDapp();
        f.passwordEntries << std::optional<QString>(u"Wrong2024pass"_s);
        send(request(u"isSignValidBridge"_s,
                     {{u"walletAddress"_s, alice.walletAddress}, {u"project"_s, u"p"_s}, {u"signData"_s, u"s"_s}}));
        QTRY_COMPARE(host.scripts.size(), 1);
        QCOMPARE(lastReply().function, u"_walletConnectBridge"_s);
        QCOMPARE(f.notifier.toasts, QStringList{tr(u"password_error"_s)});
    }

    // ---- validateWallet --------------------------------------------------------

    void validate_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("right");
        const QString unknown = PageFixture::addressOf(MnemonicGenerator::getWords());
        QTest::newRow("right") << alice.walletAddress << CoreFixture::kPassword << true;
        QTest::newRow("wrong password") << alice.walletAddress << u"Wrong2024pass"_s << false;
        QTest::newRow("no password") << alice.walletAddress << QString() << false;
        // Unknown or another wallet: the same answer as a wrong password.
        QTest::newRow("unknown wallet") << unknown << CoreFixture::kPassword << false;
        QTest::newRow("another stored wallet") << bob.walletAddress << CoreFixture::kPassword << false;
    }
    void validate()
    {
        QFETCH(QString, address);
        QFETCH(QString, password);
        QFETCH(bool, right);
        connectDapp();
        send(request(u"validateWallet"_s, {{u"walletAddress"_s, address}, {u"password"_s, password}}));
        QCOMPARE(host.scripts.size(), 1);
        const BridgeLine::Delivered reply = lastReply();
        QCOMPARE(reply.function, u"_validateWallet"_s);
        QCOMPARE(reply.argument, right ? u"{\"flag\":true,\"message\":\"\",\"data\":true}"_s
                                       : u"{\"flag\":false,\"message\":\"%1\",\"data\":false}"_s.arg(tr(u"password_error"_s)));
    }

    void validateLimitedPerVisit()
    {
        connectDapp();
        const Map wrong = request(u"validateWallet"_s, {{u"walletAddress"_s, alice.walletAddress}, {u"password"_s, u"x"_s}});
        for (int i = 0; i < PageBridge::kValidateAttempts; ++i)
            send(wrong);
        QCOMPARE(host.scripts.size(), PageBridge::kValidateAttempts);
        send(request(u"validateWallet"_s,
                     {{u"walletAddress"_s, alice.walletAddress}, {u"password"_s, CoreFixture::kPassword}}));
        QCOMPARE(host.scripts.size(), PageBridge::kValidateAttempts);
        QCOMPARE(f.notifier.toasts, QStringList{tr(u"bridge_too_many_attempts"_s, {kDappKey})});
        bridge->close();   // the page reopened
        send(wrong);
        QCOMPARE(host.scripts.size(), PageBridge::kValidateAttempts + 1);
    }

    // ---- device id ----------------------------------------------------------------

    void deviceIdPerOrigin()
    {
        const QString dapp = BridgeDeviceId::forOrigin(kDapp);
        QCOMPARE(dapp.size(), 64);
        QCOMPARE(BridgeDeviceId::forOrigin(QUrl(u"https://DAPP.example:443/other/path"_s)), dapp);
        QVERIFY(BridgeDeviceId::forOrigin(kOther) != dapp);
        // Keyed: the key is random, kept in the settings, and never the id itself.
        const QString key = SpUtil::instance().getString(u"bridgeDeviceKey"_s);
        QCOMPARE(key.size(), 64);
        QVERIFY(key != dapp);
        SpUtil::instance().putString(u"bridgeDeviceKey"_s, QString(64, u'0'));
        QVERIFY(BridgeDeviceId::forOrigin(kDapp) != dapp);
        SpUtil::instance().putString(u"bridgeDeviceKey"_s, key);
        QCOMPARE(BridgeDeviceId::forOrigin(kDapp), dapp);
    }

    // Origins kept before hosts were keyed in their ASCII form name an
    // international host in Unicode: they are rewritten once, so the user
    // need not connect such a site again, and a site's wallet names its
    // site as wallet management shows it now.
    void storedUnicodeOriginsMigrate()
    {
        const QString unicode = u"https://\u0430pple.com:443"_s;
        const QString ascii = u"https://xn--pple-43d.com:443"_s;
        SpUtil &settings = SpUtil::instance();
        const QString originsKey = u"bridgeOrigins/"_s + alice.walletAddress;
        QVERIFY(settings.putStringList(originsKey, {unicode, kDappKey, ascii}));
        QVERIFY(ConnectedOrigins::contains(alice.walletAddress, QUrl(u"https://xn--pple-43d.com"_s)));
        QCOMPARE(ConnectedOrigins::of(alice.walletAddress), (QStringList{ascii, kDappKey}));
        QCOMPARE(settings.getStringList(originsKey), (QStringList{ascii, kDappKey}));   // once, on disk
        QVERIFY(ConnectedOrigins::remove(alice.walletAddress, ascii));
        QCOMPARE(ConnectedOrigins::of(alice.walletAddress), QStringList{kDappKey});

        const QString page = PageFixture::addressOf(MnemonicGenerator::getWords());
        QVERIFY(settings.putString(u"bridgeMadeBy/"_s + page, unicode));
        QCOMPARE(PageWallets::madeBy(page), ascii);
        QCOMPARE(settings.getString(u"bridgeMadeBy/"_s + page), ascii);
        PageWallets::forget(page);
    }

    // ---- pushes ------------------------------------------------------------------

    void languagePush_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("code");
        QTest::newRow("English") << 1 << 1;
        QTest::newRow("Chinese, simplified") << 2 << 2;
        QTest::newRow("Chinese, traditional") << 3 << 3;
        QTest::newRow("Japanese") << 4 << 1;
        QTest::newRow("Korean") << 5 << 4;
    }
    void languagePush()
    {
        QFETCH(int, language);
        QFETCH(int, code);
        Translator::instance().applyLanguage(language);
        bridge->pageLoaded();
        Translator::instance().applyLanguage(1);
        QCOMPARE(host.scripts.size(), 1);
        QCOMPARE(lastReply().function, u"_getLangBridge"_s);
        QCOMPARE(lastReply().argument, u"{\"flag\":true,\"message\":\"\",\"data\":%1,\"code\":0}"_s.arg(code));
    }

    // The switch push goes to a page connected to the new wallet, once per
    // switch: the wallet already current picked again switches nothing.
    void switchPushOnlyToConnected()
    {
        ConnectedOrigins::add(bob.walletAddress, kDapp);
        f.services.session->setWallet(bob);
        bridge->walletSwitched();
        QCOMPARE(host.scripts.size(), 1);
        QCOMPARE(lastReply().argument, u"{\"flag\":true,\"walletName\":\"Bob\",\"walletAddress\":\"%1\"}"_s
                                           .arg(bob.walletAddress));
        bridge->walletSwitched();
        QCOMPARE(host.scripts.size(), 1);
        f.services.session->setWallet(alice);   // not connected to this page
        bridge->walletSwitched();
        QCOMPARE(host.scripts.size(), 1);
    }

    // ---- links -------------------------------------------------------------------

    void links_data()
    {
        QTest::addColumn<Map>("request");
        QTest::addColumn<bool>("agree");       // the user's answer to the link prompt
        QTest::addColumn<QString>("opened");   // handed to the browser's link policy
        QTest::addColumn<QString>("loaded");   // loaded in the page
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("reply");    // what the page is answered; empty: nothing
        const QString cancel = u"{\"flag\":false,\"message\":\"\",\"txHash\":\"\",\"code\":-1}"_s;
        QTest::newRow("5 https") << Map{{u"callBack"_s, u"browserOpenBridge"_s}, {u"url"_s, u"https://a.example/x"_s}}
                                 << true << u"https://a.example/x"_s << QString() << QString() << QString();
        QTest::newRow("5 other scheme") << Map{{u"callBack"_s, u"browserOpenBridge"_s}, {u"url"_s, u"ms-settings:x"_s}}
                                        << true << QString() << QString() << u"bridge_link_refused"_s << QString();
        QTest::newRow("5 javascript") << Map{{u"callBack"_s, u"browserOpenBridge"_s}, {u"url"_s, u"javascript:alert(1)"_s}}
                                      << true << QString() << QString() << u"bridge_link_refused"_s << QString();
        QTest::newRow("6 mail") << Map{{u"callBack"_s, u"mailOpenBridge"_s}, {u"email"_s, u"a@b.example"_s}}
                                << true << u"mailto:a@b.example"_s << QString() << QString() << QString();
        // A mail client may honour an attachment or a body in the query.
        QTest::newRow("6 mail, the address only")
            << Map{{u"callBack"_s, u"mailOpenBridge"_s}, {u"email"_s, u"a@b.example?attach=/home/u/.ssh/id_ed25519&body=x"_s}}
            << true << u"mailto:a@b.example"_s << QString() << QString() << QString();
        QTest::newRow("6 mail declined") << Map{{u"callBack"_s, u"mailOpenBridge"_s}, {u"email"_s, u"a@b.example"_s}}
                                         << false << u"mailto:a@b.example"_s << QString() << QString() << QString();
        QTest::newRow("6 blank") << Map{{u"callBack"_s, u"mailOpenBridge"_s}, {u"email"_s, u"\u0020\u0020"_s}}
                                 << true << QString() << QString() << u"mail_empty"_s << QString();
        QTest::newRow("11 phone") << Map{{u"callBack"_s, u"callPhoneBridge"_s}, {u"phoneNumber"_s, u"+123"_s}}
                                  << true << u"tel:+123"_s << QString() << QString() << QString();
        // Dial parameters, a query or a fragment are the page's, not the number.
        QTest::newRow("11 phone, the number only")
            << Map{{u"callBack"_s, u"callPhoneBridge"_s}, {u"phoneNumber"_s, u"+123;ext=9?call=now#x"_s}}
            << true << u"tel:+123"_s << QString() << QString() << QString();
        QTest::newRow("11 phone declined") << Map{{u"callBack"_s, u"callPhoneBridge"_s}, {u"phoneNumber"_s, u"+123"_s}}
                                           << false << u"tel:+123"_s << QString() << QString() << cancel;
        QTest::newRow("11 absent") << Map{{u"callBack"_s, u"callPhoneBridge"_s}} << true << QString() << QString()
                                   << u"phone_empty"_s << QString();
        QTest::newRow("16 redirect") << Map{{u"callBack"_s, u"redirect"_s}, {u"redirectUrl"_s, u"https://b.example/"_s}}
                                     << true << QString() << u"https://b.example/"_s << QString() << QString();
        QTest::newRow("16 file") << Map{{u"callBack"_s, u"redirect"_s}, {u"redirectUrl"_s, u"file:///etc/passwd"_s}}
                                 << true << QString() << QString() << u"bridge_link_refused"_s << QString();
        QTest::newRow("16 empty") << Map{{u"callBack"_s, u"redirect"_s}, {u"redirectUrl"_s, QString()}} << true
                                  << QString() << QString() << QString() << QString();
    }
    void links()
    {
        QFETCH(Map, request);
        QFETCH(bool, agree);
        QFETCH(QString, opened);
        QFETCH(QString, loaded);
        QFETCH(QString, toast);
        QFETCH(QString, reply);
        host.agree = agree;
        // A literal space would end the request: the page escapes it.
        bridge->handleConsoleLine(BridgeLine::of(request).replace(u" "_s, u"\\\\u0020"_s));
        QCOMPARE(host.links, opened.isEmpty() ? QList<QUrl>{} : QList<QUrl>{QUrl(opened)});
        QCOMPARE(host.loads, loaded.isEmpty() ? QList<QUrl>{} : QList<QUrl>{QUrl(loaded)});
        QCOMPARE(f.notifier.toasts, toast.isEmpty() ? QStringList{} : QStringList{tr(toast)});
        QVERIFY(stillness());
        if (reply.isEmpty()) {
            QVERIFY(host.scripts.isEmpty());
        } else {
            QCOMPARE(host.scripts.size(), 1);
            QCOMPARE(lastReply().function, u"_callSendBridge"_s);
            QCOMPARE(lastReply().argument, reply);
        }
        // The prompt is answered: the page may ask again (a moment after
        // the user said no).
        if (!opened.isEmpty()) {
            if (!agree)
                QTest::qWait(PageBridge::kRefusalPauseMs + 50);
            bridge->handleConsoleLine(BridgeLine::of(request));
            QCOMPARE(host.links.size(), 2);
        }
    }

    // ---- what a page gives to be shown ---------------------------------------------

    // A page's texts that a dialog or a prompt would show are held before
    // anything opens: too long, or with one character piled with marks (a
    // single one of a few hundred thousand holds the UI thread for seconds
    // while it is laid out), or a name with something hidden in it, and the
    // request gets the cancel reply and a toast naming the origin, never the
    // text. The longest and the most piled-up texts allowed are asked.
    void pageTextsHeldBeforeAnyDialog_data()
    {
        QTest::addColumn<QString>("callBack");
        QTest::addColumn<Map>("keys");
        QTest::addColumn<bool>("asked");
        const auto site = [](const QString &website) {
            return Map{{u"project"_s, u"p"_s}, {u"website"_s, website}};
        };
        const auto marks = [](const QString &on, int count) { return on + QString(count, QChar(0x0301)); };
        const QString connect = u"walletConnectBridge"_s;
        QTest::newRow("site name of 64 characters") << connect << site(QString(64, u'W')) << true;
        QTest::newRow("site name of 65 characters") << connect << site(QString(65, u'W')) << false;
        QTest::newRow("site name of 200,000 characters") << connect << site(QString(200000, u'W')) << false;
        QTest::newRow("site name, 8 accents on a letter") << connect << site(marks(u"Shop a"_s, 8)) << true;
        QTest::newRow("site name, 9 accents on a letter") << connect << site(marks(u"Shop a"_s, 9)) << false;
        QTest::newRow("site name, 60 accents on a letter") << connect << site(marks(u"a"_s, 60)) << false;
        QTest::newRow("site name, 200,000 accents on a letter") << connect << site(marks(u"a"_s, 200000)) << false;
        // Not only marks: ten Hangul lead consonants read as one character.
        QTest::newRow("site name, ten joined Hangul consonants") << connect << site(QString(10, QChar(0x1100))) << false;
        // Tone marks on one Thai letter are one character, however a font
        // or a text engine may split them.
        QTest::newRow("site name, 8 tone marks on a Thai letter") << connect
                                                                  << site(u"\u0E01"_s + QString(8, QChar(0x0E49))) << true;
        QTest::newRow("site name, 9 tone marks on a Thai letter") << connect
                                                                  << site(u"\u0E01"_s + QString(9, QChar(0x0E49))) << false;
        QTest::newRow("site name, Hebrew with its points") << connect
                                                          << site(u"\u05E9\u05C1\u05B8\u05DC\u05D5\u05B9\u05DD"_s) << true;
        QTest::newRow("site name that turns the text around") << connect << site(u"\u202Epohs"_s) << false;
        QTest::newRow("site name with a zero-width space") << connect << site(u"Sh\u200Bop"_s) << false;
        // The largest note, and names, a transfer's dialog shows.
        Map transfer = transferKeys();
        transfer.insert(u"txContext"_s, marks(u"a"_s, 8).repeated(113) + QString(1024 - 9 * 113, u'n'));
        transfer.insert(u"instanceName"_s, marks(u"T"_s, 8).repeated(7) + u"T"_s);
        transfer.remove(u"callBack"_s);
        QTest::newRow("note of 1,024 characters, 8 accents a letter") << u"callSendBridge"_s << transfer << true;
        // Seven code points in eleven UTF-16 units: one character within the rule.
        transfer.insert(u"txContext"_s, u"For the \U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466"_s);
        QTest::newRow("note with a family of four") << u"callSendBridge"_s << transfer << true;
        const QString open = u"browserOpenBridge"_s;
        const QString web = u"https://a.example/"_s;
        QTest::newRow("link of 2,048 characters") << open << Map{{u"url"_s, web + QString(2048 - web.size(), u'x')}}
                                                  << true;
        QTest::newRow("link of 2,049 characters") << open << Map{{u"url"_s, web + QString(2049 - web.size(), u'x')}}
                                                  << false;
        QTest::newRow("mail address of 3,000 characters")
            << u"mailOpenBridge"_s << Map{{u"email"_s, QString(3000, u'a') + u"@b.example"_s}} << false;
        // Written out, each accent takes six characters.
        QTest::newRow("phone number of 400 accents") << u"callPhoneBridge"_s << Map{{u"phoneNumber"_s, marks(u"+1"_s, 400)}}
                                                     << false;
    }
    void pageTextsHeldBeforeAnyDialog()
    {
        QFETCH(QString, callBack);
        QFETCH(Map, keys);
        QFETCH(bool, asked);
        connectDapp();
        send(request(callBack, keys));
        const auto shown = [&] { return f.navigator().current() != u"/web_view"_s || !host.links.isEmpty(); };
        if (asked) {
            // A transfer's dialog comes once its fee is known.
            QTRY_VERIFY2(shown(), "the largest text allowed was not asked");
            QVERIFY(f.notifier.toasts.isEmpty());
            if (f.navigator().current() != u"/web_view"_s)
                answer(false);
            return;
        }
        QVERIFY2(!shown(), qPrintable(f.navigator().current()));
        QCOMPARE(host.scripts.size(), 1);
        QCOMPARE(lastReply().argument, u"{\"flag\":false,\"message\":\"\",\"txHash\":\"\",\"code\":-1}"_s);
        QCOMPARE(f.notifier.toasts, QStringList{tr(u"bridge_text_refused"_s, {kDappKey})});
        QVERIFY(stillness());
        QCOMPARE(f.navigator().current(), u"/web_view"_s);
    }

    // ---- wallets made for a page ------------------------------------------------

    // A wallet a page had made is stored and marked as the site's, but
    // never selected: the user's selection, the selected-wallet id and the
    // current instance stay as they were, so neither the home's reload nor
    // a restart makes it current, and later requests of the visit still
    // speak for the user's wallet. A name that reads as one of the user's
    // wallets (case, spacing, compatibility forms or letters of another
    // script aside) gets a number, shown in the dialog as stored.
    void createWallet_data()
    {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("stored");
        QTest::newRow("a name of its own") << u"Page"_s << u"Page"_s;
        QTest::newRow("the current wallet's") << u"Alice"_s << u"Alice (2)"_s;
        QTest::newRow("another's, spaced and cased") << u"\u0020bob"_s << u"bob (2)"_s;
        QTest::newRow("Cyrillic A") << u"\u0410lice"_s << u"\u0410lice (2)"_s;
        QTest::newRow("Cyrillic e") << u"Alic\u0435"_s << u"Alic\u0435 (2)"_s;
        QTest::newRow("full-width letters") << u"\uFF21lice"_s << u"\uFF21lice (2)"_s;
        QTest::newRow("Greek, a name of its own") << u"\u0391\u03BB\u03B9\u03BA\u03B7"_s
                                                            << u"\u0391\u03BB\u03B9\u03BA\u03B7"_s;
        // Spacing and marks that add nothing to how a name reads.
        QTest::newRow("a space inside") << u"Al\u0020ice"_s << u"Al\u0020ice (2)"_s;
        QTest::newRow("i with a dot above") << u"Ali\u0307ce"_s << u"Ali\u0307ce (2)"_s;
        QTest::newRow("dotless i with a dot above") << u"Al\u0131\u0307ce"_s << u"Al\u0131\u0307ce (2)"_s;
        QTest::newRow("an acute on the e") << u"Alic\u00E9"_s << u"Alic\u00E9 (2)"_s;
        QTest::newRow("fifty characters, the most a name takes") << QString(50, u'W') << QString(50, u'W');
        // Marks on letters of their own script, as many as a character takes.
        QTest::newRow("Devanagari, its virama on its letters") << u"\u0928\u092E\u0938\u094D\u0924\u0947"_s
                                                               << u"\u0928\u092E\u0938\u094D\u0924\u0947"_s;
        QTest::newRow("eight accents on a letter") << u"Page"_s + QString(8, QChar(0x0301))
                                                   << u"Page"_s + QString(8, QChar(0x0301));
    }
    void createWallet()
    {
        QFETCH(QString, asked);
        QFETCH(QString, stored);
        const int before = PageFixture::wallets().size();
        QVERIFY(f.services.store->updateInstanceIsSelectedExceptName(u"MUVO"_s));
        const auto selectedAtFirst = f.services.store->getCreateWalletSelected();
        QVERIFY(selectedAtFirst && selectedAtFirst->size() == 1);
        const qint64 selectedBefore = selectedAtFirst->first().id;
        const qint64 selectedIdBefore = GlobalDefine::selectedWalletId();
        connectDapp();
        send(request(u"createWallet"_s, {{u"walletName"_s, asked}, {u"password"_s, CoreFixture::kPassword}}));
        QObject *shown = dialog(PageBridge::kWalletDialog);
        QVERIFY(shown);
        QCOMPARE(shown->property("origin").toString(), kDappKey);
        QCOMPARE(shown->property("restore").toBool(), false);
        QCOMPARE(shown->property("walletName").toString(), stored);
        answer(true);
        QTRY_COMPARE(host.scripts.size(), 1);
        const BridgeLine::Delivered reply = lastReply();
        QCOMPARE(reply.function, u"_createWallet"_s);
        QCOMPARE(reply.object().value(u"message"_s).toString(), tr(u"create_wallet_success"_s));
        const QStringList words = reply.object().value(u"data"_s).toString().split(u' ');
        QCOMPARE(words.size(), 12);
        QCOMPARE(QSet<QString>(words.cbegin(), words.cend()).size(), 12);
        const auto found = f.services.store->getCreateWalletByAddress(PageFixture::addressOf(words.join(u' ')));
        QVERIFY(found && found->size() == 1);
        const CreateWalletEntity wallet = found->first();
        const auto cleanup = qScopeGuard([&] {
            QVERIFY(f.services.store->deleteWalletById(wallet.id));
            QVERIFY(f.services.store->updateInstanceIsSelectedExceptName(u"TOVC"_s));
        });
        QCOMPARE(wallet.name, stored);
        QVERIFY(!wallet.isBackUp);   // wallet management offers its back-up
        QVERIFY(WalletPwdUtil::checkWalletPwd(wallet.secrets(), CoreFixture::kPassword));
        QCOMPARE(PageFixture::wallets().size(), before + 1);
        QCOMPARE(PageWallets::madeBy(wallet.walletAddress), kDappKey);

        // Not selected: the store's selection, the selected-wallet id and
        // the current instance are the user's, and so is the process's
        // current wallet, which the page's next request is about.
        QVERIFY(!wallet.isSelect);
        const auto selected = f.services.store->getCreateWalletSelected();
        QVERIFY(selected && selected->size() == 1);
        QCOMPARE(selected->first().id, selectedBefore);
        QCOMPARE(GlobalDefine::selectedWalletId(), selectedIdBefore);
        const auto instance = f.services.store->getCurrentInstance();
        QVERIFY(instance && instance->size() == 1);
        QCOMPARE(instance->first().symbol, u"MUVO"_s);
        QCOMPARE(f.services.session->wallet().walletAddress, alice.walletAddress);
        QVERIFY(GlobalTasks::initCurrentWallet());   // as after a restart
        QCOMPARE(Config::currentWalletEntity().id, selectedBefore);
        send(request(u"walletSignBridge2"_s, {{u"project"_s, u"p"_s}, {u"walletAddress"_s, alice.walletAddress},
                                              {u"args"_s, u"a"_s}}));
        QCOMPARE(host.scripts.size(), 2);
        QCOMPARE(lastReply().object().value(u"walletAddress"_s).toString(), alice.walletAddress);
    }

    // A name with characters that draw nothing, or turn the text around,
    // could pass for another one however it is numbered, and one longer
    // than the wallet's own forms take would stay in every list: the request
    // is refused before any dialog, at once, and nothing is stored.
    void refusedNames_data()
    {
        QTest::addColumn<QString>("callBack");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        const QString hidden = tr(u"bridge_wallet_name_refused"_s);
        QTest::newRow("zero-width space") << u"createWallet"_s << u"Ali\u200Bce"_s << hidden;
        QTest::newRow("word joiner") << u"createWallet"_s << u"Ali\u2060ce"_s << hidden;
        QTest::newRow("soft hyphen") << u"createWallet"_s << u"Ali\u00ADce"_s << hidden;
        QTest::newRow("right-to-left override") << u"restoreWallet"_s << u"\u202EecilA\u202C"_s << hidden;
        QTest::newRow("a control character") << u"restoreWallet"_s << u"Alice\u0007"_s << hidden;
        // Spaces other than the plain one, narrow or blank, that read as none.
        QTest::newRow("hair space") << u"createWallet"_s << u"Al\u200Aice"_s << hidden;
        QTest::newRow("six-per-em space") << u"createWallet"_s << u"Ali\u2006ce"_s << hidden;
        QTest::newRow("narrow no-break space") << u"restoreWallet"_s << u"Alic\u202Fe"_s << hidden;
        QTest::newRow("no-break space") << u"createWallet"_s << u"Ali\u00A0ce"_s << hidden;
        QTest::newRow("ideographic space") << u"createWallet"_s << u"Alice\u3000"_s << hidden;
        // Letters and symbols drawn as nothing.
        QTest::newRow("Hangul filler") << u"createWallet"_s << u"Alice\u3164"_s << hidden;
        QTest::newRow("halfwidth Hangul filler") << u"createWallet"_s << u"Alice\uFFA0"_s << hidden;
        QTest::newRow("Hangul lead filler first") << u"restoreWallet"_s << u"\u115FAlice"_s << hidden;
        QTest::newRow("Braille blank") << u"createWallet"_s << u"Alice\u2800"_s << hidden;
        QTest::newRow("musical null notehead") << u"createWallet"_s << u"Alice\U0001D159"_s << hidden;
        QTest::newRow("Khitan filler") << u"createWallet"_s << u"Alice\U00016FE4"_s << hidden;
        // Marks no font joins to what they follow: a virama of a script
        // after a letter of another, a mark with nothing before it.
        QTest::newRow("Masaram Gondi virama after a Latin name") << u"createWallet"_s << u"Alice\U00011D45"_s << hidden;
        QTest::newRow("Gunjala Gondi virama after a Latin name") << u"restoreWallet"_s << u"Alice\U00011D97"_s << hidden;
        QTest::newRow("Devanagari virama after a Latin name") << u"createWallet"_s << u"Alice\u094D"_s << hidden;
        QTest::newRow("an accent first") << u"createWallet"_s << u"\u0301Alice"_s << hidden;
        QTest::newRow("nine accents on a letter") << u"createWallet"_s << u"Alice"_s + QString(9, QChar(0x0301))
                                                  << hidden;
        const QString tooLong = tr(u"bridge_wallet_name_too_long"_s, {NewWallet::kMaxNameLength});
        QTest::newRow("51 characters") << u"createWallet"_s << QString(51, u'W') << tooLong;
        QTest::newRow("200,000 characters") << u"restoreWallet"_s << QString(200000, u'W') << tooLong;
    }
    void refusedNames()
    {
        QFETCH(QString, callBack);
        QFETCH(QString, name);
        QFETCH(QString, message);
        connectDapp();
        const QString before = PageFixture::snapshot();
        QElapsedTimer held;
        held.start();
        send(request(callBack, {{u"walletName"_s, name}, {u"password"_s, CoreFixture::kPassword},
                                {u"mnemonics"_s, kBobWords}}));
        // Told in the same turn: nothing of the name is laid out or compared.
        QVERIFY2(held.elapsed() < 1000, qPrintable(u"the refusal took %1 ms"_s.arg(held.elapsed())));
        QVERIFY(!dialog(PageBridge::kWalletDialog));
        QCOMPARE(host.scripts.size(), 1);
        QCOMPARE(lastReply().function, u"_restoreWallet"_s);
        QCOMPARE(lastReply().argument, u"{\"flag\":false,\"message\":\"%1\",\"data\":\"\"}"_s.arg(message));
        QCOMPARE(f.notifier.toasts, QStringList{message});
        QVERIFY(stillness());
        QCOMPARE(PageFixture::snapshot(), before);
    }

    void walletRequests_data()
    {
        QTest::addColumn<QString>("callBack");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("mnemonics");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");   // the reply's; empty: no reply
        QTest::addColumn<bool>("stored");

        const QString key = QJsonDocument::fromJson(Wallet::generateWithWords(
                                                        u"zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo wrong"_s, {})
                                                        .toUtf8())
                                .object()
                                .value(u"privateKey"_s)
                                .toString();
        const QString misspelt = QString(kBobWords).replace(u"thank year"_s, u"thank yaer"_s);
        QTest::newRow("create refused") << u"createWallet"_s << false << QString() << CoreFixture::kPassword << QString() << false;
        QTest::newRow("create without password") << u"createWallet"_s << true << QString() << QString()
                                                 << u"password_error"_s << false;
        QTest::newRow("restore refused") << u"restoreWallet"_s << false << u"0x"_s + key << CoreFixture::kPassword
                                         << QString() << false;
        QTest::newRow("restore by key") << u"restoreWallet"_s << true << u"0x"_s + key << CoreFixture::kPassword
                                        << u"import_success"_s << true;
        QTest::newRow("restore, misspelt word") << u"restoreWallet"_s << true << misspelt << CoreFixture::kPassword
                                                << u"mnemonic_phrase_verification_failed:yaer"_s << false;
        QTest::newRow("restore a stored wallet") << u"restoreWallet"_s << true << kBobWords << CoreFixture::kPassword
                                                 << u"import_fail"_s << false;
    }
    void walletRequests()
    {
        QFETCH(QString, callBack);
        QFETCH(bool, ok);
        QFETCH(QString, mnemonics);
        QFETCH(QString, password);
        QFETCH(QString, message);
        QFETCH(bool, stored);
        const QString before = PageFixture::snapshot();
        const QString line = BridgeLine::of(request(callBack, {{u"walletName"_s, u"Page"_s},
                                                               {u"password"_s, password},
                                                               {u"mnemonics"_s, mnemonics}}))
                                 .replace(u" "_s, u"\\\\u0020"_s);
        bridge->handleConsoleLine(line);
        QObject *shown = dialog(PageBridge::kWalletDialog);
        QVERIFY(shown);
        QCOMPARE(shown->property("restore").toBool(), callBack == u"restoreWallet"_s);
        answer(ok);
        if (message.isEmpty()) {
            QVERIFY(stillness());
            QVERIFY(host.scripts.isEmpty());
            QCOMPARE(PageFixture::snapshot(), before);
            return;
        }
        QTRY_COMPARE(host.scripts.size(), 1);
        const BridgeLine::Delivered reply = lastReply();
        QCOMPARE(reply.function, u"_restoreWallet"_s);
        const QStringList parts = message.split(u':');
        QCOMPARE(reply.object().value(u"message"_s).toString(), tr(parts[0]) + parts.value(1));
        QCOMPARE(reply.object().value(u"flag"_s).toBool(), stored);
        if (!stored) {
            QCOMPARE(PageFixture::snapshot(), before);
            return;
        }
        const QString address = reply.object().value(u"data"_s).toString();
        const auto wallets = f.services.store->getCreateWalletByAddress(address);
        QVERIFY(wallets && wallets->size() == 1);
        QVERIFY(wallets->first().isByKey);
        QVERIFY(wallets->first().isBackUp);   // the page had the key: nothing to back up here
        QVERIFY(f.services.store->deleteWalletById(wallets->first().id));
    }

    // ---- transfer ----------------------------------------------------------------

    void transferRefusedBeforeTheDialog_data()
    {
        QTest::addColumn<Map>("keys");
        QTest::addColumn<QString>("toast");   // empty: not checked
        QTest::addColumn<QString>("reply");   // what the page hears; empty: nothing
        const QString unknown = PageFixture::addressOf(MnemonicGenerator::getWords());
        const QString notStored = u"{\"flag\":false,\"message\":\"%1\",\"txHash\":\"\",\"code\":0}"_s
                                      .arg(tr(u"wallet_not_exist"_s));
        const QString cancel = u"{\"flag\":false,\"message\":\"\",\"txHash\":\"\",\"code\":-1}"_s;
        // Unknown, or stored but not the current wallet: the page hears the
        // same, so it cannot test which addresses this wallet holds.
        QTest::newRow("payer not stored") << Map{{u"walletAddress"_s, unknown}} << tr(u"wallet_not_exist"_s) << notStored;
        QTest::newRow("payer not current") << Map{{u"walletAddress"_s, bob.walletAddress}}
                                           << tr(u"wallet_address_not_match"_s) << notStored;
        QTest::newRow("amount 0") << Map{{u"amount"_s, u"0"_s}} << QString() << QString();
        QTest::newRow("amount absent") << Map{{u"amount"_s, QVariant::fromValue(nullptr)}} << QString() << QString();
        QTest::newRow("negative amount") << Map{{u"amount"_s, u"-1"_s}} << QString() << QString();
        QTest::newRow("ten decimals") << Map{{u"amount"_s, u"1.0000000001"_s}} << QString() << QString();
        // 0 base units once signed, though above 0 as a number.
        QTest::newRow("below the base unit") << Map{{u"amount"_s, u"0.0000000001"_s}} << tr(u"send_amount_invalid"_s)
                                             << QString();
        QTest::newRow("not a number") << Map{{u"amount"_s, u"1,5"_s}} << QString() << QString();
        QTest::newRow("TOVC named for another token") << Map{{u"tokenId"_s, 2}} << tr(u"bridge_token_mismatch"_s)
                                                      << QString();
        QTest::newRow("another token named TOVC's") << Map{{u"tokenName"_s, u"MUVO"_s}} << tr(u"bridge_token_mismatch"_s)
                                                    << QString();
        QTest::newRow("payee not an address") << Map{{u"toAddress"_s, u"Nxyz"_s}} << tr(u"receiving_address_incorrect"_s)
                                              << QString();
        // What the dialog would show, held to its length and shape.
        const QString heldText = tr(u"bridge_text_refused"_s, {kDappKey});
        QTest::newRow("note of 1,025 characters") << Map{{u"txContext"_s, QString(1025, u'n')}} << heldText << cancel;
        QTest::newRow("note, 100,000 accents on a letter")
            << Map{{u"txContext"_s, u"a"_s + QString(100000, QChar(0x0301))}} << heldText << cancel;
        QTest::newRow("instance name of 65 characters") << Map{{u"instanceName"_s, QString(65, u'I')}} << heldText
                                                         << cancel;
        // It would turn "(1)" beside it around.
        QTest::newRow("instance name that turns the text around") << Map{{u"instanceName"_s, u"TOVC\u202E"_s}}
                                                                   << heldText << cancel;
        QTest::newRow("token name of 65 characters") << Map{{u"tokenId"_s, 2}, {u"tokenName"_s, QString(65, u'M')}}
                                                      << heldText << cancel;
    }
    void transferRefusedBeforeTheDialog()
    {
        QFETCH(Map, keys);
        QFETCH(QString, toast);
        QFETCH(QString, reply);
        connectDapp();
        Map sent = transferKeys();
        for (auto it = keys.cbegin(); it != keys.cend(); ++it)
            sent.insert(it.key(), it.value());
        send(sent);
        QTRY_VERIFY(!f.notifier.toasts.isEmpty());   // the refusal
        QVERIFY(stillness());
        QCOMPARE(f.navigator().current(), u"/web_view"_s);
        QCOMPARE(f.notifier.toasts.size(), 1);
        if (!toast.isEmpty())
            QCOMPARE(f.notifier.toasts.first(), toast);
        QCOMPARE(host.scripts.size(), reply.isEmpty() ? 0 : 1);
        if (!reply.isEmpty())
            QCOMPARE(lastReply().argument, reply);
    }

    Map transferKeys() const
    {
        return request(u"callSendBridge"_s, {{u"walletAddress"_s, alice.walletAddress}, {u"instanceId"_s, 1},
                                             {u"instanceName"_s, u"TOVC"_s}, {u"tokenId"_s, 1},
                                             {u"tokenName"_s, u"TOVC"_s}, {u"amount"_s, u"1.5"_s},
                                             {u"toAddress"_s, bob.walletAddress}, {u"txContext"_s, u"order-7"_s}});
    }
    Map request(const QString &name, const Map &keys = {}) const
    {
        Map map = keys;
        map.insert(u"callBack"_s, name);
        return map;
    }
    // The address's TOVC on instance 1, as the chain's ledger has it.
    QString tovcOf(const QString &address) const
    {
        const auto reply = DevnetProcess::call(f.chain.base("scan") + u"/api/v1/getUsedTokenBalanceDetail?instanceId=1&address="_s
                                                   + address + u"&raw=true"_s,
                                               nullptr);
        QString balance = u"0"_s;
        if (reply.json.is_object() && reply.json.contains("data") && reply.json["data"].is_array()) {
            for (const auto &row : reply.json["data"]) {
                if (row.value("tokenName", "") == "TOVC" && row.contains("tokenBalance") && row["tokenBalance"].is_string())
                    balance = QString::fromStdString(row["tokenBalance"].get<std::string>());
            }
        }
        return balance;
    }
    Decimal gainOf(const QString &address, const QString &before) const
    {
        return Decimal::parse(tovcOf(address)).value_or(Decimal()) - Decimal::parse(before).value_or(Decimal());
    }

    // 1.5 TOVC from the page reaches the chain; the page gets the hash.
    void transferReachesTheChain()
    {
        connectDapp();
        const QString before = tovcOf(bob.walletAddress);
        send(transferKeys());
        QObject *shown = nullptr;
        QTRY_VERIFY((shown = dialog(PageBridge::kTransferDialog)));
        QCOMPARE(shown->property("origin").toString(), kDappKey);
        QCOMPARE(shown->property("amountText").toString(), u"1.5000"_s);
        QCOMPARE(shown->property("walletAddress").toString(), alice.walletAddress);
        QCOMPARE(shown->property("toAddress").toString(), bob.walletAddress);
        QCOMPARE(shown->property("txContext").toString(), u"order-7"_s);
        QCOMPARE(shown->property("instanceName").toString(), u"TOVC"_s);   // the chain the coins move on
        QCOMPARE(shown->property("instanceId").toLongLong(), 1);
        f.passwordEntries << CoreFixture::kPassword;
        answer(true);
        QTRY_COMPARE_WITH_TIMEOUT(host.scripts.size(), 1, 20000);
        const QJsonObject reply = lastReply().object();
        QCOMPARE(lastReply().function, u"_callSendBridge"_s);
        QVERIFY(reply.value(u"flag"_s).toBool());
        const QString hash = reply.value(u"txHash"_s).toString();
        QVERIFY(!hash.isEmpty());
        QCOMPARE(reply.value(u"code"_s).toInt(), 0);
        // Kept among this device's send records as a page's transfer.
        const auto records = f.services.store->findTransRecordByWalletAndToken(alice.walletAddress, 1);
        QVERIFY(records && !records->isEmpty());
        QCOMPARE(records->first().hash, hash);
        QCOMPARE(records->first().tansType, 5);
        // Settled on the chain: the payee holds 1.5 TOVC more.
        f.chain.admin(u"/admin/confirm-delay"_s, {{"ms", 0}});
        f.chain.admin(u"/admin/advance"_s, {{"blocks", 2}});
        QTRY_VERIFY_WITH_TIMEOUT(gainOf(bob.walletAddress, before) == *Decimal::parse(u"1.5"_s), 10000);
    }

    void transferEndings_data()
    {
        QTest::addColumn<bool>("ok");                       // the confirmation dialog
        QTest::addColumn<std::optional<QString>>("password");
        QTest::addColumn<QString>("fault");                 // on the broadcast
        QTest::addColumn<QString>("reply");                 // empty: none
        const auto right = std::optional<QString>(CoreFixture::kPassword);
        QTest::newRow("dialog cancelled") << false << right << QString() << QString();
        QTest::newRow("password cancelled") << true << std::optional<QString>() << QString()
                                            << u"{\"flag\":false,\"message\":\"\",\"txHash\":\"\",\"code\":-1}"_s;
        QTest::newRow("wrong password") << true << std::optional<QString>(u"Wrong2024pass"_s) << QString() << QString();
        // Taken, its answer naming no hash: followed as a lost one.
        QTest::newRow("answer without hash")
            << true << right << u"missingHash"_s
            << u"{\"flag\":false,\"message\":\"%1\",\"txHash\":\"%2\",\"code\":1}"_s.arg(tr(u"status_unknown"_s));
        // The node took it but the answer was lost: the page gets the mail's
        // hash to follow, never an empty one, and the user is told.
        QTest::newRow("lost answer")
            << true << right << u"lostAnswer"_s
            << u"{\"flag\":false,\"message\":\"%1\",\"txHash\":\"%2\",\"code\":1}"_s.arg(tr(u"status_unknown"_s));
    }
    void transferEndings()
    {
        QFETCH(bool, ok);
        QFETCH(std::optional<QString>, password);
        QFETCH(QString, fault);
        QFETCH(QString, reply);
        connectDapp();
        const bool lost = fault == u"lostAnswer"_s || fault == u"missingHash"_s;
        if (!fault.isEmpty())
            f.chain.fault(u"/broadcast/mail/tx/v2"_s, fault, {{"times", 1}, {"delayMs", 1500}});
        if (fault == u"lostAnswer"_s)
            HttpUtil::setTimeout(500ms);
        f.chain.clearRequests();
        f.notifier.toasts.clear();
        // Each lost one a purchase of its own: the same one asked again
        // would follow the earlier one kept.
        Map keys = transferKeys();
        if (lost)
            keys.insert(u"amount"_s, fault == u"lostAnswer"_s ? u"0.31"_s : u"0.32"_s);
        send(keys);
        QTRY_VERIFY(dialog(PageBridge::kTransferDialog));
        f.passwordEntries << password;
        answer(ok);
        if (lost) {
            QTRY_COMPARE_WITH_TIMEOUT(host.scripts.size(), 1, 20000);
            HttpUtil::setTimeout(30s);
            QString mail;
            for (const Json &request : f.chain.requests())
                if (request.value("path", std::string()) == "/broadcast/mail/tx/v2")
                    mail = QString::fromStdString(request["form"].value("mail", std::string()));
            QVERIFY(!mail.isEmpty());
            QCOMPARE(lastReply().argument, reply.arg(Apis::txHashOfMail(mail)));
            QVERIFY(f.notifier.toasts.contains(tr(u"status_unknown"_s)));
        } else if (reply.isEmpty()) {
            // The password asked for (when confirmed) and the road over.
            QTRY_VERIFY(f.passwordPrompts == (ok ? 1 : 0) && !f.busy.isBusy());
            QVERIFY(stillness());
            QVERIFY(host.scripts.isEmpty());
            QCOMPARE(f.passwordPrompts, ok ? 1 : 0);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(host.scripts.size(), 1, 20000);
            QCOMPARE(lastReply().argument, reply);
        }
        QTRY_VERIFY(!f.busy.isBusy());
        // The navigator may hold the failure dialog of an answer without a hash.
        while (f.navigator().current() != u"/web_view"_s)
            f.navigator().back();
    }

    // A page told "status unknown" asks again for the same transfer, as a
    // plain retry does. While the first is kept and the chain has not shown
    // it settled, the second dialog names it, and confirming sends that very
    // mail again (or finds it on its way): no password, no second fee, and
    // the page follows the first hash, however the counter reads. Another
    // amount or payee is another purchase: the ordinary dialog, paid anew.
    void askedAgainAfterALostAnswer_data()
    {
        QTest::addColumn<QString>("fault");   // on the first broadcast
        QTest::addColumn<QString>("again");   // what the second request changes
        QTest::addColumn<int>("behind");      // the counter's reads, so much less than the chain's, as the page asks again
        QTest::addColumn<QString>("toast");   // what the user is told of the first; empty: another purchase
        QTest::addColumn<QString>("paid");    // the first payee's gain once the chain settled
        QTest::newRow("taken") << u"lostAnswer"_s << QString() << 0 << u"transaction_on_its_way"_s << u"0.7"_s;
        QTest::newRow("never taken") << u"unserved"_s << QString() << 0 << u"transaction_sent_again"_s << u"0.7"_s;
        QTest::newRow("taken, the counter read one behind it")
            << u"lostAnswer"_s << QString() << 1 << u"transaction_on_its_way"_s << u"0.7"_s;
        QTest::newRow("taken, the counter read two behind it")
            << u"lostAnswer"_s << QString() << 2 << u"transaction_on_its_way"_s << u"0.7"_s;
        QTest::newRow("never taken, the counter read two behind")
            << u"unserved"_s << QString() << 2 << u"transaction_sent_again"_s << u"0.7"_s;
        QTest::newRow("another amount") << u"lostAnswer"_s << u"amount"_s << 0 << QString() << u"1.5"_s;
        QTest::newRow("another payee") << u"lostAnswer"_s << u"payee"_s << 0 << QString() << u"0.7"_s;
    }
    void askedAgainAfterALostAnswer()
    {
        QFETCH(QString, fault);
        QFETCH(QString, again);
        QFETCH(int, behind);
        QFETCH(QString, toast);
        QFETCH(QString, paid);
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        QVERIFY(f.fund(alice.walletAddress, 5 * kCoin));
        f.chain.admin(u"/admin/confirm-delay"_s, {{"ms", 0}});
        connectDapp();
        // Payees of the row's own: nothing kept by another test or row is theirs.
        const CreateWalletEntity payee = f.addWallet({.name = u"Shop "_s + tag, .select = false});
        const CreateWalletEntity otherPayee = f.addWallet({.name = u"Other shop "_s + tag, .select = false});
        const QString before = tovcOf(payee.walletAddress);
        Map first = transferKeys();
        first.insert(u"amount"_s, u"0.7"_s);
        first.insert(u"toAddress"_s, payee.walletAddress);
        Map second = first;
        if (again == u"amount"_s)
            second.insert(u"amount"_s, u"0.8"_s);
        if (again == u"payee"_s)
            second.insert(u"toAddress"_s, otherPayee.walletAddress);

        const Json aliceCounter{{"instance", 1}, {"address", alice.walletAddress.toStdString()}, {"token", 1}};
        const auto lagOff = qScopeGuard([&] {
            Json off = aliceCounter;
            off["behind"] = 0;
            f.chain.admin(u"/admin/counter-lag"_s, off);
        });
        // The first: its answer lost (taken, or never served).
        f.chain.fault(u"/broadcast/mail/tx/v2"_s, fault, {{"times", 1}, {"delayMs", 1500}});
        f.chain.clearRequests();
        HttpUtil::setTimeout(500ms);
        auto timeout = qScopeGuard([] { HttpUtil::setTimeout(30s); });
        send(first);
        QObject *shown = nullptr;
        QTRY_VERIFY((shown = dialog(PageBridge::kTransferDialog)));
        QCOMPARE(shown->property("earlierHash").toString(), QString());
        f.passwordEntries << CoreFixture::kPassword;
        answer(true);
        QTRY_COMPARE_WITH_TIMEOUT(host.scripts.size(), 1, 20000);
        QCOMPARE(lastReply().object().value(u"code"_s).toInt(), 1);
        const QString firstHash = lastReply().object().value(u"txHash"_s).toString();
        QVERIFY(PageFixture::keptRecord(firstHash));
        const Json firstBody = f.broadcastBodies().value(0);
        HttpUtil::setTimeout(30s);
        QTRY_VERIFY(!f.busy.isBusy());

        // The page asks again, a minute and a half later.
        f.clock.time = f.clock.time.addSecs(90);
        if (behind > 0) {
            Json lag = aliceCounter;
            lag.update({{"behind", behind}, {"reads", -1}});
            QVERIFY(!f.chain.admin(u"/admin/counter-lag"_s, lag).is_null());
        }
        const qsizetype answered = host.scripts.size();
        const int prompts = f.passwordPrompts;
        send(second);
        QTRY_VERIFY((shown = dialog(PageBridge::kTransferDialog)));
        if (toast.isEmpty()) {
            QCOMPARE(shown->property("earlierHash").toString(), QString());
            QCOMPARE(shown->property("earlierNote").toString(), QString());
            f.passwordEntries << CoreFixture::kPassword;
        } else {
            QCOMPARE(shown->property("earlierHash").toString(), firstHash);
            QCOMPARE(shown->property("earlierNote").toString(),
                     tr(u"bridge_transfer_earlier_kept"_s, {firstHash, TimeUtil::largestUnit(90)}));
        }
        f.chain.clearRequests();
        f.notifier.toasts.clear();
        answer(true);
        QTRY_COMPARE_WITH_TIMEOUT(host.scripts.size(), answered + 1, 20000);
        const QJsonObject reply = lastReply().object();
        if (toast.isEmpty()) {
            QVERIFY(reply.value(u"flag"_s).toBool());
            QVERIFY(reply.value(u"txHash"_s).toString() != firstHash);
            QCOMPARE(f.passwordPrompts, prompts + 1);
        } else {
            // The very mail again, or found on its way: nothing new is signed.
            QCOMPARE(reply.value(u"txHash"_s).toString(), firstHash);
            QCOMPARE(reply.value(u"code"_s).toInt(), 1);
            QCOMPARE(f.passwordPrompts, prompts);
            QVERIFY(f.notifier.toasts.contains(tr(toast)));
            for (const Json &body : f.broadcastBodies())
                QCOMPARE(QString::fromStdString(body.dump()), QString::fromStdString(firstBody.dump()));
        }
        f.chain.admin(u"/admin/advance"_s, {{"blocks", 2}});
        QTRY_COMPARE_WITH_TIMEOUT(gainOf(payee.walletAddress, before).toString(), Decimal::parse(paid)->toString(), 10000);
        QTRY_VERIFY(!f.busy.isBusy());
    }

    // A page's purchase kept above where a chain started afresh reads: the
    // node refuses it, and the user is asked, naming it and saying that
    // paying again may pay twice should it land. A yes is signed where the
    // chain reads, once; Cancel signs nothing.
    void aPurchaseKeptAboveAFreshChain_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("paid again, as the user chose") << true;
        QTest::newRow("cancelled") << false;
    }
    void aPurchaseKeptAboveAFreshChain()
    {
        QFETCH(bool, yes);
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        f.chain.admin(u"/admin/confirm-delay"_s, {{"ms", 0}});
        const CreateWalletEntity payee = f.addWallet({.name = u"Fresh shop "_s + tag, .select = false});
        const Json aliceCounter{{"instance", 1}, {"address", alice.walletAddress.toStdString()}, {"token", 1}};
        QVERIFY(f.fund(alice.walletAddress, 5 * kCoin));
        // Many transfers before: the purchase is kept at 41, above any other
        // kept mail of Alice's in this run.
        const auto counterAt = [&](qint64 height) {
            Json at = aliceCounter;
            at["height"] = height;
            return f.chain.admin(u"/admin/fixture"_s, {{"txHeights", Json::array({at})}})
                    .value("error", std::string())
                    .empty();
        };
        QVERIFY(counterAt(40));
        connectDapp();
        Map purchase = transferKeys();
        purchase.insert(u"amount"_s, u"0.7"_s);
        purchase.insert(u"toAddress"_s, payee.walletAddress);
        f.chain.fault(u"/broadcast/mail/tx/v2"_s, u"unserved"_s, {{"times", 1}, {"delayMs", 1500}});
        HttpUtil::setTimeout(500ms);
        auto timeout = qScopeGuard([] { HttpUtil::setTimeout(30s); });
        send(purchase);
        QTRY_VERIFY(dialog(PageBridge::kTransferDialog));
        f.passwordEntries << CoreFixture::kPassword;
        answer(true);
        QTRY_COMPARE_WITH_TIMEOUT(host.scripts.size(), 1, 20000);
        const QString firstHash = lastReply().object().value(u"txHash"_s).toString();
        const auto kept = PageFixture::keptRecord(firstHash);
        QVERIFY(kept);
        QCOMPARE(kept->height, qint64(41));
        HttpUtil::setTimeout(30s);
        QTRY_VERIFY(!f.busy.isBusy());

        // The chain starts afresh: it reads nothing of Alice's.
        QVERIFY(counterAt(0));
        f.clock.time = f.clock.time.addSecs(90);
        f.failureDialogs.clear();
        f.retryAnswers << yes;
        if (yes)
            f.passwordEntries << CoreFixture::kPassword;
        f.chain.clearRequests();
        send(purchase);
        QObject *shown = nullptr;
        QTRY_VERIFY((shown = dialog(PageBridge::kTransferDialog)));
        QCOMPARE(shown->property("earlierHash").toString(), firstHash);
        answer(true);
        QTRY_COMPARE_WITH_TIMEOUT(host.scripts.size(), 2, 20000);
        QTRY_VERIFY(!f.busy.isBusy());
        QCOMPARE(f.failureDialogs.size(), 1);
        const FailureDialog asked = f.failureDialogs.first();
        QCOMPARE(asked.message, u"repeat_question_reads_below"_s);
        QCOMPARE(asked.messageArgs.first().toString(), firstHash);
        QCOMPARE(asked.leftButton, u"cancel"_s);
        const QList<Json> bodies = f.broadcastBodies();
        QCOMPARE(bodies.size(), yes ? 2 : 1);   // the kept mail, refused; then the one allowed
        if (yes)
            QCOMPARE(bodies.last().value("txHeight", qint64(0)), qint64(1));
        f.chain.admin(u"/admin/advance"_s, {{"blocks", 2}});
        QTRY_COMPARE_WITH_TIMEOUT(gainOf(payee.walletAddress, u"0"_s).toString(),
                                  Decimal::parse(yes ? u"0.7"_s : u"0"_s)->toString(), 10000);
    }

    // A token the page pays in, on its instance: too few of it is refused
    // with its toast after the password and nothing is sent or answered;
    // enough of it reaches the payee once settled.
    void tokenTransfers_data()
    {
        QTest::addColumn<qint64>("muvoUnits");
        QTest::addColumn<QString>("toast");   // empty: sent
        QTest::newRow("no MUVO") << qint64(0) << u"bridge_token_empty"_s;
        QTest::newRow("MUVO a unit short") << kCoin + kCoin / 2 - 1 << u"bridge_token_insufficient"_s;
        QTest::newRow("MUVO enough") << 5 * kCoin << QString();
    }
    void tokenTransfers()
    {
        QFETCH(qint64, muvoUnits);
        QFETCH(QString, toast);
        const CreateWalletEntity carol = f.addWallet({.name = u"Carol"_s, .select = false});
        // Alice pays on instance 2: the fee in TOVC, the amount in MUVO. What
        // earlier tests left pending settles first, so the balances set here
        // are the ones the transfer meets; her TOVC on instance 1 stays as it was given.
        f.chain.admin(u"/admin/confirm-delay"_s, {{"ms", 0}});
        f.chain.admin(u"/admin/advance"_s, {{"blocks", 1}});
        QVERIFY(f.chain.admin(u"/admin/fixture"_s,
                              {{"balances", Json::array({{{"instance", 1}, {"address", alice.walletAddress.toStdString()},
                                                          {"token", 1}, {"units", 10 * kCoin}},
                                                         {{"instance", 2}, {"address", alice.walletAddress.toStdString()},
                                                          {"token", 1}, {"units", kCoin}},
                                                         {{"instance", 2}, {"address", alice.walletAddress.toStdString()},
                                                          {"token", 2}, {"units", muvoUnits}}})}})
                    .value("error", std::string()).empty());
        connectDapp();
        Map keys = transferKeys();
        keys.insert(u"instanceId"_s, 2);
        keys.insert(u"instanceName"_s, u"MUVO"_s);
        keys.insert(u"tokenId"_s, 2);
        keys.insert(u"tokenName"_s, u"MUVO"_s);
        keys.insert(u"toAddress"_s, carol.walletAddress);
        f.chain.clearRequests();
        f.notifier.toasts.clear();
        send(keys);
        QTRY_VERIFY(dialog(PageBridge::kTransferDialog));
        f.passwordEntries << CoreFixture::kPassword;
        answer(true);
        if (!toast.isEmpty()) {
            QTRY_VERIFY(f.passwordPrompts == 1 && !f.busy.isBusy());
            QVERIFY(stillness());
            QCOMPARE(f.notifier.toasts, QStringList{Translator::instance().translate(toast, {u"MUVO"_s})});
            QCOMPARE(f.chain.asked(u"/broadcast/mail/tx/v2"_s), 0);
            QVERIFY(host.scripts.isEmpty());
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(host.scripts.size(), 1, 20000);
        QVERIFY(lastReply().object().value(u"flag"_s).toBool());
        f.chain.admin(u"/admin/advance"_s, {{"blocks", 1}});
        const auto held = [&](const QString &address) {
            const auto reply = DevnetProcess::call(f.chain.base("scan") + u"/api/v1/getUsedTokenBalanceDetail?instanceId=2&address="_s
                                                       + address + u"&raw=true"_s,
                                                   nullptr);
            for (const Json &row : reply.json.value("data", Json::array()))
                if (row.value("tokenName", std::string()) == "MUVO")
                    return QString::fromStdString(row.value("tokenBalance", std::string()));
            return QString();
        };
        QCOMPARE(held(carol.walletAddress), u"1.5"_s);
        QCOMPARE(held(alice.walletAddress), u"3.5"_s);
    }

    // The dialog shows the page's amount digit for digit, and that amount
    // is signed: through a double the first would read 123456789.123456791
    // and the second 100000000.0000.
    void transferShowsWhatItSigns_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("value");   // base units signed
        QTest::newRow("beyond a double's digits") << u"123456789.123456789"_s << u"123456789.123456789"_s
                                                  << u"123456789123456789"_s;
        QTest::newRow("just below a round number") << u"99999999.999999999"_s << u"99999999.999999999"_s
                                                   << u"99999999999999999"_s;
        QTest::newRow("one base unit") << u"0.000000001"_s << u"0.000000001"_s << u"1"_s;
    }
    void transferShowsWhatItSigns()
    {
        QFETCH(QString, amount);
        QFETCH(QString, shown);
        QFETCH(QString, value);
        QVERIFY(f.fund(alice.walletAddress, value.toLongLong() + kCoin));
        connectDapp();
        Map keys = transferKeys();
        keys.insert(u"amount"_s, amount);
        f.chain.clearRequests();
        send(keys);
        QObject *dialogShown = nullptr;
        QTRY_VERIFY((dialogShown = dialog(PageBridge::kTransferDialog)));
        QCOMPARE(dialogShown->property("amountText").toString(), shown);
        f.passwordEntries << CoreFixture::kPassword;
        answer(true);
        QTRY_COMPARE_WITH_TIMEOUT(host.scripts.size(), 1, 20000);
        QVERIFY(lastReply().object().value(u"flag"_s).toBool());
        const QList<Json> bodies = f.broadcastBodies();
        QCOMPARE(bodies.size(), 1);
        QCOMPARE(QString::fromStdString(bodies.first().value("value", Json()).dump()), value);
    }
};

QTEST_MAIN(TestPageBridge)
#include "tst_page_bridge.moc"
