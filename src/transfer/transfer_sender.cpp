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

TransferOutcome failed(QString message)
{
    TransferOutcome outcome;
    outcome.message = std::move(message);
    return outcome;
}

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
            if (rows.isEmpty()) {
                wipe(key);
                outcome.kind = TransferOutcome::NoBalances;
                done(outcome);
                return;
            }
            Decimal native(0);
            for (const auto &row : rows) {
                const QString name = row.tokenName.value_or(QString());
                if (name == order.symbol)
                    outcome.balanceText = row.tokenBalance.value_or(QString());
                if (name == QLatin1String("TOVC"))
                    native = SendAmountRules::balanceOf(row.tokenBalance.value_or(QString()));
            }
            const Decimal fee(BigInteger(order.gas), 9);
            const Decimal need = order.symbol == QLatin1String("TOVC") ? order.amount + fee : fee;
            if (native < need) {
                wipe(key);
                outcome.kind = TransferOutcome::NotEnough;
                done(outcome);
                return;
            }
            fetchHeight(order, std::move(key), [balance = outcome.balanceText, done](TransferOutcome outcome) {
                outcome.balanceText = balance;
                done(outcome);
            });
        });
}

void TransferSender::fetchHeight(const TransferOrder &order, QString key, Done done)
{
    Async::on(this, Apis::getInstanceTxHeight(order.instance, order.from, order.token))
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
        options.txType = TxType::TRANSFER;
        options.remarks = order.remarks;
        mail = ChainSign::signTxSendToken(order.from, BigInteger(order.gas), key, order.instance, m_now(),
                                          GasFeeUtil::convertToTovcByDecimal(order.amount).integerPart(), order.to,
                                          order.token, height, options);
    } catch (const std::exception &error) {
        wipe(key);
        done(failed(QStringLiteral("signing: ") + QString::fromUtf8(error.what())));
        return;
    }
    wipe(key);
    Async::on(this, Apis::broadcastMailTx(order.instance, mail)).then([this, order, done](NetResult<BroadcastMailTxEntity> answer) {
        if (!answer.ok()) {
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

void TransferSender::finish(const TransferOrder &order, const QString &answerBody, Done done)
{
    TransferOutcome outcome;
    try {
        const BroadcastMailTxBody body = BroadcastMailTxBody::fromRawJson(answerBody);
        const double fee = Decimal(BigInteger(order.gas), 9).toDouble();
        outcome.pending = body.pendingRow(order.from, order.to, order.amount.toDouble(), fee);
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
    record.tansType = 1;
    record.hash = outcome.hash;
    record.txTime = outcome.pending.txTime.value_or(QString());
    const auto stored = m_store.putOneTransRecordEntity(record);
    if (!stored)
        qWarning() << "send record not stored:" << stored.error().detail;
    // The transfer is on its way either way; a lost record must not hide that.
    outcome.kind = TransferOutcome::Sent;
    done(outcome);
}
