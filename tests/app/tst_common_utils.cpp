#include "app/deploy_config.h"
#include "app/string_res.h"
#include "app/translator.h"
#include "ui/common_utils.h"
#include "ui/theme_color.h"
#include "ui/themes.h"
#include "ui/toast_util.h"

#include <QClipboard>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// A loopback HTTP server with a few canned answers by path.
class CannedHttpServer : public QTcpServer
{
public:
    CannedHttpServer()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [socket] { answer(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QString url(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path);
    }

private:
    static void answer(QTcpSocket *socket)
    {
        const QByteArray request = socket->readAll();
        const QByteArray path = request.split(' ').value(1);
        if (path == "/ok")
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
        else if (path == "/missing")
            socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
        else if (path == "/moved")
            socket->write("HTTP/1.1 302 Found\r\nLocation: /ok\r\nContent-Length: 0\r\n\r\n");
        else if (path == "/endless")   // headers, then a body that never comes
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 100000000\r\n\r\n");
        // "/silent": no answer at all
    }
};

class tst_CommonUtils : public QObject
{
    Q_OBJECT

public slots:
    // Stands in for the system's URL launcher.
    void catchUrl(const QUrl &url) { m_opened << url; }

private:
    QList<QUrl> m_opened;
    QSignalSpy *m_toasts = nullptr;

    QStringList toasts() const
    {
        QStringList texts;
        for (const QList<QVariant> &args : *m_toasts)
            texts << args.value(0).toString();
        return texts;
    }

private slots:
    void initTestCase()
    {
        Translator::instance().install(1);   // en_US
        for (const char *scheme : {"http", "https", "mailto", "file"})
            QDesktopServices::setUrlHandler(scheme, this, "catchUrl");
    }

    void cleanupTestCase()
    {
        for (const char *scheme : {"http", "https", "mailto", "file"})
            QDesktopServices::unsetUrlHandler(scheme);
    }

    void init()
    {
        m_opened.clear();
        m_toasts = new QSignalSpy(ToastUtil::instance(), &ToastUtil::toastRequested);
        Themes::instance()->install(Themes::light());
    }

    void cleanup()
    {
        delete m_toasts;
        m_toasts = nullptr;
    }

    void toastDropsBlankTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("shown");
        QTest::newRow("text") << "Saved" << true;
        QTest::newRow("padded text kept as is") << " Saved " << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blank") << " \t\n" << false;
    }

    void toastDropsBlankTexts()
    {
        QFETCH(QString, text);
        QFETCH(bool, shown);
        ToastUtil::showToast(text);
        QCOMPARE(toasts(), shown ? QStringList{text} : QStringList());
    }

    void toastStyle()
    {
        ToastUtil *toast = ToastUtil::instance();
        QCOMPARE(toast->displayMs(), 2000);
        QCOMPARE(toast->cornerRadius(), 5.0);
        QCOMPARE(toast->textColor(), QColor(Qt::white));
        ToastUtil::showToast("light");
        QCOMPARE(toast->backgroundColor(), ThemeColor::colorOf(ColorsKey::c_000000_222222, false));

        // The background follows the theme in effect when a toast is shown.
        QSignalSpy styled(toast, &ToastUtil::styleChanged);
        Themes::instance()->install(Themes::dark());
        ToastUtil::showToast("dark");
        QCOMPARE(styled.size(), 1);
        QCOMPARE(toast->backgroundColor(), QColor(0x22, 0x22, 0x22));
    }

    void copyPutsTheTextOnTheClipboard_data()
    {
        QTest::addColumn<std::optional<QString>>("message");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("default message") << std::optional<QString>() << QStringList{StringRes::copy_to_clipboard()};
        QTest::newRow("own message") << std::optional<QString>("Address copied") << QStringList{"Address copied"};
        QTest::newRow("blank message shows nothing") << std::optional<QString>("") << QStringList();
    }

    void copyPutsTheTextOnTheClipboard()
    {
        QFETCH(std::optional<QString>, message);
        QFETCH(QStringList, shown);
        CommonUtils::copy("TOVwalletaddress", message);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("TOVwalletaddress"));
        QCOMPARE(toasts(), shown);
        QCOMPARE(StringRes::copy_to_clipboard(), QString("Copy to clipboard"));
    }

    void shareLinks()
    {
        DeployConfig::setJson(QJsonObject{{"shareLinkHost", "https://www.corvid.invalid/"}});
        QCOMPARE(CommonUtils::walletReceiveUrl("TOVabc123", 12),
                 QString("https://www.corvid.invalid/redirect?target=download&from=receive&walletAddress=TOVabc123&instanceId=12"));
        QCOMPARE(CommonUtils::inviteShareUrl("TOVabc123", 0),
                 QString("https://www.corvid.invalid/redirect?target=download&from=share&walletAddress=TOVabc123&instanceId=0"));
        // A malformed address cannot add parameters of its own.
        QCOMPARE(CommonUtils::walletReceiveUrl("x&instanceId=9", 1),
                 QString("https://www.corvid.invalid/redirect?target=download&from=receive&walletAddress=x%26instanceId%3D9&instanceId=1"));
    }

    // A scanned receive link gives its address; any other text is taken as
    // it is, trimmed.
    void addressFromScan_data()
    {
        QTest::addColumn<QString>("scanned");
        QTest::addColumn<QString>("address");
        const QString address = "N1234567890abcdefghijABCDEFGHIJxyz";
        QTest::newRow("an address") << address << address;
        QTest::newRow("an address in blanks") << " " + address + "\n" << address;
        QTest::newRow("a receive link")
            << "https://www.corvid.invalid/redirect?target=download&from=receive&walletAddress=" + address
                   + "&instanceId=1"
            << address;
        QTest::newRow("an encoded address") << "https://h.invalid/r?walletAddress=N1%26x" << "N1&x";
        QTest::newRow("a link without one") << "https://h.invalid/app" << "https://h.invalid/app";
        QTest::newRow("not a web link") << "tov:pay?walletAddress=N1" << "tov:pay?walletAddress=N1";
        QTest::newRow("words") << "abandon ability" << "abandon ability";
        QTest::newRow("empty") << "" << "";
    }

    void addressFromScan()
    {
        QFETCH(QString, scanned);
        QFETCH(QString, address);
        QCOMPARE(CommonUtils::addressFromScan(scanned), address);
    }

    void clickLinkTextOpensWebAndMailOnly_data()
    {
        QTest::addColumn<QString>("uri");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://dapp.corvid.invalid/page?x=1" << true;
        QTest::newRow("http") << "http://corvid.invalid" << true;
        QTest::newRow("upper-case scheme") << "HTTPS://corvid.invalid" << true;
        QTest::newRow("surrounding blanks") << "  https://corvid.invalid  " << true;
        QTest::newRow("mailto") << "mailto:support@corvid.invalid" << true;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("local file") << "file:///etc/passwd" << false;
        QTest::newRow("own scheme") << "tov://app/vote" << false;
        QTest::newRow("custom handler scheme") << "steam://run/1" << false;
        QTest::newRow("no host") << "https://" << false;
        QTest::newRow("empty mailto") << "mailto:" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("not a url") << "http://exa mple.com" << false;
    }

    void clickLinkTextOpensWebAndMailOnly()
    {
        QFETCH(QString, uri);
        QFETCH(bool, opened);
        QCOMPARE(CommonUtils::clickLinkText(uri), opened);
        QCOMPARE(m_opened.size(), opened ? 1 : 0);
        QVERIFY(toasts().isEmpty());
    }

    void launchEmailOpensANewMail()
    {
        QVERIFY(CommonUtils::launchEmail("support@corvid.invalid"));
        QCOMPARE(m_opened, QList<QUrl>{QUrl("mailto:support@corvid.invalid")});

        // The address is the path: it cannot smuggle in headers.
        m_opened.clear();
        QVERIFY(CommonUtils::launchEmail("a@b.invalid?bcc=c@d.invalid"));
        QCOMPARE(m_opened.size(), 1);
        QVERIFY(!m_opened.first().hasQuery());
    }

    // Nothing on the system takes the address: the user is told, in the
    // platform's words for mail, in the wallet's for a web link.
    void withoutAnApplication_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("toast");
        QTest::newRow("mail") << u"mailto"_s << u"No Activity found to handle intent"_s;
        QTest::newRow("web link") << u"https"_s << u"No web browser could be opened for this link"_s;
    }

    void withoutAnApplication()
    {
        QFETCH(QString, scheme);
        QFETCH(QString, toast);
        // Offscreen, the system opens nothing once the test's handler is gone.
        if (QGuiApplication::platformName() != u"offscreen")
            QSKIP("needs the offscreen platform, which opens no application");
        QDesktopServices::unsetUrlHandler(scheme);
        const bool opened = scheme == u"mailto" ? CommonUtils::launchEmail(u"support@corvid.invalid"_s)
                                                 : CommonUtils::clickLinkText(u"https://corvid.invalid/?_source=iphone"_s);
        QDesktopServices::setUrlHandler(scheme, this, "catchUrl");
        QVERIFY(!opened);
        QCOMPARE(toasts(), QStringList{toast});
    }

    void openFileBySystem()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("logo.png");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        CommonUtils::openFileBySystem(path);
        QCOMPARE(m_opened, QList<QUrl>{QUrl::fromLocalFile(path)});
        QVERIFY(toasts().isEmpty());

        m_opened.clear();
        CommonUtils::openFileBySystem(dir.filePath("gone.png"));
        QVERIFY(m_opened.isEmpty());
        QCOMPARE(toasts(), QStringList{StringRes::file_has_expired()});
    }

    void openUnreadableFile()
    {
        // The kernel lets no one read this file, root included (its sysctl
        // files take their mode bits as they are); nothing writes it here.
        const QString path = QStringLiteral("/proc/sys/vm/drop_caches");
        QVERIFY(QFileInfo::exists(path));
        CommonUtils::openFileBySystem(path);
        QVERIFY(m_opened.isEmpty());
        QCOMPARE(toasts(), QStringList{StringRes::no_permission_access()});
    }

    void deviceIdIsHashedAndAppSpecific()
    {
        const QString id = CommonUtils::deviceIdFor("4c4c4544-0042-3510-8051-b4c04f4d3732");
        QCOMPARE(id.size(), 64);
        QVERIFY(QRegularExpression("^[0-9a-f]{64}$").match(id).hasMatch());
        QVERIFY(!id.contains("4c4c4544"));
        QCOMPARE(CommonUtils::deviceIdFor("4c4c4544-0042-3510-8051-b4c04f4d3732\n"), id);
        // Not the plain hash that any other program could compute as well.
        QVERIFY(id != QCryptographicHash::hash("4c4c4544-0042-3510-8051-b4c04f4d3732", QCryptographicHash::Sha256).toHex());
        QVERIFY(CommonUtils::deviceIdFor("another-machine") != id);
    }

    void deviceIdWithoutMachineIdIsPc_data()
    {
        QTest::addColumn<QByteArray>("machineId");
        QTest::newRow("none") << QByteArray();
        QTest::newRow("blank") << QByteArray(" \r\n");
    }

    void deviceIdWithoutMachineIdIsPc()
    {
        QFETCH(QByteArray, machineId);
        QCOMPARE(CommonUtils::deviceIdFor(machineId), QString("pc"));
    }

    void deviceIdOfThisMachine()
    {
        const QString id = CommonUtils::getDeviceId();
        QCOMPARE(id, CommonUtils::deviceIdFor(QSysInfo::machineUniqueId()));
        QVERIFY(id != QString::fromLatin1(QSysInfo::machineUniqueId()));
    }

    void isUrlValid_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("http") << "http://a.invalid" << true;
        QTest::newRow("https") << "https://a.invalid" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("other scheme") << "ftp://a.invalid" << false;
        QTest::newRow("no scheme") << "a.invalid" << false;
        QTest::newRow("prefix only of the scheme") << "httpa.invalid" << false;
    }

    void isUrlValid()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(CommonUtils::isUrlValid(text), valid);
    }

    void isUrlEfficient_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("answers");
        QTest::newRow("200") << "/ok" << true;
        QTest::newRow("404") << "/missing" << false;
        QTest::newRow("redirect to 200") << "/moved" << true;
        QTest::newRow("200 with a body that never ends") << "/endless" << true;
        QTest::newRow("no answer until the time-out") << "/silent" << false;
    }

    void isUrlEfficient()
    {
        QFETCH(QString, path);
        QFETCH(bool, answers);
        CannedHttpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        QFuture<bool> future = CommonUtils::isUrlEfficient(server.url(path), 500);
        QTRY_VERIFY_WITH_TIMEOUT(future.isFinished(), 5000);
        QCOMPARE(future.result(), answers);
    }

    void isUrlEfficientRefusesWithoutAsking_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("empty") << "";
        QTest::newRow("not a url") << "http://exa mple.com";
        QTest::newRow("other scheme") << "ftp://127.0.0.1/x";
        QTest::newRow("local file") << "file:///etc/hostname";
    }

    void isUrlEfficientRefusesWithoutAsking()
    {
        QFETCH(QString, url);
        QFuture<bool> future = CommonUtils::isUrlEfficient(url);
        QVERIFY(future.isFinished());
        QCOMPARE(future.result(), false);
    }

    void isUrlEfficientWhenNothingListens()
    {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        QFuture<bool> future = CommonUtils::isUrlEfficient(QStringLiteral("http://127.0.0.1:%1/").arg(port));
        QTRY_VERIFY_WITH_TIMEOUT(future.isFinished(), 5000);
        QCOMPARE(future.result(), false);
    }

    void emptyStrToNull_data()
    {
        QTest::addColumn<std::optional<QString>>("text");
        QTest::addColumn<std::optional<QString>>("result");
        QTest::newRow("absent") << std::optional<QString>() << std::optional<QString>();
        QTest::newRow("empty") << std::optional<QString>("") << std::optional<QString>();
        QTest::newRow("three spaces") << std::optional<QString>("   ") << std::optional<QString>();
        QTest::newRow("untrimmed") << std::optional<QString>(" a ") << std::optional<QString>(" a ");
    }

    void emptyStrToNull()
    {
        QFETCH(std::optional<QString>, text);
        QFETCH(std::optional<QString>, result);
        QCOMPARE(CommonUtils::emptyStrToNull(text), result);
    }

    void prettyJsonString()
    {
        const auto pretty = CommonUtils::prettyJsonString("{\"b\":1,\"a\":[1,2.5],\"c\":{},\"d\":\"é\"}");
        QVERIFY(pretty);
        QCOMPARE(*pretty, QString("{\n  \"b\": 1,\n  \"a\": [\n    1,\n    2.5\n  ],\n  \"c\": {},\n  \"d\": \"é\"\n}"));

        QString error;
        QVERIFY(!CommonUtils::prettyJsonString("{\"a\":", &error));
        QVERIFY(!error.isEmpty());
    }
};

QTEST_MAIN(tst_CommonUtils)
#include "tst_common_utils.moc"
