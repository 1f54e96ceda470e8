/*
 * Fills a template in one pass from left to right. Inserted text is not scanned again, so a "%s"
 * inside an argument stays as it is. Positional placeholders neither read nor move the counter of
 * the plain ones.
 */
#include "app/text_template.h"

namespace {

QString argumentText(const QVariant &arg, QChar conversion)
{
    if (conversion == u'd') {
        bool ok = false;
        const qlonglong value = arg.toLongLong(&ok);
        if (ok)
            return QString::number(value);
    }
    // Also reached by a "%d" whose argument is not a number: "abc" is shown as "abc".
    return arg.toString();
}

} // namespace

QString TextTemplate::fill(const QString &text, const QVariantList &args)
{
    QString out;
    out.reserve(text.size() + 16);
    qsizetype next = 0;   // index of the argument the next plain placeholder takes
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != u'%' || i + 1 >= n) {
            out += c;
            continue;
        }
        const QChar d = text.at(i + 1);
        if (d == u'%') {
            out += u'%';
            ++i;
            continue;
        }
        if (d == u's' || d == u'd') {
            if (next < args.size()) {
                out += argumentText(args.at(next++), d);
                ++i;
            } else {
                // Copies the percent sign alone; the letter follows as a plain character in the
                // next round.
                out += c;
            }
            continue;
        }
        // Positional form "%N$s" / "%N$d".
        qsizetype j = i + 1;
        while (j < n && text.at(j).isDigit() && text.at(j).unicode() < 128)
            ++j;
        if (j > i + 1 && j + 1 < n && text.at(j) == u'$'
            && (text.at(j + 1) == u's' || text.at(j + 1) == u'd')) {
            // In "%12$s" at i = 0, j stops at 3, the position is 12 and i moves to 4, the final
            // letter.
            const int position = QStringView(text).mid(i + 1, j - i - 1).toInt();
            if (position >= 1 && position <= args.size()) {
                out += argumentText(args.at(position - 1), text.at(j + 1));
                i = j + 1;
                continue;
            }
        }
        out += c;
    }
    return out;
}
