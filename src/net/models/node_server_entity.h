#pragma once

#include "net/json_record.h"
#include "net/models/wallet_get_tx_list_entity.h"

#include <optional>

// One page of node servers, in the explorer's page form. Unlike the
// transfer page, a null list or nested record leaves its key out of toJson.
struct NodeServerEntity
{
    // The explorer's sort state, as on the transfer page.
    using Sort = WalletGetTxListEntity::Sort;

    // The page that was asked for; unlike the transfer page's, it leaves a
    // null sort out of toJson.
    struct Pageable : WalletGetTxListEntity::Pageable
    {
        static constexpr auto jsonFields()
        {
            using B = WalletGetTxListEntity::Pageable;
            return std::make_tuple(omittableField("sort", &B::sort), field("pageNumber", &B::pageNumber),
                                   field("pageSize", &B::pageSize), field("offset", &B::offset),
                                   field("paged", &B::paged), field("unpaged", &B::unpaged));
        }
        static Pageable fromJson(const Json &json) { return JsonRecord::read<Pageable>(json); }
        Json toJson() const { return JsonRecord::write(*this); }
    };

    // One instance a node serves.
    struct MaintainVoList
    {
        std::optional<qint64> instance;
        std::optional<QString> instanceSymbol;
        std::optional<QString> nodeRole;
        std::optional<qint64> voteTotal;

        static constexpr auto jsonFields()
        {
            using E = MaintainVoList;
            return std::make_tuple(field("instance", &E::instance), field("instanceSymbol", &E::instanceSymbol),
                                   field("nodeRole", &E::nodeRole), field("voteTotal", &E::voteTotal));
        }
        static MaintainVoList fromJson(const Json &json) { return JsonRecord::read<MaintainVoList>(json); }
        Json toJson() const { return JsonRecord::write(*this); }
    };

    // One node server.
    struct Content
    {
        std::optional<QString> walletAddress;
        std::optional<QString> minerAddress;
        std::optional<QList<MaintainVoList>> maintainVoList;

        static constexpr auto jsonFields()
        {
            return std::make_tuple(field("walletAddress", &Content::walletAddress),
                                   field("minerAddress", &Content::minerAddress),
                                   omittableField("maintainVoList", &Content::maintainVoList));
        }
        static Content fromJson(const Json &json) { return JsonRecord::read<Content>(json); }
        Json toJson() const { return JsonRecord::write(*this); }
    };

    std::optional<QList<Content>> content;
    std::optional<Pageable> pageable;
    std::optional<bool> last;
    std::optional<qint64> totalElements;
    std::optional<qint64> totalPages;
    std::optional<Sort> sort;
    std::optional<qint64> numberOfElements;   // rows on this page
    std::optional<bool> first;
    std::optional<qint64> size;               // page size
    std::optional<qint64> number;             // page number
    std::optional<bool> empty;

    static constexpr auto jsonFields()
    {
        using E = NodeServerEntity;
        return std::make_tuple(omittableField("content", &E::content), omittableField("pageable", &E::pageable),
                               field("last", &E::last), field("totalElements", &E::totalElements),
                               field("totalPages", &E::totalPages), omittableField("sort", &E::sort),
                               field("numberOfElements", &E::numberOfElements), field("first", &E::first),
                               field("size", &E::size), field("number", &E::number), field("empty", &E::empty));
    }
    static NodeServerEntity fromJson(const Json &json) { return JsonRecord::read<NodeServerEntity>(json); }
    Json toJson() const { return JsonRecord::write(*this); }
};
