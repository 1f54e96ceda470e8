#pragma once

#include "net/models/token_record.h"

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
};
