/*
 * Signs token transfers with fixed keys and times and checks the mail text, the hashes and the
 * Ed25519 signature that come out. A mail is JSON whose body is itself JSON text holding the
 * transaction, so the tests unwrap it with bodyOf before they look at fields. The golden test
 * compares buildGolden's text with a stored file, then recomputes both hashes and verifies the
 * signature against the known public key. Other tests cover default arguments, a zero time, and
 * bad keys or data, which must give an error instead of a mail. libsodium has to be initialised
 * before any of this runs.
 */
#include "core/bytes_util.h"
#include "core/json/json_codec_ex.h"
#include "core/sign/chain_sign.h"
#include "core/sign/mail.h"
#include "core/wrong_key_forms.h"
#include "support/core_error_text.h"

#include <QFile>
#include <QTest>

#include <sodium.h>

namespace {

// RFC 8032, test 1 (the signer) and test 2 (the receiver).
const QString kSeedHex = QStringLiteral("9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60");
const QString kPublicKeyHex = QStringLiteral("d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a");
const QString kOtherSeedHex = QStringLiteral("4ccd089b28ff96da9db6c346ec114e0f5b8a319f35aba624da8cf6ed4fb8a6fb");
// Goes in front of a raw seed to form the accepted key text: 32 digits here plus 64 of seed make
// 96.
const QString kPkcs8Prefix = QStringLiteral("302e020100300506032b657004220420");
const QString kKeyHex = kPkcs8Prefix + kSeedHex;
// The address that belongs to kSeedHex. Signing checks that key and sender match, so changing one
// without the other makes the transfers fail.
const QString kFrom = QStringLiteral("NajWP9d2YyU6LRbeQYFRnyvNQVaQ1BCGTu");
const QString kTo = QStringLiteral("NhAFDarHwKy6sRQ5ycnUmzgMiyGr9eqbXH");

// Compared as text, so the member order and the absence of spaces matter as much as the values.
const QString kDefaultContext = QStringLiteral(
    "{\"instanceType\":\"Token\",\"eventType\":\"TOKEN_TRANSFER\",\"referrerInstance\":1,\"referrerTx\":\"\","
    "\"crossToInstance\":1,\"data\":\"\",\"txMark\":{\"clientName\":\"\",\"osName\":\"\"}}");

QDateTime at(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

// The data of a full-node payment, as a screen would hand it over.
class PaymentData : public JsonEncodable
{
public:
    JsonValue toJsonValue() const override
    {
        // The literal is split after \xf6 because d and e are hex digits too and would otherwise
        // be read as part of the escape. The mix of integer, non-ASCII text, real and null puts
        // several kinds of value through the context encoding.
        return JsonValue::Map{{"indexId", 17}, {"nodeName", QStringLiteral("n\xf6" "de")}, {"ratio", 0.5},
                              {"note", nullptr}};
    }
    QString className() const override { return QStringLiteral("PaymentData"); }
};

// The texts depend on these exact arguments; changing one means the stored file no longer matches.
// A name other than "transfer" or "operation" gets the cross-instance mail.
QString buildGolden(const QString &name)
{
    if (name == QLatin1String("transfer")) {
        return ChainSign::signTxSendToken(kFrom, 1000000, kKeyHex, 1, at(1700000000123), 2500000000, kTo, 1, 7,
                                          {.remarks = QStringLiteral("caf\xe9 \"golden\" it's \x4e2d"),
                                           .txType = TxType::TRANSFER});
    }
    if (name == QLatin1String("operation")) {
        // 10^30 is far above the 64-bit limit of about 9.2 * 10^18, so this case needs the amount
        // to stay a BigInteger all the way into the JSON.
        return ChainSign::signTxSendToken(kFrom, 2000000, kKeyHex, 4, at(1700000000456), BigInteger::pow10(30),
                                          QStringLiteral("INSTANCE"), 2, 12,
                                          {.contextData = JsonValue(std::make_shared<PaymentData>()),
                                           .instance = 4,
                                           .instanceType = InstanceType::DApp,
                                           .toInstance = 4,
                                           .txEventType = TxEventType::FULLNODE_PAYTOVC});
    }
    return ChainSign::signTxSendToken(kFrom, 1000000, kKeyHex, 3, at(1700000000789), 1,
                                      QStringLiteral("TRANSFER_CROSS_OUT"), 5, 2,
                                      {.instance = 3, .toInstance = 9, .txType = TxType::TRANSFER_CROSS_OUT});
}

// Returns a null string when the file can't be opened, which the golden test rejects before it
// compares anything. CORVID_SOURCE_DIR must be a string literal, as it is joined to the path at
// compile time.
QString fixture(const QString &name)
{
    QFile file(QStringLiteral(CORVID_SOURCE_DIR "/tests/core/sign/golden/%1_mail.json").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

Tx_d bodyOf(const QString &mailJson)
{
    // Decodes twice: the outer pass yields the mail with its body as a plain string, the inner one
    // parses that string into the transaction.
    return Tx_d::fromJson(JsonCodecEx::decode(Mail::fromJson(JsonCodecEx::decode(mailJson)).body));
}

QString transfer(const QString &keyHex, const QString &from, const QDateTime &time, const QString &remarks = {})
{
    return ChainSign::signTxSendToken(from, 1000000, keyHex, 1, time, 2500000000, kTo, 1, 7,
                                      {.remarks = remarks});
}

} // namespace

class tst_ChainSign : public QObject
{
    Q_OBJECT

private slots:
    // sodium_init returns 0 the first time, 1 if it was already done and -1 on failure, hence the
    // test for >= 0. A failure here keeps the other tests from running.
    void initTestCase() { QVERIFY(sodium_init() >= 0); }

    // Fixed key, inputs and time give one fixed mail text, down to the byte.
    void golden_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("transfer with remarks") << "transfer";
        QTest::newRow("instance operation with context data") << "operation";
        QTest::newRow("cross-instance transfer") << "cross";
    }

    void golden()
    {
        QFETCH(QString, name);
        const QString expected = fixture(name);
        QVERIFY(!expected.isEmpty());
        const QString mailJson = buildGolden(name);
        QCOMPARE(mailJson, expected);

        const Mail mail = Mail::fromJson(JsonCodecEx::decode(mailJson));
        // toHash works from the fields read back, so this also shows that decoding lost nothing
        // the hash covers.
        QCOMPARE(mail.toHash(), mail.hash);
        Tx_d tx = bodyOf(mailJson);
        // Hash and sign texts show the output as it was at hashing time: not yet set.
        QVERIFY(tx.output);
        tx.output.reset();
        QVERIFY(tx.toHashString().startsWith(QLatin1String("Tx{output=null, ")));
        QCOMPARE(tx.encodeHashString(), tx.hash);

        // senderSign = "0x" + 64 signature bytes + the signer's 32-byte public key,
        // an Ed25519 signature of the BLAKE2b-256 digest of the sign text.
        QCOMPARE(tx.senderSign.size(), 194);
        // The "0x" must go first: its 0 would count as a hex digit and shift the offsets. The 192
        // digits left give 96 bytes, with the signature at 0 to 63 and the key from 64 on.
        const QByteArray signAndKey = QByteArray::fromHex(tx.senderSign.mid(2).toLatin1());
        QCOMPARE(BytesUtil::convertDataToHexStr(signAndKey.mid(64)), kPublicKeyHex);
        const QByteArray digest = BytesUtil::black2b256(tx.toSenderSignString().toUtf8());
        QCOMPARE(crypto_sign_verify_detached(reinterpret_cast<const unsigned char *>(signAndKey.constData()),
                                             reinterpret_cast<const unsigned char *>(digest.constData()),
                                             size_t(digest.size()),
                                             reinterpret_cast<const unsigned char *>(signAndKey.constData() + 64)),
                 0);
    }

    // Only the remarks are passed on, and they are empty, so the type, context, version and gas
    // type seen here are the defaults.
    void defaultsWithoutNamedArguments()
    {
        const Tx_d tx = bodyOf(transfer(kKeyHex, kFrom, at(1700000000000)));
        QCOMPARE(tx.context, kDefaultContext);
        QCOMPARE(tx.txType, qint64(11));
        QCOMPARE(tx.remarks, QString());
        QCOMPARE(tx.version, qint64(2));
        QCOMPARE(tx.gasType, qint64(1));
        QCOMPARE(tx.timestamp, qint64(1700000000000));
    }

    void crossInstanceTransfer()
    {
        const Tx_d tx = bodyOf(buildGolden(QStringLiteral("cross")));
        QCOMPARE(tx.to, QStringLiteral("TRANSFER_CROSS_OUT"));
        QCOMPARE(tx.txType, qint64(13));
        const JsonValue context = JsonCodecEx::decode(tx.context);
        QCOMPARE(context.member("referrerInstance")->toInteger(), qint64(3));
        QCOMPARE(context.member("crossToInstance")->toInteger(), qint64(9));
    }

    void epochMeansNow()
    {
        // Time 0 is replaced by the current time, which can't be known exactly; reading the clock
        // before and after the call gives the range it must fall in.
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        const Tx_d tx = bodyOf(transfer(kKeyHex, kFrom, at(0)));
        const qint64 after = QDateTime::currentMSecsSinceEpoch();
        QVERIFY(tx.timestamp >= before && tx.timestamp <= after);
    }

    void remarksAreSigned()
    {
        // Key and time are the same in both, and Ed25519 signatures are deterministic, so a
        // difference can only come from the remarks.
        const Tx_d a = bodyOf(transfer(kKeyHex, kFrom, at(1700000000000), QStringLiteral("a")));
        const Tx_d b = bodyOf(transfer(kKeyHex, kFrom, at(1700000000000), QStringLiteral("b")));
        QVERIFY(a.hash != b.hash);
        QVERIFY(a.senderSign != b.senderSign);
    }

    // A key that is not the sender's, or not a key at all, never signs and
    // never yields a mail; the failure names no key material.
    void badKeyTextFailsBeforeAnyMail_data()
    {
        QTest::addColumn<QString>("keyHex");
        QTest::addColumn<QString>("from");
        // Replacing two digits keeps the length right, so the bad digits are the one thing wrong.
        // The last two rows use well-formed keys and fail because key and address don't belong
        // together.
        QTest::newRow("not hexadecimal") << "zz" + kKeyHex.mid(2) << kFrom;
        QTest::newRow("0x prefix") << "0x" + kKeyHex << kFrom;
        QTest::newRow("key of another wallet") << kPkcs8Prefix + kOtherSeedHex << kFrom;
        QTest::newRow("sender of another wallet") << kKeyHex << kTo;
    }

    void badKeyTextFailsBeforeAnyMail()
    {
        QFETCH(QString, keyHex);
        QFETCH(QString, from);
        QString mail;
        // mail is assigned only if transfer returns, so it stays empty when signing throws.
        const QString message = coreErrorText([&] { mail = transfer(keyHex, from, at(1700000000000)); });
        QVERIFY(mail.isEmpty());
        QVERIFY(!message.isEmpty());
        // Sixteen digits are the first 8 bytes of a seed; ignoring case also catches a key printed
        // in capitals.
        QVERIFY(!message.contains(kSeedHex.left(16), Qt::CaseInsensitive));
        QVERIFY(!message.contains(kOtherSeedHex.left(16), Qt::CaseInsensitive));
    }

    void wrongKeyFormFailsBeforeAnyMail_data() { addWrongKeyFormRows(); }

    void wrongKeyFormFailsBeforeAnyMail()
    {
        // The shared rows must supply a QByteArray column called "key". The raw bytes are turned
        // into hex here, so these keys fail on their form and not on their digits.
        QFETCH(QByteArray, key);
        QString mail;
        const QString message = coreErrorText(
            [&] { mail = transfer(BytesUtil::convertDataToHexStr(key), kFrom, at(1700000000000)); });
        QVERIFY(mail.isEmpty());
        QCOMPARE(message, QStringLiteral("The private key is not an Ed25519 PKCS#8 key"));
    }

    void keylessSigningFails()
    {
        const Key empty;
        // sign reports a missing key through an empty result, while signHexString and newTx throw,
        // so callers of sign must test what they get.
        QVERIFY(!ChainSign::sign(QStringLiteral("text"), empty));
        QVERIFY_THROWS_EXCEPTION(CoreError, ChainSign::signHexString(QStringLiteral("text"), empty));
        QVERIFY_THROWS_EXCEPTION(
            CoreError, ChainSign::newTx(TxType::TRANSFER, 1, 1, kFrom, kTo, 1, 1, 1, {}, {}, {},
                                        ChainSign::newTransferContext(1), QString(), 1700000000000, empty));
    }

    void contextDataErrorsReachTheCaller()
    {
        // JSON has no way to write NaN, so encoding the context data fails and the error must pass
        // through signTxSendToken.
        QVERIFY_THROWS_EXCEPTION(
            CoreError, ChainSign::signTxSendToken(kFrom, 1, kKeyHex, 1, at(1700000000000), 1, kTo, 1, 1,
                                                  {.contextData = JsonValue::Map{{"n", std::nan("")}}}));
    }
};

QTEST_APPLESS_MAIN(tst_ChainSign)
#include "tst_chain_sign.moc"
