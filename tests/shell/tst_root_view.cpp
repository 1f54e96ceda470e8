// The root view around the transaction road, with settings and documents in
// a temporary folder and every service base closed: a loading overlay held
// through the password gate's dialogs, and the question before the window
// closes while a transfer the user approved is still on its way.

#include "app/global_data_sp.h"
#include "app/global_define.h"
#include "app/translator.h"
#include "core/password_gate.h"
#include "devnet_process.h"
#include "screens/busy_state.h"
#include "screens/page_services.h"
#include "shell/app_controller.h"
#include "store/db_util.h"
#include "support/root_view.h"

#include <QGuiApplication>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

class tst_RootView : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_folders = 0;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The window closing in a test ends that test, not the run.
        QGuiApplication::setQuitOnLastWindowClosed(false);
    }

    // Each test a new installation that reaches no service.
    void init()
    {
        const QString folder = m_dir.filePath(QString::number(++m_folders));
        QVERIFY(GlobalDataSp::init(folder + u"/settings.ini"_s));
        GlobalDataSp::putIsNetSelected();
        DBUtil::instance().close();
        QVERIFY(DBUtil::instance().init(folder + u"/Documents"_s).ok());
        Translator::instance().install(1);
        GlobalDefine::reset();
        const QString closed = DevnetProcess::closedBase();
        GlobalDefine::setCurrentNodeUrl(closed);
        GlobalDefine::setCurrentScanUrl(closed);
        GlobalDefine::setCurrentServiceUrl(closed);
        GlobalDefine::setCurrentDomainUrl(closed);
    }

    void cleanupTestCase() { DBUtil::instance().close(); }

    // Work that holds the overlay through a dialog it opened (the password
    // gate of a transfer): the dialog shows over it and takes its input, and
    // once it has closed the overlay covers the page again, whatever the
    // root view dismisses on those route changes.
    void heldOverlayOutlastsTheGateDialog()
    {
        RootView view;
        view.startAt(u"/guideSelect"_s);
        QVERIFY(StageStill::wait());
        QQuickItem *spinner = RootView::find(view.window()->contentItem(), u"loadingOverlay"_s);
        QVERIFY(spinner);
        QVERIFY(!spinner->isVisible());

        auto hold = std::make_unique<BusyScope>(view.shell->services().busy);
        QTRY_VERIFY(spinner->isVisible());
        QFuture<GateResult> gate = view.shell->services().passwords->obtain(WalletSecrets{}, GatePolicy::send());
        QVERIFY(view.item(u"passwordInput"_s));
        QVERIFY(!spinner->isVisible());
        view.tap(view.item(u"leftButton"_s));
        QTRY_VERIFY(gate.isFinished());
        QCOMPARE(gate.result().kind, GateResult::Cancelled);
        QCOMPARE(view.navigator()->current(), u"/guideSelect"_s);
        QTRY_VERIFY(spinner->isVisible());

        hold.reset();
        QVERIFY(!spinner->isVisible());
    }

    // Closing the window asks first while a transfer is in flight: "cancel"
    // keeps it open, "close" closes it; with nothing in flight it closes at
    // once. The question is asked once, however often the user tries. It
    // starts on "cancel": Enter keeps the wallet open.
    void closingAsksWhileATransferIsInFlight_data()
    {
        QTest::addColumn<bool>("inFlight");
        QTest::addColumn<QString>("answer");   // the question's button, or "Enter"; empty: no question
        QTest::addColumn<bool>("closes");
        QTest::newRow("in flight, stay") << true << u"leftButton"_s << false;
        QTest::newRow("in flight, close anyway") << true << u"rightButton"_s << true;
        QTest::newRow("in flight, Enter") << true << u"Enter"_s << false;
        QTest::newRow("nothing in flight") << false << QString() << true;
    }

    void closingAsksWhileATransferIsInFlight()
    {
        QFETCH(bool, inFlight);
        QFETCH(QString, answer);
        QFETCH(bool, closes);
        RootView view;
        view.shell->appController()->setTransactionInFlight([inFlight] { return inFlight; });
        view.startAt(u"/guideSelect"_s);
        QVERIFY(StageStill::wait());

        const bool closedAtOnce = view.window()->close();
        QCOMPARE(closedAtOnce, answer.isEmpty());
        if (!answer.isEmpty()) {
            QVERIFY(view.window()->isVisible());
            QCOMPARE(view.top()->objectName(), u"closeQuestion"_s);
            QCOMPARE(view.top()->property("title").toString(), Translator::instance().translate(u"transfer_in_flight"_s));
            QCOMPARE(view.top()->property("message").toString(),
                     Translator::instance().translate(u"transfer_in_flight_close"_s));
            QVERIFY(!view.window()->close());
            QCOMPARE(view.navigator()->stack(), (QStringList{u"/guideSelect"_s, QString()}));
            if (answer == u"Enter"_s) {
                QVERIFY(StageStill::wait());
                QTRY_COMPARE(view.window()->activeFocusItem(), view.item(u"leftButton"_s));
                QTest::keyClick(view.window(), Qt::Key_Return);
            } else {
                view.tap(view.item(answer));
            }
            QTRY_COMPARE(view.navigator()->stack(), QStringList{u"/guideSelect"_s});
        }
        QTRY_COMPARE(view.window()->isVisible(), !closes);
    }
};

QTEST_MAIN(tst_RootView)
#include "tst_root_view.moc"
