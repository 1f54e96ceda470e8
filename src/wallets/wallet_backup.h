#pragma once

#include "store/entities/create_wallet_entity.h"

#include <QMetaType>
#include <QStringList>

#include <memory>

// The words of one wallet on their way through the back-up pages, with the
// wallet they belong to (a new, unstored one, or a stored one being backed
// up). It travels in route arguments as an opaque value QML cannot read, so
// the words never reach the JavaScript heap through them; they are wiped
// when the last holder lets go.
class WalletBackup
{
public:
    WalletBackup(const QString &mnemonic, const CreateWalletEntity &wallet);
    ~WalletBackup();
    WalletBackup(const WalletBackup &) = delete;
    WalletBackup &operator=(const WalletBackup &) = delete;

    // The words in their order (the mnemonic split at single spaces).
    QStringList words() const { return m_words; }
    const CreateWalletEntity &wallet() const { return m_wallet; }
    bool isStored() const;

private:
    QStringList m_words;
    CreateWalletEntity m_wallet;
};

using WalletBackupRef = std::shared_ptr<const WalletBackup>;
Q_DECLARE_METATYPE(WalletBackupRef)

namespace WalletBackups {
// The holder in a route argument; null when the argument holds none.
WalletBackupRef from(const QVariant &argument);
QVariant toArgument(const WalletBackupRef &backup);
}
