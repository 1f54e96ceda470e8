#pragma once

#include <QFont>
#include <QString>
#include <functional>

// One line that keeps the start and the end of a text and puts "..." in
// place of the middle, to fit a width (addresses, hashes, page titles).
class MiddleElision
{
public:
    using Measure = std::function<qreal(const QString &text)>;

    static QString ellipsis() { return QStringLiteral("..."); }

    // The text as shown in maxWidth. A text measuring strictly less than
    // maxWidth is kept whole; otherwise head and tail are each as long as
    // fits in half of what "..." leaves, found by bisection. At least one
    // character is always cut out, and with too little room the result is
    // "..." alone. Infinite maxWidth keeps every text whole.
    static QString elide(const QString &text, qreal maxWidth, const Measure &measure);

    // The minimum intrinsic width of text on one paragraph: the widest piece
    // between two line-break opportunities, trailing spaces not counted.
    // Only the font's family and pixel size take part; weight and spacing do
    // not.
    static qreal minIntrinsicWidth(const QString &text, const QFont &font);
    // elide() measuring with minIntrinsicWidth in the font's family at
    // pixelSize (14 when pixelSize is not positive).
    static QString elide(const QString &text, qreal maxWidth, const QFont &font, qreal pixelSize);

    // A web origin ("scheme://host:port") on one line of maxWidth: kept whole
    // when it measures less, else only the host loses its middle, so the
    // scheme and the port are always shown whole and the host's end (the
    // site's own domain) stays in sight.
    static QString elideOrigin(const QString &origin, qreal maxWidth, const Measure &measure);
    // elideOrigin() measuring the whole line in the font as it is drawn.
    static QString elideOrigin(const QString &origin, qreal maxWidth, const QFont &font);
};
