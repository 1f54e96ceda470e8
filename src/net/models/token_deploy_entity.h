#pragma once

#include "net/models/token_record.h"
#include "net/models/wallet_cross_instance_list_entity.h"

// The description of a token to deploy. Its compact JSON text is hashed
// (with "hash" null), then, holding that hash, travels as the "data" text
// of the deployment's instance record: members, order and kinds are wire
// format, the supplies integers in 10^-9 coin.
struct TokenDeployEntity : TokenRecord<qint64>
{
    using ProtocolEntity = TokenProtocol;

    // A fixed-supply token with nine decimals; texts are trimmed and the
    // hash is left null.
    static TokenDeployEntity forDeployment(const QString &name, const QString &symbol, const QString &info,
                                           qint64 amountUnits, const QString &ownerAddress);

    static constexpr auto jsonFields() { return tokenFields(); }
    Json toJson() const { return JsonRecord::write(*this); }
    // Compact, as the wallet core writes it: no blanks or line breaks,
    // standard JSON escapes.
    QString toRawJson() const;

    // The text the token's hash is taken of: "Token{body=" and the compact
    // JSON of the body with "hash" null, as a JSON string, then "}".
    QString toHashString() const;
    // "0x" and the lower-case hex of the BLAKE2b-256 digest of toHashString().
    QString toHash() const;

    // The body with its hash set, and the instance record that carries it
    // as the deployment's context data.
    static WalletCrossInstanceListEntity deploymentContext(TokenDeployEntity body);
};
