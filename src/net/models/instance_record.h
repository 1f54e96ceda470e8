#pragma once

#include "net/json_record.h"

#include <optional>

// The thirteen members of a chain instance as the services describe it,
// shared by the node's instance list and the explorer's cross-instance
// list. Each list declares its own members table.
struct InstanceRecord
{
    std::optional<qint64> id;
    std::optional<QString> tx;
    std::optional<QString> appName;
    std::optional<QString> appVersion;
    std::optional<QString> appAddress;
    std::optional<QString> symbol;
    std::optional<QString> info;
    std::optional<QString> author;
    std::optional<QString> instanceType;   // such as "Token"
    std::optional<QString> minedTokenHash;
    QList<QString> relatedTokensHash;
    std::optional<QString> data;           // JSON text of the instance's token description
    std::optional<QString> hash;

    template<bool typeRequired>
    static constexpr auto instanceFields()
    {
        using E = InstanceRecord;
        return std::make_tuple(
            field("id", &E::id), field("tx", &E::tx), field("appName", &E::appName),
            field("appVersion", &E::appVersion), field("appAddress", &E::appAddress), field("symbol", &E::symbol),
            field("info", &E::info), field("author", &E::author),
            JsonField<E, std::optional<QString>>{"instanceType", &E::instanceType, typeRequired},
            field("minedTokenHash", &E::minedTokenHash), field("relatedTokensHash", &E::relatedTokensHash),
            field("data", &E::data), field("hash", &E::hash));
    }
};
