/*
 * Checks how a generated wallet record becomes the entity that is stored. A record is made from
 * known words and passed through NewWallet::fromRecord, and each encrypted field is decrypted
 * again with the same password and compared with its source. Secrets that do not exist have to
 * stay empty. The last test covers the wallet made from an address alone.
 */
#include "wallets/new_wallet.h"

#include "core/aes_util.h"
#include "core/wallet.h"
#include "support/core_fixture.h"

#include <QtTest>

using namespace Qt::StringLiterals;

// The record a made or restored wallet is stored as: every secret
// encrypted under the password, nothing of it in the clear.
class tst_NewWallet : public QObject
{
    Q_OBJECT

    static Wallet::WalletRecord recordOf(const QString &words)
    {
        // The generator returns text, which is parsed into a record. The result is dereferenced
        // unchecked, so the words must be valid ones.
        return *Wallet::WalletRecord::parse(Wallet::generateWithWords(words, {}));
    }

    // Undoes the encryption with a key derived by MD5 from the fixture password, the one
    // fromRecord is given below.
    static QString decrypt(const QString &stored)
    {
        return AESUtil::aesCbcDecrypt(stored, AESUtil::toMd5(CoreFixture::kPassword));
    }

private slots:
    // The fixture has to be prepared before a record can be made, so a failure here stops the
    // whole test.
    void initTestCase() { QVERIFY(CoreFixture::prepare()); }

    void fromRecord_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<QString>("salt");
        QTest::addColumn<bool>("isRestore");
        QTest::newRow("made, no salt") << false << QString() << false;
        QTest::newRow("restored with salt") << false << u"Salt1"_s << true;
        QTest::newRow("restored from a key") << true << QString() << true;
    }

    void fromRecord()
    {
        QFETCH(bool, byKey);
        QFETCH(QString, salt);
        QFETCH(bool, isRestore);
        Wallet::WalletRecord record = recordOf(CoreFixture::kMnemonic);
        // A wallet restored from a private key has no words. Nothing else tells fromRecord so: the
        // empty mnemonic alone has to make it set isByKey.
        if (byKey)
            record.mnemonic.clear();

        const CreateWalletEntity wallet =
                NewWallet::fromRecord(record, u"Savings"_s, CoreFixture::kPassword, salt, isRestore, true);

        QCOMPARE(wallet.name, u"Savings"_s);
        QCOMPARE(wallet.walletAddress, record.walletAddress);
        QCOMPARE(wallet.minerAddress, record.minerAddress);
        QCOMPARE(wallet.appAddress, record.appAddress);
        QCOMPARE(wallet.walletType, 1);
        QCOMPARE(wallet.isByKey, byKey);
        // A restored wallet's words exist elsewhere already; a new one is
        // backed up and selected only once its words are confirmed.
        QCOMPARE(wallet.isBackUp, isRestore);
        QCOMPARE(wallet.isSelect, isRestore);
        QVERIFY(wallet.isMainWallet);
        QVERIFY(!wallet.addTime.isEmpty());
        // Stored text that differs from the key shows it is not in the clear; the next line shows
        // that it can be recovered.
        QVERIFY(wallet.privateKey != record.privateKey);
        QCOMPARE(decrypt(wallet.privateKey), record.privateKey);
        QCOMPARE(decrypt(wallet.publicKey), record.publicKey);
        // Missing words are stored as an empty string and not as the encryption of one, so
        // isEmpty() still tells whether there are any. The salt below follows the same rule.
        QCOMPARE(wallet.mnemonic.isEmpty(), byKey);
        if (!byKey)
            QCOMPARE(decrypt(wallet.mnemonic), record.mnemonic);
        QCOMPARE(wallet.keySalt.isEmpty(), salt.isEmpty());
        if (!salt.isEmpty())
            QCOMPARE(decrypt(wallet.keySalt), salt);
    }

    void watchOnlyHoldsNoKey()
    {
        const CreateWalletEntity wallet = NewWallet::watchOnly(u"N1234"_s, u"Watch"_s, true);
        QCOMPARE(wallet.walletAddress, u"N1234"_s);
        QCOMPARE(wallet.name, u"Watch"_s);
        // Type 0 marks a watched wallet, while the wallets with keys above get 1.
        QCOMPARE(wallet.walletType, 0);
        QVERIFY(wallet.isBackUp);
        QVERIFY(wallet.isSelect);
        QVERIFY(wallet.mnemonic.isEmpty() && wallet.privateKey.isEmpty() && wallet.publicKey.isEmpty());
        // The last argument alone decides whether the wallet starts out selected.
        QVERIFY(!NewWallet::watchOnly(u"N1234"_s, u"Watch"_s, false).isSelect);
    }
};

QTEST_GUILESS_MAIN(tst_NewWallet)

#include "tst_new_wallet.moc"
