#include "net/apis.h"

#include "app/loading_overlay.h"
#include "app/string_res.h"
#include "app/toast_util.h"
#include "net/apis_support.h"
#include "net/http_util.h"
#include "net/urls.h"

namespace {

using namespace ApisSupport;

QString text(qint64 value) { return QString::number(value); }

}

void Apis::getGas(qint64 instance, const QObject *context, NetCallback<qint64> done)
{
    fetch("getGas", Urls::getGasFee(), {{"instance", instance}}, context, std::move(done), raw<qint64>);
}

void Apis::getInstanceGasFee(qint64 instance, const QObject *context, NetCallback<qint64> done)
{
    fetch("getInstanceGasFee", Urls::getGasFee(), {{"instance", instance}}, context, std::move(done), raw<qint64>);
}

void Apis::getInstanceTxHeight(qint64 instance, const QString &address, qint64 token, const QObject *context,
                               NetCallback<qint64> done)
{
    fetch("getInstanceTxHeight", Urls::getInstanceTxHeight(),
          {{"instance", instance}, {"address", address}, {"token", token}}, context, std::move(done), raw<qint64>);
}

void Apis::getTxDetailInfo(qint64 instance, const QString &hash, const QObject *context,
                           NetCallback<std::optional<Json>> done)
{
    fetch("getTxDetailInfo", Urls::getTxDetailInfo(), {{"instance", instance}, {"hash", hash}}, context,
          std::move(done), objectOrNull);
}

void Apis::getInstanceList(const QObject *context, NetCallback<WalletInstanceListEntity> done)
{
    fetch("getInstanceList", Urls::getNodeInstanceList(), {}, context, std::move(done),
          wrapped<WalletInstanceListEntity>);
}

void Apis::broadcastMailTx(qint64 instance, const QString &mail, const QObject *context,
                           NetCallback<BroadcastMailTxEntity> done)
{
    const auto finish = [mail](NetResult<BroadcastMailTxEntity> result) -> NetResult<BroadcastMailTxEntity> {
        if (result.ok())
            return result;
        LoadingOverlay::dismiss();
        NetError error = result.error();
        if (error.kind == NetError::Kind::Transport && error.answerLost) {
            error.kind = NetError::Kind::Unknown;
            error.txHash = txHashOfMail(mail);
            return error;
        }
        ToastUtil::showToast(StringRes::failure());
        return error;
    };
    const FormData form{{{QStringLiteral("mail"), mail}, {QStringLiteral("instance"), text(instance)}}};
    // The client shows no toast of its own here (post's default); `finish` does.
    HttpUtil::post(Urls::broadcastTransaction(), {.data = form}, nullptr,
                   deliver<BroadcastMailTxEntity>("broadcastMailTx", context, std::move(done),
                                                  record<BroadcastMailTxEntity>, finish));
}

void Apis::getUsedTokenBalanceDetail(qint64 instanceId, const QString &address, const QObject *context,
                                     NetCallback<GetUsedTokenBalanceDetailEntity> done)
{
    const auto unknownOnFailure = [](NetResult<GetUsedTokenBalanceDetailEntity> result) {
        return result.ok() ? result : NetResult(GetUsedTokenBalanceDetailEntity{});
    };
    HttpUtil::get(Urls::getUsedTokenBalanceDetail(),
                  {.params = {{"instanceId", instanceId}, {"address", address}, {"raw", true}}}, nullptr,
                  deliver<GetUsedTokenBalanceDetailEntity>("getUsedTokenBalanceDetail", context, std::move(done),
                                                           wrapped<GetUsedTokenBalanceDetailEntity>,
                                                           unknownOnFailure));
}

void Apis::getAccountBalances(qint64 instanceId, qint64 tokenId, const QString &addressArray,
                              const QObject *context, NetCallback<GetUsedTokenBalanceDetailEntity> done)
{
    fetch("getAccountBalances", Urls::getAccountBalances(),
          {{"instanceId", instanceId}, {"tokenId", tokenId}, {"addressArray", addressArray}, {"raw", true}}, context,
          std::move(done), wrapped<GetUsedTokenBalanceDetailEntity>);
}

void Apis::getAllUsedTokenBalanceDetail(const QString &addressArray, const QObject *context,
                                        NetCallback<GetUsedTokenBalanceDetailEntity> done)
{
    const FormData form{{{QStringLiteral("addressArray"), addressArray}}};
    HttpUtil::post(Urls::getAllUsedTokenBalanceDetail(), {.data = form}, nullptr,
                   deliver<GetUsedTokenBalanceDetailEntity>("getAllUsedTokenBalanceDetail", context,
                                                            std::move(done),
                                                            wrapped<GetUsedTokenBalanceDetailEntity>));
}

void Apis::getCrossInstanceList(const QObject *context, NetCallback<QList<WalletCrossInstanceListEntity>> done)
{
    fetch("getCrossInstanceList", Urls::getCrossInstanceList(), {}, context, std::move(done),
          list<WalletCrossInstanceListEntity>);
}

void Apis::getTxList(qint64 pageNum, qint64 instanceId, qint64 tokenId, int tab, const QString &address,
                     const QObject *context, NetCallback<WalletGetTxListEntity> done)
{
    fetch("getTxList", Urls::getTxList(),
          {{"pageNum", pageNum}, {"instanceId", instanceId}, {"tokenId", tokenId}, {"tab", tab}, {"address", address}},
          context, std::move(done), record<WalletGetTxListEntity>);
}

void Apis::txHashDetail(const QString &hash, const QObject *context, NetCallback<GetTxListContent> done)
{
    fetch("txHashDetail", Urls::txHashDetail(), {{"hash", hash}}, context, std::move(done), record<GetTxListContent>);
}

void Apis::getLastBlockHeight(const QObject *context, NetCallback<qint64> done)
{
    fetch("getLastBlockHeight", Urls::getLastBlockHeight(), {}, context, std::move(done), raw<qint64>);
}

void Apis::getPrice(const QObject *context, NetCallback<WalletInstancePriceEntity> done)
{
    fetch("getPrice", Urls::getInstancePrice(), {}, context, std::move(done), wrapped<WalletInstancePriceEntity>);
}

void Apis::getAppVersionCheckPC(const QObject *context, NetCallback<CheckVersionDataEntity> done)
{
    fetch("getAppVersionCheckPC", Urls::getAppVersionCheck(), {{"type", "WindowDesktopApp"}, {"category", 2}}, context,
          std::move(done), record<CheckVersionDataEntity>);
}

void Apis::appMigrateCheck(const QObject *context, NetCallback<std::optional<QString>> done)
{
    fetch("appMigrateCheck", Urls::appMigrateCheck(), {{"key", "app.upgrade.notice.content"}}, context,
          std::move(done), raw<std::optional<QString>>);
}

QString Apis::txHashOfMail(const QString &mail)
{
    const Json parsed = Json::parse(mail.toStdString(), nullptr, false);
    if (!parsed.is_object())
        return {};
    const Json &body = JsonKinds::member(parsed, "body");
    if (body.is_string()) {
        const Json tx = Json::parse(body.get<std::string>(), nullptr, false);
        if (tx.is_object() && tx.contains("hash") && tx["hash"].is_string())
            return QString::fromStdString(tx["hash"].get<std::string>());
    }
    const Json &hash = JsonKinds::member(parsed, "hash");
    return hash.is_string() ? QString::fromStdString(hash.get<std::string>()) : QString();
}
