/*
 * Percent-encodes query text and adds parameters to an address, keeping any fragment last.
 */
#include "net/url_query.h"

#include <QUrl>

namespace UrlQuery {

QString encode(const QString &text)
{
    // The encoded form is pure ASCII, so Latin-1 loses nothing; a space becomes %20.
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString append(const QString &url, const QueryParams &params)
{
    if (params.isEmpty())
        return url;
    const qsizetype hashAt = url.indexOf(QLatin1Char('#'));
    QString result = hashAt < 0 ? url : url.left(hashAt);
    const QString fragment = hashAt < 0 ? QString() : url.mid(hashAt);

    // With k=v, "a?x=1#top" gives "a?x=1&k=v#top"; after a trailing ? or & no separator is added.
    QChar separator = QLatin1Char('&');
    if (!result.contains(QLatin1Char('?')))
        separator = QLatin1Char('?');
    else if (result.endsWith(QLatin1Char('?')) || result.endsWith(QLatin1Char('&')))
        separator = QChar();
    for (const auto &[key, value] : params) {
        if (!separator.isNull())
            result += separator;
        result += encode(key) + QLatin1Char('=') + encode(value.text());
        separator = QLatin1Char('&');
    }
    return result + fragment;
}

}
