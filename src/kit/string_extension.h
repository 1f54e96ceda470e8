#pragma once

#include <QString>

// Small text transformations of the shared views.
class StringExtension
{
public:
    // Up to 18 characters as they are; longer texts as the first 9, "..."
    // and the last 9 (addresses on cards and lists).
    static QString trimFromMiddle(const QString &text);
    // The text with a zero-width space before, between and after every
    // character, so a run without spaces (an address, a hash) wraps, and is
    // cut by an end ellipsis, at any character.
    static QString breakAnywhere(const QString &text);
    // Every transaction hash in the text ("0x" and 64 hex digits) as its
    // first and last four digits around "…": what readers hear of a hash
    // the screen shows, rather than 66 characters spelt out.
    static QString shortHashes(const QString &text);
};
