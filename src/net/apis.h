#pragma once

#include "net/json_record.h"
#include "net/models/boardcast_mail_tx_entity.h"
#include "net/models/category_list_entity.h"
#include "net/models/chain_homology_list_entity.h"
#include "net/models/check_version_data_entity.h"
#include "net/models/destroy_data_entity.h"
#include "net/models/get_token_list_entity.h"
#include "net/models/get_tx_list_content.h"
#include "net/models/get_used_token_balance_detail_entity.h"
#include "net/models/lock_position_list_entity.h"
#include "net/models/lock_total_data_entity.h"
#include "net/models/node_server_entity.h"
#include "net/models/super_node_vote_list_entity.h"
#include "net/models/vote_status_data_entity.h"
#include "net/models/wallet_cross_instance_list_entity.h"
#include "net/models/wallet_get_tx_list_entity.h"
#include "net/models/wallet_instance_list_entity.h"
#include "net/models/wallet_instance_price_entity.h"
#include "net/net_result.h"

#include <QObject>
#include <QString>
#include <optional>

// One asynchronous operation per service endpoint. Each completes on the
// calling thread with its record or a NetError; with a context, the
// callback is dropped once the context is destroyed. Failures are written
// to the debug log and passed on unchanged; only HttpUtil's own toasts show
// ("service_connection_error" for failed reads), except where noted.
class Apis
{
public:
    // Node API
    // The gas fee of one transaction of the instance, in 10^-9 coin.
    static void getGas(qint64 instance, const QObject *context, NetCallback<qint64> done);
    static void getInstanceGasFee(qint64 instance, const QObject *context, NetCallback<qint64> done);
    // The account's current transaction height for the token; the next
    // transaction takes this + 1.
    static void getInstanceTxHeight(qint64 instance, const QString &address, qint64 token, const QObject *context,
                                    NetCallback<qint64> done);
    // The node's record of a transaction as JSON, or nullopt while the node
    // does not know it yet.
    static void getTxDetailInfo(qint64 instance, const QString &hash, const QObject *context,
                                NetCallback<std::optional<Json>> done);
    static void getInstanceList(const QObject *context, NetCallback<WalletInstanceListEntity> done);
    // Sends the signed mail as the multipart form {"mail", "instance"}. On
    // failure it closes the loading overlay and toasts "failure". When the
    // answer is lost after the mail was sent (time-out, dropped connection)
    // the error is NetError::Kind::Unknown with the transaction hash from the
    // mail, so the screen can look the transaction up before a resend; no
    // failure toast is shown then.
    static void broadcastMailTx(qint64 instance, const QString &mail, const QObject *context,
                                NetCallback<BroadcastMailTxEntity> done);

    // Block explorer
    // Never fails: on any failure the record's data is absent, which means
    // "unknown", never a zero balance (isKnown() is false).
    static void getUsedTokenBalanceDetail(qint64 instanceId, const QString &address, const QObject *context,
                                          NetCallback<GetUsedTokenBalanceDetailEntity> done);
    // addressArray: the addresses joined with ",".
    static void getAccountBalances(qint64 instanceId, qint64 tokenId, const QString &addressArray,
                                   const QObject *context, NetCallback<GetUsedTokenBalanceDetailEntity> done);
    // A POST without toasts.
    static void getAllUsedTokenBalanceDetail(const QString &addressArray, const QObject *context,
                                             NetCallback<GetUsedTokenBalanceDetailEntity> done);
    static void getCrossInstanceList(const QObject *context, NetCallback<QList<WalletCrossInstanceListEntity>> done);
    // tab: 0 all, 1 sent, 2 received, 3 failed.
    static void getTxList(qint64 pageNum, qint64 instanceId, qint64 tokenId, int tab, const QString &address,
                          const QObject *context, NetCallback<WalletGetTxListEntity> done);
    static void txHashDetail(const QString &hash, const QObject *context, NetCallback<GetTxListContent> done);
    static void getLastBlockHeight(const QObject *context, NetCallback<qint64> done);

    // Price service
    static void getPrice(const QObject *context, NetCallback<WalletInstancePriceEntity> done);

    // Web site
    static void getAppVersionCheckPC(const QObject *context, NetCallback<CheckVersionDataEntity> done);
    // The start-up notice settings as JSON text (nullopt when the site has none).
    static void appMigrateCheck(const QObject *context, NetCallback<std::optional<QString>> done);

    // Whose entries the family and lock lists hold.
    enum class ListKind { Mine = 0, All = 1 };

    // Node API, super-node votes. The raw answers are a JSON object or
    // nullopt (nothing there); callers read them with VoteAmountTotalEntity,
    // AllVoteListEntity, MyVoteListEntity and MyCandidateVoteEntity. The
    // account calls are for the current wallet.
    static void getCandidateNodeAddressList(qint64 instance, const QObject *context,
                                            NetCallback<SuperNodeVoteListEntity> done);
    static void getTotalVote(const QObject *context, NetCallback<std::optional<Json>> done);
    static void getAllVoteList(qint64 pageNum, const QObject *context, NetCallback<std::optional<Json>> done);
    static void getAccountVote(const QObject *context, NetCallback<std::optional<Json>> done);
    static void getAccountSuperNodeCandidate(const QObject *context, NetCallback<std::optional<Json>> done);
    static void submitVoteStatus(const QObject *context, NetCallback<VoteStatusDataEntity> done);

    // Node API, miner. Seconds until the vote check (callers show the
    // absolute value); the largest vote allowed, in 10^-9 coin.
    static void getVoteCheckInSecond(const QObject *context, NetCallback<std::optional<qint64>> done);
    static void getVoteMaximum(qint64 instance, const QObject *context, NetCallback<std::optional<double>> done);

    // Node API, consensus family. The membership is a JSON object or nullopt
    // (not a member), read with ChainHomologyEntity; the three statistics
    // come as the service writes them.
    static void getChainHomologyList(ListKind kind, const QObject *context, NetCallback<ChainHomologyListEntity> done);
    static void getChainHomology(const QObject *context, NetCallback<std::optional<Json>> done);
    static void getCount(const QObject *context, NetCallback<Json> done);
    static void getSumConsensusAmount(const QObject *context, NetCallback<Json> done);
    static void getSumVoteAmount(const QObject *context, NetCallback<Json> done);

    // Node API, free locks. The unlock status is true when the lock may now
    // be applied for unlocking.
    static void getLockPositionList(ListKind kind, const QObject *context, NetCallback<LockPositionListEntity> done);
    static void getUnlockStatus(const QString &hash, const QObject *context, NetCallback<std::optional<bool>> done);
    static void getLockStat(const QObject *context, NetCallback<LockTotalDataEntity> done);

    // Node API, full node and oracle. The full-node lookup sends the
    // configured access code (never logged) and answers the wallet's
    // application as a JSON object, or nullopt when it has none.
    static void getDestroyStat(const QObject *context, NetCallback<DestroyDataEntity> done);
    static void getFullNodeGetNextIndexId(const std::optional<QString> &projectName, const QObject *context,
                                          NetCallback<std::optional<qint64>> done);
    static void getFullNodeByPsw(const QString &walletAddress, const QObject *context,
                                 NetCallback<std::optional<Json>> done);
    static void getDravPrice(const QObject *context, NetCallback<std::optional<double>> done);
    // The TOVC fee of a token deployment, as the service writes it.
    static void getCalcDeployTovcPrice(const QObject *context, NetCallback<Json> done);

    // Block explorer. Every failure of the node-server page toasts
    // "service_connection_error" once, a refusal included.
    static void getMergeMinerList(qint64 tab, qint64 pageIndex, const QObject *context,
                                  NetCallback<NodeServerEntity> done);
    static void getTokenList(const QObject *context, NetCallback<GetTokenListEntity> done);

    // DApp directory (a fixed base). The catalogue calls answer
    // {"data": the service's data}.
    static void getDappCategoryList(const QObject *context, NetCallback<QList<CategoryListEntity>> done);
    static void dappGetByExplore(const QObject *context, NetCallback<Json> done);
    static void getNewsDappIndex(const QObject *context, NetCallback<Json> done);
    static void getNewsDappModuleDappList(qint64 dappModuleId, const QObject *context, NetCallback<Json> done);
    // A listing application, sent as query parameters with the body "{}";
    // toasts the service's message (or the generic text) either way.
    static void commitDappApplication(qint64 categoryId, const QString &name, const QString &descText,
                                      const QString &enDescText, const QString &dappUrl, const QString &iconUrl,
                                      const QString &enName, const QString &email, const QObject *context,
                                      NetCallback<Json> done);

    // Device statistics (a fixed base): the device total of the related
    // device project.
    static void getDeviceTotal(const QObject *context, NetCallback<std::optional<qint64>> done);

    // The transaction hash inside a signed mail (its body's "hash"), or the
    // mail's own hash when the body cannot be read.
    static QString txHashOfMail(const QString &mail);
};
