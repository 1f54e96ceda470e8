/*
 * Checks the path from entropy to mnemonic words and from words to the 64-byte seed, along with
 * the word list and the checksum. The list is process-wide state, so order matters: Qt Test runs
 * the slots in the order they are declared, the first two need the list empty, and
 * loadsTheShippedList() fills it for those that follow. A later test that needs the list fails
 * when it is run alone. Making words and checking the checksum depend on the list, while deriving
 * a seed does not.
 */
#include "core/core_error.h"
#include "core/mnemonic_generator.h"

#include "bip39_vectors.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// The macro must expand to a string literal, since it is joined with "/assets" at compile time.
const QString kAssets = QStringLiteral(CORVID_SOURCE_DIR "/assets");

QString repeatWords(const QString &word, int count, const QString &separator = QStringLiteral(" "))
{
    QStringList words;
    for (int i = 0; i < count; ++i)
        words << word;
    return words.join(separator);
}

// Creates the folder first because opening a QFile does not create missing directories. The file
// is closed when the function returns, so its content is written out before loadLanguage() reads
// it.
bool writeList(const QTemporaryDir &dir, const QByteArray &content)
{
    QDir(dir.path()).mkpath("wordlists");
    QFile file(dir.filePath("wordlists/english.txt"));
    // A failed write returns -1 and never equals the size, while empty content passes with 0 == 0,
    // as the blank list needs.
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

}

class tst_MnemonicGenerator : public QObject
{
    Q_OBJECT

private slots:
    // Runs first, while the process-wide list is still empty.
    void newWordsNeedTheList()
    {
        QVERIFY(MnemonicGenerator::dictionaryWords().isEmpty());
        QVERIFY_THROWS_EXCEPTION(CoreError, MnemonicGenerator::getWords());
        // Sixteen bytes are a valid length, so the exception can only come from the missing list.
        // A wrong length gives an empty text instead, see entropyLengths().
        QVERIFY_THROWS_EXCEPTION(CoreError, MnemonicGenerator::getWordsFromSeed(QByteArray(16, '\0')));
    }

    void unreadableListKeepsThePreviousOne()
    {
        QTemporaryDir empty;
        QCOMPARE(MnemonicGenerator::loadLanguage(empty.path()), 0); // missing
        QTemporaryDir blank;
        QVERIFY(writeList(blank, QByteArray()));
        QCOMPARE(MnemonicGenerator::loadLanguage(blank.path()), 0);
        QTemporaryDir broken;
        // The bytes 0xff and 0xfe never occur in UTF-8. One bad line rejects the whole file,
        // although "abandon" before it is readable.
        QVERIFY(writeList(broken, QByteArray("abandon\n\xff\xfe\n")));
        QCOMPARE(MnemonicGenerator::loadLanguage(broken.path()), 0);
        // None of the three failed loads may leave words behind. The previous list is the empty
        // one here.
        QVERIFY(MnemonicGenerator::dictionaryWords().isEmpty());
    }

    void loadsTheShippedList()
    {
        QCOMPARE(MnemonicGenerator::loadLanguage(kAssets), 1);
        // The 2048 entries are 2^11, so one word stands for 11 bits.
        const QStringList words = MnemonicGenerator::dictionaryWords();
        // The file's final line feed adds no empty word.
        QCOMPARE(words.size(), 2048);
        QCOMPARE(words.first(), QString("abandon"));
        QCOMPARE(words.last(), QString("zoo"));
        QVERIFY(!MnemonicGenerator::isDictionaryWord(QString()));
        QVERIFY(MnemonicGenerator::isDictionaryWord("zoo"));
        // The lookup is case-sensitive.
        QVERIFY(!MnemonicGenerator::isDictionaryWord("Zoo"));
        QCOMPARE(MnemonicGenerator::getLanguageName(), QString("ENGLISH"));
    }

    void vectors_data()
    {
        QTest::addColumn<QByteArray>("entropy");
        QTest::addColumn<QString>("mnemonic");
        QTest::addColumn<QByteArray>("seed");
        for (const Bip39Vector &v : kBip39Vectors) {
            const QByteArray entropy = QByteArray::fromHex(v.entropy);
            // The row name is the first 8 hexadecimal digits and the length: 16 zero bytes give
            // "00000000/16". The length keeps entropies with equal beginnings apart.
            QTest::addRow("%s/%d", QByteArray(v.entropy).left(8).constData(), int(entropy.size()))
                    << entropy << QString(v.mnemonic) << QByteArray::fromHex(v.seed);
        }
    }

    void vectors()
    {
        QFETCH(QByteArray, entropy);
        QFETCH(QString, mnemonic);
        QFETCH(QByteArray, seed);
        QCOMPARE(MnemonicGenerator::getWordsFromSeed(entropy), mnemonic);
        // The seed depends on the passphrase as well; the expected values belong to "TREZOR".
        QCOMPARE(MnemonicGenerator::getSeedFromWordlist(mnemonic, "TREZOR"), seed);
        QVERIFY(MnemonicGenerator::isChecksumValid(mnemonic));
    }

    // One mistyped list word almost always breaks the checksum; forms that
    // are not a mnemonic never pass.
    void checksum_data()
    {
        QTest::addColumn<QString>("words");
        QTest::addColumn<bool>("valid");
        const QString abandon11 = QString("abandon ").repeated(11);
        // Twelve words hold 132 bits, 128 of entropy and 4 of checksum. For 16 zero bytes the
        // checksum is 3, which makes the last word entry 3, "about". Ending in entry 0, "abandon",
        // claims a checksum of 0 and fails.
        QTest::newRow("last word changed") << abandon11 + "abandon" << false;
        QTest::newRow("first word changed") << "ability " + QString("abandon ").repeated(10) + "about" << false;
        // The words are the same as in a valid mnemonic, only the last two have changed places, so
        // the order counts too.
        QTest::newRow("two words swapped")
                << "legal winner thank year wave sausage worth useful legal winner yellow thank" << false;
        QTest::newRow("word not in the list") << abandon11 + "abouts" << false;
        QTest::newRow("11 words") << QString("abandon ").repeated(10) + "about" << false;
        // The checksum needs a standard length, so 13 words fail here although checkWords()
        // accepts them in wordCounts().
        QTest::newRow("13 words") << abandon11 + "abandon about" << false;
        QTest::newRow("double space") << QString("abandon ").repeated(10) + " abandon about" << false;
        QTest::newRow("empty") << QString() << false;
        // Generated while the table is built, which works because the list was loaded by an
        // earlier test.
        QTest::newRow("new words") << MnemonicGenerator::getWords() << true;
    }

    void checksum()
    {
        QFETCH(QString, words);
        QFETCH(bool, valid);
        QCOMPARE(MnemonicGenerator::isChecksumValid(words), valid);
    }

    void entropyLengths_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<int>("words");
        // Entropy of an unsupported length gives an empty text, not an exception; 0 words stands
        // for that.
        QTest::newRow("15 bytes") << 15 << 0;
        // The checksum adds one bit per 32 bits of entropy: 128 + 4 = 132 bits, or 12 words of 11
        // bits. For 32 bytes it is 256 + 8 = 264 bits, or 24 words.
        QTest::newRow("16 bytes") << 16 << 12;
        QTest::newRow("20 bytes") << 20 << 15;
        QTest::newRow("28 bytes") << 28 << 21;
        QTest::newRow("32 bytes") << 32 << 24;
        QTest::newRow("33 bytes") << 33 << 0;
        QTest::newRow("no bytes") << 0 << 0;
    }

    void entropyLengths()
    {
        QFETCH(int, bytes);
        QFETCH(int, words);
        const QString text = MnemonicGenerator::getWordsFromSeed(QByteArray(bytes, '\x5a'));
        // Splitting an empty text still yields one empty part, so it is counted as 0 separately.
        QCOMPARE(text.isEmpty() ? 0 : int(text.split(' ').size()), words);
    }

    void newWordsAreTwelveListWords()
    {
        const QString first = MnemonicGenerator::getWords();
        const QStringList words = first.split(' ');
        QCOMPARE(words.size(), 12);
        for (const QString &w : words)
            QVERIFY(MnemonicGenerator::isDictionaryWord(w));
        // Two draws of 128 random bits practically never coincide, so equal texts would mean a
        // fixed or repeated source.
        QVERIFY(first != MnemonicGenerator::getWords());
    }

    void wordCounts_data()
    {
        QTest::addColumn<QString>("words");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("11") << repeatWords("abandon", 11) << false;
        QTest::newRow("12") << repeatWords("abandon", 12) << true;
        // Any count from 12 to 24 passes, not just the multiples of three that a checksum needs.
        QTest::newRow("13") << repeatWords("abandon", 13) << true;
        QTest::newRow("17") << repeatWords("abandon", 17) << true;
        QTest::newRow("23") << repeatWords("abandon", 23) << true;
        QTest::newRow("24") << repeatWords("abandon", 24) << true;
        QTest::newRow("25") << repeatWords("abandon", 25) << false;
        // A double space is one more (empty) part: 11 words become 12 parts.
        QTest::newRow("11 with a double space") << repeatWords("abandon", 10) + "  abandon" << true;
        QTest::newRow("empty") << QString() << false;
        // Without a space the text is a single part, far below 12.
        QTest::newRow("line feeds") << repeatWords("abandon", 12, "\n") << false;
    }

    void wordCounts()
    {
        QFETCH(QString, words);
        QFETCH(bool, accepted);
        // checkWords() signals a refusal with an empty text. The seed derivation must reach the
        // same verdict, but throws.
        QCOMPARE(!MnemonicGenerator::checkWords(words).isEmpty(), accepted);
        if (accepted) {
            QCOMPARE(MnemonicGenerator::getSeedFromWordlist(words, QString()).size(), 64);
        } else {
            QVERIFY_THROWS_EXCEPTION(CoreError, MnemonicGenerator::getSeedFromWordlist(words, QString()));
        }
    }

    void unlistedWordsStillGiveASeed()
    {
        // The seed is computed from the text itself, so the words need not be in the list.
        QCOMPARE(MnemonicGenerator::getSeedFromWordlist(repeatWords("corvid", 12), QString()).size(), 64);
    }

    void ideographicSpacesCountAsSpaces()
    {
        const QString plain = kBip39Vectors[0].mnemonic;
        QString ideographic = plain;
        // U+3000 normalises to an ordinary space, so checkWords() returns the plain text and the
        // seed stays the same.
        ideographic.replace(' ', QChar(0x3000));
        QCOMPARE(MnemonicGenerator::checkWords(ideographic), plain);
        QCOMPARE(MnemonicGenerator::getSeedFromWordlist(ideographic, "TREZOR"),
                 QByteArray::fromHex(kBip39Vectors[0].seed));
    }

    void passphraseIsNormalised()
    {
        // The salt is the word "mnemonic" followed by the passphrase, so an empty passphrase
        // leaves just the prefix.
        QCOMPARE(MnemonicGenerator::checkPwd(QString()), QString("mnemonic"));
        // Full-width "TREZOR" decomposes to ASCII.
        const QString fullWidth = QString::fromUtf8("\xef\xbc\xb4\xef\xbc\xb2\xef\xbc\xa5\xef\xbc\xba\xef\xbc\xaf\xef\xbc\xb2");
        QCOMPARE(MnemonicGenerator::checkPwd(fullWidth), QString("mnemonicTREZOR"));
        QCOMPARE(MnemonicGenerator::getSeedFromWordlist(kBip39Vectors[0].mnemonic, fullWidth),
                 QByteArray::fromHex(kBip39Vectors[0].seed));
        // Composed and decomposed accents give one seed.
        const QString composed = QString::fromUtf8("caf\xc3\xa9");
        // Here the accent is a separate character, U+0301, after a plain "e". Without
        // normalisation the differing bytes would give two salts, and the same typed passphrase
        // could open different wallets.
        const QString decomposed = QString::fromUtf8("cafe\xcc\x81");
        QCOMPARE(MnemonicGenerator::getSeedFromWordlist(kBip39Vectors[0].mnemonic, composed),
                 MnemonicGenerator::getSeedFromWordlist(kBip39Vectors[0].mnemonic, decomposed));
    }

    void emptyPassphraseIsSaltMnemonic()
    {
        const QString words = kBip39Vectors[0].mnemonic;
        // A null QString counts as an empty passphrase and must give this fixed seed.
        QCOMPARE(MnemonicGenerator::getSeedFromWordlist(words, QString()),
                 QByteArray::fromHex("5eb00bbddcf069084889a8ab9155568165f5c453ccb85e70811aaed6f6da5fc1"
                                     "9a5ac40b389cd370d086206dec8aa6c43daea6690f20ad3d8d48b2d2ce9e38e4"));
    }
};

QTEST_GUILESS_MAIN(tst_MnemonicGenerator)
#include "tst_mnemonic_generator.moc"
