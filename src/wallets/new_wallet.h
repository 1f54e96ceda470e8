#pragma once

#include "core/wallet.h"
#include "store/entities/create_wallet_entity.h"

#include <QString>

// The stored record of a wallet the user makes or restores here, built but
// not stored. Secrets are encrypted under the password; the password itself
// is never kept.
namespace NewWallet {

// The longest name a wallet takes, however it is named: typed, restored,
// watched or asked for by a page.
inline constexpr int kMaxNameLength = 50;

// A row's time stamp: milliseconds since the epoch, as text.
QString now();

CreateWalletEntity fromRecord(const Wallet::WalletRecord &record, const QString &name, const QString &password,
                              const QString &salt, bool isRestore, bool isMainWallet);

// A watch-only wallet: an address without any key.
CreateWalletEntity watchOnly(const QString &address, const QString &name, bool isFirst);

}
