// What a page's dialogs and prompts do with the user's presses meant for the
// page, in a real web view (pages/bridge.js's game: a pad to click, a chat
// field where Enter sends). The page asks the wallet at the user's first
// click, or at the third Enter, and the user goes on: a double click or a
// run of clicks where the dialog's yes button comes to stand, Enters into
// the page's field. None of those reaches an answer (no wallet made, no
// permission granted, no password asked), however many land on the dialog
// before it takes presses; once it has stood long enough to be read, a press
// of the user's is taken, and a wallet made for the page asks for a tick too.

#include "bridge/page_bridge.h"
#include "flows/connected_origins.h"
#include "kit/services/dialogs.h"
#include "store/db_util.h"
#include "support/stage_still.h"
#include "web_view_fixture.h"

#include <QHash>
#include <QPointer>
#include <QSignalSpy>

#include <array>
#include <functional>

using namespace Qt::StringLiterals;

// How the user's presses go on after the one that made the page ask.
enum class Presses { DoubleClick, RunOfClicks, Enters };
Q_DECLARE_METATYPE(Presses)

class tst_BrowserDialogs : public QObject, protected WebViewFixture
{
    Q_OBJECT

    // The button that says yes in what `kind` raises: a bridge dialog's or
    // a prompt's of the browser's.
    static const char *yesButton(const QString &kind)
    {
        return kind == u"permission"_s || kind == u"outside"_s ? "confirmButton" : "rightButton";
    }
    static const char *noButton(const QString &kind)
    {
        return kind == u"permission"_s || kind == u"outside"_s ? "cancelButton" : "leftButton";
    }

    // The dialog or prompt over the page, once there (it may still fade in).
    QQuickItem *overThePage()
    {
        auto *top = qobject_cast<QQuickItem *>(m_app.navigator().topPage());
        return top && m_app.navigator().current() != u"/web_view"_s ? top : nullptr;
    }

    // Whether it takes presses (one that knows no wait takes them at once).
    static bool armed(const QQuickItem *shown)
    {
        const QVariant armed = shown ? shown->property("armed") : QVariant();
        return shown && (!armed.isValid() || armed.toBool());
    }
    // Whether a press on it now comes before it has stood long enough to be
    // read (on one that knows no wait, any press does).
    static bool waits(const QQuickItem *shown)
    {
        const QVariant armed = shown ? shown->property("armed") : QVariant();
        return shown && !armed.toBool();
    }

    // Where the yes button of what `kind` raises stands in the window: a
    // page can measure it once, the layout being the same for everyone. The
    // page shown asks once and the user says no (a permission is measured
    // on a page of its own: its origin is not asked again).
    QPoint yesSpot(const QString &kind)
    {
        if (m_spots.contains(kind))
            return m_spots.value(kind);
        lure(kind, u"none"_s);
        call(u"raise()"_s);
        QQuickItem *shown = nullptr;
        if (!LoopWait::until([&] { return (shown = overThePage()) != nullptr; }, StepMs) || !StageStill::wait()
            || !LoopWait::until([&] { return armed(shown); }, StepMs))
            return {};
        auto *yes = shown->findChild<QQuickItem *>(QLatin1String(yesButton(kind)));
        if (!yes)
            return {};
        const QPoint spot = yes->mapToScene(QPointF(yes->width() / 2, yes->height() / 2)).toPoint();
        press(shown, noButton(kind));
        if (!LoopWait::until([this] { return m_app.navigator().current() == u"/web_view"_s; }, StepMs))
            return {};
        // The page may ask again once a no has stood its while.
        LoopWait::wait(PageBridge::kRefusalPauseMs + 200);
        m_spots.insert(kind, spot);
        return spot;
    }

    // The page's answers to its requests (the language it is told after
    // each load is none).
    qsizetype answers() const { return linesStarting(u"reply:"_s) - linesStarting(u"reply:_getLangBridge"_s); }

    static qsizetype walletCount()
    {
        const auto all = DBUtil::instance().findAllCreateWalletEntity();
        return all ? all->size() : -1;
    }

    // The page's game, asking for `kind` on `trigger` (a transfer from Alice to Bob).
    void lure(const QString &kind, const QString &trigger)
    {
        call(u"lure(%1, %2, %3, %4)"_s.arg(literal(kind), literal(trigger), literal(m_bob.walletAddress),
                                           literal(m_alice.walletAddress)));
    }

    void click(const QPoint &at) { QTest::mouseClick(m_gallery.window(), Qt::LeftButton, {}, at); }

    QHash<QString, QPoint> m_spots;

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(start(&error), qPrintable(error));
    }

    void cleanup() { leaveAfterFailure(); }

    // Each kind of dialog and prompt a page causes, under each way the
    // user's presses go on after the one that made the page ask; each row
    // on an origin of its own (a permission once refused is not asked again).
    void aPressOnItsWayIsNotTaken_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Presses>("presses");
        QTest::addColumn<int>("site");
        QTest::newRow("connect, a double click") << u"connect"_s << Presses::DoubleClick << 0;
        QTest::newRow("make a wallet, a double click") << u"wallet"_s << Presses::DoubleClick << 1;
        QTest::newRow("make a wallet, a run of clicks") << u"wallet"_s << Presses::RunOfClicks << 2;
        QTest::newRow("permission, a run of clicks") << u"permission"_s << Presses::RunOfClicks << 1;
        QTest::newRow("permission, Enters") << u"permission"_s << Presses::Enters << 2;
        QTest::newRow("link outside, a double click") << u"outside"_s << Presses::DoubleClick << 3;
        QTest::newRow("connect, Enters") << u"connect"_s << Presses::Enters << 3;
        QTest::newRow("transfer, a double click") << u"transfer"_s << Presses::DoubleClick << 0;
    }

    void aPressOnItsWayIsNotTaken()
    {
        QFETCH(QString, kind);
        QFETCH(Presses, presses);
        QFETCH(int, site);
        LoopbackSite &on = *std::array{&m_site, &m_other, &m_third, &m_fourth}.at(site);
        if (kind == u"permission"_s && !m_spots.contains(kind))
            QVERIFY(openPage(m_fourth) && !yesSpot(kind).isNull());
        if (kind == u"transfer"_s && !ConnectedOrigins::contains(m_alice.walletAddress, on.url()))
            QVERIFY(!connectPage(on).isEmpty());
        WebViewController *web = openPage(on);
        QVERIFY(web);
        const QPoint yes = yesSpot(kind);
        QVERIFY2(!yes.isNull(), "where the yes button stands was not found");
        const qsizetype wallets = walletCount();
        const int prompts = m_app.passwordPrompts;
        const qsizetype replies = answers();
        QSignalSpy permissions(web, &WebViewController::permissionAnswered);
        const qsizetype lures = linesStarting(u"lure:ready"_s);
        lure(kind, presses == Presses::Enters ? u"enter"_s : u"click"_s);
        LOOP_TRY_VERIFY(linesStarting(u"lure:ready"_s) > lures, StepMs);

        // The user's presses, on and on, until the dialog takes presses, the
        // run is over or the dialog went (a press answered it); each one
        // noted that came while the dialog was up and had not stood long
        // enough to be read.
        QPointer<QQuickItem> shown;
        bool came = false;
        int early = 0;
        const auto noteShown = [&] {
            if (!came)
                came = (shown = overThePage()) != nullptr;
            return came;
        };
        const auto goOn = [&] { return !noteShown() || waits(shown); };
        const auto before = [&] {
            if (noteShown() && waits(shown))
                ++early;
        };
        if (presses == Presses::Enters) {
            // Into the page's field, which has the keyboard once the page does.
            auto *view = m_app.navigator().topPage()->findChild<QQuickItem *>(u"webEngineView"_s);
            QVERIFY(view);
            click(view->mapToScene(QPointF(view->width() / 2, 20)).toPoint());
            for (int i = 0; i < 10 && goOn(); ++i) {
                before();
                QTest::keyClick(m_gallery.window(), Qt::Key_Return);
                LoopWait::wait(250);
            }
            QVERIFY2(linesStarting(u"lure:enter:"_s) >= 3, "the page's field did not hear the first Enters");
        } else {
            click(yes);   // on the page: it asks
            const int gap = presses == Presses::DoubleClick ? 250 : 150;
            const int count = presses == Presses::DoubleClick ? 1 : 4 * Dialogs::PageArmingMs / gap;
            for (int i = 0; i < count && goOn(); ++i) {
                LoopWait::wait(gap);
                before();
                click(yes);
            }
        }
        QVERIFY2(noteShown(), "nothing came over the page");
        QVERIFY2(early > 0, "no press came while the dialog waited: the machine was too slow to show it");

        // Nothing was answered: still up, no password asked, nothing made
        // or granted.
        LoopWait::wait(300);
        QVERIFY2(shown && overThePage() == shown,
                 qPrintable(u"%1 of the presses on their way came on the dialog, which went: %2 is on top"_s
                                .arg(early).arg(m_app.navigator().current())));
        QCOMPARE(m_app.passwordPrompts, prompts);
        QCOMPARE(walletCount(), wallets);
        QVERIFY2(permissions.isEmpty(), "a permission was answered");
        QCOMPARE(answers(), replies);
        QCOMPARE(linesStarting(u"permission:granted"_s), 0);
        if (kind == u"wallet"_s && presses == Presses::DoubleClick && waits(shown))
            m_gallery.photograph(u"bridge_wallet_waiting"_s, shown);

        // Once it has stood long enough, the user's own press is taken; a
        // wallet asks for the tick first.
        LOOP_TRY_VERIFY(armed(shown), StepMs);
        if (kind == u"wallet"_s) {
            m_gallery.photograph(u"bridge_wallet_armed"_s, shown);
            press(shown, "rightButton");
            LoopWait::wait(300);
            QCOMPARE(overThePage(), shown);
            press(shown, "consentCheck");
            LOOP_TRY_VERIFY(shown->findChild<QQuickItem *>(u"consentCheck"_s)->property("checked").toBool(), 5000);
            press(shown, "rightButton");
            LOOP_TRY_COMPARE(walletCount(), wallets + 1, StepMs);
            QCOMPARE(replyOn(u"_createWallet"_s).value(u"flag"_s).toBool(), true);
        } else {
            press(shown, noButton(kind));
        }
        LOOP_TRY_COMPARE(m_app.navigator().current(), u"/web_view"_s, StepMs);
    }

    // A page's own alert, confirm or prompt, raised while the wallet's
    // dialog for its request stands (armed, the user about to read it):
    // the page's dialog is refused at once (an alert returns, a prompt
    // answers null), nothing of it is shown, and the wallet's dialog stays
    // up unanswered. So it goes whether the engine finds dialog delegates of
    // its own (stand-ins on the import path here, as Qt's installer ships
    // them) or none (the wallet's set-up).
    void aPagesOwnDialogIsRefused_data()
    {
        QTest::addColumn<QString>("kind");   // what the page asks the wallet
        QTest::addColumn<QString>("raised");   // the page's own dialog
        QTest::addColumn<bool>("delegates");
        QTest::addColumn<QString>("answer");   // what the page's dialog returned
        QTest::newRow("an alert over a transfer, the engine's delegates there")
            << u"transfer"_s << u"alert"_s << true << u"\"closed\""_s;
        QTest::newRow("a prompt over a connect, the engine's delegates there")
            << u"connect"_s << u"prompt"_s << true << u"null"_s;
        QTest::newRow("a confirm over a transfer, the engine's delegates there")
            << u"transfer"_s << u"confirm"_s << true << u"false"_s;
        QTest::newRow("an alert over a transfer, no delegates") << u"transfer"_s << u"alert"_s << false << u"\"closed\""_s;
        QTest::newRow("a prompt over a connect, no delegates") << u"connect"_s << u"prompt"_s << false << u"null"_s;
    }
    void aPagesOwnDialogIsRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QString, raised);
        QFETCH(bool, delegates);
        QFETCH(QString, answer);
        const QString standIns = QStringLiteral(BROWSER_PAGES_DIR "/../delegates");
        QStringList imports = m_app.engine()->importPathList();
        imports.removeAll(standIns);
        if (delegates)
            imports.prepend(standIns);
        m_app.engine()->setImportPathList(imports);

        if (kind == u"transfer"_s && !ConnectedOrigins::contains(m_alice.walletAddress, m_site.url()))
            QVERIFY(!connectPage(m_site).isEmpty());
        QVERIFY(openPage(m_site));
        if (kind == u"transfer"_s)
            call(u"transfer(%1, '3', 'order 9', %2)"_s.arg(literal(m_bob.walletAddress), literal(m_alice.walletAddress)));
        else
            call(u"connect('pagedialog', 'order 9')"_s);
        QQuickItem *shown = dialog(kind == u"transfer"_s ? PageBridge::kTransferDialog : PageBridge::kConnectDialog);
        QVERIFY(shown);
        const int prompts = m_app.passwordPrompts;
        const qsizetype replies = answers();

        call(u"pageDialog(%1)"_s.arg(literal(raised)));
        const QString head = u"pagedialog:"_s + raised + u':';
        const bool answered = LoopWait::until([&] { return linesStarting(head) > 0; }, StepMs);
        // The engine puts its delegate in the view's visual tree.
        QList<QQuickItem *> standing;
        const std::function<void(QQuickItem *)> look = [&](QQuickItem *item) {
            if (item->objectName() == u"pageDialogStandIn"_s && item->isVisible())
                standing << item;
            for (QQuickItem *child : item->childItems())
                look(child);
        };
        look(m_gallery.window()->contentItem());
        QVERIFY2(answered, qPrintable(u"the page's %1 was not refused: it waits for the user (the page said %2)"_s
                                          .arg(raised, m_console.lines().mid(m_console.lines().size() - 3).join(u", "))));
        QVERIFY2(standing.isEmpty(), qPrintable(u"the engine's %1 stands over the wallet's dialog"_s.arg(raised)));
        QVERIFY(m_console.contains(head + answer));
        QCOMPARE(overThePage(), shown);
        QCOMPARE(m_app.passwordPrompts, prompts);
        QCOMPARE(answers(), replies);
        press(shown, "leftButton");
        LOOP_TRY_COMPARE(m_app.navigator().current(), u"/web_view"_s, StepMs);
        imports.removeAll(standIns);
        m_app.engine()->setImportPathList(imports);
        LoopWait::wait(PageBridge::kRefusalPauseMs + 200);
    }
};

WEB_VIEW_TEST_MAIN(tst_BrowserDialogs)

#include "tst_browser_dialogs.moc"
