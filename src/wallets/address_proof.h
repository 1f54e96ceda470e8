#pragma once

#include "core/async.h"
#include "store/entities/create_wallet_entity.h"

#include <QString>

class DBUtil;

// The first unlock of a wallet whose addresses are unproven
// (CreateWalletEntity::addressProven): its key is derived from its secret
// and must give the address it is stored under.
namespace AddressProof {

// Derives the wallet's public key with password on a worker. When it gives
// the stored address, the wallet keeps the public key (encrypted under the
// password, as a wallet made here does) and the DApp and miner addresses it
// gives, and the chain ends with the wallet as stored now. Fails with
// CoreError when password does not open the wallet or its secret gives
// another address (nothing is stored then), with StoreError when the store
// fails. Nothing runs once context is gone.
Async::Chain<CreateWalletEntity> prove(QObject *context, DBUtil *store, const CreateWalletEntity &wallet,
                                       const QString &password);

}
