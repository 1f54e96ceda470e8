/*
 * Carries a wallet and its words through route arguments in a shared holder.
 */
#include "wallets/wallet_backup.h"

#include "core/secure_wipe.h"
#include "store/record_schema.h"

WalletBackup::WalletBackup(const QString &mnemonic, const CreateWalletEntity &wallet)
    : m_words(mnemonic.split(u' ')), m_wallet(wallet)
{
}

WalletBackup::~WalletBackup()
{
    for (QString &word : m_words)
        SecureWipe::wipe(word);
}

bool WalletBackup::isStored() const
{
    // This id is the placeholder of a row the store has not numbered yet.
    return m_wallet.id != kAutoIncrementId;
}

namespace WalletBackups {

WalletBackupRef from(const QVariant &argument)
{
    // Compares the exact type first, so no conversion is attempted and an invalid argument gives
    // null.
    return argument.metaType() == QMetaType::fromType<WalletBackupRef>() ? argument.value<WalletBackupRef>()
                                                                        : WalletBackupRef();
}

QVariant toArgument(const WalletBackupRef &backup)
{
    return QVariant::fromValue(backup);
}

}
