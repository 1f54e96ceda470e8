#include "store/json_stream_writer.h"

#include "store/store_result.h"

#include <nlohmann/json.hpp>

#include <QIODevice>

#include <charconv>

namespace {

// Large enough that the device sees few writes, small enough to stay cheap.
constexpr size_t kFlushBytes = 1 << 20;

}

JsonStreamWriter::JsonStreamWriter(QIODevice &out) : m_out(out)
{
    m_buffer.reserve(kFlushBytes + 4096);
}

JsonStreamWriter::~JsonStreamWriter() = default;

void JsonStreamWriter::beforeValue()
{
    if (m_needsComma)
        m_buffer += ',';
    m_needsComma = true;
}

void JsonStreamWriter::open(char bracket)
{
    beforeValue();
    m_buffer += bracket;
    m_needsComma = false;
}

void JsonStreamWriter::close(char bracket)
{
    m_buffer += bracket;
    m_needsComma = true;
    if (m_buffer.size() >= kFlushBytes)
        flush();
}

void JsonStreamWriter::key(std::string_view name)
{
    // Member names are our own identifiers: nothing in them needs escaping.
    beforeValue();
    m_buffer += '"';
    m_buffer += name;
    m_buffer += "\":";
    m_needsComma = false;
}

void JsonStreamWriter::value(const QString &text)
{
    beforeValue();
    escaped(text.toUtf8());
}

void JsonStreamWriter::value(qint64 number)
{
    beforeValue();
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    m_buffer.append(digits, end);
}

void JsonStreamWriter::value(bool flag)
{
    beforeValue();
    m_buffer += flag ? "true" : "false";
}

void JsonStreamWriter::value(double number)
{
    // Rare (two per wallet): nlohmann's own shortest round-trip form.
    beforeValue();
    m_buffer += nlohmann::json(number).dump();
}

// The escapes of nlohmann's dump() without ensure_ascii: quote, backslash,
// the short forms of five control characters and \u00xx for the others;
// every other byte (UTF-8 of the text) as it is.
void JsonStreamWriter::escaped(const QByteArray &utf8)
{
    static constexpr char kHex[] = "0123456789abcdef";
    m_buffer += '"';
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        switch (byte) {
        case '"': m_buffer += "\\\""; break;
        case '\\': m_buffer += "\\\\"; break;
        case '\b': m_buffer += "\\b"; break;
        case '\t': m_buffer += "\\t"; break;
        case '\n': m_buffer += "\\n"; break;
        case '\f': m_buffer += "\\f"; break;
        case '\r': m_buffer += "\\r"; break;
        default:
            if (byte < 0x20) {
                m_buffer += "\\u00";
                m_buffer += kHex[byte >> 4];
                m_buffer += kHex[byte & 0xF];
            } else {
                m_buffer += c;
            }
        }
    }
    m_buffer += '"';
}

void JsonStreamWriter::flush()
{
    if (m_buffer.empty())
        return;
    const qint64 written = m_out.write(m_buffer.data(), qint64(m_buffer.size()));
    if (written != qint64(m_buffer.size()))
        throw StoreError::database(QStringLiteral("the back-up could not be written: ") + m_out.errorString());
    m_buffer.clear();
}
