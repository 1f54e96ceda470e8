/*
 * Maps one page of transfers between JSON and typed members, rows and paging details together. The
 * top level, Pageable and Sort each pair JSON names with members in jsonFields(), and JsonRecord
 * is called with the outermost type for the whole page. Paging figures are kept as received;
 * nothing here computes or cross-checks them.
 */
#pragma once

#include "net/json_record.h"
#include "net/models/get_tx_list_content.h"

#include <optional>

// One page of an address's transfers, in the explorer's page form.
struct WalletGetTxListEntity
{
    // Serves two places, the page's own sort and the one inside pageable. It stands first because
    // the optional Sort members below need the complete type.
    struct Sort
    {
        // Independent of unsorted: the pair is stored as sent, so both may be set, or neither.
        std::optional<bool> sorted;
        std::optional<bool> unsorted;
        std::optional<bool> empty;

        static constexpr auto jsonFields()
        {
            return std::make_tuple(field("sorted", &Sort::sorted), field("unsorted", &Sort::unsorted),
                                   field("empty", &Sort::empty));
        }
        static Sort fromJson(const Json &json) { return JsonRecord::read<Sort>(json); }
        Json toJson() const { return JsonRecord::write(*this); }
    };

    struct Pageable
    {
        std::optional<Sort> sort;
        std::optional<qint64> pageNumber;
        std::optional<qint64> pageSize;
        std::optional<qint64> offset;
        std::optional<bool> paged;
        std::optional<bool> unpaged;

        static constexpr auto jsonFields()
        {
            return std::make_tuple(field("sort", &Pageable::sort), field("pageNumber", &Pageable::pageNumber),
                                   field("pageSize", &Pageable::pageSize), field("offset", &Pageable::offset),
                                   field("paged", &Pageable::paged), field("unpaged", &Pageable::unpaged));
        }
        static Pageable fromJson(const Json &json) { return JsonRecord::read<Pageable>(json); }
        Json toJson() const { return JsonRecord::write(*this); }
    };

    // A plain list, unlike the optional members around it, so an absent list and an empty one look
    // the same here.
    QList<GetTxListContent> content;
    std::optional<Pageable> pageable;
    std::optional<bool> last;
    std::optional<qint64> totalElements;
    std::optional<qint64> totalPages;   // the list stops loading when its page count reaches it
    // Separate from pageable's sort; changing one leaves the other as it was.
    std::optional<Sort> sort;
    std::optional<qint64> numberOfElements;
    std::optional<bool> first;
    std::optional<qint64> size;
    std::optional<qint64> number;
    std::optional<bool> empty;

    static constexpr auto jsonFields()
    {
        using E = WalletGetTxListEntity;
        return std::make_tuple(field("content", &E::content), field("pageable", &E::pageable),
                               field("last", &E::last), field("totalElements", &E::totalElements),
                               field("totalPages", &E::totalPages), field("sort", &E::sort),
                               field("numberOfElements", &E::numberOfElements), field("first", &E::first),
                               field("size", &E::size), field("number", &E::number), field("empty", &E::empty));
    }
    static WalletGetTxListEntity fromJson(const Json &json) { return JsonRecord::read<WalletGetTxListEntity>(json); }
    Json toJson() const { return JsonRecord::write(*this); }
};
