#include "flows/name_skeleton.h"

#include <unicode/uchar.h>
#include <unicode/uspoof.h>

#include <QLoggingCategory>

#include <memory>

Q_LOGGING_CATEGORY(lcNameSkeleton, "corvid.flows.names")

namespace {

struct CheckerClose
{
    void operator()(USpoofChecker *checker) const { uspoof_close(checker); }
};

// Opened once; ICU's checker is safe to share for reading.
const USpoofChecker *checker()
{
    static const std::unique_ptr<USpoofChecker, CheckerClose> opened([] {
        UErrorCode status = U_ZERO_ERROR;
        USpoofChecker *made = uspoof_open(&status);
        if (U_FAILURE(status)) {
            qCWarning(lcNameSkeleton) << "the confusables table did not open:" << u_errorName(status);
            uspoof_close(made);
            return static_cast<USpoofChecker *>(nullptr);
        }
        return made;
    }());
    return opened.get();
}

// Without the table the name reads as written: the compatibility form and
// the folded case still apply.
QString skeleton(const QString &text)
{
    const USpoofChecker *table = checker();
    if (!table || text.isEmpty())
        return text;
    const auto *source = reinterpret_cast<const UChar *>(text.utf16());
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = uspoof_getSkeleton(table, 0, source, int32_t(text.size()), nullptr, 0, &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status))
        return text;
    QString result(length, Qt::Uninitialized);
    status = U_ZERO_ERROR;
    uspoof_getSkeleton(table, 0, source, int32_t(text.size()), reinterpret_cast<UChar *>(result.data()), length,
                       &status);
    return U_FAILURE(status) ? text : result;
}

bool isBlank(char32_t c)
{
    // The Braille blank shows as a space though Unicode does not call it one.
    return c == 0x2800 || u_hasBinaryProperty(UChar32(c), UCHAR_WHITE_SPACE);
}

// What a name is read by: its compatibility form decomposed, without the
// marks over its letters (a dot on an "i" or on an "ı" reads as the "i") and
// without any spacing ("Al ice" and "Alice" read alike).
QString bare(const QString &text)
{
    QString letters;
    for (const char32_t c : text.normalized(QString::NormalizationForm_KD).toUcs4()) {
        if (!isBlank(c) && !(U_GET_GC_MASK(UChar32(c)) & U_GC_M_MASK))
            letters += QString::fromUcs4(&c, 1);
    }
    return letters;
}

}

namespace NameSkeleton {

Readings of(const QString &name)
{
    // Bare again after the table and the case: either may bring marks back.
    const QString plain = bare(name);
    return {bare(skeleton(plain.toCaseFolded())), bare(skeleton(plain).toCaseFolded())};
}

bool hasHiddenCharacters(const QString &name)
{
    for (const char32_t c : name.toUcs4()) {
        const int8_t type = u_charType(UChar32(c));
        if (type == U_CONTROL_CHAR || type == U_FORMAT_CHAR || type == U_LINE_SEPARATOR
            || type == U_PARAGRAPH_SEPARATOR || type == U_SURROGATE || (isBlank(c) && c != u' ')
            || u_hasBinaryProperty(UChar32(c), UCHAR_DEFAULT_IGNORABLE_CODE_POINT)
            || u_hasBinaryProperty(UChar32(c), UCHAR_BIDI_CONTROL))
            return true;
    }
    return false;
}

}
