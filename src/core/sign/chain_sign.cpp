/*
 * Turns the details of a transfer into a signed transaction and wraps it as mail JSON.
 * signTxSendToken decodes the key, has newTransferContext fill in the defaults, and passes both to
 * newTx, which checks the key against the sender, fills the fields, hashes them and signs. The
 * order inside newTx matters: the hash needs the filled fields, the signature needs the hash, and
 * the output is added last. A key that can't sign, or doesn't match the sender in newTx, ends in a
 * CoreError rather than an unsigned result.
 */
#include "core/sign/chain_sign.h"

#include "core/bytes_util.h"
#include "core/core_error.h"
#include "core/secure_wipe.h"
#include "core/signing_key_pair.h"
#include "core/sign/mail.h"
#include "core/wallet.h"

namespace ChainSign {

namespace {

constexpr qint64 kDefaultReferrerInstance = 1;
constexpr qint64 kTxVersion = 2;
constexpr qint64 kGasType = 1;

// The address is derived from the public key alone, after publicKeyInfo has wrapped the raw bytes.
QString walletAddressOf(const QByteArray &rawPublicKey)
{
    return Wallet::generateWalletAddress(Key::publicKeyInfo(rawPublicKey));
}

// A wrong key must never sign: the node would refuse the mail at best, and a
// key of another wallet would put that wallet's signature on this transfer.
// The pair is made once and then both checked and used to sign.
std::unique_ptr<SigningKeyPair> signingKeyPairOf(const QString &from, const Key &key)
{
    auto pair = key.signingKeyPair();
    if (!pair)
        throw CoreError(QStringLiteral("The private key is not an Ed25519 PKCS#8 key"));
    // An exact, case-sensitive comparison, so from must be written just as generateWalletAddress
    // writes it.
    if (walletAddressOf(pair->rawPublicKey()) != from)
        throw CoreError(QStringLiteral("The private key does not belong to the sender address"));
    return pair;
}

// The signature covers the 32-byte digest, not the text itself. newTx and signHexString share this
// helper, so their signatures have the same form.
QString signatureHex(const QString &text, const SigningKeyPair &pair)
{
    return QLatin1String("0x") + BytesUtil::convertDataToHexStr(pair.sign(BytesUtil::black2b256(text.toUtf8())));
}

}

QString signTxSendToken(const QString &from, const BigInteger &gas, const QString &privateKeyHex,
                        qint64 instance, const QDateTime &time, const BigInteger &value, const QString &to,
                        qint64 token, qint64 txHeight, const SendOptions &options)
{
    Key key;
    {
        // The decoded key bytes are needed only to fill key; they are wiped at once, and the block
        // keeps them out of reach of the code below.
        QByteArray pkcs8 = BytesUtil::decode0x(privateKeyHex);
        key.setPrivateKey(pkcs8);
        SecureWipe::wipe(pkcs8);
    }

    // Resolved first because it is also the fallback for the cross-to instance. With
    // options.instance 5 and toInstance unset both become 5; with toInstance 7 they are 5 and 7.
    // The separate instance argument goes into the transaction itself.
    const qint64 referrer = options.instance.value_or(kDefaultReferrerInstance);
    const TxContext context = newTransferContext(referrer, options.toInstance, options.instanceType,
                                                 options.txEventType, options.contextData);
    // Both input data start empty. A time at the epoch turns into 0 milliseconds here, which newTx
    // replaces with the current time.
    const Tx_d tx = newTx(options.txType.value_or(TxType::TRANSFER), instance, token, from, to, value, gas,
                          txHeight, TxInputData::newEmptyInputData(), TxOutputService::newOutput(),
                          TxInputData::newEmptyInputData(), context, options.remarks.value_or(QString()),
                          time.toMSecsSinceEpoch(), key);
    return Mail::newMailJson(tx.toJson());
}

TxContext newTransferContext(qint64 referrerInstance, std::optional<qint64> crossToInstance,
                             std::optional<InstanceType> instanceType, std::optional<TxEventType> eventType,
                             std::optional<JsonValue> data)
{
    TxContext context;
    context.instanceType = instanceType.value_or(InstanceType::Token);
    context.eventType = eventType.value_or(TxEventType::TOKEN_TRANSFER);
    context.referrerInstance = referrerInstance;
    context.setReferrerTx(QString());
    context.crossToInstance = crossToInstance.value_or(referrerInstance);
    // Unset data becomes an empty text value, so the context has a data value either way. Moving
    // is fine, as data is this function's own parameter.
    context.data = data ? std::move(*data) : JsonValue(QString());
    context.txMark = TxMarkService::newTxMark();
    return context;
}

Tx_d newTx(TxType txType, qint64 instance, qint64 token, const QString &from, const QString &to,
           const BigInteger &value, const BigInteger &gas, qint64 txHeight, const TxInputData &inputData,
           const TxOutput &output, const TxInputData &gasInputData, const TxContext &context,
           const QString &remarks, qint64 timestampMs, const Key &key)
{
    // Comes first, so a wrong key throws before any field is set or hashed. The same pair signs
    // below, so the key that was checked is the key that signs.
    const auto signer = signingKeyPairOf(from, key);

    Tx_d tx;
    tx.instance = instance;
    tx.setVersion(kTxVersion);
    tx.setStatus(0);
    tx.setBlockHeight(0).setEventInfo(QString());
    tx.timestamp = timestampMs != 0 ? timestampMs : QDateTime::currentMSecsSinceEpoch();
    tx.token = token;
    tx.from = from;
    tx.to = to;
    tx.value = value;
    tx.gas = gas;
    tx.setGasType(kGasType);
    tx.setGasLimit(0);
    tx.gasInputData = gasInputData;
    tx.txHeight = txHeight;
    tx.txType = codeOf(txType);
    tx.context = context.toJson();
    tx.remarks = remarks;
    tx.setBlockCondition(0);

    // Built once and used for both the hash and the signature, so the two can't cover different
    // texts. A field that belongs in the hash must be set above this line.
    const QString hashText = tx.toHashString();
    tx.hash = Tx_d::hashStringOf(hashText);
    // Needs tx.hash, so it can't move above the line that sets it.
    tx.senderSign = signatureHex(Tx_d::senderSignStringOf(hashText, tx.hash), *signer);

    // Set only now: the hash text shows no output ("output=null").
    tx.inputData = inputData;
    tx.output = output;
    tx.setChangeTx(QString());
    tx.bleedValue = 0;
    return tx;
}

// Hands a missing signature back as an empty optional, where signHexString throws; the caller has
// to test it.
std::optional<QByteArray> sign(const QString &text, const Key &key)
{
    return key.sign(BytesUtil::black2b256(text.toUtf8()));
}

// Signs with whatever key it is given: the comparison with a sender address happens only on the
// way through newTx.
QString signHexString(const QString &text, const Key &key)
{
    const auto pair = key.signingKeyPair();
    if (!pair)
        throw CoreError(QStringLiteral("The private key is not an Ed25519 PKCS#8 key"));
    return signatureHex(text, *pair);
}

}
