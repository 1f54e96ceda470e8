#pragma once

class QObject;

// Connects the wallet core to this machine at start-up: the stored-secret
// cipher's IV from the deployment configuration, the desktop keyring as
// protected storage and fprintd as the biometric check.
namespace WalletPlatform {
// The services live as children of owner.
void install(QObject *owner);
}
