// Amount texts, as typed into a send form or written by the balance service:
// any text is read or refused in time linear in its length; a number with
// more digits than the bound is refused, never cut; what is read writes back
// as the same value and converts to a finite double.

#include "fuzz_support.h"

#include "core/decimal.h"
#include "core/utf8_text.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = Utf8Text::decode(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    Decimal::ParseError why = Decimal::ParseError::None;
    const std::optional<Decimal> value = Decimal::parse(text, &why);
    FUZZ_CHECK(value.has_value() == (why == Decimal::ParseError::None));

    // The number's digits: before an exponent, from the first that is not 0.
    qsizetype digits = 0;
    for (QChar c : text) {
        if (c == u'e' || c == u'E')
            break;
        digits += (c >= u'1' && c <= u'9') || (c == u'0' && digits > 0) ? 1 : 0;
    }
    if (digits > Decimal::kMaxDigits)
        FUZZ_CHECK(!value);
    if (!value)
        return 0;

    FUZZ_CHECK(value->scale() <= Decimal::kMaxDigits);
    FUZZ_CHECK(value->integerPart().toString().size() <= Decimal::kMaxDigits + 1);   // "-" included
    const std::optional<Decimal> again = Decimal::parse(value->toString());
    FUZZ_CHECK(again && *again == *value);
    FUZZ_CHECK(std::isfinite(value->toDouble()));
    return 0;
}
