/*
 * Tests KeychainSecretStore on its own, then beneath WalletPwdUtil's biometric pair and the
 * payment setting page. An environment variable says whether the run has a keyring: cases that
 * cannot work in the current run skip themselves, while the biometric pair case runs in both and
 * expects opposite outcomes. WalletPwdUtil holds the store as a process-wide pointer, so the cases
 * that set it hand it a local store and set it back to null at their end.
 */
#include "core/aes_util.h"
#include "core/wallet_pwd_util.h"
#include "platform/keychain_secret_store.h"

#include "core/wallet.h"
#include "pages/page_fixture.h"
#include "pages/wallet_management/biometri_payment_controller.h"
#include "support/core_fixture.h"
#include "wallets/new_wallet.h"

#include <QTest>

using namespace CoreFixture;

namespace {

// Set by the test registration: "present" runs inside a private session
// with an unlocked keyring, "absent" without any session bus.
bool keyringExpected()
{
    // An unset variable, or one with another value, counts as no keyring.
    return qEnvironmentVariable("CORVID_KEYRING") == QLatin1String("present");
}

}

class tst_KeychainSecretStore : public QObject
{
    Q_OBJECT

private slots:
    void storesReadsAndRemoves()
    {
        if (!keyringExpected())
            QSKIP("no keyring in this run");
        KeychainSecretStore store(QStringLiteral("Corvid test"));
        const QString name = QStringLiteral("6f1c4a52-0d7e-4b7a-9a61-1d2f3e4a5b6c");
        // The \xc3\xa9 bytes are the UTF-8 form of one accented letter, so the round trip also
        // covers text beyond ASCII.
        const QString secret = QString::fromUtf8("k\xc3\xa9y text / 44 characters of Base64 ==");
        QVERIFY(await(store.writeSecret(name, secret)));
        QCOMPARE(await(store.readSecret(name)), std::optional<QString>(secret));
        // Entries belong to their service name: the same entry name under another service reads as
        // missing.
        QCOMPARE(await(KeychainSecretStore(QStringLiteral("Other service")).readSecret(name)), std::optional<QString>());
        QVERIFY(await(store.removeSecret(name)));
        // A missing entry reads as no value, which is distinct from a stored empty string.
        QCOMPARE(await(store.readSecret(name)), std::optional<QString>());
        QVERIFY(await(store.removeSecret(name))); // a missing entry counts as removed
    }

    // The biometric pair end to end: the key text lives in the keyring only.
    void biometricPairThroughTheKeyring()
    {
        AESUtil::setIv(CoreFixture::kTestIv);
        KeychainSecretStore store(QStringLiteral("Corvid test"));
        // Only the address of the local store is passed, so it has to be taken back before the
        // store goes out of scope.
        WalletPwdUtil::setSecretStore(&store);
        const std::optional<BiometricEntity> pair = await(WalletPwdUtil::encryptBiometricData(kPassword));
        if (keyringExpected()) {
            QVERIFY(pair);
            QCOMPARE(await(WalletPwdUtil::decryptBiometricData(*pair)), kPassword);
            QVERIFY(await(WalletPwdUtil::removeBiometricData(*pair)));
            // With its keyring entry gone the pair no longer decrypts, and the result is an empty
            // string.
            QCOMPARE(await(WalletPwdUtil::decryptBiometricData(*pair)), QString());
        } else {
            QVERIFY(!pair); // switching on fails; nothing is kept unprotected
        }
        WalletPwdUtil::setSecretStore(nullptr);
    }

    // The setting screen switches password-free payment on and off with the
    // desktop keyring: the entry is made, then removed with the pair.
    void paymentSettingThroughTheKeyring()
    {
        if (!keyringExpected())
            QSKIP("no keyring in this run");
        PageFixture f;
        QString error;
        QVERIFY2(f.start(&error, false), qPrintable(error));
        KeychainSecretStore store(QStringLiteral("Corvid test"));
        WalletPwdUtil::setSecretStore(&store);
        const auto record = Wallet::WalletRecord::parse(Wallet::generateWithWords(kMnemonic, QString()));
        CreateWalletEntity wallet = NewWallet::fromRecord(*record, QStringLiteral("Savings"), kPassword, QString(),
                                                          true, false);
        // The wallet is stored and selected before the page opens, so that the setting has a
        // wallet to work on.
        QVERIFY(f.services.store->addWalletInGroup(wallet, QStringLiteral("Default"), true, QStringLiteral("1")).ok());
        GlobalDefine::setSelectedWalletId(wallet.id);

        auto *setting = f.open<BiometriPaymentController>();
        // Availability is not there at once when the page opens, so it is waited for before the
        // switch is used.
        QTRY_VERIFY(setting->biometricsAvailable());
        // One password is queued for each change of the switch, for turning off as well as on.
        f.passwordEntries << kPassword;
        setting->changeOpenStatus();
        QTRY_VERIFY_WITH_TIMEOUT(setting->switchOn(), 20000);
        // The wallet's biometricIV serves as the entry's name in the keyring. It is copied now
        // because it is needed to look for the entry after the switch is off.
        const QString entry = setting->wallet().biometricIV;
        QVERIFY(await(store.readSecret(entry)).has_value());

        f.passwordEntries << kPassword;
        setting->changeOpenStatus();
        QTRY_VERIFY_WITH_TIMEOUT(!setting->switchOn(), 20000);
        // The entry is waited for separately, since the switch may show off before the keyring has
        // dropped it.
        QTRY_VERIFY_WITH_TIMEOUT(!await(store.readSecret(entry)).has_value(), 20000);
        WalletPwdUtil::setSecretStore(nullptr);
    }

    // With no session bus the write must report failure and the read must give no value, so
    // callers can tell that nothing was kept.
    void withoutKeyringNothingIsStored()
    {
        if (keyringExpected())
            QSKIP("a keyring is present in this run");
        KeychainSecretStore store(QStringLiteral("Corvid test"));
        QVERIFY(!await(store.writeSecret(QStringLiteral("entry"), QStringLiteral("secret"))));
        QCOMPARE(await(store.readSecret(QStringLiteral("entry"))), std::optional<QString>());
    }
};

QTEST_GUILESS_MAIN(tst_KeychainSecretStore)
#include "tst_keychain_secret_store.moc"
