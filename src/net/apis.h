#pragma once

#include "net/json_record.h"
#include "net/models/boardcast_mail_tx_entity.h"
#include "net/models/check_version_data_entity.h"
#include "net/models/get_tx_list_content.h"
#include "net/models/get_used_token_balance_detail_entity.h"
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

    // The transaction hash inside a signed mail (its body's "hash"), or the
    // mail's own hash when the body cannot be read.
    static QString txHashOfMail(const QString &mail);
};
