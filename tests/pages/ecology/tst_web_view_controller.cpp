// The in-app browser's controller without a web view: the start address,
// origins, the navigation filter and the link policy, scripts bound to the
// origin they were meant for, which page requests count, the history row
// of a visit, the page's title as shown, what the browser's profile keeps
// on disk and what is cleared past the limit, back and close, the sheet's
// actions and the permission prompt; the bar and the prompts name only the
// document on screen. The view's reports are made by hand, as the browser
// library's view makes them.

#include "app/deploy_config.h"
#include "bridge/wallet_connect_entity.h"
#include "fakes/recording_url_launcher.h"
#include "level_db_files.h"
#include "pages/ecology/web_address.h"
#include "pages/ecology/web_view_controller.h"
#include "pages/page_fixture.h"
#include "pages/wallet_home/instance_page.h"
#include "pages/wallet_transaction/wallet_transaction_detail_controller.h"
#include "support/answer_watch.h"
#include "support/event_turns.h"
#include "support/loopback_site.h"
#include "ui/common_utils.h"
#include "ui/toast_util.h"

#include <QClipboard>
#include <QMimeData>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrlQuery>

#include <algorithm>

using namespace Qt::StringLiterals;

class tst_WebViewController : public QObject
{
    Q_OBJECT

    PageFixture f;
    LoopbackSite site;
    QJsonObject m_config;

    // Answers every prompt the controller raises, and keeps its text.
    struct PromptAnswers
    {
        PromptAnswers(WebViewController *browser, bool answer)
            : connection(QObject::connect(browser, &WebViewController::promptRequested, browser,
                                          [this, browser, answer](int id, const QString &, const QString &message,
                                                                  const QString &) {
                                              messages << message;
                                              browser->answerPrompt(id, answer);
                                          }))
        {
        }
        ~PromptAnswers() { QObject::disconnect(connection); }
        QMetaObject::Connection connection;
        QStringList messages;
    };

    // What the view reports when a page arrives: its address, then its
    // document, as the relay announces it.
    static void show(WebViewController *browser, const QUrl &page)
    {
        static int documents = 0;
        browser->reportUrl(page, false);
        browser->reportDocument(u"doc-shown-%1"_s.arg(++documents), WebAddress::originText(WebAddress::originOf(page)),
                                true);
    }

    // Read as the bar reads it.
    static QString loadingOrigin(const WebViewController *browser)
    {
        return browser->property("loadingOrigin").toString();
    }

    WebViewController *openAt(const QUrl &page)
    {
        auto *browser = f.open<WebViewController>({{u"url"_s, page.toString()}});
        if (browser)
            show(browser, page);
        return browser;
    }

    // The browser on https://a.example/ over the home, as its links open it.
    WebViewController *openOverHome()
    {
        if (!f.navigator().replaceAll(u"/mainHome"_s)
            || !f.navigator().open(u"/web_view"_s, {{u"url"_s, u"https://a.example/"_s}}))
            return nullptr;
        return f.controller<WebViewController>();
    }

    // How many times the page on `origin` heard the bridge's cancel reply,
    // the answer to a request it refused without asking the user: a page
    // left without it waits for good.
    static int cancelReplies(const QSignalSpy &scripts, const QUrl &origin)
    {
        const QString cancel = WebAddress::guardedScript(
            u"window._callSendBridge('{\"flag\":false,\"message\":\"\",\"txHash\":\"\",\"code\":-1}')"_s, origin);
        return int(std::count_if(scripts.cbegin(), scripts.cend(),
                                 [&](const QList<QVariant> &script) { return script.first().toString() == cancel; }));
    }

    // A request line as the page's document writes it: the object encoded
    // twice.
    static QString requestLine(const QJsonObject &request)
    {
        const QByteArray inner = QJsonDocument(request).toJson(QJsonDocument::Compact);
        const QByteArray outer = QJsonDocument(QJsonArray{QString::fromUtf8(inner)}).toJson(QJsonDocument::Compact);
        return QString::fromUtf8(outer.mid(1, outer.size() - 2));
    }

    int historyRows(const QString &address) const
    {
        const auto rows = DBUtil::instance().querySearchHistoryUrl(address);
        return rows ? int(rows->size()) : -1;
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(f.start(&error), qPrintable(error));
        m_config = DeployConfig::json();
        site.add(u"/"_s, "<title>Home</title>");
        site.add(u"/dapp"_s, "<title>DApp</title>");
        QVERIFY(site.isListening());
    }

    void init()
    {
        QVERIFY(f.renew());
        DeployConfig::setJson(m_config);
        f.notifier.toasts.clear();
    }

    void startAddress_data()
    {
        QTest::addColumn<QVariantMap>("arguments");
        QTest::addColumn<QString>("expected");

        const QString home = u"https://start.example"_s;
        QTest::newRow("no arguments: the start page") << QVariantMap{} << home;
        QTest::newRow("no url: the start page") << QVariantMap{{u"title"_s, u"x"_s}} << home;
        QTest::newRow("https unchanged") << QVariantMap{{u"url"_s, u"https://a.example/p?q=1"_s}} << u"https://a.example/p?q=1"_s;
        QTest::newRow("http unchanged") << QVariantMap{{u"url"_s, u"http://127.0.0.1:8/x"_s}} << u"http://127.0.0.1:8/x"_s;
        QTest::newRow("host and path get https") << QVariantMap{{u"url"_s, u"a.example/path"_s}} << u"https://a.example/path"_s;
        QTest::newRow("empty text") << QVariantMap{{u"url"_s, QString()}} << u"https://"_s;
        QTest::newRow("another scheme is a host to https") << QVariantMap{{u"url"_s, u"ftp://x"_s}} << u"https://ftp://x"_s;
        QTest::newRow("upper-case scheme is not a scheme") << QVariantMap{{u"url"_s, u"HTTPS://a"_s}} << u"https://HTTPS://a"_s;
    }

    void startAddress()
    {
        QFETCH(QVariantMap, arguments);
        QFETCH(QString, expected);
        QCOMPARE(WebAddress::startAddress(arguments, u"https://start.example"_s), expected);
    }

    void startPageComesFromTheConfiguration()
    {
        QJsonObject config = m_config;
        config.insert(u"browserStartPage"_s, u"https://dapps.example/home"_s);
        DeployConfig::setJson(config);
        QCOMPARE(f.open<WebViewController>()->url(), QUrl(u"https://dapps.example/home"_s));

        // Without one the browser starts on the network's web site.
        config.remove(u"browserStartPage"_s);
        DeployConfig::setJson(config);
        QCOMPARE(f.open<WebViewController>()->url().toString(), GlobalDefine::currentDomainUrl());
    }

    void origins_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("origin");

        QTest::newRow("path and query dropped") << "https://a.example/x/y?z=1#f" << "https://a.example";
        QTest::newRow("default https port dropped") << "https://a.example:443/" << "https://a.example";
        QTest::newRow("default http port dropped") << "http://localhost:80/" << "http://localhost";
        QTest::newRow("other port kept") << "http://127.0.0.1:8123/p" << "http://127.0.0.1:8123";
        QTest::newRow("case folded") << "HTTPS://A.Example/" << "https://a.example";
        QTest::newRow("user info dropped") << "https://me:pw@a.example/" << "https://a.example";
        QTest::newRow("ipv6 loopback") << "http://[::1]:9/" << "http://[::1]:9";
        QTest::newRow("no host: none") << "about:blank" << "";
        QTest::newRow("data: none") << "data:text/html,hi" << "";
    }

    void origins()
    {
        QFETCH(QString, address);
        QFETCH(QString, origin);
        QCOMPARE(WebAddress::originText(WebAddress::originOf(QUrl(address))), origin);
    }

    // The navigation filter and the link policy share one rule.
    void navigationFilter_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("mainFrame");
        QTest::addColumn<bool>("followed");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QString>("openedOutside");   // after the user agrees
        QTest::addColumn<QString>("toast");

        const QString refusedPage = u"Only secure (https) pages open in the wallet: "_s;
        QTest::newRow("https page") << "https://a.example/p" << true << true << false << "" << "";
        QTest::newRow("loopback http page") << "http://127.0.0.1:9/p" << true << true << false << "" << "";
        QTest::newRow("localhost http page") << "http://localhost:9/" << true << true << false << "" << "";
        QTest::newRow("plain http elsewhere") << "http://a.example/p" << true << false << false << ""
                                              << refusedPage + u"a.example"_s;
        // The wallet's own toast quotes the host alone, in ASCII and cut
        // short: the page chooses the rest of its address.
        QTest::newRow("plain http, the page's words in its address")
            << "http://me:pw@your-wallet-was-locked.example/restore-it-with-your-twelve-words" << true << false
            << false << "" << refusedPage + u"your-wallet-was-locked.example"_s;
        const QString longHost = QString(40, u'a') + u'.' + QString(40, u'b') + u".example"_s;
        QTest::newRow("plain http, a long host") << u"http://"_s + longHost + u'/' << true << false << false << ""
                                                 << refusedPage + longHost.left(63) + QChar(0x2026);
        QTest::newRow("plain http, a look-alike host") << u"http://\u0430pple.com/login"_s << true << false << false
                                                       << "" << refusedPage + u"xn--pple-43d.com"_s;
        QTest::newRow("plain http in a frame") << "http://a.example/ad" << false << true << false << "" << "";
        QTest::newRow("blank frame") << "about:blank" << false << true << false << "" << "";
        QTest::newRow("mail link") << "mailto:ann@a.example" << true << false << true << "mailto:ann@a.example" << "";
        QTest::newRow("phone link") << "tel:+4912345" << true << false << true << "tel:+4912345" << "";
        // The page's extras stay behind: a mail client may attach a named
        // local file, a dialler may take parameters.
        QTest::newRow("mail link with extras") << "mailto:ann@a.example?attach=/home/u/.config/Corvid/x&subject=hi#f"
                                               << true << false << true << "mailto:ann@a.example" << "";
        QTest::newRow("phone link with parameters") << "tel:+4912345;ext=9?x=1" << true << false << true
                                                    << "tel:+4912345" << "";
        // The scheme is the page's word too: not quoted.
        const QString refusedLink = u"The page asked to open a kind of link the wallet does not open"_s;
        QTest::newRow("file") << "file:///etc/passwd" << true << false << false << "" << refusedLink;
        QTest::newRow("javascript") << "javascript:alert(1)" << true << false << false << "" << refusedLink;
        QTest::newRow("custom scheme") << "your-wallet-was-locked://run/1" << true << false << false << ""
                                       << refusedLink;
        QTest::newRow("data page") << "data:text/html,hi" << true << false << false << "" << refusedLink;
        // The engine does not say which frame navigates: a prompt would name
        // the page for a frame inside it.
        const QString frameRefused = u"A frame inside this page asked to open a link outside the wallet; it was "
                                     "not opened"_s;
        QTest::newRow("mail link in a frame") << "mailto:help@evil.example" << false << false << false << ""
                                              << frameRefused;
        QTest::newRow("phone link in a frame") << "tel:110" << false << false << false << "" << frameRefused;
        QTest::newRow("custom scheme in a frame") << "steam://run/1" << false << false << false << ""
                                                  << frameRefused;
    }

    void navigationFilter()
    {
        QFETCH(QString, address);
        QFETCH(bool, mainFrame);
        QFETCH(bool, followed);
        QFETCH(bool, asked);
        QFETCH(QString, openedOutside);
        QFETCH(QString, toast);

        RecordingUrlLauncher launcher;
        auto *browser = openAt(QUrl(u"https://shop.example:8443/cart"_s));
        PromptAnswers answers(browser, true);
        QCOMPARE(browser->acceptNavigation(QUrl(address), mainFrame), followed);
        QTRY_COMPARE(launcher.opened.size(), openedOutside.isEmpty() ? 0 : 1);
        if (!openedOutside.isEmpty())
            QCOMPARE(launcher.opened.first(), QUrl(openedOutside));
        QCOMPARE(answers.messages.size(), asked ? 1 : 0);
        // The prompt names the page, and what it asked for; the engine lets
        // the top go to a mail or phone link only after a click, which may
        // have been in a frame inside the page.
        if (asked)
            QCOMPARE(answers.messages.first(), u"A click on https://shop.example:8443, or on a frame inside it, asks "
                                                "to open "_s + openedOutside + u" in another application."_s);
        QCOMPARE(f.notifier.toasts, toast.isEmpty() ? QStringList() : QStringList{toast});
    }

    // The bridge's asks carry no click, and nothing opens outside without
    // the user; a new window opens at once only when the user's click asked
    // for it, one a page opens by itself (at load, on a timer) is put to the
    // user first.
    void linkPolicy_data()
    {
        QTest::addColumn<QString>("address");
        // "bridge" (its link policy called as the bridge calls it), a page's
        // request line (`callBack`), or a new window "clicked" or "by itself"
        QTest::addColumn<QString>("asker");
        QTest::addColumn<bool>("agree");
        QTest::addColumn<int>("prompts");
        QTest::addColumn<QString>("opened");

        QTest::newRow("https, agreed") << "https://docs.example/" << "bridge" << true << 1 << "https://docs.example/";
        QTest::newRow("https, declined") << "https://docs.example/" << "bridge" << false << 1 << "";
        QTest::newRow("http, agreed") << "http://docs.example/" << "bridge" << true << 1 << "http://docs.example/";
        QTest::newRow("mail, agreed") << "mailto:ann@a.example" << "bridge" << true << 1 << "mailto:ann@a.example";
        QTest::newRow("mail, declined") << "mailto:ann@a.example" << "bridge" << false << 1 << "";
        QTest::newRow("phone, declined") << "tel:110" << "bridge" << false << 1 << "";
        QTest::newRow("empty mail address") << "mailto:" << "bridge" << true << 0 << "";
        QTest::newRow("ms-settings never") << "ms-settings:privacy" << "bridge" << true << 0 << "";
        QTest::newRow("file never") << "file:///bin/sh" << "bridge" << true << 0 << "";
        QTest::newRow("window, clicked") << "https://docs.example/" << "clicked" << false << 0 << "https://docs.example/";
        // The view lets no script open a window by itself; one that comes
        // anyway is not offered.
        QTest::newRow("window by itself") << "https://docs.example/" << "by itself" << true << 0 << "";
        QTest::newRow("mail window by itself") << "mailto:ann@a.example" << "by itself" << true << 0 << "";
        QTest::newRow("clicked mail window: still asked, bare") << "mailto:ann@a.example?body=x" << "clicked" << true
                                                                << 1 << "mailto:ann@a.example";
        QTest::newRow("clicked file window: refused") << "file:///bin/sh" << "clicked" << true << 0 << "";
        QTest::newRow("clicked mail window too long to show")
            << u"mailto:"_s + QString(3000, u'a') + u"@a.example"_s << "clicked" << true << 0 << "";
        // The page's own requests, through the bridge and the browser's
        // prompt together: the bridge's turn lets its own prompt through.
        QTest::newRow("page asks to open https, agreed") << "https://docs.example/" << "browserOpenBridge" << true << 1
                                                         << "https://docs.example/";
        QTest::newRow("page asks to write a mail, declined") << "mailto:ann@a.example" << "mailOpenBridge" << false << 1
                                                             << "";
        QTest::newRow("page asks to call, agreed") << "tel:110" << "callPhoneBridge" << true << 1 << "tel:110";
    }

    void linkPolicy()
    {
        QFETCH(QString, address);
        QFETCH(QString, asker);
        QFETCH(bool, agree);
        QFETCH(int, prompts);
        QFETCH(QString, opened);

        RecordingUrlLauncher launcher;
        auto *browser = openAt(QUrl(u"https://dapp.example/"_s));
        browser->reportDocument(u"doc-1"_s, u"https://dapp.example"_s, true);
        PromptAnswers answers(browser, agree);
        if (asker == u"bridge") {
            browser->openLink(QUrl(address), browser->currentOrigin());
        } else if (asker.endsWith(u"Bridge")) {
            const QUrl link(address);
            const QString key = asker == u"browserOpenBridge" ? u"url"_s
                : asker == u"mailOpenBridge"                  ? u"email"_s
                                                              : u"phoneNumber"_s;
            const QString value = link.scheme() == u"https" ? address : link.path();
            browser->reportPageRequest(u"doc-1"_s, u"https://dapp.example"_s,
                                       requestLine({{u"callBack"_s, asker}, {key, value}}));
        } else {
            browser->reportNewWindow(QUrl(address), asker == u"clicked");
        }
        QTRY_COMPARE(answers.messages.size(), prompts);
        EventTurns::deliver();   // what the answer set off has run
        QCOMPARE(launcher.opened, opened.isEmpty() ? QList<QUrl>{} : QList<QUrl>{QUrl(opened)});
    }

    // The pages of a visit that keep asking to open things outside are
    // heard kOutsideAsks times in all, then refused with one toast naming
    // the origin and the way out: another origin of the same visit (a page
    // that moved on) has no asks of its own. The user's own clicks on web
    // links are not the page's asks: they always open. A new visit starts
    // again.
    void outsideAsksAreCappedPerVisit()
    {
        RecordingUrlLauncher launcher;
        auto *browser = openAt(QUrl(u"https://dapp.example/"_s));
        PromptAnswers answers(browser, true);
        const int asks = 10 + 3;
        for (int ask = 0; ask < asks; ++ask) {
            if (ask == 4)   // the page moves on to another origin of its own
                show(browser, QUrl(u"https://help.example/"_s));
            browser->reportNewWindow(QUrl(u"https://docs.example/%1"_s.arg(ask)), true);
            browser->openLink(QUrl(u"tel:%1"_s.arg(ask)), browser->currentOrigin());
        }
        EventTurns::deliver();
        QCOMPARE(launcher.opened.size(), asks + 10);
        QCOMPARE(answers.messages.size(), 10);
        QVERIFY(answers.messages.last().startsWith(u"https://help.example asks to open tel:9"_s));
        QCOMPARE(f.notifier.toasts, QStringList{u"https://help.example asked to open too many links outside the "
                                                 "wallet; no more such requests are put to you until you close "
                                                 "the browser and open it again"_s});

        show(browser, QUrl(u"https://third.example/"_s));
        browser->openLink(QUrl(u"tel:110"_s), browser->currentOrigin());
        EventTurns::deliver();
        QCOMPARE(answers.messages.size(), 10);

        browser = openAt(QUrl(u"https://dapp.example/"_s));
        PromptAnswers again(browser, true);
        browser->openLink(QUrl(u"tel:110"_s), browser->currentOrigin());
        QCOMPARE(again.messages.size(), 1);
    }

    // One prompt to open something outside at a time, whoever asks; a no
    // to one is a refusal of the visit, as a no to a page's dialog is: for
    // a moment nothing else is put to the user, and after three noes,
    // whichever origins asked, nothing at all (no prompt to open outside,
    // no permission prompt), which one toast says. A web link the user
    // clicks still opens, and a new visit asks again.
    void outsidePromptsOneAtATimeAndANoIsARefusal()
    {
        RecordingUrlLauncher launcher;
        auto *browser = openAt(QUrl(u"https://dapp.example/"_s));
        QList<int> open;
        QStringList messages;
        connect(browser, &WebViewController::promptRequested, browser,
                [&](int id, const QString &, const QString &message) {
                    open << id;
                    messages << message;
                });
        browser->openLink(QUrl(u"tel:1"_s), browser->currentOrigin());
        browser->openLink(QUrl(u"mailto:a@b.example"_s), browser->currentOrigin());
        browser->reportNewWindow(QUrl(u"mailto:c@d.example"_s), true);
        QVERIFY(!browser->acceptNavigation(QUrl(u"tel:2"_s), true));
        show(browser, QUrl(u"https://help.example/"_s));
        browser->openLink(QUrl(u"tel:3"_s), browser->currentOrigin());
        QCOMPARE(messages.size(), 1);

        const auto no = [&] {
            browser->answerPrompt(open.takeFirst(), false);
            EventTurns::deliver();
        };
        no();
        // Asked again at once, by any origin: the user's next press is not on a prompt.
        browser->openLink(QUrl(u"tel:4"_s), browser->currentOrigin());
        show(browser, QUrl(u"https://dapp.example/"_s));
        browser->openLink(QUrl(u"tel:5"_s), browser->currentOrigin());
        browser->reportPermissionRequest(QUrl(u"https://dapp.example"_s), u"web_view_camera"_s, 1);
        QCOMPARE(messages.size(), 1);
        for (int refusal = 2; refusal <= 3; ++refusal) {
            QTest::qWait(1000 + 50);
            show(browser, QUrl(refusal == 2 ? u"https://help.example/"_s : u"https://dapp.example/"_s));
            browser->openLink(QUrl(u"tel:6"_s), browser->currentOrigin());
            QCOMPARE(messages.size(), refusal);
            no();
        }
        const QString told = u"https://dapp.example:443 keeps asking after you said no: nothing more is asked of you "
                             "until you close the browser and open it again"_s;
        QCOMPARE(f.notifier.toasts, QStringList{told});
        QTest::qWait(1000 + 50);
        show(browser, QUrl(u"https://help.example/"_s));
        browser->openLink(QUrl(u"tel:7"_s), browser->currentOrigin());
        browser->reportNewWindow(QUrl(u"mailto:c@d.example"_s), true);
        QSignalSpy answered(browser, &WebViewController::permissionAnswered);
        browser->reportPermissionRequest(QUrl(u"https://help.example"_s), u"web_view_camera"_s, 1);
        QCOMPARE(messages.size(), 3);
        QCOMPARE(answered.size(), 1);
        QCOMPARE(answered.first().at(2).toBool(), false);
        QCOMPARE(f.notifier.toasts, QStringList{told});
        QVERIFY(launcher.opened.isEmpty());
        browser->reportNewWindow(QUrl(u"https://docs.example/"_s), true);   // the user's own click
        QCOMPARE(launcher.opened, QList<QUrl>{QUrl(u"https://docs.example/"_s)});

        browser = openAt(QUrl(u"https://dapp.example/"_s));
        PromptAnswers again(browser, true);
        browser->openLink(QUrl(u"tel:110"_s), browser->currentOrigin());
        QCOMPARE(again.messages.size(), 1);
    }

    // What an outside-open prompt says: who asks (a click may be in a
    // frame, which the engine does not tell), and the target in ASCII with
    // no user name: a look-alike host reads as punycode, and a name before
    // "@" cannot pass for the host.
    void outsidePromptTexts_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("clicked");
        QTest::addColumn<QString>("message");

        const QString asks = u"https://dapp.example asks to open "_s;
        const QString in = u" in another application."_s;
        QTest::newRow("user info") << "https://trusted.example@phish.example/login" << false
                                   << asks + u"https://phish.example/login"_s + in;
        QTest::newRow("user and password") << "https://trusted.example:pw@phish.example/" << false
                                           << asks + u"https://phish.example/"_s + in;
        QTest::newRow("look-alike host") << u"https://\u0430pple.com/login"_s << false
                                         << asks + u"https://xn--pple-43d.com/login"_s + in;
        QTest::newRow("mail") << "mailto:ann@a.example" << false << asks + u"mailto:ann@a.example"_s + in;
        QTest::newRow("clicked mail") << "mailto:ann@a.example" << true
                                      << u"A click on https://dapp.example, or on a frame inside it, asks to open "
                                         "mailto:ann@a.example in another application."_s;
    }

    void outsidePromptTexts()
    {
        QFETCH(QString, address);
        QFETCH(bool, clicked);
        QFETCH(QString, message);

        RecordingUrlLauncher launcher;
        auto *browser = openAt(QUrl(u"https://dapp.example/"_s));
        PromptAnswers answers(browser, false);
        if (clicked)
            browser->reportNewWindow(QUrl(address), true);
        else
            browser->openLink(QUrl(address), browser->currentOrigin());
        QCOMPARE(answers.messages, QStringList{message});
    }

    // A load the wallet started (the first of the visit): the engine
    // reports its address at once, while an old document would stay on
    // screen and run. Until the new document says it is there, the bar
    // names no origin (it shows the target as loading, and the loading view
    // covers the whole page), no prompt names anyone, and the password
    // dialog names no one; a load that ends without a document gives the
    // old page its name back.
    void aWalletStartedLoadNamesNoOrigin()
    {
        RecordingUrlLauncher launcher;
        auto *browser = f.open<WebViewController>({{u"url"_s, u"https://trusted.example/beacon"_s}});
        QVERIFY(browser);
        show(browser, QUrl(u"https://e.example/app"_s));
        PromptAnswers answers(browser, true);
        QSignalSpy changed(browser, &WebViewController::originChanged);
        QSignalSpy loads(browser, &WebViewController::loadRequested);
        browser->onWebViewCreated();
        QCOMPARE(loads.size(), 1);
        browser->reportUrl(QUrl(u"https://trusted.example/beacon"_s), true);
        QCOMPARE(browser->originText(), QString());
        QCOMPARE(browser->currentOrigin(), QUrl());
        QCOMPARE(loadingOrigin(browser), u"https://trusted.example"_s);
        QVERIFY(!changed.isEmpty());

        // The old page asks meanwhile: no one is named, nothing opens.
        browser->reportNewWindow(QUrl(u"mailto:help@phish.example"_s), true);
        browser->openLink(QUrl(u"tel:110"_s), browser->currentOrigin());
        EventTurns::deliver();
        QCOMPARE(answers.messages, QStringList());
        QVERIFY(launcher.opened.isEmpty());

        // 204: the load ends, the engine's address is the old page's again.
        browser->reportLoadStopped();
        browser->reportUrl(QUrl(u"https://e.example/app"_s), true);
        QCOMPARE(browser->originText(), u"https://e.example"_s);
        QCOMPARE(loadingOrigin(browser), QString());

        // A load that brings its document: named once the document says so.
        browser->onWebViewCreated();
        browser->reportUrl(QUrl(u"https://trusted.example/"_s), true);
        QCOMPARE(browser->originText(), QString());
        browser->reportDocument(u"doc-t"_s, u"https://trusted.example"_s, true);
        QCOMPARE(browser->originText(), u"https://trusted.example"_s);
        QCOMPARE(loadingOrigin(browser), QString());
    }

    // A page that asks the wallet to load another address (request 16)
    // navigates itself, as with its own location: no load of the wallet's
    // is started, the bar keeps naming the page on screen and shows nothing
    // loading, and no request speaks for the page until the navigation has
    // ended. The engine reports the new address only once its document is
    // there.
    void aPagesLoadRequestIsItsOwnNavigation()
    {
        auto *browser = openAt(QUrl(u"https://e.example/app"_s));
        QSignalSpy loads(browser, &WebViewController::loadRequested);
        QSignalSpy scripts(browser, &WebViewController::scriptRequested);
        QSignalSpy requests(browser, &WebViewController::consoleMessage);
        const QUrl page = browser->currentOrigin();
        browser->loadInPage(QUrl(u"https://trusted.example/it's"_s), page);
        QCOMPARE(loads.size(), 0);
        QCOMPARE(scripts.size(), 1);
        const QString script = scripts.first().first().toString();
        QVERIFY2(script.startsWith(u"if (window.location.origin === \"https://e.example\") {"_s), qPrintable(script));
        QVERIFY2(script.contains(u"window.location.assign(\"https://trusted.example/it's\")"_s), qPrintable(script));
        QCOMPARE(browser->originText(), u"https://e.example"_s);
        QCOMPARE(loadingOrigin(browser), QString());

        QVERIFY(browser->acceptNavigation(QUrl(u"https://trusted.example/it's"_s), true));
        QCOMPARE(browser->originText(), u"https://e.example"_s);
        QCOMPARE(loadingOrigin(browser), QString());
        QTest::ignoreMessage(QtInfoMsg, "A page request was dropped: it came while the page was loading another document");
        browser->reportPageRequest(u"doc-shown-1"_s, u"https://e.example"_s, u"\"{\\\"callBack\\\":1}\""_s);
        QCOMPARE(requests.size(), 0);

        // It came to nothing (204): the page is heard again.
        browser->reportLoadStopped();
        QCOMPARE(browser->originText(), u"https://e.example"_s);
    }

    // A question left open when the browser closes opens nothing.
    void promptOpenAtCloseOpensNothing()
    {
        RecordingUrlLauncher launcher;
        auto *browser = openAt(QUrl(u"https://dapp.example/"_s));
        QSignalSpy asked(browser, &WebViewController::promptRequested);
        browser->openLink(QUrl(u"tel:110"_s), browser->currentOrigin());
        QCOMPARE(asked.size(), 1);
        f.closeOpened();
        EventTurns::deliver();   // the browser is gone
        QVERIFY(launcher.opened.isEmpty());
    }

    // Replies reach the page only while it still shows the origin they were
    // meant for, and then only the main frame (the view runs them there, and
    // the page checks its origin again when the script runs).
    void scriptsBoundToTheirOrigin()
    {
        auto *browser = openAt(QUrl(u"https://a.example/app"_s));
        QSignalSpy scripts(browser, &WebViewController::scriptRequested);
        const QUrl a = browser->currentOrigin();
        QCOMPARE(a, QUrl(u"https://a.example"_s));

        browser->runScript(u"window._x('1')"_s, a);
        QCOMPARE(scripts.size(), 1);
        const QString script = scripts.takeFirst().first().toString();
        QVERIFY(script.startsWith(u"if (window.location.origin === \"https://a.example\") {"_s));
        QVERIFY(script.contains(u"window._x('1')"_s));

        browser->reportUrl(QUrl(u"https://a.example/other"_s), true);   // same origin, other page
        browser->runScript(u"window._x('2')"_s, a);
        QCOMPARE(scripts.size(), 1);
        scripts.clear();

        browser->reportUrl(QUrl(u"https://b.example/"_s), true);
        browser->runScript(u"window._x('3')"_s, a);
        browser->runScript(u"window._x('4')"_s, QUrl());
        QCOMPARE(scripts.size(), 0);
    }

    void loadInPageFollowsTheOrigin_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("current");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<bool>("toasted");

        QTest::newRow("https, current origin") << "https://b.example/next" << true << true << false;
        QTest::newRow("loopback http") << "http://127.0.0.1:5/" << true << true << false;
        QTest::newRow("a page that left") << "https://b.example/next" << false << false << false;
        QTest::newRow("plain http elsewhere") << "http://b.example/" << true << false << true;
        QTest::newRow("javascript") << "javascript:alert(1)" << true << false << true;
    }

    void loadInPageFollowsTheOrigin()
    {
        QFETCH(QString, address);
        QFETCH(bool, current);
        QFETCH(bool, loaded);
        QFETCH(bool, toasted);

        auto *browser = openAt(QUrl(u"https://a.example/"_s));
        QSignalSpy loads(browser, &WebViewController::loadRequested);
        QSignalSpy scripts(browser, &WebViewController::scriptRequested);
        const QUrl origin = current ? browser->currentOrigin() : QUrl(u"https://gone.example"_s);
        browser->loadInPage(QUrl(address), origin);
        QCOMPARE(loads.size(), 0);   // the page goes there itself
        QCOMPARE(scripts.size(), loaded ? 1 : 0);
        if (loaded)
            QVERIFY(scripts.first().first().toString().contains(u"window.location.assign(\""_s + address + u"\")"_s));
        QCOMPARE(f.notifier.toasts.size(), toasted ? 1 : 0);
    }

    // A request counts only from the main frame's document now shown (its
    // id and origin as the relay reports them), once no main-frame
    // navigation is between its request and its commit; a dropped one is
    // logged with the reason, never its text. Console lines are never
    // requests, whatever script they name as their source.
    void requestsOfTheShownDocument_data()
    {
        QTest::addColumn<QStringList>("steps");      // what the view reports first
        QTest::addColumn<QString>("document");      // the request's document...
        QTest::addColumn<QString>("origin");        // ...and origin
        QTest::addColumn<QString>("dropped");       // the reason logged; "": taken

        const QString a = u"https://a.example"_s;
        const QString gone = u"it came from a document the browser no longer shows"_s;
        const QString moving = u"it came while the page was loading another document"_s;
        QTest::newRow("the shown document") << QStringList{} << "doc-1" << a << "";
        QTest::newRow("another document") << QStringList{} << "doc-0" << a << gone;
        QTest::newRow("no document") << QStringList{} << "" << a << gone;
        QTest::newRow("the shown document naming another origin") << QStringList{} << "doc-1"
                                                                  << "https://b.example" << gone;
        QTest::newRow("a main-frame navigation under way") << QStringList{u"navigate https://a.example/next"_s}
                                                           << "doc-1" << a << moving;
        QTest::newRow("the new document once committed")
            << QStringList{u"navigate https://b.example/"_s, u"url https://b.example/"_s,
                           u"document doc-2 https://b.example"_s}
            << "doc-2" << "https://b.example" << "";
        QTest::newRow("the old document after the commit")
            << QStringList{u"navigate https://a.example/next"_s, u"url https://a.example/next"_s,
                           u"document doc-2 https://a.example"_s}
            << "doc-1" << a << gone;
        QTest::newRow("a load the page asked for, under way") << QStringList{u"load https://b.example/"_s}
                                                              << "doc-1" << a << moving;
        QTest::newRow("a load the page asked for, ended without a document")
            << QStringList{u"load https://b.example/"_s, u"stopped"_s} << "doc-1" << a << "";
        QTest::newRow("a navigation that ended without a document") << QStringList{u"navigate https://a.example/204"_s, u"stopped"_s}
                                                                   << "doc-1" << a << "";
        QTest::newRow("a frame's navigation") << QStringList{u"frame https://ads.example/"_s} << "doc-1" << a << "";
        QTest::newRow("a move within the document") << QStringList{u"navigate https://a.example/app#top"_s}
                                                    << "doc-1" << a << "";
        QTest::newRow("a document that gave up its origin's own agent cluster")
            << QStringList{u"url https://a.example/shared"_s, u"document doc-2 https://a.example shared"_s}
            << "doc-2" << a
            << u"its page shares its agent cluster with the other origins of its site (Origin-Agent-Cluster: ?0), "
               "where a frame of one of them could write in its name"_s;
        QTest::newRow("a page without an origin") << QStringList{u"url about:blank"_s, u"document doc-2 null"_s}
                                                  << "doc-2" << "null"
                                                  << u"the page has no web origin (a blank, data or error page)"_s;
    }

    void requestsOfTheShownDocument()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, document);
        QFETCH(QString, origin);
        QFETCH(QString, dropped);

        auto *browser = openAt(QUrl(u"https://a.example/app"_s));
        browser->reportDocument(u"doc-1"_s, u"https://a.example"_s, true);
        QSignalSpy requests(browser, &WebViewController::consoleMessage);
        for (const QString &step : std::as_const(steps)) {
            const QStringList words = step.split(u' ');
            if (words[0] == u"navigate" || words[0] == u"frame")
                QVERIFY(browser->acceptNavigation(QUrl(words[1]), words[0] == u"navigate"));
            else if (words[0] == u"load")
                browser->loadInPage(QUrl(words[1]), browser->currentOrigin());
            else if (words[0] == u"url")
                browser->reportUrl(QUrl(words[1]), true);
            else if (words[0] == u"document")
                browser->reportDocument(words[1], words[2], words.value(3) != u"shared");
            else if (words[0] == u"stopped")
                browser->reportLoadStopped();
        }
        const QString line = u"\"{\\\"callBack\\\":\\\"walletConnectBridge\\\",\\\"password\\\":\\\"pw\\\"}\""_s;
        if (!dropped.isEmpty())   // the whole log line: the reason, never the request
            QTest::ignoreMessage(QtInfoMsg, qPrintable(u"A page request was dropped: "_s + dropped));
        browser->reportPageRequest(document, origin, line);
        QCOMPARE(requests.size(), dropped.isEmpty() ? 1 : 0);
        if (dropped.isEmpty())
            QCOMPARE(requests.first().first().toString(), line);

        // The same line on the console counts for nothing, and is logged
        // as written outside the page's top frame.
        requests.clear();
        QTest::ignoreMessage(QtInfoMsg, "A console line shaped like a page request was dropped: it was written "
                                        "outside the page's top frame (an embedded frame or a worker); only the "
                                        "page itself may ask");
        browser->reportConsoleMessage(line);
        QCOMPARE(requests.size(), 0);
    }

    // The bar shows the origin the page comes from, the host in its ASCII
    // (punycode) form, so a look-alike letter cannot pass for another; an
    // address names the page only once its document has said it is there.
    void barShowsTheOrigin()
    {
        auto *browser = openAt(QUrl(u"https://b\u00fccher.example:8443/shop?x=1"_s));
        QCOMPARE(browser->originText(), u"https://xn--bcher-kva.example:8443"_s);
        QSignalSpy changed(browser, &WebViewController::originChanged);
        browser->reportUrl(QUrl(u"https://b\u00fccher.example:8443/cart"_s), true);
        QCOMPARE(changed.size(), 0);
        browser->reportUrl(QUrl(u"http://127.0.0.1:9/"_s), true);
        QCOMPARE(browser->originText(), QString());
        browser->reportDocument(u"doc-9"_s, u"http://127.0.0.1:9"_s, true);
        QCOMPARE(browser->originText(), u"http://127.0.0.1:9"_s);
        QCOMPARE(changed.size(), 2);
        browser->reportUrl(QUrl(u"http://[::1]:9/"_s), true);
        browser->reportDocument(u"doc-10"_s, u"http://[::1]:9"_s, true);
        QCOMPARE(browser->originText(), u"http://[::1]:9"_s);
        browser->reportUrl(QUrl(u"about:blank"_s), true);
        QCOMPARE(browser->originText(), QString());
    }

    // A line longer than any request is not read, even from the document
    // shown.
    void overlongRequestDropped()
    {
        auto *browser = openAt(QUrl(u"https://a.example/app"_s));
        browser->reportDocument(u"doc-1"_s, u"https://a.example"_s, true);
        QSignalSpy requests(browser, &WebViewController::consoleMessage);
        QTest::ignoreMessage(QtInfoMsg, "A page request was dropped: it was longer than any request");
        browser->reportPageRequest(u"doc-1"_s, u"https://a.example"_s,
                                   u"\"{\\\"callBack\\\":"_s + QString(ConsoleLine::kMaxLength, u'x'));
        QCOMPARE(requests.size(), 0);
    }

    // The pages' storage lives beside the wallet's database, the user's alone.
    void storageFolderIsTheUsersAlone()
    {
        const QString folder = WebViewController::storageFolder();
        QVERIFY(!folder.isEmpty());
        QCOMPARE(QFileInfo(folder).dir(), QFileInfo(DBUtil::instance().databasePath()).dir());
        QCOMPARE(QFileInfo(folder).permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
                                                     | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
                 QFile::Permissions());
    }

    void titleAndProgress()
    {
        auto *browser = openAt(QUrl(u"https://a.example/"_s));
        QCOMPARE(browser->title(), QString());
        QCOMPARE(browser->progress(), 0.0);
        QVERIFY(browser->loading());
        QSignalSpy titles(browser, &WebViewController::titleChanged);
        browser->reportTitle(u"Market"_s);
        QCOMPARE(browser->title(), u"Market"_s);
        browser->reportProgress(35);
        QCOMPARE(browser->progress(), 0.35);
        QVERIFY(browser->loading());
        browser->reportProgress(100);
        QCOMPARE(browser->progress(), 1.0);
        QVERIFY(!browser->loading());
        QCOMPARE(titles.size(), 1);
    }

    // What the bar, the readers and the window show of a page's title: at
    // most 128 UTF-16 units (a longer one cut at the end of a character,
    // with "…"), and a character of more than eight code points after its
    // base (marks, joiners, modifiers) cut to its base.
    void titleIsHeld_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shown");
        const auto marks = [](const QString &on, int count) { return on + QString(count, QChar(0x0301)); };
        const QString family = u"\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466"_s;
        QTest::newRow("plain") << u"Market"_s << u"Market"_s;
        QTest::newRow("eight accents on a letter") << marks(u"Shop a"_s, 8) << marks(u"Shop a"_s, 8);
        QTest::newRow("nine accents on a letter") << marks(u"Shop a"_s, 9) << u"Shop a"_s;
        QTest::newRow("a letter under 4,095 accents") << marks(u"a"_s, 4095) << u"a"_s;
        QTest::newRow("piled in the middle") << marks(u"Sh"_s, 300) + u"op"_s << u"Shop"_s;
        QTest::newRow("ten joined Hangul consonants") << QString(10, QChar(0x1100)) + u"!"_s
                                                      << QString(QChar(0x1100)) + u"!"_s;
        QTest::newRow("an Arabic letter under superscript alefs") << u"\u0628"_s + QString(4095, QChar(0x0670))
                                                                  << u"\u0628"_s;
        QTest::newRow("a Thai letter under tone marks") << u"\u0E01"_s + QString(4095, QChar(0x0E49)) << u"\u0E01"_s;
        // Seven code points in eleven UTF-16 units: one character, whole.
        QTest::newRow("a family of four") << u"Home "_s + family << u"Home "_s + family;
        QTest::newRow("128 units") << QString(128, u'W') << QString(128, u'W');
        QTest::newRow("129 units") << QString(129, u'W') << QString(127, u'W') + u"\u2026"_s;
        QTest::newRow("4,096 units") << QString(4096, u'W') << QString(127, u'W') + u"\u2026"_s;
        QTest::newRow("a face above U+FFFF under nine accents") << marks(u"\U0001F600"_s, 9) << u"\U0001F600"_s;
        QTest::newRow("no character split at the bound") << QString(126, u'W') + u"\U0001F600xx"_s
                                                         << QString(126, u'W') + u"\u2026"_s;
        QTest::newRow("cut to their bases, then to the length") << marks(u"a"_s, 20).repeated(200)
                                                                 << QString(127, u'a') + u"\u2026"_s;
    }
    void titleIsHeld()
    {
        QFETCH(QString, title);
        QFETCH(QString, shown);
        auto *browser = openAt(QUrl(u"https://a.example/"_s));
        browser->reportTitle(title);
        QCOMPARE(browser->title(), shown);
        QCOMPARE(browser->property("title").toString(), shown);
    }

    // A page that keeps changing its title: its first change shows at once,
    // then the latest at most once every quarter of a second; nothing queues.
    void titleChangesAreCoalesced()
    {
        auto *browser = openAt(QUrl(u"https://a.example/"_s));
        QSignalSpy titles(browser, &WebViewController::titleChanged);
        for (int change = 1; change <= 50; ++change)
            browser->reportTitle(u"Title %1"_s.arg(change));
        QCOMPARE(browser->title(), u"Title 1"_s);
        QTRY_COMPARE(browser->title(), u"Title 50"_s);
        QTest::qWait(600);
        QCOMPARE(titles.size(), 2);
        // Quiet a while: the next change shows at once again.
        browser->reportTitle(u"Later"_s);
        QCOMPARE(browser->title(), u"Later"_s);

        // A change every 16 ms for a second: a few of them show.
        titles.clear();
        QTimer flood;
        int changes = 0;
        connect(&flood, &QTimer::timeout, browser, [&] { browser->reportTitle(u"Flood %1"_s.arg(++changes)); });
        flood.start(16);
        QTRY_VERIFY(changes >= 60);
        flood.stop();
        QVERIFY2(titles.size() <= 6, qPrintable(u"%1 titles shown of %2"_s.arg(titles.size()).arg(changes)));
        QTRY_COMPARE(browser->title(), u"Flood %1"_s.arg(changes));
    }

    // A load that failed names its host until a load ends well.
    void loadFailureNamesTheHost()
    {
        auto *browser = openAt(QUrl(u"https://swap.example/"_s));
        QSignalSpy failures(browser, &WebViewController::loadFailureChanged);
        QCOMPARE(browser->loadFailure(), QString());
        browser->reportLoadStopped(true);
        QCOMPARE(browser->loadFailure(), u"The page could not be opened: swap.example"_s);
        browser->reportLoadStopped(true);
        QCOMPARE(failures.size(), 1);
        browser->reportLoadStopped();
        QCOMPARE(browser->loadFailure(), QString());
        QCOMPARE(failures.size(), 2);
        QVERIFY(AnswerWatch::waitForQuiet());   // the visits' address checks have answered
    }

    // One visit stores at most one row, for the address it was opened with,
    // with the icon of the page current when the row was stored.
    void oneHistoryRowPerVisit()
    {
        const QString opened = site.url(u"/dapp"_s).toString();
        auto *browser = f.open<WebViewController>({{u"url"_s, opened}});
        show(browser, QUrl(opened));   // its document is shown
        QSignalSpy finished(browser, &WebViewController::pageLoadFinished);
        QSignalSpy iconsAsked(browser, &WebViewController::faviconsRequested);
        browser->reportLoadStopped();
        QCOMPARE(finished.size(), 1);
        QTRY_COMPARE(iconsAsked.size(), 1);
        const QString icon = site.url(u"/i.png"_s).toString();
        browser->reportFavicons({site.url(u"/i.ico"_s).toString(), u"https://cdn.example/i.png"_s, icon,
                                 site.url(u"/j.jpg"_s).toString()});

        browser->reportUrl(site.url(u"/"_s), true);   // the page moves on twice
        browser->reportLoadStopped();
        browser->reportLoadStopped();
        QTRY_COMPARE(finished.size(), 3);
        QVERIFY(AnswerWatch::waitForQuiet());   // both later checks of the address have answered
        browser->reportFavicons({site.url(u"/late.png"_s).toString()});
        QCOMPARE(iconsAsked.size(), 1);

        const auto rows = DBUtil::instance().getSearchHistoryList();
        QVERIFY(rows);
        QCOMPARE(rows->size(), 1);
        QCOMPARE(rows->first().url, opened);
        QCOMPARE(rows->first().iconUrl, icon);

        // A second visit of a known address stores nothing and keeps the icon.
        browser = f.open<WebViewController>({{u"url"_s, opened}});
        QSignalSpy again(browser, &WebViewController::faviconsRequested);
        browser->reportLoadStopped();
        QVERIFY(AnswerWatch::waitForQuiet());   // the address check has answered
        QCOMPARE(again.size(), 0);
        QCOMPARE(historyRows(opened), 1);
        QCOMPARE(DBUtil::instance().getSearchHistoryList()->first().iconUrl, icon);
        QVERIFY(f.notifier.toasts.isEmpty());
    }

    // The icon is the page's own: the wallet's image loader fetches it later,
    // outside the browser, so no page points it at another host, at plain
    // http or at a service of this machine.
    void historyIconRule_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("icons");
        QTest::addColumn<QString>("icon");

        const QString page = u"https://dapp.example"_s;
        QTest::newRow("none") << page << QStringList{} << "";
        QTest::newRow("no png or jpg") << page << QStringList{page + u"/a.ico"_s, page + u"/b.svg"_s} << "";
        QTest::newRow("first of png and jpg") << page << QStringList{page + u"/a.jpg"_s, page + u"/b.png"_s}
                                              << "https://dapp.example/a.jpg";
        QTest::newRow("upper case is not taken") << page << QStringList{page + u"/a.PNG"_s, page + u"/b.png"_s}
                                                 << "https://dapp.example/b.png";
        QTest::newRow("a query after the name") << page << QStringList{page + u"/a.png?v=2"_s} << "";
        QTest::newRow("another host passed over")
                << page << QStringList{u"https://cdn.example/a.png"_s, page + u"/b.png"_s} << "https://dapp.example/b.png";
        QTest::newRow("plain http of the same host") << page << QStringList{u"http://dapp.example/a.png"_s} << "";
        QTest::newRow("another port") << page << QStringList{u"https://dapp.example:8443/a.png"_s} << "";
        QTest::newRow("a LAN host") << page << QStringList{u"http://192.168.1.1/a.png"_s} << "";
        QTest::newRow("this machine") << page << QStringList{u"http://127.0.0.1:21313/fav.png"_s} << "";
        QTest::newRow("user info") << page << QStringList{u"https://u:p@dapp.example/a.png"_s} << "";
        QTest::newRow("relative") << page << QStringList{u"a.png"_s} << "";
        QTest::newRow("host in capitals") << page << QStringList{u"https://DAPP.example/a.png"_s}
                                          << "https://DAPP.example/a.png";
        QTest::newRow("page on plain http elsewhere") << u"http://dapp.example"_s
                                                      << QStringList{u"http://dapp.example/a.png"_s} << "";
        QTest::newRow("no page") << QString() << QStringList{page + u"/a.png"_s} << "";
        // The local chain's pages are on loopback http (this test's configuration).
        QTest::newRow("local chain's page") << u"http://127.0.0.1:9"_s
                                            << QStringList{u"http://127.0.0.1:9/a.png"_s} << "http://127.0.0.1:9/a.png";
    }

    void historyIconRule()
    {
        QFETCH(QString, page);
        QFETCH(QStringList, icons);
        QFETCH(QString, icon);
        QCOMPARE(WebAddress::pickIcon(icons, QUrl(page)), icon);
    }

    // An address that does not answer is kept out of the history. A web
    // address the browser opens shows for itself what failed: no word is
    // said; one that is no web address is refused after every load.
    void addressThatDoesNotAnswerStoresNothing_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QStringList>("toasts");
        QTest::newRow("web address") << site.url(u"/missing"_s).toString() << QStringList();
        QTest::newRow("no host") << u"https://"_s << QStringList{u"Invalid access url"_s, u"Invalid access url"_s};
    }

    void addressThatDoesNotAnswerStoresNothing()
    {
        QFETCH(QString, address);
        QFETCH(QStringList, toasts);
        auto *browser = f.open<WebViewController>({{u"url"_s, address}});
        browser->reportLoadStopped();
        QVERIFY(AnswerWatch::waitForQuiet());   // the address check has answered
        browser->reportLoadStopped();   // again after every load of the visit
        QVERIFY(AnswerWatch::waitForQuiet());
        QCOMPARE(historyRows(address), 0);
        QTRY_COMPARE(f.notifier.toasts, toasts);
    }

    void closedBeforeTheCheckStoresNothing()
    {
        const QString opened = site.url(u"/"_s).toString();
        auto *browser = f.open<WebViewController>({{u"url"_s, opened}});
        browser->reportLoadStopped();
        f.closeOpened();
        QVERIFY(AnswerWatch::waitForQuiet());   // the address check has answered
        QCOMPARE(historyRows(opened), 0);
    }

    void backAndClose_data()
    {
        QTest::addColumn<bool>("webHistory");
        QTest::addColumn<bool>("close");
        QTest::addColumn<bool>("wentBackInPage");
        QTest::addColumn<bool>("routeClosed");

        QTest::newRow("back with web history") << true << false << true << false;
        QTest::newRow("back without web history") << false << false << false << true;
        QTest::newRow("close with web history") << true << true << false << true;
    }

    void backAndClose()
    {
        QFETCH(bool, webHistory);
        QFETCH(bool, close);
        QFETCH(bool, wentBackInPage);
        QFETCH(bool, routeClosed);

        WebViewController *browser = openOverHome();
        QVERIFY(browser);
        browser->reportUrl(QUrl(u"https://a.example/two"_s), webHistory);
        QSignalSpy back(browser, &WebViewController::backRequested);
        if (close)
            browser->closePage();
        else
            browser->backPage();
        QCOMPARE(back.size(), wentBackInPage ? 1 : 0);
        QTRY_COMPARE(f.navigator().current(), routeClosed ? u"/mainHome"_s : u"/web_view"_s);
    }

    // The bar's back goes back in the page's history while that brings
    // another document; a press after one that stayed on the document shown
    // (entries a page added of its own, as many as it likes) leaves the
    // browser, as close does.
    void backLeavesAPageThatStays_data()
    {
        QTest::addColumn<bool>("anotherDocument");   // the first press brought one
        QTest::addColumn<bool>("routeClosed");
        QTest::newRow("the press before stayed on the document") << false << true;
        QTest::newRow("the press before brought another document") << true << false;
    }
    void backLeavesAPageThatStays()
    {
        QFETCH(bool, anotherDocument);
        QFETCH(bool, routeClosed);
        WebViewController *browser = openOverHome();
        QVERIFY(browser);
        show(browser, QUrl(u"https://a.example/"_s));
        browser->reportUrl(QUrl(u"https://a.example/?entry=40"_s), true);
        QSignalSpy back(browser, &WebViewController::backRequested);
        browser->backPage();
        QCOMPARE(back.size(), 1);
        if (anotherDocument) {
            show(browser, QUrl(u"https://a.example/before"_s));
            browser->reportUrl(QUrl(u"https://a.example/before"_s), true);
        } else {
            browser->reportUrl(QUrl(u"https://a.example/?entry=39"_s), true);
        }
        browser->backPage();
        QCOMPARE(back.size(), routeClosed ? 1 : 2);
        QTRY_COMPARE(f.navigator().current(), routeClosed ? u"/mainHome"_s : u"/web_view"_s);
    }

    // What the browser's profile keeps on disk, as the engine lays it out:
    // a host past the limit (all its origins, whatever the port) is cleared
    // and the browser closes with a toast naming the sites cleared, under
    // whatever stands over it. What no page fills (the engine's caches) or
    // lies outside the profile (a link) counts for nothing, and a cache
    // index naming another site in a cache's name clears only its own.
    // Local storage counts for the origins its keys name. A visit that adds
    // more than the limit clears the hosts of its pages and frames that grew
    // and the page's, also when what grew names no site, and nobody else's:
    // not a host the page named in a frame that stored nothing, nor one it
    // did not show that grew meanwhile (the engine writing what an earlier
    // visit stored). The sites together may keep four times the limit:
    // the visit that passes it loses what it grew, and what an earlier
    // version kept past it goes, the largest hosts first.
    void siteStorageOnDisk_data()
    {
        QTest::addColumn<QVariantMap>("files");   // path in the profile -> bytes, or -> content
        QTest::addColumn<QVariantMap>("grown");   // the same, written once the visit's start is measured
        // Addresses the page's frames go to; "top:" one the page itself goes to.
        QTest::addColumn<QStringList>("frames");
        QTest::addColumn<bool>("covered");   // a route over the browser's page
        QTest::addColumn<QStringList>("cleared");
        QTest::addColumn<QString>("named");   // the sites the toast names

        const qint64 limit = WebViewController::kSiteStorageBytes;
        const QString page = u"https://a.example"_s;
        const QString pageHost = u"a.example"_s;
        const QVariantMap database{{u"IndexedDB/https_a.example_0.indexeddb.blob/1/00/2"_s, limit + 1}};
        QTest::newRow("a host past the limit") << database << QVariantMap() << QStringList() << false << QStringList{page} << pageHost;
        QTest::newRow("under another route") << database << QVariantMap() << QStringList() << true << QStringList{page} << pageHost;
        QTest::newRow("within the limit")
            << QVariantMap{{u"IndexedDB/https_a.example_0.indexeddb.blob/1/00/2"_s, limit - 1024}} << QVariantMap()
            << QStringList() << false << QStringList() << QString();
        QTest::newRow("two ports of one host")
            << QVariantMap{{u"IndexedDB/https_a.example_0.indexeddb.leveldb/000003.log"_s, limit / 2 + 1},
                           {u"IndexedDB/https_a.example_8443.indexeddb.blob/1/00/2"_s, limit / 2 + 1}}
            << QVariantMap() << QStringList() << false << QStringList{page, u"https://a.example:8443"_s} << pageHost;
        const QByteArray origins = QByteArray("\x01\x18ORIGIN:https_b.example_0\x03" "000", 30);
        QTest::newRow("a file system, grown in the visit")
            << QVariantMap{{u"File System/Origins/000003.log"_s, origins}}
            << QVariantMap{{u"File System/000/t/00/00000001"_s, limit + 1}} << QStringList{u"https://b.example/"_s} << false
            << QStringList{page, u"https://b.example"_s} << u"a.example, b.example"_s;
        QTest::newRow("a file system of a site the visit left alone")
            << QVariantMap{{u"File System/Origins/000003.log"_s, origins},
                           {u"File System/000/t/00/00000001"_s, limit + 1}}
            << QVariantMap() << QStringList() << false << QStringList() << QString();
        const QString cache = u"Service Worker/CacheStorage/"_s
            + QString::fromLatin1(QCryptographicHash::hash("https_evil.example_0", QCryptographicHash::Sha1).toHex());
        // A cache named "https://victim.example/", then the origin.
        const QByteArray index = QByteArray("\x0a\x19\x0a\x17https://victim.example/\x12\x15https://evil.example/");
        QTest::newRow("a cache named after another site")
            << QVariantMap{{cache + u"/index.txt"_s, index}} << QVariantMap{{cache + u"/1/0_0"_s, limit + 1}}
            << QStringList{u"https://victim.example/"_s, u"https://evil.example/"_s} << false
            << QStringList{page, u"https://evil.example"_s} << u"a.example, evil.example"_s;
        QTest::newRow("the engine's own cache") << QVariantMap{{u"GPUCache/data_1"_s, limit + 1}} << QVariantMap()
                                                << QStringList() << false << QStringList() << QString();
        QTest::newRow("a link out of the profile") << QVariantMap{{u"IndexedDB/https_a.example_0.indexeddb.blob/1/00/2"_s, u"->"_s}}
                                                   << QVariantMap() << QStringList() << false << QStringList() << QString();
        const QByteArray items = LevelDbFiles::log({LevelDbFiles::batch(
            1, {{QByteArray("_https://a.example\0item", 23), QByteArray(limit / 2, 'a')},
                {QByteArray("_https://a.example:8443\0item", 28), QByteArray(limit / 2, 'a')},
                {QByteArray("_https://c.example\0item", 23), QByteArray(1024, 'c')}})});
        QTest::newRow("local storage of two ports of one host")
            << QVariantMap{{u"Local Storage/leveldb/000003.log"_s, items}} << QVariantMap() << QStringList() << false
            << QStringList{page, u"https://a.example:8443"_s} << pageHost;
        QTest::newRow("a visit past the limit, another host under it")
            << QVariantMap{{u"IndexedDB/https_b.example_0.indexeddb.blob/1/00/2"_s, limit - 1024}}
            << QVariantMap{{u"IndexedDB/https_a.example_0.indexeddb.blob/1/00/2"_s, limit / 2 + 1},
                           {u"Session Storage/000003.log"_s, limit / 2 + 1}}
            << QStringList() << false << QStringList{page} << pageHost;
        QTest::newRow("a visit past the limit in files that name no site")
            << QVariantMap() << QVariantMap{{u"Local Storage/leveldb/000003.log"_s, limit + 1}} << QStringList() << false
            << QStringList{page} << pageHost;
        const QByteArray framedItems = LevelDbFiles::log({LevelDbFiles::batch(
            1, {{QByteArray("_https://b.example\0session", 26), QByteArray(1024, 'b')}})});
        QTest::newRow("a visit past the limit, a site it framed that grew nothing")
            << QVariantMap{{u"Local Storage/leveldb/000003.log"_s, framedItems},
                           {u"IndexedDB/https_b.example_0.indexeddb.blob/1/00/2"_s, 4096}}
            << QVariantMap{{u"IndexedDB/https_a.example_0.indexeddb.blob/1/00/2"_s, limit + 1}}
            << QStringList{u"https://b.example/404"_s, u"https://b.example:9/"_s, u"https://c.example/"_s} << false
            << QStringList{page} << pageHost;
        // What an earlier visit of b.example stored, written by the engine
        // once this visit has begun, is b.example's, not this visit's.
        QTest::newRow("a visit past the limit, a site it did not show written late")
            << QVariantMap()
            << QVariantMap{{u"IndexedDB/https_b.example_0.indexeddb.blob/1/00/2"_s, 65536},
                           {u"IndexedDB/https_c.example_0.indexeddb.blob/1/00/2"_s, limit + 1}}
            << QStringList{u"https://c.example/"_s} << false << QStringList{page, u"https://c.example"_s}
            << u"a.example, c.example"_s;
        QTest::newRow("a visit past the limit, a framed site that only read what it kept")
            << QVariantMap{{u"IndexedDB/https_b.example_0.indexeddb.leveldb/000003.log"_s, 4096}}
            << QVariantMap{{u"IndexedDB/https_b.example_0.indexeddb.leveldb/000004.log"_s, 512},
                           {u"IndexedDB/https_a.example_0.indexeddb.blob/1/00/2"_s, limit + 1}}
            << QStringList{u"https://b.example/"_s} << false << QStringList{page} << pageHost;
        // The user came to e.example by a link of a.example's.
        QTest::newRow("a link followed to a site that stores past the limit")
            << QVariantMap{{u"IndexedDB/https_a.example_0.indexeddb.blob/1/00/2"_s, 4096}}
            << QVariantMap{{u"IndexedDB/https_e.example_0.indexeddb.blob/1/00/2"_s, limit + 1}}
            << QStringList{u"top:https://e.example/"_s} << false << QStringList{u"https://e.example"_s} << u"e.example"_s;
        QTest::newRow("a frame of an IPv6 address past the limit")
            << QVariantMap() << QVariantMap{{u"IndexedDB/http_[__1]_8080.indexeddb.blob/1/00/2"_s, limit + 1}}
            << QStringList{u"http://[::1]:8080/"_s} << false << QStringList{u"http://[::1]:8080"_s, page}
            << u"a.example, ::1"_s;
        QVariantMap others;
        for (const char *host : {"b", "c", "d", "e"})
            others.insert(u"IndexedDB/https_%1.example_0.indexeddb.blob/1/00/2"_s.arg(QLatin1String(host)), limit - 1024);
        QTest::newRow("the sites together past four times the limit")
            << others << QVariantMap{{u"IndexedDB/https_f.example_0.indexeddb.blob/1/00/2"_s, limit / 2},
                                     {u"IndexedDB/https_a.example_0.indexeddb.blob/1/00/2"_s, limit / 2}}
            << QStringList{u"https://f.example/"_s} << false
            << QStringList{page, u"https://f.example"_s} << u"a.example, f.example"_s;
        QVariantMap earlier = others;
        earlier.insert(u"IndexedDB/https_e.example_0.indexeddb.blob/1/00/2"_s, limit);
        earlier.insert(u"IndexedDB/https_g.example_0.indexeddb.blob/1/00/2"_s, limit - 4096);
        QTest::newRow("an earlier version's profile past four times the limit")
            << earlier << QVariantMap() << QStringList() << false << QStringList{u"https://e.example"_s} << u"e.example"_s;
    }
    void siteStorageOnDisk()
    {
        QFETCH(QVariantMap, files);
        QFETCH(QVariantMap, grown);
        QFETCH(QStringList, frames);
        QFETCH(bool, covered);
        QFETCH(QStringList, cleared);
        QFETCH(QString, named);
        QDir profile(WebViewController::storageFolder());
        QVERIFY(profile.removeRecursively());
        profile = QDir(WebViewController::storageFolder());
        QTemporaryDir outside;
        const auto write = [&](const QVariantMap &written) {
            for (auto file = written.cbegin(); file != written.cend(); ++file) {
                QVERIFY(profile.mkpath(QFileInfo(file.key()).path()));
                const QString path = profile.filePath(file.key());
                if (file->toString() == u"->"_s) {
                    QFile big(outside.filePath(u"big"_s));
                    QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(WebViewController::kSiteStorageBytes + 1));
                    QVERIFY(QFile::link(big.fileName(), path));
                    continue;
                }
                QFile one(path);
                QVERIFY(one.open(QIODevice::WriteOnly));
                if (file->typeId() == QMetaType::QByteArray)
                    QVERIFY(one.write(file->toByteArray()) > 0);
                else
                    QVERIFY(one.resize(file->toLongLong()));
            }
        };
        write(files);
        if (QTest::currentTestFailed())
            return;

        WebViewController *browser = openOverHome();
        QVERIFY(browser);
        QSignalSpy clears(browser, SIGNAL(siteDataClearRequested(QStringList)));
        QVERIFY(clears.isValid());
        // Covered before the first measurement, which the view's making
        // starts, can answer.
        if (covered)
            QVERIFY(f.navigator().push(u"/support"_s));
        browser->onWebViewCreated();
        show(browser, QUrl(u"https://a.example/"_s));
        for (const QString &frame : std::as_const(frames)) {
            const bool top = frame.startsWith(u"top:"_s);
            const QUrl address(top ? frame.mid(4) : frame);
            QVERIFY(browser->acceptNavigation(address, top));
            if (top)
                show(browser, address);
        }
        if (!grown.isEmpty()) {
            // The first measurement, the visit's start, has answered.
            QVERIFY(EventTurns::afterPool());
            QCOMPARE(f.navigator().current(), u"/web_view"_s);
            write(grown);
            if (QTest::currentTestFailed())
                return;
        }
        const QStringList stack = cleared.isEmpty() ? QStringList{u"/mainHome"_s, u"/web_view"_s}
                                                    : QStringList{u"/mainHome"_s};
        if (cleared.isEmpty())
            QTest::qWait(3 * WebViewController::kStorageCheckMs);
        QTRY_COMPARE(f.navigator().stack().mid(0, 2), stack);
        QCOMPARE(clears.size(), cleared.isEmpty() ? 0 : 1);
        if (!cleared.isEmpty())
            QCOMPARE(clears.first().first().toStringList(), cleared);
        const QString told = Translator::instance().translate(u"web_view_storage_cleared"_s, {named});
        if (!named.isEmpty())
            QCOMPARE(f.notifier.toasts.size(), 1);
        QCOMPARE(f.notifier.toasts, named.isEmpty() ? QStringList() : QStringList{told});
        QVERIFY(profile.removeRecursively());
    }

    // The screens that open explorer pages land on the browser with them.
    void openersLandOnTheBrowser()
    {
        QVERIFY(f.navigator().replaceAll(u"/mainHome"_s));
        InstancePage::open(f.navigator(), 7);
        QTRY_COMPARE(f.navigator().current(), u"/web_view"_s);
        QCOMPARE(f.controller<WebViewController>()->url(), QUrl(InstancePage::url(7)));

        GetTxListContent transfer;
        transfer.hash = u"ab12"_s;
        transfer.instance = 1;
        QVERIFY(f.navigator().replaceAll(u"/walletTransactionDetail"_s,
                                         {{u"model"_s, QVariant::fromValue(transfer)}}));
        auto *detail = f.controller<WalletTransactionDetailController>();
        QVERIFY(detail);
        detail->openExplorer();
        QTRY_COMPARE(f.navigator().current(), u"/web_view"_s);
        QCOMPARE(f.controller<WebViewController>()->url(), QUrl(detail->explorerLink()));
    }

    // A page may copy on a click of the user's, putting its own text where
    // the user had copied the wallet's address: every change of the
    // clipboard the wallet did not make itself while the browser is open is
    // told, naming the page's host; the wallet's own copies are not, nor is
    // anything once the browser has closed.
    void clipboardChangedByThePageIsTold()
    {
        WebViewController *browser = openOverHome();
        QVERIFY(browser);
        show(browser, QUrl(u"https://shop.example/pay"_s));
        QClipboard *clipboard = QGuiApplication::clipboard();
        const QString told = Translator::instance().translate(u"web_view_clipboard_changed"_s, {u"shop.example"_s});

        CommonUtils::copy(u"NhAFDarHwKy6sRQ5ycnUmzgMiyGr9eqbXH"_s);   // the wallet's own address
        browser->copyUrl();
        QCOMPARE(f.notifier.toasts, QStringList{});

        // The page's copy keeps the wallet's last copy as the text and puts
        // its own address in the HTML, which a rich editor pastes.
        auto *mixed = new QMimeData;
        mixed->setText(u"https://shop.example/pay"_s);
        mixed->setHtml(u"<b>NajWP9d2YyU6LRbeQYFRnyvNQVaQ1BCGTu</b>"_s);
        clipboard->setMimeData(mixed);
        QTRY_COMPARE(f.notifier.toasts, QStringList{told});

        clipboard->setText(u"NajWP9d2YyU6LRbeQYFRnyvNQVaQ1BCGTu"_s);   // the page's copy
        QTRY_COMPARE(f.notifier.toasts, (QStringList{told, told}));
        clipboard->setText(u"again"_s);
        QTRY_COMPARE(f.notifier.toasts, (QStringList{told, told, told}));

        browser->closePage();
        QTRY_COMPARE(f.navigator().current(), u"/mainHome"_s);
        PageFixture::settle();   // the browser's page slid away and closed
        clipboard->setText(u"after the browser"_s);
        QCoreApplication::processEvents();
        QCOMPARE(f.notifier.toasts.size(), 3);
    }

    // A page that copies at the user's click and then stores past the limit:
    // the clipboard's warning stands its whole time, and the clearing is
    // told after it, though the browser has closed meanwhile.
    void theClipboardsWarningOutlastsAClearedVisit()
    {
        const SharedNotifierScope toasts(&f.notifier);   // told once the browser is gone
        QDir profile(WebViewController::storageFolder());
        QVERIFY(profile.removeRecursively());
        QVERIFY(QDir().mkpath(WebViewController::storageFolder()));
        WebViewController *browser = openOverHome();
        QVERIFY(browser);
        browser->onWebViewCreated();
        show(browser, QUrl(u"https://a.example/"_s));
        QVERIFY(EventTurns::afterPool());   // the visit's start is measured
        const QString warned = Translator::instance().translate(u"web_view_clipboard_changed"_s, {u"a.example"_s});
        const QString cleared = Translator::instance().translate(u"web_view_storage_cleared"_s, {u"a.example"_s});
        CommonUtils::copy(u"NhAFDarHwKy6sRQ5ycnUmzgMiyGr9eqbXH"_s);
        QGuiApplication::clipboard()->setText(u"NajWP9d2YyU6LRbeQYFRnyvNQVaQ1BCGTu"_s);   // the page's copy
        QTRY_COMPARE(f.notifier.toasts, QStringList{warned});
        QElapsedTimer standing;
        standing.start();

        const QString database = u"IndexedDB/https_a.example_0.indexeddb.blob/1/00/2"_s;
        QVERIFY(profile.mkpath(QFileInfo(database).path()));
        QFile grown(profile.filePath(database));
        QVERIFY(grown.open(QIODevice::WriteOnly) && grown.resize(WebViewController::kSiteStorageBytes + 1));
        grown.close();
        QTRY_COMPARE(f.navigator().current(), u"/mainHome"_s);
        PageFixture::settle();   // the browser's page slid away and closed
        // Within its time (less what the test may have been late to see it
        // come), nothing comes after it.
        const int time = ToastUtil::instance()->displayMs() - 250;
        if (standing.elapsed() < time)
            QCOMPARE(f.notifier.toasts, QStringList{warned});
        QTRY_COMPARE(f.notifier.toasts, (QStringList{warned, cleared}));
        QVERIFY(standing.elapsed() >= time);
        QVERIFY(profile.removeRecursively());
    }

    void sheetActions()
    {
        RecordingUrlLauncher launcher;
        auto *browser = openAt(QUrl(u"https://a.example/p?q=1&r=2"_s));
        QSignalSpy reloads(browser, &WebViewController::reloadRequested);
        browser->refresh();
        QCOMPARE(reloads.size(), 1);

        browser->copyUrl();
        QCOMPARE(QGuiApplication::clipboard()->text(), u"https://a.example/p?q=1&r=2"_s);

        browser->launchBrowserUrl();
        QCOMPARE(launcher.opened, QList<QUrl>{QUrl(u"https://a.example/p?q=1&r=2"_s)});

        browser->shareUrl();
        QCOMPARE(launcher.opened.size(), 2);
        const QUrl mail = launcher.opened.last();
        QCOMPARE(mail.scheme(), u"mailto"_s);
        const QUrlQuery query(mail);
        QCOMPARE(query.queryItemValue(u"subject"_s), u"corvid"_s);
        QCOMPARE(query.queryItemValue(u"body"_s, QUrl::FullyDecoded), u"https://a.example/p?q=1&r=2"_s);

        // A page that is not on the web is not handed to the system.
        browser->reportUrl(QUrl(u"about:blank"_s), false);
        browser->launchBrowserUrl();
        QCOMPARE(launcher.opened.size(), 2);
    }

    void changeWalletShowsTheSwitcher()
    {
        QVERIFY(f.navigator().replaceAll(u"/web_view"_s, {{u"url"_s, u"https://a.example/"_s}}));
        auto *browser = f.controller<WebViewController>();
        // The wallet area's switcher is asked for its sheet; no controller of
        // that area is reached from here.
        QSignalSpy sheet(&f.walletSwitcher, &WalletSwitcher::sheetRequested);
        browser->changeWallet();
        QCOMPARE(sheet.size(), 1);
    }

    void permissionNamesOriginAndResource_data()
    {
        QTest::addColumn<bool>("agree");
        QTest::newRow("allowed") << true;
        QTest::newRow("denied") << false;
    }

    void permissionNamesOriginAndResource()
    {
        QFETCH(bool, agree);
        auto *browser = openAt(QUrl(u"https://a.example/"_s));
        PromptAnswers answers(browser, agree);
        QSignalSpy answered(browser, &WebViewController::permissionAnswered);
        const QUrl asking(u"https://meet.example:444/"_s);
        browser->reportPermissionRequest(asking, u"web_view_camera"_s, 1);
        QTRY_COMPARE(answered.size(), 1);
        QCOMPARE(answers.messages, QStringList{u"https://meet.example:444 asks to use the camera."_s});
        QCOMPARE(answered.first().at(0).toUrl(), asking);
        QCOMPARE(answered.first().at(1).toInt(), 1);
        QCOMPARE(answered.first().at(2).toBool(), agree);
    }

    // Permission prompts are counted per origin, three each, under a
    // ceiling of six for the visit: one page that spends its own leaves the
    // next site its prompts (asked on the user's click), and a page that
    // moves through origins of its own stops at the ceiling. Each refusal
    // without a prompt is told once, naming the origin that asked.
    void permissionAsksPerOriginUnderAVisitCeiling()
    {
        auto *browser = openAt(QUrl(u"https://e.example/"_s));
        PromptAnswers answers(browser, true);   // a no would be a refusal of the visit
        QSignalSpy answered(browser, &WebViewController::permissionAnswered);
        const auto ask = [&](const QString &origin, int times) {
            for (int i = 0; i < times; ++i) {
                browser->reportPermissionRequest(QUrl(origin), u"web_view_notifications"_s, 7);
                EventTurns::deliver();   // answered: the next one may be put to the user
            }
        };
        const QString tooMany = u" asked for too many permissions; close the browser and open it again to continue"_s;
        ask(u"https://e.example"_s, 5);
        QCOMPARE(answers.messages.size(), 3);
        QCOMPARE(answered.size(), 5);

        show(browser, QUrl(u"https://trusted.example/"_s));
        ask(u"https://trusted.example"_s, 1);
        QCOMPARE(answers.messages.size(), 4);
        QVERIFY(answers.messages.last().startsWith(u"https://trusted.example asks to use"_s));
        QCOMPARE(f.notifier.toasts, QStringList{u"https://e.example"_s + tooMany});

        show(browser, QUrl(u"https://e2.example/"_s));
        ask(u"https://e2.example"_s, 3);
        QCOMPARE(answers.messages.size(), 6);
        show(browser, QUrl(u"https://e3.example/"_s));
        ask(u"https://e3.example"_s, 2);
        QCOMPARE(answers.messages.size(), 6);
        QCOMPARE(answered.size(), 11);
        QCOMPARE(f.notifier.toasts,
                 (QStringList{u"https://e.example"_s + tooMany,
                              u"https://e2.example asked for a permission after the pages of this visit asked for too "
                              "many; close the browser and open it again to continue"_s}));
    }

    // A no to a permission prompt is a refusal of the visit, as a no to a
    // page's dialog or to a prompt to open outside is: for a moment nothing
    // is put to the user, whoever asks, and after three noes nothing at all
    // (no permission prompt, no prompt to open outside, no page dialog),
    // which one toast says, naming the one that asked. The page and a frame
    // of another origin inside it are held alike.
    void permissionNoesAreRefusals_data()
    {
        QTest::addColumn<QString>("asker");
        QTest::addColumn<QString>("named");   // as the toast names it
        QTest::newRow("the page") << u"https://dapp.example"_s << u"https://dapp.example:443"_s;
        QTest::newRow("a frame of another origin") << u"https://ads.example:8443"_s << u"https://ads.example:8443"_s;
    }

    void permissionNoesAreRefusals()
    {
        QFETCH(QString, asker);
        QFETCH(QString, named);
        RecordingUrlLauncher launcher;
        f.addWallet({.name = u"Alice"_s});
        auto *browser = openAt(QUrl(u"https://dapp.example/"_s));
        browser->reportDocument(u"doc-1"_s, u"https://dapp.example"_s, true);
        const QString browserRoute = f.navigator().current();
        QList<int> open;
        QStringList messages;
        connect(browser, &WebViewController::promptRequested, browser,
                [&](int id, const QString &, const QString &message) {
                    open << id;
                    messages << message;
                });
        QSignalSpy answered(browser, &WebViewController::permissionAnswered);
        QSignalSpy scripts(browser, &WebViewController::scriptRequested);
        int pageRequests = 0;
        const auto askFor = [&](const QString &origin) {
            browser->reportPermissionRequest(QUrl(origin), u"web_view_location"_s, 7);
            EventTurns::deliver();
        };
        const auto nothingElse = [&](int prompts) {
            askFor(asker);
            askFor(u"https://dapp.example"_s);
            askFor(u"https://fresh.example"_s);
            browser->reportNewWindow(QUrl(u"mailto:a@b.example"_s), true);
            browser->reportPageRequest(u"doc-1"_s, u"https://dapp.example"_s,
                                       u"\"{\\\"callBack\\\":\\\"walletConnectBridge\\\",\\\"project\\\":\\\"p\\\","
                                       "\\\"website\\\":\\\"W\\\"}\""_s);
            EventTurns::deliver();
            ++pageRequests;
            return messages.size() == prompts && f.navigator().current() == browserRoute;
        };
        for (int refusal = 1; refusal <= 3; ++refusal) {
            if (refusal > 1)
                QTest::qWait(1000 + 50);
            askFor(asker);
            QCOMPARE(messages.size(), refusal);
            QVERIFY2(messages.last().startsWith(WebAddress::originText(QUrl(asker)) + u" asks to use"_s),
                     qPrintable(messages.last()));
            browser->answerPrompt(open.takeFirst(), false);
            EventTurns::deliver();
            // Asked again at once, by anyone: nothing comes under the user's next press.
            QVERIFY2(nothingElse(refusal), qPrintable(u"after no %1: %2 prompts, on top %3"_s.arg(refusal)
                                                          .arg(messages.size()).arg(f.navigator().current())));
        }
        const QString told = named + u" keeps asking after you said no: nothing more is asked of you until you close "
                                     "the browser and open it again"_s;
        QCOMPARE(f.notifier.toasts, QStringList{told});
        QTest::qWait(1000 + 50);
        QVERIFY2(nothingElse(3), qPrintable(u"after three noes: %1 prompts, on top %2"_s.arg(messages.size())
                                                .arg(f.navigator().current())));
        QCOMPARE(f.notifier.toasts, QStringList{told});
        QVERIFY(launcher.opened.isEmpty());
        for (const QList<QVariant> &answer : std::as_const(answered))
            QCOMPARE(answer.at(2).toBool(), false);
        // Each of the page's requests heard the cancel reply.
        QCOMPARE(cancelReplies(scripts, QUrl(u"https://dapp.example"_s)), pageRequests);
    }

    // One overlay of a page at a time, whatever its kind: while a prompt of
    // the browser's is up (a permission, a link to open outside), or a sheet
    // of the wallet's over the page (the browser's menu, the wallet
    // switcher), a page's request that would open a dialog gets the cancel
    // reply and no dialog; while a page's dialog waits for the user the
    // browser raises no prompt (a permission is refused, a link not
    // opened), nor over the wallet's sheet. Once the first is answered yes
    // (the sheet closed), the next may come: putting one aside is no refusal.
    void oneOverlayAtATimeWhateverItsKind_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("a permission, then a connect") << u"permission"_s << u"connect"_s;
        QTest::newRow("a link to open outside, then a connect") << u"outside"_s << u"connect"_s;
        QTest::newRow("a connect, then a permission") << u"connect"_s << u"permission"_s;
        QTest::newRow("a connect, then a link to open outside") << u"connect"_s << u"outside"_s;
        QTest::newRow("a frame's permission, then a connect") << u"frame permission"_s << u"connect"_s;
        QTest::newRow("a connect, then a frame's permission") << u"connect"_s << u"frame permission"_s;
        QTest::newRow("the wallet's sheet, then a connect") << u"sheet"_s << u"connect"_s;
        QTest::newRow("the wallet's sheet, then a permission") << u"sheet"_s << u"permission"_s;
        QTest::newRow("the wallet's sheet, then a link to open outside") << u"sheet"_s << u"outside"_s;
    }

    void oneOverlayAtATimeWhateverItsKind()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        RecordingUrlLauncher launcher;
        f.addWallet({.name = u"Alice"_s});
        QVERIFY(f.navigator().pushPage(new QObject));   // the browser's page: a sheet over it can close
        auto *browser = openAt(QUrl(u"https://dapp.example/"_s));
        browser->reportDocument(u"doc-1"_s, u"https://dapp.example"_s, true);
        QList<int> open;
        connect(browser, &WebViewController::promptRequested, browser, [&](int id) { open << id; });
        QSignalSpy answered(browser, &WebViewController::permissionAnswered);
        QSignalSpy scripts(browser, &WebViewController::scriptRequested);
        QPointer<QObject> sheet;
        const auto put = [&](const QString &kind) {
            if (kind == u"sheet") {
                sheet = new QObject;
                QVERIFY(f.navigator().showDialog(sheet));
            } else if (kind == u"permission")
                browser->reportPermissionRequest(QUrl(u"https://dapp.example"_s), u"web_view_camera"_s, 1);
            else if (kind == u"frame permission")
                browser->reportPermissionRequest(QUrl(u"https://ads.example"_s), u"web_view_camera"_s, 1);
            else if (kind == u"outside")
                browser->reportNewWindow(QUrl(u"mailto:a@b.example"_s), true);
            else
                browser->reportPageRequest(u"doc-1"_s, u"https://dapp.example"_s,
                                           u"\"{\\\"callBack\\\":\\\"walletConnectBridge\\\",\\\"project\\\":\\\"p\\\","
                                           "\\\"website\\\":\\\"W\\\"}\""_s);
            EventTurns::deliver();
        };
        const auto dialogUp = [&] { return f.navigator().current() == u"bridge_connect_dialog"_s; };
        const auto overlays = [&] { return open.size() + (dialogUp() ? 1 : 0) + (sheet ? 1 : 0); };
        put(first);
        QCOMPARE(overlays(), 1);
        put(second);
        QVERIFY2(overlays() == 1,
                 qPrintable(u"%1 prompts, on top %2"_s.arg(open.size()).arg(f.navigator().current())));
        // A page's request put aside hears the cancel reply; the one whose
        // dialog is up has not been answered.
        QCOMPARE(cancelReplies(scripts, QUrl(u"https://dapp.example"_s)), second == u"connect" ? 1 : 0);
        if (second.endsWith(u"permission")) {
            QCOMPARE(answered.size(), 1);
            QCOMPARE(answered.first().at(2).toBool(), false);
        }
        QVERIFY(launcher.opened.isEmpty());

        // A prompt of the browser's answered yes: the page's request may come
        // now. (A connect answered yes goes on to the password, which holds
        // the turn in its place.)
        if (first != u"connect") {
            if (sheet)
                f.navigator().back();
            else
                browser->answerPrompt(open.takeFirst(), true);
            EventTurns::deliver();
            answered.clear();
            put(second);
            QVERIFY2(second == u"connect" ? dialogUp() : open.size() == 1, qPrintable(f.navigator().current()));
            // Asked, not refused: no second cancel reply.
            QCOMPARE(cancelReplies(scripts, QUrl(u"https://dapp.example"_s)), second == u"connect" ? 1 : 0);
        }
    }

    void injectScriptDefinesEveryRequest()
    {
        const QString script = WebAddress::injectScript({u"walletConnectBridge"_s, u"redirect"_s});
        QCOMPARE(script, u"window.messageHandlers = {"
                          "\"walletConnectBridge\": function() { return Promise.resolve(null); },"
                          "\"redirect\": function() { return Promise.resolve(null); },}"_s);
        QCOMPARE(WebViewController::requestNames().size(), 17);
        QCOMPARE(WebViewController::requestNames().first(), u"walletConnectBridge"_s);
        QCOMPARE(WebViewController::requestNames().last(), u"redirect"_s);
    }
};

QTEST_MAIN(tst_WebViewController)
#include "tst_web_view_controller.moc"
