#include "net/redaction.h"

#include "app/deploy_config.h"
#include "net/url_query.h"

#include <QRegularExpression>

namespace {

// The text with the captured value of every match for which `secret`
// holds left out.
template<typename Secret>
QString withoutValues(const QString &text, const QRegularExpression &pattern, int valueGroup, Secret secret)
{
    QString result;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch &match : pattern.globalMatch(text)) {
        if (!secret(match))
            continue;
        result += QStringView(text).mid(copied, match.capturedStart(valueGroup) - copied);
        copied = match.capturedEnd(valueGroup);
    }
    if (copied == 0)
        return text;
    result += QStringView(text).mid(copied);
    return result;
}

}

namespace Redaction {

QString redact(const QString &text)
{
    // The user:password@ part of an address.
    static const QRegularExpression userInfo(QStringLiteral("\\b([a-z][a-z0-9+.-]*://)[^/?#@\\s\"'<>]*@"),
                                             QRegularExpression::CaseInsensitiveOption);
    // A parameter: its name starts the text or follows a query or word
    // boundary; its value runs to the next separator.
    static const QRegularExpression parameter(
        QStringLiteral("(?:^|[?&;\\s\"'(])([^=?&;#\\s\"'()]+)=([^&#\\s\"')]*)"));
    // A JSON text value (a body echoed in a failure line).
    static const QRegularExpression jsonText(QStringLiteral("\"([^\"\\\\]*)\""));

    QString result = text;
    result.replace(userInfo, QStringLiteral("\\1"));

    // "psw" carries the access code: its value never shows. Elsewhere the
    // code is left out where it is a whole value, never from inside other
    // text, so a short code does not eat every look-alike.
    const QString code = DeployConfig::fullNodeAccessCode();
    const QString encoded = UrlQuery::encode(code);
    const auto isCode = [&](const QString &value) { return !code.isEmpty() && (value == code || value == encoded); };
    result = withoutValues(result, parameter, 2, [&](const QRegularExpressionMatch &match) {
        return match.captured(1).compare(QLatin1String("psw"), Qt::CaseInsensitive) == 0 || isCode(match.captured(2));
    });
    return withoutValues(result, jsonText, 1, [&](const QRegularExpressionMatch &match) {
        return isCode(match.captured(1));
    });
}

}
