#pragma once

// Browser tests in a real web view: a QtTest class derives from QObject and WebViewFixture, start()s it in
// initTestCase(), calls leaveAfterFailure() in cleanup(), ends with WEB_VIEW_TEST_MAIN(class) and is registered with
// corvid_web_view_test() (CMakeLists.txt).
//
// The fixture is the wallet's QML pages over the local chain (Alice, funded
// and selected, and Bob), shown in a gallery window with the kit's bridge
// dialogs, and four loopback sites (four origins) serving pages/ on the
// addresses their pages expect. Pages are opened as the browser route
// ("/web_view") and heard on their console (PageConsole, every frame): the
// lines may carry wallet data, so tests read them and never log them.

#include "browser/browser_start.h"
#include "core/decimal.h"
#include "core/wallet.h"
#include "page_console.h"
#include "pages/ecology/web_view_controller.h"
#include "pages/page_fixture.h"
#include "support/gallery.h"
#include "support/loop_wait.h"
#include "support/loopback_site.h"

#include <QGuiApplication>
#include <QJsonObject>
#include <QPointer>

class WebViewFixture
{
public:
    // Generous for a page to load: a web engine starting next to other tests on
    // a loaded machine. Once the page is up, a dialog, an answer or a toast that
    // has not come in StepMs is not coming, and the row fails then.
    static constexpr int LoadMs = 60000;
    static constexpr int StepMs = 15000;
    static constexpr qint64 kCoin = 1000000000;
    // What the bridge page names when it connects and signs.
    static inline const QString kProject = QStringLiteral("loopback-shop");
    static inline const QString kArgs = QStringLiteral("order-7");

    // A file of pages/.
    static QByteArray pageFile(const char *name);
    // A JavaScript string literal of plain text (addresses, signs, project names).
    static QString literal(const QString &text);

protected:
    // Once, in initTestCase(): the sites, the wallets and the window.
    bool start(QString *error);
    // A row that failed may leave a dialog or a prompt up: the next row
    // starts from the page again instead of waiting behind it.
    void leaveAfterFailure();

    // "/web_view" on the site's bridge page (or `address`), once the page's
    // script has run; over the route `under` when one is named.
    WebViewController *openPage(const LoopbackSite &site, const QUrl &address = {}, const QString &under = {});
    // "/web_view" on `address` over "/support", its console heard, not
    // waiting for the page.
    bool visit(const QUrl &address);
    // "/web_view" over "/support" on the site's `path?first`, clicked by the
    // user, then on `path?second`, to which that page went by itself.
    WebViewController *clickedThenOn(const LoopbackSite &site, const QString &path, const QString &first,
                                     const QString &second);
    // Connects the site's bridge page to Alice as the user does (OK in the
    // connect dialog, then the password): the sign the page received, empty
    // when it failed.
    QString connectPage(const LoopbackSite &site);

    // Calls the bridge page's own code (window.bridgePage), as a user's click on it would.
    void call(const QString &script);
    // The next answer the page received on `function` (an empty object when
    // none came in time).
    QJsonObject replyOn(const QString &function);
    // The bridge dialog `name` once it is on top, still, and takes presses.
    QQuickItem *dialog(const QString &name);
    // Clicks a button of the dialog or page on top where a user would.
    void press(QQuickItem *dialog, const char *button);
    // A user's click in the middle of the page on top, taken by the page:
    // the engine drops input that comes before the page is drawn, so it
    // clicks again until the page has been activated.
    void clickInThePage();
    // Whether anything the wallet would show for a request is up: a bridge
    // dialog or a password prompt (`prompts` were asked before).
    bool nothingAsked(int prompts);
    // The console lines that start with `head`.
    qsizetype linesStarting(const QString &head) const;

    // The ledger's record of a transfer once the chain has settled it.
    Json settledTx(const QString &hash) const;
    Decimal balanceOf(const QString &address) const;

    QString translated(const QString &key, const QVariantList &args = {}) const;

    PageFixture m_app;
    Gallery m_gallery{800};   // its window goes before the fixture's engine
    LoopbackSite m_site;      // the DApp
    LoopbackSite m_other;     // the same page on another port: another origin
    LoopbackSite m_third;     // two more origins of the one who holds m_other
    LoopbackSite m_fourth;
    CreateWalletEntity m_alice;
    CreateWalletEntity m_bob;
    PageConsole m_console;    // console lines of the page shown, every frame
    qsizetype m_read = 0;     // lines already taken by replyOn()
    QPointer<WebViewController> m_web;   // the page shown
};

// The program's main(): the web engine is prepared before the application.
#define WEB_VIEW_TEST_MAIN(TestClass)                \
    int main(int argc, char *argv[])                 \
    {                                                \
        BrowserStart::prepare();                     \
        QGuiApplication app(argc, argv);             \
        TestClass test;                              \
        QTEST_SET_MAIN_SOURCE_PATH                   \
        return QTest::qExec(&test, argc, argv);      \
    }
