#pragma once

#include "core/wallet_secrets.h"
#include "store/record_schema.h"

#include <nlohmann/json_fwd.hpp>

// A wallet stored on this device. The secrets are texts encrypted with the
// wallet password; the store never encrypts or decrypts anything.
struct CreateWalletEntity
{
    qint64 id = kAutoIncrementId;
    QString name;
    QString walletAddress;
    qint64 walletType = 1;          // 1 ordinary, 0 watch-only
    QString remark;
    QString addTime;                // ms since the epoch as digits
    QString updateTime;
    bool isMainWallet = false;
    bool isByKey = false;           // restored from a private key
    bool isBackUp = false;          // mnemonic backup confirmed
    bool isNoPwd = false;           // password-free payment
    QString minerAddress;
    QString keySalt;                // the encrypted mnemonic passphrase
    qint64 groupId = 0;
    QString groupName;              // copy of the group's name
    double totalAsset = 0.0;
    double totalPrice = 0.0;
    bool isSelect = false;
    QString walletPwd;              // never holds the password
    QString mnemonic;
    QString privateKey;
    QString publicKey;
    QString biometricEncrypt;
    QString biometricIV;
    QString appAddress;
    qint64 gid = 0;

    static const RecordSchema<CreateWalletEntity> &schema();
    nlohmann::ordered_json toJson() const;
    // What the password checks read, always with the wallet's address, so a
    // damaged record can never yield another wallet's key.
    WalletSecrets secrets() const;
    // A wallet holding a secret but no public key came from a JSON export:
    // its addresses are only what the file claimed until an unlock derives
    // them from the secret and keeps the public key. A watched wallet has
    // nothing to derive: its address is the one the user chose to watch.
    bool addressProven() const;
    // The addresses to show and hand out: "" while they are unproven.
    QString shownAddress() const { return addressProven() ? walletAddress : QString(); }
    QString shownMinerAddress() const { return addressProven() ? minerAddress : QString(); }
};
