/*
 * Creates the platform services under one owner and registers them with the wallet core's static
 * setters. Meant to run once: when an owner is destroyed, the registrations are cleared, even if a
 * later call has replaced them.
 */
#include "platform/wallet_platform.h"

#include "app/deploy_config.h"
#include "core/aes_util.h"
#include "core/wallet_pwd_util.h"
#include "platform/fprintd_biometric_prompt.h"
#include "platform/keychain_secret_store.h"

namespace WalletPlatform {

void install(QObject *owner)
{
    AESUtil::setIv(DeployConfig::aesIv());
    auto *store = new KeychainSecretStore(QStringLiteral("Corvid"), owner);
    auto *prompt = new FprintdBiometricPrompt(QDBusConnection::systemBus(), owner);
    WalletPwdUtil::setSecretStore(store);
    WalletPwdUtil::setBiometricPrompt(prompt);
    // Nothing may reach them once they are gone at exit.
    QObject::connect(store, &QObject::destroyed, [] { WalletPwdUtil::setSecretStore(nullptr); });
    QObject::connect(prompt, &QObject::destroyed, [] { WalletPwdUtil::setBiometricPrompt(nullptr); });
}

}
