#pragma once

#include "net/json_record.h"

#include <optional>

// The node's answer to a broadcast: the mail as it was sent, with its
// state. A non-empty hash means the node accepted the mail.
struct BroadcastMailTxEntity
{
    std::optional<QString> hash;
    std::optional<QString> mailType;   // "MSG_SEND_TX"
    std::optional<QString> body;       // the transaction's JSON text
    std::optional<qint64> conditionInstance;
    std::optional<qint64> conditionBlock;
    std::optional<QString> mailStatus;
    std::optional<QString> cause;      // the node's reason for a failed mail
    std::optional<qint64> markBlockHeight;

    bool isAccepted() const { return hash && !hash->isEmpty(); }

    static constexpr auto jsonFields()
    {
        using E = BroadcastMailTxEntity;
        return std::make_tuple(field("hash", &E::hash), field("mailType", &E::mailType), field("body", &E::body),
                               field("conditionInstance", &E::conditionInstance),
                               field("conditionBlock", &E::conditionBlock), field("mailStatus", &E::mailStatus),
                               field("cause", &E::cause), field("markBlockHeight", &E::markBlockHeight));
    }
    static BroadcastMailTxEntity fromJson(const Json &json) { return JsonRecord::read<BroadcastMailTxEntity>(json); }
    Json toJson() const { return JsonRecord::write(*this); }
};
