// Apis: governance, full-node, oracle, node-server, token-list, DApp
// directory and device-statistics endpoints.

#include "net/apis.h"

#include "app/deploy_config.h"
#include "app/notifier.h"
#include "app/string_res.h"
#include "net/apis_support.h"
#include "net/current_wallet.h"
#include "net/http_util.h"
#include "net/urls.h"

namespace {

using namespace ApisSupport;

// The service picks the operation by the "method" query parameter, so several operations below
// share one address: getTotalVote and getAllVoteList differ only in these parameters.
QueryParams method(const char *name) { return {{"method", name}}; }

// A method of the current wallet, under the service's key for it.
QueryParams walletMethod(const char *name, const char *walletKey)
{
    // The address is read when the request is built, so a later wallet switch does not change a
    // call already made. Without an installed source the value is an empty string. The key varies
    // by service: the vote operations send "walletAddress", the lock operations "wallet".
    return {{"method", name}, {QLatin1String(walletKey), CurrentWallet::address()}};
}

// `mine` counts only for ListKind::Mine. Any other kind ignores it and asks for getAllLockList
// without a wallet.
QueryParams listMethod(Apis::ListKind kind, const char *mine)
{
    return kind == Apis::ListKind::Mine ? walletMethod(mine, "wallet") : method("getAllLockList");
}

}

QFuture<NetResult<SuperNodeVoteListEntity>> Apis::getCandidateNodeAddressList(qint64 instance)
{
    QueryParams params = method("getCandidateList");
    params.append({"instance", instance});
    // The entity reads its rows from a "data" member, which the envelope has already been stripped
    // of: an answer [a, b] is wrapped back into {"data": [a, b]} before the record is read.
    return fetch<SuperNodeVoteListEntity>("getCandidateNodeAddressList", Urls::getCandidateNodeAddressList(), params,
                                          wrapped<SuperNodeVoteListEntity>);
}

QFuture<NetResult<std::optional<Json>>> Apis::getTotalVote()
{
    // A null answer is a success holding nullopt, so callers have to check the optional as well as
    // ok(). Data that is neither null nor an object fails the call as Unreadable.
    return fetch<std::optional<Json>>("getTotalVote", Urls::getCandidateNodeAddressList(), method("getVoteStat"),
                                      objectOrNull);
}

QFuture<NetResult<std::optional<Json>>> Apis::getAllVoteList(qint64 pageNum)
{
    QueryParams params = method("getVoteList");
    params.append({"pageNum", pageNum});
    return fetch<std::optional<Json>>("getAllVoteList", Urls::getCandidateNodeAddressList(), params, objectOrNull);
}

QFuture<NetResult<std::optional<Json>>> Apis::getAccountVote()
{
    return fetch<std::optional<Json>>("getAccountVote", Urls::getCandidateNodeAddressList(),
                                      walletMethod("getAccountVote", "walletAddress"), objectOrNull);
}

QFuture<NetResult<std::optional<Json>>> Apis::getAccountSuperNodeCandidate()
{
    return fetch<std::optional<Json>>("getAccountSuperNodeCandidate", Urls::getCandidateNodeAddressList(),
                                      walletMethod("getAccountSuperNodeCandidate", "walletAddress"), objectOrNull);
}

QFuture<NetResult<VoteStatusDataEntity>> Apis::submitVoteStatus()
{
    // The operation name is only for the log. The service is sent getSubmitVoteStatus, and as a
    // GET with no vote data in it this call asks for a status and casts no vote.
    return fetch<VoteStatusDataEntity>("submitVoteStatus", Urls::getCandidateNodeAddressList(),
                                       walletMethod("getSubmitVoteStatus", "walletAddress"),
                                       record<VoteStatusDataEntity>);
}

QFuture<NetResult<std::optional<qint64>>> Apis::getVoteCheckInSecond()
{
    return fetch<std::optional<qint64>>("getVoteCheckInSecond", Urls::getVoteCheckInSecond(), {},
                                        raw<std::optional<qint64>>);
}

QFuture<NetResult<std::optional<double>>> Apis::getVoteMaximum(qint64 instance)
{
    return fetch<std::optional<double>>("getVoteMaximum", Urls::getVoteMaximum(), {{"instance", instance}},
                                        raw<std::optional<double>>);
}

QFuture<NetResult<ChainHomologyListEntity>> Apis::getChainHomologyList(ListKind kind)
{
    // The account's own entry comes as one membership object (the answer
    // getChainHomology reads), not as a list: it becomes the list's one row.
    const auto rows = [](const Json &data) {
        // Only an object is put into an array: {"a": 1} becomes [{"a": 1}] and is then read from
        // {"data": [{"a": 1}]}. An array or null goes on unchanged, so the full list takes the
        // same path.
        return wrapped<ChainHomologyListEntity>(data.is_object() ? Json::array({data}) : data);
    };
    // ListKind::Mine sends getAccountLock, whose answer is the single object `rows` handles; the
    // other kind sends getAllLockList.
    return fetch<ChainHomologyListEntity>("getChainHomologyList", Urls::getChainHomologyList(),
                                          listMethod(kind, "getAccountLock"), rows);
}

QFuture<NetResult<std::optional<Json>>> Apis::getChainHomology()
{
    // This is the request getChainHomologyList sends for ListKind::Mine. Here the object stays as
    // it came, and null becomes nullopt instead of being read as a list. A change to the method
    // name or wallet key has to be made in both.
    return fetch<std::optional<Json>>("getChainHomology", Urls::getChainHomologyList(),
                                      walletMethod("getAccountLock", "wallet"), objectOrNull);
}

QFuture<NetResult<Json>> Apis::getCount()
{
    return fetch<Json>("getCount", Urls::getChainHomologyList(), method("getCount"), raw<Json>);
}

QFuture<NetResult<Json>> Apis::getSumConsensusAmount()
{
    return fetch<Json>("getSumConsensusAmount", Urls::getChainHomologyList(), method("getSumConsensusAmount"),
                       raw<Json>);
}

QFuture<NetResult<Json>> Apis::getSumVoteAmount()
{
    return fetch<Json>("getSumVoteAmount", Urls::getChainHomologyList(), method("getSumVoteAmount"), raw<Json>);
}

QFuture<NetResult<LockPositionListEntity>> Apis::getLockPositionList(ListKind kind)
{
    // The account's own rows have a method of their own here, getAccountLockList, and the data is
    // wrapped as it comes, without the single-object step of getChainHomologyList.
    return fetch<LockPositionListEntity>("getLockPositionList", Urls::getLockPositionList(),
                                         listMethod(kind, "getAccountLockList"), wrapped<LockPositionListEntity>);
}

QFuture<NetResult<std::optional<bool>>> Apis::getUnlockStatus(const QString &hash)
{
    QueryParams params = method("getUnlockStatus");
    params.append({"hash", hash});
    return fetch<std::optional<bool>>("getUnlockStatus", Urls::getLockPositionList(), params, raw<std::optional<bool>>);
}

QFuture<NetResult<LockTotalDataEntity>> Apis::getLockStat()
{
    return fetch<LockTotalDataEntity>("getLockStat", Urls::getLockPositionList(), method("getLockStat"),
                                      record<LockTotalDataEntity>);
}

QFuture<NetResult<DestroyDataEntity>> Apis::getDestroyStat()
{
    return fetch<DestroyDataEntity>("getDestroyStat", Urls::getDestroyStat(), {}, record<DestroyDataEntity>);
}

QFuture<NetResult<std::optional<qint64>>> Apis::getFullNodeGetNextIndexId(const std::optional<QString> &projectName)
{
    QueryParams params;
    // Without a project name the parameter is left out altogether. A name that is present but
    // empty is still added, so the two are different requests.
    if (projectName)
        params.append({"projectName", *projectName});
    return fetch<std::optional<qint64>>("getFullNodeGetNextIndexId", Urls::getFullNodeGetNextIndexId(), params,
                                        raw<std::optional<qint64>>);
}

QFuture<NetResult<std::optional<Json>>> Apis::getFullNodeByPsw(const QString &walletAddress)
{
    // The code is the deployment's: a network the user added gets the same
    // request without it.
    const QString code = Urls::isBuiltInNode() ? DeployConfig::fullNodeAccessCode() : QString();
    return fetch<std::optional<Json>>("getFullNodeByPsw", Urls::getFullNodeByPsw(),
                                      {{"walletAddress", walletAddress}, {"psw", code}}, objectOrNull);
}

QFuture<NetResult<std::optional<double>>> Apis::getDravPrice()
{
    return fetch<std::optional<double>>("getDravPrice", Urls::getDravPrice(), {}, raw<std::optional<double>>);
}

QFuture<NetResult<Json>> Apis::getCalcDeployTovcPrice()
{
    return fetch<Json>("getCalcDeployTovcPrice", Urls::getCalcDeployTovcPrice(), {}, raw<Json>);
}

QFuture<NetResult<NodeServerEntity>> Apis::getMergeMinerList(qint64 tab, qint64 pageIndex)
{
    // Built by hand because fetch() has no way to pass a `finish` step to deliver().
    Reply<NodeServerEntity> reply;
    // Runs on each outcome before the future gets it. A success passes through; a transport
    // failure, a refusal or data of the wrong shape shows the connection toast, and the error
    // still reaches the caller.
    const auto toastFailure = [](NetResult<NodeServerEntity> result) -> NetResult<NodeServerEntity> {
        if (result.ok())
            return result;
        Notifier::post(StringRes::service_connection_error());
        return result.error();
    };
    // The client's own error toast is off because toastFailure already shows one: with both, a
    // lost connection would toast twice.
    HttpUtil::get(Urls::getMergeMinerList(),
                  {.params = {{"tab", tab}, {"pageIndex", pageIndex}}, .showErrorToast = false}, nullptr,
                  reply.deliver("getMergeMinerList", record<NodeServerEntity>, toastFailure));
    // The callback shares the promise with `reply`, so the future stays valid after this local
    // object is gone.
    return reply.future();
}

QFuture<NetResult<GetTokenListEntity>> Apis::getTokenList()
{
    return fetch<GetTokenListEntity>("getTokenList", Urls::assetAddGetTokenList(), {}, wrapped<GetTokenListEntity>);
}

QFuture<NetResult<QList<CategoryListEntity>>> Apis::getDappCategoryList()
{
    // The data itself has to be an array. Null is a failure here, not an empty list.
    return fetch<QList<CategoryListEntity>>("getDappCategoryList", Urls::getDappCategoryList(), {},
                                            list<CategoryListEntity>);
}

QFuture<NetResult<Json>> Apis::dappGetByExplore()
{
    // The directory is passed on without reading a record, so data of another shape is not refused
    // here: null arrives as {"data": null}. Whoever reads it has to check. The lower cap makes an
    // oversized answer a transport failure.
    return fetch<Json>("dappGetByExplore", Urls::dappGetByExplore(), {{"isShow", 0}}, wrappedRaw,
                       DirectoryMaxAnswerBytes);
}

QFuture<NetResult<Json>> Apis::getNewsDappIndex()
{
    // The page number is fixed, so this call asks for page 1 only.
    return fetch<Json>("getNewsDappIndex", Urls::getNewsDappIndex(), {{"pageNum", 1}, {"isShow", 0}}, wrappedRaw,
                       DirectoryMaxAnswerBytes);
}

QFuture<NetResult<Json>> Apis::getNewsDappModuleDappList(qint64 dappModuleId)
{
    // The module id selects the list. As with the other directory calls, the result is an object
    // with the answer under "data", not the bare answer.
    return fetch<Json>("getNewsDappModuleDappList", Urls::getNewsDappModuleDappList(),
                       {{"dappModuleId", dappModuleId}, {"isShow", 0}}, wrappedRaw, DirectoryMaxAnswerBytes);
}

QFuture<NetResult<Json>> Apis::commitDappApplication(qint64 categoryId, const QString &name, const QString &descText,
                                                     const QString &enDescText, const QString &dappUrl,
                                                     const QString &iconUrl, const QString &enName,
                                                     const QString &email)
{
    // fetch() only sends GETs, so a POST needs its own Reply. The fields go into the address as
    // query parameters, not into the request body.
    Reply<Json> reply;
    const QueryParams params{{"categoryId", categoryId}, {"name", name},         {"descText", descText},
                             {"enDescText", enDescText}, {"dappUrl", dappUrl},   {"iconUrl", iconUrl},
                             {"enName", enName},         {"email", email}};
    // HttpUtil tells the user the outcome, using the service's message when it has one, so no
    // `finish` step is needed. The success toast is posted before raw<Json> converts the data.
    HttpUtil::post(Urls::commitDappApplication(), {.params = params, .showErrorToast = true, .showSuccessToast = true},
                   nullptr, reply.deliver("commitDappApplication", raw<Json>));
    return reply.future();
}

QFuture<NetResult<std::optional<qint64>>> Apis::getDeviceTotal()
{
    // No method parameter is sent: the address alone names the operation. Data of another JSON
    // kind fails the call, so a caller never gets a made-up total.
    return fetch<std::optional<qint64>>("getDeviceTotal", Urls::getDeviceTotal(), {}, raw<std::optional<qint64>>);
}
