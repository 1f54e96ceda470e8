#pragma once

#include "core/decimal.h"
#include "net/models/get_tx_list_content.h"

#include <QDateTime>
#include <QObject>

#include <functional>
#include <optional>

class DBUtil;

// One transfer as the send screen confirmed it.
struct TransferOrder
{
    qint64 instance = 1;
    QString instanceSymbol;   // for the local record
    qint64 token = 1;
    QString symbol;           // "TOVC" or the token's ticker
    QString from;
    QString to;
    Decimal amount;           // whole coins
    qint64 gas = 0;           // 10^-9 TOVC
    QString remarks;
    // Set for a transfer to the same address on another instance: the
    // receiver is then kCrossOutReceiver, the mail goes out under instance
    // 0, the height counts on the native coin, the token's own fresh
    // balance is checked too and the local record is of kind 2.
    std::optional<qint64> crossToInstance;

    static constexpr QLatin1StringView kCrossOutReceiver{"TRANSFER_CROSS_OUT"};
    bool isCrossOut() const { return crossToInstance.has_value(); }
};

struct TransferOutcome
{
    enum Kind {
        Sent,            // accepted: pending row and local record made
        NoAnswer,        // the answer was lost; `hash` may still land
        NoBalances,      // "tovc_not_enough_web"
        NotEnough,       // "tovc_not_enough"
        NoToken,         // cross-instance: the token is not held, "token_than_hint"
        AboveBalance,    // cross-instance: more than the token's balance, "cross_amount_than_hint"
        NoHash,          // the node answered without a hash: not sent
        Failed,          // refused, transport failure, bad body, signing or store failure
    };
    Kind kind = Failed;
    GetTxListContent pending;   // Sent
    QString hash;               // Sent and NoAnswer
    QString balanceText;        // the sent coin's fresh balance, when it came
    QString message;            // Failed: what went wrong, for the log
};

// The send's service steps after the password: fresh balances and their
// check, the next height, signing, one broadcast, the pending row and the
// local send record. Callbacks die with this object.
class TransferSender : public QObject
{
    Q_OBJECT

public:
    using Done = std::function<void(const TransferOutcome &)>;

    TransferSender(DBUtil &store, std::function<QDateTime()> now, QObject *parent = nullptr);

    // privateKeyHex is wiped from this object's copies when signing is done.
    void send(const TransferOrder &order, QString privateKeyHex, Done done);

private:
    void fetchHeight(const TransferOrder &order, QString key, Done done);
    void signAndBroadcast(const TransferOrder &order, QString key, qint64 height, Done done);
    void finish(const TransferOrder &order, const QString &answerBody, Done done);

    DBUtil &m_store;
    std::function<QDateTime()> m_now;
};
