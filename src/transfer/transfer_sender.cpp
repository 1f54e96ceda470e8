/*
 * Sends one token transfer or cross-out as a chain of asynchronous steps: read the balances, check
 * them against amount and fee, read the counter's height, sign, broadcast, then build a pending
 * row and store a record. Each step starts from the answer of the one before, and a failed check
 * ends the chain with its own outcome kind. The private key is moved from step to step and wiped
 * on every branch that stops early, before the callback runs, and otherwise right after signing.
 * Each branch reports through the callback once.
 */
#include "transfer/transfer_sender.h"

#include "core/amount.h"
#include "core/async.h"
#include "core/sign/chain_sign.h"
#include "net/apis.h"
#include "net/models/broadcast_mail_tx_body.h"
#include "store/db_util.h"
#include "transfer/send_amount_rules.h"

#include <QDebug>

namespace {

// Sets the message alone, so the kind stays at the default of TransferOutcome.
TransferOutcome failed(QString message)
{
    TransferOutcome outcome;
    outcome.message = std::move(message);
    return outcome;
}

// A cross-out goes to a fixed receiver and order.to is ignored. Signing and the pending row both
// ask here, so the row names the receiver that was signed.
QString receiver(const TransferOrder &order)
{
    return order.isCrossOut() ? QString(TransferOrder::kCrossOutReceiver) : order.to;
}

// Overwrites the characters before letting them go, since clear alone would release the text
// unchanged. A shared QString detaches on fill, so the key has to be moved along, not copied, for
// this to reach its text.
void wipe(QString &secret)
{
    secret.fill(QLatin1Char('0'));
    secret.clear();
}

}

TransferSender::TransferSender(DBUtil &store, std::function<QDateTime()> now, QObject *parent)
    : QObject(parent), m_store(store), m_now(std::move(now))
{
}

void TransferSender::send(const TransferOrder &order, QString privateKeyHex, Done done)
{
    Async::on(this, Apis::getUsedTokenBalanceDetail(order.instance, order.from))
        .then([this, order, key = std::move(privateKeyHex), done](NetResult<GetUsedTokenBalanceDetailEntity> result) mutable {
            TransferOutcome outcome;
            const auto rows = result.ok() ? result.value().data.value_or(QList<GetUsedTokenBalanceDetailEntity::Datum>())
                                          : QList<GetUsedTokenBalanceDetailEntity::Datum>();
            // A failed read and an empty list end the same way, as neither gives a balance to
            // check.
            if (rows.isEmpty()) {
                wipe(key);
                outcome.kind = TransferOutcome::NoBalances;
                done(outcome);
                return;
            }
            Decimal native(0);
            // Stays unset when no row carries the symbol, which the cross-out check tells apart
            // from a number.
            std::optional<Decimal> token;
            for (const auto &row : rows) {
                const QString name = row.tokenName.value_or(QString());
                if (name == order.symbol) {
                    outcome.balanceText = row.tokenBalance.value_or(QString());
                    token = SendAmountRules::balanceOf(outcome.balanceText);
                }
                // Not an else: when the order itself is in TOVC, one row fills both balances.
                if (name == QLatin1String("TOVC"))
                    native = SendAmountRules::balanceOf(row.tokenBalance.value_or(QString()));
            }
            if (order.isCrossOut() && (!token || *token <= Decimal(0) || order.amount > *token)) {
                wipe(key);
                // With a balance of 5 and an amount of 7 this gives AboveBalance; a missing row or
                // a balance of 0 gives NoToken.
                outcome.kind = !token || *token <= Decimal(0) ? TransferOutcome::NoToken : TransferOutcome::AboveBalance;
                done(outcome);
                return;
            }
            const Decimal fee(BigInteger(order.gas), 9);
            // The fee is paid in TOVC whatever is sent. Gas 50000000 at nine decimals is 0.05, so
            // sending 2 TOVC needs 2.05, while another token needs just 0.05. A balance equal to
            // the need passes.
            const Decimal need = order.symbol == QLatin1String("TOVC") ? order.amount + fee : fee;
            if (native < need) {
                wipe(key);
                outcome.kind = TransferOutcome::NotEnough;
                done(outcome);
                return;
            }
            // Later steps start a new outcome, so the balance text read here is put back before
            // the caller sees it.
            fetchHeight(order, std::move(key), [balance = outcome.balanceText, done](TransferOutcome outcome) {
                outcome.balanceText = balance;
                done(outcome);
            });
        });
}

// Reads the sender's current height and signs at the next one: a reading of 41 gives 42.
void TransferSender::fetchHeight(const TransferOrder &order, QString key, Done done)
{
    // A cross-out takes its height from the counter of token 1, even when order.token is another.
    constexpr qint64 nativeToken = 1;
    Async::on(this, Apis::getInstanceTxHeight(order.instance, order.from, order.isCrossOut() ? nativeToken : order.token))
        .then([this, order, key = std::move(key), done](NetResult<qint64> height) mutable {
                                  if (!height.ok()) {
                                      wipe(key);
                                      done(failed(QStringLiteral("height: ") + height.error().message));
                                      return;
                                  }
                                  signAndBroadcast(order, std::move(key), height.value() + 1, std::move(done));
                              });
}

void TransferSender::signAndBroadcast(const TransferOrder &order, QString key, qint64 height, Done done)
{
    QString mail;
    try {
        ChainSign::SendOptions options;
        options.txType = order.isCrossOut() ? TxType::TRANSFER_CROSS_OUT : TxType::TRANSFER;
        options.remarks = order.remarks;
        if (order.isCrossOut()) {
            options.instance = order.instance;
            options.toInstance = order.crossToInstance;
        }
        // The clock is asked at signing, not when the send began. integerPart drops what is left
        // below the converted unit.
        mail = ChainSign::signTxSendToken(order.from, BigInteger(order.gas), key, order.instance, m_now(),
                                          GasFeeUtil::convertToTovcByDecimal(order.amount).integerPart(),
                                          receiver(order), order.token, height, options);
    } catch (const std::exception &error) {
        wipe(key);
        done(failed(QStringLiteral("signing: ") + QString::fromUtf8(error.what())));
        return;
    }
    wipe(key);
    // A cross-out is broadcast to instance 0, though it is signed with order.instance.
    Async::on(this, Apis::broadcastMailTx(order.isCrossOut() ? 0 : order.instance, mail))
        .then([this, order, done](NetResult<BroadcastMailTxEntity> answer) {
        if (!answer.ok()) {
            // An Unknown error leaves open whether the mail was taken, so it is reported apart
            // from a failure, with the hash the error carries.
            if (answer.error().kind == NetError::Kind::Unknown) {
                TransferOutcome lost;
                lost.kind = TransferOutcome::NoAnswer;
                lost.hash = answer.error().txHash;
                done(lost);
                return;
            }
            done(failed(QStringLiteral("broadcast: ") + answer.error().message));
            return;
        }
        if (!answer.value().isAccepted()) {
            TransferOutcome noHash;
            noHash.kind = TransferOutcome::NoHash;
            done(noHash);
            return;
        }
        finish(order, answer.value().body.value_or(QString()), done);
    });
}

// Runs once the node has accepted the mail. The row is built from the answer's body; if that does
// not parse, the outcome is a failure and no record is stored.
void TransferSender::finish(const TransferOrder &order, const QString &answerBody, Done done)
{
    TransferOutcome outcome;
    try {
        const BroadcastMailTxBody body = BroadcastMailTxBody::fromRawJson(answerBody);
        const double fee = Decimal(BigInteger(order.gas), 9).toDouble();
        // The doubles serve the row alone; the signed value was worked out from the Decimal
        // amount.
        outcome.pending = body.pendingRow(order.from, receiver(order), order.amount.toDouble(), fee);
    } catch (const std::exception &error) {
        done(failed(QStringLiteral("broadcast body: ") + QString::fromUtf8(error.what())));
        return;
    }
    outcome.hash = outcome.pending.hash.value_or(QString());
    WalletTransRecordEntity record;
    record.instanceName = order.instanceSymbol;
    record.instanceId = order.instance;
    record.tokenName = order.symbol;
    record.tokenId = order.token;
    record.walletAddress = order.from;
    record.tansType = order.isCrossOut() ? 2 : 1;
    record.hash = outcome.hash;
    record.txTime = outcome.pending.txTime.value_or(QString());
    const auto stored = m_store.putOneTransRecordEntity(record);
    if (!stored)
        qWarning() << "send record not stored:" << stored.error().detail;
    // The transfer is on its way either way; a lost record must not hide that.
    outcome.kind = TransferOutcome::Sent;
    done(outcome);
}
