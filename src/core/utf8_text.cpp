/*
 * Converts UTF-8 to QString or only tests it, each call through a fresh decoder from one helper,
 * so no error state carries over. The lenient form ignores the decoder's error flag, and the
 * strict one turns it into nullopt. The test reuses one fixed buffer.
 */
#include "core/utf8_text.h"

#include "core/secure_wipe.h"

#include <QStringDecoder>

#include <algorithm>

namespace {

QStringDecoder keepingDecoder()
{
    return QStringDecoder(QStringDecoder::Utf8,
                          QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
}

}

namespace Utf8Text {

QString decode(QByteArrayView utf8)
{
    QStringDecoder decoder = keepingDecoder();
    return decoder.decode(utf8);
}

std::optional<QString> decodeStrict(QByteArrayView utf8)
{
    QStringDecoder decoder = keepingDecoder();
    QString text = decoder.decode(utf8);
    if (decoder.hasError()) {
        SecureWipe::wipe(text);
        return std::nullopt;
    }
    return text;
}

bool isWellFormed(QByteArrayView utf8)
{
    // Pieces end before a byte that starts a character, so no well-formed
    // sequence is split between two of them.
    constexpr qsizetype kPiece = 16 * 1024;
    QStringDecoder decoder = keepingDecoder();
    QString buffer(kPiece, Qt::Uninitialized);
    bool wellFormed = true;
    for (qsizetype from = 0; from < utf8.size() && wellFormed;) {
        // A piece of 16381 bytes ends up to three bytes earlier when the cut would fall inside a
        // character: a 4-byte one starting at offset 16380 moves the end back to 16380.
        qsizetype end = std::min(from + kPiece - 3, utf8.size());
        for (int back = 0; back < 3 && end < utf8.size() && (quint8(utf8[end]) & 0xC0) == 0x80; ++back)
            --end;
        decoder.appendToBuffer(buffer.data(), utf8.sliced(from, end - from));
        wellFormed = !decoder.hasError();
        from = end;
    }
    SecureWipe::wipe(buffer);
    return wellFormed;
}

}
