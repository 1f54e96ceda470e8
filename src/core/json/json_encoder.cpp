#include "core/json/json_encoder.h"

#include "core/core_error.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <string_view>

namespace {

const QString kCyclicError = QStringLiteral("Cyclic error in JSON stringify");
const QString kFailedError = QStringLiteral("Converting object to an encodable object failed:");
const QString kNotEncodableError =
    QStringLiteral("Converting object did not return an encodable object:");

const char kHexDigits[] = "0123456789abcdef";

// What a unit below 0x80 becomes: 0 unchanged, 'u' as \uxxxx, any other
// letter as that two-character escape.
constexpr std::array<char, 0x80> kAsciiEscapes = [] {
    std::array<char, 0x80> table{};
    for (int c = 0; c < 0x20; ++c)
        table[size_t(c)] = 'u';
    table['"'] = '"';
    table['\\'] = '\\';
    table['\b'] = 'b';
    table['\t'] = 't';
    table['\n'] = 'n';
    table['\f'] = 'f';
    table['\r'] = 'r';
    return table;
}();

bool needsEscape(char16_t c)
{
    return c < 0x80 ? kAsciiEscapes[c] != 0 : QChar::isSurrogate(c);
}

// Whether the surrogate s[i] is half of a valid pair, which stays as it is.
bool inPair(const char16_t *s, qsizetype i, qsizetype n)
{
    if (QChar::isHighSurrogate(s[i]))
        return i + 1 < n && QChar::isLowSurrogate(s[i + 1]);
    return i > 0 && QChar::isHighSurrogate(s[i - 1]);
}

// One pass over the text, written in place into room for the longest
// result (every unit as \uxxxx), then cut to size: escaped texts (a JSON text
// inside a JSON text) have an escape every few characters, and appending each
// run and each escape on its own costs more than the escaping. The texts
// quoted here are small (transactions, mails, records).
void appendQuoted(QString &out, const QString &text)
{
    const char16_t *s = reinterpret_cast<const char16_t *>(text.constData());
    const qsizetype n = text.size();
    const qsizetype start = out.size();
    out.resize(start + 6 * n + 2);
    char16_t *const begin = reinterpret_cast<char16_t *>(out.data()) + start;
    char16_t *d = begin;
    *d++ = u'"';
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = s[i];
        if (!needsEscape(c) || (c >= 0x80 && inPair(s, i, n))) {
            *d++ = c;
            continue;
        }
        *d++ = u'\\';
        const char letter = c < 0x80 ? kAsciiEscapes[c] : 'u';
        *d++ = char16_t(letter);
        if (letter == 'u') {
            for (int shift = 12; shift >= 0; shift -= 4)
                *d++ = char16_t(kHexDigits[(c >> shift) & 0xf]);
        }
    }
    *d++ = u'"';
    out.resize(start + (d - begin));
}

// The short text of a value inside an error message.
QString safeText(const JsonValue &value)
{
    switch (value.kind()) {
    case JsonValue::Kind::Real: {
        const double v = value.toReal();
        if (std::isnan(v))
            return QStringLiteral("NaN");
        if (std::isinf(v))
            return v > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
        return JsonEncoder::formatReal(v);
    }
    case JsonValue::Kind::BigInteger:
        return value.toBigInteger().toString();
    case JsonValue::Kind::Object:
        return QStringLiteral("Instance of '%1'").arg(value.toObject()->className());
    default:
        // Only reals, big integers and records can lack a JSON form.
        return QString();
    }
}

CoreError unsupported(const JsonValue &value, bool hasCause)
{
    return CoreError((hasCause ? kFailedError : kNotEncodableError) + u' ' + safeText(value));
}

class Writer
{
public:
    explicit Writer(bool bigIntegers) : m_bigIntegers(bigIntegers) { m_out.reserve(256); }

    QString take() { return std::move(m_out); }

    void write(const JsonValue &value)
    {
        if (writeDirect(value))
            return;
        if (value.kind() != JsonValue::Kind::Object)
            throw unsupported(value, true); // a kind without any JSON form

        const JsonEncodable *object = value.toObject().get();
        for (const JsonEncodable *open : m_open) {
            if (open == object)
                throw CoreError(kCyclicError);
        }
        m_open.push_back(object);
        JsonValue form;
        try {
            form = object->toJsonValue();
        } catch (const std::exception &) {
            throw unsupported(value, true);
        }
        if (!writeDirect(form))
            throw unsupported(value, false);
        m_open.pop_back();
    }

private:
    // Writes value unless it needs (or lacks) a JSON form of its own.
    bool writeDirect(const JsonValue &value)
    {
        switch (value.kind()) {
        case JsonValue::Kind::Null:
            m_out += QLatin1String("null");
            return true;
        case JsonValue::Kind::Bool:
            m_out += value.toBool() ? QLatin1String("true") : QLatin1String("false");
            return true;
        case JsonValue::Kind::Integer:
            m_out += QString::number(value.toInteger());
            return true;
        case JsonValue::Kind::Real:
            if (!std::isfinite(value.toReal()))
                return false;
            m_out += JsonEncoder::formatReal(value.toReal());
            return true;
        case JsonValue::Kind::BigInteger:
            if (!m_bigIntegers)
                return false;
            m_out += value.toBigInteger().toString();
            return true;
        case JsonValue::Kind::Text:
            appendQuoted(m_out, value.toText());
            return true;
        case JsonValue::Kind::List: {
            m_out += QLatin1Char('[');
            bool first = true;
            for (const JsonValue &element : value.toList()) {
                if (!first)
                    m_out += QLatin1Char(',');
                first = false;
                write(element);
            }
            m_out += QLatin1Char(']');
            return true;
        }
        case JsonValue::Kind::Map: {
            m_out += QLatin1Char('{');
            bool first = true;
            for (const JsonValue::Member &member : value.toMap()) {
                if (!first)
                    m_out += QLatin1Char(',');
                first = false;
                appendQuoted(m_out, member.first);
                m_out += QLatin1Char(':');
                write(member.second);
            }
            m_out += QLatin1Char('}');
            return true;
        }
        case JsonValue::Kind::Object:
            return false;
        }
        return false;
    }

    bool m_bigIntegers;
    QString m_out;
    std::vector<const JsonEncodable *> m_open; // records being written around the current value
};

} // namespace

const JsonEncoder &JsonEncoder::standard()
{
    static const JsonEncoder encoder(false);
    return encoder;
}

const JsonEncoder &JsonEncoder::withBigIntegers()
{
    static const JsonEncoder encoder(true);
    return encoder;
}

QString JsonEncoder::convert(const JsonValue &value) const
{
    Writer writer(m_bigIntegers);
    writer.write(value);
    return writer.take();
}

QString JsonEncoder::quote(const QString &text)
{
    QString out;
    appendQuoted(out, text);
    return out;
}

QString JsonEncoder::formatReal(double value)
{
    // Shortest round-trip digits in scientific form, e.g. "-1.2345e+02".
    char buf[40];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    if (ec != std::errc())
        return QString();
    std::string_view sci(buf, size_t(end - buf));

    QString sign;
    if (sci.front() == '-') {
        sign = QStringLiteral("-");
        sci.remove_prefix(1);
    }
    const size_t ePos = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, ePos)) {
        if (c != '.')
            digits += c;
    }
    const int exponent = std::atoi(std::string(sci.substr(ePos + 1)).c_str());
    const int k = int(digits.size());
    const int n = exponent + 1; // position of the decimal point after the first digit

    QString out = sign;
    const QString d = QString::fromLatin1(digits.data(), k);
    if (k <= n && n <= 21) {
        out += d + QString(n - k, u'0') + QLatin1String(".0");
    } else if (0 < n && n <= 21) {
        out += d.left(n) + u'.' + d.mid(n);
    } else if (-6 < n && n <= 0) {
        out += QLatin1String("0.") + QString(-n, u'0') + d;
    } else {
        out += d.left(1);
        if (k > 1)
            out += u'.' + d.mid(1);
        out += u'e' + QString(n - 1 >= 0 ? QStringLiteral("+") : QStringLiteral("-"))
               + QString::number(std::abs(n - 1));
    }
    return out;
}
