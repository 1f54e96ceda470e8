#include "net/redaction.h"

#include "app/deploy_config.h"
#include "net/url_query.h"

#include <QRegularExpression>

namespace Redaction {

QString redact(const QString &text)
{
    // A parameter name starts the text or follows a query or word boundary.
    static const QRegularExpression secretParam(
        QStringLiteral("((?:^|[?&;\\s\"'(])psw=)[^&#\\s\"')]*"),
        QRegularExpression::CaseInsensitiveOption);
    QString result = text;
    result.replace(secretParam, QStringLiteral("\\1"));

    const QString code = DeployConfig::fullNodeAccessCode();
    if (!code.isEmpty()) {
        result.replace(code, QString());
        result.replace(UrlQuery::encode(code), QString());
    }
    return result;
}

}
