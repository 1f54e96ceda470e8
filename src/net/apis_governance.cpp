// Apis: governance, full-node, oracle, node-server, token-list, DApp
// directory and device-statistics endpoints.

#include "net/apis.h"

#include "app/deploy_config.h"
#include "app/string_res.h"
#include "app/toast_util.h"
#include "net/apis_support.h"
#include "net/current_wallet.h"
#include "net/http_util.h"
#include "net/urls.h"

namespace {

using namespace ApisSupport;

QueryParams method(const char *name) { return {{"method", name}}; }

// A method of the current wallet, under the service's key for it.
QueryParams walletMethod(const char *name, const char *walletKey)
{
    return {{"method", name}, {QLatin1String(walletKey), CurrentWallet::address()}};
}

QueryParams listMethod(Apis::ListKind kind, const char *mine)
{
    return kind == Apis::ListKind::Mine ? walletMethod(mine, "wallet") : method("getAllLockList");
}

}

void Apis::getCandidateNodeAddressList(qint64 instance, const QObject *context,
                                       NetCallback<SuperNodeVoteListEntity> done)
{
    QueryParams params = method("getCandidateList");
    params.append({"instance", instance});
    fetch("getCandidateNodeAddressList", Urls::getCandidateNodeAddressList(), params, context, std::move(done),
          wrapped<SuperNodeVoteListEntity>);
}

void Apis::getTotalVote(const QObject *context, NetCallback<std::optional<Json>> done)
{
    fetch("getTotalVote", Urls::getCandidateNodeAddressList(), method("getVoteStat"), context, std::move(done),
          objectOrNull);
}

void Apis::getAllVoteList(qint64 pageNum, const QObject *context, NetCallback<std::optional<Json>> done)
{
    QueryParams params = method("getVoteList");
    params.append({"pageNum", pageNum});
    fetch("getAllVoteList", Urls::getCandidateNodeAddressList(), params, context, std::move(done), objectOrNull);
}

void Apis::getAccountVote(const QObject *context, NetCallback<std::optional<Json>> done)
{
    fetch("getAccountVote", Urls::getCandidateNodeAddressList(), walletMethod("getAccountVote", "walletAddress"),
          context, std::move(done), objectOrNull);
}

void Apis::getAccountSuperNodeCandidate(const QObject *context, NetCallback<std::optional<Json>> done)
{
    fetch("getAccountSuperNodeCandidate", Urls::getCandidateNodeAddressList(),
          walletMethod("getAccountSuperNodeCandidate", "walletAddress"), context, std::move(done), objectOrNull);
}

void Apis::submitVoteStatus(const QObject *context, NetCallback<VoteStatusDataEntity> done)
{
    fetch("submitVoteStatus", Urls::getCandidateNodeAddressList(),
          walletMethod("getSubmitVoteStatus", "walletAddress"), context, std::move(done),
          record<VoteStatusDataEntity>);
}

void Apis::getVoteCheckInSecond(const QObject *context, NetCallback<std::optional<qint64>> done)
{
    fetch("getVoteCheckInSecond", Urls::getVoteCheckInSecond(), {}, context, std::move(done),
          raw<std::optional<qint64>>);
}

void Apis::getVoteMaximum(qint64 instance, const QObject *context, NetCallback<std::optional<double>> done)
{
    fetch("getVoteMaximum", Urls::getVoteMaximum(), {{"instance", instance}}, context,
          std::move(done), raw<std::optional<double>>);
}

void Apis::getChainHomologyList(ListKind kind, const QObject *context, NetCallback<ChainHomologyListEntity> done)
{
    // The account's own entry comes as one membership object (the answer
    // getChainHomology reads), not as a list: it becomes the list's one row.
    const auto rows = [](const Json &data) {
        return wrapped<ChainHomologyListEntity>(data.is_object() ? Json::array({data}) : data);
    };
    fetch("getChainHomologyList", Urls::getChainHomologyList(), listMethod(kind, "getAccountLock"), context,
          std::move(done), rows);
}

void Apis::getChainHomology(const QObject *context, NetCallback<std::optional<Json>> done)
{
    fetch("getChainHomology", Urls::getChainHomologyList(), walletMethod("getAccountLock", "wallet"), context,
          std::move(done), objectOrNull);
}

void Apis::getCount(const QObject *context, NetCallback<Json> done)
{
    fetch("getCount", Urls::getChainHomologyList(), method("getCount"), context, std::move(done), raw<Json>);
}

void Apis::getSumConsensusAmount(const QObject *context, NetCallback<Json> done)
{
    fetch("getSumConsensusAmount", Urls::getChainHomologyList(), method("getSumConsensusAmount"), context,
          std::move(done), raw<Json>);
}

void Apis::getSumVoteAmount(const QObject *context, NetCallback<Json> done)
{
    fetch("getSumVoteAmount", Urls::getChainHomologyList(), method("getSumVoteAmount"), context, std::move(done),
          raw<Json>);
}

void Apis::getLockPositionList(ListKind kind, const QObject *context, NetCallback<LockPositionListEntity> done)
{
    fetch("getLockPositionList", Urls::getLockPositionList(), listMethod(kind, "getAccountLockList"), context,
          std::move(done), wrapped<LockPositionListEntity>);
}

void Apis::getUnlockStatus(const QString &hash, const QObject *context, NetCallback<std::optional<bool>> done)
{
    QueryParams params = method("getUnlockStatus");
    params.append({"hash", hash});
    fetch("getUnlockStatus", Urls::getLockPositionList(), params, context, std::move(done),
          raw<std::optional<bool>>);
}

void Apis::getLockStat(const QObject *context, NetCallback<LockTotalDataEntity> done)
{
    fetch("getLockStat", Urls::getLockPositionList(), method("getLockStat"), context, std::move(done),
          record<LockTotalDataEntity>);
}

void Apis::getDestroyStat(const QObject *context, NetCallback<DestroyDataEntity> done)
{
    fetch("getDestroyStat", Urls::getDestroyStat(), {}, context, std::move(done), record<DestroyDataEntity>);
}

void Apis::getFullNodeGetNextIndexId(const std::optional<QString> &projectName, const QObject *context,
                                     NetCallback<std::optional<qint64>> done)
{
    QueryParams params;
    if (projectName)
        params.append({"projectName", *projectName});
    fetch("getFullNodeGetNextIndexId", Urls::getFullNodeGetNextIndexId(), params, context, std::move(done),
          raw<std::optional<qint64>>);
}

void Apis::getFullNodeByPsw(const QString &walletAddress, const QObject *context,
                            NetCallback<std::optional<Json>> done)
{
    fetch("getFullNodeByPsw", Urls::getFullNodeByPsw(),
          {{"walletAddress", walletAddress}, {"psw", DeployConfig::fullNodeAccessCode()}},
          context, std::move(done), objectOrNull);
}

void Apis::getDravPrice(const QObject *context, NetCallback<std::optional<double>> done)
{
    fetch("getDravPrice", Urls::getDravPrice(), {}, context, std::move(done), raw<std::optional<double>>);
}

void Apis::getCalcDeployTovcPrice(const QObject *context, NetCallback<Json> done)
{
    fetch("getCalcDeployTovcPrice", Urls::getCalcDeployTovcPrice(), {}, context, std::move(done), raw<Json>);
}

void Apis::getMergeMinerList(qint64 tab, qint64 pageIndex, const QObject *context,
                             NetCallback<NodeServerEntity> done)
{
    const auto toastFailure = [](NetResult<NodeServerEntity> result) -> NetResult<NodeServerEntity> {
        if (result.ok())
            return result;
        ToastUtil::showToast(StringRes::service_connection_error());
        return result.error();
    };
    HttpUtil::get(Urls::getMergeMinerList(),
                  {.params = {{"tab", tab}, {"pageIndex", pageIndex}}, .showErrorToast = false}, nullptr,
                  deliver<NodeServerEntity>("getMergeMinerList", context, std::move(done), record<NodeServerEntity>,
                                            toastFailure));
}

void Apis::getTokenList(const QObject *context, NetCallback<GetTokenListEntity> done)
{
    fetch("getTokenList", Urls::assetAddGetTokenList(), {}, context, std::move(done), wrapped<GetTokenListEntity>);
}

void Apis::getDappCategoryList(const QObject *context, NetCallback<QList<CategoryListEntity>> done)
{
    fetch("getDappCategoryList", Urls::getDappCategoryList(), {}, context, std::move(done),
          list<CategoryListEntity>);
}

void Apis::dappGetByExplore(const QObject *context, NetCallback<Json> done)
{
    fetch("dappGetByExplore", Urls::dappGetByExplore(), {{"isShow", 0}}, context, std::move(done),
          wrappedRaw);
}

void Apis::getNewsDappIndex(const QObject *context, NetCallback<Json> done)
{
    fetch("getNewsDappIndex", Urls::getNewsDappIndex(), {{"pageNum", 1}, {"isShow", 0}},
          context, std::move(done), wrappedRaw);
}

void Apis::getNewsDappModuleDappList(qint64 dappModuleId, const QObject *context, NetCallback<Json> done)
{
    fetch("getNewsDappModuleDappList", Urls::getNewsDappModuleDappList(),
          {{"dappModuleId", dappModuleId}, {"isShow", 0}}, context, std::move(done),
          wrappedRaw);
}

void Apis::commitDappApplication(qint64 categoryId, const QString &name, const QString &descText,
                                 const QString &enDescText, const QString &dappUrl, const QString &iconUrl,
                                 const QString &enName, const QString &email, const QObject *context,
                                 NetCallback<Json> done)
{
    const QueryParams params{{"categoryId", categoryId}, {"name", name},         {"descText", descText},
                             {"enDescText", enDescText}, {"dappUrl", dappUrl},   {"iconUrl", iconUrl},
                             {"enName", enName},         {"email", email}};
    HttpUtil::post(Urls::commitDappApplication(),
                   {.params = params, .showErrorToast = true, .showSuccessToast = true}, nullptr,
                   deliver<Json>("commitDappApplication", context, std::move(done), raw<Json>));
}

void Apis::getDeviceTotal(const QObject *context, NetCallback<std::optional<qint64>> done)
{
    fetch("getDeviceTotal", Urls::getDeviceTotal(), {}, context, std::move(done), raw<std::optional<qint64>>);
}
