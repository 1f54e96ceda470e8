#pragma once

#include "bridge/bridge_protocol.h"

#include <QString>

#include <optional>

// One request of a page, read from the object it wrote. Every key may be
// absent (a JSON null reads as absent); integers must be JSON integers and
// every other key a JSON string, or the whole request is refused.
struct WalletConnectEntity
{
    std::optional<QString> project;
    std::optional<QString> website;
    std::optional<QString> walletAddress;
    std::optional<qint64> instanceId;
    std::optional<QString> instanceName;
    std::optional<qint64> tokenId;
    std::optional<QString> tokenName;
    std::optional<QString> callBack;
    std::optional<QString> phoneNumber;
    std::optional<QString> url;
    std::optional<QString> redirectUrl;
    std::optional<QString> email;
    std::optional<QString> walletName;
    std::optional<QString> salt;
    std::optional<QString> password;
    std::optional<QString> mnemonics;
    std::optional<QString> amount;
    std::optional<QString> toAddress;
    std::optional<QString> txContext;
    std::optional<QString> args;
    std::optional<QString> signData;
    std::optional<QString> publicKey;

    static std::optional<WalletConnectEntity> fromJson(const nlohmann::ordered_json &object);

    // The text of a key by its wire name ("" when absent), for the
    // missing-key checks; nothing for a key that is not a text key.
    std::optional<QString> textOf(QStringView key) const;

    // Overwrites the secrets it carries (password, words, salt).
    void wipeSecrets();
};

// A console line that is a request: its name and its record.
struct BridgeRequest
{
    BridgeProtocol::Request request;
    WalletConnectEntity entity;
};

namespace ConsoleLine {

// Longer lines are not read: no request comes near it, and reading a huge
// one would hold the UI thread.
inline constexpr qsizetype kMaxLength = 256 * 1024;
// Nesting no request needs; deeper text is refused unread.
inline constexpr int kMaxDepth = 16;

// The request a console line carries: its first space-separated piece is a
// JSON string whose content is a JSON object with a known "callBack".
// Anything else is nothing, silently.
std::optional<BridgeRequest> parse(QStringView line);

}
