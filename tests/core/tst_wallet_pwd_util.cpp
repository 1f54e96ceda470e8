/*
 * Checks WalletPwdUtil: input validators, the wallet password check, recovery of private and
 * public keys, and the keeping of a password for biometric use. Wallets are made by
 * mnemonicWallet() and keyWallet(), which encrypt their secrets with kPassword, and expected keys
 * come from recordOf(), which derives them afresh from the words. init() gives each test an empty
 * secret store, which the biometric calls write to and read from. Results arrive in futures that
 * the tests await; failed key recovery throws CoreError there, while a biometric pair that cannot
 * be opened yields an empty text.
 */
#include "core/aes_util.h"
#include "core/bytes_util.h"
#include "core/core_error.h"
#include "core/mnemonic_generator.h"
#include "core/uuid_util.h"
#include "core/wallet.h"
#include "core/wallet_pwd_util.h"

#include "fakes/in_memory_secret_store.h"

#include "support/core_fixture.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

using namespace CoreFixture;

namespace {

// The same words with an empty and with a non-empty passphrase give two different wallets, which
// the recovery tests use as the right and the wrong one.
QJsonObject recordOf(const QString &words, const QString &passphrase)
{
    return QJsonDocument::fromJson(Wallet::generateWithWords(words, passphrase).toUtf8()).object();
}

// The passphrase is encrypted under the same password as the words. Without one keySalt stays
// unset, which recovery treats as the empty passphrase.
WalletSecrets mnemonicWallet(const QString &passphrase = QString())
{
    WalletSecrets wallet;
    wallet.mnemonic = AESUtil::aesCbcEncrypt(kMnemonic, kPassword);
    if (!passphrase.isEmpty())
        wallet.keySalt = AESUtil::aesCbcEncrypt(passphrase, kPassword);
    return wallet;
}

// The text is stored as given, with or without a 0x prefix and even when it is no key at all; the
// shape tests depend on that.
WalletSecrets keyWallet(const QString &privateKeyText)
{
    WalletSecrets wallet;
    wallet.isByKey = true;
    wallet.privateKey = AESUtil::aesCbcEncrypt(privateKeyText, kPassword);
    return wallet;
}

}

class tst_WalletPwdUtil : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(CoreFixture::prepare());
    }

    void init()
    {
        // Also undoes withoutKeyringNothingIsKept(), which makes the store unavailable and then
        // removes it.
        m_store = InMemorySecretStore();
        WalletPwdUtil::setSecretStore(&m_store);
    }

    void cleanupTestCase() { WalletPwdUtil::setSecretStore(nullptr); }

    void validators_data()
    {
        QTest::addColumn<QString>("validator");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        auto row = [](const char *name, const char *validator, const QString &text, bool valid) {
            QTest::newRow(name) << QString(validator) << text << valid;
        };
        row("pwd: 8 with digit, small, capital", "pwd", "Abcdefg1", true);
        row("pwd: symbols count", "pwd", "A1b!@#$%", true);
        // The length rows mark both edges: 8 and 20 characters pass, 7 and 21 do not.
        row("pwd: 20", "pwd", "Abcdefghijklmnopqrs1", true);
        row("pwd: 21", "pwd", "Abcdefghijklmnopqrst1", false);
        row("pwd: 7", "pwd", "Abcdef1", false);
        row("pwd: no capital", "pwd", "abcdefg1", false);
        row("pwd: no small", "pwd", "ABCDEFG1", false);
        row("pwd: no digit", "pwd", "Abcdefgh", false);
        // Unicode counts U+FF11 as a digit, but only 0 to 9 may satisfy the rule, so this text has
        // none.
        row("pwd: full-width digit is no digit", "pwd", QString::fromUtf8("Abcdefg\xef\xbc\x91"), false);
        // A regular expression ending in $ can also match just before a final line feed, so a
        // validator must be strict about the very end. The same case is tried on the address,
        // integer, url and token validators.
        row("pwd: trailing line feed", "pwd", "Abcdefg1\n", false);
        row("pwd: trailing carriage return", "pwd", "Abcdefg1\r", false);
        row("pwd: line separator", "pwd", QString::fromUtf8("Abcdefg1\xe2\x80\xa8"), false);
        // The literal is split because d, e and f are hex digits and would be read as part of the
        // escape before them.
        row("pwd: paragraph separator", "pwd", QString::fromUtf8("Abc\xe2\x80\xa9" "defg1"), false);
        // U+0085 counts as an ordinary character here and brings the length to 9.
        row("pwd: next line is no line end", "pwd", QString::fromUtf8("Abcdefg1\xc2\x85"), true);
        row("address", "address", "NQ25WdtDtzgij83tqGvSy7Q8ivk1bc7kVK", true);
        row("address: 33", "address", "NQ25WdtDtzgij83tqGvSy7Q8ivk1bc7kV", false);
        row("address: small n", "address", "nQ25WdtDtzgij83tqGvSy7Q8ivk1bc7kVK", false);
        row("address: leading space", "address", " NQ25WdtDtzgij83tqGvSy7Q8ivk1bc7kVK", false);
        row("address: trailing space", "address", "NQ25WdtDtzgij83tqGvSy7Q8ivk1bc7kVK ", false);
        row("address: trailing line feed", "address", "NQ25WdtDtzgij83tqGvSy7Q8ivk1bc7kVK\n", false);
        row("address: trailing carriage return", "address", "NQ25WdtDtzgij83tqGvSy7Q8ivk1bc7kVK\r", false);
        row("address: last character mistyped", "address", "NQ25WdtDtzgij83tqGvSy7Q8ivk1bc7kVL", false);
        row("address: N and 33 letters", "address", "N" + QString(33, 'a'), false);
        row("address: a zero inside", "address", "N1234567890abcdefghijABCDEFGHIJxyz", false);
        row("dapp: http", "dapp", "http", true);
        // Only the beginning is compared, and case matters: http alone and httpx pass, HTTP does
        // not.
        row("dapp: httpx", "dapp", "httpx://a", true);
        row("dapp: tov", "dapp", "tov://app/x", true);
        row("dapp: capitals", "dapp", "HTTP://a", false);
        row("dapp: empty", "dapp", "", false);
        // Zero and leading zeros pass; a sign, a decimal point or a full-width digit does not.
        row("integer: 0", "integer", "0", true);
        row("integer: 007", "integer", "007", true);
        row("integer: empty", "integer", "", false);
        row("integer: -1", "integer", "-1", false);
        row("integer: 1.5", "integer", "1.5", false);
        row("integer: +1", "integer", "+1", false);
        row("integer: trailing line feed", "integer", "12\n", false);
        row("integer: full-width", "integer", QString::fromUtf8("\xef\xbc\x91"), false);
        row("url: http", "url", "https://node.example", true);
        row("url: ftp", "url", "ftp://node.example", false);
        row("url: trailing line feed", "url", "https://node.example\n", false);
        row("url: trailing carriage return", "url", "https://node.example\r", false);
        row("url: line break inside", "url", "https://a\nb", false);
        row("url: line separator inside", "url", QString::fromUtf8("https://a\xe2\x80\xa8" "b"), false);
        // Blanks count as valid characters, so a text of blanks alone passes while an empty one is
        // refused.
        row("token: spaces only", "token", "   ", true);
        row("token: letters", "token", "My Token 2", true);
        row("token: empty", "token", "", false);
        row("token: punctuation", "token", "Token!", false);
        row("token: trailing line feed", "token", "Token\n", false);
    }

    void validators()
    {
        QFETCH(QString, validator);
        QFETCH(QString, text);
        QFETCH(bool, valid);
        // Each name used in a row must have an entry here: value() gives a null pointer for an
        // unknown name, and the comparison below calls it at once.
        const QHash<QString, bool (*)(const QString &)> validators = {
            {"pwd", &WalletPwdUtil::isCreateWalletPwdValid},  {"address", &WalletPwdUtil::isValidWalletAddress},
            {"dapp", &WalletPwdUtil::isDappUrlValid},         {"integer", &WalletPwdUtil::isPositiveInteger},
            {"url", &WalletPwdUtil::isUrlValid},              {"token", &WalletPwdUtil::isTokenInfoValid},
        };
        QCOMPARE(validators.value(validator)(text), valid);
    }

    void backupKeyText_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("keyText");
        // The key text has 24 characters, here 3 from the password and 21 slashes. Longer
        // passwords are cut, so of the 30 characters in the last row the first 24 stay, a to x.
        QTest::newRow("abc") << QString("abc") << QString("abc") + QString(21, '/');
        QTest::newRow("empty") << QString() << QString(24, '/');
        QTest::newRow("24 unchanged") << QString("abcdefghijklmnopqrstuvwx") << QString("abcdefghijklmnopqrstuvwx");
        QTest::newRow("30 cut") << QString("abcdefghijklmnopqrstuvwxyz0123") << QString("abcdefghijklmnopqrstuvwx");
    }

    void backupKeyText()
    {
        QFETCH(QString, password);
        QFETCH(QString, keyText);
        QCOMPARE(WalletPwdUtil::generateAESKey(password), keyText);
    }

    void backupPasswordMessages()
    {
        // The result is a message about what is wrong; an empty one means the password is
        // accepted.
        QVERIFY(WalletPwdUtil::checkBackupPassword("Abcdefg1").isEmpty());
        const QString nonAscii = QString::fromUtf8("Abcdefg1\xc3\xa4");
        QVERIFY(WalletPwdUtil::checkBackupPassword(nonAscii).contains("ASCII"));
        // 8 characters times 4 makes 32, over the 24 that the message has to name.
        const QString longOne = QString("Abcdefg1").repeated(4);
        QVERIFY(WalletPwdUtil::checkBackupPassword(longOne).contains("24"));
        QVERIFY(!WalletPwdUtil::checkBackupPassword(longOne).contains(longOne)); // never echoes the input
    }

    void checkWalletPwd()
    {
        QVERIFY(WalletPwdUtil::checkWalletPwd(mnemonicWallet(), kPassword));
        QVERIFY(!WalletPwdUtil::checkWalletPwd(mnemonicWallet(), kPassword + "x"));
        QVERIFY(!WalletPwdUtil::checkWalletPwd(mnemonicWallet(), kPassword.left(8)));
        const QString key = recordOf(kMnemonic, QString()).value("privateKey").toString();
        QVERIFY(WalletPwdUtil::checkWalletPwd(keyWallet(key), kPassword));
        QVERIFY(WalletPwdUtil::checkWalletPwd(keyWallet("0x" + key), kPassword));
        QVERIFY(!WalletPwdUtil::checkWalletPwd(keyWallet(key), "other"));
        // The password is used as given, not trimmed.
        QVERIFY(!WalletPwdUtil::checkWalletPwd(mnemonicWallet(), kPassword + " "));
    }

    // A password that opens the cipher to text of the wrong shape is wrong.
    void secretsMustHaveTheirShape_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<QString>("secret");
        // All rows are encrypted with the right password, so decryption succeeds and only the
        // content can be refused. This one has the right count of 12 words, none of them from the
        // list.
        QTest::newRow("mnemonic: not list words") << false << QString("corvid ").repeated(11) + "corvid";
        QTest::newRow("mnemonic: 11 words") << false << kMnemonic.section(' ', 1);
        QTest::newRow("mnemonic: any text") << false << QString("hello");
        // 96 characters, the length of a real key in hex, but not hex; the next row is hex and one
        // byte short of 48.
        QTest::newRow("key: not hex") << true << QString("zz").repeated(48);
        QTest::newRow("key: 47 bytes") << true << QString("30").repeated(47);
        QTest::newRow("key: any text") << true << QString("hello");
    }

    void secretsMustHaveTheirShape()
    {
        QFETCH(bool, byKey);
        QFETCH(QString, secret);
        const WalletSecrets wallet = byKey ? keyWallet(secret) : [&] {
            WalletSecrets w;
            w.mnemonic = AESUtil::aesCbcEncrypt(secret, kPassword);
            return w;
        }();
        QVERIFY(!WalletPwdUtil::checkWalletPwd(wallet, kPassword));
    }

    void wrongPasswordsNeverPass()
    {
        const WalletSecrets wallet = mnemonicWallet();
        for (int i = 0; i < 3000; ++i) {
            // 12 random bytes become 16 Base64 characters. With PKCS#7 padding a wrong key yields
            // acceptable padding about once in 256 tries, so among 3000 guesses some can be
            // expected to get past the decryption and meet the shape check.
            const QString guess = QString::fromLatin1(BytesUtil::randomBytes(12).toBase64());
            QVERIFY2(!WalletPwdUtil::checkWalletPwd(wallet, guess), "a wrong password was accepted");
        }
    }

    void privateKeyRecovery()
    {
        // The same key has to come out of the encrypted wallet and of the plain words with their
        // passphrase.
        const QString expected = recordOf(kMnemonic, "TREZOR").value("privateKey").toString();
        QCOMPARE(await(WalletPwdUtil::getDecryptPriKey(mnemonicWallet("TREZOR"), kPassword)), expected);
        QCOMPARE(await(WalletPwdUtil::generatePrivateKey(kMnemonic, "TREZOR")), expected);

        // An empty keySalt derives with the empty passphrase.
        const QString plain = recordOf(kMnemonic, QString()).value("privateKey").toString();
        QCOMPARE(await(WalletPwdUtil::getDecryptPriKey(mnemonicWallet(), kPassword)), plain);
        QCOMPARE(await(WalletPwdUtil::generatePrivateKey(kMnemonic)), plain);

        // Key wallets: a stored "0x" is removed; without one, unchanged.
        QCOMPARE(await(WalletPwdUtil::getDecryptPriKey(keyWallet("0x" + plain), kPassword)), plain);
        QCOMPARE(await(WalletPwdUtil::getDecryptPriKey(keyWallet(plain), kPassword)), plain);
    }

    void wrongPasswordFailsRecovery()
    {
        // The call itself stands outside the macro and must not throw; the error travels in the
        // future and appears when it is awaited.
        QFuture<QString> future = WalletPwdUtil::getDecryptPriKey(mnemonicWallet(), "Wrong1pass");
        QVERIFY_THROWS_EXCEPTION(CoreError, await(future));
        QFuture<QString> publicKey = WalletPwdUtil::getPublicKey(mnemonicWallet(), "Wrong1pass");
        QVERIFY_THROWS_EXCEPTION(CoreError, await(publicKey));
    }

    // A known address guards recovery: a keySalt that no longer opens to the
    // wallet's passphrase, or a stored key of another wallet, never yields a
    // key; without an address the key is derived as before.
    void recoveryGivesOnlyTheWalletsOwnKey_data()
    {
        QTest::addColumn<bool>("byKey");
        // For a wallet made of words this is the passphrase in keySalt; for a key wallet it
        // chooses whose key is stored. The address, when set, is that of the wallet with the
        // non-empty passphrase.
        QTest::addColumn<QString>("storedPassphrase");
        QTest::addColumn<bool>("addressKnown");
        QTest::addColumn<bool>("recovered");
        QTest::newRow("words, right passphrase") << false << "TREZOR" << true << true;
        QTest::newRow("words, damaged passphrase") << false << "" << true << false;
        // There is nothing to compare with, so the key of the empty passphrase is returned
        // although the wallet was made with another one.
        QTest::newRow("words, damaged passphrase, no address") << false << "" << false << true;
        QTest::newRow("key of this wallet") << true << "TREZOR" << true << true;
        QTest::newRow("key of another wallet") << true << "" << true << false;
    }

    void recoveryGivesOnlyTheWalletsOwnKey()
    {
        QFETCH(bool, byKey);
        QFETCH(QString, storedPassphrase);
        QFETCH(bool, addressKnown);
        QFETCH(bool, recovered);
        const QJsonObject record = recordOf(kMnemonic, "TREZOR");
        WalletSecrets wallet = byKey ? keyWallet(recordOf(kMnemonic, storedPassphrase).value("privateKey").toString())
                                     : mnemonicWallet(storedPassphrase);
        if (addressKnown)
            wallet.walletAddress = record.value("walletAddress").toString();
        // Both requests are started for the same wallet, because the guard has to hold for the
        // public key as well.
        QFuture<QString> key = WalletPwdUtil::getDecryptPriKey(wallet, kPassword);
        QFuture<QString> publicKey = WalletPwdUtil::getPublicKey(wallet, kPassword);
        if (recovered) {
            QVERIFY(!await(key).isEmpty());
            QVERIFY(!await(publicKey).isEmpty());
        } else {
            QVERIFY_THROWS_EXCEPTION(CoreError, await(key));
            QVERIFY_THROWS_EXCEPTION(CoreError, await(publicKey));
        }
    }

    void publicKey()
    {
        const QJsonObject record = recordOf(kMnemonic, "TREZOR");
        const QString expected = record.value("publicKey").toString();
        QCOMPARE(await(WalletPwdUtil::getPublicKey(mnemonicWallet("TREZOR"), kPassword)), expected);
        QCOMPARE(await(WalletPwdUtil::getPublicKey(keyWallet("0x" + record.value("privateKey").toString()), kPassword)),
                 expected);
    }

    void biometricPairIsStoredReadAndRemoved()
    {
        const std::optional<BiometricEntity> pair = await(WalletPwdUtil::encryptBiometricData(kPassword));
        QVERIFY(pair);
        QVERIFY(pair->biometricIV && pair->biometricEncrypt);
        QCOMPARE(m_store.entries.size(), 1);
        // biometricIV holds the name of the store entry, and the entry holds the key text, 32
        // bytes in Base64. The password can be read back only with the pair and the entry
        // together.
        const QString keyText = m_store.entries.value(*pair->biometricIV);
        QCOMPARE(QByteArray::fromBase64(keyText.toLatin1()).size(), 32);
        QVERIFY(!pair->biometricEncrypt->contains(kPassword));
        QVERIFY(!pair->biometricIV->contains(keyText)); // the key text is never in the pair
        QCOMPARE(await(WalletPwdUtil::decryptBiometricData(*pair)), kPassword);

        QVERIFY(await(WalletPwdUtil::removeBiometricData(*pair)));
        QVERIFY(m_store.entries.isEmpty());
        QCOMPARE(await(WalletPwdUtil::decryptBiometricData(*pair)), QString());

        const QJsonObject json = pair->toJson();
        QCOMPARE(json.keys(), QStringList({"biometricEncrypt", "biometricIV"}));
    }

    void biometricPairsDiffer()
    {
        const auto first = await(WalletPwdUtil::encryptBiometricData(kPassword));
        const auto second = await(WalletPwdUtil::encryptBiometricData(kPassword));
        QVERIFY(first && second);
        QVERIFY(first->biometricEncrypt != second->biometricEncrypt);
        QVERIFY(first->biometricIV != second->biometricIV);
    }

    // Three forms of biometricIV have to be told apart: the name of an entry, the key text itself
    // and a protected blob in Base64. The key text must be recognised without a look into the
    // store, which the count of reads shows.
    void olderPairFormsStillRead()
    {
        const QString keyText = QString::fromLatin1(BytesUtil::randomBytes(32).toBase64());
        const QString encrypted = AESUtil::aesCbcEncrypt(QString::fromUtf8("p\xc3\xa4ss"), keyText);
        // The key text itself in biometricIV; never looked up as a name.
        BiometricEntity plain{encrypted, keyText};
        QCOMPARE(await(WalletPwdUtil::decryptBiometricData(plain)), QString::fromUtf8("p\xc3\xa4ss"));
        QCOMPARE(m_store.reads, 0);
        // The key text as a blob of the platform's data protection.
        BiometricEntity blob{encrypted, QString::fromLatin1(InMemorySecretStore::protect(keyText.toUtf8()).toBase64())};
        QCOMPARE(await(WalletPwdUtil::decryptBiometricData(blob)), QString::fromUtf8("p\xc3\xa4ss"));
        // Removing an older pair touches no entry.
        m_store.entries.insert("other", "x");
        QVERIFY(await(WalletPwdUtil::removeBiometricData(plain)));
        QCOMPARE(m_store.entries.size(), 1);
    }

    // Rows give the two fields; "<absent>" stands for a missing one.
    void unopenablePairsGiveEmpty_data()
    {
        QTest::addColumn<QString>("encrypt");
        QTest::addColumn<QString>("iv");
        const QString encrypted = AESUtil::aesCbcEncrypt(kPassword, "key text");
        QTest::newRow("both absent") << QString("<absent>") << QString("<absent>");
        QTest::newRow("both empty") << QString() << QString();
        QTest::newRow("no key") << encrypted << QString("<absent>");
        QTest::newRow("wrong key text") << encrypted << QString("other text");
        // Shaped like an entry name, but the store is empty after init().
        QTest::newRow("entry on another machine") << encrypted << UUIDUtil::getUuidV4();
        // The key text is right, but AAAA decodes to 3 bytes, less than one 16-byte AES block.
        QTest::newRow("damaged") << QString("AAAA") << QString("key text");
    }

    void unopenablePairsGiveEmpty()
    {
        QFETCH(QString, encrypt);
        QFETCH(QString, iv);
        auto field = [](const QString &text) {
            return text == QLatin1String("<absent>") ? std::nullopt : std::optional<QString>(text);
        };
        QCOMPARE(await(WalletPwdUtil::decryptBiometricData(BiometricEntity{field(encrypt), field(iv)})), QString());
    }

    void withoutKeyringNothingIsKept()
    {
        // Two different causes: a store that reports itself unavailable, and below no store at
        // all. In both cases no pair is returned, so a caller cannot save one whose key was not
        // kept.
        m_store.available = false;
        QVERIFY(!await(WalletPwdUtil::encryptBiometricData(kPassword)));
        QVERIFY(m_store.entries.isEmpty());
        WalletPwdUtil::setSecretStore(nullptr);
        QVERIFY(!await(WalletPwdUtil::encryptBiometricData(kPassword)));
        QCOMPARE(WalletPwdUtil::biometricFailureKey(), QString("operation_failed"));
    }

    void withoutPromptThereIsNoBiometrics()
    {
        WalletPwdUtil::setBiometricPrompt(nullptr);
        QVERIFY(!await(WalletPwdUtil::hasBiometrics()));
        QVERIFY(!await(WalletPwdUtil::authenticate({})));
    }

    void uuids()
    {
        // Group 1 captures the version digit; the 8, 9, a or b in the following group is the
        // variant of RFC 4122 UUIDs.
        static const QRegularExpression shape("^[0-9a-f]{8}-[0-9a-f]{4}-([0-9a-f])[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
        const std::pair<QString, QString> versions[] = {{UUIDUtil::getUuidV1(), "1"}, {UUIDUtil::getUuidV4(), "4"},
                                                        {UUIDUtil::getUuid(), "5"}};
        for (const auto &[text, version] : versions) {
            const QRegularExpressionMatch match = shape.match(text);
            QVERIFY2(match.hasMatch(), qPrintable(text));
            QCOMPARE(match.captured(1), version);
        }
        QVERIFY(UUIDUtil::getUuidV1() != UUIDUtil::getUuidV1());
        // Version 5 is computed from a name and gives the same result for the same name, so
        // getUuid() must use a different one each time.
        QVERIFY(UUIDUtil::getUuid() != UUIDUtil::getUuid());
        // The same text has to keep giving this UUID; hashing it under another namespace would
        // change it.
        QCOMPARE(UUIDUtil::getUuidV5("http://www.example.com"), QString("2d32a3f1-fac2-52a6-ac52-fe9e87e628ea"));
    }

private:
    InMemorySecretStore m_store;
};

QTEST_GUILESS_MAIN(tst_WalletPwdUtil)
#include "tst_wallet_pwd_util.moc"
