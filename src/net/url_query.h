#pragma once

#include <QList>
#include <QString>
#include <utility>

// One query value as the services take it: integers in decimal, booleans
// as "true" or "false", texts as they are.
class QueryValue
{
public:
    QueryValue(int value) : m_text(QString::number(value)) {}
    QueryValue(qint64 value) : m_text(QString::number(value)) {}
    QueryValue(bool value) : m_text(value ? QStringLiteral("true") : QStringLiteral("false")) {}
    QueryValue(const QString &value) : m_text(value) {}
    QueryValue(const char *value) : m_text(QString::fromUtf8(value)) {}

    const QString &text() const { return m_text; }

private:
    QString m_text;
};

// Query parameters in the order they are sent.
using QueryParams = QList<std::pair<QString, QueryValue>>;

namespace UrlQuery {
// Percent-encodes every byte outside the unreserved set of RFC 3986, so
// "+", "&", "=" and blanks in keys or values reach the server as data.
QString encode(const QString &text);
// Appends the parameters to the address's own query (after "&"), or starts
// one (after "?"); a fragment stays at the end.
QString append(const QString &url, const QueryParams &params);
}
