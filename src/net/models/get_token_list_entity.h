#pragma once

#include "net/models/token_record.h"

// One token of the chain, as the explorer lists it.
struct GetTokenListDatum : TokenRecord<double>
{
    static constexpr auto jsonFields() { return tokenFields(); }
    static GetTokenListDatum fromJson(const Json &json) { return JsonRecord::read<GetTokenListDatum>(json); }
    Json toJson() const { return JsonRecord::write(*this); }
};

// Every token of the chain (the service's bare list, wrapped under "data").
struct GetTokenListEntity
{
    QList<GetTokenListDatum> data;   // absent or null reads as no tokens

    static constexpr auto jsonFields() { return std::make_tuple(field("data", &GetTokenListEntity::data)); }
    static GetTokenListEntity fromJson(const Json &json) { return JsonRecord::read<GetTokenListEntity>(json); }
    Json toJson() const { return JsonRecord::write(*this); }
};
