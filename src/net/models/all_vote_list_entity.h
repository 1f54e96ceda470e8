#pragma once

#include "net/models/vote_record.h"

// One page of all super-node votes.
struct AllVoteListEntity
{
    struct DataList : VoteRecord
    {
        // The vote screens overwrite it with the symbol of the vote's instance.
        std::optional<QString> name;

        static constexpr auto jsonFields()
        {
            return std::tuple_cat(voteFields(), std::make_tuple(field("name", &DataList::name)));
        }
        static DataList fromJson(const Json &json) { return JsonRecord::read<DataList>(json); }
        Json toJson() const { return JsonRecord::write(*this); }
    };

    std::optional<QList<DataList>> dataList;   // null when the page has none
    std::optional<qint64> pageNumber;
    std::optional<qint64> pageSize;
    std::optional<qint64> pageTotal;   // number of pages
    std::optional<qint64> dataTotal;   // number of votes

    static constexpr auto jsonFields()
    {
        using E = AllVoteListEntity;
        return std::make_tuple(omittableField("dataList", &E::dataList), field("pageNumber", &E::pageNumber),
                               field("pageSize", &E::pageSize), field("pageTotal", &E::pageTotal),
                               field("dataTotal", &E::dataTotal));
    }
    static AllVoteListEntity fromJson(const Json &json) { return JsonRecord::read<AllVoteListEntity>(json); }
    Json toJson() const { return JsonRecord::write(*this); }
};
