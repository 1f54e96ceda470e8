#include "transfer/mail_resend.h"

#include "core/async.h"
#include "net/apis.h"
#include "store/db_util.h"

#include <QDebug>

using Result = MailResend::Result;

QFuture<NetResult<qint64>> MailResend::counter(const WalletTransRecordEntity &record)
{
    return Apis::getInstanceTxHeight(record.counterInstance, record.walletAddress, record.counterToken, false);
}

QFuture<Result> MailResend::resend(QObject *context, DBUtil &store, const WalletTransRecordEntity &record)
{
    DBUtil *kept = &store;
    // Signed for another network: this one's node is not the one to judge it.
    if (!record.ofNetwork(WalletTransRecordEntity::networkInUse())) {
        qInfo().noquote() << "kept mail of another network not sent:" << record.hash;
        return QtFuture::makeReadyFuture(Result::Unanswered);
    }
    return Async::on(context, Apis::rebroadcastMailTx(record.broadcastInstance, record.mail))
        .then([context, kept, record](const NetResult<BroadcastMailTxEntity> &answer) {
            // The record's time stays the first sending's: the user is asked
            // about a mail on its way by how long ago it was first sent.
            if (answer.ok() && answer.value().isAccepted()) {
                qInfo().noquote() << "kept mail sent again:" << record.hash;
                return QtFuture::makeReadyFuture(Result::Sent);
            }
            if (!answer.ok() && answer.error().kind != NetError::Kind::Refused
                && answer.error().kind != NetError::Kind::Unreadable)
                return QtFuture::makeReadyFuture(Result::Unanswered);
            return Async::on(context, counter(record))
                .then([kept, record](const NetResult<qint64> &count) {
                    if (!count.ok())
                        return Result::Unanswered;
                    if (heightTaken(record, count.value()))
                        return Result::Taken;
                    qInfo().noquote() << "kept mail refused and not taken:" << record.hash;
                    if (!kept->setTransRecordFate(record.id, WalletTransRecordEntity::Void))
                        qWarning().noquote() << "a refused mail was not set aside:" << record.hash;
                    return Result::Refused;
                })
                .future();
        })
        .unwrap()
        .future();
}
