#pragma once

#include "store/entities/create_wallet_entity.h"
#include "store/store_result.h"

#include <QString>

class DBUtil;

// The store steps the creation, restore and watch-only screens share.
namespace WalletFlow {

// Stores a new wallet in the default group (one transaction with the group
// and its count); with select it becomes the only selected and the current
// wallet. false when its address is already stored (nothing written).
StoreResult<bool> addWallet(DBUtil &store, CreateWalletEntity &wallet, bool select);

// Stores a wallet a page had made (in the in-app browser) in the default
// group, unselected: the selection, the selected-wallet id, the current
// instance and the process's current wallet stay the user's, so no reload
// or restart makes a wallet whose keys a page knows the current one. The
// user picks it like any other. false when its address is already stored
// (nothing written).
StoreResult<bool> addPageWallet(DBUtil &store, CreateWalletEntity &wallet);

// Makes a stored wallet the only selected and the current one, its row as
// stored now.
StoreResult<void> selectStoredWallet(DBUtil &store, qint64 walletId);

// The same for a stored wallet whose words were just confirmed, marked
// backed up as well. Nothing else of its row changes, whatever copy of it
// the back-up pages carried: password-free payment, say, may have been
// switched since. false when no wallet has the id (any more).
StoreResult<bool> confirmBackup(DBUtil &store, qint64 walletId);

bool hasStoredWallets(DBUtil &store);

// Marks the stored current instance's symbol current again, or the native
// coin's when none is.
void markCurrentInstance(DBUtil &store);

}
