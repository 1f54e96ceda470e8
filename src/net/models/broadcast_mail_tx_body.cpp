/*
 * Reads a broadcast answer's body text into a record and builds a provisional list row, taking
 * addresses, amount and fee from the caller.
 */
#include "net/models/broadcast_mail_tx_body.h"

#include "app/time_util.h"

BroadcastMailTxBody BroadcastMailTxBody::fromRawJson(const QString &text)
{
    return fromJson(JsonRecord::parseObject(text.toStdString(), "broadcast body"));
}

GetTxListContent BroadcastMailTxBody::pendingRow(const QString &sender, const std::optional<QString> &recipient,
                                                 std::optional<double> amount, std::optional<double> fee) const
{
    GetTxListContent row;
    row.hash = hash;
    row.txTime = TimeUtil::covertTimeStampToStr(timestamp.value_or(0));
    row.status = -1;
    row.txDetailType = GetTxListContent::Pending;
    row.fromAddress = sender;
    row.toAddress = recipient;
    // Already in coins, unlike this record's value: 1500000000 there is 1.5 here.
    row.amount = amount;
    row.gas = fee;
    row.remarks = remarks;
    row.blockHeight = blockHeight;
    return row;
}
