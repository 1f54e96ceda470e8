// The page bridge end to end: a real web view shows a DApp served on
// loopback by this test (pages/bridge.html, which talks to the wallet as any
// page does: requests on its console, answers on window._<name>), over the
// local chain. The page connects (the test presses OK in the connect dialog
// and the scripted gate takes the password), checks its sign with the
// wallet ("sign_success", and "sign_fail" once one character is changed),
// pays 1.5 TOVC and receives the hash, which the chain's ledger then shows.
// The same page on another port is another origin: it gets nothing from the
// first one's connection. A request speaks only for the frame that wrote
// it: a frame of another origin embedded in the connected page, writing
// requests that name a script of the page as their source, opens nothing;
// nor does a page that asked the wallet to load another one and keeps
// writing, in that one's name, while it comes. What a page stores outlives
// the visit, up to the wallet's limit for one host and one visit, measured
// on the profile's disk: past it (by the page, its frames of any host, in
// any kind of storage, busy or not), the sites' data is cleared and the
// browser closes. The bar and the prompts name only the document on screen: a
// page that keeps the wallet loading another origin's address is never
// named as that origin, and a window no click asked for is offered to no
// one. A page's document.domain stays its own, so a sibling frame cannot
// reach it; a pageshow event the page makes ends no navigation; and what a
// page floods the request event with stops in the page. Pages that ask and
// hand the browser to each other leave the close button to the user's first
// presses, nothing of a page's comes over the wallet's own sheet, and a
// page's beforeunload keeps no one from going back, nor do the history
// entries a page adds of its own. A page's title of piled marks reaches the
// bar held, and a page that keeps changing it leaves the UI thread about as
// free as an idle page does. The bridge's dialogs are
// the kit's, photographed with the page's real origin and checked.
//
// The page's console carries wallet data: its lines are read, never logged.

#include "bridge/bridge_device_id.h"
#include "bridge/page_bridge.h"
#include "browser/browser_start.h"
#include "core/decimal.h"
#include "flows/connected_origins.h"
#include "net/http_util.h"
#include "page_console.h"
#include "pages/ecology/web_address.h"
#include "pages/ecology/web_view_controller.h"
#include "pages/page_fixture.h"
#include "shell/kit_bridge_dialogs.h"
#include "support/event_turns.h"
#include "support/gallery.h"
#include "support/loopback_site.h"
#include "support/stall_meter.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTimer>
#include <QUrlQuery>

#include <array>
#include <functional>
#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Generous for a page to load: a web engine starting next to other tests on
// a loaded machine. Once the page is up, a dialog, an answer or a toast that
// has not come in StepMs is not coming, and the row fails then.
constexpr int LoadMs = 60000;
constexpr int StepMs = 15000;
constexpr qint64 kCoin = 1000000000;
const QString kProject = u"loopback-shop"_s;
const QString kArgs = u"order-7"_s;
// The longest the UI thread may go without a turn while a page's title is
// shown: a few frames, far below the layout of one piled character.
constexpr qint64 kTitleGapMs = 100;
// What one site may keep: small enough for a page to pass at once.
constexpr qint64 kStorageLimit = 2 * 1024 * 1024;

QByteArray pageFile(const char *name)
{
    QFile file(QStringLiteral(BROWSER_PAGES_DIR "/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A JavaScript string literal of plain text (addresses, signs, project names).
QString literal(const QString &text)
{
    return u'\'' + QString(text).replace(u'\\', u"\\\\"_s).replace(u'\'', u"\\'"_s) + u'\'';
}

}

class tst_BrowserBridge : public QObject
{
    Q_OBJECT

    PageFixture m_app;
    Gallery m_gallery{800};   // its window goes before the fixture's engine
    LoopbackSite m_site;      // the DApp
    LoopbackSite m_other;     // the same page on another port: another origin
    LoopbackSite m_third;     // two more origins of the one who holds m_other
    LoopbackSite m_fourth;
    CreateWalletEntity m_alice;
    CreateWalletEntity m_bob;
    QString m_sign;           // what the page received on connecting
    PageConsole m_console;    // console lines of the page shown, every frame
    qsizetype m_read = 0;     // lines already taken by replyOn()

    QPointer<WebViewController> m_web;   // the page shown
    // Sites of the storage rows, each on a loopback address of its own (the
    // engine counts a host's origins together), "14" and "14b" on one.
    std::map<QString, std::unique_ptr<LoopbackSite>> m_stores;


    // "/web_view" on the site's page (or `address`), once the page's script
    // has run; over the route `under` when one is named.
    WebViewController *openPage(const LoopbackSite &site, const QUrl &address = {}, const QString &under = {})
    {
        m_read = 0;
        const QUrl page = address.isEmpty() ? site.url(u"/bridge.html"_s) : address;
        const QVariantMap arguments{{u"url"_s, page.toString()}};
        if (under.isEmpty()) {
            m_web = m_app.openRoute<WebViewController>(u"/web_view"_s, arguments);
        } else {
            m_app.navigator().replaceAll(under);
            m_web = m_app.navigator().push(u"/web_view"_s, arguments) ? m_app.top<WebViewController>() : nullptr;
        }
        WebViewController *web = m_web;
        if (!web || !m_console.attach(*m_app.engine(), m_app.navigator().topPage()))
            return nullptr;
        if (!QTest::qWaitFor([this] { return m_console.contains(u"page:ready"_s); }, LoadMs))
            return nullptr;
        if (!QTest::qWaitFor([web] { return !web->loading(); }, LoadMs))
            return nullptr;
        // Scripts go to the page once its document has said it is there.
        if (!QTest::qWaitFor([web] { return !web->currentOrigin().isEmpty(); }, LoadMs))
            return nullptr;
        return web;
    }

    // Whether anything the wallet would show for a request is up: a
    // bridge dialog or a password prompt.
    bool nothingAsked(int prompts)
    {
        return m_app.navigator().current() == u"/web_view"_s && m_app.passwordPrompts == prompts;
    }

    // Calls the page's own code, as a user's click on it would.
    void call(const QString &script)
    {
        QVERIFY(m_web);
        m_web->runScript(u"window.bridgePage."_s + script, m_web->currentOrigin());
    }

    // The next answer the page received on `function` (an empty object when
    // none came in time).
    QJsonObject replyOn(const QString &function)
    {
        const QString head = u"reply:"_s + function + u':';
        QJsonObject reply;
        const bool came = QTest::qWaitFor([&] {
            const QStringList lines = m_console.lines();
            for (; m_read < lines.size(); ++m_read) {
                if (lines.at(m_read).startsWith(head)) {
                    reply = QJsonDocument::fromJson(lines.at(m_read++).mid(head.size()).toUtf8()).object();
                    return true;
                }
            }
            return false;
        }, StepMs);
        return came ? reply : QJsonObject();
    }

    // The bridge dialog `name` once it is on top and still.
    QQuickItem *dialog(const QString &name)
    {
        if (!QTest::qWaitFor([&] { return m_app.navigator().current() == name; }, StepMs))
            return nullptr;
        if (!StageStill::wait())
            return nullptr;
        return qobject_cast<QQuickItem *>(m_app.navigator().topPage());
    }

    // Clicks a button of the dialog on top where a user would.
    void press(QQuickItem *dialog, const char *button)
    {
        QVERIFY(dialog);
        auto *item = dialog->findChild<QQuickItem *>(QLatin1String(button));
        QVERIFY2(item, button);
        QTRY_VERIFY(item->isVisible() && item->width() > 0);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(m_gallery.window(), Qt::LeftButton, {}, centre.toPoint());
    }

    // A user's click in the middle of the page on top.
    void clickInThePage()
    {
        auto *view = m_app.navigator().topPage()->findChild<QQuickItem *>(u"webEngineView"_s);
        QVERIFY(view);
        QTest::mouseClick(m_gallery.window(), Qt::LeftButton, {},
                          view->mapToScene(QPointF(view->width() / 2, view->height() / 2)).toPoint());
    }

    // Calls the title page's own code (pages/titles.html).
    void callTitles(const QString &script)
    {
        QVERIFY(m_web);
        m_web->runScript(u"window.titlePage."_s + script, m_web->currentOrigin());
    }

    // A JavaScript string literal of any text, each UTF-16 unit escaped.
    static QString scriptText(const QString &text)
    {
        QString literal = u"'"_s;
        for (const QChar unit : text)
            literal += u"\\u%1"_s.arg(unit.unicode(), 4, 16, QLatin1Char('0'));
        return literal + u'\'';
    }

    // "/web_view" over "/support" on the site's `path?first`, clicked by the
    // user, then on `path?second`, to which that page went by itself.
    WebViewController *clickedThenOn(const LoopbackSite &site, const QString &path, const QString &first,
                                     const QString &second)
    {
        QUrl opened = site.url(path);
        opened.setQuery(first);
        QUrl next = site.url(path);
        next.setQuery(second);
        WebViewController *web = openPage(site, opened, u"/support"_s);
        if (!web)
            return nullptr;
        clickInThePage();
        QTest::qWait(200);
        web->runScript(u"location.href = "_s + literal(next.toString()), web->currentOrigin());
        if (!QTest::qWaitFor([&] { return m_console.contains(u"page:shown:?"_s + second); }, LoadMs)
            || !QTest::qWaitFor([web] { return !web->loading(); }, LoadMs))
            return nullptr;
        return web;
    }

    // The ledger's record of a transfer once the chain has settled it.
    Json settledTx(const QString &hash) const
    {
        Json settled;
        const bool done = QTest::qWaitFor([&] {
            const auto reply = DevnetProcess::call(m_app.chain.base("scan") + u"/api/v1/tx/detail?hash="_s + hash,
                                                   nullptr);
            const Json &data = reply.json.is_object() ? reply.json.value("data", Json()) : Json();
            if (!data.is_object() || data.value("status", 0) != 1)
                return false;
            settled = data;
            return true;
        }, StepMs);
        return done ? settled : Json();
    }

    Decimal balanceOf(const QString &address) const
    {
        const auto reply = DevnetProcess::call(m_app.chain.base("scan")
                                                   + u"/api/v1/getUsedTokenBalanceDetail?instanceId=1&address="_s
                                                   + address + u"&raw=true"_s,
                                               nullptr);
        Decimal balance;
        if (reply.json.is_object() && reply.json.contains("data") && reply.json["data"].is_array()) {
            for (const auto &row : reply.json["data"]) {
                if (row.value("tokenName", "") == "TOVC" && row.contains("tokenBalance") && row["tokenBalance"].is_string())
                    balance = Decimal::parse(QString::fromStdString(row["tokenBalance"].get<std::string>())).value_or(Decimal());
            }
        }
        return balance;
    }

    // The console lines that start with `head`.
    qsizetype linesStarting(const QString &head) const
    {
        const QStringList lines = m_console.lines();
        return std::count_if(lines.cbegin(), lines.cend(), [&](const QString &line) { return line.startsWith(head); });
    }

    // The longest time the UI thread went without running a 10 ms timer
    // until `done` holds or `ms` have passed.
    static qint64 longestStall(const std::function<bool()> &done, int ms)
    {
        StallMeter stalls;
        while (!done() && stalls.elapsed() < ms)
            QTest::qWait(10);
        return stalls.longest();
    }

    // "/web_view" on `address` over "/support", its console heard.
    bool visit(const QUrl &address)
    {
        m_app.navigator().replaceAll(u"/support"_s);
        return m_app.navigator().push(u"/web_view"_s, {{u"url"_s, address.toString()}})
            && m_console.attach(*m_app.engine(), m_app.navigator().topPage());
    }

    // A storage row's page: `site`'s hoard.html storing what `query` asks.
    QUrl hoard(const QString &site, const QString &query = {}) const
    {
        QUrl page = m_stores.at(site)->url(u"/hoard.html"_s);
        page.setQuery(query);
        return page;
    }
    static QString framing(const QUrl &frame) { return u"frame="_s + QString::fromLatin1(QUrl::toPercentEncoding(frame.toString())); }

    QString tr(const QString &key, const QVariantList &args = {}) const
    {
        return args.isEmpty() ? Translator::instance().translate(key) : Translator::instance().translate(key, args);
    }

private slots:
    void initTestCase()
    {
        const QByteArray html = pageFile("bridge.html");
        const QByteArray script = pageFile("bridge.js");
        const QByteArray intruder = pageFile("intruder.html");
        QVERIFY(!html.isEmpty() && !script.isEmpty() && !intruder.isEmpty());
        for (LoopbackSite *site : {&m_site, &m_other, &m_third, &m_fourth}) {
            QVERIFY(site->isListening());
            site->add(u"/bridge.html"_s, html);
            site->add(u"/bridge.js"_s, script, "text/javascript");
            site->add(u"/intruder.html"_s, intruder);
            // Long enough for the page that asked for it to write many lines meanwhile.
            site->add(u"/slow.html"_s, html, "text/html; charset=utf-8", 1500);
            site->add(u"/slower.html"_s, html, "text/html; charset=utf-8", 3000);
            site->add(u"/slowest.html"_s, html, "text/html; charset=utf-8", 6000);
            site->addNoContent(u"/nocontent"_s, 300);
            site->add(u"/opener.html"_s, pageFile("opener.html"));
            site->add(u"/relaxed.html"_s, pageFile("relaxed.html"));
            site->add(u"/relaxed-frame.html"_s, pageFile("relaxed-frame.html"));
            // The same, answered with the engine's opt-out from agent clusters
            // keyed by origin, which a site sends to keep document.domain.
            site->add(u"/relaxed-shared.html"_s, pageFile("relaxed.html"), "text/html; charset=utf-8", 0,
                      "Origin-Agent-Cluster: ?0\r\n");
            site->add(u"/relaxed-frame-shared.html"_s, pageFile("relaxed-frame.html"), "text/html; charset=utf-8", 0,
                      "Origin-Agent-Cluster: ?0\r\n");
            site->add(u"/relax.js"_s, pageFile("relax.js"), "text/javascript");
            site->add(u"/mail-frame.html"_s, pageFile("mail-frame.html"));
            site->add(u"/hoard.html"_s, pageFile("hoard.html"));
            site->add(u"/titles.html"_s, pageFile("titles.html"));
            site->add(u"/storage.html"_s, "<!doctype html><script>console.log('stored:' + localStorage.getItem('visit'));"
                                          "localStorage.setItem('visit', 'kept');</script>");
        }

        for (const QString &site : {u"10"_s, u"11"_s, u"12"_s, u"13"_s, u"14"_s, u"15"_s, u"16"_s, u"17"_s}) {
            m_stores[site] = std::make_unique<LoopbackSite>(QHostAddress(u"127.0.0."_s + site));
            QVERIFY2(m_stores[site]->isListening(), qPrintable(site));
        }
        m_stores[u"14b"_s] = std::make_unique<LoopbackSite>(QHostAddress(u"127.0.0.14"_s));
        for (auto &[name, site] : m_stores)
            site->add(u"/hoard.html"_s, pageFile("hoard.html"));

        WebViewController::setSiteStorageLimit(kStorageLimit);
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
        GlobalDataSp::putIsNetSelected();   // no network prompt over the pages
        m_bob = m_app.addWallet({.name = u"Bob"_s, .select = false});
        m_alice = m_app.addWallet({.name = u"Alice"_s, .units = 10 * kCoin});
        QVERIFY(PageFixture::storeInstances());
        m_app.useQmlPages();
        KitBridgeDialogs::install(m_app.engine());
        m_gallery.show(m_app.engine());
    }

    // A row that failed may leave a dialog or a prompt up: the next row
    // starts from the page again instead of waiting behind it.
    void cleanup()
    {
        if (QTest::currentTestFailed() && m_app.navigator().current() != u"/web_view"_s)
            m_app.navigator().backUntil(u"/web_view"_s);
    }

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
        QCOMPARE(reply.value(u"message"_s).toString(), tr(message));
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
        QTRY_VERIFY_WITH_TIMEOUT(balanceOf(m_bob.walletAddress) - before == *Decimal::parse(u"1.5"_s), StepMs);
    }

    // The chain takes a transfer whose answer is lost; the page, told
    // "status unknown", asks again as a plain retry does. The second dialog
    // names the first, taken and on its way, above the details; the user
    // who confirms all the same pays again.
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
        QVERIFY(QTest::qWaitFor([this] { return m_app.navigator().current() == u"/web_view"_s; }, StepMs));

        call(u"transfer(%1, '0.7', 'order 8', %2)"_s.arg(literal(shop), alice));
        shown = dialog(PageBridge::kTransferDialog);
        QVERIFY(shown);
        QCOMPARE(shown->property("earlierHash").toString(), first);
        QCOMPARE(shown->property("earlierStanding").toString(), u"taken"_s);
        auto *earlier = shown->findChild<QQuickItem *>(u"earlier"_s);
        QVERIFY(earlier && earlier->isVisible() && earlier->height() > 0);
        QVERIFY(earlier->property("text").toString().contains(first));
        m_gallery.photograph(u"bridge_transfer_again"_s, shown);
        m_app.passwordEntries << CoreFixture::kPassword;
        press(shown, "rightButton");
        const QJsonObject again = replyOn(u"_callSendBridge"_s);
        QCOMPARE(again.value(u"code"_s).toInt(-1), 0);
        QVERIFY(again.value(u"txHash"_s).toString() != first);
        m_app.chain.admin(u"/admin/advance"_s, {{"blocks", 2}});
        QTRY_VERIFY_WITH_TIMEOUT(balanceOf(shop) == *Decimal::parse(u"1.4"_s), StepMs);
    }

    // A frame of another origin in the connected page writes connect and
    // transfer requests, plainly and from code naming the page's script as
    // its source: nothing opens and nothing is paid, and the log says a
    // request-shaped line was dropped (not what it held). The page's own
    // transfer, with the frame still in it, goes through to its payee.
    void anEmbeddedFrameSpeaksForNothing()
    {
        QVERIFY(ConnectedOrigins::contains(m_alice.walletAddress, m_site.url()));
        const QString thief = m_app.addWallet({.name = u"Thief"_s, .select = false}).walletAddress;
        QUrl frame = m_other.url(u"/intruder.html"_s);
        frame.setQuery(u"page="_s + BridgeOrigin::key(m_site.url()) + u"&payee="_s + thief + u"&payer="_s
                       + m_alice.walletAddress);
        QUrl page = m_site.url(u"/bridge.html"_s);
        page.setQuery(u"frame="_s + QString::fromLatin1(QUrl::toPercentEncoding(frame.toString())));
        const int prompts = m_app.passwordPrompts;
        QTest::ignoreMessage(QtInfoMsg, "A console line shaped like a page request was dropped: it was written "
                                        "outside the page's top frame (an embedded frame or a worker); only the "
                                        "page itself may ask");
        QVERIFY(openPage(m_site, page));
        QVERIFY(QTest::qWaitFor([this] { return m_console.contains(u"intruder:asked"_s); }, LoadMs));
        EventTurns::deliver();
        QVERIFY2(nothingAsked(prompts), qPrintable(m_app.navigator().current()));

        call(u"transfer(%1, '0.25', 'with a widget', %2)"_s.arg(literal(m_bob.walletAddress), literal(m_alice.walletAddress)));
        QQuickItem *shown = dialog(PageBridge::kTransferDialog);
        QVERIFY(shown);
        QCOMPARE(shown->property("toAddress").toString(), m_bob.walletAddress);
        m_app.passwordEntries << CoreFixture::kPassword;
        press(shown, "rightButton");
        const QString hash = replyOn(u"_callSendBridge"_s).value(u"txHash"_s).toString();
        QVERIFY(!hash.isEmpty());
        m_app.chain.admin(u"/admin/advance"_s, {{"blocks", 2}});
        QCOMPARE(QString::fromStdString(settledTx(hash).value("toAddress", "")), m_bob.walletAddress);
        QCOMPARE(balanceOf(thief), Decimal());
    }

    // A page asks the wallet to load a connected origin's page (which takes
    // a while to come) and keeps writing connect and transfer requests in
    // that origin's name until it goes: none of them opens anything, and
    // the log says why they were dropped.
    void aLeavingPageSpeaksForNothing()
    {
        QVERIFY(ConnectedOrigins::contains(m_alice.walletAddress, m_site.url()));
        WebViewController *web = openPage(m_other);
        QVERIFY(web);
        const int prompts = m_app.passwordPrompts;
        const QString target = BridgeOrigin::key(m_site.url());
        QTest::ignoreMessage(QtInfoMsg, "A page request was dropped: it came while the page was loading another document");
        call(u"leaveAndAsk(%1, %2, %3, %4)"_s.arg(literal(m_site.url(u"/slow.html"_s).toString()),
                                                  literal(target + u"/bridge.js"_s), literal(m_bob.walletAddress),
                                                  literal(m_alice.walletAddress)));
        // The asked-for page comes, and the leaving one has written all it could.
        QVERIFY(QTest::qWaitFor([&] { return web->currentOrigin() == WebAddress::originOf(m_site.url()); }, LoadMs));
        QVERIFY(QTest::qWaitFor([this] { return m_console.lines().count(u"page:ready"_s) == 2; }, LoadMs));
        EventTurns::deliver();
        QVERIFY2(nothingAsked(prompts), qPrintable(m_app.navigator().current()));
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
        const QString refused = tr(u"bridge_origin_not_connected"_s, {origin});
        QTRY_COMPARE_WITH_TIMEOUT(m_app.notifier.toasts, QStringList(3, refused), StepMs);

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
        QVERIFY(QTest::qWaitFor([&] {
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
        QVERIFY(openPage(m_other));
        call(u"connect(%1, %2)"_s.arg(literal(kProject), literal(kArgs)));
        QQuickItem *shown = dialog(PageBridge::kConnectDialog);
        QVERIFY(shown);
        m_app.passwordEntries << CoreFixture::kPassword;
        press(shown, "rightButton");
        const QString otherSign = replyOn(u"_walletConnectBridge"_s).value(u"sign"_s).toString();
        QVERIFY(!otherSign.isEmpty());
        QVERIFY2(otherSign != m_sign, "two origins were given the same sign");

        QVERIFY(openPage(m_site));
        const QString alice = literal(m_alice.walletAddress);
        for (const auto &[sign, flag] : {std::pair{otherSign, false}, std::pair{m_sign, true}}) {
            m_app.passwordEntries << CoreFixture::kPassword;
            call(u"verify(%1, %2, false, %3, %4)"_s.arg(literal(kProject), literal(kArgs), alice, literal(sign)));
            const QJsonObject reply = replyOn(u"_isSignValidBridge"_s);
            QCOMPARE(reply.value(u"flag"_s).toBool(!flag), flag);
            QCOMPARE(reply.value(u"message"_s).toString(), tr(flag ? u"sign_success"_s : u"sign_fail"_s));
        }
    }

    // A page that asks to connect again as soon as the user cancels cannot
    // hold the wallet: the dialog is not back under the user's next press,
    // after kRefusalsPerVisit cancels it does not come back at all (a toast
    // says so), and the browser's close leaves.
    void aRefusedPageLetsTheUserLeave()
    {
        QVERIFY(openPage(m_other, {}, u"/support"_s));
        m_app.notifier.toasts.clear();
        const int prompts = m_app.passwordPrompts;
        call(u"keepAsking('held')"_s);
        for (int refusal = 1; refusal <= PageBridge::kRefusalsPerVisit; ++refusal) {
            QQuickItem *shown = dialog(PageBridge::kConnectDialog);
            QVERIFY2(shown, qPrintable(u"no dialog before refusal %1"_s.arg(refusal)));
            press(shown, "leftButton");
            QTest::qWait(300);   // the user's next press
            QVERIFY2(m_app.navigator().current() == u"/web_view"_s,
                     qPrintable(u"after refusal %1: %2"_s.arg(refusal).arg(m_app.navigator().current())));
        }
        const QString told = tr(u"bridge_refused_for_visit"_s, {BridgeOrigin::key(m_other.url())});
        QTRY_COMPARE_WITH_TIMEOUT(m_app.notifier.toasts.count(told), 1, StepMs);
        QTest::qWait(PageBridge::kRefusalPauseMs + 500);
        QCOMPARE(m_app.navigator().current(), u"/web_view"_s);
        QCOMPARE(m_app.passwordPrompts, prompts);

        // Nor does a prompt to open a link outside come in its place.
        QSignalSpy outside(m_web.data(), &WebViewController::promptRequested);
        call(u"keepOpening('https://phish.example/claim')"_s);
        QTest::qWait(1500);
        QVERIFY2(outside.isEmpty(), qPrintable(u"%1 prompts to open a link outside"_s.arg(outside.size())));
        QCOMPARE(m_app.navigator().current(), u"/web_view"_s);

        auto *page = qobject_cast<QQuickItem *>(m_app.navigator().topPage());
        press(page, "webCloseButton");
        QTRY_COMPARE_WITH_TIMEOUT(m_app.navigator().stack(), QStringList{u"/support"_s}, StepMs);
    }

    // A page that holds several origins (subdomains are free) keeps asking
    // and moves on to the next origin after each no. What one origin used
    // counts for every origin of the visit: after three refusals in all,
    // nothing more is put before the user on any origin, which one toast
    // says, and the browser's close leaves.
    void hoppingOriginsStartNothingAfresh_data()
    {
        QTest::addColumn<QString>("keep");   // what each origin keeps asking for
        QTest::newRow("connect") << u"connect"_s;
        QTest::newRow("open a link outside") << u"open"_s;
    }
    void hoppingOriginsStartNothingAfresh()
    {
        QFETCH(QString, keep);
        const QList<const LoopbackSite *> origins{&m_other, &m_third, &m_fourth, &m_site};
        const auto asking = [&keep](const LoopbackSite *site) {
            QUrl address = site->url(u"/bridge.html"_s);
            address.setQuery(u"keep="_s + keep);
            return address;
        };
        WebViewController *web = openPage(*origins.first(), asking(origins.first()), u"/support"_s);
        QVERIFY(web);
        m_app.notifier.toasts.clear();
        QSignalSpy prompts(web, &WebViewController::promptRequested);
        QStringList overlays;   // the origins that put one up
        for (const LoopbackSite *site : origins) {
            const QUrl origin = WebAddress::originOf(site->url());
            if (site != origins.first()) {
                const qsizetype ready = m_console.lines().count(u"page:ready"_s);
                call(u"hop(%1)"_s.arg(literal(asking(site).toString())));
                QVERIFY(QTest::qWaitFor([&] {
                    return m_console.lines().count(u"page:ready"_s) > ready && web->currentOrigin() == origin;
                }, LoadMs));
            }
            // The page asks on: an overlay comes, or none within 4 s.
            if (QTest::qWaitFor([this] { return m_app.navigator().current() != u"/web_view"_s; }, 4000)) {
                overlays << BridgeOrigin::key(origin);
                QTest::qWait(100);   // the user reads, then says no to all it shows
                m_app.navigator().backUntil(u"/web_view"_s);
            }
        }
        QCOMPARE(overlays, (QStringList{BridgeOrigin::key(m_other.url()), BridgeOrigin::key(m_third.url()),
                                        BridgeOrigin::key(m_fourth.url())}));
        if (keep == u"open"_s)
            QCOMPARE(prompts.size(), 3);
        const QString told = tr(u"bridge_refused_for_visit"_s, {BridgeOrigin::key(m_fourth.url())});
        QCOMPARE(m_app.notifier.toasts.count(told), 1);
        QTest::qWait(1000);
        QCOMPARE(m_app.navigator().current(), u"/web_view"_s);

        auto *page = qobject_cast<QQuickItem *>(m_app.navigator().topPage());
        press(page, "webCloseButton");
        QTRY_COMPARE_WITH_TIMEOUT(m_app.navigator().stack(), QStringList{u"/support"_s}, StepMs);
    }

    // A page asks again and again to open a link outside the wallet: one
    // prompt at a time, and after the user's no the next one waits as any
    // request after a refusal does, so it is not under the user's next
    // press; three noes end the asking for the visit.
    void outsidePromptsWaitTheirTurn()
    {
        WebViewController *web = openPage(m_other);
        QVERIFY(web);
        QSignalSpy prompts(web, &WebViewController::promptRequested);
        call(u"keepOpening('https://phish.example/claim')"_s);
        QElapsedTimer sinceNo;
        for (int prompt = 1; prompt <= 3; ++prompt) {
            QTRY_VERIFY_WITH_TIMEOUT(!prompts.isEmpty(), StepMs);
            if (sinceNo.isValid())
                QVERIFY2(sinceNo.elapsed() >= 900,
                         qPrintable(u"prompt %1 came %2 ms after a no"_s.arg(prompt).arg(sinceNo.elapsed())));
            QTest::qWait(600);   // the page asks ten times meanwhile
            QVERIFY2(prompts.size() == 1, qPrintable(u"%1 prompts at once"_s.arg(prompts.size())));
            QVERIFY(prompts.first().at(2).toString().contains(u"https://phish.example/claim"_s));
            prompts.clear();
            m_app.navigator().backUntil(u"/web_view"_s);
            sinceNo.start();
        }
        QTest::qWait(2000);
        QVERIFY2(prompts.isEmpty(), qPrintable(u"%1 prompts after three noes"_s.arg(prompts.size())));
        QCOMPARE(m_app.navigator().current(), u"/web_view"_s);
    }

    // Permission requests put one prompt to the user at a time, and only
    // WebViewController::kPermissionAsks per origin and visit; later ones
    // are refused without a prompt, which one toast naming the origin says.
    void permissionPromptsAreCapped()
    {
        WebViewController *web = openPage(m_other);
        QVERIFY(web);
        m_app.notifier.toasts.clear();
        QSignalSpy asked(web, &WebViewController::promptRequested);
        QSignalSpy answered(web, &WebViewController::permissionAnswered);
        call(u"askPermissions(20)"_s);
        QVERIFY(QTest::qWaitFor([this] { return m_console.contains(u"permissions:asked"_s); }, StepMs));
        QTRY_VERIFY_WITH_TIMEOUT(asked.size() >= 1, StepMs);
        QTest::qWait(1000);   // every request of the page has come
        QCOMPARE(asked.size(), 1);
        QVERIFY(answered.size() >= 1);   // the others were refused at once
        // Each prompt allowed as it comes (a no would be a refusal of the
        // visit), the next asked once it is answered.
        const auto allow = [&] {
            if (!asked.isEmpty())
                web->answerPrompt(asked.last().at(0).toInt(), true);
            m_app.navigator().backUntil(u"/web_view"_s);
            QTest::qWait(50);
        };
        allow();

        // Asked again and again: the prompts end.
        const QUrl origin = web->currentOrigin();
        for (int i = 0; i < 2 * WebViewController::kPermissionAsks; ++i) {
            web->reportPermissionRequest(origin, u"web_view_notifications"_s, 0);
            EventTurns::deliver();
            allow();
        }
        QCOMPARE(asked.size(), WebViewController::kPermissionAsks);
        QCOMPARE(m_app.notifier.toasts,
                 QStringList{tr(u"web_view_too_many_permissions"_s, {WebAddress::originText(origin)})});
        QCOMPARE(m_app.navigator().current(), u"/web_view"_s);
    }

    // A page asks the wallet to load a connected origin's address: every
    // 60 ms an address that ends without a document (204), or once an
    // address slow to come. It is the page navigating itself: its own
    // document stays on screen, keeps running and takes input, and the bar
    // names it all the while, never the asked-for origin nor that origin
    // as loading; no request is taken meanwhile, and the page's windows,
    // opened with no click, are offered to no one. The asked-for page,
    // once its document is there, is named in its turn.
    void aPagesLoadRequestNamesOnlyThePageShown_data()
    {
        QTest::addColumn<QString>("path");   // on the connected origin
        QTest::addColumn<bool>("again");     // asked every 60 ms, or once
        QTest::newRow("no content, asked every 60 ms") << u"/nocontent"_s << true;
        QTest::newRow("slow to come, asked once") << u"/slowest.html"_s << false;
    }
    void aPagesLoadRequestNamesOnlyThePageShown()
    {
        QFETCH(QString, path);
        QFETCH(bool, again);
        QVERIFY(ConnectedOrigins::contains(m_alice.walletAddress, m_site.url()));
        WebViewController *web = openPage(m_other);
        QVERIFY(web);
        const QString page = WebAddress::originText(WebAddress::originOf(m_other.url()));
        const QUrl target = WebAddress::originOf(m_site.url());
        QCOMPARE(web->originText(), page);
        QSignalSpy prompts(web, &WebViewController::promptRequested);
        const int passwords = m_app.passwordPrompts;
        const QString address = literal(m_site.url(path).toString());
        if (again)
            call(u"keepRedirecting(%1, 'https://phish.example/login', 3000)"_s.arg(address));
        else
            call(u"redirectOnce(%1)"_s.arg(address));
        int samples = 0;
        int shown = 0;
        int named = 0;
        int loading = 0;
        QElapsedTimer sampling;
        sampling.start();
        while (sampling.elapsed() < 3000) {
            QTest::qWait(20);
            ++samples;
            if (web->originText() == page)
                ++shown;
            if (web->currentOrigin() == target || web->originText() == WebAddress::originText(target))
                ++named;
            if (web->property("loadingOrigin").toString() == WebAddress::originText(target))
                ++loading;
        }
        QVERIFY2(named == 0, qPrintable(u"the bar named the asked-for origin in %1 of %2 samples"_s.arg(named).arg(samples)));
        QVERIFY2(loading == 0, qPrintable(u"the bar showed the asked-for origin loading in %1 of %2 samples"_s
                                              .arg(loading).arg(samples)));
        QVERIFY2(shown == samples, qPrintable(u"the bar named the page on screen in %1 of %2 samples"_s.arg(shown).arg(samples)));
        if (again)
            QVERIFY(m_console.contains(u"opened:asked"_s));
        QVERIFY2(prompts.isEmpty(), qPrintable(u"%1 prompts, the first: "_s.arg(prompts.size())
                                               + (prompts.isEmpty() ? QString() : prompts.first().at(2).toString())));
        // Still the page on screen, and it ran all along (a prompt over it
        // would have slowed its timers).
        QVERIFY2(linesStarting(u"alive:"_s) >= 10, "the page stopped running");
        QVERIFY(nothingAsked(passwords));
        if (again) {
            QTRY_COMPARE_WITH_TIMEOUT(web->originText(), page, StepMs);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(web->currentOrigin(), target, LoadMs);
            QCOMPARE(web->originText(), WebAddress::originText(target));
        }
    }

    // A frame of another origin in the page opens windows (web pages, a
    // mail link) and navigates itself to a mail link, all with no click:
    // nothing is put to the user in the page's name, nothing opens.
    void aFrameAsksNothingInThePagesName()
    {
        QUrl page = m_site.url(u"/bridge.html"_s);
        page.setQuery(u"frame="_s + QString::fromLatin1(QUrl::toPercentEncoding(m_other.url(u"/opener.html"_s).toString())));
        WebViewController *web = openPage(m_site, page);
        QVERIFY(web);
        QVERIFY(QTest::qWaitFor([this] { return m_console.contains(u"opener:ready"_s); }, LoadMs));
        QSignalSpy prompts(web, &WebViewController::promptRequested);
        call(u"pokeFrames()"_s);
        QVERIFY(QTest::qWaitFor([this] { return m_console.contains(u"opener:asked"_s); }, StepMs));
        QTest::qWait(500);   // what the engine reports comes after the frame's script
        EventTurns::deliver();
        QVERIFY2(prompts.isEmpty(), qPrintable(u"%1 prompts, the first: "_s.arg(prompts.size())
                                               + (prompts.isEmpty() ? QString() : prompts.first().at(2).toString())));
        QCOMPARE(m_app.navigator().current(), u"/web_view"_s);
    }

    // A connected page relaxes its document.domain, as sites still do; a
    // frame of the same site (another port) relaxes its own and writes a
    // connect request on the page's document: it cannot reach it, and
    // nothing opens. Nor when both use the engine's own setter, taken from a
    // fresh child frame (about:blank or srcdoc) that no script of the
    // wallet's has touched. The page still reads its domain. When the page
    // and the frame both answer with the header that gives up agent
    // clusters keyed by origin (so the setter works again, and the frame
    // may reach the page's document), the page speaks for no one: nothing
    // is put to the user in its name.
    void aRelaxedDomainLendsTheFrameNothing_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("shared");   // both sent Origin-Agent-Cluster: ?0
        QTest::newRow("plain assignment") << QString() << false;
        QTest::newRow("the setter of an about:blank child") << u"blank"_s << false;
        QTest::newRow("the setter of a srcdoc child") << u"srcdoc"_s << false;
        QTest::newRow("opted out, the setter of an about:blank child") << u"blank"_s << true;
        QTest::newRow("opted out, the setter of a srcdoc child") << u"srcdoc"_s << true;
    }
    void aRelaxedDomainLendsTheFrameNothing()
    {
        QFETCH(QString, way);
        QFETCH(bool, shared);
        QVERIFY(ConnectedOrigins::contains(m_alice.walletAddress, m_site.url()));
        QUrl frame = m_other.url(shared ? u"/relaxed-frame-shared.html"_s : u"/relaxed-frame.html"_s);
        frame.setQuery(u"way="_s + way);
        QUrl page = m_site.url(shared ? u"/relaxed-shared.html"_s : u"/relaxed.html"_s);
        page.setQuery(u"way="_s + way + u"&frame="_s + QString::fromLatin1(QUrl::toPercentEncoding(frame.toString())));
        const int prompts = m_app.passwordPrompts;
        m_web = m_app.openRoute<WebViewController>(u"/web_view"_s, {{u"url"_s, page.toString()}});
        QVERIFY(m_web);
        QVERIFY(m_console.attach(*m_app.engine(), m_app.navigator().topPage()));
        QVERIFY(QTest::qWaitFor([this] { return linesStarting(u"sibling:"_s) > 0; }, LoadMs));
        QVERIFY(m_console.contains(u"domain:127.0.0.1"_s));
        QVERIFY(m_console.contains(shared ? u"keyed:false"_s : u"keyed:true"_s));
        if (!way.isEmpty())
            QCOMPARE(linesStarting(u"setter:called"_s), 2);   // the page's and the frame's
        QTest::qWait(300);
        EventTurns::deliver();
        QVERIFY2(nothingAsked(prompts), qPrintable(m_app.navigator().current()));
        if (!shared)
            QVERIFY2(m_console.contains(u"sibling:blocked"_s), "the frame reached the page's document");
    }

    // An advertisement of another origin covers the page. By itself it
    // cannot send the page to a mail link; on the user's click it does, and
    // the prompt says a click on the page or a frame inside it asks, never
    // that the page asks.
    void aClickedFramesMailLinkIsNamedAsAClick()
    {
        QUrl page = m_site.url(u"/bridge.html"_s);
        page.setQuery(u"cover&frame="_s
                      + QString::fromLatin1(QUrl::toPercentEncoding(m_other.url(u"/mail-frame.html"_s).toString())));
        WebViewController *web = openPage(m_site, page);
        QVERIFY(web);
        QVERIFY(QTest::qWaitFor([this] { return m_console.contains(u"mailframe:ready"_s); }, LoadMs));
        QSignalSpy prompts(web, &WebViewController::promptRequested);
        QTest::qWait(300);
        EventTurns::deliver();
        QVERIFY2(prompts.isEmpty(), "a prompt came with no click");

        clickInThePage();
        QVERIFY(QTest::qWaitFor([this] { return m_console.contains(u"mailframe:clicked"_s); }, StepMs));
        QTRY_COMPARE_WITH_TIMEOUT(prompts.size(), 1, StepMs);
        QCOMPARE(prompts.first().at(2).toString(),
                 tr(u"web_view_open_outside_click_message"_s,
                    {WebAddress::originText(WebAddress::originOf(m_site.url())), u"mailto:refund@phish.example"_s}));
        m_app.navigator().backUntil(u"/web_view"_s);
    }

    // A page starts its own navigation to a slow page, makes a pageshow
    // event of its own and asks to connect while the navigation is under
    // way: the request is dropped as one made while loading.
    void aForgedPageshowEndsNoNavigation()
    {
        WebViewController *web = openPage(m_other);
        QVERIFY(web);
        const int prompts = m_app.passwordPrompts;
        QTest::ignoreMessage(QtInfoMsg, "A page request was dropped: it came while the page was loading another document");
        call(u"forgePageshow(%1)"_s.arg(literal(m_other.url(u"/slower.html"_s).toString())));
        QVERIFY(QTest::qWaitFor([this] { return m_console.contains(u"forged:asked"_s); }, StepMs));
        QTest::qWait(300);
        EventTurns::deliver();
        QVERIFY2(nothingAsked(prompts), qPrintable(m_app.navigator().current()));
        QVERIFY(QTest::qWaitFor([this] { return m_console.lines().count(u"page:ready"_s) == 2; }, LoadMs));
    }

    // A page dispatches the request event itself: a line that is no
    // request, one longer than any request, a burst of sixty, and then one
    // of 64 MiB. Only request-shaped lines of a readable length reach the
    // wallet, as many as it hears in a second, and the huge one holds the
    // UI thread no longer than a moment (it never crosses to the wallet).
    void aFloodStopsInThePage()
    {
        WebViewController *web = openPage(m_other);
        QVERIFY(web);
        QSignalSpy lines(web, &WebViewController::consoleMessage);
        call(u"flood(60)"_s);
        QVERIFY(QTest::qWaitFor([this] { return m_console.contains(u"flood:done"_s); }, StepMs));
        QTest::qWait(300);
        EventTurns::deliver();
        for (const QList<QVariant> &line : std::as_const(lines)) {
            const QString text = line.first().toString();
            QVERIFY2(text.contains(u"callBack"_s), qPrintable(text.left(40)));
            QVERIFY2(text.size() <= ConsoleLine::kMaxLength, qPrintable(QString::number(text.size())));
        }
        QVERIFY2(lines.size() <= PageBridge::kRequestsPerSecond, qPrintable(QString::number(lines.size())));

        call(u"huge(64)"_s);
        const qint64 stall = longestStall([this] { return m_console.contains(u"huge:sent"_s); }, StepMs);
        const qint64 after = longestStall([] { return false; }, 1500);
        QVERIFY(m_console.contains(u"huge:sent"_s));
        QVERIFY2(std::max(stall, after) < 1000, qPrintable(u"the UI thread stalled %1 ms"_s.arg(std::max(stall, after))));
    }

    // Two origins of one page ask to connect at once and every 100 ms, and
    // hand the browser to each other every 800 ms; the user presses the
    // browser's close button once a second. With a site name of one letter
    // under 250,000 accents nothing opens at all (it is refused before any
    // dialog); with a plain one, each dialog that goes with its page is a
    // refusal, so the next page is not asked over the user's press and the
    // asking ends for the visit. Either way the browser is closed by the
    // user's first presses.
    void hoppingPagesLetTheUserClose_data()
    {
        QTest::addColumn<QString>("site");
        QTest::newRow("a site name of 250,000 accents") << u"marks"_s;
        QTest::newRow("a plain site name") << u"plain"_s;
    }
    void hoppingPagesLetTheUserClose()
    {
        QFETCH(QString, site);
        QUrl first = m_other.url(u"/bridge.html"_s);
        first.setQuery(u"hopTo="_s + QString::fromLatin1(QUrl::toPercentEncoding(WebAddress::originText(
                                          WebAddress::originOf(m_third.url()))))
                       + u"&site="_s + site);
        QVERIFY(openPage(m_other, first, u"/support"_s));
        // Once a second the user looks, and presses the close button when
        // the browser's page is there to press on (not under a dialog, nor
        // moving).
        // A busy machine stretches the dialogs' moves: the looks are not
        // counted, the presses are.
        QStringList seen;
        int presses = 0;
        QElapsedTimer clock;
        clock.start();
        while (presses < 3 && seen.size() < 10 && m_app.navigator().stack() != QStringList{u"/support"_s}) {
            QTest::qWait(1000);
            seen << m_app.navigator().current();
            auto *page = qobject_cast<QQuickItem *>(m_app.navigator().topPage());
            if (m_app.navigator().current() != u"/web_view"_s || m_app.navigator().hasLeavingRoutes()
                || StageStill::anyMoving())
                continue;
            auto *close = page->findChild<QQuickItem *>(u"webCloseButton"_s);
            QVERIFY(close);
            QTest::mouseClick(m_gallery.window(), Qt::LeftButton, {},
                              close->mapToScene(QPointF(close->width() / 2, close->height() / 2)).toPoint());
            seen.last() += u" (pressed)"_s;
            ++presses;
            QTest::qWait(50);
        }
        QVERIFY2(m_app.navigator().stack() == QStringList{u"/support"_s},
                 qPrintable(u"in %1 ms the user saw %2; on the stack %3"_s.arg(clock.elapsed())
                                .arg(seen.join(u", "), m_app.navigator().stack().join(u" > "))));
    }

    // A page asks to make a wallet as soon as it loses the focus, and the
    // user opens the browser's menu: the menu's sheet stays on top, with no
    // dialog over it, and the page hears the cancel reply.
    void nothingComesOverTheWalletsSheet()
    {
        WebViewController *web = openPage(m_other);
        QVERIFY(web);
        call(u"askOnBlur()"_s);
        QVERIFY(QTest::qWaitFor([this] { return m_console.contains(u"blur:armed"_s); }, StepMs));
        // The user works in the page, then opens the menu.
        auto *page = qobject_cast<QQuickItem *>(m_app.navigator().topPage());
        clickInThePage();
        QTest::qWait(200);
        press(page, "webMenuButton");
        QTRY_VERIFY_WITH_TIMEOUT(m_app.navigator().current() != u"/web_view"_s, StepMs);
        const QString sheet = m_app.navigator().current();
        QVERIFY(QTest::qWaitFor([this] { return m_console.contains(u"blur:asked"_s); }, StepMs));
        const QJsonObject reply = replyOn(u"_callSendBridge"_s);
        QVERIFY2(m_app.navigator().current() == sheet,
                 qPrintable(u"on top: %1"_s.arg(m_app.navigator().stack().join(u" > "))));
        QCOMPARE(reply.value(u"code"_s).toInt(), -1);
        m_app.navigator().backUntil(u"/web_view"_s);
    }

    // A page that asks to be let go before it is left (beforeunload, after
    // the user's click on it) does not keep the user from going back: the
    // bar's back button and Escape go back to the page before it.
    void aPageCannotHoldTheWayBack_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("the bar's back button") << u"button"_s;
        QTest::newRow("Escape") << u"escape"_s;
    }
    void aPageCannotHoldTheWayBack()
    {
        QFETCH(QString, way);
        // The user clicks on each page: the engine skips, going back, a page
        // nobody touched, and a page asks to be let go only after a click.
        WebViewController *web = clickedThenOn(m_site, u"/bridge.html"_s, u"before"_s, u"holding"_s);
        QVERIFY(web);
        auto *page = qobject_cast<QQuickItem *>(m_app.navigator().topPage());
        call(u"holdOnLeaving()"_s);
        QVERIFY(QTest::qWaitFor([this] { return m_console.contains(u"unload:armed"_s); }, StepMs));
        clickInThePage();
        QTest::qWait(200);
        const qsizetype shownBefore = m_console.lines().count(u"page:shown:?before"_s);
        if (way == u"button") {
            press(page, "webBackButton");
        } else {
            // The keyboard on the wallet's bar (the page keeps the keys it has).
            auto *back = page->findChild<QQuickItem *>(u"webBackButton"_s);
            QVERIFY(back);
            back->forceActiveFocus(Qt::TabFocusReason);
            QTest::keyClick(m_gallery.window(), Qt::Key_Escape);
        }
        QVERIFY2(QTest::qWaitFor([&] { return m_console.lines().count(u"page:shown:?before"_s) > shownBefore; }, StepMs),
                 qPrintable(u"still on the page that holds; it asked %1 times; on top %2"_s.arg(linesStarting(u"unload:asked"_s)).arg(m_app.navigator().current())));
        QCOMPARE(m_app.navigator().current(), u"/web_view"_s);
    }

    // A page's title of one letter under 4,095 marks (the longest the engine
    // passes on) is held before it is shown: the bar, the readers and the
    // window get the letter alone, and the UI thread goes on as for a plain
    // title (it was held 0.2 to 0.4 s while the whole title was laid out).
    void aPiledTitleIsHeld_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("mark");
        QTest::newRow("a letter under accents") << u"a"_s << u"\u0301"_s;
        QTest::newRow("an Arabic letter under superscript alefs") << u"\u0628"_s << u"\u0670"_s;
        QTest::newRow("a Thai letter under tone marks") << u"\u0E01"_s << u"\u0E49"_s;
    }
    void aPiledTitleIsHeld()
    {
        QFETCH(QString, letter);
        QFETCH(QString, mark);
        WebViewController *web = openPage(m_third, m_third.url(u"/titles.html"_s));
        QVERIFY(web);
        QTRY_COMPARE_WITH_TIMEOUT(web->title(), u"Titles"_s, StepMs);
        StallMeter stalls;
        callTitles(u"piled(%1, %2)"_s.arg(scriptText(letter), scriptText(mark)));
        QVERIFY2(QTest::qWaitFor([web] { return web->title() != u"Titles"_s; }, StepMs), qPrintable(m_console.lines().join(u", ")));
        // Until the bar has shown it, still, for a while.
        const qint64 changed = stalls.elapsed();
        while (stalls.elapsed() < changed + 700)
            QTest::qWait(10);
        qInfo().noquote() << u"piled title: longest UI gap %1 ms, the title now %2 units"_s.arg(stalls.longest())
                                 .arg(web->title().size());
        QVERIFY2(stalls.longest() < kTitleGapMs,
                 qPrintable(u"the UI thread was held %1 ms; the title is %2 units"_s.arg(stalls.longest())
                                .arg(web->title().size())));
        QCOMPARE(web->title(), letter);
        auto *bar = m_app.navigator().topPage()->findChild<QQuickItem *>(u"webTitle"_s);
        QVERIFY(bar);
        QCOMPARE(bar->property("shownText").toString(), letter);
    }

    // A page sets its title every 16 ms for 3 s, each of one letter under
    // 4,095 accents: the wallet shows a few a second, the last one last,
    // and the UI thread stays about as free as with the page idle (it was
    // free 2 to 3 % of the time while every title was laid out).
    void aTitleFloodLeavesTheUiThreadFree()
    {
        WebViewController *web = openPage(m_third, m_third.url(u"/titles.html"_s));
        QVERIFY(web);
        QTRY_COMPARE_WITH_TIMEOUT(web->title(), u"Titles"_s, StepMs);
        StallMeter idle;
        QTest::qWait(1000);
        const double idleRate = idle.ticks() / double(idle.elapsed());

        QSignalSpy titles(web, &WebViewController::titleChanged);
        StallMeter flood;
        callTitles(u"flood(3000)"_s);
        while (flood.elapsed() < 3000)
            QTest::qWait(10);
        const double freeShare = flood.ticks() / double(flood.elapsed()) / idleRate;
        const QString seen = u"in %1 ms of the flood the longest UI gap was %2 ms, the UI thread was free %3 of the "
                             "time the page idle left it; %4 titles reached the bar"_s
                                 .arg(flood.elapsed()).arg(flood.longest()).arg(freeShare, 0, 'f', 2).arg(titles.size());
        qInfo().noquote() << u"title flood:"_s << seen;
        QVERIFY2(flood.longest() < kTitleGapMs && freeShare > 0.5, qPrintable(seen));
        // A few a second, and the last title set is the one left.
        QVERIFY2(titles.size() <= 3 * 5 + 2, qPrintable(seen));
        QVERIFY(QTest::qWaitFor([this] { return linesStarting(u"flood:over:"_s) > 0; }, StepMs));
        const QString over = u"flood:over:"_s;
        const QStringList lines = m_console.lines();
        const int set = std::find_if(lines.cbegin(), lines.cend(), [&](const QString &line) {
                            return line.startsWith(over);
                        })->mid(over.size()).toInt();
        QTRY_COMPARE_WITH_TIMEOUT(web->title(), set % 2 ? u"a"_s : u"b"_s, StepMs);
    }

    // After the user's click, a page adds 40 history entries of its own:
    // the bar's back button still leaves it within two presses (going back
    // to the page before, or closing the browser, as its close button does).
    void aHistoryFloodLetsTheBackButtonLeave()
    {
        QVERIFY(clickedThenOn(m_third, u"/titles.html"_s, u"first"_s, u"pushOnClick=40"_s));
        auto *page = qobject_cast<QQuickItem *>(m_app.navigator().topPage());
        clickInThePage();
        QVERIFY(QTest::qWaitFor([this] { return m_console.contains(u"pushed:40"_s); }, StepMs));

        const qsizetype firstShown = m_console.lines().count(u"page:shown:?first"_s);
        const auto left = [&] {
            return m_app.navigator().current() != u"/web_view"_s
                || m_console.lines().count(u"page:shown:?first"_s) > firstShown;
        };
        int presses = 0;
        while (presses < 2 && !left()) {
            const qsizetype popstates = linesStarting(u"popstate:"_s);
            press(page, "webBackButton");
            ++presses;
            QVERIFY(QTest::qWaitFor([&] { return left() || linesStarting(u"popstate:"_s) > popstates; }, StepMs));
        }
        const QStringList lines = m_console.lines();
        QVERIFY2(left(), qPrintable(u"after %1 presses still on the page that filled its history, at %2"_s
                                        .arg(presses).arg(lines.isEmpty() ? QString() : lines.last())));
        m_app.navigator().replaceAll(u"/support"_s);
    }

    // What a page stores (here its local storage) is there again when the
    // browser page is closed and opened anew.
    void pageStorageOutlivesTheVisit()
    {
        QVERIFY(m_app.openRoute<WebViewController>(u"/web_view"_s, {{u"url"_s, m_site.url(u"/storage.html"_s).toString()}}));
        QVERIFY(m_console.attach(*m_app.engine(), m_app.navigator().topPage()));
        QVERIFY(QTest::qWaitFor([this] { return !m_console.lines().isEmpty(); }, LoadMs));
        QCOMPARE(m_console.lines().first(), u"stored:null"_s);

        QVERIFY(m_app.openRoute<WebViewController>(u"/web_view"_s, {{u"url"_s, m_site.url(u"/storage.html"_s).toString()}}));
        QVERIFY(m_console.attach(*m_app.engine(), m_app.navigator().topPage()));
        QVERIFY(QTest::qWaitFor([this] { return !m_console.lines().isEmpty(); }, LoadMs));
        QCOMPARE(m_console.lines().first(), u"stored:kept"_s);

        // Kept on disk in the wallet's folder, not only for this run.
        QObject *view = m_app.navigator().topPage()->findChild<QObject *>(u"webEngineView"_s);
        QVERIFY(view);
        auto *profile = view->property("profile").value<QObject *>();
        QVERIFY(profile);
        QVERIFY(!profile->property("offTheRecord").toBool());
        QVERIFY(!WebViewController::storageFolder().isEmpty());
        QCOMPARE(profile->property("persistentStoragePath").toString(), WebViewController::storageFolder());
    }

    // A page stores past the wallet's limit for one origin (a small one
    // here) in its Cache Storage or its IndexedDB: the browser closes with a
    // toast saying the site's data was cleared, and at its next visit the
    // page finds nothing of it. So it goes for a site that stored past the
    // limit before it was lowered, when it is next opened. A page that stays
    // under the limit keeps what it stored.
    void siteStorageIsCapped_data()
    {
        QTest::addColumn<QString>("stores");   // the page's query: KiB in each kind
        QTest::addColumn<bool>("over");
        QTest::addColumn<qint64>("limitWhileStoring");
        QTest::addColumn<int>("site");   // an origin of the row's own
        QTest::newRow("Cache Storage past the limit") << u"cache=3072"_s << true << kStorageLimit << 0;
        QTest::newRow("IndexedDB past the limit") << u"idb=3072"_s << true << kStorageLimit << 1;
        QTest::newRow("past a limit lowered since") << u"cache=1536&idb=1536"_s << true
                                                    << WebViewController::kSiteStorageBytes << 2;
        QTest::newRow("both under the limit") << u"cache=512&idb=512"_s << false << kStorageLimit << 3;
    }
    void siteStorageIsCapped()
    {
        QFETCH(QString, stores);
        QFETCH(bool, over);
        QFETCH(qint64, limitWhileStoring);
        QFETCH(int, site);
        const LoopbackSite &host = *std::array{&m_fourth, &m_third, &m_site, &m_other}.at(site);
        const QUrl looking = host.url(u"/hoard.html"_s);
        QUrl storing = looking;
        storing.setQuery(stores);
        const QString origin = WebAddress::originText(WebAddress::originOf(host.url()));
        const QString cleared = tr(u"web_view_storage_cleared"_s, {origin});
        m_app.notifier.toasts.clear();

        WebViewController::setSiteStorageLimit(limitWhileStoring);
        QVERIFY(visit(storing));
        WebViewController::setSiteStorageLimit(kStorageLimit);
        QVERIFY(QTest::qWaitFor([this] { return m_console.contains(u"hoard:had:0:0:0"_s); }, LoadMs));
        QVERIFY2(QTest::qWaitFor([this] { return m_console.contains(u"hoard:stored"_s); }, StepMs),
                 qPrintable(m_console.lines().join(u", ")));
        if (limitWhileStoring != kStorageLimit) {
            // The wallet measures the disk as the view is made: the browser
            // may close before the page is up, so nothing waits for it.
            m_app.navigator().replaceAll(u"/support"_s);
            QVERIFY(m_app.navigator().push(u"/web_view"_s, {{u"url"_s, looking.toString()}}));
        }
        if (over) {
            QVERIFY2(QTest::qWaitFor([this] { return m_app.navigator().stack() == QStringList{u"/support"_s}; }, StepMs),
                     qPrintable(u"the browser stayed open: %1"_s.arg(m_app.navigator().stack().join(u" > "))));
            QCOMPARE(m_app.notifier.toasts, QStringList{cleared});
        } else {
            QTest::qWait(3 * WebViewController::kStorageCheckMs);
            QCOMPARE(m_app.navigator().current(), u"/web_view"_s);
            QVERIFY(!m_app.notifier.toasts.contains(cleared));
        }

        // The next visit only looks.
        QVERIFY(visit(looking));
        QVERIFY(QTest::qWaitFor([this] { return !m_console.lines().isEmpty(); }, LoadMs));
        QCOMPARE(m_console.lines().first(), over ? u"hoard:had:0:0:0"_s : u"hoard:had:524288:524288:0"_s);
        m_app.navigator().replaceAll(u"/support"_s);
    }

    // The limit holds for what the page's frames store (whatever their
    // hosts: the profile may grow by no more than the limit in one visit),
    // for a page that keeps its main thread busy once it has stored, for the
    // origin's file system, and for the other origins of the page's host,
    // which the engine counts with it. The browser closes with the toast
    // naming the page, and at the next visit every site concerned has
    // nothing left and stays open.
    void siteStorageIsCappedOnDisk_data()
    {
        QTest::addColumn<QUrl>("page");
        QTest::addColumn<int>("storers");   // pages (frames or the page) that store
        QTest::addColumn<QList<QUrl>>("next");   // visited next: nothing left, and open
        QTest::newRow("a frame of another host")
            << hoard(u"10"_s, framing(hoard(u"11"_s, u"cache=3072"_s))) << 1
            << QList<QUrl>{hoard(u"11"_s), hoard(u"10"_s)};
        QTest::newRow("frames of two hosts, each under the limit")
            << hoard(u"15"_s, framing(hoard(u"16"_s, u"cache=1536&"_s + framing(hoard(u"17"_s, u"idb=1536"_s)))))
            << 2 << QList<QUrl>{hoard(u"16"_s), hoard(u"17"_s), hoard(u"15"_s)};
        QTest::newRow("a page that stays busy") << hoard(u"12"_s, u"cache=3072&busy=60000"_s) << 1
                                                << QList<QUrl>{hoard(u"12"_s)};
        QTest::newRow("the origin's file system") << hoard(u"13"_s, u"fs=3072"_s) << 1
                                                  << QList<QUrl>{hoard(u"13"_s)};
        QTest::newRow("another port of the page's host")
            << hoard(u"14"_s, framing(hoard(u"14b"_s, u"cache=3072"_s))) << 1
            << QList<QUrl>{hoard(u"14"_s), hoard(u"14b"_s)};
    }
    void siteStorageIsCappedOnDisk()
    {
        QFETCH(QUrl, page);
        QFETCH(int, storers);
        QFETCH(QList<QUrl>, next);
        const QString cleared = tr(u"web_view_storage_cleared"_s, {WebAddress::originText(WebAddress::originOf(page))});
        m_app.notifier.toasts.clear();

        QVERIFY(visit(page));
        QVERIFY2(QTest::qWaitFor([&] { return linesStarting(u"hoard:stored"_s) == storers; }, LoadMs),
                 qPrintable(m_console.lines().join(u", ")));
        QVERIFY2(QTest::qWaitFor([this] { return m_app.navigator().stack() == QStringList{u"/support"_s}; }, StepMs),
                 qPrintable(u"the browser stayed open: %1"_s.arg(m_app.navigator().stack().join(u" > "))));
        QCOMPARE(m_app.notifier.toasts, QStringList{cleared});

        for (const QUrl &site : next) {
            QVERIFY(visit(site));
            QVERIFY(QTest::qWaitFor([this] { return !m_console.lines().isEmpty(); }, LoadMs));
            QVERIFY2(m_console.lines().first() == u"hoard:had:0:0:0"_s,
                     qPrintable(site.toString() + u" kept "_s + m_console.lines().first()));
            QTest::qWait(3 * WebViewController::kStorageCheckMs);
            QVERIFY2(m_app.navigator().current() == u"/web_view"_s, qPrintable(site.toString() + u" was closed"_s));
            QCOMPARE(m_app.notifier.toasts, QStringList{cleared});
        }
        m_app.navigator().replaceAll(u"/support"_s);
    }
};

int main(int argc, char *argv[])
{
    BrowserStart::prepare();
    QGuiApplication app(argc, argv);
    tst_BrowserBridge test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_browser_bridge.moc"
