// The biometric pair and prompt of WalletPwdUtil.
#include "core/wallet_pwd_util.h"

#include "core/aes_util.h"
#include "core/bytes_util.h"
#include "core/core_error.h"
#include "core/secret_store.h"
#include "core/secure_wipe.h"
#include "core/utf8_text.h"
#include "core/uuid_util.h"

#include <QUuid>

#include <atomic>

namespace {

// The key text is 32 random bytes in Base64: the text never leaves the
// keyring, so nothing needs it in another form, and UUIDs enciphered with
// each other carry less randomness than their length suggests.
constexpr int kKeyTextBytes = 32;

std::atomic<SecretStore *> g_secretStore{nullptr};
std::atomic<BiometricPrompt *> g_biometricPrompt{nullptr};

// Entries are named by version-4 UUIDs; an older pair holds its key text in
// the same field, which is never sent to the store as a name.
bool isEntryName(const QString &text)
{
    return !QUuid::fromString(text).isNull() && text.size() == 36;
}

// The key text of a pair without a named entry: a blob of the platform's
// data protection, or the key text itself.
QString keyTextOfOlderPair(SecretStore *store, const QString &biometricIV)
{
    const auto blob = QByteArray::fromBase64Encoding(biometricIV.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (store && blob) {
        std::optional<QByteArray> opened = store->unprotect(*blob);
        if (opened) {
            const QString keyText = Utf8Text::decode(*opened);
            SecureWipe::wipe(*opened);
            return keyText;
        }
    }
    return biometricIV;
}

QString openPassword(const QString &biometricEncrypt, QString keyText)
{
    QByteArray key = AESUtil::toMd5(keyText);
    const QString password = AESUtil::aesCbcDecrypt(biometricEncrypt, key);
    SecureWipe::wipe(key);
    SecureWipe::wipe(keyText);
    return password;
}

}

void WalletPwdUtil::setSecretStore(SecretStore *store)
{
    g_secretStore = store;
}

void WalletPwdUtil::setBiometricPrompt(BiometricPrompt *prompt)
{
    g_biometricPrompt = prompt;
}

QFuture<std::optional<BiometricEntity>> WalletPwdUtil::encryptBiometricData(const QString &password)
{
    SecretStore *store = g_secretStore;
    if (!store)
        return QtFuture::makeReadyFuture(std::optional<BiometricEntity>());

    QByteArray random = BytesUtil::randomBytes(kKeyTextBytes);
    QString keyText = QString::fromLatin1(random.toBase64());
    SecureWipe::wipe(random);
    BiometricEntity pair;
    try {
        pair.biometricEncrypt = AESUtil::aesCbcEncrypt(password, keyText);
    } catch (const CoreError &error) {
        SecureWipe::wipe(keyText);
        return QtFuture::makeExceptionalFuture<std::optional<BiometricEntity>>(error);
    }
    pair.biometricIV = UUIDUtil::getUuidV4();
    QFuture<bool> written = store->writeSecret(*pair.biometricIV, keyText);
    SecureWipe::wipe(keyText);
    return written.then([pair](bool ok) { return ok ? std::optional<BiometricEntity>(pair) : std::nullopt; });
}

QFuture<QString> WalletPwdUtil::decryptBiometricData(const BiometricEntity &pair)
{
    const QString biometricEncrypt = pair.biometricEncrypt.value_or(QString());
    const QString biometricIV = pair.biometricIV.value_or(QString());
    if (biometricEncrypt.isEmpty() || biometricIV.isEmpty())
        return QtFuture::makeReadyFuture(QString());

    SecretStore *store = g_secretStore;
    if (!store || !isEntryName(biometricIV))
        return QtFuture::makeReadyFuture(openPassword(biometricEncrypt, keyTextOfOlderPair(store, biometricIV)));
    return store->readSecret(biometricIV).then([biometricEncrypt, biometricIV](std::optional<QString> keyText) {
        return openPassword(biometricEncrypt, keyText ? *keyText : biometricIV);
    });
}

QFuture<bool> WalletPwdUtil::removeBiometricData(const BiometricEntity &pair)
{
    SecretStore *store = g_secretStore;
    const QString biometricIV = pair.biometricIV.value_or(QString());
    if (!store || !isEntryName(biometricIV))
        return QtFuture::makeReadyFuture(true);
    return store->removeSecret(biometricIV);
}

QFuture<bool> WalletPwdUtil::hasBiometrics()
{
    BiometricPrompt *prompt = g_biometricPrompt;
    return prompt ? prompt->isAvailable() : QtFuture::makeReadyFuture(false);
}

QFuture<bool> WalletPwdUtil::authenticate(const BiometricPromptTexts &texts)
{
    BiometricPrompt *prompt = g_biometricPrompt;
    return prompt ? prompt->authenticate(texts) : QtFuture::makeReadyFuture(false);
}
