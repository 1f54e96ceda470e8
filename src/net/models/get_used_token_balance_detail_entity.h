#pragma once

#include "net/json_record.h"

#include <optional>

// Token balances of one or more addresses, from the explorer.
struct GetUsedTokenBalanceDetailEntity
{
    struct Datum
    {
        std::optional<QString> tokenId;
        std::optional<QString> tokenName;      // ticker; screens find a token's row by it
        std::optional<QString> tokenBalance;   // decimal text in whole coins
        Json address;                          // carried unchanged, whatever its kind
        std::optional<bool> nftToken;

        static constexpr auto jsonFields()
        {
            return std::make_tuple(field("tokenId", &Datum::tokenId), field("tokenName", &Datum::tokenName),
                                   field("tokenBalance", &Datum::tokenBalance), field("address", &Datum::address),
                                   field("nftToken", &Datum::nftToken));
        }
        static Datum fromJson(const Json &json) { return JsonRecord::read<Datum>(json); }
        Json toJson() const { return JsonRecord::write(*this); }
    };

    // Absent (never read) when the balances could not be fetched: the
    // balances are unknown then, which is not the same as no balances.
    std::optional<QList<Datum>> data;

    bool isKnown() const { return data.has_value(); }

    static constexpr auto jsonFields()
    {
        return std::make_tuple(field("data", &GetUsedTokenBalanceDetailEntity::data));
    }
    static GetUsedTokenBalanceDetailEntity fromJson(const Json &json)
    {
        return JsonRecord::read<GetUsedTokenBalanceDetailEntity>(json);
    }
    Json toJson() const { return JsonRecord::write(*this); }
};
