// What a new user sees, on the real root view against the local chain, with
// settings and documents in a temporary folder: the first route, the welcome
// pages to the language page to the first-run choice, the main page's tabs
// and network prompt, and the upgrade check with its dialog.

#include "app/global_data_sp.h"
#include "app/global_define.h"
#include "app/notice_util.h"
#include "app/string_res.h"
#include "app/translator.h"
#include "devnet_process.h"
#include "flows/upgrade_manger.h"
#include "net/http_util.h"
#include "pages/guide/guide_select_controller.h"
#include "pages/main/main_controller.h"
#include "screens/navigator.h"
#include "shell/app_controller.h"
#include "shell/app_shell.h"
#include "state/config.h"
#include "state/session.h"
#include "store/db_util.h"
#include "store/store_fixture.h"
#include "support/answer_watch.h"
#include "support/event_turns.h"
#include "support/root_view.h"
#include "ui/toast_util.h"

#include <QDesktopServices>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Records what the system would be asked to open.
class OpenedLinks : public QObject
{
    Q_OBJECT
public:
    OpenedLinks()
    {
        QDesktopServices::setUrlHandler(u"https"_s, this, "open");
        QDesktopServices::setUrlHandler(u"http"_s, this, "open");
    }
    ~OpenedLinks() override
    {
        QDesktopServices::unsetUrlHandler(u"https"_s);
        QDesktopServices::unsetUrlHandler(u"http"_s);
    }
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls << url; }
};

CreateWalletEntity wallet(const QString &name, const QString &addTime, bool backedUp, bool selected)
{
    CreateWalletEntity w = makeWallet(u"N"_s + name, addTime);
    w.name = name;
    w.isBackUp = backedUp;
    w.isSelect = selected;
    return w;
}

}

class tst_FirstRun : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    DevnetProcess m_devnet;
    int m_folders = 0;

    // A new installation: settings and documents folders of its own.
    void freshInstall()
    {
        const QString folder = m_dir.filePath(QString::number(++m_folders));
        QVERIFY(GlobalDataSp::init(folder + u"/settings.ini"_s));
        DBUtil::instance().close();
        QVERIFY(DBUtil::instance().init(folder + u"/Documents"_s).ok());
        Translator::instance().install(GlobalDataSp::getLanguage());
    }

    void announce(qint64 versionNumber, int forceUpdate = 0)
    {
        const Json version = {{"appUrl", "https://download.example.org/corvid-1.1.0.exe"},
                              {"versionInfo", "Faster start"},
                              {"versionNumber", versionNumber},
                              {"forceUpdate", forceUpdate},
                              {"versionNumberDesc", "1.1.0"}};
        QVERIFY(!m_devnet.admin(u"/admin/fixture"_s, {{"version", version}}).is_null());
        m_devnet.clearRequests();
    }

    int versionChecks() const
    {
        int count = 0;
        for (const Json &request : m_devnet.requests())
            count += request.value("path", std::string()) == "/api/appVersionCheck";
        return count;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QString error;
        QVERIFY2(m_devnet.start(&error) && m_devnet.applyConfiguration(&error), qPrintable(error));
        HttpUtil::init();
        QCoreApplication::setApplicationVersion(u"1.0.9"_s);
    }

    void init() { freshInstall(); }

    // The start-up choice, each row a new installation: which route, and no
    // wallet is ever deleted on the way, also not by the first-run choice.
    void firstRoute_data()
    {
        QTest::addColumn<bool>("welcomeFinished");
        QTest::addColumn<QString>("stored");   // "name+": backed up, "name-": words never confirmed
        QTest::addColumn<bool>("throughChoice"); // the first-run choice runs between the starts
        QTest::addColumn<QString>("route");

        QTest::newRow("new install") << false << "" << false << "/WelcomePage";
        QTest::newRow("new install over old wallets") << false << "A+" << false << "/WelcomePage";
        QTest::newRow("welcome finished, no wallet") << true << "" << false << "/guideSelect";
        QTest::newRow("a backed-up wallet") << true << "A+" << false << "/mainHome";
        QTest::newRow("backed-up wallets") << true << "A+,B+" << false << "/mainHome";
        QTest::newRow("an unconfirmed wallet") << true << "A-" << true << "/mainHome";
        QTest::newRow("unconfirmed beside backed up") << true << "A+,B-" << true << "/mainHome";
    }

    void firstRoute()
    {
        QFETCH(bool, welcomeFinished);
        QFETCH(QString, stored);
        QFETCH(bool, throughChoice);
        QFETCH(QString, route);

        if (welcomeFinished)
            GlobalDataSp::putIsAppInit();
        QList<CreateWalletEntity> wallets;
        for (const QString &item : stored.split(u',', Qt::SkipEmptyParts))
            wallets << wallet(item.left(1), u"17000000000%1"_s.arg(wallets.size()), item.endsWith(u'+'), false);
        VERIFY_STORED(DBUtil::instance().batchPutAllWalletEntity(wallets));

        // Two starts choose alike and keep every wallet; so does a third
        // after the first-run choice sent the user to a wallet screen and back.
        const auto startsAndKeepsAll = [&] {
            const auto chosen = Config::getIsInitApp();
            QVERIFY2(chosen.ok(), qPrintable(chosen.error().detail));
            QCOMPARE(*chosen, route);
            QCOMPARE(STORED(DBUtil::instance().findAllCreateWalletEntity()).size(), wallets.size());
        };
        for (int start = 0; start < 2; ++start) {
            startsAndKeepsAll();
            if (QTest::currentTestFailed())
                return;
        }
        if (!throughChoice)
            return;
        GlobalDataSp::putIsNetSelected();
        {
            RootView view;
            view.startAt(u"/guideSelect"_s);
            auto *choice = qobject_cast<GuideSelectController *>(view.top()->property("controller").value<QObject *>());
            QVERIFY(choice);
            QVERIFY(StageStill::wait());
            QVERIFY(choice->choose(GuideSelectController::AddDrawer, 0, false));
            QTRY_COMPARE(view.navigator()->current(), u"/walletCreate"_s);
            QVERIFY(StageStill::wait());
            view.navigator()->back();
            QTRY_COMPARE(view.navigator()->stack(), QStringList{u"/guideSelect"_s});
            QVERIFY(StageStill::wait());
        }
        startsAndKeepsAll();
    }

    // NEXT, NEXT, GET START; 日本語 re-translates the open page at once;
    // Save leads to the first-run choice.
    void welcomeToLanguageToChoice()
    {
        GlobalDataSp::putLanguage(1);
        Translator::instance().applyLanguage(1);
        RootView view;
        view.startAt(u"/WelcomePage"_s);
        QObject *welcome = view.top();
        QQuickItem *button = view.item(u"startButton"_s);
        QVERIFY(button);
        QCOMPARE(button->property("text").toString(), u"NEXT"_s);

        // The pager has slid to the card (it moves for 300 ms).
        const auto slidTo = [&](int index) {
            QQuickItem *pager = view.item(u"pager"_s, welcome);
            return pager && pager->property("currentIndex").toInt() == index
                   && qFuzzyCompare(1.0 + pager->property("contentX").toDouble(), 1.0 + index * pager->width());
        };
        view.tap(button);
        QTRY_VERIFY(slidTo(1));
        view.tap(button);
        QTRY_COMPARE(button->property("text").toString(), u"GET START"_s);
        QTRY_VERIFY(slidTo(2));
        QVERIFY(!GlobalDataSp::getIsAppInit());
        view.tap(button);
        QTRY_COMPARE(view.navigator()->current(), u"/language"_s);
        QCOMPARE(view.navigator()->arguments(), (QVariantMap{{u"fromWelcome"_s, true}}));
        QVERIFY(GlobalDataSp::getIsAppInit());

        QObject *languagePage = view.top();
        QQuickItem *title = view.item(u"titleText"_s, languagePage);
        QVERIFY(title);
        QCOMPARE(title->property("text").toString(), u"Language"_s);
        QVERIFY(StageStill::wait());
        view.tap(view.item(u"languageRow4"_s, languagePage));
        QCOMPARE(title->property("text").toString(), u"言語"_s);
        QCOMPARE(view.read(u"tick4"_s, "opacity", languagePage).toDouble(), 1.0);
        QCOMPARE(view.read(u"tick1"_s, "opacity", languagePage).toDouble(), 0.0);
        QCOMPARE(GlobalDataSp::getLanguage(), 4);

        // The choice asks for a network on its first frame, which may come
        // before this test looks: its page is the one opened first, not the
        // one on top.
        QSignalSpy opened(view.navigator(), &Navigator::pageOpened);
        view.tap(view.item(u"saveButton"_s, languagePage));
        QTRY_COMPARE(view.navigator()->stack().value(0), u"/guideSelect"_s);
        QVERIFY(!opened.isEmpty());
        QObject *choice = opened.first().at(1).value<QObject *>();
        QVERIFY(QString::fromLatin1(choice->metaObject()->className()).startsWith(u"GuideSelectPage"_s));
        QCOMPARE(view.read(u"titleText"_s, "text", choice).toString(), u"ウォレットを選択"_s);
        // No network was chosen yet: the choice asks for one at once.
        QTRY_COMPARE(view.navigator()->stack().size(), 2);
        QVERIFY(QString::fromLatin1(view.top()->metaObject()->className()).startsWith(u"SelectNetDialog"_s));
        GlobalDataSp::putLanguage(1);
        Translator::instance().applyLanguage(1);
    }

    // A wallet whose words were never confirmed stays through the first-run
    // choice's clean-up.
    void choiceKeepsUnconfirmedWallets()
    {
        GlobalDataSp::putIsNetSelected();
        QList<CreateWalletEntity> wallets{wallet(u"A"_s, u"1700000000000"_s, true, false),
                                          wallet(u"B"_s, u"1700000001000"_s, false, true)};
        VERIFY_STORED(DBUtil::instance().batchPutAllWalletEntity(wallets));
        RootView view;
        view.startAt(u"/guideSelect"_s);
        QVERIFY(StageStill::wait());
        view.tap(view.item(u"guideTile0"_s));
        QTRY_VERIFY(view.item(u"drawerRow0"_s));
        view.tap(view.item(u"drawerRow0"_s));
        QTRY_COMPARE(view.navigator()->current(), u"/walletCreate"_s);
        QVERIFY(Session::instance()->isFromGuide());
        QVERIFY(StageStill::wait());
        view.navigator()->back();
        QTRY_COMPARE(Config::currentWalletEntity().name, u"B"_s);
        QCOMPARE(STORED(DBUtil::instance().findAllCreateWalletEntity()).size(), 2);
        QCOMPARE(view.navigator()->stack(), QStringList{u"/guideSelect"_s});
    }

    // The network prompt shows over the main page until a network was
    // confirmed, and never after.
    void networkPromptOnce()
    {
        announce(1);
        for (int opening = 0; opening < 2; ++opening) {
            RootView view;
            view.startAt(u"/mainHome"_s);
            // The page asks (or not) once its first frame is out: a turn
            // after it was made.
            QVERIFY(StageStill::wait());
            EventTurns::deliver();
            if (opening == 0) {
                QTRY_COMPARE(view.navigator()->stack().size(), 2);
                QObject *prompt = view.top();
                QVERIFY(QString::fromLatin1(prompt->metaObject()->className()).startsWith(u"SelectNetDialog"_s));
                // Neither a tap beside it nor going back closes it.
                QVERIFY(!prompt->property("barrierDismissible").toBool());
                QVERIFY(prompt->property("backRefused").toBool());
                view.tap(view.item(u"confirmButton"_s, prompt));
                QTRY_COMPARE(view.navigator()->stack(), QStringList{u"/mainHome"_s});
                QVERIFY(GlobalDataSp::getIsNetSelected());
            } else {
                QCOMPARE(view.navigator()->stack(), QStringList{u"/mainHome"_s});
            }
        }
    }

    // walletPageShow from anywhere brings the wallet tab to the front.
    void walletPageShowShowsTheWalletTab()
    {
        GlobalDataSp::putIsNetSelected();
        announce(1);
        RootView view;
        view.startAt(u"/mainHome"_s);
        QObject *mainPage = view.top();
        auto *main = qobject_cast<MainController *>(mainPage->property("controller").value<QObject *>());
        QVERIFY(main);
        view.tap(view.item(u"tabItem3"_s));
        QCOMPARE(main->selectedIndex(), 3);
        QTRY_VERIFY(view.item(u"generalSettingRow"_s, mainPage));   // the settings tab
        NoticeUtil::send(EnumNoticeEventType::walletPageShow);
        QCOMPARE(main->selectedIndex(), 0);
        QTRY_VERIFY(view.item(u"pinnedBar"_s, mainPage));   // the wallet home
    }

    // Installed 1.0.9: an announced 110 shows the dialog, 109 does not (and
    // on request says so). Coming back to the foreground never stacks a
    // second dialog.
    void upgradeCheck()
    {
        GlobalDataSp::putIsNetSelected();
        OpenedLinks links;
        announce(110);
        RootView view;
        view.startAt(u"/mainHome"_s);
        QTRY_COMPARE(view.navigator()->stack(), (QStringList{u"/mainHome"_s, u"upgrade_dialog"_s}));
        QObject *dialog = view.top();
        QCOMPARE(dialog->property("versionNumberDesc").toString(), u"1.1.0"_s);
        QVERIFY(view.read(u"closePicture"_s, "visible", dialog).toBool());

        AppController *app = view.shell->appController();
        for (int round = 0; round < 2; ++round) {
            app->onApplicationStateChanged(Qt::ApplicationInactive);
            app->onApplicationStateChanged(Qt::ApplicationActive);
        }
        QVERIFY(AnswerWatch::waitForQuiet());   // a check it made has answered
        QCOMPARE(view.navigator()->stack(), (QStringList{u"/mainHome"_s, u"upgrade_dialog"_s}));
        QCOMPARE(versionChecks(), 1);

        // The upgrade button closes the dialog and opens the download address.
        view.tap(view.item(u"upgradeButton"_s, dialog));
        QTRY_COMPARE(view.navigator()->stack(), QStringList{u"/mainHome"_s});
        QCOMPARE(links.urls, QList<QUrl>{QUrl(u"https://download.example.org/corvid-1.1.0.exe"_s)});

        // Back in the foreground with nothing open: checked again.
        QVERIFY(StageStill::wait());
        app->onApplicationStateChanged(Qt::ApplicationInactive);
        app->onApplicationStateChanged(Qt::ApplicationActive);
        QTRY_COMPARE(view.navigator()->stack().size(), 2);
        view.tap(view.item(u"closePicture"_s, view.top()));
        QTRY_COMPARE(view.navigator()->stack(), QStringList{u"/mainHome"_s});

        // The same version: nothing automatic; on request, "latest_version".
        announce(109);
        view.startAt(u"/WelcomePage"_s);
        view.startAt(u"/mainHome"_s);
        QTRY_COMPARE(versionChecks(), 1);
        QVERIFY(AnswerWatch::waitForQuiet());   // and has answered
        QCOMPARE(view.navigator()->stack(), QStringList{u"/mainHome"_s});
        QSignalSpy toasts(ToastUtil::instance(), &ToastUtil::toastRequested);
        auto *onRequest = new UpgradeManger(view.shell->services(), view.top());
        onRequest->checkUpdate();
        QTRY_COMPARE(toasts.size(), 1);
        QCOMPARE(toasts.at(0).at(0).toString(), StringRes::latest_version());
        QCOMPARE(view.navigator()->stack(), QStringList{u"/mainHome"_s});
    }

    // A forced upgrade: no close picture, back is refused, and the upgrade
    // button leaves the dialog in front.
    void forcedUpgrade()
    {
        GlobalDataSp::putIsNetSelected();
        OpenedLinks links;
        announce(110, 1);
        RootView view;
        view.startAt(u"/mainHome"_s);
        QTRY_COMPARE(view.navigator()->current(), u"upgrade_dialog"_s);
        QObject *dialog = view.top();
        QVERIFY(!view.read(u"closePicture"_s, "visible", dialog).toBool());
        QVERIFY(StageStill::wait());
        QTest::keyClick(view.window(), Qt::Key_Escape);
        EventTurns::deliver();
        QCOMPARE(view.navigator()->current(), u"upgrade_dialog"_s);
        view.tap(view.item(u"upgradeButton"_s, dialog));
        QTRY_COMPARE(links.urls.size(), 1);
        QCOMPARE(view.navigator()->current(), u"upgrade_dialog"_s);
    }

    // A download address that is not https (or http to this machine) is not
    // opened: the user is told the download failed.
    void unsafeDownloadAddress()
    {
        GlobalDataSp::putIsNetSelected();
        OpenedLinks links;
        const Json version = {{"appUrl", "http://download.example.org/corvid.exe"}, {"versionNumber", 999},
                              {"versionNumberDesc", "9.9.9"}};
        m_devnet.admin(u"/admin/fixture"_s, {{"version", version}});
        RootView view;
        view.startAt(u"/mainHome"_s);
        QTRY_COMPARE(view.navigator()->current(), u"upgrade_dialog"_s);
        QSignalSpy toasts(ToastUtil::instance(), &ToastUtil::toastRequested);
        view.tap(view.item(u"upgradeButton"_s, view.top()));
        QTRY_COMPARE(toasts.size(), 1);
        QCOMPARE(toasts.at(0).at(0).toString(), StringRes::download_failed());
        QVERIFY(links.urls.isEmpty());
    }
};

QTEST_MAIN(tst_FirstRun)
#include "tst_first_run.moc"
