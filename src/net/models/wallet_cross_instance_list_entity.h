#pragma once

#include "net/models/instance_record.h"

// An instance offered as the target of a cross-instance transfer; also the
// context data of a token deployment, where its members, their order and
// the null ones are part of the signed text.
struct WalletCrossInstanceListEntity : InstanceRecord
{
    static constexpr auto jsonFields() { return instanceFields<false>(); }
    static WalletCrossInstanceListEntity fromJson(const Json &json)
    {
        return JsonRecord::read<WalletCrossInstanceListEntity>(json);
    }
    Json toJson() const { return JsonRecord::write(*this); }
};
