#pragma once

#include "net/json_record.h"

// Context data of a full node's second payment and of its activation.
// Signed: members, order and kinds are wire format.
struct PayTovcEntity
{
    qint64 id = 0;   // the application's index number
    QString deviceProjectName;
    QString referrerAddress;   // empty: none named (always so for the activation)

    static constexpr auto jsonFields()
    {
        using E = PayTovcEntity;
        return std::make_tuple(field("id", &E::id), field("deviceProjectName", &E::deviceProjectName),
                               field("referrerAddress", &E::referrerAddress));
    }
    Json toJson() const { return JsonRecord::write(*this); }
};
