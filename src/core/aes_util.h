#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class QIODevice;

// The wallet's two ciphers, both file formats that must stay byte for byte
// as they are:
// - stored secrets: Base64 of AES-256-CBC (PKCS#7) under the ASCII hex of the
//   password's MD5, with the deployment's fixed 16-byte IV;
// - data back-ups: Base64 of AES-ECB (PKCS#7) under the UTF-8 of a key text
//   (16, 24 or 32 bytes select AES-128, -192 or -256).
class AESUtil
{
public:
    // The stored-secret IV comes from the deployment configuration; start-up
    // sets it once. Anything but 16 bytes leaves the cipher unconfigured.
    static void setIv(const QByteArray &iv);
    static bool hasIv();

    // Stored-secret text of plaintext under password. Throws CoreError only
    // while no IV is configured (nothing could read the result back).
    static QString aesCbcEncrypt(const QString &plaintext, const QString &password);
    static QByteArray aesCbcEncryptData(const QByteArray &plaintext, const QByteArray &key);
    // The plaintext, or "" on any failure: bad Base64, a length that is not a
    // whole number of blocks, wrong key (bad padding), bytes that are not
    // strict UTF-8, no IV configured.
    static QString aesCbcDecrypt(const QString &stored, const QByteArray &key);
    // The 32 ASCII characters of the lower-case hex MD5 of the password.
    static QByteArray toMd5(const QString &password);

    // Back-up cipher; throws CoreError with a message for the user when the
    // key text's UTF-8 is not 16, 24 or 32 bytes, and (decrypting) on bad
    // Base64, a partial block, bad padding or bytes that are not UTF-8.
    static QString aesEncrypt(const QString &plaintext, const QString &keyText);
    static QString aesDecrypt(const QString &base64, const QString &keyText);
    // The same back-up cipher for whole documents, run piece by piece: the
    // file text of plainUtf8 goes straight to out (throws CoreError as
    // aesEncrypt, and when out takes fewer bytes than written), and a file
    // text (blanks around it ignored) opens into its UTF-8 plaintext. No
    // temporary copy of the document's size is made.
    static void aesEncryptTo(QByteArrayView plainUtf8, const QString &keyText, QIODevice &out);
    static QByteArray aesDecryptUtf8(QByteArrayView fileText, const QString &keyText);

    // Plain Base64 of the UTF-8 of text (no cipher involved).
    static QString encryptBase64(const QString &text);

    // True when keyText's UTF-8 can key the back-up cipher.
    static bool isBackupKeyText(const QString &keyText);
};
