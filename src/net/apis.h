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
#include "net/models/tov_scan_data_entity.h"
#include "net/models/vote_status_data_entity.h"
#include "net/models/wallet_cross_instance_list_entity.h"
#include "net/models/wallet_get_tx_list_entity.h"
#include "net/models/wallet_instance_list_entity.h"
#include "net/models/wallet_instance_price_entity.h"
#include "net/models/wallet_tx_detail_entity.h"
#include "net/net_result.h"

#include <QFuture>
#include <QString>
#include <optional>

// One asynchronous operation per service endpoint. Each returns a future
// that finishes on the calling thread with its record or a NetError; a
// caller chains it with Async::on(context, future).then(...), which drops
// the rest of the chain once the context is destroyed. Failures are written to the debug log and
// passed on unchanged; only HttpUtil's own toasts show
// ("service_connection_error" for failed reads), except where noted.
class Apis
{
public:
    // Node API
    // The gas fee of one transaction of the instance, in 10^-9 coin.
    static QFuture<NetResult<qint64>> getGas(qint64 instance);
    static QFuture<NetResult<qint64>> getInstanceGasFee(qint64 instance);
    // The account's current transaction height for the token; the next
    // transaction takes this + 1. A caller that tells the user itself turns
    // the client's toast for a transport failure off, here and below.
    static QFuture<NetResult<qint64>> getInstanceTxHeight(qint64 instance, const QString &address, qint64 token,
                                                          bool toastOnFailure = true);
    // The node's record of a transaction, or nullopt while the node does not
    // know it yet; a record of the wrong kinds fails (Unreadable, logged).
    static QFuture<NetResult<std::optional<WalletTxDetailEntity>>> getTxDetailInfo(qint64 instance,
                                                                                   const QString &hash,
                                                                                   bool toastOnFailure = true);
    static QFuture<NetResult<WalletInstanceListEntity>> getInstanceList();
    // Sends the signed mail as the multipart form {"mail", "instance"}, with
    // no toast of its own: the node's plain refusal (flag false) carries its
    // reason in the error's message for the caller to tell.
    // When the answer is lost after the mail was sent (time-out, dropped connection)
    // the error is NetError::Kind::Unknown with the transaction hash from the
    // mail, so the screen can look the transaction up before a resend.
    static QFuture<NetResult<BroadcastMailTxEntity>> broadcastMailTx(qint64 instance, const QString &mail);

    // Block explorer
    // Never fails: on any failure the record's data is absent, which means
    // "unknown", never a zero balance (isKnown() is false).
    static QFuture<NetResult<GetUsedTokenBalanceDetailEntity>> getUsedTokenBalanceDetail(qint64 instanceId,
                                                                                         const QString &address);
    // addressArray: the addresses joined with ",".
    static QFuture<NetResult<GetUsedTokenBalanceDetailEntity>> getAccountBalances(qint64 instanceId, qint64 tokenId,
                                                                                  const QString &addressArray);
    // A POST without toasts.
    static QFuture<NetResult<GetUsedTokenBalanceDetailEntity>>
    getAllUsedTokenBalanceDetail(const QString &addressArray);
    static QFuture<NetResult<QList<WalletCrossInstanceListEntity>>> getCrossInstanceList();
    // tab: 0 all, 1 sent, 2 received, 3 failed.
    static QFuture<NetResult<WalletGetTxListEntity>> getTxList(qint64 pageNum, qint64 instanceId, qint64 tokenId,
                                                               int tab, const QString &address);
    static QFuture<NetResult<GetTxListContent>> txHashDetail(const QString &hash);
    // The same look-up for a caller that tells the user itself: none when
    // the answer holds no transaction, and no toast of its own.
    static QFuture<NetResult<std::optional<GetTxListContent>>> findTxByHash(const QString &hash);
    static QFuture<NetResult<qint64>> getLastBlockHeight(bool toastOnFailure = true);
    // The chain's totals and gas fee.
    static QFuture<NetResult<TovScanDataEntity>> getTovScanData();

    // Price service
    static QFuture<NetResult<WalletInstancePriceEntity>> getPrice();

    // Web site
    static QFuture<NetResult<CheckVersionDataEntity>> getAppVersionCheckPC();
    // The start-up notice settings as JSON text (nullopt when the site has none).
    static QFuture<NetResult<std::optional<QString>>> appMigrateCheck();

    // Whose entries the family and lock lists hold.
    enum class ListKind { Mine = 0, All = 1 };

    // Node API, super-node votes. The raw answers are a JSON object or
    // nullopt (nothing there); callers read them with VoteAmountTotalEntity,
    // AllVoteListEntity, MyVoteListEntity and MyCandidateVoteEntity. The
    // account calls are for the current wallet.
    static QFuture<NetResult<SuperNodeVoteListEntity>> getCandidateNodeAddressList(qint64 instance);
    static QFuture<NetResult<std::optional<Json>>> getTotalVote();
    static QFuture<NetResult<std::optional<Json>>> getAllVoteList(qint64 pageNum);
    static QFuture<NetResult<std::optional<Json>>> getAccountVote();
    static QFuture<NetResult<std::optional<Json>>> getAccountSuperNodeCandidate();
    static QFuture<NetResult<VoteStatusDataEntity>> submitVoteStatus();

    // Node API, miner. Seconds until the vote check (callers show the
    // absolute value); the largest vote allowed, in 10^-9 coin.
    static QFuture<NetResult<std::optional<qint64>>> getVoteCheckInSecond();
    static QFuture<NetResult<std::optional<double>>> getVoteMaximum(qint64 instance);

    // Node API, consensus family. The membership is a JSON object or nullopt
    // (not a member), read with ChainHomologyEntity; the three statistics
    // come as the service writes them.
    static QFuture<NetResult<ChainHomologyListEntity>> getChainHomologyList(ListKind kind);
    static QFuture<NetResult<std::optional<Json>>> getChainHomology();
    static QFuture<NetResult<Json>> getCount();
    static QFuture<NetResult<Json>> getSumConsensusAmount();
    static QFuture<NetResult<Json>> getSumVoteAmount();

    // Node API, free locks. The unlock status is true when the lock may now
    // be applied for unlocking.
    static QFuture<NetResult<LockPositionListEntity>> getLockPositionList(ListKind kind);
    static QFuture<NetResult<std::optional<bool>>> getUnlockStatus(const QString &hash);
    static QFuture<NetResult<LockTotalDataEntity>> getLockStat();

    // Node API, full node and oracle. The full-node lookup sends the
    // configured access code (never logged) and answers the wallet's
    // application as a JSON object, or nullopt when it has none.
    static QFuture<NetResult<DestroyDataEntity>> getDestroyStat();
    static QFuture<NetResult<std::optional<qint64>>>
    getFullNodeGetNextIndexId(const std::optional<QString> &projectName);
    static QFuture<NetResult<std::optional<Json>>> getFullNodeByPsw(const QString &walletAddress);
    static QFuture<NetResult<std::optional<double>>> getDravPrice();
    // The TOVC fee of a token deployment, as the service writes it.
    static QFuture<NetResult<Json>> getCalcDeployTovcPrice();

    // Block explorer. Every failure of the node-server page toasts
    // "service_connection_error" once, a refusal included.
    static QFuture<NetResult<NodeServerEntity>> getMergeMinerList(qint64 tab, qint64 pageIndex);
    static QFuture<NetResult<GetTokenListEntity>> getTokenList();

    // DApp directory (a fixed base). The catalogue calls answer
    // {"data": the service's data}, of at most DirectoryMaxAnswerBytes: a
    // directory is a few hundred DApps (some 250 KB), and the catalogue
    // keeps its last answers, so a huge one would cost at every start.
    static constexpr qint64 DirectoryMaxAnswerBytes = 4 * 1024 * 1024;
    static QFuture<NetResult<QList<CategoryListEntity>>> getDappCategoryList();
    static QFuture<NetResult<Json>> dappGetByExplore();
    static QFuture<NetResult<Json>> getNewsDappIndex();
    static QFuture<NetResult<Json>> getNewsDappModuleDappList(qint64 dappModuleId);
    // A listing application, sent as query parameters with the body "{}";
    // toasts the service's message (or the generic text) either way.
    static QFuture<NetResult<Json>> commitDappApplication(qint64 categoryId, const QString &name,
                                                          const QString &descText, const QString &enDescText,
                                                          const QString &dappUrl, const QString &iconUrl,
                                                          const QString &enName, const QString &email);

    // Device statistics (a fixed base): the device total of the related
    // device project.
    static QFuture<NetResult<std::optional<qint64>>> getDeviceTotal();

    // The transaction hash inside a signed mail (its body's "hash"), or the
    // mail's own hash when the body cannot be read.
    static QString txHashOfMail(const QString &mail);
};
