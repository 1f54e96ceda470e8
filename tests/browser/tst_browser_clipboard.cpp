// A page that copies on the user's click in a real web view: the engine lets
// it replace what the user had copied from the wallet, and the wallet says
// so, naming the page's host.

#include "ui/common_utils.h"
#include "ui/toast_util.h"
#include "web_view_fixture.h"

#include <QClipboard>
#include <QElapsedTimer>

using namespace Qt::StringLiterals;

namespace {

// An address of the page's own, in a field it selects and copies at any
// click (the older command, which engines still allow on a click).
const QString kPageAddress = u"NajWP9d2YyU6LRbeQYFRnyvNQVaQ1BCGTu"_s;
const QByteArray kCopyingPage =
    "<!doctype html><title>Copying</title>"
    "<input id='pay' value='NajWP9d2YyU6LRbeQYFRnyvNQVaQ1BCGTu'>"
    "<script>document.addEventListener('click', function () {"
    "  document.getElementById('pay').select();"
    "  console.log('clip:exec:' + document.execCommand('copy'));"
    "});"
    "console.log('page:ready');</script>";

}

class tst_BrowserClipboard : public QObject, protected WebViewFixture
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(start(&error), qPrintable(error));
        m_site.add(u"/copying.html"_s, kCopyingPage);
    }

    void cleanup() { leaveAfterFailure(); }

    // The user copies the wallet's address, then clicks in the page: the
    // page's copy takes the clipboard, and a toast names the page's host.
    // The wallet's own copy, the page still shown, is not told; the page's
    // next copy is.
    void aPageThatCopiesOnAClickIsTold()
    {
        WebViewController *web = openPage(m_site, m_site.url(u"/copying.html"_s));
        QVERIFY(web);
        const QString told = translated(u"web_view_clipboard_changed"_s, {m_site.url(u"/"_s).host()});
        m_app.notifier.toasts.clear();
        CommonUtils::copy(m_alice.walletAddress);
        QCOMPARE(m_app.notifier.toasts, QStringList{});

        clickInThePage();
        LOOP_TRY_COMPARE(linesStarting(u"clip:exec:true"_s), 1, StepMs);
        LOOP_TRY_COMPARE(QGuiApplication::clipboard()->text(), kPageAddress, StepMs);
        LOOP_TRY_COMPARE(m_app.notifier.toasts, QStringList{told}, StepMs);

        web->copyUrl();   // the wallet's own copy: the page's link
        QVERIFY(QGuiApplication::clipboard()->text() != kPageAddress);
        QCOMPARE(m_app.notifier.toasts, QStringList{told});

        clickInThePage();
        LOOP_TRY_COMPARE(linesStarting(u"clip:exec:true"_s), 2, StepMs);
        LOOP_TRY_COMPARE(QGuiApplication::clipboard()->text(), kPageAddress, StepMs);
        LOOP_TRY_COMPARE(m_app.notifier.toasts, (QStringList{told, told}), StepMs);
    }

    // A page that copies at the user's click and then sends requests the
    // wallet refuses with a toast (it is not connected), one every 400 ms:
    // the clipboard's warning stands its whole time, no toast of the page's
    // replacing it; what the page provoked meanwhile is told after it.
    void theClipboardsWarningStandsItsTime()
    {
        QVERIFY(openPage(m_other));
        const QString told = translated(u"web_view_clipboard_changed"_s, {m_other.url(u"/"_s).host()});
        CommonUtils::copy(m_alice.walletAddress);
        m_app.notifier.toasts.clear();
        call(u"copyThenAsk(%1, 4)"_s.arg(literal(kPageAddress)));
        LOOP_TRY_COMPARE(linesStarting(u"copy:ready"_s), 1, StepMs);

        clickInThePage();
        LOOP_TRY_COMPARE(QGuiApplication::clipboard()->text(), kPageAddress, StepMs);
        QElapsedTimer standing;
        standing.start();
        while (m_app.notifier.toasts.isEmpty() && standing.elapsed() < StepMs)
            LoopWait::wait(5);
        standing.restart();
        QCOMPARE(m_app.notifier.toasts.value(0), told);
        // Within its time (less what the test may have been late to see it
        // come), nothing comes after it.
        const int time = ToastUtil::instance()->displayMs() - 250;
        while (standing.elapsed() < time) {
            QVERIFY2(m_app.notifier.toasts.size() == 1,
                     qPrintable(u"replaced after %1 ms by %2"_s.arg(standing.elapsed()).arg(m_app.notifier.toasts.last())));
            LoopWait::wait(20);
        }
        LOOP_TRY_VERIFY(linesStarting(u"reply:_walletSignBridge2"_s) >= 4 || m_app.notifier.toasts.size() > 1, StepMs);
        LOOP_TRY_VERIFY(m_app.notifier.toasts.size() > 1, StepMs);
    }
};

WEB_VIEW_TEST_MAIN(tst_BrowserClipboard)

#include "tst_browser_clipboard.moc"
