#include "core/utf8_text.h"

#include "core/secure_wipe.h"

#include <QStringDecoder>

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

}
