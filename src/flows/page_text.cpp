#include "flows/page_text.h"

#include "flows/name_skeleton.h"

#include <unicode/ubrk.h>

#include <QUrl>

#include <algorithm>
#include <memory>

namespace {

// Code points, not UTF-16 units: a surrogate pair is one.
int codePoints(QStringView character)
{
    const auto lows = std::count_if(character.begin(), character.end(), [](QChar c) { return c.isLowSurrogate(); });
    return int(character.size() - lows);
}

bool isPiled(QStringView character)
{
    return codePoints(character) > 1 + PageText::kMarksPerCharacter;
}

struct BreaksClose
{
    void operator()(UBreakIterator *breaks) const { ubrk_close(breaks); }
};

// Each character of the text in turn (an extended grapheme cluster, as
// Unicode has it: a Thai letter and its tone marks are one, whatever Qt's
// own segmentation makes of them), as a view into it, until `each` says
// enough. Should the segmentation not open, the text is one character.
template<typename Each>
void forEachCharacter(const QString &text, Each each)
{
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UBreakIterator, BreaksClose> breaks(ubrk_open(
        UBRK_CHARACTER, "", reinterpret_cast<const UChar *>(text.utf16()), int32_t(text.size()), &status));
    if (U_FAILURE(status)) {
        if (!text.isEmpty())
            each(QStringView(text));
        return;
    }
    int32_t start = ubrk_first(breaks.get());
    for (int32_t end = ubrk_next(breaks.get()); end != UBRK_DONE; start = end, end = ubrk_next(breaks.get())) {
        if (!each(QStringView(text).sliced(start, end - start)))
            return;
    }
}

}

int PageText::mostUnits(Kind kind)
{
    switch (kind) {
    case Name:
        return kNameLength;
    case Note:
        return kNoteLength;
    case Link:
        return kLinkLength;
    case Title:
        return kTitleLength;
    }
    return 0;
}

bool PageText::isShowable(Kind kind, const QString &text)
{
    // The length first: a long text costs no look at its characters.
    if (text.size() > mostUnits(kind))
        return false;
    // A name stands on one line beside the wallet's own words: nothing in
    // it may hide or turn text around, as in a wallet's name.
    if (kind == Name && NameSkeleton::hasHiddenCharacters(text))
        return false;
    return longestCharacter(text) <= 1 + kMarksPerCharacter;
}

QString PageText::linkText(const QUrl &link)
{
    return link.toString(QUrl::RemoveUserInfo | QUrl::FullyEncoded);
}

bool PageText::isShowableLink(const QUrl &link)
{
    return isShowable(Link, linkText(link));
}

QString PageText::shownTitle(const QString &title)
{
    QString shown;
    qsizetype cut = -1;   // where the title ends, "…" after, if it goes on past the length
    forEachCharacter(title, [&](QStringView character) {
        if (isPiled(character))
            character = character.first(character.front().isHighSurrogate() && character.size() > 1 ? 2 : 1);
        if (cut < 0 && shown.size() + character.size() > kTitleLength - 1)
            cut = shown.size();
        if (shown.size() + character.size() > kTitleLength) {
            shown.truncate(cut);
            shown += QChar(0x2026);
            return false;
        }
        shown += character;
        return true;
    });
    return shown;
}

int PageText::longestCharacter(const QString &text)
{
    int longest = 0;
    forEachCharacter(text, [&longest](QStringView character) {
        longest = std::max(longest, codePoints(character));
        return true;
    });
    return longest;
}
