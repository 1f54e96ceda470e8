/*
 * Maps one application record between JSON and typed members. The field table in jsonFields is the
 * single link between keys and members, and fromJson and toJson both go through it. Single values
 * are optional, so a value that was not given differs from 0, false or empty text, while the
 * transaction lists are plain lists.
 */
#pragma once

#include "net/json_record.h"

#include <QList>
#include <optional>

// The service's one full-node application of a beneficiary address (the
// lookup answers null when the address has none). Amounts are whole numbers
// in 10^-9 of their coin; a member of another kind fails the whole read.
struct GetFullNodeFirstEntity
{
    std::optional<qint64> id;   // the application's index number
    std::optional<qint64> blockHeight;
    std::optional<QString> applyNodeRole;
    std::optional<QString> applyType;   // the node kind's code
    std::optional<QString> ownerAddress;
    std::optional<QString> beneficiaryAddress;
    std::optional<QString> beneficiaryChangeTx;
    // An integer count of 10^-9 units: 1500000000 stands for 1.5 coins. Divide only for display,
    // since integer division would drop the fraction.
    std::optional<qint64> requiredMuvo;
    std::optional<qint64> requiredTovc;
    std::optional<qint64> paidMuvo;
    // Not optional, unlike the amounts: an empty list cannot tell whether the service sent no list
    // or an empty one.
    QList<QString> paidMuvoTx;
    std::optional<qint64> requiredToken;
    std::optional<qint64> paidToken;
    QList<QString> paidTokenTx;
    std::optional<qint64> paidTovc;
    QList<QString> paidTovcTx;
    std::optional<qint64> requiredMixedToken;
    std::optional<qint64> paidMixedToken;
    QList<QString> paidMixedTokenTx;
    // Three states: no value, false and true. Testing the optional itself only asks whether a
    // value is there, so an application with enabled set to false would pass such a test; compare
    // with true or use value_or(false).
    std::optional<bool> enabled;
    std::optional<QString> deviceProjectName;
    std::optional<QString> credentialType;   // "PERMANENT" or a short-term kind
    std::optional<qint64> expirationBlockHeight;
    std::optional<qint64> enabledBlockHeight;
    std::optional<qint64> voteAmount;
    std::optional<bool> enabledForwarding;
    std::optional<QString> forwardingProtocol;
    std::optional<QString> adminAddress;
    std::optional<bool> passExam;
    std::optional<bool> online;
    std::optional<QString> referrerAddress;
    std::optional<bool> referrerRewarded;

    static constexpr auto jsonFields()
    {
        using E = GetFullNodeFirstEntity;
        // A member missing from this table is neither read nor written, so add new members here as
        // well as above. The key text must match the service's spelling exactly.
        return std::make_tuple(
            field("id", &E::id), field("blockHeight", &E::blockHeight), field("applyNodeRole", &E::applyNodeRole),
            field("applyType", &E::applyType), field("ownerAddress", &E::ownerAddress),
            field("beneficiaryAddress", &E::beneficiaryAddress),
            field("beneficiaryChangeTx", &E::beneficiaryChangeTx), field("requiredMuvo", &E::requiredMuvo),
            field("requiredTovc", &E::requiredTovc), field("paidMuvo", &E::paidMuvo),
            field("paidMuvoTx", &E::paidMuvoTx), field("requiredToken", &E::requiredToken),
            field("paidToken", &E::paidToken), field("paidTokenTx", &E::paidTokenTx),
            field("paidTovc", &E::paidTovc), field("paidTovcTx", &E::paidTovcTx),
            field("requiredMixedToken", &E::requiredMixedToken), field("paidMixedToken", &E::paidMixedToken),
            field("paidMixedTokenTx", &E::paidMixedTokenTx), field("enabled", &E::enabled),
            field("deviceProjectName", &E::deviceProjectName), field("credentialType", &E::credentialType),
            field("expirationBlockHeight", &E::expirationBlockHeight),
            field("enabledBlockHeight", &E::enabledBlockHeight), field("voteAmount", &E::voteAmount),
            field("enabledForwarding", &E::enabledForwarding), field("forwardingProtocol", &E::forwardingProtocol),
            field("adminAddress", &E::adminAddress), field("passExam", &E::passExam), field("online", &E::online),
            field("referrerAddress", &E::referrerAddress), field("referrerRewarded", &E::referrerRewarded));
    }
    // Throws JsonTypeError on a member of another kind.
    static GetFullNodeFirstEntity fromJson(const Json &json) { return JsonRecord::read<GetFullNodeFirstEntity>(json); }
    // For the debug log only.
    Json toJson() const { return JsonRecord::write(*this); }
};
