/*
 * Turns a transaction into its wire JSON, reads it back, and makes the texts behind its hash and
 * sender signature. The order matters: fill the fields, hash the text from toHashString(), store
 * the result in the hash field, and only then make the text to sign, which carries that hash. The
 * functions here return the hash but do not store it, so that step is the caller's.
 */
#include "core/sign/tx_d.h"

#include "core/bytes_util.h"
#include "core/core_error.h"
#include "core/json/json_codec_ex.h"
#include "core/json/json_members.h"

namespace {

// Keeps only the length of the list, since TxInput has no fields to fill: a list of two elements
// gives two empty inputs.
TxInputData inputDataOf(const JsonValue::List &list)
{
    TxInputData data;
    data.inputs.resize(list.size());
    return data;
}

TxOutput outputOf(const JsonValue &json)
{
    const JsonMembers m(json, QStringLiteral("TxOutput"));
    TxOutput output;
    output.instance = m.integer(QStringLiteral("instance"));
    output.targetTx = m.text(QStringLiteral("targetTx"));
    output.amount = m.bigInteger(QStringLiteral("amount"));
    return output;
}

}

JsonValue Tx_d::toJsonValue() const
{
    // Both optionals are dereferenced in the map below, so an unset one has to stop here.
    if (!inputData || !output)
        throw CoreError(QStringLiteral("The transaction has no input data or output yet"));

    JsonValue::List states;
    for (const TxEventState &state : eventStates)
        states.push_back(state.toJson());

    // The members stand in wire order: those of TxBase first, then the four of Tx_d. An unset
    // minedSign keeps its place with a null value, which fromJson() reads back as unset.
    return JsonValue::Map{
        {QStringLiteral("instance"), instance},
        {QStringLiteral("version"), version},
        {QStringLiteral("timestamp"), timestamp},
        {QStringLiteral("token"), token},
        {QStringLiteral("from"), from},
        {QStringLiteral("to"), to},
        {QStringLiteral("value"), value},
        {QStringLiteral("gas"), gas},
        {QStringLiteral("gasType"), gasType},
        {QStringLiteral("gasLimit"), gasLimit},
        {QStringLiteral("gasInputData"), gasInputData.toJson()},
        {QStringLiteral("txHeight"), txHeight},
        {QStringLiteral("txType"), txType},
        {QStringLiteral("context"), context},
        {QStringLiteral("remarks"), remarks},
        {QStringLiteral("blockCondition"), blockCondition},
        {QStringLiteral("hash"), hash},
        {QStringLiteral("senderSign"), senderSign},
        {QStringLiteral("status"), status},
        {QStringLiteral("eventStatus"), eventStatus},
        {QStringLiteral("eventInfo"), eventInfo},
        {QStringLiteral("eventStates"), std::move(states)},
        {QStringLiteral("bleedValue"), bleedValue},
        {QStringLiteral("minedSign"), minedSign ? JsonValue(*minedSign) : JsonValue()},
        {QStringLiteral("inputData"), inputData->toJson()},
        {QStringLiteral("output"), output->toJson()},
        {QStringLiteral("changeTx"), changeTx},
        {QStringLiteral("blockHeight"), blockHeight},
    };
}

QString Tx_d::toJson() const
{
    return JsonCodecEx::encode(toJsonValue());
}

// Members are looked up by name, so their order in the input does not matter. A null is accepted
// for minedSign, inputData and output and leaves the optional unset; toJsonValue() will then throw
// for the last two until they are set.
Tx_d Tx_d::fromJson(const JsonValue &json)
{
    const JsonMembers m(json, QStringLiteral("Tx_d"));
    Tx_d tx;
    tx.instance = m.integer(QStringLiteral("instance"));
    tx.version = m.integer(QStringLiteral("version"));
    tx.timestamp = m.integer(QStringLiteral("timestamp"));
    tx.token = m.integer(QStringLiteral("token"));
    tx.from = m.text(QStringLiteral("from"));
    tx.to = m.text(QStringLiteral("to"));
    tx.value = m.bigInteger(QStringLiteral("value"));
    tx.gas = m.bigInteger(QStringLiteral("gas"));
    tx.gasType = m.integer(QStringLiteral("gasType"));
    tx.gasLimit = m.integer(QStringLiteral("gasLimit"));
    tx.gasInputData = inputDataOf(m.list(QStringLiteral("gasInputData")));
    tx.txHeight = m.integer(QStringLiteral("txHeight"));
    tx.txType = m.integer(QStringLiteral("txType"));
    tx.context = m.text(QStringLiteral("context"));
    tx.remarks = m.text(QStringLiteral("remarks"));
    tx.blockCondition = m.integer(QStringLiteral("blockCondition"));
    tx.hash = m.text(QStringLiteral("hash"));
    tx.senderSign = m.text(QStringLiteral("senderSign"));
    tx.status = m.integer(QStringLiteral("status"));
    tx.eventStatus = m.integer(QStringLiteral("eventStatus"));
    tx.eventInfo = m.text(QStringLiteral("eventInfo"));
    // As with the inputs, only the number of states is kept.
    tx.eventStates.resize(m.list(QStringLiteral("eventStates")).size());
    tx.bleedValue = m.bigInteger(QStringLiteral("bleedValue"));
    // The null test keeps an unset minedSign apart from one that is present but empty.
    if (!m.value(QStringLiteral("minedSign")).isNull())
        tx.minedSign = m.text(QStringLiteral("minedSign"));
    if (!m.value(QStringLiteral("inputData")).isNull())
        tx.inputData = inputDataOf(m.list(QStringLiteral("inputData")));
    if (!m.value(QStringLiteral("output")).isNull())
        tx.output = outputOf(m.value(QStringLiteral("output")));
    tx.changeTx = m.text(QStringLiteral("changeTx"));
    tx.blockHeight = m.integer(QStringLiteral("blockHeight"));
    return tx;
}

// The output comes first here, not near the end as in the JSON. Left out are both input data
// fields, the hash, the signature, the status and event fields, bleedValue, minedSign, changeTx
// and blockHeight, so these can be set later without changing the hash. Every other field has to
// be final before hashing, and each space and quote in the text counts.
QString Tx_d::toHashString() const
{
    QString h;
    h.reserve(256 + context.size() + remarks.size());
    h += QLatin1String("Tx{output=") + (output ? output->toString() : QStringLiteral("null"));
    h += QLatin1String(", instance=") + QString::number(instance);
    h += QLatin1String(", version=") + QString::number(version);
    h += QLatin1String(", timestamp=") + QString::number(timestamp);
    h += QLatin1String(", token=") + QString::number(token);
    // The quote that closes a text stands at the start of the next piece, so these lines have to
    // be moved or changed together.
    h += QLatin1String(", from='") + from;
    h += QLatin1String("', to='") + to;
    h += QLatin1String("', value=") + value.toString();
    h += QLatin1String(", gas=") + gas.toString();
    h += QLatin1String(", gasType=") + QString::number(gasType);
    h += QLatin1String(", gasLimit=") + QString::number(gasLimit);
    h += QLatin1String(", txHeight=") + QString::number(txHeight);
    h += QLatin1String(", txType=") + QString::number(txType);
    // The context goes in as its raw JSON text. Encoding it again with another spacing or member
    // order would give a different hash.
    h += QLatin1String(", context='") + context;
    h += QLatin1String("', remarks='") + remarks;
    h += QLatin1String("', blockCondition=") + QString::number(blockCondition);
    h += u'}';
    return h;
}

QString Tx_d::toSenderSignString() const
{
    // Takes the hash field as it stands and does not compute it; while it is empty, the text ends
    // in ", hash=''}".
    return senderSignStringOf(toHashString(), hash);
}

// The text is taken by value, so the chop below works on its own copy and the caller's hash text
// stays whole.
QString Tx_d::senderSignStringOf(QString hashText, const QString &hash)
{
    // Removes the closing brace to make room: "Tx{a=1}" with the hash "0xab" becomes "Tx{a=1,
    // hash='0xab'}".
    hashText.chop(1);
    return hashText + QLatin1String(", hash='") + hash + QLatin1String("'}");
}

// Gives the 32 raw bytes of the digest; encodeHashString() gives the same digest as text.
QByteArray Tx_d::encodeHash() const
{
    return BytesUtil::black2b256(toHashString().toUtf8());
}

QString Tx_d::encodeHashString() const
{
    return hashStringOf(toHashString());
}

// The result has 66 characters, the prefix and two digits for each of the 32 bytes.
QString Tx_d::hashStringOf(const QString &hashText)
{
    return QLatin1String("0x") + BytesUtil::convertDataToHexStr(BytesUtil::black2b256(hashText.toUtf8()));
}

QString Tx_d::toString() const
{
    // All five places are filled in one arg() call, so a percent sign in the remarks or context,
    // which arrive through fieldsText(), is not taken for a place.
    return QStringLiteral("Tx_d{%1, inputData=%2, output=%3, changeTx='%4', blockHeight=%5}")
        .arg(fieldsText(), inputData ? inputData->toString() : QStringLiteral("null"),
             output ? output->toString() : QStringLiteral("null"), changeTx, QString::number(blockHeight));
}
