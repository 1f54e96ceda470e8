#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>
#include <string>

// UTF-8 from outside (service answers, files, decrypted secrets) into QString,
// keeping every character. Qt's own fromUtf8/fromStdString drop a leading
// U+FEFF, which changes passwords, keys and JSON texts that begin with it.
namespace Utf8Text {

// Malformed sequences become U+FFFD, as with QString::fromUtf8.
QString decode(QByteArrayView utf8);
inline QString decode(const std::string &utf8) { return decode(QByteArrayView(utf8.data(), qsizetype(utf8.size()))); }

// Nothing unless utf8 is well-formed UTF-8.
std::optional<QString> decodeStrict(QByteArrayView utf8);
// Whether decodeStrict would take utf8, checked piece by piece without
// making the whole text.
bool isWellFormed(QByteArrayView utf8);

}
