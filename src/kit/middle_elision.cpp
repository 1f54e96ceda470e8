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
    if (measure(text) < maxWidth)
        return text;

    const std::u32string points = text.toStdU32String();
    const qsizetype n = qsizetype(points.size());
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
        if (end < 0 || end <= start)
            end = text.size();
        QStringView piece = QStringView(text).mid(start, end - start);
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
    plain.setPixelSize(std::max(1, int(std::lround(pixelSize > 0 ? pixelSize : 14))));
    return elide(text, maxWidth, [&plain](const QString &piece) { return minIntrinsicWidth(piece, plain); });
}
