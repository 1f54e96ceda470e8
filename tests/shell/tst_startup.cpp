#include "app/global_data_sp.h"
#include "app/navigation/navigator.h"
#include "shell/app_shell.h"
#include "shell/first_route.h"

#include <QElapsedTimer>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The whole start as the executable makes it: the root view opens the splash
// page, which hands the stack over to the first route 500 ms after its
// animation ends.
class TstStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QVERIFY(GlobalDataSp::init(m_home.filePath(u"settings.ini"_s)));
    }

    // One start per process, as in the application.
    void splashThenFirstRoute()
    {
        const QString firstRoute = u"/WelcomePage"_s;
        QTest::failOnWarning(QRegularExpression(u".*"_s));
        QQmlApplicationEngine engine;
        AppShell shell(&engine);
        QElapsedTimer started;
        started.start();
        QVERIFY(shell.start(&engine));
        QVERIFY(shell.window());
        QCOMPARE(shell.navigator()->stack(), QStringList{u"/splashPage"_s});
        QCOMPARE(shell.navigator()->initialRoute(), firstRoute);

        QObject *splash = shell.navigator()->topPage();
        QVERIFY(splash);
        QSignalSpy ended(splash, SIGNAL(animationEnded()));
        QVERIFY(ended.wait(4500));
        QElapsedTimer sinceEnd;
        sinceEnd.start();
        // The animation played to its end: well before the 5 s give-up.
        QVERIFY2(started.elapsed() < 4500, qPrintable(QString::number(started.elapsed())));

        QTest::qWait(400);
        QCOMPARE(shell.navigator()->stack(), QStringList{u"/splashPage"_s});
        QTRY_COMPARE_WITH_TIMEOUT(shell.navigator()->stack(), QStringList{firstRoute}, 1000);
        const qint64 handedOver = sinceEnd.elapsed();
        QVERIFY2(handedOver >= 480 && handedOver < 1500, qPrintable(QString::number(handedOver)));
        // Back never leads to the splash page.
        QTest::ignoreMessage(QtWarningMsg, "Navigator: the first route is not closed");
        shell.navigator()->back();
        QCOMPARE(shell.navigator()->stack(), QStringList{firstRoute});
    }

    void firstRouteFollowsTheWelcomePages()
    {
        QCOMPARE(FirstRoute::choose(), u"/WelcomePage"_s);
        GlobalDataSp::putIsAppInit();
        QCOMPARE(FirstRoute::choose(), u"/guideSelect"_s);
    }

private:
    QTemporaryDir m_home;
};

QTEST_MAIN(TstStartup)
#include "tst_startup.moc"
