#pragma once

#include "net/json_record.h"

#include <optional>

// One transfer as the explorer reports it, or the pending row the transfer
// screens build right after a broadcast. Build rows in code with
// GetTxListContent::fromFields({.hash = ..., ...}) so the direction is set.
struct GetTxListContent
{
    enum Direction : qint64 { Received = 1, Sent = 2, Pending = 3 };

    Json id{};
    Json addTime{};
    Json updateTime{};
    std::optional<QString> remark{};
    std::optional<qint64> instance{};
    // Both 1 for a transfer that went through (wentThrough: the transfer
    // list and the repeat guard read them so; the record's own description
    // says 2, the screens and the chain use 1); the pending row carries
    // status -1.
    std::optional<qint64> status{};
    std::optional<qint64> eventStatus{};
    bool wentThrough() const { return status == 1 && eventStatus == 1; }
    // Not settled yet: status 0, or none given yet.
    bool isPending() const { return status.value_or(0) == 0; }
    // Failed on every reading of its codes. The readings differ: status 0
    // is pending, 1 success and 2 success too on one of them; an event of
    // 1 or 2 (or none) may be a success, 3 is confirming and 0 waits to be
    // dealt with. Only a code outside those fails on all of them; anything
    // else may have gone through, so a second payment must not be made on
    // its strength.
    bool surelyFailed() const
    {
        const auto outside = [](std::optional<qint64> code, qint64 last) { return code && (*code < 0 || *code > last); };
        return outside(status, 2) || outside(eventStatus, 3);
    }
    std::optional<QString> eventInfo{};
    std::optional<QString> cause{};
    // Not a JSON member: Sent when the current wallet sent it, else Received;
    // worked out once, when the row is made.
    qint64 txDetailType = Received;
    std::optional<QString> txTime{};
    std::optional<qint64> token{};
    std::optional<QString> fromAddress{};
    std::optional<QString> toAddress{};
    std::optional<QString> amountText{};
    std::optional<double> amount{};
    std::optional<double> gas{};
    std::optional<qint64> gasType{};
    std::optional<qint64> gasPrice{};
    std::optional<qint64> gasLimit{};
    Json usedValue{};
    std::optional<qint64> txHeight{};
    std::optional<qint64> txType{};
    std::optional<QString> hash{};
    std::optional<QString> senderSign{};
    std::optional<QString> txInputData{};
    std::optional<qint64> blockHeight{};
    std::optional<QString> minedSign{};
    std::optional<qint64> confirmations{};
    Json size{};
    std::optional<QString> remarks{};
    std::optional<QString> instanceType{};
    Json eventType{};
    std::optional<qint64> crossToInstance{};
    std::optional<qint64> referrerInstance{};
    Json clientName{};
    Json osName{};
    std::optional<QString> instanceSymbol{};
    std::optional<QString> tokenSymbol{};
    std::optional<QString> statusName{};
    std::optional<QString> txTypeName{};
    std::optional<QString> gasTypeName{};
    std::optional<QString> crossToInstanceSymbol{};
    std::optional<QString> referrerInstanceSymbol{};

    static constexpr auto jsonFields()
    {
        using E = GetTxListContent;
        return std::make_tuple(
            field("id", &E::id), field("addTime", &E::addTime), field("updateTime", &E::updateTime),
            field("remark", &E::remark), field("instance", &E::instance), field("status", &E::status),
            field("eventStatus", &E::eventStatus), field("eventInfo", &E::eventInfo), field("cause", &E::cause),
            field("txTime", &E::txTime), field("token", &E::token), field("fromAddress", &E::fromAddress),
            field("toAddress", &E::toAddress), field("amountText", &E::amountText), field("amount", &E::amount),
            field("gas", &E::gas), field("gasType", &E::gasType), field("gasPrice", &E::gasPrice),
            field("gasLimit", &E::gasLimit), field("usedValue", &E::usedValue), field("txHeight", &E::txHeight),
            field("txType", &E::txType), field("hash", &E::hash), field("senderSign", &E::senderSign),
            field("txInputData", &E::txInputData), field("blockHeight", &E::blockHeight),
            field("minedSign", &E::minedSign), field("confirmations", &E::confirmations), field("size", &E::size),
            field("remarks", &E::remarks), field("instanceType", &E::instanceType),
            field("eventType", &E::eventType), field("crossToInstance", &E::crossToInstance),
            field("referrerInstance", &E::referrerInstance), field("clientName", &E::clientName),
            field("osName", &E::osName), field("instanceSymbol", &E::instanceSymbol),
            field("tokenSymbol", &E::tokenSymbol), field("statusName", &E::statusName),
            field("txTypeName", &E::txTypeName), field("gasTypeName", &E::gasTypeName),
            field("crossToInstanceSymbol", &E::crossToInstanceSymbol),
            field("referrerInstanceSymbol", &E::referrerInstanceSymbol));
    }


    // The row with these members and the direction worked out from its sender.
    static GetTxListContent fromFields(GetTxListContent row);
    static GetTxListContent fromJson(const Json &json) { return JsonRecord::read<GetTxListContent>(json); }
    Json toJson() const { return JsonRecord::write(*this); }
    void afterRead() { txDetailType = initTxDetailType(fromAddress); }

private:
    // Exact, case-sensitive comparison with the current wallet's address; an
    // absent sender never matches.
    static qint64 initTxDetailType(const std::optional<QString> &fromAddress);
};
