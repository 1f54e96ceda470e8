// A request speaks only for the document that wrote it, here on a DApp
// (pages/bridge.html) the wallet has connected, over the local chain: a
// frame of another origin embedded in the connected page, writing requests
// that name a script of the page as their source, opens nothing; nor does a
// page that asked the wallet to load another one and keeps writing, in that
// one's name, while it comes. The bar and the prompts name only the document
// on screen: a page that keeps the wallet loading another origin's address
// is never named as that origin, and a window no click asked for is offered
// to no one. A page's document.domain stays its own, so a sibling frame
// cannot reach it; a pageshow event the page makes ends no navigation; and
// what a page floods the request event with stops in the page.

#include "bridge/page_bridge.h"
#include "flows/connected_origins.h"
#include "pages/ecology/web_address.h"
#include "support/event_turns.h"
#include "support/stall_meter.h"
#include "web_view_fixture.h"

#include <QElapsedTimer>
#include <QSignalSpy>

#include <functional>

using namespace Qt::StringLiterals;

class tst_BrowserImpostors : public QObject, protected WebViewFixture
{
    Q_OBJECT

    // The longest time the UI thread went without running a 10 ms timer
    // until `done` holds or `ms` have passed.
    static qint64 longestStall(const std::function<bool()> &done, int ms)
    {
        StallMeter stalls;
        while (!done() && stalls.elapsed() < ms)
            LoopWait::wait(10);
        return stalls.longest();
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(start(&error), qPrintable(error));
        // The page the others speak for, connected as the user does.
        QVERIFY(!connectPage(m_site).isEmpty());
    }

    void cleanup() { leaveAfterFailure(); }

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
        QVERIFY(LoopWait::until([this] { return m_console.contains(u"intruder:asked"_s); }, LoadMs));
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
        QVERIFY(LoopWait::until([&] { return web->currentOrigin() == WebAddress::originOf(m_site.url()); }, LoadMs));
        QVERIFY(LoopWait::until([this] { return m_console.lines().count(u"page:ready"_s) == 2; }, LoadMs));
        EventTurns::deliver();
        QVERIFY2(nothingAsked(prompts), qPrintable(m_app.navigator().current()));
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
            LoopWait::wait(20);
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
            LOOP_TRY_COMPARE(web->originText(), page, StepMs);
        } else {
            LOOP_TRY_COMPARE(web->currentOrigin(), target, LoadMs);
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
        QVERIFY(LoopWait::until([this] { return m_console.contains(u"opener:ready"_s); }, LoadMs));
        QSignalSpy prompts(web, &WebViewController::promptRequested);
        call(u"pokeFrames()"_s);
        QVERIFY(LoopWait::until([this] { return m_console.contains(u"opener:asked"_s); }, StepMs));
        LoopWait::wait(500);   // what the engine reports comes after the frame's script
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
        QVERIFY(LoopWait::until([this] { return linesStarting(u"sibling:"_s) > 0; }, LoadMs));
        QVERIFY(m_console.contains(u"domain:127.0.0.1"_s));
        QVERIFY(m_console.contains(shared ? u"keyed:false"_s : u"keyed:true"_s));
        if (!way.isEmpty())
            QCOMPARE(linesStarting(u"setter:called"_s), 2);   // the page's and the frame's
        LoopWait::wait(300);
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
        QVERIFY(LoopWait::until([this] { return m_console.contains(u"mailframe:ready"_s); }, LoadMs));
        QSignalSpy prompts(web, &WebViewController::promptRequested);
        LoopWait::wait(300);
        EventTurns::deliver();
        QVERIFY2(prompts.isEmpty(), "a prompt came with no click");

        clickInThePage();
        QVERIFY(LoopWait::until([this] { return m_console.contains(u"mailframe:clicked"_s); }, StepMs));
        LOOP_TRY_COMPARE(prompts.size(), 1, StepMs);
        QCOMPARE(prompts.first().at(2).toString(),
                 translated(u"web_view_open_outside_click_message"_s,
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
        QVERIFY(LoopWait::until([this] { return m_console.contains(u"forged:asked"_s); }, StepMs));
        LoopWait::wait(300);
        EventTurns::deliver();
        QVERIFY2(nothingAsked(prompts), qPrintable(m_app.navigator().current()));
        QVERIFY(LoopWait::until([this] { return m_console.lines().count(u"page:ready"_s) == 2; }, LoadMs));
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
        QVERIFY(LoopWait::until([this] { return m_console.contains(u"flood:done"_s); }, StepMs));
        LoopWait::wait(300);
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
};

WEB_VIEW_TEST_MAIN(tst_BrowserImpostors)

#include "tst_browser_impostors.moc"
