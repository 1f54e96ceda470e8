/*
 * Checks the byte helpers against known answers: hashes and key derivation, Base58 and hex text,
 * padding to 32 bytes, and random bytes. Binary results are mostly compared as lower-case hex, so
 * a failure prints readable text. The text decoders are tested from both sides, with what they
 * must accept and what they must refuse, and they refuse differently: decBase58 returns an empty
 * optional, while decode0x throws CoreError.
 */
#include "core/bytes_util.h"
#include "core/core_error.h"

#include <QTest>

class tst_BytesUtil : public QObject
{
    Q_OBJECT

private slots:
    // The reference vectors of the RIPEMD-160 authors.
    void ripemd160_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("digest");
        QTest::newRow("empty") << QByteArray() << QByteArray("9c1185a5c5e9fc54612808977ee8f548b2258d31");
        QTest::newRow("a") << QByteArray("a") << QByteArray("0bdc9d2d256b3ee9daae347be6f4dc835a467ffe");
        QTest::newRow("abc") << QByteArray("abc") << QByteArray("8eb208f7e05d987a9b044a8e98c6b087f15a0bfc");
        QTest::newRow("message digest") << QByteArray("message digest")
                                        << QByteArray("5d0689ef49d2fae572b881b123a85ffa21595f36");
        QTest::newRow("a-z") << QByteArray("abcdefghijklmnopqrstuvwxyz")
                             << QByteArray("f71c27109c692c1b56bbdceb5b9d2865b3708dbc");
        // These 56 bytes no longer fit in one 64-byte block with the padding byte and the 8-byte
        // length, so the padding spills into a second block. The million-byte row fills exactly
        // 15625 blocks and needs one more for padding alone.
        QTest::newRow("abcdbcde...") << QByteArray("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")
                                     << QByteArray("12a053384a9c0c88e405a06c27dcf49ada62eb2b");
        QTest::newRow("A-Za-z0-9") << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789")
                                   << QByteArray("b0e20b6e3116640286ed3a87a5713079b21f5189");
        QTest::newRow("8 x 1234567890") << QByteArray("1234567890").repeated(8)
                                        << QByteArray("9b752e45573d4b39f4dbd3323cab82bf63326bfb");
        QTest::newRow("million a") << QByteArray(1000000, 'a') << QByteArray("52783243c1697bdbe16d37f97f68f08325dc1528");
    }

    void ripemd160()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, digest);
        QCOMPARE(BytesUtil::encodeRipeMD160(input).toHex(), digest);
    }

    // Checks only the composition: the inner SHA-256 result goes into RIPEMD-160 as raw bytes, not
    // as hex text. The outer hash has its own vectors above.
    void h160IsRipemdOfSha256()
    {
        const QByteArray data("corvid");
        QCOMPARE(BytesUtil::h160(data), BytesUtil::encodeRipeMD160(BytesUtil::sha256(data)));
    }

    // RFC 4231 test case 2; the data comes first, the key second.
    void hmac512TakesDataThenKey()
    {
        QCOMPARE(BytesUtil::hmac512("what do ya want for nothing?", "Jefe").toHex(),
                 QByteArray("164b7a7bfcf819e2e395fbe73b56e0a387bd64222e831fd610270cd7ea250554"
                            "9758bf75c05a994a6d034f65f8f0e6fdcaeab1a34d4a6b4b636e070a38bce737"));
    }

    // The output length is part of BLAKE2b's parameters, so this digest differs from the first 32
    // bytes of a BLAKE2b-512 digest; cutting a longer hash would fail here.
    void blake2b256()
    {
        // BLAKE2b-256 of the empty input.
        QCOMPARE(BytesUtil::black2b256(QByteArray()).toHex(),
                 QByteArray("0e5751c026e543b2e8ab2eb06099daa1d1e5df47778f7787faab45cdf12fe3a8"));
    }

    // Bitcoin's Base58 encoding table.
    void base58_data()
    {
        QTest::addColumn<QByteArray>("hex");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QByteArray() << QString();
        // 0x61 is 97 = 1 * 58 + 39, and positions 1 and 39 of the alphabet, counted from 0, are
        // "2" and "g".
        QTest::newRow("61") << QByteArray("61") << QString("2g");
        QTest::newRow("626262") << QByteArray("626262") << QString("a3gV");
        QTest::newRow("636363") << QByteArray("636363") << QString("aPEr");
        QTest::newRow("simply a long string") << QByteArray("73696d706c792061206c6f6e6720737472696e67")
                                              << QString("2cFupjhnEsSn59qHXstmK2ffpLv2");
        QTest::newRow("address") << QByteArray("00eb15231dfceb60925886b67d065299925915aeb172c06647")
                                 << QString("1NS17iag9jJgTHD1VXjvLCEnZuQ3rJDE9L");
        QTest::newRow("516b6fcd0f") << QByteArray("516b6fcd0f") << QString("ABnLTmg");
        QTest::newRow("bf4f89001e670274dd") << QByteArray("bf4f89001e670274dd") << QString("3SEo3LWLoPntC");
        QTest::newRow("572e4794") << QByteArray("572e4794") << QString("3EFU7m");
        QTest::newRow("ecac89cad93923c02321") << QByteArray("ecac89cad93923c02321") << QString("EJDM8drfXA6uyA");
        QTest::newRow("10c8511e") << QByteArray("10c8511e") << QString("Rt5zm");
        // Leading zero bytes do not change the number being converted, so each is written as one
        // "1". In the next row two zero bytes give "11" and the value 1 gives "2".
        QTest::newRow("ten zero bytes") << QByteArray("00000000000000000000") << QString("1111111111");
        QTest::newRow("000001") << QByteArray("000001") << QString("112");
    }

    // Each row is checked in both directions. If decoding fails, the substitute "none" turns into
    // hex that matches no row, so a refusal cannot pass for the empty result that the empty row
    // expects.
    void base58()
    {
        QFETCH(QByteArray, hex);
        QFETCH(QString, text);
        QCOMPARE(BytesUtil::encBase58(QByteArray::fromHex(hex)), text);
        // Decoding is the way back, leading zero bytes included.
        QCOMPARE(BytesUtil::decBase58(text).value_or(QByteArray("none")).toHex(), hex);
        // Holds for the empty text as well, so callers that need some content must check for it
        // themselves.
        QVERIFY(BytesUtil::isBase58(text));
    }

    // The four characters Base58 leaves out, and anything outside ASCII.
    void base58RefusesOtherCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << QString("2g0");
        QTest::newRow("capital O") << QString("O2g");
        QTest::newRow("capital I") << QString("2Ig");
        QTest::newRow("small l") << QString("2gl");
        QTest::newRow("blank") << QString("2g a3gV");
        QTest::newRow("sign") << QString("2g+");
        // U+FF12 is a digit by its Unicode class but not an ASCII character, so a test based on
        // QChar::isDigit would let it through.
        QTest::newRow("full-width digit") << QString::fromUtf8("2g\xef\xbc\x92");
    }

    void base58RefusesOtherCharacters()
    {
        QFETCH(QString, text);
        QVERIFY(!BytesUtil::isBase58(text));
        // This tests the optional, not the bytes in it: a refusal has no value, whereas empty text
        // decodes to a value that is an empty array.
        QVERIFY(!BytesUtil::decBase58(text));
    }

    void hexText()
    {
        // Leading zero bytes keep both their digits, letters come out in lower case, and no 0x
        // prefix is added.
        QCOMPARE(BytesUtil::convertDataToHexStr(QByteArray::fromHex("00ff0aA0")), QString("00ff0aa0"));
        QCOMPARE(BytesUtil::convertDataToHexStr(QByteArray()), QString());
    }

    void decode0x_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("mixed case") << QString("0aFF") << QByteArray::fromHex("0aff");
        // Digits are taken in pairs from the left, so the "F" without a partner is dropped and 0a
        // remains. A single digit therefore gives no bytes at all, without an error.
        QTest::newRow("odd last digit ignored") << QString("0aF") << QByteArray::fromHex("0a");
        QTest::newRow("empty") << QString() << QByteArray();
        QTest::newRow("one digit") << QString("a") << QByteArray();
    }

    void decode0x()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(BytesUtil::decode0x(text), bytes);
    }

    // QByteArray::fromHex skips characters that are not hex, so decode0x cannot leave the check to
    // it; "0a 0b" would otherwise decode as if the space were not there.
    void decode0xRefusesNonHex_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("0x prefix") << QString("0x0a");
        QTest::newRow("letter g") << QString("0g");
        QTest::newRow("space") << QString("0a 0b");
        // The literal is split because a hex escape takes in all hex digits that follow, and the
        // "0" would become part of \x91.
        QTest::newRow("full-width digit") << QString::fromUtf8("\xef\xbc\x91" "0");
    }

    void decode0xRefusesNonHex()
    {
        QFETCH(QString, text);
        // Written as try and catch because the message is examined too, which the throws macro
        // does not allow.
        try {
            BytesUtil::decode0x(text);
            QFAIL("non-hex text was accepted");
        } catch (const CoreError &error) {
            QVERIFY(!error.message().contains(text)); // never echoes input (may be a key)
        }
    }

    void widenTo256()
    {
        const QByteArray short2 = QByteArray::fromHex("0102");
        // The two helpers pad on opposite sides: 0102 becomes 30 zero bytes and then 0102 with
        // ser256, but 0102 and then 30 zero bytes with parse256. Swapping them changes the number
        // that the 32 bytes stand for.
        QCOMPARE(BytesUtil::ser256(short2), QByteArray(30, '\0') + short2);
        QCOMPARE(BytesUtil::parse256(short2), short2 + QByteArray(30, '\0'));
        const QByteArray long33 = QByteArray(32, '\x07') + '\x09';
        // Both helpers keep the first 32 bytes of longer input, so the final 09 is lost without an
        // error.
        QCOMPARE(BytesUtil::ser256(long33), QByteArray(32, '\x07'));
        QCOMPARE(BytesUtil::parse256(long33), QByteArray(32, '\x07'));
        const QByteArray exact(32, '\x05');
        QCOMPARE(BytesUtil::ser256(exact), exact);
    }

    // The first argument is the password and the second the salt, which in BIP-39 is the word
    // "mnemonic" followed by the passphrase. The call passes no round count or output length, so
    // the function itself must use the standard's 2048 rounds and 64 bytes for the seed to match.
    void pbkdf2()
    {
        // The first BIP-39 vector's seed, as a check of the raw primitive.
        QCOMPARE(BytesUtil::pdkdf2sha512(
                         "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about",
                         "mnemonicTREZOR")
                         .toHex(),
                 QByteArray("c55257c360c07c72029aebc1b53c05ed0362ada38ead3e3e9efa3708e5349553"
                            "1f09a6987599d18264c1e1c92f2cf141630c7a3c4ab7c81b2f001698e7463b04"));
    }

    void randomBytesDiffer()
    {
        const QByteArray a = BytesUtil::randomBytes(16);
        QCOMPARE(a.size(), 16);
        // Two uniformly random 16-byte values are equal with a chance of 1 in 2^128, so a failure
        // here points to a generator that repeats itself.
        QVERIFY(a != BytesUtil::randomBytes(16));
    }
};

QTEST_GUILESS_MAIN(tst_BytesUtil)
#include "tst_bytes_util.moc"
