/*
 * Derives a wallet's public key from its secret, computes the two further addresses from that key,
 * and stores all three before handing back an updated copy.
 */
#include "wallets/address_proof.h"

#include "core/aes_util.h"
#include "core/wallet.h"
#include "core/wallet_pwd_util.h"
#include "store/db_util.h"

namespace AddressProof {

Async::Chain<CreateWalletEntity> prove(QObject *context, DBUtil *store, const CreateWalletEntity &wallet,
                                       const QString &password)
{
    // The derivation compares the key with the stored address itself.
    const QFuture<QString> publicKey = WalletPwdUtil::getPublicKey(wallet.secrets(), password);
    // Wallet and password are captured as copies because this runs later; store is a bare pointer
    // and must outlive the chain.
    return Async::on(context, publicKey).then([store, wallet, password](const QString &publicKeyHex) {
        const QByteArray publicKeyInfo = QByteArray::fromHex(publicKeyHex.toLatin1());
        CreateWalletEntity proven = wallet;
        proven.publicKey = AESUtil::aesCbcEncrypt(publicKeyHex, password);
        proven.appAddress = Wallet::generateDAppAddress(publicKeyInfo);
        proven.minerAddress = Wallet::generateMinerAddress(publicKeyInfo);
        // Written before the copy is returned: a failed write throws, so no caller gets a wallet
        // its row does not match.
        if (auto kept = store->updateWalletKeysById(proven.id, proven.publicKey, proven.appAddress,
                                                    proven.minerAddress);
            !kept)
            throw kept.error();
        return proven;
    });
}

}
