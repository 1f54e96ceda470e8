/*
 * Checks how a wallet record is built from words, a seed or a private key, how addresses are
 * derived and judged, and how a record is read back. One fixed mnemonic, kAbandonAbout, supplies
 * the reference values, and decode() turns the text of a record into an object so that tests can
 * compare single fields. Some cases run through both entry points: Wallet takes a private key as
 * bytes, ChainCore as hex text. Key bytes of the wrong form give an empty text, whereas text that
 * is not hex and refused words raise CoreError.
 */
#include "core/bytes_util.h"
#include "core/chain_core.h"
#include "core/core_error.h"
#include "core/key.h"
#include "core/wallet.h"

#include "wrong_key_forms.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

// The widely used BIP-39 test words. With an empty passphrase they lead to the seed spelled out in
// recordLayout(), and the golden addresses rest on them too.
const QString kAbandonAbout = QStringLiteral(
        "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about");

const QStringList kRecordKeys = {"version", "language", "mnemonic", "seed", "index",
                                 "privateKey", "publicKey", "walletAddress", "appAddress", "minerAddress"};

// Text that is not a JSON object gives an empty object here, so a broken record shows up as
// missing fields in the comparisons that follow.
QJsonObject decode(const QString &record)
{
    return QJsonDocument::fromJson(record.toUtf8()).object();
}

}

Q_DECLARE_METATYPE(Wallet::AddressProblem)

class tst_Wallet : public QObject
{
    Q_OBJECT

private slots:
    void goldenAddresses()
    {
        // Fixed results for fixed words: a change anywhere in the derivation would lead the same
        // words to other addresses, and a user restoring from words would not find the old ones.
        const QJsonObject record = decode(Wallet::generateWithWords(kAbandonAbout, QString()));
        QCOMPARE(record.value("walletAddress").toString(), QString("NQ25WdtDtzgij83tqGvSy7Q8ivk1bc7kVK"));
        QCOMPARE(record.value("appAddress").toString(), QString("AKsyyNwabanSC7sJ6gvtRMEXqo1iFG1GR2"));
        QCOMPARE(record.value("minerAddress").toString(), QString("MC1GZJzMmTJ6Gpddm1vVWjamqQyBWcRcsH"));
    }

    // One validator for every address a user types or pastes: the reason
    // it gives is the first of characters, length, version and checksum.
    void checkAddress_data()
    {
        using P = Wallet::AddressProblem;
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("version");
        QTest::addColumn<P>("problem");
        const QString alice = "NQ25WdtDtzgij83tqGvSy7Q8ivk1bc7kVK";   // the words above
        const int wallet = Wallet::WalletAddressVersion;
        QTest::newRow("wallet address") << alice << wallet << P::None;
        QTest::newRow("another wallet's") << QString("NhAFDarHwKy6sRQ5ycnUmzgMiyGr9eqbXH") << wallet << P::None;
        QTest::newRow("last character mistyped") << QString("NQ25WdtDtzgij83tqGvSy7Q8ivk1bc7kVL") << wallet
                                                 << P::ChecksumMismatch;
        QTest::newRow("second character mistyped") << QString("NR25WdtDtzgij83tqGvSy7Q8ivk1bc7kVK") << wallet
                                                   << P::ChecksumMismatch;
        // Base58 letters, the right length and the leading N all pass, so only the checksum can
        // refuse this one.
        QTest::newRow("N and 33 letters") << "N" + QString(33, 'a') << wallet << P::ChecksumMismatch;
        QTest::newRow("one short") << alice.chopped(1) << wallet << P::WrongLength;
        QTest::newRow("one more") << alice + "K" << wallet << P::WrongLength;
        QTest::newRow("empty") << QString() << wallet << P::WrongLength;
        QTest::newRow("zero inside") << "N0" + alice.mid(2) << wallet << P::NotBase58;
        QTest::newRow("capital O") << "NO" + alice.mid(2) << wallet << P::NotBase58;
        QTest::newRow("capital I") << "NI" + alice.mid(2) << wallet << P::NotBase58;
        QTest::newRow("small l") << "Nl" + alice.mid(2) << wallet << P::NotBase58;
        // No trimming happens here; addressFieldProblemKey() is the one that removes blanks.
        QTest::newRow("blank around") << " " + alice << wallet << P::NotBase58;
        // Two problems at once: the zero is reported and not the missing length, since characters
        // are judged first.
        QTest::newRow("short and not Base58") << QString("N0") << wallet << P::NotBase58;
        QTest::newRow("DApp address") << QString("AKsyyNwabanSC7sJ6gvtRMEXqo1iFG1GR2") << wallet << P::WrongVersion;
        QTest::newRow("miner address") << QString("MC1GZJzMmTJ6Gpddm1vVWjamqQyBWcRcsH") << wallet << P::WrongVersion;
        QTest::newRow("miner address, as one") << QString("MC1GZJzMmTJ6Gpddm1vVWjamqQyBWcRcsH")
                                               << int(Wallet::MinerAddressVersion) << P::None;
        QTest::newRow("first character changed") << "P" + alice.mid(1) << wallet << P::WrongVersion;
        // In Base58 a leading 1 stands for a zero byte, so the version read is 0. The text has 34
        // characters, so the length test passes and the version is what fails.
        QTest::newRow("leading zero bytes") << QString(34, '1') << wallet << P::WrongVersion;
    }

    void checkAddress()
    {
        QFETCH(QString, text);
        QFETCH(int, version);
        QFETCH(Wallet::AddressProblem, problem);
        QCOMPARE(Wallet::checkAddress(text, version), problem);
        QCOMPARE(Wallet::addressProblemKey(problem).isEmpty(), problem == Wallet::AddressProblem::None);
    }

    // What a field shows: nothing while empty, the trimmed text judged.
    void addressFieldProblemKey_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("key");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("blanks around a good one") << QString("  NQ25WdtDtzgij83tqGvSy7Q8ivk1bc7kVK ") << QString();
        // Two blanks trim to nothing, yet the field is not empty, so the user gets a message.
        // Emptiness is therefore judged before trimming.
        QTest::newRow("blanks alone") << QString("  ") << QString("address_wrong_length");
        QTest::newRow("mistyped") << QString("NQ25WdtDtzgij83tqGvSy7Q8ivk1bc7kVL") << QString("address_checksum_mismatch");
        QTest::newRow("typed on") << QString("NQ25") << QString("address_wrong_length");
        QTest::newRow("DApp address") << QString("AKsyyNwabanSC7sJ6gvtRMEXqo1iFG1GR2")
                                      << QString("address_wrong_version");
        QTest::newRow("zero inside") << QString("N0") << QString("address_not_base58");
    }

    void addressFieldProblemKey()
    {
        QFETCH(QString, field);
        QFETCH(QString, key);
        QCOMPARE(Wallet::addressFieldProblemKey(field), key);
    }

    void recordLayout()
    {
        const QString record = ChainCore::generateWithWords(kAbandonAbout, QString());
        QVERIFY(record.endsWith("\r\n"));
        // Splitting at the final CR LF leaves an empty last piece, which is taken off first. What
        // remains is the opening brace, ten fields and the closing brace, 12 lines.
        QStringList lines = record.split("\r\n");
        QCOMPARE(lines.takeLast(), QString()); // after the final CR LF
        QCOMPARE(lines.size(), 12);
        QCOMPARE(lines.first(), QString("{"));
        QCOMPARE(lines.last(), QString("}"));
        for (int i = 1; i <= 10; ++i) {
            QVERIFY2(lines.at(i).startsWith(" \"" + kRecordKeys.at(i - 1) + "\":"), qPrintable(lines.at(i)));
            QCOMPARE(lines.at(i).endsWith(','), i < 10);
            QVERIFY(!lines.at(i).contains('\n') && !lines.at(i).contains('\r'));
        }
        QCOMPARE(lines.at(1), QString(" \"version\":1,"));
        QCOMPARE(lines.at(5), QString(" \"index\":0,"));

        const QJsonObject object = decode(record);
        QCOMPARE(object.keys().size(), 10);
        QCOMPARE(object.value("language").toString(), QString("ENGLISH"));
        QCOMPARE(object.value("mnemonic").toString(), kAbandonAbout);
        QCOMPARE(object.value("seed").toString(),
                 QString("5eb00bbddcf069084889a8ab9155568165f5c453ccb85e70811aaed6f6da5fc1"
                         "9a5ac40b389cd370d086206dec8aa6c43daea6690f20ad3d8d48b2d2ce9e38e4"));
        const QString privateKey = object.value("privateKey").toString();
        // 96 hex digits are 48 bytes: a 16-byte PKCS#8 header for Ed25519, checked next, and the
        // 32 key bytes.
        QCOMPARE(privateKey.size(), 96);
        QVERIFY(privateKey.startsWith("302e020100300506032b657004220420"));
        const QString publicKey = object.value("publicKey").toString();
        // 88 digits are 44 bytes: a 12-byte header and the 32-byte key.
        QCOMPARE(publicKey.size(), 88);
        QVERIFY(publicKey.startsWith("302a300506032b6570032100"));
        QCOMPARE(publicKey, publicKey.toLower());
    }

    void seedEntryMatchesWordsEntry()
    {
        const QByteArray seed = QByteArray::fromHex("5eb00bbddcf069084889a8ab9155568165f5c453ccb85e70811aaed6f6da5fc1"
                                                    "9a5ac40b389cd370d086206dec8aa6c43daea6690f20ad3d8d48b2d2ce9e38e4");
        // Compares the whole text, so the words passed along with the seed must also end up in the
        // record unchanged.
        QCOMPARE(Wallet::generateWithSeed(seed, kAbandonAbout), Wallet::generateWithWords(kAbandonAbout, QString()));
    }

    void restoreFromPrivateKey()
    {
        // The passphrase takes part in the derivation but is not a field of the record, so
        // restoring must work from the key alone.
        const QJsonObject fromWords = decode(Wallet::generateWithWords(kAbandonAbout, "TREZOR"));
        const QString record = ChainCore::generateWithPrivateKey(fromWords.value("privateKey").toString());
        const QJsonObject fromKey = decode(record);
        QCOMPARE(fromKey.keys().size(), 10);
        for (const char *same : {"privateKey", "publicKey", "walletAddress", "appAddress", "minerAddress"})
            QCOMPARE(fromKey.value(same), fromWords.value(same));
        // These cannot be computed back from a key. toString() is empty for a missing field too,
        // so it is the count of ten above that shows they are present.
        for (const char *empty : {"language", "mnemonic", "seed"})
            QCOMPARE(fromKey.value(empty).toString(), QString());

        const std::optional<Wallet::WalletRecord> parsed = Wallet::WalletRecord::parse(record);
        QVERIFY(parsed);
        QVERIFY(parsed->mnemonic.isEmpty());
        QCOMPARE(parsed->walletAddress, fromWords.value("walletAddress").toString());
    }

    void wrongKeyFormsGiveEmptyText_data()
    {
        addWrongKeyFormRows();
    }

    void wrongKeyFormsGiveEmptyText()
    {
        QFETCH(QByteArray, key);
        QCOMPARE(Wallet::generateWithPrivateKey(key), QString());
        // Converted to hex first, so ChainCore gets readable hex and has to refuse the bytes
        // behind it.
        QCOMPARE(ChainCore::generateWithPrivateKey(BytesUtil::convertDataToHexStr(key)), QString());
    }

    void nonHexKeyIsAnError()
    {
        // The 0x prefix makes the text non-hex for ChainCore, unlike a wallet's stored key, from
        // which WalletPwdUtil removes it.
        QVERIFY_THROWS_EXCEPTION(CoreError, ChainCore::generateWithPrivateKey("0x302e"));
        QVERIFY_THROWS_EXCEPTION(CoreError, ChainCore::generateWithPrivateKey("zz"));
    }

    void refusedWordsAreAnError()
    {
        QVERIFY_THROWS_EXCEPTION(CoreError, Wallet::generateWithWords("abandon abandon", QString()));
    }

    void addressesHaveOneShape()
    {
        // The version byte comes first in the encoded address and fixes its first letter, and the
        // length is 34 whatever the key. Fifty random keys give 150 addresses to try this on.
        const QChar firsts[] = {'N', 'A', 'M'};
        for (int i = 0; i < 50; ++i) {
            Key key;
            key.fromRawPrivateKey(BytesUtil::randomBytes(32));
            const QByteArray publicKey = key.genPublicKey();
            const QString addresses[] = {Wallet::generateWalletAddress(publicKey),
                                         Wallet::generateDAppAddress(publicKey),
                                         Wallet::generateMinerAddress(publicKey)};
            for (int a = 0; a < 3; ++a) {
                QCOMPARE(addresses[a].size(), 34);
                QCOMPARE(addresses[a].at(0), firsts[a]);
            }
        }
    }

    // A mnemonic holding JSON's special characters still gives a record that
    // decodes, with the words unchanged.
    void unusualWordsKeepTheRecordReadable()
    {
        // Twelve pieces between blanks, none of them a list word, are still accepted here, whereas
        // the two words in refusedWordsAreAnError() are not.
        const QString words = QStringLiteral("a\"b c\\d e f g h i j k l m n\to");
        const QJsonObject object = decode(Wallet::generateWithWords(words, QString()));
        QCOMPARE(object.value("mnemonic").toString(), words);
        QVERIFY(!object.value("walletAddress").toString().isEmpty());
    }

    // Qt's own JSON reader drops a leading U+FEFF from every text it reads.
    void parseKeepsALeadingByteOrderMark()
    {
        const QString words = QChar(0xFEFF) + QStringLiteral("a b c d e f g h i j k l");
        const QString record = Wallet::generateWithWords(words, QString());
        const std::optional<Wallet::WalletRecord> parsed = Wallet::WalletRecord::parse(record);
        QVERIFY(parsed);
        QCOMPARE(parsed->mnemonic, words);

        // The two fields shown are enough for parse(); here the mark arrives as a JSON escape
        // instead of the raw character.
        const auto escaped = Wallet::WalletRecord::parse(R"({"publicKey":"\ufeffp","walletAddress":"\ufeffw"})");
        QVERIFY(escaped);
        QCOMPARE(escaped->publicKey, QChar(0xFEFF) + QStringLiteral("p"));
        QCOMPARE(escaped->walletAddress, QChar(0xFEFF) + QStringLiteral("w"));
    }

    void parseRefusesOtherText()
    {
        QVERIFY(!Wallet::WalletRecord::parse(QString()));
        QVERIFY(!Wallet::WalletRecord::parse("-1 word"));
        QVERIFY(!Wallet::WalletRecord::parse("{}"));
    }
};

QTEST_GUILESS_MAIN(tst_Wallet)
#include "tst_wallet.moc"
