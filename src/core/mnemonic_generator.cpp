/*
 * Turns entropy into mnemonic words and back into bits for checking, and stretches words plus
 * passphrase into a seed. loadLanguage must succeed first, because generation and the checksum
 * test both need the full word list, while the seed path works on the text alone. The list sits in
 * one process-wide Dictionary behind a read-write lock: loading replaces it, and the other
 * functions read it under the lock or copy it out. Buffers that held secrets are wiped after use.
 */
#include "core/mnemonic_generator.h"

#include "core/bytes_util.h"
#include "core/core_error.h"
#include "core/secure_wipe.h"

#include <QCoreApplication>
#include <QFile>
#include <QReadWriteLock>
#include <QSet>
#include <QStringDecoder>

namespace MnemonicGenerator {

namespace {

// 2048 is 2^11, so an 11-bit index (0 to 2047) can't run past the end of a list of this size.
constexpr int kListSize = 2048;
// 16 bytes are 128 bits; with 4 checksum bits that makes 132, or 12 words of 11 bits.
constexpr int kNewWalletEntropyBytes = 16;
constexpr int kMinWords = 12;
constexpr int kMaxWords = 24;

const QStringList kLangNames = {
    QStringLiteral("ENGLISH"), QStringLiteral("CHINESE_SIMPLIFIED"), QStringLiteral("CHINESE_TRADITIONAL"),
    QStringLiteral("CZECH"), QStringLiteral("FRENCH"), QStringLiteral("ITALIAN"), QStringLiteral("JAPANESE"),
    QStringLiteral("KOREAN"), QStringLiteral("PORTUGUESE"), QStringLiteral("SPANISH"),
};

// The same words twice: the list keeps the order that gives each word its index, the set answers
// membership quickly. Both change under one write lock, so readers never see them disagree.
struct Dictionary
{
    QReadWriteLock lock;
    QStringList words;
    QSet<QString> lookup;
};

Dictionary &dictionary()
{
    static Dictionary instance;
    return instance;
}

// Returns a copy taken under the read lock, so a later loadLanguage can't change the list in the
// middle of an encoding.
QStringList fullList()
{
    QStringList words = dictionaryWords();
    if (words.size() != kListSize)
        throw CoreError(QStringLiteral("The mnemonic word list is not loaded."));
    return words;
}

}

QString defaultAssetDir()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/assets");
}

int loadLanguage(const QString &assetDir)
{
    const QString dir = assetDir.isEmpty() ? defaultAssetDir() : assetDir;
    QFile file(dir + QStringLiteral("/wordlists/") + getLanguageName().toLower() + QStringLiteral(".txt"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(file.readAll());
    if (decoder.hasError() || text.isEmpty())
        return 0;

    // The file ends with a line feed: empty entries are dropped so that an
    // empty typed word can never be found in the list.
    const QStringList words = text.split(u'\n', Qt::SkipEmptyParts);
    // The lock is taken only after reading and decoding succeeded, so a failed load changes
    // nothing and readers wait only for the swap.
    Dictionary &dict = dictionary();
    QWriteLocker locker(&dict.lock);
    dict.words = words;
    dict.lookup = QSet<QString>(words.begin(), words.end());
    // 1 means the file gave some text, not that it has 2048 entries; fullList and isChecksumValid
    // test the count.
    return 1;
}

QString getLanguageName()
{
    return kLangNames.first();
}

QStringList dictionaryWords()
{
    Dictionary &dict = dictionary();
    QReadLocker locker(&dict.lock);
    return dict.words;
}

bool isDictionaryWord(const QString &word)
{
    Dictionary &dict = dictionary();
    QReadLocker locker(&dict.lock);
    return dict.lookup.contains(word);
}

QByteArray getRandomValues()
{
    return BytesUtil::randomBytes(kNewWalletEntropyBytes);
}

QString getWords()
{
    QByteArray entropy = getRandomValues();
    const QString words = getWordsFromSeed(entropy);
    SecureWipe::wipe(entropy);
    return words;
}

QString getWordsFromSeed(const QByteArray &entropy)
{
    const QStringList list = fullList();
    const int entropyBits = int(entropy.size()) * 8;
    // Leaves 128, 160, 192, 224 and 256 bits, which give 12, 15, 18, 21 and 24 words.
    if (entropyBits < 128 || entropyBits > 256 || entropyBits % 32 != 0)
        return QString();

    // Entropy followed by the first ENT/32 bits of its SHA-256, read as
    // 11-bit indexes, most significant bit first.
    const int checksumBits = entropyBits / 32;
    // One hash byte is enough, as the checksum is at most 256 / 32 = 8 bits.
    QByteArray bits = entropy + BytesUtil::sha256(entropy).left(1);
    const int wordCount = (entropyBits + checksumBits) / 11;
    QStringList words;
    words.reserve(wordCount);
    for (int w = 0; w < wordCount; ++w) {
        int index = 0;
        for (int b = w * 11; b < (w + 1) * 11; ++b) {
            // Bit 0 is the top bit of byte 0. For example b = 11 reads byte 1 shifted right by 7 -
            // 3 = 4.
            const int bit = (uchar(bits.at(b / 8)) >> (7 - b % 8)) & 1;
            index = index << 1 | bit;
        }
        words.append(list.at(index));
    }
    SecureWipe::wipe(bits);
    return words.join(u' ');
}

bool isChecksumValid(const QString &words)
{
    const QStringList parts = words.split(u' ');
    const int count = int(parts.size());
    if (count < kMinWords || count > kMaxWords || count % 3 != 0)
        return false;
    // Rounded up to whole bytes: 12 words are 132 bits and take 17 bytes, 24 words are 264 bits
    // and take 33.
    QByteArray bits((count * 11 + 7) / 8, '\0');
    {
        QReadLocker locker(&dictionary().lock);
        // A reference, not a copy, so it may be used only while the lock of this block is held.
        const QStringList &list = dictionary().words;
        if (list.size() != kListSize)
            return false;
        for (int w = 0; w < count; ++w) {
            // The position is needed here, which the lookup set can't give. A doubled space yields
            // an empty part, which is not in the list and fails.
            const int index = int(list.indexOf(parts.at(w)));
            if (index < 0)
                return false;
            for (int b = 0; b < 11; ++b) {
                if (index >> (10 - b) & 1) {
                    const int at = w * 11 + b;
                    bits[at / 8] = char(uchar(bits.at(at / 8)) | 1 << (7 - at % 8));
                }
            }
        }
    }
    // Each three words carry 33 bits, 32 of entropy and one of checksum. With 15 words, 165 bits
    // split into 5 of checksum and 20 bytes of entropy.
    const int checksumBits = count / 3;
    const int entropyBytes = (count * 11 - checksumBits) / 8;
    QByteArray entropy = bits.left(entropyBytes);
    const uchar expected = uchar(BytesUtil::sha256(entropy).at(0)) >> (8 - checksumBits);
    // The checksum starts right after the entropy, at the top of the last byte. For 12 words that
    // is byte 16, and the shift by 4 drops the unused low bits.
    const uchar actual = uchar(bits.at(entropyBytes)) >> (8 - checksumBits);
    SecureWipe::wipe(entropy);
    SecureWipe::wipe(bits);
    return expected == actual;
}

QString checkWords(const QString &words)
{
    QString plain = words;
    // Must come before the count, which looks for plain spaces only.
    plain.replace(QChar(0x3000), QChar(u' '));
    const qsizetype parts = plain.count(u' ') + 1;
    QString result;
    if (parts >= kMinWords && parts <= kMaxWords)
        result = plain.normalized(QString::NormalizationForm_KD);
    // wipe() detaches a shared buffer first, so neither the caller's words nor the result loses
    // its text.
    SecureWipe::wipe(plain);
    return result;
}

QString checkPwd(const QString &passphrase)
{
    return QStringLiteral("mnemonic") + passphrase.normalized(QString::NormalizationForm_KD);
}

QByteArray getSeedFromWordlist(const QString &words, const QString &passphrase)
{
    QString normalised = checkWords(words);
    if (normalised.isEmpty())
        throw CoreError(QStringLiteral("A mnemonic has 12 to 24 words."));
    QString saltText = checkPwd(passphrase);
    QByteArray salt = saltText.toUtf8();
    // A different passphrase gives a different seed rather than an error, so a mistyped one can't
    // be noticed here.
    const QByteArray seed = BytesUtil::pdkdf2sha512(normalised, salt);
    SecureWipe::wipe(normalised);
    SecureWipe::wipe(saltText);
    SecureWipe::wipe(salt);
    return seed;
}

}
