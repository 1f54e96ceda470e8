/*
 * Fills in wallet rows in memory, either from a key record or from a bare address.
 */
#include "wallets/new_wallet.h"

#include "core/aes_util.h"

#include <QDateTime>

namespace NewWallet {

QString now()
{
    return QString::number(QDateTime::currentMSecsSinceEpoch());
}

CreateWalletEntity fromRecord(const Wallet::WalletRecord &record, const QString &name, const QString &password,
                              const QString &salt, bool isRestore, bool isMainWallet)
{
    CreateWalletEntity wallet;
    wallet.addTime = now();
    wallet.updateTime = now();
    wallet.name = name;
    wallet.walletAddress = record.walletAddress;
    // Type 1 is a wallet with keys, type 0 one that is only watched.
    wallet.walletType = 1;
    wallet.isMainWallet = isMainWallet;
    // Without a mnemonic the wallet counts as made from its private key, and its mnemonic field is
    // left unset below.
    wallet.isByKey = record.mnemonic.isEmpty();
    // A restored wallet starts backed up and selected; a new one is neither until its words are
    // confirmed or a caller selects it.
    wallet.isBackUp = isRestore;
    wallet.isSelect = isRestore;
    wallet.minerAddress = record.minerAddress;
    wallet.appAddress = record.appAddress;
    if (!record.mnemonic.isEmpty())
        wallet.mnemonic = AESUtil::aesCbcEncrypt(record.mnemonic, password);
    wallet.privateKey = AESUtil::aesCbcEncrypt(record.privateKey, password);
    wallet.publicKey = AESUtil::aesCbcEncrypt(record.publicKey, password);
    // Without a salt the field keeps its default and no encrypted empty text is stored.
    if (!salt.isEmpty())
        wallet.keySalt = AESUtil::aesCbcEncrypt(salt, password);
    return wallet;
}

CreateWalletEntity watchOnly(const QString &address, const QString &name, bool isFirst)
{
    CreateWalletEntity wallet;
    wallet.name = name;
    wallet.walletAddress = address;
    wallet.walletType = 0;
    wallet.isMainWallet = true;
    // It holds no secret that would need backing up.
    wallet.isBackUp = true;
    wallet.isSelect = isFirst;
    wallet.addTime = now();
    wallet.updateTime = now();
    return wallet;
}

}
