#include "flows/name_skeleton.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/uspoof.h>

#include <QLoggingCategory>

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>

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

// Symbols drawn as nothing at all, which no category or property of
// Unicode marks as such: the Braille blank, the musical null notehead, the
// Khitan filler.
constexpr char32_t kBlankGlyphs[] = {0x2800, 0x1D159, 0x16FE4};

// Whether a code point puts no ink where it stands: a control, format or
// surrogate code, a line or paragraph separator, any space (the plain one
// included), a default-ignorable code point (zero-width ones, variation
// selectors, the Hangul fillers), or one of the blank glyphs above.
bool drawsNothing(char32_t c)
{
    switch (u_charType(UChar32(c))) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_SURROGATE:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
    case U_SPACE_SEPARATOR:
        return true;
    default:
        break;
    }
    return u_hasBinaryProperty(UChar32(c), UCHAR_WHITE_SPACE)
           || u_hasBinaryProperty(UChar32(c), UCHAR_DEFAULT_IGNORABLE_CODE_POINT)
           || std::find(std::begin(kBlankGlyphs), std::end(kBlankGlyphs), c) != std::end(kBlankGlyphs);
}

bool isMark(char32_t c)
{
    return U_GET_GC_MASK(UChar32(c)) & U_GC_M_MASK;
}

// Whether a combining mark belongs where it stands: one that any script
// uses (an accent, an enclosing circle) goes on any character; one of a
// script of its own only on a character of that script.
bool markFits(char32_t mark, std::optional<char32_t> base)
{
    UScriptCode scripts[32];
    UErrorCode status = U_ZERO_ERROR;
    const int count = uscript_getScriptExtensions(UChar32(mark), scripts, 32, &status);
    if (U_FAILURE(status) || count <= 0)
        return false;
    for (int i = 0; i < count; ++i) {
        if (scripts[i] == USCRIPT_INHERITED || scripts[i] == USCRIPT_COMMON)
            return base.has_value();
        if (base && uscript_hasScript(UChar32(*base), scripts[i]))
            return true;
    }
    return false;
}

// What a name is read by: its compatibility form decomposed, without the
// marks over its letters (a dot on an "i" or on an "ı" reads as the "i") and
// without anything that draws nothing ("Al ice" and "Alice" read alike).
QString bare(const QString &text)
{
    QString letters;
    for (const char32_t c : text.normalized(QString::NormalizationForm_KD).toUcs4()) {
        if (!drawsNothing(c) && !isMark(c))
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
    // The plain space is the one blank a name may hold; a character that
    // turns the text around draws nothing itself but moves what others do.
    std::optional<char32_t> base;
    for (const char32_t c : name.toUcs4()) {
        if ((c != u' ' && drawsNothing(c)) || u_hasBinaryProperty(UChar32(c), UCHAR_BIDI_CONTROL))
            return true;
        if (!isMark(c))
            base = c;
        else if (!markFits(c, base))
            return true;
    }
    return false;
}

}
