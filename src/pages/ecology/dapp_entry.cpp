/*
 * Reads a JSON list into DApp rows one element at a time, and strips descriptions for display.
 */
#include "pages/ecology/dapp_entry.h"

#include <QLoggingCategory>
#include <QRegularExpression>

namespace {
Q_LOGGING_CATEGORY(lcDirectory, "corvid.ecology.directory")
}

DappEntries JsonKind<DappEntries>::read(const Json &v, const std::string &path)
{
    DappEntries rows;
    if (v.is_null())
        return rows;
    if (!v.is_array())
        JsonKinds::refuse(path, "list", v);
    rows.reserve(qsizetype(v.size()));
    for (std::size_t i = 0; i < v.size(); ++i) {
        // The try sits inside the loop, so a throw costs this element alone. The third element is
        // read under path + "[2]", its place in the list as sent, even when earlier rows were
        // dropped.
        try {
            rows.append(JsonRecord::read<DappEntry>(v[i], path + '[' + std::to_string(i) + ']'));
        } catch (const JsonTypeError &error) {
            qCWarning(lcDirectory) << "dropped a DApp row:" << error.what();
        }
    }
    return rows;
}

QString cleanDappDescription(const QString &text)
{
    static const QRegularExpression paragraphTag(QStringLiteral("</?p>"));
    QString cleaned = text;
    cleaned.remove(paragraphTag);
    // Nothing takes the place of what is removed: "<p>a</p>\n<p>b</p>" becomes "ab".
    cleaned.remove(u'\n');
    return cleaned;
}
