#pragma once

#include "net/models/get_used_token_balance_detail_entity.h"
#include "net/net_result.h"
#include "store/entities/create_wallet_entity.h"

#include <QFuture>

// The balances a wallet of the user's holds on an instance, as every page
// reads them. A wallet whose address is only an imported file's claim, or
// was shown by its unlock to be another's, holds nothing this wallet can
// show, count or spend: the read fails as unknown and nobody is asked.
namespace WalletBalances {

QFuture<NetResult<GetUsedTokenBalanceDetailEntity>> of(const CreateWalletEntity &wallet, qint64 instance);

}
