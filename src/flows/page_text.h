#pragma once

#include <QString>

class QUrl;

// The one rule for whatever a page puts on the wallet's screen: the texts
// of its requests in the bridge's dialogs and prompts, the links the
// browser offers to open outside, and its title in the browser's bar, its
// reader name and the window's title. A long text, or one character piled
// with marks, holds the UI thread while it is laid out (one letter under
// 200,000 accents, 17 to 30 s in a dialog; under 4,095, 0.2 to 0.4 s in the
// bar at each change): each is held to a length in UTF-16 units, and no
// character of it may hold more than kMarksPerCharacter code points after
// its base (marks, joiners, modifiers). A text the user is asked about (a
// name, a note, a link) is refused whole, so no one answers for a text cut
// short; the title, which asks nothing, is cut to fit (shownTitle).
class PageText
{
public:
    enum Kind {
        Name,    // a site's, a token's or an instance's: nothing hidden in it either, as in a wallet's name
        Note,    // a transfer's note
        Link,    // a link, mail address or number to open outside, as the prompt shows it (linkText)
        Title,   // the page's title
    };
    static constexpr int kNameLength = 64;
    // The longest note with its marks piled up still shows within a frame.
    static constexpr int kNoteLength = 1024;
    static constexpr int kLinkLength = 2048;
    // On one line over the page's origin: a title says no more.
    static constexpr int kTitleLength = 128;
    static constexpr int kMarksPerCharacter = 8;

    // The most UTF-16 units a text of the kind may hold.
    static int mostUnits(Kind kind);
    // Whether the page's text of the kind may be shown as it is.
    static bool isShowable(Kind kind, const QString &text);
    // A link as the wallet shows it: ASCII (the host in punycode, the rest
    // percent-encoded), without user name or password.
    static QString linkText(const QUrl &link);
    static bool isShowableLink(const QUrl &link);
    // The page's title as the wallet shows it: each character of more than
    // kMarksPerCharacter code points after its base cut to its base, then,
    // past kTitleLength units, cut at the end of a character with "…" as
    // its last unit. Titles come from the engine, which passes on at most
    // 4,096 units.
    static QString shownTitle(const QString &title);
    // The most code points one character of the text holds (a grapheme
    // cluster: its base and the marks, joiners and modifiers that go with
    // it); 0 for an empty text.
    static int longestCharacter(const QString &text);
};
