#pragma once

#include "net/json_record.h"

#include <optional>

// The server's start-up notice, a JSON object under the web site's
// configuration key "app.upgrade.notice.content".
struct AppMigrateCheckData
{
    std::optional<bool> enable;       // show the notice
    std::optional<QString> content;   // the notice text
    std::optional<QString> btnText;   // the action button's label
    std::optional<QString> btnUrl;    // what the action button opens; none without it

    static constexpr auto jsonFields()
    {
        using E = AppMigrateCheckData;
        return std::make_tuple(field("enable", &E::enable), field("content", &E::content),
                               field("btnText", &E::btnText), field("btnUrl", &E::btnUrl));
    }
    static AppMigrateCheckData fromJson(const Json &json) { return JsonRecord::read<AppMigrateCheckData>(json); }
    Json toJson() const { return JsonRecord::write(*this); }
};
