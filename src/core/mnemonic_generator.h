#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// BIP-39 with the English list: entropy to words, words and passphrase to the
// 64-byte seed. The list is process-wide, loaded once at start-up.
namespace MnemonicGenerator {

// The list file under assetDir ("assets/wordlists/english.txt" beside the
// executable by default): 1 when loaded, 0 when missing, unreadable or
// empty, leaving the previous list in place.
int loadLanguage(const QString &assetDir = QString());
QString defaultAssetDir();

// "ENGLISH": names the list file and is written into wallet records.
QString getLanguageName();

// The loaded list (empty before a successful load).
QStringList dictionaryWords();
bool isDictionaryWord(const QString &word);

// A new 12-word mnemonic from 16 secure random bytes. Throws CoreError while
// the list is not loaded.
QString getWords();
QByteArray getRandomValues();

// The mnemonic of 16, 20, 24, 28 or 32 bytes of entropy; "" for any other
// length. Throws CoreError while the list is not loaded.
QString getWordsFromSeed(const QByteArray &entropy);

// True when the words (single spaces) are 12 to 24 words of the loaded list,
// a multiple of three, whose last bits are the checksum of the entropy
// before them. A mistyped list word usually fails it.
bool isChecksumValid(const QString &words);

// The words ready for the seed (ideographic spaces made plain, NFKD), or ""
// when the count of space-separated parts is outside 12..24.
QString checkWords(const QString &words);
// The salt text: "mnemonic" + NFKD(passphrase).
QString checkPwd(const QString &passphrase);

// The BIP-39 seed (64 bytes). Throws CoreError when checkWords refuses the
// words. Neither the list nor the checksum is consulted.
QByteArray getSeedFromWordlist(const QString &words, const QString &passphrase);

}
