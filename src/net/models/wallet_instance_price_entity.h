#pragma once

#include "net/json_record.h"

#include <optional>

// One coin's price in US dollars.
struct InstancePriceDatum
{
    std::optional<QString> coinName;   // ticker, matched against token names
    std::optional<double> coinPrice;
    std::optional<QString> coinRate;   // change rate as decimal text
    std::optional<QString> coinIcon;

    static constexpr auto jsonFields()
    {
        using E = InstancePriceDatum;
        return std::make_tuple(field("coinName", &E::coinName), field("coinPrice", &E::coinPrice),
                               field("coinRate", &E::coinRate), field("coinIcon", &E::coinIcon));
    }
    static InstancePriceDatum fromJson(const Json &json) { return JsonRecord::read<InstancePriceDatum>(json); }
    Json toJson() const { return JsonRecord::write(*this); }
};

// The prices of the listed coins, from the price service.
struct WalletInstancePriceEntity
{
    std::optional<QList<InstancePriceDatum>> data;

    static constexpr auto jsonFields() { return std::make_tuple(field("data", &WalletInstancePriceEntity::data)); }
    static WalletInstancePriceEntity fromJson(const Json &json)
    {
        return JsonRecord::read<WalletInstancePriceEntity>(json);
    }
    Json toJson() const { return JsonRecord::write(*this); }
};
