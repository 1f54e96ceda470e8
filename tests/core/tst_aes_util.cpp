#include "core/aes_util.h"
#include "core/bytes_util.h"
#include "core/core_error.h"
#include "core/wallet_pwd_util.h"

#include "support/core_fixture.h"
#include "support/whole_backup_cipher.h"

#include <QBuffer>
#include <QTest>

using namespace CoreFixture;

namespace {

// Made with: printf %s TEXT | openssl enc -aes-256-cbc -K <hex of the MD5 hex
// text of kPassword> -iv <hex of kTestIv> -base64 -A
const QString kLegacyMnemonic = QStringLiteral(
        "JLpj8XvDFIEkLtunCR8fmtWU8WTnO8eYUa2xI0wPVboCF8U/1x9YvcXOwIM5TE67Ke4aqAoUdryacIEOsud8eG5RUeqhN5NkBvwE9lKDRlf6OhXIKvtHYdIsL78cEDey");
const QString kLegacyEmpty = QStringLiteral("UvlEHNUV7uW1DGAQTRpUJQ==");
const QString kLegacyNonAscii = QStringLiteral("YxmZDe/K+mSPfwOiyLMgU0JPk6SX9/CIwm3SS0A+16k=");

}

class tst_AESUtil : public QObject
{
    Q_OBJECT

private slots:
    void init() { AESUtil::setIv(kTestIv); }

    void keyIsTheAsciiMd5Hex()
    {
        QCOMPARE(AESUtil::toMd5(kPassword), QByteArray("358f83cf6ca3284bd70c3459661ea083"));
        QCOMPARE(AESUtil::toMd5(kPassword).size(), 32);
    }

    void legacyFixturesDecrypt_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("plain");
        QTest::newRow("mnemonic") << kLegacyMnemonic << kMnemonic;
        QTest::newRow("empty") << kLegacyEmpty << QString();
        QTest::newRow("non-ASCII") << kLegacyNonAscii << QString::fromUtf8("p\xc3\xa4ssw\xc3\xb6rd \xe2\x9c\x93 \xe5\xaf\x86\xe7\xa0\x81");
    }

    void legacyFixturesDecrypt()
    {
        QFETCH(QString, stored);
        QFETCH(QString, plain);
        QCOMPARE(AESUtil::aesCbcDecrypt(stored, AESUtil::toMd5(kPassword)), plain);
        // Encrypting gives the very same text: the format is unchanged.
        QCOMPARE(AESUtil::aesCbcEncrypt(plain, kPassword), stored);
    }

    void storedTextSizes_data()
    {
        QTest::addColumn<int>("plainBytes");
        QTest::addColumn<int>("textLength");
        QTest::newRow("empty: one block of padding") << 0 << 24;
        QTest::newRow("15 bytes") << 15 << 24;
        QTest::newRow("16 bytes: a whole block of padding") << 16 << 44;
        QTest::newRow("17 bytes") << 17 << 44;
    }

    void storedTextSizes()
    {
        QFETCH(int, plainBytes);
        QFETCH(int, textLength);
        const QString stored = AESUtil::aesCbcEncrypt(QString(plainBytes, 'x'), kPassword);
        QCOMPARE(stored.size(), textLength);
        QCOMPARE(QByteArray::fromBase64(stored.toLatin1()).size(), 16 * (plainBytes / 16 + 1));
        if (plainBytes == 0)
            QVERIFY(stored.endsWith("=="));
    }

    void badStoredTextsGiveEmpty_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("empty") << QString();
        QTest::newRow("not Base64") << QString("not base64!");
        QTest::newRow("not a whole block") << QString::fromLatin1(QByteArray(20, 'a').toBase64());
        QTest::newRow("non-Latin text") << QString::fromUtf8("\xe5\xaf\x86\xe7\xa0\x81");
        QTest::newRow("truncated") << kLegacyMnemonic.left(kLegacyMnemonic.size() - 24);
    }

    void badStoredTextsGiveEmpty()
    {
        QFETCH(QString, stored);
        QCOMPARE(AESUtil::aesCbcDecrypt(stored, AESUtil::toMd5(kPassword)), QString());
    }

    void wrongKeyLengthGivesEmpty()
    {
        QCOMPARE(AESUtil::aesCbcDecrypt(kLegacyMnemonic, QByteArray(31, 'a')), QString());
    }

    // A wrong key leaves valid padding about once in 256 tries; strict UTF-8
    // over the other bytes of a stored mnemonic turns those into failures
    // too. (A one-block secret can still open by chance, about once in a
    // million: its callers check what comes out.)
    void wrongPasswordsNeverOpen()
    {
        const QString stored = AESUtil::aesCbcEncrypt(kMnemonic, kPassword);
        for (int i = 0; i < 4000; ++i) {
            const QString guess = QString::fromLatin1(BytesUtil::randomBytes(9).toBase64());
            QVERIFY2(AESUtil::aesCbcDecrypt(stored, AESUtil::toMd5(guess)).isEmpty(), "a wrong password opened the text");
        }
    }

    void withoutIvNothingIsWrittenOrRead()
    {
        AESUtil::setIv(QByteArray("short"));
        QVERIFY(!AESUtil::hasIv());
        QVERIFY_THROWS_EXCEPTION(CoreError, AESUtil::aesCbcEncrypt("secret", kPassword));
        QCOMPARE(AESUtil::aesCbcDecrypt(kLegacyMnemonic, AESUtil::toMd5(kPassword)), QString());
    }

    void otherIvCannotRead()
    {
        AESUtil::setIv(QByteArray("OtherIv012345678"));
        QVERIFY(AESUtil::aesCbcDecrypt(kLegacyMnemonic, AESUtil::toMd5(kPassword)) != kMnemonic);
    }

    // Known answers from: printf %s TEXT | openssl enc -aes-<n>-ecb -K <hex
    // of the key text> -base64 -A
    void backupCipherMatchesOpenssl_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("keyText");
        QTest::addColumn<QString>("fileText");
        QTest::newRow("aes-192-ecb") << QString("{\"createWalletData\":[],\"walletGroupData\":[]}")
                                     << WalletPwdUtil::generateAESKey("abc")
                                     << QString("Pylth0h3AUbfaURmL/gF6PCvLI6V3Ig1DTmZWFZbjwXKnTLXx3YqwCKNVlTlZhWr");
        QTest::newRow("aes-128-ecb") << QString("corvid") << QString("0123456789abcdef")
                                     << QString("5Nb6AWctteNvjRDqiuyncQ==");
    }

    void backupCipherMatchesOpenssl()
    {
        QFETCH(QString, plain);
        QFETCH(QString, keyText);
        QFETCH(QString, fileText);
        QCOMPARE(AESUtil::aesEncrypt(plain, keyText), fileText);
        QCOMPARE(AESUtil::aesDecrypt(fileText, keyText), plain);
    }

    void backupCipherRaisesFailures_data()
    {
        QTest::addColumn<QString>("fileText");
        QTest::addColumn<QString>("keyText");
        const QString good = QStringLiteral("Pylth0h3AUbfaURmL/gF6PCvLI6V3Ig1DTmZWFZbjwXKnTLXx3YqwCKNVlTlZhWr");
        const QString key = WalletPwdUtil::generateAESKey("abc");
        QTest::newRow("wrong key") << good << WalletPwdUtil::generateAESKey("abd");
        QTest::newRow("not Base64") << QString("!!!") << key;
        QTest::newRow("partial block") << good.left(20) << key;
        QTest::newRow("empty") << QString() << key;
        QTest::newRow("non-ASCII key text") << good << WalletPwdUtil::generateAESKey(QString::fromUtf8("\xc3\xa4") + "bc");
    }

    void backupCipherRaisesFailures()
    {
        QFETCH(QString, fileText);
        QFETCH(QString, keyText);
        QVERIFY_THROWS_EXCEPTION(CoreError, AESUtil::aesDecrypt(fileText, keyText));
    }

    // Back-ups are encrypted and opened piece by piece (48 KiB of
    // plaintext, 64 KiB of file text; UTF-8 is checked 16 KiB at a time):
    // at every size around those seams the file text is the one the
    // whole-text cipher wrote, and it opens into the same bytes.
    void piecewiseBackupCipherKeepsTheFormat_data()
    {
        QTest::addColumn<int>("size");
        for (const int size : {0, 1, 15, 16, 17, 16382, 16383, 16384, 16385, 49151, 49152, 49153, 98304, 98305,
                               3 * 49152 + 7, (1 << 22) + 5})
            QTest::addRow("%d bytes", size) << size;
    }

    void piecewiseBackupCipherKeepsTheFormat()
    {
        QFETCH(int, size);
        // Two- and three-byte characters among ASCII, so that characters
        // straddle the seams.
        const QByteArray pattern = QStringLiteral("{\"名\":\"é\"},").toUtf8();
        QByteArray plain = pattern.repeated(size / pattern.size() + 1).left(size);
        while (!plain.isEmpty() && (quint8(plain.back()) & 0x80))
            plain.chop(1);   // no character cut at the end
        const QString keyText = WalletPwdUtil::generateAESKey(QStringLiteral("Abcdefg1"));

        QBuffer file;
        file.open(QIODevice::WriteOnly);
        AESUtil::aesEncryptTo(plain, keyText, file);
        const QByteArray whole = WholeBackupCipher::encrypt(plain, keyText.toUtf8());
        QCOMPARE(file.data(), whole);
        QCOMPARE(AESUtil::aesDecryptUtf8(whole, keyText), plain);
        QCOMPARE(AESUtil::aesDecryptUtf8("\r\n " + whole + "\n", keyText), plain);
    }

    void piecewiseBackupCipherRefuses_data()
    {
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<int>("cut");         // file text characters dropped from the end
        QTest::addColumn<int>("paddingAt");   // a "=" written at this character, or -1
        const QByteArray text(100000, 'a');
        QTest::newRow("padding inside the text") << text << 0 << 65535;
        QTest::newRow("a partial block") << text << 8 << -1;
        QByteArray cut = text;
        cut[16383] = char(0xE5);   // a lead byte whose character never comes
        QTest::newRow("broken UTF-8 at a seam") << cut << 0 << -1;
        QByteArray last = text;
        last[last.size() - 1] = char(0xC3);
        QTest::newRow("broken UTF-8 at the end") << last << 0 << -1;
    }

    void piecewiseBackupCipherRefuses()
    {
        QFETCH(QByteArray, plain);
        QFETCH(int, cut);
        QFETCH(int, paddingAt);
        const QString keyText = WalletPwdUtil::generateAESKey(QStringLiteral("Abcdefg1"));
        QByteArray text = WholeBackupCipher::encrypt(plain, keyText.toUtf8());
        text.chop(cut);
        if (paddingAt >= 0)
            text[paddingAt] = '=';
        QVERIFY(!WholeBackupCipher::decrypt(text, keyText.toUtf8()));
        QVERIFY_THROWS_EXCEPTION(CoreError, AESUtil::aesDecryptUtf8(text, keyText));
    }

    void backupThatCannotBeWrittenThrows()
    {
        QBuffer readOnly;
        readOnly.open(QIODevice::ReadOnly);
        QVERIFY_THROWS_EXCEPTION(CoreError, AESUtil::aesEncryptTo("data", QString(16, u'k'), readOnly));
    }

    void nonAsciiBackupKeys()
    {
        // 25 bytes of UTF-8: no AES key size, a clear error either way.
        const QString key25 = WalletPwdUtil::generateAESKey(QString::fromUtf8("\xc3\xa4") + "bc");
        try {
            AESUtil::aesEncrypt("data", key25);
            QFAIL("a 25-byte key text was accepted");
        } catch (const CoreError &error) {
            QVERIFY(error.message().contains("ASCII"));
        }
        // Exactly 32 bytes (eight two-byte letters among 24) keys AES-256.
        const QString key32 = WalletPwdUtil::generateAESKey(QString(8, QChar(0xE4)));
        QCOMPARE(key32.toUtf8().size(), 32);
        QCOMPARE(AESUtil::aesDecrypt(AESUtil::aesEncrypt("data", key32), key32), QString("data"));
    }

    // Qt's own UTF-8 readers drop a leading U+FEFF, which would change a
    // kept password or a passphrase and so the key derived from it.
    void plaintextsKeepEveryCharacter_data()
    {
        QTest::addColumn<QString>("plaintext");
        const QString mark(QChar(0xFEFF));
        QTest::newRow("leading mark") << mark + QStringLiteral("pass word");
        QTest::newRow("two leading marks") << mark + mark + u'x';
        QTest::newRow("mark alone") << mark;
        QTest::newRow("mark inside") << QStringLiteral("a") + mark;
    }

    void plaintextsKeepEveryCharacter()
    {
        QFETCH(QString, plaintext);
        const QString stored = AESUtil::aesCbcEncrypt(plaintext, kPassword);
        QCOMPARE(AESUtil::aesCbcDecrypt(stored, AESUtil::toMd5(kPassword)), plaintext);
        const QString backupKey = WalletPwdUtil::generateAESKey(QStringLiteral("backup"));
        QCOMPARE(AESUtil::aesDecrypt(AESUtil::aesEncrypt(plaintext, backupKey), backupKey), plaintext);
    }

    void encryptBase64()
    {
        QCOMPARE(AESUtil::encryptBase64(QString()), QString());
        QCOMPARE(AESUtil::encryptBase64(QString::fromUtf8("h\xc3\xa9")), QString("aMOp"));
    }
};

QTEST_GUILESS_MAIN(tst_AESUtil)
#include "tst_aes_util.moc"
