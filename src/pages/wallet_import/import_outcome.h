#pragma once

#include "wallets/wallet_merge.h"

struct PageServices;

// How the import screens end.
namespace ImportOutcome {

// Tells the user: "import_fail", the entries without a wallet address by
// name, or the success page in its restore form; nothing when there was
// nothing to merge.
void announce(const PageServices &services, const WalletMerge::Result &result);

}
