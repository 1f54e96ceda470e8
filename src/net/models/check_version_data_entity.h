#pragma once

#include "net/json_record.h"

#include <optional>

// The newest desktop version, from the web site's version check.
struct CheckVersionDataEntity
{
    std::optional<QString> appUrl;         // installer address, opened in the system browser
    std::optional<QString> versionInfo;    // release notes
    std::optional<qint64> versionNumber;   // the version without its dots: 2.1.0 gives 210
    std::optional<qint64> forceUpdate;     // 1: the upgrade cannot be declined
    std::optional<QString> versionNumberDesc;

    static constexpr auto jsonFields()
    {
        using E = CheckVersionDataEntity;
        return std::make_tuple(field("appUrl", &E::appUrl), field("versionInfo", &E::versionInfo),
                               field("versionNumber", &E::versionNumber), field("forceUpdate", &E::forceUpdate),
                               field("versionNumberDesc", &E::versionNumberDesc));
    }
    static CheckVersionDataEntity fromJson(const Json &json) { return JsonRecord::read<CheckVersionDataEntity>(json); }
    Json toJson() const { return JsonRecord::write(*this); }
};
