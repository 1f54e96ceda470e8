#pragma once

#include "store/entities/create_wallet_entity.h"

#include <QFuture>

#include <optional>

class ScreenContext;

// The unlock that shows a wallet's unproven address (AddressProof): the
// password gate, the proof on a worker under the loading overlay, then the
// session's wallet made the proven one when it is the current wallet and
// the screens that show the wallet's header told (queryWalletName). A
// secret that gives another address is told in the failure dialog, and the
// address stays unshown.
namespace AddressUnlock {

// Ends with the wallet as stored now, its address proven; with nothing when
// the gate did not open or the proof failed (told). Nothing runs once the
// screen is gone.
QFuture<std::optional<CreateWalletEntity>> unlock(ScreenContext &screen, qint64 walletId);

}
