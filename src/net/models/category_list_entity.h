#pragma once

#include "net/json_record.h"

#include <optional>

// One DApp category of the directory, offered in the listing application.
struct CategoryListEntity
{
    std::optional<qint64> id;
    std::optional<QString> categoryName;

    static constexpr auto jsonFields()
    {
        return std::make_tuple(field("id", &CategoryListEntity::id),
                               field("categoryName", &CategoryListEntity::categoryName));
    }
    static CategoryListEntity fromJson(const Json &json) { return JsonRecord::read<CategoryListEntity>(json); }
    Json toJson() const { return JsonRecord::write(*this); }
};
