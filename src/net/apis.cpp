/*
 * Starts the HTTP requests of the service operations and returns a future for each. Plain reads go
 * through fetch with an operation name, an address, query parameters and the reader that turns the
 * answer into the result type. Calls that post, silence the toast or rework the result create a
 * Reply instead, give its deliver() callback to HttpUtil and return its future(). The hash reader
 * at the end runs synchronously and also serves the broadcast when its answer is lost.
 */
#include "net/apis.h"

#include "net/apis_support.h"
#include "net/http_util.h"
#include "net/urls.h"

namespace {

using namespace ApisSupport;

// Form fields are text, so the instance number is written out in decimal for the broadcast form.
QString text(qint64 value) { return QString::number(value); }

}

QFuture<NetResult<qint64>> Apis::getGas(qint64 instance)
{
    return fetch<qint64>("getGas", Urls::getGasFee(), {{"instance", instance}}, raw<qint64>);
}

QFuture<NetResult<qint64>> Apis::getInstanceGasFee(qint64 instance)
{
    // Same address, parameter and reader as getGas; only the operation name differs.
    return fetch<qint64>("getInstanceGasFee", Urls::getGasFee(), {{"instance", instance}}, raw<qint64>);
}

QFuture<NetResult<qint64>> Apis::getInstanceTxHeight(qint64 instance, const QString &address, qint64 token,
                                                     bool toastOnFailure)
{
    return fetch<qint64>("getInstanceTxHeight", Urls::getInstanceTxHeight(),
                         {{"instance", instance}, {"address", address}, {"token", token}}, raw<qint64>, 0,
                         toastOnFailure);
}

QFuture<NetResult<std::optional<WalletTxDetailEntity>>> Apis::getTxDetailInfo(qint64 instance, const QString &hash,
                                                                              bool toastOnFailure)
{
    // The optional type goes together with the recordOrNull reader: a hash the node does not know
    // yet is a success holding nullopt, so callers must check the value as well as ok().
    return fetch<std::optional<WalletTxDetailEntity>>("getTxDetailInfo", Urls::getTxDetailInfo(),
                                                      {{"instance", instance}, {"hash", hash}},
                                                      recordOrNull<WalletTxDetailEntity>, 0, toastOnFailure);
}

QFuture<NetResult<WalletInstanceListEntity>> Apis::getInstanceList()
{
    return fetch<WalletInstanceListEntity>("getInstanceList", Urls::getNodeInstanceList(), {},
                                           wrapped<WalletInstanceListEntity>);
}

QFuture<NetResult<BroadcastMailTxEntity>> Apis::broadcastMailTx(qint64 instance, const QString &mail)
{
    Reply<BroadcastMailTxEntity> reply;
    // The mail is captured by value because the answer comes after this function has returned,
    // when the caller's string may be gone. The return type is spelt out because the branches
    // return different types, a result and an error.
    const auto finish = [mail](NetResult<BroadcastMailTxEntity> result)
            -> NetResult<BroadcastMailTxEntity> {
        if (result.ok())
            return result;
        NetError error = result.error();
        // Only a transport failure with a lost answer is changed; refusals and other transport
        // failures keep their kind. Left as Transport, a lost answer would look like a mail that
        // never arrived, and a resend could repeat a transaction the node already has.
        if (error.kind == NetError::Kind::Transport && error.answerLost) {
            error.kind = NetError::Kind::Unknown;
            // The hash is empty if none can be read from the mail, so a caller must check it
            // before looking the transaction up.
            error.txHash = Apis::txHashOfMail(mail);
        }
        return error;
    };
    const FormData form{{{QStringLiteral("mail"), mail}, {QStringLiteral("instance"), text(instance)}}};
    // No toast of its own (post's default): the caller tells a refusal
    // with the node's reason, and follows the mail after any other answer.
    HttpUtil::post(Urls::broadcastTransaction(), {.data = form}, nullptr,
                   reply.deliver("broadcastMailTx", record<BroadcastMailTxEntity>, finish));
    return reply.future();
}

QFuture<NetResult<GetUsedTokenBalanceDetailEntity>> Apis::getUsedTokenBalanceDetail(qint64 instanceId,
                                                                                    const QString &address)
{
    Reply<GetUsedTokenBalanceDetailEntity> reply;
    // Turns a failure into a success holding a default record. For this call ok() therefore does
    // not show that a balance arrived; callers have to ask the record's isKnown().
    const auto unknownOnFailure = [](NetResult<GetUsedTokenBalanceDetailEntity> result) {
        return result.ok() ? result : NetResult(GetUsedTokenBalanceDetailEntity{});
    };
    HttpUtil::get(
        Urls::getUsedTokenBalanceDetail(),
        {.params = {{"instanceId", instanceId}, {"address", address}, {"raw", true}}}, nullptr,
        reply.deliver("getUsedTokenBalanceDetail", wrapped<GetUsedTokenBalanceDetailEntity>, unknownOnFailure));
    return reply.future();
}

QFuture<NetResult<GetUsedTokenBalanceDetailEntity>> Apis::getAccountBalances(qint64 instanceId, qint64 tokenId,
                                                                             const QString &addressArray)
{
    // Unlike getUsedTokenBalanceDetail, this passes a failure on as an error.
    return fetch<GetUsedTokenBalanceDetailEntity>(
        "getAccountBalances", Urls::getAccountBalances(),
        {{"instanceId", instanceId}, {"tokenId", tokenId}, {"addressArray", addressArray}, {"raw", true}},
        wrapped<GetUsedTokenBalanceDetailEntity>);
}

QFuture<NetResult<GetUsedTokenBalanceDetailEntity>> Apis::getAllUsedTokenBalanceDetail(const QString &addressArray)
{
    Reply<GetUsedTokenBalanceDetailEntity> reply;
    const FormData form{{{QStringLiteral("addressArray"), addressArray}}};
    // No finishing step is given to deliver(), so a failure stays an error here too and is not
    // replaced by an empty record.
    HttpUtil::post(Urls::getAllUsedTokenBalanceDetail(), {.data = form}, nullptr,
                   reply.deliver("getAllUsedTokenBalanceDetail", wrapped<GetUsedTokenBalanceDetailEntity>));
    return reply.future();
}

QFuture<NetResult<QList<WalletCrossInstanceListEntity>>> Apis::getCrossInstanceList()
{
    return fetch<QList<WalletCrossInstanceListEntity>>("getCrossInstanceList", Urls::getCrossInstanceList(), {},
                                                       list<WalletCrossInstanceListEntity>);
}

QFuture<NetResult<WalletGetTxListEntity>> Apis::getTxList(qint64 pageNum, qint64 instanceId, qint64 tokenId, int tab,
                                                          const QString &address)
{
    // The filters are sent as given, without a range check here; tab 3, for example, asks for the
    // failed transactions.
    return fetch<WalletGetTxListEntity>(
        "getTxList", Urls::getTxList(),
        {{"pageNum", pageNum}, {"instanceId", instanceId}, {"tokenId", tokenId}, {"tab", tab}, {"address", address}},
        record<WalletGetTxListEntity>);
}

QFuture<NetResult<GetTxListContent>> Apis::txHashDetail(const QString &hash)
{
    // The result type has no empty case. A caller for whom a missing transaction is an ordinary
    // answer uses findTxByHash.
    return fetch<GetTxListContent>("txHashDetail", Urls::txHashDetail(), {{"hash", hash}}, record<GetTxListContent>);
}

QFuture<NetResult<std::optional<GetTxListContent>>> Apis::findTxByHash(const QString &hash)
{
    Reply<std::optional<GetTxListContent>> reply;
    // Calls HttpUtil directly to switch the error toast off. The name given to deliver() is the
    // endpoint's, "txHashDetail", so it does not tell this look-up from the one above.
    HttpUtil::get(Urls::txHashDetail(), {.params = {{"hash", hash}}, .showErrorToast = false}, nullptr,
                  reply.deliver("txHashDetail", recordOrNull<GetTxListContent>));
    return reply.future();
}

QFuture<NetResult<qint64>> Apis::getLastBlockHeight(bool toastOnFailure)
{
    return fetch<qint64>("getLastBlockHeight", Urls::getLastBlockHeight(), {}, raw<qint64>, 0, toastOnFailure);
}

QFuture<NetResult<TovScanDataEntity>> Apis::getTovScanData()
{
    return fetch<TovScanDataEntity>("getTovScanData", Urls::getTovScanData(), {}, record<TovScanDataEntity>);
}

QFuture<NetResult<WalletInstancePriceEntity>> Apis::getPrice()
{
    return fetch<WalletInstancePriceEntity>("getPrice", Urls::getInstancePrice(), {},
                                            wrapped<WalletInstancePriceEntity>);
}

QFuture<NetResult<CheckVersionDataEntity>> Apis::getAppVersionCheckPC()
{
    // Both parameters are fixed; the installed version is not among them.
    return fetch<CheckVersionDataEntity>("getAppVersionCheckPC", Urls::getAppVersionCheck(),
                                         {{"type", "WindowDesktopApp"}, {"category", 2}},
                                         record<CheckVersionDataEntity>);
}

QFuture<NetResult<std::optional<QString>>> Apis::appMigrateCheck()
{
    // The key picks one setting of the site. Its value is returned as unparsed text, so reading
    // the JSON inside is up to the caller.
    return fetch<std::optional<QString>>("appMigrateCheck", Urls::appMigrateCheck(),
                                         {{"key", "app.upgrade.notice.content"}}, raw<std::optional<QString>>);
}

QString Apis::txHashOfMail(const QString &mail)
{
    // Text that does not parse to a JSON object yields an empty hash.
    const Json parsed = JsonRecord::parse(mail.toStdString());
    if (!parsed.is_object())
        return {};
    const Json &body = JsonKinds::member(parsed, "body");
    // The body is itself JSON text stored in a string, hence the second parse. A mail with body
    // "{\"hash\":\"ab\"}" and its own hash "cd" gives "ab"; if the body is not such an object, the
    // result is "cd".
    if (body.is_string()) {
        const Json tx = JsonRecord::parse(body.get<std::string>());
        // contains() must come before the index, because indexing a const JSON object with a
        // missing key is undefined.
        if (tx.is_object() && tx.contains("hash") && tx["hash"].is_string())
            return QString::fromStdString(tx["hash"].get<std::string>());
    }
    // Reached when the body gave no hash. A value that is not a string counts as absent, since
    // get<std::string>() would throw on it.
    const Json &hash = JsonKinds::member(parsed, "hash");
    return hash.is_string() ? QString::fromStdString(hash.get<std::string>()) : QString();
}
