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

}

namespace NameSkeleton {

Readings of(const QString &name)
{
    const QString plain = name.normalized(QString::NormalizationForm_KC).simplified();
    return {skeleton(plain.toCaseFolded()), skeleton(plain).toCaseFolded()};
}

bool hasHiddenCharacters(const QString &name)
{
    for (const char32_t c : name.toUcs4()) {
        const int8_t type = u_charType(UChar32(c));
        if (type == U_CONTROL_CHAR || type == U_FORMAT_CHAR || type == U_LINE_SEPARATOR
            || type == U_PARAGRAPH_SEPARATOR || type == U_SURROGATE
            || u_hasBinaryProperty(UChar32(c), UCHAR_DEFAULT_IGNORABLE_CODE_POINT)
            || u_hasBinaryProperty(UChar32(c), UCHAR_BIDI_CONTROL))
            return true;
    }
    return false;
}

}
