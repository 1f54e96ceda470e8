/*
 * Turns the server's JSON text into a start-up notice, treating text that can't be read as no
 * notice.
 */
#include "state/server_notice.h"

#include "app/string_res.h"
#include "state/startup_log.h"
#include "state/app_migrate_check_data.h"

std::optional<ServerNotice> ServerNotice::fromText(const QString &text)
{
    AppMigrateCheckData data;
    try {
        data = AppMigrateCheckData::fromJson(JsonRecord::parseObject(text.toStdString(), "start-up notice"));
    } catch (const JsonTypeError &error) {
        qCDebug(lcStartup).noquote() << "Start-up notice not shown:" << error.what();
        return std::nullopt;
    }
    // A missing enable counts as false.
    if (!data.enable.value_or(false))
        return std::nullopt;
    // Missing members become empty strings; with an empty btnUrl, hasAction() is false.
    return ServerNotice{StringRes::reminder_title(), data.content.value_or(QString()),
                        data.btnText.value_or(QString()), data.btnUrl.value_or(QString())};
}
