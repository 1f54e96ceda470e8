// The page bridge end to end: a real web view shows a DApp served on
// loopback by this test (pages/bridge.html, which talks to the wallet as any
// page does: requests on its console, answers on window._<name>), over the
// local chain. The page connects (the test presses OK in the connect dialog
// and the scripted gate takes the password), checks its sign with the
// wallet ("sign_success", and "sign_fail" once one character is changed),
// pays 1.5 TOVC and receives the hash, which the chain's ledger then shows;
// a transfer asked again after a lost answer names the first. The same page
// on another port is another origin: it gets nothing from the first one's
// connection, and the sign it is given is its own. The bridge's dialogs are
// the kit's, photographed with the page's real origin and checked.

#include "bridge/bridge_device_id.h"
#include "bridge/page_bridge.h"
#include "core/decimal.h"
#include "flows/connected_origins.h"
#include "net/http_util.h"
#include "web_view_fixture.h"

#include <QScopeGuard>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

class tst_BrowserBridge : public QObject, protected WebViewFixture
{
    Q_OBJECT

    QString m_sign;   // what the page received on connecting

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(start(&error), qPrintable(error));
    }

    void cleanup() { leaveAfterFailure(); }

    void connectsWithThePassword()
    {
        QVERIFY(openPage(m_site));
        const QString origin = BridgeOrigin::key(m_site.url());
        QVERIFY(!ConnectedOrigins::contains(m_alice.walletAddress, m_site.url()));

        call(u"connect(%1, %2)"_s.arg(literal(kProject), literal(kArgs)));
        QQuickItem *shown = dialog(PageBridge::kConnectDialog);
        QVERIFY(shown);
        // Who asks is the page's origin, port and all, not the name it gives.
        QCOMPARE(shown->property("origin").toString(), origin);
        QCOMPARE(shown->property("website").toString(), u"Bridge DApp"_s);
        auto *website = shown->findChild<QQuickItem *>(u"website"_s);
        QVERIFY(website);
        QCOMPARE(website->property("text").toString(), u"The page calls itself: Bridge DApp"_s);
        QCOMPARE(shown->property("walletName").toString(), u"Alice"_s);
        m_gallery.photograph(u"bridge_connect"_s, shown);

        m_app.passwordEntries << CoreFixture::kPassword;
        press(shown, "rightButton");
        const QJsonObject reply = replyOn(u"_walletConnectBridge"_s);
        QCOMPARE(reply.value(u"flag"_s).toBool(), true);
        QCOMPARE(reply.value(u"walletAddress"_s).toString(), m_alice.walletAddress);
        QCOMPARE(reply.value(u"walletName"_s).toString(), u"Alice"_s);
        QCOMPARE(reply.value(u"deviceId"_s).toString(), BridgeDeviceId::forOrigin(m_site.url()));
        m_sign = reply.value(u"sign"_s).toString();
        QVERIFY(!m_sign.isEmpty());
        QVERIFY(ConnectedOrigins::contains(m_alice.walletAddress, m_site.url()));
        QCOMPARE(m_app.navigator().current(), u"/web_view"_s);
        // The password dialog named the page asking.
        QCOMPARE(m_app.passwordRequesters.last(), origin);
    }

    void verifiesItsSign_data()
    {
        QTest::addColumn<bool>("tampered");   // one character of the sign changed
        QTest::addColumn<bool>("flag");
        QTest::addColumn<QString>("message");
        QTest::newRow("as received") << false << true << u"sign_success"_s;
        QTest::newRow("one character changed") << true << false << u"sign_fail"_s;
    }
    void verifiesItsSign()
    {
        QFETCH(bool, tampered);
        QFETCH(bool, flag);
        QFETCH(QString, message);
        QVERIFY(!m_sign.isEmpty());
        m_app.passwordEntries << CoreFixture::kPassword;
        const int prompts = m_app.passwordPrompts;
        call(u"verify(%1, %2, %3)"_s.arg(literal(kProject), literal(kArgs), tampered ? u"true"_s : u"false"_s));
        const QJsonObject reply = replyOn(u"_isSignValidBridge"_s);
        QCOMPARE(reply.value(u"flag"_s).toBool(!flag), flag);
        QCOMPARE(reply.value(u"message"_s).toString(), translated(message));
        QCOMPARE(m_app.passwordPrompts, prompts + 1);   // the gate asked first
    }

    void transfersOnTheChain()
    {
        const Decimal before = balanceOf(m_bob.walletAddress);
        call(u"transfer(%1, '1.5', 'order 7')"_s.arg(literal(m_bob.walletAddress)));
        QQuickItem *shown = dialog(PageBridge::kTransferDialog);
        QVERIFY(shown);
        QCOMPARE(shown->property("origin").toString(), BridgeOrigin::key(m_site.url()));
        QCOMPARE(shown->property("walletAddress").toString(), m_alice.walletAddress);
        QCOMPARE(shown->property("toAddress").toString(), m_bob.walletAddress);
        QCOMPARE(shown->property("tokenName").toString(), u"TOVC"_s);
        QCOMPARE(shown->property("txContext").toString(), u"order 7"_s);   // its space came as \u0020
        m_gallery.photograph(u"bridge_transfer"_s, shown);

        m_app.passwordEntries << CoreFixture::kPassword;
        press(shown, "rightButton");
        const QJsonObject reply = replyOn(u"_callSendBridge"_s);
        QCOMPARE(reply.value(u"flag"_s).toBool(), true);
        QCOMPARE(reply.value(u"message"_s).toString(), QString());
        QCOMPARE(reply.value(u"code"_s).toInt(-1), 0);
        const QString hash = reply.value(u"txHash"_s).toString();
        QVERIFY(!hash.isEmpty());
        QCOMPARE(m_app.passwordRequesters.last(), BridgeOrigin::key(m_site.url()));

        // The chain's ledger holds the transfer under that hash, and the
        // payee 1.5 TOVC more.
        m_app.chain.admin(u"/admin/confirm-delay"_s, {{"ms", 0}});
        m_app.chain.admin(u"/admin/advance"_s, {{"blocks", 2}});
        const Json tx = settledTx(hash);
        QVERIFY(tx.is_object());
        QCOMPARE(QString::fromStdString(tx.value("fromAddress", "")), m_alice.walletAddress);
        QCOMPARE(QString::fromStdString(tx.value("toAddress", "")), m_bob.walletAddress);
        QCOMPARE(Decimal::parse(QString::fromStdString(tx.value("amountText", ""))).value_or(Decimal()).toString(),
                 u"1.5"_s);
        LOOP_TRY_VERIFY(balanceOf(m_bob.walletAddress) - before == *Decimal::parse(u"1.5"_s), StepMs);
    }

    // The chain takes a transfer whose answer is lost; the page, told
    // "status unknown", asks again as a plain retry does. The second dialog
    // names the first above the details; confirming finds it on its way and
    // pays nothing again: the page follows the first hash.
    void aRetriedTransferNamesTheFirst()
    {
        const QString shop = m_app.addWallet({.name = u"Shop"_s, .select = false}).walletAddress;
        const QString alice = literal(m_alice.walletAddress);
        m_app.chain.fault(u"/broadcast/mail/tx/v2"_s, u"lostAnswer"_s, {{"times", 1}, {"delayMs", 1500}});
        HttpUtil::setTimeout(std::chrono::milliseconds(500));
        auto timeout = qScopeGuard([] { HttpUtil::setTimeout(std::chrono::seconds(30)); });
        call(u"transfer(%1, '0.7', 'order 8', %2)"_s.arg(literal(shop), alice));
        QQuickItem *shown = dialog(PageBridge::kTransferDialog);
        QVERIFY(shown);
        const auto *none = shown->findChild<QQuickItem *>(u"earlier"_s);
        QVERIFY(!none || !none->isVisible());
        m_app.passwordEntries << CoreFixture::kPassword;
        press(shown, "rightButton");
        const QJsonObject unknown = replyOn(u"_callSendBridge"_s);
        QCOMPARE(unknown.value(u"code"_s).toInt(), 1);
        const QString first = unknown.value(u"txHash"_s).toString();
        QVERIFY(!first.isEmpty());
        HttpUtil::setTimeout(std::chrono::seconds(30));
        QVERIFY(LoopWait::until([this] { return m_app.navigator().current() == u"/web_view"_s; }, StepMs));

        call(u"transfer(%1, '0.7', 'order 8', %2)"_s.arg(literal(shop), alice));
        shown = dialog(PageBridge::kTransferDialog);
        QVERIFY(shown);
        QCOMPARE(shown->property("earlierHash").toString(), first);
        auto *earlier = shown->findChild<QQuickItem *>(u"earlier"_s);
        QVERIFY(earlier && earlier->isVisible() && earlier->height() > 0);
        QVERIFY(earlier->property("text").toString().contains(first));
        m_gallery.photograph(u"bridge_transfer_again"_s, shown);
        const int prompts = m_app.passwordPrompts;
        press(shown, "rightButton");
        const QJsonObject again = replyOn(u"_callSendBridge"_s);
        QCOMPARE(again.value(u"code"_s).toInt(-1), 1);
        QCOMPARE(again.value(u"txHash"_s).toString(), first);
        QCOMPARE(m_app.passwordPrompts, prompts);
        m_app.chain.admin(u"/admin/advance"_s, {{"blocks", 2}});
        LOOP_TRY_VERIFY(balanceOf(shop) == *Decimal::parse(u"0.7"_s), StepMs);
    }

    // The same requests from the same page on another port: refused by
    // origin, each with a toast naming it, and nothing reaches the page.
    void anotherOriginGetsNothing()
    {
        QVERIFY(!m_sign.isEmpty());
        WebViewController *web = openPage(m_other);
        QVERIFY(web);
        const QString origin = BridgeOrigin::key(m_other.url());
        QVERIFY(origin != BridgeOrigin::key(m_site.url()));
        QSignalSpy scripts(web, &WebViewController::scriptRequested);
        m_app.notifier.toasts.clear();
        const int prompts = m_app.passwordPrompts;

        const QString alice = literal(m_alice.walletAddress);
        call(u"sign(%1, %2, %3)"_s.arg(literal(kProject), literal(kArgs), alice));
        call(u"verify(%1, %2, false, %3, %4)"_s.arg(literal(kProject), literal(kArgs), alice, literal(m_sign)));
        call(u"transfer(%1, '1.5', 'order 7', %2)"_s.arg(literal(m_bob.walletAddress), alice));
        const QString refused = translated(u"bridge_origin_not_connected"_s, {origin});
        LOOP_TRY_COMPARE(m_app.notifier.toasts, QStringList(3, refused), StepMs);

        // Refusals are decided as each line arrives: by now any answer would
        // have been handed to the page. The wallet handed it none...
        for (const QList<QVariant> &arguments : std::as_const(scripts)) {
            const QString script = arguments.first().toString();
            QVERIFY2(script.contains(u"bridgePage."_s) || script.contains(u"window._getLangBridge("_s),
                     "an answer went to a page that is not connected");
        }
        // ...and the page, whose scripts run in order, received none.
        call(u"received()"_s);
        QString received;
        QVERIFY(LoopWait::until([&] {
            const QStringList lines = m_console.lines();
            const auto line = std::find_if(lines.cbegin(), lines.cend(),
                                           [](const QString &line) { return line.startsWith(u"received:"); });
            received = line == lines.cend() ? QString() : *line;
            return !received.isEmpty();
        }, StepMs));
        for (const QString &name : received.mid(9).split(u',', Qt::SkipEmptyParts))
            QCOMPARE(name, u"_getLangBridge"_s);
        QCOMPARE(m_app.passwordPrompts, prompts);
        QCOMPARE(m_app.navigator().current(), u"/web_view"_s);
        // The first origin stays connected; the second never was.
        QVERIFY(ConnectedOrigins::contains(m_alice.walletAddress, m_site.url()));
        QVERIFY(!ConnectedOrigins::contains(m_alice.walletAddress, m_other.url()));
    }

    // A site connected with the same project and args as the first one gets
    // a sign of its own, which the first site's verify refuses.
    void anotherOriginsSignIsItsOwn()
    {
        QVERIFY(!m_sign.isEmpty());
        const QString otherSign = connectPage(m_other);
        QVERIFY(!otherSign.isEmpty());
        QVERIFY2(otherSign != m_sign, "two origins were given the same sign");

        QVERIFY(openPage(m_site));
        const QString alice = literal(m_alice.walletAddress);
        for (const auto &[sign, flag] : {std::pair{otherSign, false}, std::pair{m_sign, true}}) {
            m_app.passwordEntries << CoreFixture::kPassword;
            call(u"verify(%1, %2, false, %3, %4)"_s.arg(literal(kProject), literal(kArgs), alice, literal(sign)));
            const QJsonObject reply = replyOn(u"_isSignValidBridge"_s);
            QCOMPARE(reply.value(u"flag"_s).toBool(!flag), flag);
            QCOMPARE(reply.value(u"message"_s).toString(), translated(flag ? u"sign_success"_s : u"sign_fail"_s));
        }
    }
};

WEB_VIEW_TEST_MAIN(tst_BrowserBridge)

#include "tst_browser_bridge.moc"
