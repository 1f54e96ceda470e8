#include "net/net_texts.h"

#include <QHash>

namespace NetTexts {

// Until the translation maps are registered the English texts stand in;
// a key without a text is shown as it is.
QString tr(const char *key)
{
    static const QHash<QString, QString> english = {
        {QStringLiteral("service_connection_error"), QStringLiteral("Data request failed")},
        {QStringLiteral("operation_fail"), QStringLiteral("Operation Failed")},
        {QStringLiteral("operation_success"), QStringLiteral("Successful Operation")},
        {QStringLiteral("failure"), QStringLiteral("Request failed")},
    };
    const QString k = QString::fromLatin1(key);
    return english.value(k, k);
}

}
