/*
 * Maps a node's transaction record between JSON and typed members, and answers one question about
 * it, the event type. The record's jsonFields() pairs its members with their JSON names; the
 * nested InputDatum and EventResult have tables of their own, which the conversion of the whole
 * record relies on. The context stays plain text through reading and writing, and eventType()
 * looks into it only when called.
 */
#pragma once

#include "net/json_record.h"
#include "net/models/broadcast_mail_tx_body.h"

#include <optional>

// The node's record of one transaction ("tx.getTx"): the broadcast body's
// members with typed input data and the event's result.
struct WalletTxDetailEntity
{
    // Element of both inputData and gasInputData, so a change to its members alters both lists. It
    // has no conversion methods of its own, as JsonRecord is called on the enclosing record.
    struct InputDatum
    {
        std::optional<qint64> instance;
        std::optional<QString> tx;
        std::optional<qint64> amount;

        static constexpr auto jsonFields()
        {
            return std::make_tuple(field("instance", &InputDatum::instance), field("tx", &InputDatum::tx),
                                   field("amount", &InputDatum::amount));
        }
    };

    struct EventResult
    {
        std::optional<QString> eventName;
        // Shares its name with the outer member that holds this struct, so the text sits at
        // eventResult.eventResult in the JSON.
        std::optional<QString> eventResult;

        static constexpr auto jsonFields()
        {
            return std::make_tuple(field("eventName", &EventResult::eventName),
                                   field("eventResult", &EventResult::eventResult));
        }
    };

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
    QList<InputDatum> gasInputData;
    std::optional<qint64> txHeight;
    std::optional<qint64> txType;
    // JSON held as text, so it is a string within the record, and eventType() parses it again at
    // each call.
    std::optional<QString> context;
    std::optional<QString> remarks;
    std::optional<qint64> blockCondition;
    std::optional<QString> hash;
    std::optional<QString> senderSign;
    std::optional<qint64> status;
    std::optional<qint64> eventStatus;
    std::optional<QString> eventInfo;
    std::optional<EventResult> eventResult;
    // Left as raw JSON values, so the elements may be of any kind and are not tied to a record
    // type here.
    QList<Json> eventStates;
    std::optional<qint64> bleedValue;
    std::optional<QString> minedSign;
    QList<InputDatum> inputData;
    std::optional<BroadcastOutput> output;
    std::optional<QString> changeTx;
    std::optional<qint64> blockHeight;

    static constexpr auto jsonFields()
    {
        using E = WalletTxDetailEntity;
        // A new member must be added to this table too, or fromJson() leaves it unset and toJson()
        // leaves it out.
        return std::make_tuple(
            field("instance", &E::instance), field("version", &E::version), field("timestamp", &E::timestamp),
            field("token", &E::token), field("from", &E::from), field("to", &E::to), field("value", &E::value),
            field("gas", &E::gas), field("gasType", &E::gasType), field("gasLimit", &E::gasLimit),
            field("gasInputData", &E::gasInputData), field("txHeight", &E::txHeight), field("txType", &E::txType),
            field("context", &E::context), field("remarks", &E::remarks),
            field("blockCondition", &E::blockCondition), field("hash", &E::hash),
            field("senderSign", &E::senderSign), field("status", &E::status), field("eventStatus", &E::eventStatus),
            field("eventInfo", &E::eventInfo), field("eventResult", &E::eventResult),
            field("eventStates", &E::eventStates), field("bleedValue", &E::bleedValue),
            field("minedSign", &E::minedSign), field("inputData", &E::inputData), field("output", &E::output),
            field("changeTx", &E::changeTx), field("blockHeight", &E::blockHeight));
    }
    // Throws JsonTypeError for a member of the wrong kind.
    static WalletTxDetailEntity fromJson(const Json &json) { return JsonRecord::read<WalletTxDetailEntity>(json); }
    Json toJson() const { return JsonRecord::write(*this); }

    // The "eventType" text of the context; nothing when the context is no
    // JSON object naming one. The context may be megabytes: only that
    // member is built, the rest checked as JSON and passed over.
    std::optional<QString> eventType() const;
};
