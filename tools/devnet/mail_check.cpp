#include "mail_check.h"

#include "amounts.h"
#include "full_nodes.h"
#include "mail_codec.h"

MailCheck MailCheck::check(const std::string &mailText, const std::string &instanceText)
{
    MailCheck result;
    try {
        const auto formInstance = Amounts::parseUnits(instanceText);
        if (!formInstance)
            throw MailCodec::Refused("form field \"instance\" must be a decimal instance id");

        MailCodec::Broadcast broadcast = MailCodec::verify(mailText);
        MailCodec::Tx &tx = broadcast.tx;
        // Cross-instance transfers are sent under instance 0, which routes them.
        const bool routed = (*formInstance == 0 && tx.txType == MailCodec::kTransferCrossOut)
                            || FullNodes::broadcastUnderCore(tx.contextText, tx.instance, *formInstance);
        if (tx.instance != *formInstance && !routed)
            throw MailCodec::Refused("form instance " + instanceText + " is not the transaction's instance "
                                     + std::to_string(tx.instance));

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
        chainTx.body = std::move(tx.json);
        result.mail = std::move(broadcast.mail.json);
        result.tx = std::move(chainTx);
    } catch (const MailCodec::Refused &refused) {
        result.refusal = refused.what();
    }
    return result;
}
