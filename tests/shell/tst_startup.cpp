// The whole start as the executable makes it, in a temporary home folder
// (settings under ~/.config, the database under ~/Documents) against the
// local chain: the start-up sequence chooses the first route, the root view
// opens the splash page, which hands the stack over to that route 500 ms
// after its animation ends, while the data tasks load the network.

#include "app/global_data_sp.h"
#include "app/global_define.h"
#include "app/string_res.h"
#include "devnet_process.h"
#include "net/current_wallet.h"
#include "screens/navigator.h"
#include "shell/app_controller.h"
#include "shell/app_shell.h"
#include "shell/startup_error_window.h"
#include "state/config.h"
#include "state/global_tasks.h"
#include "store/db_util.h"
#include "store/store_fixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

CreateWalletEntity wallet(const QString &name, const QString &addTime, bool backedUp, bool selected)
{
    CreateWalletEntity w;
    w.name = name;
    w.walletAddress = u"N"_s + name;
    w.addTime = addTime;
    w.isBackUp = backedUp;
    w.isSelect = selected;
    return w;
}

}

// When a page's signal was emitted, read at the emission itself (a spy
// keeps no time, and a wait returns late on a busy machine).
class SignalClock : public QObject
{
    Q_OBJECT

public:
    SignalClock(QObject *sender, const char *signal)
    {
        m_clock.start();
        connect(sender, signal, this, SLOT(mark()));
    }
    // Milliseconds from the emission to now; -1 before it.
    qint64 sinceEmission() const { return m_at < 0 ? -1 : m_clock.elapsed() - m_at; }

public slots:
    void mark()
    {
        if (m_at < 0)
            m_at = m_clock.elapsed();
    }

private:
    QElapsedTimer m_clock;
    qint64 m_at = -1;
};

class TstStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        qputenv("HOME", m_home.path().toLocal8Bit());
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_DATA_HOME");
        QString error;
        QVERIFY2(m_devnet.start(&error) && m_devnet.applyConfiguration(&error), qPrintable(error));
    }

    // Runs before the real start: a failed start-up starts nothing.
    void aStoreThatCannotOpenStopsStartUp()
    {
        QFile blocker(m_home.filePath(u"Documents"_s));   // a file where the folder belongs
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        bool rootViewStarted = false;
        const auto failed = Config::init([&rootViewStarted] { return rootViewStarted = true; });
        QVERIFY(failed);
        QCOMPARE(failed->step, u"The wallet database could not be opened"_s);
        QVERIFY(failed->detail.contains(u"Documents"_s));
        QVERIFY(!rootViewStarted);
        QVERIFY(!DBUtil::instance().isOpen());

        // The user sees why, in a window of its own.
        QTest::ignoreMessage(QtCriticalMsg, qPrintable(u"Start-up failed: "_s + failed->text()));
        QQmlApplicationEngine engine;
        QVERIFY(StartupErrorWindow::show(&engine, *failed));
        QObject *window = engine.rootObjects().constFirst();
        QCOMPARE(window->findChild<QObject *>(u"startupErrorMessage"_s)->property("text").toString(), failed->step);
        QCOMPARE(window->findChild<QObject *>(u"startupErrorDetail"_s)->property("text").toString(), failed->detail);

        QVERIFY(blocker.remove());
    }

    // One start per process, as in the application.
    void startsOnTheChosenRoute()
    {
        // The welcome pages were finished; the newest wallet's words were
        // never confirmed (a wallet a DApp page made).
        QVERIFY(GlobalDataSp::init());
        GlobalDataSp::putIsAppInit();
        GlobalDataSp::putIsNetSelected();   // no network prompt over the notice
        DBUtil &db = DBUtil::instance();
        QVERIFY(db.init().ok());
        CreateWalletEntity kept = wallet(u"kept"_s, u"1700000000000"_s, true, false);
        CreateWalletEntity unconfirmed = wallet(u"unconfirmed"_s, u"1700000001000"_s, false, true);
        QVERIFY(db.putOneCreateWalletEntity(kept).ok());
        QVERIFY(db.putOneCreateWalletEntity(unconfirmed).ok());
        // The site has a notice for this start.
        const Json notice = {{"enable", true}, {"content", "Maintenance tonight"}, {"btnText", "Details"},
                             {"btnUrl", "https://www.example.org/notice"}};
        m_devnet.admin(u"/admin/fixture"_s, {{"notice", notice.dump()}});

        const QString firstRoute = u"/mainHome"_s;
        QTest::failOnWarning(QRegularExpression(u".*"_s));
        QQmlApplicationEngine engine;
        std::unique_ptr<AppShell> shell;
        const auto failed = Config::init([&engine, &shell] {
            shell = std::make_unique<AppShell>(&engine);
            return shell->start(&engine);
        });
        QVERIFY2(!failed, failed ? qPrintable(failed->text()) : "");
        QVERIFY(shell && shell->window());
        QCOMPARE(Config::initialRoute(), firstRoute);
        QCOMPARE(shell->navigator()->stack(), QStringList{u"/splashPage"_s});
        QCOMPARE(shell->navigator()->initialRoute(), firstRoute);
        QSignalSpy noticeRequested(shell->appController(), &AppController::serverNoticeRequested);

        // The unconfirmed wallet is kept, still selected: its words may exist
        // nowhere else.
        const auto stored = STORED(db.findAllCreateWalletEntity());
        QCOMPARE(idsOf(stored), (QList<qint64>{unconfirmed.id, kept.id}));
        QVERIFY(stored.at(0).isSelect && !stored.at(0).isBackUp);

        // The animation plays to its own end: the give-up is put out of reach,
        // so a slow machine waits for the animation instead of giving up.
        QObject *splash = shell->navigator()->topPage();
        QVERIFY(splash);
        splash->setProperty("longestAnimation", 600000);
        SignalClock end(splash, SIGNAL(animationEnded()));
        QSignalSpy ended(splash, SIGNAL(animationEnded()));
        QVERIFY(ended.wait(60000));
        QObject *animation = splash->findChild<QObject *>(u"splashAnimation"_s);
        QVERIFY(animation);
        QCOMPARE(animation->property("status").toInt(), 2);   // LottieAnimation.Ready: loaded, not failed
        // Every stack before the hand-over, and when the hand-over came.
        QList<QStringList> beforeHandOver{shell->navigator()->stack()};
        qint64 handedOver = -1;
        connect(shell->navigator(), &Navigator::stackChanged, this, [&] {
            if (handedOver >= 0)
                return;
            if (shell->navigator()->stack().value(0) == firstRoute)
                handedOver = end.sinceEmission();
            else
                beforeHandOver << shell->navigator()->stack();
        });

        // The hand-over comes after its delay, never before (timers may fire
        // up to 5 % early); how much later depends on the machine's load.
        QTRY_COMPARE_WITH_TIMEOUT(shell->navigator()->stack().value(0), firstRoute, 30000);
        const int delay = splash->property("handOverDelay").toInt();
        QVERIFY2(handedOver >= delay * 95 / 100, qPrintable(QString::number(handedOver)));
        // A notice that arrives meanwhile waits: the hand-over would take it
        // away, so nothing is opened over the splash page.
        QTRY_COMPARE_WITH_TIMEOUT(noticeRequested.size(), 1, 30000);
        for (const QStringList &stack : beforeHandOver)
            QCOMPARE(stack, QStringList{u"/splashPage"_s});

        // Then it shows over the first route, as a warning that a tap beside
        // it closes, with the button that opens its address.
        QTRY_COMPARE_WITH_TIMEOUT(shell->navigator()->stack().size(), 2, 30000);
        QObject *dialog = shell->navigator()->topPage();
        QCOMPARE(dialog->property("title").toString(), StringRes::reminder_title());
        QCOMPARE(dialog->property("message").toString(), u"Maintenance tonight"_s);
        QCOMPARE(dialog->property("rightText").toString(), u"Details"_s);
        QVERIFY(!dialog->property("singleButton").toBool());
        QVERIFY(dialog->property("barrierDismissible").toBool());
        shell->navigator()->back();
        QCOMPARE(shell->navigator()->stack(), QStringList{firstRoute});

        // Back never leads to the splash page.
        QTest::ignoreMessage(QtWarningMsg, "Navigator: the first route is not closed");
        shell->navigator()->back();
        QCOMPARE(shell->navigator()->stack(), QStringList{firstRoute});

        // Meanwhile the data tasks seeded the networks and loaded the chain's
        // instances from the active network, and the notice check ran.
        QCOMPARE(db.getAllNodeList()->size(), 2);
        QCOMPARE(GlobalDefine::currentNodeUrl(), m_devnet.base("node"));
        QTRY_COMPARE_WITH_TIMEOUT(db.findAllInstanceList()->size(), 2, 5000);
        QCOMPARE(Config::currentInstance().symbol, u"TOVC"_s);
        // After the instances, the network reload made the selected wallet current.
        QTRY_COMPARE_WITH_TIMEOUT(Config::currentWalletEntity().id, unconfirmed.id, 5000);
        QCOMPARE(GlobalDefine::selectedWalletId(), unconfirmed.id);
        QCOMPARE(CurrentWallet::address(), unconfirmed.walletAddress);
        QVERIFY(Config::currentInstance().id != kAutoIncrementId);
        QCOMPARE(GlobalDefine::nativeTokenId(), 1);
        bool noticeAsked = false;
        for (const Json &request : m_devnet.requests())
            noticeAsked |= request.value("path", std::string()) == "/api/getConfigValue";
        QVERIFY(noticeAsked);

        // The chain goes away: the next service read tells the user so, with
        // the connection toast over the page.
        m_devnet.stop();
        QObject *toast = shell->window()->findChild<QObject *>(u"toastLabel"_s);
        QVERIFY(toast);
        GlobalTasks::queryCurrentNode();
        QTRY_COMPARE_WITH_TIMEOUT(toast->property("text").toString(), StringRes::service_connection_error(), 5000);
        QQuickItem *bubble = qobject_cast<QQuickItem *>(toast->parent());
        QVERIFY(bubble);
        QTRY_VERIFY_WITH_TIMEOUT(bubble->isVisible() && bubble->opacity() > 0.9, 1000);
    }

private:
    QTemporaryDir m_home;
    DevnetProcess m_devnet;
};

QTEST_MAIN(TstStartup)
#include "tst_startup.moc"
