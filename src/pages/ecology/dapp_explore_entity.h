#pragma once

#include "pages/ecology/dapp_entry.h"

// One explore category with its DApps.
struct DappExploreListItem
{
    std::optional<qint64> categoryId;
    std::optional<QString> categoryName;
    DappEntries dappList;

    static constexpr auto jsonFields()
    {
        using E = DappExploreListItem;
        return std::make_tuple(field("categoryId", &E::categoryId), field("categoryName", &E::categoryName),
                               field("dappList", &E::dappList));
    }
    Json toJson() const { return JsonRecord::write(*this); }
};

// The answer of the explore call, read from {"data": [...]}.
struct DappExploreEntity
{
    QList<DappExploreListItem> data;

    static constexpr auto jsonFields() { return std::make_tuple(field("data", &DappExploreEntity::data)); }
    // Throws JsonTypeError when the answer is unreadable.
    static DappExploreEntity fromJson(const Json &json) { return JsonRecord::read<DappExploreEntity>(json); }
    Json toJson() const { return JsonRecord::write(*this); }
};
