/*
 * Asks the server for a wallet's token balances, but answers at once with an error when the
 * wallet's address is not proven.
 */
#include "state/wallet_balances.h"

#include "net/apis.h"

namespace WalletBalances {

QFuture<NetResult<GetUsedTokenBalanceDetailEntity>> of(const CreateWalletEntity &wallet, qint64 instance)
{
    // The ready future lets callers handle this refusal like any failed read.
    if (!wallet.addressProven()) {
        NetError unproven{.kind = NetError::Kind::Unreadable,
                          .message = QStringLiteral("the wallet's address is not proven"),
                          .toasted = true};
        return QtFuture::makeReadyFuture(NetResult<GetUsedTokenBalanceDetailEntity>(std::move(unproven)));
    }
    return Apis::getUsedTokenBalanceDetail(instance, wallet.walletAddress);
}

}
