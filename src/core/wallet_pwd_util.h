#pragma once

#include "core/biometric_entity.h"
#include "core/biometric_prompt.h"
#include "core/wallet_secrets.h"

#include <QFuture>
#include <QString>

#include <optional>

class SecretStore;

// Password rules, the password check, key recovery and the biometric pair.
// Nothing here logs, shows or returns a secret in an error.
class WalletPwdUtil
{
public:
    // Validators: the whole text must match; a trailing "\n" or "\r" never
    // does.
    static bool isCreateWalletPwdValid(const QString &text); // 8-20, a digit, a small and a capital letter
    static bool isValidWalletAddress(const QString &text);   // Wallet::checkAddress finds nothing wrong
    static bool isDappUrlValid(const QString &text);         // begins with "http" or "tov"
    static bool isPositiveInteger(const QString &text);      // ASCII digits only
    static bool isUrlValid(const QString &text);             // "http" then anything on one line
    static bool isTokenInfoValid(const QString &text);       // ASCII letters, digits and spaces

    // The back-up cipher's key text: text padded with "/" to 24 characters,
    // or its first 24 characters.
    static QString generateAESKey(const QString &text);
    // "" when password can key a back-up file; otherwise why not, for the
    // user (the password itself is never part of the message).
    static QString checkBackupPassword(const QString &password);

    // True when password opens the wallet's stored secret to a secret of the
    // right shape: a mnemonic of 12 to 24 list words, or the hex of a 48-byte
    // PKCS#8 key.
    static bool checkWalletPwd(const WalletSecrets &wallet, const QString &password);

    // The wallet's private key as lower-case hex of its PKCS#8 form, no
    // "0x". Mnemonic wallets derive it again on a background worker. Fails
    // with CoreError when password does not open the wallet, or when the key
    // does not give the wallet's address (when that is known).
    static QFuture<QString> getDecryptPriKey(const WalletSecrets &wallet, const QString &password);
    // The private key text of words and passphrase, derived on a worker.
    static QFuture<QString> generatePrivateKey(const QString &words, const QString &saltPwd = QString());
    // The "publicKey" of the wallet's record, derived on a worker. Fails
    // with CoreError as getDecryptPriKey does.
    static QFuture<QString> getPublicKey(const WalletSecrets &wallet, const QString &password);

    // The platform's protected storage and biometric check, set once at
    // start-up (tests set their own). Not owned.
    static void setSecretStore(SecretStore *store);
    static void setBiometricPrompt(BiometricPrompt *prompt);

    // A new pair for password: a random key text kept in a new protected
    // entry, the password encrypted under it. Nothing when there is no
    // protected storage: the key text is never kept unprotected.
    static QFuture<std::optional<BiometricEntity>> encryptBiometricData(const QString &password);
    // The password kept in pair, or "" when it cannot be opened. Reads the
    // named-entry form, the protected-blob form and the older form that holds
    // the key text itself.
    static QFuture<QString> decryptBiometricData(const BiometricEntity &pair);
    // Removes the protected entry the pair names (none for older forms).
    static QFuture<bool> removeBiometricData(const BiometricEntity &pair);
    // Whether a biometric check is available on this machine.
    static QFuture<bool> hasBiometrics();
    // One biometric check: true when it succeeded; false without a prompt.
    static QFuture<bool> authenticate(const BiometricPromptTexts &texts);

    // The message of failed biometric set-up, as a translation key.
    static QString biometricFailureKey() { return QStringLiteral("operation_failed"); }
};
