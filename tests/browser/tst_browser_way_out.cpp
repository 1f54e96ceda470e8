// A page cannot hold the user in the browser (pages/bridge.html and
// pages/titles.html on loopback origins, over the local chain): a page that
// asks again after every no, hops from origin to origin asking, keeps asking
// to open links outside or for permissions, or hands the browser to another
// page and back, leaves the close button to the user's first presses;
// nothing of a page's comes over the wallet's own sheet; and a page's
// beforeunload keeps no one from going back, nor do the history entries a
// page adds of its own.

#include "flows/connected_origins.h"
#include "bridge/page_bridge.h"
#include "pages/ecology/web_address.h"
#include "support/event_turns.h"
#include "support/stage_still.h"
#include "web_view_fixture.h"

#include <QElapsedTimer>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

class tst_BrowserWayOut : public QObject, protected WebViewFixture
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(start(&error), qPrintable(error));
    }

    void cleanup() { leaveAfterFailure(); }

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
            LoopWait::wait(300);   // the user's next press
            QVERIFY2(m_app.navigator().current() == u"/web_view"_s,
                     qPrintable(u"after refusal %1: %2"_s.arg(refusal).arg(m_app.navigator().current())));
        }
        const QString told = translated(u"bridge_refused_for_visit"_s, {BridgeOrigin::key(m_other.url())});
        LOOP_TRY_COMPARE(m_app.notifier.toasts.count(told), 1, StepMs);
        LoopWait::wait(PageBridge::kRefusalPauseMs + 500);
        QCOMPARE(m_app.navigator().current(), u"/web_view"_s);
        QCOMPARE(m_app.passwordPrompts, prompts);

        // Nor does a prompt to open a link outside come in its place.
        QSignalSpy outside(m_web.data(), &WebViewController::promptRequested);
        call(u"keepOpening('https://phish.example/claim')"_s);
        LoopWait::wait(1500);
        QVERIFY2(outside.isEmpty(), qPrintable(u"%1 prompts to open a link outside"_s.arg(outside.size())));
        QCOMPARE(m_app.navigator().current(), u"/web_view"_s);

        auto *page = qobject_cast<QQuickItem *>(m_app.navigator().topPage());
        press(page, "webCloseButton");
        LOOP_TRY_COMPARE(m_app.navigator().stack(), QStringList{u"/support"_s}, StepMs);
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
                QVERIFY(LoopWait::until([&] {
                    return m_console.lines().count(u"page:ready"_s) > ready && web->currentOrigin() == origin;
                }, LoadMs));
            }
            // The page asks on: an overlay comes, or none within 4 s.
            if (LoopWait::until([this] { return m_app.navigator().current() != u"/web_view"_s; }, 4000)) {
                overlays << BridgeOrigin::key(origin);
                LoopWait::wait(100);   // the user reads, then says no to all it shows
                m_app.navigator().backUntil(u"/web_view"_s);
            }
        }
        QCOMPARE(overlays, (QStringList{BridgeOrigin::key(m_other.url()), BridgeOrigin::key(m_third.url()),
                                        BridgeOrigin::key(m_fourth.url())}));
        if (keep == u"open"_s)
            QCOMPARE(prompts.size(), 3);
        const QString told = translated(u"bridge_refused_for_visit"_s, {BridgeOrigin::key(m_fourth.url())});
        QCOMPARE(m_app.notifier.toasts.count(told), 1);
        LoopWait::wait(1000);
        QCOMPARE(m_app.navigator().current(), u"/web_view"_s);

        auto *page = qobject_cast<QQuickItem *>(m_app.navigator().topPage());
        press(page, "webCloseButton");
        LOOP_TRY_COMPARE(m_app.navigator().stack(), QStringList{u"/support"_s}, StepMs);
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
            LOOP_TRY_VERIFY(!prompts.isEmpty(), StepMs);
            if (sinceNo.isValid())
                QVERIFY2(sinceNo.elapsed() >= 900,
                         qPrintable(u"prompt %1 came %2 ms after a no"_s.arg(prompt).arg(sinceNo.elapsed())));
            LoopWait::wait(600);   // the page asks ten times meanwhile
            QVERIFY2(prompts.size() == 1, qPrintable(u"%1 prompts at once"_s.arg(prompts.size())));
            QVERIFY(prompts.first().at(2).toString().contains(u"https://phish.example/claim"_s));
            prompts.clear();
            m_app.navigator().backUntil(u"/web_view"_s);
            sinceNo.start();
        }
        LoopWait::wait(2000);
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
        QVERIFY(LoopWait::until([this] { return m_console.contains(u"permissions:asked"_s); }, StepMs));
        LOOP_TRY_VERIFY(asked.size() >= 1, StepMs);
        LoopWait::wait(1000);   // every request of the page has come
        QCOMPARE(asked.size(), 1);
        QVERIFY(answered.size() >= 1);   // the others were refused at once
        // Each prompt allowed as it comes (a no would be a refusal of the
        // visit), the next asked once it is answered.
        const auto allow = [&] {
            if (!asked.isEmpty())
                web->answerPrompt(asked.last().at(0).toInt(), true);
            m_app.navigator().backUntil(u"/web_view"_s);
            LoopWait::wait(50);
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
                 QStringList{translated(u"web_view_too_many_permissions"_s, {WebAddress::originText(origin)})});
        QCOMPARE(m_app.navigator().current(), u"/web_view"_s);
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
            LoopWait::wait(1000);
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
            LoopWait::wait(50);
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
        QVERIFY(LoopWait::until([this] { return m_console.contains(u"blur:armed"_s); }, StepMs));
        // The user works in the page, then opens the menu.
        auto *page = qobject_cast<QQuickItem *>(m_app.navigator().topPage());
        clickInThePage();
        LoopWait::wait(200);
        press(page, "webMenuButton");
        LOOP_TRY_VERIFY(m_app.navigator().current() != u"/web_view"_s, StepMs);
        const QString sheet = m_app.navigator().current();
        QVERIFY(LoopWait::until([this] { return m_console.contains(u"blur:asked"_s); }, StepMs));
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
        QVERIFY(LoopWait::until([this] { return m_console.contains(u"unload:armed"_s); }, StepMs));
        clickInThePage();
        LoopWait::wait(200);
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
        QVERIFY2(LoopWait::until([&] { return m_console.lines().count(u"page:shown:?before"_s) > shownBefore; }, StepMs),
                 qPrintable(u"still on the page that holds; it asked %1 times; on top %2"_s.arg(linesStarting(u"unload:asked"_s)).arg(m_app.navigator().current())));
        QCOMPARE(m_app.navigator().current(), u"/web_view"_s);
    }

    // After the user's click, a page adds 40 history entries of its own:
    // the bar's back button still leaves it within two presses (going back
    // to the page before, or closing the browser, as its close button does).
    void aHistoryFloodLetsTheBackButtonLeave()
    {
        QVERIFY(clickedThenOn(m_third, u"/titles.html"_s, u"first"_s, u"pushOnClick=40"_s));
        auto *page = qobject_cast<QQuickItem *>(m_app.navigator().topPage());
        clickInThePage();
        QVERIFY(LoopWait::until([this] { return m_console.contains(u"pushed:40"_s); }, StepMs));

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
            QVERIFY(LoopWait::until([&] { return left() || linesStarting(u"popstate:"_s) > popstates; }, StepMs));
        }
        const QStringList lines = m_console.lines();
        QVERIFY2(left(), qPrintable(u"after %1 presses still on the page that filled its history, at %2"_s
                                        .arg(presses).arg(lines.isEmpty() ? QString() : lines.last())));
        m_app.navigator().replaceAll(u"/support"_s);
    }
};

WEB_VIEW_TEST_MAIN(tst_BrowserWayOut)

#include "tst_browser_way_out.moc"
