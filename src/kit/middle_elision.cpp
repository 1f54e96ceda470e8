/*
 * Shortens text to a width by replacing its middle with an ellipsis. The core elide takes a
 * measuring function and searches by halving for the longest head and tail that each fit half the
 * width left; the font overloads only supply that function. elideOrigin applies it to the host
 * alone, keeping the scheme and port whole.
 */
#include "kit/middle_elision.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>
#include <cmath>
#include <string>

namespace {

// Characters are code points, so a cut never splits a surrogate pair.
QString codePoints(const std::u32string &points, qsizetype from, qsizetype to)
{
    return QString::fromStdU32String(points.substr(size_t(from), size_t(to - from)));
}

} // namespace

QString MiddleElision::elide(const QString &text, qreal maxWidth, const Measure &measure)
{
    // The comparison is strict: a text exactly maxWidth wide is elided as well.
    if (measure(text) < maxWidth)
        return text;

    const std::u32string points = text.toStdU32String();
    const qsizetype n = qsizetype(points.size());
    // Ten characters 10 wide, an ellipsis 10 wide and maxWidth 70 give half 30, so the head ends
    // at 3 and the tail starts at 7. When half is negative neither side fits and only the ellipsis
    // is left.
    const qreal half = (maxWidth - measure(ellipsis())) / 2;

    // Head: the longest prefix that fits; n itself is never tried.
    qsizetype lo = 0;
    qsizetype hi = n;
    while (hi - lo > 1) {
        const qsizetype mid = (lo + hi) / 2;
        if (measure(codePoints(points, 0, mid)) <= half)
            lo = mid;
        else
            hi = mid;
    }
    const qsizetype head = lo;

    // Tail: the earliest start that fits; the head's end is never tried, so
    // at least one character is left out.
    lo = head;
    hi = n;
    while (hi - lo > 1) {
        const qsizetype mid = lo + (hi - lo + 1) / 2;
        if (measure(codePoints(points, mid, n)) <= half)
            hi = mid;
        else
            lo = mid;
    }
    const qsizetype tail = hi;

    return codePoints(points, 0, head) + ellipsis() + codePoints(points, tail, n);
}

qreal MiddleElision::minIntrinsicWidth(const QString &text, const QFont &font)
{
    const QFontMetricsF metrics(font);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    qreal widest = 0;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = finder.toNextBoundary();
        // Past the last boundary the finder returns -1; taking the rest of the text keeps the loop
        // moving to its end.
        if (end < 0 || end <= start)
            end = text.size();
        QStringView piece = QStringView(text).mid(start, end - start);
        // Spaces before a possible line break do not count: "ab cde" measures as the wider of "ab"
        // and "cde", not as the whole.
        while (!piece.isEmpty() && piece.back().isSpace())
            piece.chop(1);
        widest = std::max(widest, metrics.horizontalAdvance(piece.toString()));
        start = end;
    }
    return widest;
}

QString MiddleElision::elide(const QString &text, qreal maxWidth, const QFont &font, qreal pixelSize)
{
    QFont plain(font.family());
    // A size of 0 or less falls back to 14, and 0.3 would round to 0, so 1 is the least.
    plain.setPixelSize(std::max(1, int(std::lround(pixelSize > 0 ? pixelSize : 14))));
    return elide(text, maxWidth, [&plain](const QString &piece) { return minIntrinsicWidth(piece, plain); });
}

QString MiddleElision::elideOrigin(const QString &origin, qreal maxWidth, const Measure &measure)
{
    if (measure(origin) < maxWidth)
        return origin;
    const qsizetype schemeEnd = origin.indexOf(QLatin1String("://"));
    const qsizetype hostStart = schemeEnd < 0 ? 0 : schemeEnd + 3;
    // The port's colon comes after the host, and after the brackets of an
    // IPv6 host.
    const qsizetype bracket = origin.indexOf(QLatin1Char(']'), hostStart);
    // Without a port the last colon is the scheme's, before hostStart, or one inside IPv6
    // brackets; both leave the tail empty.
    qsizetype portStart = origin.lastIndexOf(QLatin1Char(':'));
    if (portStart < hostStart || (bracket >= 0 && portStart < bracket))
        portStart = origin.size();
    const QString head = origin.left(hostStart);
    const QString tail = origin.mid(portStart);
    const QString host = origin.mid(hostStart, portStart - hostStart);
    return head + elide(host, maxWidth - measure(head) - measure(tail), measure) + tail;
}

QString MiddleElision::elideOrigin(const QString &origin, qreal maxWidth, const QFont &font)
{
    const QFontMetricsF metrics(font);
    return elideOrigin(origin, maxWidth, [&metrics](const QString &piece) { return metrics.horizontalAdvance(piece); });
}
