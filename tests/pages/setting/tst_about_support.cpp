// The about page (version, change log, the version check against the local
// chain's answer, the web site and community links) and help and support
// (the e-mail dialog's buttons, the ticket, the privacy policy). Links and
// mail go to a recording launcher, never to the system.

#include "app/notifier.h"
#include "app/string_res.h"
#include "fakes/recording_url_launcher.h"
#include "pages/page_fixture.h"
#include "support/answer_watch.h"
#include "pages/setting/about_us_controller.h"
#include "pages/setting/support_controller.h"
#include "pages/setting/terms_controller.h"
#include "ui/toast_util.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

// Drives the two pages' controllers through the navigator and compares what they leave behind: the
// launcher's list, the toasts, the clipboard and the route stack. One PageFixture serves the whole
// class and is renewed before each test. Version answers come from a JSON record handed to the
// local chain, which has to be there before the main page opens, as that page asks for it too.
class tst_AboutSupport : public QObject
{
    Q_OBJECT

    PageFixture f;

    // Puts the main page at the bottom and the about page over it, and gives null when the route
    // does not open. Opening the main page sends a version check of its own, which versionCheck
    // has to let pass first.
    AboutUsController *openAbout()
    {
        f.navigator().replaceAll(u"/mainHome"_s);
        if (!f.navigator().open(u"/AboutApplication"_s))
            return nullptr;
        return f.controller<AboutUsController>();
    }

    // Hands the chain the version record to answer with. A failed QVERIFY here ends only this
    // helper: the test is marked failed, but the caller runs on.
    void announce(const Json &version) const
    {
        QVERIFY(!f.chain.admin(u"/admin/fixture"_s, {{"version", version}}).is_null());
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationVersion(u"1.0.9"_s);
        QString error;
        QVERIFY2(f.start(&error), qPrintable(error));
        GlobalDataSp::putIsNetSelected();
        f.useQmlPages();   // the upgrade dialog is a QML page
        Notifier::setShared(&f.notifier);   // the service client's own toasts
    }

    // The notifier is a member of the fixture, so the shared pointer is taken back before the test
    // object is destroyed.
    void cleanupTestCase() { Notifier::setShared(nullptr); }

    // Toast lists are compared whole, and a fault set by one versionCheck row could otherwise meet
    // the next, so both are emptied before each test.
    void init()
    {
        QVERIFY(f.renew());
        GlobalDataSp::putIsNetSelected();   // no network prompt over the pages
        f.chain.clearFaults();
        f.notifier.toasts.clear();
    }

    void showsTheInstalledVersion()
    {
        auto *about = openAbout();
        QVERIFY(about);
        QCOMPARE(about->versionText(), u"1.0.9"_s);
    }

    void officialWebsiteFollowsTheNetwork_data()
    {
        QTest::addColumn<QString>("network");
        QTest::addColumn<QString>("text");

        QTest::newRow("Mainnet") << "Mainnet" << "www.tovchain.io";
        QTest::newRow("Kelnet") << "Kelnet" << "www.kelnet.tovchain.io";
        // A name that matches neither row above gets Kelnet's address, not Mainnet's.
        QTest::newRow("a network of the user") << "My node" << "www.kelnet.tovchain.io";
    }

    void officialWebsiteFollowsTheNetwork()
    {
        QFETCH(QString, network);
        QFETCH(QString, text);

        GlobalDataSp::putCurrentNodeNetwork(network);
        RecordingUrlLauncher launcher;
        auto *about = openAbout();
        QCOMPARE(about->officialWebsiteText(), text);
        about->openOfficialWebsite();
        // The shown text and the opened address have separate sources: the text follows the
        // network, the address is the current service domain with a query added.
        QCOMPARE(launcher.opened, QList<QUrl>{QUrl(GlobalDefine::currentDomainUrl() + u"/?_source=iphone"_s)});
    }

    void linksOpenThroughTheLauncher_data()
    {
        QTest::addColumn<QByteArray>("action");
        QTest::addColumn<QString>("url");

        // The expected address is taken from the controller itself, so this row proves that the
        // action opens it, not what it is; the http check at the end of the test keeps it from
        // being empty.
        QTest::newRow("Twitter") << "openTwitter"_ba << AboutUsController::twitterUrl();
        QTest::newRow("Telegram") << "openTelegram"_ba << "https://t.me/tovchain";
        QTest::newRow("Linktree") << "openLinktree"_ba << "https://linktr.ee/tovchain";
    }

    void linksOpenThroughTheLauncher()
    {
        QFETCH(QByteArray, action);
        QFETCH(QString, url);

        RecordingUrlLauncher launcher;
        auto *about = openAbout();
        // Called by name, so an action that is renamed or no longer invokable returns false and
        // fails here.
        QVERIFY(QMetaObject::invokeMethod(about, action.constData()));
        QCOMPARE(launcher.opened, QList<QUrl>{QUrl(url)});
        QVERIFY(url.startsWith(u"http"_s));
    }

    // What the system cannot or must not open is dropped without a word.
    void unopenableAddressesDoNothing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("not an address") << "not an address";
        QTest::newRow("a local file") << "file:///etc/passwd";
        QTest::newRow("a script") << "javascript:alert(1)";
    }

    void unopenableAddressesDoNothing()
    {
        QFETCH(QString, text);
        RecordingUrlLauncher launcher;
        auto *about = openAbout();
        QSignalSpy toasts(ToastUtil::instance(), &ToastUtil::toastRequested);
        about->launchUrl(text);
        QVERIFY(launcher.opened.isEmpty());
        QCOMPARE(toasts.size(), 0);
    }

    void versionLogOpensTheWebSitePage()
    {
        auto *about = openAbout();
        about->openVersionLog();
        QCOMPARE(f.navigator().current(), u"/web_view"_s);
        QCOMPARE(f.navigator().arguments().value(u"url"_s).toString(), GlobalDefine::currentDomainUrl() + u"/appVersion"_s);
    }

    // The installed 1.0.9 reads as 109.
    void versionCheck_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<bool>("dialog");
        QTest::addColumn<QString>("toast");

        const QByteArray newer = "{\"appUrl\": \"https://download.example.org/corvid.exe\", \"versionNumber\": 110,"
                                 " \"versionNumberDesc\": \"1.1.0\", \"versionInfo\": \"Faster\"}";
        const QByteArray equal = "{\"appUrl\": \"\", \"versionNumber\": 109, \"versionNumberDesc\": \"1.0.9\"}";
        QTest::newRow("newer") << "" << newer << true << "";
        QTest::newRow("equal") << "" << equal << false << StringRes::latest_version();
        // The number alone decides: 90 is below 109, and the fields left out are not missed.
        QTest::newRow("older") << "" << QByteArray("{\"versionNumber\": 90}") << false << StringRes::latest_version();
        QTest::newRow("not JSON") << "notJson" << newer << false << StringRes::service_connection_error();
        QTest::newRow("refused") << "refuse" << newer << false << "refused by fault injection";
        QTest::newRow("number as text") << "" << QByteArray("{\"versionNumber\": \"one ten\"}") << false
                                        << StringRes::service_connection_error();
    }

    void versionCheck()
    {
        QFETCH(QString, fault);
        QFETCH(QByteArray, version);
        QFETCH(bool, dialog);
        QFETCH(QString, toast);

        announce(Json::parse(version.toStdString()));
        if (!fault.isEmpty())
            f.chain.fault(u"/api/appVersionCheck"_s, fault);
        // Made before the page opens so that the main page's answer is counted as the first; the
        // later wait for 2 then means the answer to checkUpdate.
        AnswerWatch answers;
        auto *about = openAbout();
        // The main page's own check has answered (and toasted) before ours.
        QVERIFY(answers.waitFor(u"/api/appVersionCheck"_s));
        PageFixture::settle();
        f.notifier.toasts.clear();
        // Started only now, after the main page's toasts, so that it holds those of checkUpdate
        // alone.
        QSignalSpy toasts(ToastUtil::instance(), &ToastUtil::toastRequested);
        about->checkUpdate();
        QVERIFY(answers.waitFor(u"/api/appVersionCheck"_s, 2));   // ours is in too
        QTRY_VERIFY(!f.loadingView.isBusy());
        PageFixture::settle();
        QCOMPARE(f.navigator().current(), dialog ? u"upgrade_dialog"_s : u"/AboutApplication"_s);
        // A toast can come through the fixture's notifier or through ToastUtil. Both lists are
        // joined and must equal the expected one: in the refused row a second message from either
        // way would make two entries and fail.
        QStringList shown = f.notifier.toasts;
        for (const QList<QVariant> &t : toasts)
            shown << t.at(0).toString();
        QVERIFY2(shown == (toast.isEmpty() ? QStringList{} : QStringList{toast}), qPrintable(shown.join(u"|"_s)));
        if (dialog)
            f.navigator().back();
    }

    void emailDialogButtons()
    {
        RecordingUrlLauncher launcher;
        auto *support = f.openRoute<SupportController>(u"/support"_s);
        QSignalSpy toasts(ToastUtil::instance(), &ToastUtil::toastRequested);

        support->copyEmail();
        QCOMPARE(QGuiApplication::clipboard()->text(), u"support@tovchain.io"_s);
        // The spy is not cleared in between, so its size counts up: 1 after the copy and 2 after
        // the failed mail, which also proves that the successful mail between them was silent.
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.at(0).at(0).toString(), u"Copy to clipboard"_s);
        QVERIFY(launcher.opened.isEmpty());

        support->sendEmail();
        QCOMPARE(launcher.opened, QList<QUrl>{QUrl(u"mailto:support@tovchain.io"_s)});

        // No mail application: said so.
        launcher.answer = false;
        support->sendEmail();
        QCOMPARE(toasts.size(), 2);
        QCOMPARE(toasts.at(1).at(0).toString(), u"No Activity found to handle intent"_s);
    }

    void ticketIsNotOpenYetAndPolicyOpens()
    {
        auto *support = f.openRoute<SupportController>(u"/support"_s);
        support->submitTicket();
        QCOMPARE(f.notifier.toasts, QStringList{u"Not yet open"_s});
        QCOMPARE(f.navigator().stack(), QStringList{u"/support"_s});
        support->openTerms();
        QCOMPARE(f.navigator().stack(), (QStringList{u"/support"_s, u"/terms"_s}));
    }

    // One style for the body, the document otherwise as it is.
    void termsDocumentHasOneBodyStyle()
    {
        // Capital B goes in and small b comes out, as QColor writes its name in lower case.
        const QString html = TermsController::styledDocument(QColor(u"#30304B"_s), 14);
        QVERIFY(html.contains(u"<style>body { color: #30304b; font-weight: 400; font-size: 14px; }</style></head>"_s));
        // A second style element, from the document itself or a repeated insertion, would compete
        // with this one.
        QCOMPARE(html.count(u"<style>"_s), 1);
        QVERIFY(html.contains(u"support@tovchain.io"_s));
        QVERIFY(html.contains(u"private keys"_s));
    }
};

QTEST_MAIN(tst_AboutSupport)
#include "tst_about_support.moc"
