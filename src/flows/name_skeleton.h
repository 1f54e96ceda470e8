#pragma once

#include <QString>

// How a name reads rather than how it is written, for telling a name that
// passes for another apart: Unicode's confusable skeleton (the maintained
// table ICU carries), taken in compatibility form without spacing or marks,
// so "Аlice" with a Cyrillic А, "Ａlice", "Al ice", "Ali̇ce" and "Alice" read
// the same.
namespace NameSkeleton {

// Names that read alike give the same texts: two readings, one with the
// case folded before the table is applied and one after (the table keeps
// case, and maps some capitals to other letters' small forms).
struct Readings
{
    QString folded;   // skeleton of the case-folded name
    QString mapped;   // the skeleton, case-folded
};
Readings of(const QString &name);
// Whether the name holds a character that draws nothing where it stands or
// turns the text around: controls, format characters (zero-width ones, the
// soft hyphen, direction marks and overrides), other default-ignorable ones
// (the Hangul fillers, variation selectors), line or paragraph separators,
// every blank but the plain space (narrow, hair, no-break and ideographic
// spaces), the symbols drawn blank (the Braille blank, the musical null
// notehead), which read as no space or as a plain one, and a combining mark
// that stands on no character of its own script (a virama of one script
// after a letter of another, a mark first in the name), which no font joins
// to what it follows.
bool hasHiddenCharacters(const QString &name);

}
