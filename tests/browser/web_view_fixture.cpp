/*
 * Runs the wallet's pages against a local chain and four loopback sites, and lets a test act on a
 * real web view by clicks and scripts. start() comes first, since it fills the sites and adds the
 * wallets. openPage() then sets m_web, which call() needs, and rewinds m_read, from which
 * replyOn() reads on. What a page does comes back as console lines, and its answers have the form
 * "reply:function:json". Waits are bounded by LoadMs while a page loads and by StepMs afterwards.
 */
#include "web_view_fixture.h"

#include "app/global_data_sp.h"
#include "bridge/page_bridge.h"
#include "shell/kit_bridge_dialogs.h"
#include "support/stage_still.h"

#include <QFile>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

// An unreadable file gives the same empty array as an empty one, which start() takes as a sign
// that the pages are missing.
QByteArray WebViewFixture::pageFile(const char *name)
{
    QFile file(QStringLiteral(BROWSER_PAGES_DIR "/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString WebViewFixture::literal(const QString &text)
{
    return u'\'' + QString(text).replace(u'\\', u"\\\\"_s).replace(u'\'', u"\\'"_s) + u'\'';
}

bool WebViewFixture::start(QString *error)
{
    const QByteArray html = pageFile("bridge.html");
    const QByteArray script = pageFile("bridge.js");
    const QByteArray intruder = pageFile("intruder.html");
    if (html.isEmpty() || script.isEmpty() || intruder.isEmpty()) {
        *error = u"the pages are missing from " BROWSER_PAGES_DIR ""_s;
        return false;
    }
    // The four sites serve the same paths, so a test can change the origin without changing the
    // page.
    for (LoopbackSite *site : {&m_site, &m_other, &m_third, &m_fourth}) {
        if (!site->isListening()) {
            *error = u"a loopback site cannot listen"_s;
            return false;
        }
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
        // The page logs the stored value before it writes one: "stored:null" on a first visit,
        // "stored:kept" on a later one whose storage survived.
        site->add(u"/storage.html"_s, "<!doctype html><script>console.log('stored:' + localStorage.getItem('visit'));"
                                      "localStorage.setItem('visit', 'kept');</script>");
    }

    if (!m_app.start(error))
        return false;
    GlobalDataSp::putIsNetSelected();   // no network prompt over the pages
    // Bob is added without being selected, which leaves that place to Alice. Her 10 * kCoin come
    // to 10000000000 units.
    m_bob = m_app.addWallet({.name = u"Bob"_s, .select = false});
    m_alice = m_app.addWallet({.name = u"Alice"_s, .units = 10 * kCoin});
    if (!PageFixture::storeInstances()) {
        *error = u"the chain's instances were not stored"_s;
        return false;
    }
    m_app.useQmlPages();
    KitBridgeDialogs::install(m_app.engine());
    m_gallery.show(m_app.engine());
    return true;
}

void WebViewFixture::leaveAfterFailure()
{
    // Called from cleanup(), currentTestFailed() still speaks of the row that has just run. A row
    // that passed keeps its pages as they are.
    if (QTest::currentTestFailed() && m_app.navigator().current() != u"/web_view"_s)
        m_app.navigator().backUntil(u"/web_view"_s);
}

WebViewController *WebViewFixture::openPage(const LoopbackSite &site, const QUrl &address, const QString &under)
{
    m_read = 0;
    const QUrl page = address.isEmpty() ? site.url(u"/bridge.html"_s) : address;
    const QVariantMap arguments{{u"url"_s, page.toString()}};
    if (under.isEmpty()) {
        m_web = m_app.openRoute<WebViewController>(u"/web_view"_s, arguments);
    } else {
        // The whole stack gives way to `under` before the push, so going back from the web view
        // lands on that route.
        m_app.navigator().replaceAll(under);
        m_web = m_app.navigator().push(u"/web_view"_s, arguments) ? m_app.top<WebViewController>() : nullptr;
    }
    WebViewController *web = m_web;
    if (!web || !m_console.attach(*m_app.engine(), m_app.navigator().topPage()))
        return nullptr;
    // The script's own line can come before the load has ended, so both are awaited, then the
    // origin. Each wait has its own LoadMs, so a page may take up to 180 s before the last one
    // gives up.
    if (!LoopWait::until([this] { return m_console.contains(u"page:ready"_s); }, LoadMs))
        return nullptr;
    if (!LoopWait::until([web] { return !web->loading(); }, LoadMs))
        return nullptr;
    // Scripts go to the page once its document has said it is there.
    if (!LoopWait::until([web] { return !web->currentOrigin().isEmpty(); }, LoadMs))
        return nullptr;
    return web;
}

bool WebViewFixture::visit(const QUrl &address)
{
    m_app.navigator().replaceAll(u"/support"_s);
    // The console is attached only after the push succeeded, because it listens to whatever page
    // is on top. m_web is left alone here: call() needs a page from openPage().
    return m_app.navigator().push(u"/web_view"_s, {{u"url"_s, address.toString()}})
        && m_console.attach(*m_app.engine(), m_app.navigator().topPage());
}

WebViewController *WebViewFixture::clickedThenOn(const LoopbackSite &site, const QString &path, const QString &first,
                                                 const QString &second)
{
    QUrl opened = site.url(path);
    opened.setQuery(first);
    QUrl next = site.url(path);
    next.setQuery(second);
    WebViewController *web = openPage(site, opened, u"/support"_s);
    if (!web)
        return nullptr;
    // The click must come before the script below, so that the first page has had its user
    // activation when it moves on by itself.
    clickInThePage();
    LoopWait::wait(200);
    web->runScript(u"location.href = "_s + literal(next.toString()), web->currentOrigin());
    // With the query "step=2" this waits for "page:shown:?step=2". The first page cannot satisfy
    // it as long as the two queries differ.
    if (!LoopWait::until([&] { return m_console.contains(u"page:shown:?"_s + second); }, LoadMs)
        || !LoopWait::until([web] { return !web->loading(); }, LoadMs))
        return nullptr;
    return web;
}

QString WebViewFixture::connectPage(const LoopbackSite &site)
{
    if (!openPage(site))
        return {};
    // One arg() call fills in both texts, so a %2 inside the first would stay as it is.
    call(u"connect(%1, %2)"_s.arg(literal(kProject), literal(kArgs)));
    QQuickItem *shown = dialog(PageBridge::kConnectDialog);
    if (!shown)
        return {};
    // The password is queued before the press, since the prompt that takes it follows from that
    // press.
    m_app.passwordEntries << CoreFixture::kPassword;
    press(shown, "rightButton");
    return replyOn(u"_walletConnectBridge"_s).value(u"sign"_s).toString();
}

// `script` is the tail of an expression: connect('a', 'b') runs as window.bridgePage.connect('a',
// 'b'). A failed QVERIFY returns from this function alone.
void WebViewFixture::call(const QString &script)
{
    QVERIFY(m_web);
    m_web->runScript(u"window.bridgePage."_s + script, m_web->currentOrigin());
}

QJsonObject WebViewFixture::replyOn(const QString &function)
{
    const QString head = u"reply:"_s + function + u':';
    QJsonObject reply;
    const bool came = LoopWait::until([&] {
        const QStringList lines = m_console.lines();
        // m_read only moves forward, and lines passed over are not looked at again, so answers are
        // to be asked for in the order they arrive. If "a" answered before "b", asking for "b"
        // first loses the answer of "a".
        for (; m_read < lines.size(); ++m_read) {
            if (lines.at(m_read).startsWith(head)) {
                // The increment steps past the line taken, because the return skips the loop's
                // own. Text that is no JSON object gives an empty object, just as a timeout does.
                reply = QJsonDocument::fromJson(lines.at(m_read++).mid(head.size()).toUtf8()).object();
                return true;
            }
        }
        return false;
    }, StepMs);
    return came ? reply : QJsonObject();
}

QQuickItem *WebViewFixture::dialog(const QString &name)
{
    if (!LoopWait::until([&] { return m_app.navigator().current() == name; }, StepMs))
        return nullptr;
    if (!StageStill::wait())
        return nullptr;
    auto *shown = qobject_cast<QQuickItem *>(m_app.navigator().topPage());
    // A dialog a page caused takes presses once it has stood a while.
    const auto armed = [shown] {
        // A page without an "armed" property gives an invalid variant and counts as ready.
        const QVariant armed = shown->property("armed");
        return !armed.isValid() || armed.toBool();
    };
    if (!shown || !LoopWait::until(armed, StepMs))
        return nullptr;
    return shown;
}

void WebViewFixture::press(QQuickItem *dialog, const char *button)
{
    QVERIFY(dialog);
    auto *item = dialog->findChild<QQuickItem *>(QLatin1String(button));
    QVERIFY2(item, button);
    // The centre is worked out only once the button has been laid out; before that its size could
    // be zero and the click would miss.
    LOOP_TRY_VERIFY(item->isVisible() && item->width() > 0, 5000);
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(m_gallery.window(), Qt::LeftButton, {}, centre.toPoint());
}

void WebViewFixture::clickInThePage()
{
    auto *view = m_app.navigator().topPage()->findChild<QQuickItem *>(u"webEngineView"_s);
    QVERIFY(view);
    WebViewController *web = m_app.top<WebViewController>();
    QVERIFY(web);
    const QPoint middle = view->mapToScene(QPointF(view->width() / 2, view->height() / 2)).toPoint();
    for (int tries = 0; tries < 10; ++tries) {
        // Earlier tries leave their lines on the console, so the wait is for one more than before:
        // with 3 lines there, for the fourth.
        const qsizetype asked = linesStarting(u"page:active:"_s);
        QTest::mouseClick(m_gallery.window(), Qt::LeftButton, {}, middle);
        web->runScript(u"console.log('page:active:' + navigator.userActivation.hasBeenActive)"_s, web->currentOrigin());
        QVERIFY(LoopWait::until([&] { return linesStarting(u"page:active:"_s) > asked; }, StepMs));
        // hasBeenActive stays true once the document has been activated, so it does not matter how
        // long after the click the script runs. The wait above ensures the line that constLast()
        // needs.
        if (m_console.lines().filter(u"page:active:"_s).constLast() == u"page:active:true"_s)
            return;
        LoopWait::wait(100);
    }
    QFAIL("the page never took the click");
}

// True when nothing is up. A dialog would be the current route in place of "/web_view", and a
// password prompt would have raised the count above `prompts`.
bool WebViewFixture::nothingAsked(int prompts)
{
    return m_app.navigator().current() == u"/web_view"_s && m_app.passwordPrompts == prompts;
}

qsizetype WebViewFixture::linesStarting(const QString &head) const
{
    const QStringList lines = m_console.lines();
    return std::count_if(lines.cbegin(), lines.cend(), [&](const QString &line) { return line.startsWith(head); });
}

Json WebViewFixture::settledTx(const QString &hash) const
{
    Json settled;
    const bool done = LoopWait::until([&] {
        const auto reply = DevnetProcess::call(m_app.chain.base("scan") + u"/api/v1/tx/detail?hash="_s + hash, nullptr);
        const Json &data = reply.json.is_object() ? reply.json.value("data", Json()) : Json();
        // A reply without a record, or one whose status is absent or not 1, means asking again
        // until StepMs runs out. The caller then gets a null Json.
        if (!data.is_object() || data.value("status", 0) != 1)
            return false;
        settled = data;
        return true;
    }, StepMs);
    return done ? settled : Json();
}

// Asks once and does not wait, so a transfer should be settled (settledTx()) before its effect is
// read here. A failed call, no TOVC row or an unreadable amount all give a default Decimal; of
// several TOVC rows the last one counts.
Decimal WebViewFixture::balanceOf(const QString &address) const
{
    const auto reply = DevnetProcess::call(m_app.chain.base("scan")
                                               + u"/api/v1/getUsedTokenBalanceDetail?instanceId=1&address="_s + address
                                               + u"&raw=true"_s,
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

QString WebViewFixture::translated(const QString &key, const QVariantList &args) const
{
    return args.isEmpty() ? Translator::instance().translate(key) : Translator::instance().translate(key, args);
}
