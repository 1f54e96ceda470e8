// The in-app browser with a real web view, against pages served on loopback
// by this test: the page loads under the app bar with its title and origin,
// the loading view goes at full progress, the document-start script is in
// the main frame only (an embedded frame of another origin has none), no
// console line reaches the bridge's signal as a request, scripts
// run only while their origin is shown (also when the page has moved on
// between the check and the run), back goes back in the page, and the visit
// stores one history row with the page's icon. The browser and its sheet
// are photographed and checked.

#include "browser/browser_start.h"
#include "pages/ecology/web_address.h"
#include "pages/ecology/web_view_controller.h"
#include "pages/page_fixture.h"
#include "page_console.h"
#include "support/gallery.h"
#include "support/loop_wait.h"
#include "support/loopback_site.h"

#include <QAccessible>
#include <QFile>
#include <QGuiApplication>
#include <QSignalSpy>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

constexpr int LoadMs = 30000;

QByteArray pageFile(const char *name)
{
    QFile file(QStringLiteral(BROWSER_PAGES_DIR "/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}

class tst_BrowserGallery : public QObject
{
    Q_OBJECT

    PageFixture m_app;
    Gallery m_gallery{800};   // its window goes before the fixture's engine
    LoopbackSite m_site;
    LoopbackSite m_other;     // another origin: another port
    PageConsole m_console;    // what the page writes, every frame
    QStringList m_requests;   // what reached the bridge's signal

    QString dappAddress() const
    {
        return m_site.url(u"/dapp.html"_s).toString() + u"?frame="_s
            + QString::fromLatin1(QUrl::toPercentEncoding(m_other.url(u"/frame.html"_s).toString()));
    }

    WebViewController *browser() { return m_app.controller<WebViewController>(); }

    WebViewController *openDapp()
    {
        m_requests.clear();
        if (!m_app.navigator().replaceAll(u"/web_view"_s, {{u"url"_s, dappAddress()}}))
            return nullptr;
        WebViewController *opened = browser();
        if (!opened || !m_console.attach(*m_app.engine(), m_app.navigator().topPage()))
            return nullptr;
        connect(opened, &WebViewController::consoleMessage, this, [this](const QString &line) { m_requests << line; });
        return opened;
    }

private slots:
    void initTestCase()
    {
        for (const char *name : {"dapp.html", "dapp.js", "frame.html", "second.html"})
            QVERIFY2(!pageFile(name).isEmpty(), name);
        m_site.add(u"/dapp.html"_s, pageFile("dapp.html"));
        m_site.add(u"/dapp.js"_s, pageFile("dapp.js"), "text/javascript");
        m_other.add(u"/frame.html"_s, pageFile("frame.html"));
        m_other.add(u"/second.html"_s, pageFile("second.html"));
        QVERIFY(m_site.isListening() && m_other.isListening());

        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
        GlobalDataSp::putIsNetSelected();   // no network prompt over the pages
        m_app.useQmlPages();
        m_gallery.show(m_app.engine());
    }

    void loadsTheLoopbackPage()
    {
        WebViewController *web = openDapp();
        QVERIFY(web);
        LOOP_TRY_COMPARE(web->title(), u"Loopback DApp"_s, LoadMs);
        LOOP_TRY_VERIFY(!web->loading(), LoadMs);
        QCOMPARE(web->progress(), 1.0);
        QCOMPARE(web->currentOrigin(), WebAddress::originOf(m_site.url()));

        // The document-start script defined the handlers in the main frame,
        // and in the frame of another origin there are none. Neither line
        // is a request.
        LOOP_TRY_VERIFY(m_console.contains(u"handlers:object:function"_s), LoadMs);
        LOOP_TRY_VERIFY(m_console.contains(u"frame:undefined"_s), LoadMs);
        QVERIFY(m_requests.isEmpty());
        // The bar names the page's origin under its title.
        auto *origin = m_app.navigator().topPage()->findChild<QQuickItem *>(u"webOrigin"_s);
        QVERIFY(origin);
        QVERIFY(origin->isVisible());
        QCOMPARE(origin->property("origin").toString(), WebAddress::originText(WebAddress::originOf(m_site.url())));

        auto *loading = m_app.navigator().topPage()->findChild<QQuickItem *>(u"webLoadingView"_s);
        QVERIFY(loading);
        QVERIFY(!loading->isVisible());
        m_gallery.photograph(u"web_view"_s, qobject_cast<QQuickItem *>(m_app.navigator().topPage()));
    }

    // A screen reader reaches what the page shows, not just a blank
    // document.
    void pageContentReachesReaders()
    {
        QAccessible::setActive(true);
        const auto guard = qScopeGuard([] { QAccessible::setActive(false); });
        QQuickItem *view = m_app.navigator().topPage()->findChild<QQuickItem *>(u"webEngineView"_s);
        QVERIFY(view);
        // The page's heading, read below the view (the bar shows the same
        // words as the page's title).
        const auto pageText = [&] {
            QStringList texts;
            const std::function<void(QAccessibleInterface *, int)> read = [&](QAccessibleInterface *node, int depth) {
                if (!node || !node->isValid() || depth > 40)
                    return;
                texts << node->text(QAccessible::Name) << node->text(QAccessible::Value);
                for (int i = 0; i < node->childCount(); ++i)
                    read(node->child(i), depth + 1);
            };
            QAccessibleInterface *top = QAccessible::queryAccessibleInterface(view);
            for (int i = 0; top && i < top->childCount(); ++i)
                read(top->child(i), 1);
            return texts.contains(u"ready"_s);
        };
        LOOP_TRY_VERIFY(pageText(), LoadMs);
    }

    void storesOneHistoryRowWithTheIcon()
    {
        LOOP_TRY_VERIFY(DBUtil::instance().querySearchHistoryUrl(dappAddress())->size() == 1, LoadMs);
        LOOP_TRY_COMPARE(DBUtil::instance().querySearchHistoryUrl(dappAddress())->first().iconUrl,
                                  m_site.url(u"/icon.png"_s).toString(), LoadMs);
        QCOMPARE(DBUtil::instance().getSearchHistoryList()->size(), 1);
    }

    void scriptsRunOnlyForTheirOrigin()
    {
        WebViewController *web = browser();
        QVERIFY(web);
        const QUrl dapp = web->currentOrigin();
        web->runScript(u"window._echo('one')"_s, dapp);
        LOOP_TRY_VERIFY(m_console.contains(u"echo:one"_s), LoadMs);

        // The page asks to go on (request 16) on the user's press: its own
        // navigation, which back returns from (the engine skips a page that
        // moved on by itself, unasked).
        auto *view = m_app.navigator().topPage()->findChild<QQuickItem *>(u"webEngineView"_s);
        QVERIFY(view);
        QTest::mouseClick(m_gallery.window(), Qt::LeftButton, {},
                          view->mapToScene(QPointF(view->width() / 2, view->height() - 20)).toPoint());
        web->loadInPage(m_other.url(u"/second.html"_s), dapp);
        LOOP_TRY_COMPARE(web->title(), u"Second Site"_s, LoadMs);
        // Named once its document has said it is there (after its title, at times).
        LOOP_TRY_COMPARE(web->currentOrigin(), WebAddress::originOf(m_other.url()), LoadMs);

        // Bound to the page that left: dropped by the controller, and by the
        // page itself when it reaches the view anyway (a navigation between
        // the check and the run).
        web->runScript(u"window._echo('late')"_s, dapp);
        emit web->scriptRequested(WebAddress::guardedScript(u"window._echo('raced')"_s, dapp));
        // The page runs the wallet's scripts in the order sent: once the
        // marker sent after them has answered, the raced ones had their turn.
        web->runScript(u"window._echo('two')"_s, web->currentOrigin());
        LOOP_TRY_VERIFY(m_console.contains(u"echo-second:two"_s), LoadMs);
        QVERIFY(!m_console.contains(u"echo-second:late"_s));
        QVERIFY(!m_console.contains(u"echo-second:raced"_s));
    }

    void backGoesBackInThePage()
    {
        WebViewController *web = browser();
        QVERIFY(web);
        web->backPage();
        LOOP_TRY_COMPARE(web->title(), u"Loopback DApp"_s, LoadMs);
        QCOMPARE(m_app.navigator().current(), u"/web_view"_s);
        QCOMPARE(DBUtil::instance().getSearchHistoryList()->size(), 1);   // still one row for the visit
    }

    void managementSheet()
    {
        LOOP_TRY_VERIFY(!browser()->loading(), LoadMs);
        QObject *menu = m_app.navigator().topPage()->findChild<QObject *>(u"webMenuButton"_s);
        QVERIFY(menu);
        QVERIFY(QMetaObject::invokeMethod(menu, "activated"));
        LOOP_TRY_VERIFY(m_app.navigator().topPage()->findChild<QObject *>(u"managementSheet"_s), 5000);
        m_gallery.photograph(u"web_view_menu"_s, qobject_cast<QQuickItem *>(m_app.navigator().topPage()));
    }
};

int main(int argc, char *argv[])
{
    BrowserStart::prepare();
    QGuiApplication app(argc, argv);
    tst_BrowserGallery test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_browser_gallery.moc"
