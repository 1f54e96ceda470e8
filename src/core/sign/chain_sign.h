#pragma once

#include "core/big_integer.h"
#include "core/json/json_value.h"
#include "core/key.h"
#include "core/sign/instance_type.h"
#include "core/sign/tx_context.h"
#include "core/sign/tx_d.h"
#include "core/sign/tx_event_type.h"
#include "core/sign/tx_input_data.h"
#include "core/sign/tx_output.h"
#include "core/sign/tx_type.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

// The one road from a transfer (or instance operation) to a broadcastable
// mail: context, transaction, hash, Ed25519 sender signature, mail. Every
// entry is synchronous and keeps no state, so it may run on any thread.
namespace ChainSign {

// The optional arguments of signTxSendToken; an unset one takes its default.
struct SendOptions
{
    std::optional<JsonValue> contextData = {};       // the context's data; default the empty text
    std::optional<qint64> instance = {};             // the context's referrer instance; default 1
    std::optional<InstanceType> instanceType = {};   // default Token
    std::optional<QString> remarks = {};             // default empty
    std::optional<qint64> toInstance = {};           // the cross-to instance; default the referrer
    std::optional<TxEventType> txEventType = {};     // default TOKEN_TRANSFER
    std::optional<TxType> txType = {};               // default TRANSFER
};

// Builds, hashes and signs a transaction and returns its mail's JSON text,
// ready to broadcast. privateKeyHex is the lower-case hex (no "0x") of the
// wallet's 48-byte PKCS#8 key; time 0 (the epoch) means now. Amounts are in
// the chain's base unit. Throws CoreError, before anything is built, when
// the key text is not hex, is not a PKCS#8 Ed25519 key, or is not the key of
// the address from; encoder failures of the context data go to the caller too.
QString signTxSendToken(const QString &from, const BigInteger &gas, const QString &privateKeyHex,
                        qint64 instance, const QDateTime &time, const BigInteger &value, const QString &to,
                        qint64 token, qint64 txHeight, const SendOptions &options = {});

TxContext newTransferContext(qint64 referrerInstance, std::optional<qint64> crossToInstance = {},
                             std::optional<InstanceType> instanceType = {},
                             std::optional<TxEventType> eventType = {}, std::optional<JsonValue> data = {});

// The signed transaction; timestampMs 0 takes the current time. Throws
// CoreError when key is not the key of from.
Tx_d newTx(TxType txType, qint64 instance, qint64 token, const QString &from, const QString &to,
           const BigInteger &value, const BigInteger &gas, qint64 txHeight, const TxInputData &inputData,
           const TxOutput &output, const TxInputData &gasInputData, const TxContext &context,
           const QString &remarks, qint64 timestampMs, const Key &key);

// Key::sign of the BLAKE2b-256 digest of the UTF-8 of text: 64 signature
// bytes and the 32-byte public key; nothing when key holds no PKCS#8 key.
std::optional<QByteArray> sign(const QString &text, const Key &key);
// "0x" + lower-case hex of sign(). Throws CoreError when key cannot sign,
// so no transaction ever carries a missing signature.
QString signHexString(const QString &text, const Key &key);

}
