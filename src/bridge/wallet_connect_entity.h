#pragma once

#include "bridge/bridge_protocol.h"

#include <QString>

#include <optional>

// One request of a page, read from the object it wrote. Every key may be
// absent (a JSON null reads as absent); integers must be JSON integers that
// fit 64 signed bits and every other key a JSON string, or the whole request
// is refused.
//
// A record carries passwords and words: it moves but is never copied, so
// there is one buffer of each secret, overwritten in place when the record
// goes (or wipeSecrets() is called). Work on another thread gets copies of
// its own.
struct WalletConnectEntity
{
    WalletConnectEntity() = default;
    WalletConnectEntity(WalletConnectEntity &&) = default;
    WalletConnectEntity &operator=(WalletConnectEntity &&) = default;
    WalletConnectEntity(const WalletConnectEntity &) = delete;
    WalletConnectEntity &operator=(const WalletConnectEntity &) = delete;
    ~WalletConnectEntity();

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
    // Whether the record reads the member: fromJson looks at nothing else.
    static bool isKey(const std::string &name);

    // The text of a key by its wire name ("" when absent), for the
    // missing-key checks; nothing for a key that is not a text key.
    std::optional<QString> textOf(QStringView key) const;

    // Overwrites the secrets it carries (password, words, salt) in their
    // buffers, so any copy still sharing one reads zeros too.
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
// Nesting of lists and objects in the request's text (the request object
// itself counts one). Every member a request reads is a text or a number,
// so deeper text is refused.
inline constexpr int kMaxDepth = 16;

// Whether the line could be a request at all: its first space-separated
// piece names "callBack". A quick look that decodes nothing.
bool looksLikeRequest(QStringView line);

// The request a console line carries: its first space-separated piece is a
// JSON string whose content is a JSON object with a known "callBack".
// Anything else is nothing, silently. Only the members a request record
// has are built (others are skipped over); the copies the decoding made
// are overwritten before it returns.
std::optional<BridgeRequest> parse(QStringView line);

}
