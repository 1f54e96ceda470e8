#include "ui/common_utils.h"

#include "app/deploy_config.h"
#include "app/number_text.h"
#include "app/string_res.h"
#include "app/time_util.h"
#include "app/translator.h"
#include "core/json/json_tree.h"
#include "ui/toast_util.h"
#include "ui/url_launcher.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QPromise>
#include <QSysInfo>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include <nlohmann/json.hpp>

#include <cmath>
#include <memory>

namespace {

QNetworkAccessManager *plainNetwork()
{
    // The plain client of reachability checks, not the service client.
    static QPointer<QNetworkAccessManager> manager;
    if (!manager)
        manager = new QNetworkAccessManager(QCoreApplication::instance());
    return manager;
}

bool isWebScheme(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

QString shareUrl(const QString &from, const QString &walletAddress, qint64 instanceId)
{
    QString host = DeployConfig::shareLinkHost();
    while (host.endsWith(u'/'))
        host.chop(1);
    // The address is escaped: a Base58 address is unchanged, and a damaged
    // one cannot add parameters of its own to the link.
    return host + QStringLiteral("/redirect?target=download&from=") + from
           + QStringLiteral("&walletAddress=") + QString::fromLatin1(QUrl::toPercentEncoding(walletAddress))
           + QStringLiteral("&instanceId=") + QString::number(instanceId);
}

}

QString CommonUtils::formatDaysHoursMinutesSeconds(qint64 seconds)
{
    return TimeUtil::largestUnit(seconds);
}

bool CommonUtils::isUrlValid(const QString &text)
{
    return text.startsWith(QStringLiteral("http://")) || text.startsWith(QStringLiteral("https://"));
}

QFuture<bool> CommonUtils::isUrlEfficient(const QString &url, int timeoutMs)
{
    auto promise = std::make_shared<QPromise<bool>>();
    QFuture<bool> future = promise->future();
    promise->start();
    auto settle = [promise](bool answer) {
        if (promise->future().isFinished())
            return;
        promise->addResult(answer);
        promise->finish();
    };

    const QUrl address(url, QUrl::StrictMode);
    if (url.isEmpty() || !address.isValid() || !isWebScheme(address)) {
        settle(false);
        return future;
    }

    QNetworkReply *reply = plainNetwork()->get(QNetworkRequest(address));
    auto status = [reply] {
        return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    };
    // The status is all we need: stop as soon as the final headers are in.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, status, settle] {
        const int code = status();
        if (code == 0 || (code >= 300 && code < 400))
            return;
        settle(code == 200);
        // Not from inside the reply's own signal: it may still report an error.
        QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, status, settle] {
        settle(status() == 200);
        reply->deleteLater();
    });
    QTimer::singleShot(timeoutMs, reply, [reply] { reply->abort(); });
    return future;
}

qint64 CommonUtils::getDateNow()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// The digest of the wallet's last copy: what was copied may be a key the
// user backs up, never kept here in the clear.
static QByteArray &walletsCopy()
{
    static QByteArray digest;
    return digest;
}

static QByteArray digestOf(const QString &text)
{
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256);
}

void CommonUtils::copy(const QString &text, const std::optional<QString> &toastMsg)
{
    // Noted first: the clipboard may tell its change within setText.
    walletsCopy() = digestOf(text);
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
    ToastUtil::showToast(toastMsg.value_or(StringRes::copy_to_clipboard()));
}

bool CommonUtils::isWalletsCopy(const QString &text)
{
    return digestOf(text) == walletsCopy();
}

QString CommonUtils::walletReceiveUrl(const QString &walletAddress, qint64 instanceId)
{
    return shareUrl(QStringLiteral("receive"), walletAddress, instanceId);
}

QString CommonUtils::inviteShareUrl(const QString &walletAddress, qint64 instanceId)
{
    return shareUrl(QStringLiteral("share"), walletAddress, instanceId);
}

QString CommonUtils::addressFromScan(const QString &text)
{
    const QString trimmed = text.trimmed();
    const QUrl link(trimmed, QUrl::StrictMode);
    if (link.isValid() && isWebScheme(link)) {
        const QUrlQuery query(link);
        if (query.hasQueryItem(QStringLiteral("walletAddress")))
            return query.queryItemValue(QStringLiteral("walletAddress"), QUrl::FullyDecoded).trimmed();
    }
    return trimmed;
}

void CommonUtils::openFileBySystem(const QString &path)
{
    // The desktop's opener gives no reason for a refusal: a missing or
    // unreadable file is told apart by looking first.
    const QFileInfo file(path);
    if (path.isEmpty() || !file.exists()) {
        ToastUtil::showToast(StringRes::file_has_expired());
        return;
    }
    if (!file.isReadable()) {
        ToastUtil::showToast(StringRes::no_permission_access());
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath())))
        ToastUtil::showToast(StringRes::no_supported_application());
}

bool CommonUtils::clickLinkText(const QString &uri)
{
    const QUrl url(uri.trimmed(), QUrl::StrictMode);
    if (!url.isValid())
        return false;
    const bool mail = url.scheme().toLower() == u"mailto" && !url.path().isEmpty();
    if (!mail && !isWebScheme(url))
        return false;
    if (UrlLauncher::current().openUrl(url))
        return true;
    // The desktop gives no reason; the user at least learns that nothing opened.
    ToastUtil::showToast(Translator::instance().translate(QStringLiteral("no_browser_to_open")));
    return false;
}

bool CommonUtils::launchEmail(const QString &address)
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(address);
    if (UrlLauncher::current().openUrl(url))
        return true;
    // The desktop's launcher gives no reason for a refusal, so the toast is
    // the platform's text for a missing mail application.
    ToastUtil::showToast(noMailApplicationText());
    return false;
}

QString CommonUtils::getDeviceId()
{
    return deviceIdFor(QSysInfo::machineUniqueId());
}

QString CommonUtils::deviceIdFor(const QByteArray &machineId)
{
    const QByteArray id = machineId.trimmed();
    if (id.isEmpty())
        return QStringLiteral("pc");
    // Salted with the application's own label, so the value cannot be joined
    // with what other programs derive from the same machine id.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArrayView("corvid-wallet/device-id\n"));
    hash.addData(id);
    return QString::fromLatin1(hash.result().toHex());
}

std::optional<QString> CommonUtils::emptyStrToNull(const std::optional<QString> &text)
{
    if (!text || text->trimmed().isEmpty())
        return std::nullopt;
    return text;
}

std::optional<QString> CommonUtils::prettyJsonString(const QString &text, QString *error)
{
    const nlohmann::ordered_json json = JsonTree::parse(text.toStdString());
    if (json.is_discarded()) {
        if (error)
            *error = QStringLiteral("the text is not JSON or nests deeper than %1").arg(JsonTree::kMaxDepth);
        return std::nullopt;
    }
    return QString::fromStdString(json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
}
