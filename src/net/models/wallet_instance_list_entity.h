#pragma once

#include "net/models/instance_record.h"

// One chain instance of the node's list; its "instanceType" is required.
struct InstanceList : InstanceRecord
{
    static constexpr auto jsonFields() { return instanceFields<true>(); }
    static InstanceList fromJson(const Json &json) { return JsonRecord::read<InstanceList>(json); }
    Json toJson() const { return JsonRecord::write(*this); }
};

// The chain's instances, from the node API (wrapped: the envelope's flag
// and message stay null).
struct WalletInstanceListEntity
{
    std::optional<bool> flag;
    std::optional<QString> message;
    QList<InstanceList> data;

    static constexpr auto jsonFields()
    {
        using E = WalletInstanceListEntity;
        return std::make_tuple(field("flag", &E::flag), field("message", &E::message), field("data", &E::data));
    }
    static WalletInstanceListEntity fromJson(const Json &json)
    {
        return JsonRecord::read<WalletInstanceListEntity>(json);
    }
    Json toJson() const { return JsonRecord::write(*this); }
};
