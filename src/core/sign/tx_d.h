#pragma once

#include "core/json/json_value.h"
#include "core/sign/tx_base.h"
#include "core/sign/tx_input_data.h"
#include "core/sign/tx_output.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The chain's transaction as the wallet builds it, with its wire JSON and
// the texts its hash and sender signature are made over.
struct Tx_d : TxBase
{
    std::optional<TxInputData> inputData;
    std::optional<TxOutput> output;
    QString changeTx;
    qint64 blockHeight = 0;

    Tx_d &setBlockHeight(qint64 height)
    {
        blockHeight = height;
        return *this;
    }
    Tx_d &setChangeTx(const QString &tx)
    {
        changeTx = tx;
        return *this;
    }

    // The transaction's JSON text: 28 members in wire order, big integers as
    // bare digits, the context as one JSON string. Throws CoreError while
    // inputData or output is unset.
    QString toJson() const;
    JsonValue toJsonValue() const;

    // Reads a transaction back from its JSON form (a verifier's view of a
    // broadcast body). Throws CoreError when a member is missing or of the
    // wrong kind.
    static Tx_d fromJson(const JsonValue &json);

    // The hash text H: "Tx{output=..., instance=..., ..., blockCondition=...}",
    // texts inserted as they are, without escaping.
    QString toHashString() const;
    // The sender-sign text S: H with its final "}" replaced by
    // ", hash='<hash>'}".
    QString toSenderSignString() const;
    // The same from a hash text already made, so a signer builds it once.
    static QString senderSignStringOf(QString hashText, const QString &hash);
    // "0x" + lower-case hex of the BLAKE2b-256 of the UTF-8 of a hash text.
    static QString hashStringOf(const QString &hashText);
    // BLAKE2b-256 of the UTF-8 of H.
    QByteArray encodeHash() const;
    // "0x" + lower-case hex of encodeHash().
    QString encodeHashString() const;

    QString toString() const;
};
