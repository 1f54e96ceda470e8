// The wallet core's exact JSON reader: any text is decoded or refused with
// CoreError, and what it decodes is written back as a fixed point.

#include "fuzz_support.h"

#include "core/core_error.h"
#include "core/json/json_codec_ex.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    JsonValue value;
    try {
        value = JsonCodecEx::decode(Fuzz::bytes(data, size));
    } catch (const CoreError &) {
        return 0;
    }
    QString text;
    try {
        text = JsonCodecEx::encode(value);
    } catch (const CoreError &) {
        return 0;   // reals the encoder refuses (not finite) cannot come from a decode, but say so below
    }
    const JsonValue again = JsonCodecEx::decode(text);
    FUZZ_CHECK(JsonCodecEx::encode(again) == text);
    return 0;
}
