#include "pages/wallet_transaction/transfer_row.h"

#include "app/time_util.h"
#include "transfer/chain_amount.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int ReceivedTab = 2;

}

TransferRow TransferRow::of(const GetTxListContent &transfer, int tab, const QString &walletAddress)
{
    TransferRow row;
    row.hashText = transfer.hash.value_or(QString());
    // The explorer's time in the form of the pending row's own.
    row.timeText = TimeUtil::displayTime(transfer.txTime.value_or(QString()));
    if (transfer.status.value_or(0) == -1) {
        row.iconPath = u"images/icon_transaction_out.svg"_s;
        row.amountColorKey = u"red"_s;
        row.isPending = true;
        return row;
    }
    const bool outgoing = transfer.fromAddress == walletAddress && tab != ReceivedTab;
    // A row naming another sender and another receiver (an explorer of
    // another network, or a broken one) is no money in or out of the wallet.
    const bool neither = transfer.fromAddress != walletAddress && transfer.toAddress
                         && *transfer.toAddress != walletAddress;
    if (!transfer.wentThrough())
        row.iconPath = u"images/wallet_ic_common_fail.svg"_s;
    else if (neither)
        row.iconPath = u"images/wallet_ic_common_warn.svg"_s;
    else
        row.iconPath = outgoing ? u"images/icon_transaction_out.svg"_s : u"images/icon_transaction_in.svg"_s;
    // An amount the chain cannot hold is unknown, and unknown has no sign.
    const auto amount = ChainAmount::read(transfer.amountText);
    const QString sign = !amount || neither ? QString() : outgoing ? u"-"_s : u"+"_s;
    row.amountText = sign + ChainAmount::assetText(amount);
    row.amountColorKey = u"red"_s;
    if (transfer.wentThrough() && !neither) {
        const bool sent = transfer.txDetailType == GetTxListContent::Sent;
        if (transfer.txDetailType == GetTxListContent::Received || (sent && tab == ReceivedTab))
            row.amountColorKey = u"green"_s;
        else if (sent)
            row.amountColorKey = u"blue"_s;
    }
    return row;
}
