#pragma once

#include <QString>

// What the password checks read of a stored wallet record: its flags and
// its encrypted fields (stored-secret texts under the wallet password). The
// store fills it from its wallet entity.
struct WalletSecrets
{
    bool isByKey = false;  // made from a private key: no mnemonic
    bool isNoPwd = false;  // biometric unlock is on
    QString mnemonic;
    QString privateKey;
    QString keySalt;       // the mnemonic passphrase, "" for none
    QString biometricEncrypt;
    QString biometricIV;
    // The wallet's address, when known: a key recovered from the fields above
    // must give it, so a damaged field never yields another wallet's key.
    QString walletAddress;

    // A watch-only wallet keeps its address alone: there is nothing to sign with.
    bool hasKey() const { return !mnemonic.isEmpty() || !privateKey.isEmpty(); }
};
