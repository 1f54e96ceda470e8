#pragma once

#include <QtGlobal>

// How many wallets one group may hold. Every write that files wallets into
// a group (a new wallet, a move, an import, a batch) is refused whole when
// it would take a group past it.
namespace GroupLimit {
inline constexpr qint64 MaxWallets = 100;
// The refusal's translation key.
inline constexpr const char *RefusalKey = "max_number_wallets_in_group";
}
