#pragma once

#include "net/models/get_tx_list_content.h"
#include "net/models/wallet_tx_detail_entity.h"
#include "net/net_result.h"
#include "store/entities/wallet_trans_record_entity.h"

#include <QFuture>
#include <QPointer>

#include <optional>

class QObject;

// What the wallet can read of the chain about a mail it kept. Every reading
// may lag, fail or say no on its own: the explorer lists a hash late, the
// node's detail knows it only once settled, a node behind a load balancer
// answers a count lower than the chain's, and a node may refuse a mail it
// holds. The guard reads the chain only through this, so a test can make
// each reading lag alone or together.
class ChainReadings
{
public:
    virtual ~ChainReadings() = default;

    // The explorer's row of the record's hash, else the node's detail read
    // as one; `read` is false when neither could be asked.
    struct Shown
    {
        bool read = false;
        std::optional<GetTxListContent> row;
    };
    virtual QFuture<Shown> shown(const WalletTransRecordEntity &record) = 0;

    // The node's answer to the very mail sent again.
    enum class Resent {
        Sent,      // taken now
        Held,      // "already known": the node holds it
        Refused,   // a plain no, whatever its words
        Lost,      // no answer, an answer that tells nothing, or a mail of another network
    };
    virtual QFuture<Resent> resend(const WalletTransRecordEntity &record) = 0;

    // The account's count of transactions on the record's counter; none when
    // it could not be read.
    virtual QFuture<std::optional<qint64>> count(const WalletTransRecordEntity &record) = 0;

    // The chain's height now; none when it could not be read.
    virtual QFuture<std::optional<qint64>> lastBlock() = 0;
};

// The first of `others` (the wallet's other kept mails on the same counter
// at the same height as a mail) that the chain shows, with its row: the mail
// then can never land. None while the chain shows none of them. `readings`
// outlives the answer.
struct ShownInstead
{
    WalletTransRecordEntity mail;
    GetTxListContent row;
};
QFuture<std::optional<ShownInstead>> shownInstead(QObject *context, ChainReadings *readings,
                                                  QList<WalletTransRecordEntity> others);

// The readings as the node and the explorer answer them; the continuations
// run for the context.
class NodeReadings : public ChainReadings
{
public:
    explicit NodeReadings(QObject *context) : m_context(context) {}

    QFuture<Shown> shown(const WalletTransRecordEntity &record) override;
    QFuture<Resent> resend(const WalletTransRecordEntity &record) override;
    QFuture<std::optional<qint64>> count(const WalletTransRecordEntity &record) override;
    QFuture<std::optional<qint64>> lastBlock() override;

    // The node's detail of the record's hash, under its transaction's
    // instance or, where the broadcast named another, under that one; none
    // while the node has not settled it.
    static QFuture<NetResult<std::optional<WalletTxDetailEntity>>> nodeDetail(QObject *context,
                                                                              const WalletTransRecordEntity &record);
    static GetTxListContent rowOf(const WalletTxDetailEntity &detail);
    // Whether a refusal says the node holds the mail already.
    static bool heldAlready(const NetError &error);

private:
    QPointer<QObject> m_context;
};
