/*
 * Turns a broadcast's two form fields into a ChainTx for the ledger, or into the text of a
 * refusal. The codec does the verifying; this code only moves its result over and adds the
 * instance the form named.
 */
#include "mail_check.h"

#include "amounts.h"
#include "mail_codec.h"

MailCheck MailCheck::check(const std::string &mailText, const std::string &instanceText)
{
    MailCheck result;
    // Only refusals become an answer; another exception, such as libsodium failing to start,
    // passes on to the caller.
    try {
        const auto formInstance = Amounts::parseUnits(instanceText);
        if (!formInstance)
            throw MailCodec::Refused("form field \"instance\" must be a decimal instance id");

        MailCodec::Broadcast broadcast = MailCodec::verify(mailText);
        MailCodec::Tx &tx = broadcast.tx;

        ChainTx chainTx;
        chainTx.hash = std::move(tx.hash);
        chainTx.instance = tx.instance;
        chainTx.token = tx.token;
        chainTx.from = std::move(tx.from);
        chainTx.to = std::move(tx.to);
        chainTx.value = tx.value;
        chainTx.gas = tx.gas;
        chainTx.txHeight = tx.txHeight;
        chainTx.txType = tx.txType;
        chainTx.timestamp = tx.timestamp;
        chainTx.remarks = std::move(tx.remarks);
        chainTx.senderSign = std::move(tx.senderSign);
        chainTx.context = std::move(tx.contextText);
        chainTx.contextRecord = std::move(tx.context);
        chainTx.body = std::move(tx.json);
        chainTx.broadcastInstance = *formInstance;
        // Filled in last, so a refused broadcast leaves both mail and tx empty.
        result.mail = std::move(broadcast.mail.json);
        result.tx = std::move(chainTx);
    } catch (const MailCodec::Refused &refused) {
        result.refusal = refused.what();
    }
    return result;
}
