/*
 * Decodes JSON by letting the nlohmann SAX parser drive a builder, and encodes through
 * JsonEncoder. Open arrays and objects sit on a stack of frames. A scalar goes into the top frame;
 * a closed container goes into the frame below it, or becomes the result when none is left. A
 * handler that returns false stops the parse, and decode turns that into a CoreError.
 */
#include "core/json/json_codec_ex.h"

#include "core/core_error.h"
#include "core/json/json_encoder.h"
#include "core/utf8_text.h"

#include <QHash>

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace {

using nlohmann::json;

// Far deeper than any transaction or mail text; values nested deeper would
// exhaust the stack when written or released.
constexpr std::size_t kMaxDepth = 512;

// Builds a JsonValue from the parser's events. The parser's own number
// conversion is used only where it is exact.
class Builder : public nlohmann::json_sax<json>
{
public:
    // Moves the result out, so it is meant for one call after a successful parse.
    JsonValue take() { return std::move(m_result); }
    const std::string &error() const { return m_error; }

    bool null() override { return add(JsonValue()); }
    bool boolean(bool value) override { return add(JsonValue(value)); }
    // The parser sends integers with a minus sign here and the others to number_unsigned.
    bool number_integer(number_integer_t value) override { return add(JsonValue(qint64(value))); }
    bool number_unsigned(number_unsigned_t value) override { return add(JsonValue(value)); }
    bool number_float(number_float_t value, const string_t &text) override
    {
        // An integer too long for 64 bits reaches here as a real: keep its digits.
        if (text.find_first_of(".eE") == std::string::npos) {
            // 18446744073709551616 is 2^64, one more than 64 bits hold, so it is rebuilt from its
            // text; the double would have lost digits.
            if (auto digits = BigInteger::fromString(QString::fromLatin1(text.data(), qsizetype(text.size()))))
                return add(JsonValue(std::move(*digits)));
        }
        return add(JsonValue(double(value)));
    }
    bool string(string_t &value) override { return add(JsonValue(Utf8Text::decode(value))); }
    bool binary(binary_t &) override { return false; }

    bool start_object(std::size_t) override { return open(true); }
    bool key(string_t &value) override
    {
        // The key waits in its frame until add() receives the value. When that value is a
        // container, the key stays in the parent frame until close().
        m_frames.back().key = Utf8Text::decode(value);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(false); }
    bool end_array() override { return close(); }

    bool parse_error(std::size_t, const std::string &, const nlohmann::detail::exception &ex) override
    {
        m_error = ex.what();
        return false;
    }

private:
    struct Frame
    {
        bool isMap;
        JsonValue::List list;
        JsonValue::Map map;
        // Where each key of map sits, so that a repeated key is found
        // without a search of the members read so far.
        QHash<QString, std::size_t> index;
        QString key;
    };

    bool open(bool isMap)
    {
        // Checked before the push: 512 open levels are allowed and the next one is refused.
        if (m_frames.size() >= kMaxDepth) {
            m_error = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
            return false;
        }
        m_frames.push_back(Frame{isMap, {}, {}, {}, {}});
        return true;
    }

    bool add(JsonValue value)
    {
        if (m_frames.empty()) {
            m_result = std::move(value);
            return true;
        }
        Frame &frame = m_frames.back();
        if (!frame.isMap) {
            frame.list.push_back(std::move(value));
            return true;
        }
        // {"a":1,"b":2,"a":3} overwrites the first member and yields a = 3, b = 2.
        const auto known = frame.index.constFind(frame.key);
        if (known != frame.index.cend()) {
            frame.map[*known].second = std::move(value);
            return true;
        }
        // Done before the append, while map.size() is still the new member's position and the key
        // has not been moved away.
        frame.index.insert(frame.key, frame.map.size());
        frame.map.emplace_back(std::move(frame.key), std::move(value));
        return true;
    }

    bool close()
    {
        // The frame leaves the stack before add() runs, so that add() finds the parent on top and
        // not the container itself.
        Frame frame = std::move(m_frames.back());
        m_frames.pop_back();
        return frame.isMap ? add(JsonValue(std::move(frame.map))) : add(JsonValue(std::move(frame.list)));
    }

    std::vector<Frame> m_frames;
    JsonValue m_result;
    std::string m_error;
};

} // namespace

QString JsonCodecEx::encode(const JsonValue &value)
{
    return JsonEncoder::withBigIntegers().convert(value);
}

JsonValue JsonCodecEx::decode(const QByteArray &utf8)
{
    Builder builder;
    const std::string_view input(utf8.data(), size_t(utf8.size()));
    bool ok = false;
    try {
        // The parser is strict by default: anything but whitespace after the first value is an
        // error.
        ok = json::sax_parse(input, &builder);
    } catch (const std::exception &ex) {
        throw CoreError(QStringLiteral("Malformed JSON: %1").arg(QString::fromUtf8(ex.what())));
    }
    if (!ok)
        throw CoreError(QStringLiteral("Malformed JSON: %1").arg(QString::fromStdString(builder.error())));
    return builder.take();
}
