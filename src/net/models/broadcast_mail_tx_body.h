#pragma once

#include "net/json_record.h"
#include "net/models/get_tx_list_content.h"

#include <optional>

// The output part of a broadcast transaction.
struct BroadcastOutput
{
    std::optional<qint64> instance;
    std::optional<QString> targetTx;
    std::optional<qint64> amount;

    static constexpr auto jsonFields()
    {
        using E = BroadcastOutput;
        return std::make_tuple(field("instance", &E::instance), field("targetTx", &E::targetTx),
                               field("amount", &E::amount));
    }
};

// The transaction the node accepted, as the broadcast answer's body holds it.
// Amounts and fees in 10^-9 coin, times in milliseconds since the epoch.
struct BroadcastMailTxBody
{
    std::optional<qint64> instance;
    std::optional<qint64> version;
    std::optional<qint64> timestamp;
    std::optional<qint64> token;
    std::optional<QString> from;
    std::optional<QString> to;
    std::optional<qint64> value;
    std::optional<qint64> gas;
    std::optional<qint64> gasType;
    std::optional<qint64> gasLimit;
    QList<Json> gasInputData;
    std::optional<qint64> txHeight;
    std::optional<qint64> txType;
    std::optional<QString> context;
    std::optional<QString> remarks;
    std::optional<qint64> blockCondition;
    std::optional<QString> hash;
    std::optional<QString> senderSign;
    std::optional<qint64> status;
    std::optional<qint64> eventStatus;
    std::optional<QString> eventInfo;
    QList<Json> eventStates;
    std::optional<qint64> bleedValue;
    Json minedSign;
    QList<Json> inputData;
    std::optional<BroadcastOutput> output;
    std::optional<QString> changeTx;
    std::optional<qint64> blockHeight;

    static constexpr auto jsonFields()
    {
        using E = BroadcastMailTxBody;
        return std::make_tuple(
            field("instance", &E::instance), field("version", &E::version), field("timestamp", &E::timestamp),
            field("token", &E::token), field("from", &E::from), field("to", &E::to), field("value", &E::value),
            field("gas", &E::gas), field("gasType", &E::gasType), field("gasLimit", &E::gasLimit),
            field("gasInputData", &E::gasInputData), field("txHeight", &E::txHeight), field("txType", &E::txType),
            field("context", &E::context), field("remarks", &E::remarks),
            field("blockCondition", &E::blockCondition), field("hash", &E::hash),
            field("senderSign", &E::senderSign), field("status", &E::status), field("eventStatus", &E::eventStatus),
            field("eventInfo", &E::eventInfo), field("eventStates", &E::eventStates),
            field("bleedValue", &E::bleedValue), field("minedSign", &E::minedSign),
            field("inputData", &E::inputData), field("output", &E::output), field("changeTx", &E::changeTx),
            field("blockHeight", &E::blockHeight));
    }
    static BroadcastMailTxBody fromJson(const Json &json) { return JsonRecord::read<BroadcastMailTxBody>(json); }
    // Throws JsonTypeError for text that is not a JSON object of this shape
    // (the empty text of a missing body included).
    static BroadcastMailTxBody fromRawJson(const QString &text);
    Json toJson() const { return JsonRecord::write(*this); }

    // The row the transfer screens show before the explorer knows the
    // transaction: status -1, direction Pending, amount and fee in coins.
    GetTxListContent pendingRow(const QString &sender, const std::optional<QString> &recipient,
                                std::optional<double> amount, std::optional<double> fee) const;
};
