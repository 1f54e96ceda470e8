/*
 * Checks Ed25519 key derivation, key encodings and signing against published vectors and fixed
 * inputs. Derivation starts with a master node made from a seed and adds one hardened child at a
 * time, while the node carries its chain code, depth, version and path text along. Key is then
 * tested as a holder of several forms: the 33-byte public key of the derivation, raw 32-byte keys,
 * and the DER encodings. The forms are not interchangeable, and signing takes the DER private key.
 * The tests share no state, so they can run in any order.
 */
#include "core/bip44.h"
#include "core/core_error.h"
#include "core/hd_key_generator.h"
#include "core/key.h"

#include "wrong_key_forms.h"

#include <QTest>

#include <sodium.h>

namespace {

// fromHex() skips characters that are not hexadecimal digits, so a mistyped digit shortens the
// value instead of raising an error.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

}

class tst_HdKey : public QObject
{
    Q_OBJECT

private slots:
    // SLIP-0010 ed25519 test vectors 1 and 2: chain code, private key and
    // public key at every step of the path.
    void slip10_data()
    {
        QTest::addColumn<QByteArray>("seed");
        // Indexes are given without the hardened offset of 2^31: the step 0H is written as 0.
        QTest::addColumn<QList<uint>>("path");
        QTest::addColumn<QByteArray>("chainCode");
        QTest::addColumn<QByteArray>("privateKey");
        // 33 bytes: a leading zero byte, then the 32 bytes of the Ed25519 key.
        QTest::addColumn<QByteArray>("publicKey");

        const QByteArray seed1 = hex("000102030405060708090a0b0c0d0e0f");
        // An empty path leaves the loop in slip10() without a step, so this row checks the master
        // node alone.
        QTest::newRow("1: m") << seed1 << QList<uint>{}
            << hex("90046a93de5380a72b5e45010748567d5ea02bbf6522f979e05c0d8d8ca9fffb")
            << hex("2b4be7f19ee27bbf30c667b642d5f4aa69fd169872f8fc3059c08ebae2eb19e7")
            << hex("00a4b2856bfec510abab89753fac1ac0e1112364e7d250545963f135f2a33188ed");
        QTest::newRow("1: m/0H") << seed1 << QList<uint>{0}
            << hex("8b59aa11380b624e81507a27fedda59fea6d0b779a778918a2fd3590e16e9c69")
            << hex("68e0fe46dfb67e368c75379acec591dad19df3cde26e63b93a8e704f1dade7a3")
            << hex("008c8a13df77a28f3445213a0f432fde644acaa215fc72dcdf300d5efaa85d350c");
        QTest::newRow("1: m/0H/1H") << seed1 << QList<uint>{0, 1}
            << hex("a320425f77d1b5c2505a6b1b27382b37368ee640e3557c315416801243552f14")
            << hex("b1d0bad404bf35da785a64ca1ac54b2617211d2777696fbffaf208f746ae84f2")
            << hex("001932a5270f335bed617d5b935c80aedb1a35bd9fc1e31acafd5372c30f5c1187");
        QTest::newRow("1: m/0H/1H/2H") << seed1 << QList<uint>{0, 1, 2}
            << hex("2e69929e00b5ab250f49c3fb1c12f252de4fed2c1db88387094a0f8c4c9ccd6c")
            << hex("92a5b23c0b8a99e37d07df3fb9966917f5d06e02ddbd909c7e184371463e9fc9")
            << hex("00ae98736566d30ed0e9d2f4486a64bc95740d89c7db33f52121f8ea8f76ff0fc1");
        QTest::newRow("1: m/0H/1H/2H/2H") << seed1 << QList<uint>{0, 1, 2, 2}
            << hex("8f6d87f93d750e0efccda017d662a1b31a266e4a6f5993b15f5c1f07f74dd5cc")
            << hex("30d1dc7e5fc04c31219ab25a27ae00b50f6fd66622f6e9c913253d6511d1e662")
            << hex("008abae2d66361c879b900d204ad2cc4984fa2aa344dd7ddc46007329ac76c429c");
        QTest::newRow("1: m/0H/1H/2H/2H/1000000000H") << seed1 << QList<uint>{0, 1, 2, 2, 1000000000}
            << hex("68789923a0cac2cd5a29172a475fe9e0fb14cd6adb5ad98a3fa70333e7afa230")
            << hex("8f94d394a8e8fd6b1bc2f3f49f5c47e385281d5c17e65324b0f62483e37e8793")
            << hex("003c24da049451555d51a7014a37337aa4e12d41e485abccfa46b47dfb2af54b7a");

        // The two literals join to 40 + 24 = 64 bytes, against the 16 bytes of the first seed.
        const QByteArray seed2 = hex("fffcf9f6f3f0edeae7e4e1dedbd8d5d2cfccc9c6c3c0bdbab7b4b1aeaba8a5a29f9c999693908d8a"
                                     "8784817e7b7875726f6c696663605d5a5754514e4b484542");
        QTest::newRow("2: m") << seed2 << QList<uint>{}
            << hex("ef70a74db9c3a5af931b5fe73ed8e1a53464133654fd55e7a66f8570b8e33c3b")
            << hex("171cb88b1b3c1db25add599712e36245d75bc65a1a5c9e18d76f9f2b1eab4012")
            << hex("008fe9693f8fa62a4305a140b9764c5ee01e455963744fe18204b4fb948249308a");
        QTest::newRow("2: m/0H") << seed2 << QList<uint>{0}
            << hex("0b78a3226f915c082bf118f83618a618ab6dec793752624cbeb622acb562862d")
            << hex("1559eb2bbec5790b0c65d8693e4d0875b1747f4970ae8b650486ed7470845635")
            << hex("0086fab68dcb57aa196c77c5f264f215a112c22a912c10d123b0d03c3c28ef1037");
        // 2147483647 is 2^31 - 1, the largest index a step can take. With the hardened offset it
        // becomes 0xffffffff, which still fits 32 bits, so the path needs an unsigned type.
        QTest::newRow("2: m/0H/2147483647H") << seed2 << QList<uint>{0, 2147483647}
            << hex("138f0b2551bcafeca6ff2aa88ba8ed0ed8de070841f0c4ef0165df8181eaad7f")
            << hex("ea4f5bfe8694d8bb74b7b59404632fd5968b774ed545e810de9c32a4fb4192f4")
            << hex("005ba3b9ac6e90e83effcd25ac4e58a1365a9e35a3d3ae5eb07b9e4d90bcf7506d");
        QTest::newRow("2: m/0H/2147483647H/1H") << seed2 << QList<uint>{0, 2147483647, 1}
            << hex("73bd9fff1cfbde33a1b846c27085f711c0fe2d66fd32e139d3ebc28e5a4a6b90")
            << hex("3757c7577170179c7868353ada796c839135b3d30554bbb74a4b1e4a5a58505c")
            << hex("002e66aa57069c86cc18249aecf5cb5a9cebbfd6fadeab056254763874a9352b45");
        QTest::newRow("2: m/0H/2147483647H/1H/2147483646H") << seed2 << QList<uint>{0, 2147483647, 1, 2147483646}
            << hex("0902fe8a29f9140480a00ef244bd183e8a13288e4412d8389d140aac1794825a")
            << hex("5837736c89570de861ebc173b1086da4f505d4adb387c6a1b1342d5e4ac9ec72")
            << hex("00e33c0f7d81d843c572275f287498e8d408654fdf0d1e065b84e2e6f157aab09b");
        QTest::newRow("2: m/0H/2147483647H/1H/2147483646H/2H") << seed2 << QList<uint>{0, 2147483647, 1, 2147483646, 2}
            << hex("5d70af781f3a37b829f0d060924d5e960bdc02e85423494afc0b1a41bbe196d4")
            << hex("551d333177df541ad876a60ea71f00447931c0a9da16f227c11ea080d7391b8d")
            << hex("0047150c75db263559a70d5778bf36abbab30fb061ad69f69ece61a72b0cfa4fc0");
    }

    void slip10()
    {
        QFETCH(QByteArray, seed);
        QFETCH(QList<uint>, path);
        QFETCH(QByteArray, chainCode);
        QFETCH(QByteArray, privateKey);
        QFETCH(QByteArray, publicKey);

        // Each row derives again from the seed, so a fault in one step also breaks the deeper rows
        // of that seed. The shallowest failing row points to the step at fault.
        HdKeyPairx node = HdKeyGenerator::getMasterKeyPairFromSeed(seed, KeyVersion(), CoinType());
        QByteArray expectedPath("m");
        for (uint index : path) {
            node = HdKeyGenerator::getChildKeyPair(node, index);
            // The row names write H for a hardened step, the path text an apostrophe: {0, 1} gives
            // "m/0'/1'".
            expectedPath += '/' + QByteArray::number(index) + '\'';
        }
        // Compared as hexadecimal so that a failure prints readable text instead of raw bytes.
        QCOMPARE(node.privateKey.chainCode.toHex(), chainCode.toHex());
        QCOMPARE(node.privateKey.key.toHex(), privateKey.toHex());
        QCOMPARE(node.publicKey.key.toHex(), publicKey.toHex());
        // Both halves of a node carry the same chain code.
        QCOMPARE(node.publicKey.chainCode, node.privateKey.chainCode);
        // The depth counts steps from the master node, which has depth 0.
        QCOMPARE(node.privateKey.depth, int(path.size()));
        QCOMPARE(node.publicKey.depth, int(path.size()));
        // The version strings come from the default KeyVersion and must pass unchanged through the
        // child steps.
        QCOMPARE(node.privateKey.version, QString("0x0488ADE4"));
        QCOMPARE(node.publicKey.version, QString("0x0488B21E"));
        QCOMPARE(node.path, expectedPath);
    }

    void walletPath()
    {
        const QByteArray seed = hex("000102030405060708090a0b0c0d0e0f");
        // The root already includes four hardened steps. The child call below is given no index
        // and adds a fifth step, 0'.
        const HdKeyPairx root = Bip44::getRootKeyPairFromSeed(seed, KeyVersion(), CoinType());
        QCOMPARE(root.path, QByteArray("m/44'/902'/0'/0'"));
        const HdKeyPairx node = Bip44::getChildKeyPair(root);
        QCOMPARE(node.path, QByteArray("m/44'/902'/0'/0'/0'"));
        QCOMPARE(node.privateKey.depth, 5);
        // The shortcut without intermediate public keys reaches the same key.
        QCOMPARE(Bip44::walletPrivateKey(seed), node.privateKey.key);
    }

    // SLIP-0010 defines only hardened derivation for Ed25519, so a request for another kind must
    // throw instead of returning some key.
    void onlyHardenedSteps()
    {
        const QByteArray seed = hex("000102030405060708090a0b0c0d0e0f");
        CoinType soft;
        soft.hardened = false;
        // Making the master node with the soft coin type is still allowed; the refusal comes with
        // the first child step.
        const HdKeyPairx master = HdKeyGenerator::getMasterKeyPairFromSeed(seed, KeyVersion(), soft);
        QVERIFY_THROWS_EXCEPTION(CoreError, HdKeyGenerator::getChildKeyPair(master, 0));
        // The shortcut does not hand out a full node, so it has to refuse the soft type on its own
        // account.
        QVERIFY_THROWS_EXCEPTION(CoreError, Bip44::walletPrivateKey(seed, soft));
        const HdKeyPairx hard = HdKeyGenerator::getMasterKeyPairFromSeed(seed, KeyVersion(), CoinType());
        // 0x80000000 is 2^31, one more than the largest index accepted in slip10_data(). Adding
        // the hardened offset to it would wrap around to 0 in 32 bits.
        QVERIFY_THROWS_EXCEPTION(CoreError, HdKeyGenerator::getChildKeyPair(hard, 0x80000000u));
    }

    void pathText()
    {
        // An empty parent stands for the start of a path, so "m" is put in front.
        QCOMPARE(HdKeyGenerator::getPath(QByteArray(), 44, true), QByteArray("m/44'"));
        // This function only writes text: without the hardened flag it drops the apostrophe and
        // does not throw, unlike the derivation itself.
        QCOMPARE(HdKeyGenerator::getPath("m/44'", 902, false), QByteArray("m/44'/902"));
    }

    // RFC 8410's example Ed25519 key pair.
    void derForms()
    {
        // 48 bytes: a fixed header of 16 and the raw private key of 32, which is why mid(16) below
        // yields the raw key.
        const QByteArray pkcs8 = QByteArray::fromBase64("MC4CAQAwBQYDK2VwBCIEINTuctv5E1hK1bbY8fdp+K06/nwoy/HU++CXqI9EdVhC");
        // 44 bytes: a fixed header of 12 and the raw public key of 32.
        const QByteArray spki = QByteArray::fromBase64("MCowBQYDK2VwAyEAGb9ECWmEzf6FQbrBZ9w7lshQhqowtrbLDFw4rXAxZuE=");
        Key key;
        key.fromRawPrivateKey(pkcs8.mid(16));
        QCOMPARE(key.genPrivateKey().toHex(), pkcs8.toHex());
        QCOMPARE(key.genPublicKey().toHex(), spki.toHex());
        // The header is compared separately with literal bytes. It is the same for any Ed25519 key
        // in this form, because the lengths inside it never vary.
        QCOMPARE(key.genPrivateKey().left(16).toHex(), QByteArray("302e020100300506032b657004220420"));
        QCOMPARE(key.genPublicKey().left(12).toHex(), QByteArray("302a300506032b6570032100"));
        QCOMPARE(key.rawPublicKey(), spki.mid(12));
        QVERIFY(Key::isPkcs8Key(pkcs8));
    }

    // ed25519Keypair() and fromRawPrivateKey() fill the holder differently. The first gives the
    // 33-byte public key and leaves the raw private key empty; the second gives a public key of 32
    // bytes.
    void keyHolderForms()
    {
        const QByteArray seed(32, '\x11');
        Key derivation;
        derivation.ed25519Keypair(seed);
        QCOMPARE(derivation.privateKey(), seed);
        QCOMPARE(derivation.publicKey().size(), 33);
        QCOMPARE(derivation.publicKey().at(0), '\0');
        QVERIFY(derivation.rawPrivateKey().isEmpty());

        Key raw;
        raw.fromRawPrivateKey(seed);
        // Dropping the leading zero byte must leave exactly the raw public key, so both ways
        // compute the same point.
        QCOMPARE(raw.publicKey(), derivation.publicKey().mid(1));
        QCOMPARE(raw.rawPublicKey(), raw.publicKey());

        // 31 and 33 bytes lie on either side of the only accepted length, 32. Both calls throw
        // instead of padding or cutting the input.
        QVERIFY_THROWS_EXCEPTION(CoreError, Key().ed25519Keypair(QByteArray(31, '\1')));
        QVERIFY_THROWS_EXCEPTION(CoreError, Key().fromRawPrivateKey(QByteArray(33, '\1')));
    }

    // RFC 8032 section 7.1, tests 1 to 3.
    void rfc8032_data()
    {
        QTest::addColumn<QByteArray>("secret");
        QTest::addColumn<QByteArray>("publicKey");
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QByteArray>("signature");
        // The empty message is a valid input and must still be signed.
        QTest::newRow("test 1")
            << hex("9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60")
            << hex("d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a") << QByteArray()
            << hex("e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901555fb8821590a33bacc61e39701cf9b46bd25bf5f0595bbe24655141438e7a100b");
        QTest::newRow("test 2")
            << hex("4ccd089b28ff96da9db6c346ec114e0f5b8a319f35aba624da8cf6ed4fb8a6fb")
            << hex("3d4017c3e843895a92b70aa74d1b7ebc9c982ccf2ec4968cc0cd55f12af4660c") << hex("72")
            << hex("92a009a9f0d4cab8720e820b5f642540a2b27b5416503f8fb3762223ebdb69da085ac1e43e15996e458f3613d0f11d8c387b2eaeb4302aeeb00d291612bb0c00");
        QTest::newRow("test 3")
            << hex("c5aa8df43f9f837bedb7442f31dcb7b166d38535076f094b85ce3a2e0b4458f7")
            << hex("fc51cd8e6218a1a38da47ed00230f0580816ed13ba3303ac5deb911548908025") << hex("af82")
            << hex("6291d657deec24024827e69c3abe01a30ce548a284743a445e3680d7db5ac3ac18ff9b538d16f290ae67f760984dc6594a7c15e9716ed28dc027beceea1ec40a");
    }

    void rfc8032()
    {
        QFETCH(QByteArray, secret);
        QFETCH(QByteArray, publicKey);
        QFETCH(QByteArray, message);
        QFETCH(QByteArray, signature);

        Key raw;
        raw.fromRawPrivateKey(secret);
        QCOMPARE(raw.rawPublicKey().toHex(), publicKey.toHex());

        Key signer;
        // The signer receives nothing but the DER private key, so the public key at the end of its
        // answer must come from that key.
        signer.setPrivateKey(raw.genPrivateKey());
        const std::optional<QByteArray> signed96 = signer.sign(message);
        // QVERIFY leaves the test when the optional is empty, so the lines below only dereference
        // a real value.
        QVERIFY(signed96);
        // 96 bytes are the 64-byte signature followed by the 32-byte raw public key.
        QCOMPARE(signed96->size(), 96);
        QCOMPARE(signed96->left(64).toHex(), signature.toHex());
        QCOMPARE(signed96->mid(64).toHex(), publicKey.toHex());
        // libsodium returns 0 for a valid signature. This confirms that the first 64 bytes work as
        // a detached signature for an outside verifier that ignores the rest.
        QCOMPARE(crypto_sign_verify_detached(reinterpret_cast<const unsigned char *>(signed96->constData()),
                                             reinterpret_cast<const unsigned char *>(message.constData()),
                                             size_t(message.size()),
                                             reinterpret_cast<const unsigned char *>(publicKey.constData())),
                 0);
    }

    void signRefusesOtherForms_data()
    {
        // The rows come from the shared header and fill the "key" column fetched below.
        addWrongKeyFormRows();
    }

    void signRefusesOtherForms()
    {
        QFETCH(QByteArray, key);
        Key holder;
        // Setting a key of a wrong form must not throw; the form is judged when signing.
        holder.setPrivateKey(key);
        // The refusal is an empty optional, not a CoreError as with wrong lengths in
        // keyHolderForms(), so callers have to check the result.
        QVERIFY(!holder.sign("message"));
    }
};

// Provides a QCoreApplication without a GUI, so no display is needed. The .moc include after it is
// required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(tst_HdKey)
#include "tst_hd_key.moc"
