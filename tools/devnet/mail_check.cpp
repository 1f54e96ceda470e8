#include "mail_check.h"

#include "amounts.h"

#include "core/core_error.h"
#include "core/json/json_codec_ex.h"
#include "core/key.h"
#include "core/sign/chain_sign.h"
#include "core/sign/mail.h"
#include "core/wallet.h"
#include "net/json_record.h"

#include <sodium.h>

namespace {

struct Refused
{
    std::string message;
};

std::int64_t units(const BigInteger &value, const char *what)
{
    const auto parsed = Amounts::parseUnits(value.toString().toStdString());
    if (!parsed)
        throw Refused{std::string("transaction: \"") + what + "\" is out of range"};
    return *parsed;
}

// The public key at the end of "0x" + signature + key; empty when the text
// has another form.
QByteArray signingKey(const QString &senderSign)
{
    constexpr int signAndKeyBytes = crypto_sign_BYTES + crypto_sign_PUBLICKEYBYTES;
    if (!senderSign.startsWith(QLatin1String("0x")) || senderSign.size() != 2 + 2 * signAndKeyBytes)
        return {};
    const QByteArray bytes = QByteArray::fromHex(senderSign.mid(2).toLatin1());
    return bytes.size() == signAndKeyBytes ? bytes.right(crypto_sign_PUBLICKEYBYTES) : QByteArray();
}

}

MailCheck MailCheck::check(const std::string &mailText, const std::string &instanceText)
{
    MailCheck result;
    try {
        const auto formInstance = Amounts::parseUnits(instanceText);
        if (!formInstance)
            throw Refused{"form field \"instance\" must be a decimal instance id"};

        const Mail mail = Mail::fromJson(JsonCodecEx::decode(QByteArray::fromStdString(mailText)));
        if (mail.mailType != MailType::MSG_SEND_TX)
            throw Refused{"mail: unsupported mailType"};
        if (mail.toHash() != mail.hash)
            throw Refused{"mail: hash does not match the mail"};

        Tx_d tx = Tx_d::fromJson(JsonCodecEx::decode(mail.body));
        Tx_d asHashed = tx;
        asHashed.output.reset();   // the sender hashed before the output was set
        if (asHashed.encodeHashString() != tx.hash)
            throw Refused{"transaction: hash does not match the transaction"};
        const QByteArray publicKey = signingKey(tx.senderSign);
        if (publicKey.isEmpty())
            throw Refused{"transaction: senderSign must be \"0x\" with a signature and a public key"};
        if (Wallet::generateWalletAddress(Key::publicKeyInfo(publicKey)) != tx.from)
            throw Refused{"transaction: the signing key does not belong to the sender address"};
        if (!ChainSign::verifyTx(tx))
            throw Refused{"transaction: the sender signature is not valid"};
        ChainTx chainTx;
        chainTx.hash = tx.hash.toStdString();
        chainTx.instance = tx.instance;
        chainTx.token = tx.token;
        chainTx.from = tx.from.toStdString();
        chainTx.to = tx.to.toStdString();
        chainTx.value = units(tx.value, "value");
        chainTx.gas = units(tx.gas, "gas");
        chainTx.txHeight = tx.txHeight;
        chainTx.txType = tx.txType;
        chainTx.timestamp = tx.timestamp;
        chainTx.remarks = tx.remarks.toStdString();
        chainTx.senderSign = tx.senderSign.toStdString();
        chainTx.context = tx.context.toStdString();
        chainTx.broadcastInstance = *formInstance;
        chainTx.body = JsonRecord::parse(mail.body.toStdString());
        result.mail = JsonRecord::parse(mailText);
        if (chainTx.body.is_discarded() || result.mail.is_discarded())
            throw Refused{"mail: not JSON"};
        result.tx = std::move(chainTx);
    } catch (const Refused &refused) {
        result.refusal = refused.message;
    } catch (const CoreError &error) {
        result.refusal = error.what();
    }
    return result;
}
