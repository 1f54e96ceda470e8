#include "mail_check.h"

#include "amounts.h"

namespace {

struct Refused
{
    std::string message;
};

const Json &member(const Json &object, const char *key, const char *kind, const char *where)
{
    const auto it = object.find(key);
    if (it == object.end())
        throw Refused{std::string(where) + ": missing member \"" + key + "\""};
    const bool ok = (std::string(kind) == "text" && it->is_string())
                    || (std::string(kind) == "integer" && it->is_number_integer())
                    || (std::string(kind) == "list" && it->is_array())
                    || (std::string(kind) == "object" && it->is_object());
    if (!ok)
        throw Refused{std::string(where) + ": member \"" + key + "\" must be " + kind};
    return *it;
}

std::string text(const Json &object, const char *key, const char *where)
{
    return member(object, key, "text", where).get<std::string>();
}

std::int64_t integer(const Json &object, const char *key, const char *where)
{
    const Json &value = member(object, key, "integer", where);
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > std::uint64_t(INT64_MAX))
        throw Refused{std::string(where) + ": member \"" + key + "\" is out of range"};
    return value.get<std::int64_t>();
}

}

MailCheck MailCheck::check(const std::string &mailText, const std::string &instanceText)
{
    MailCheck result;
    try {
        const auto formInstance = Amounts::parseUnits(instanceText);
        if (!formInstance)
            throw Refused{"form field \"instance\" must be a decimal instance id"};
        result.mail = Json::parse(mailText, nullptr, false);
        if (!result.mail.is_object())
            throw Refused{"form field \"mail\" must be a JSON object"};
        const Json &mail = result.mail;
        if (text(mail, "mailType", "mail") != "MSG_SEND_TX")
            throw Refused{"mail: unsupported mailType"};
        text(mail, "hash", "mail");
        text(mail, "mailStatus", "mail");
        text(mail, "cause", "mail");
        integer(mail, "conditionInstance", "mail");
        integer(mail, "conditionBlock", "mail");
        integer(mail, "markBlockHeight", "mail");
        const std::string bodyText = text(mail, "body", "mail");

        const Json body = Json::parse(bodyText, nullptr, false);
        if (!body.is_object())
            throw Refused{"mail: body must hold a JSON object"};
        ChainTx tx;
        tx.instance = integer(body, "instance", "transaction");
        tx.token = integer(body, "token", "transaction");
        tx.from = text(body, "from", "transaction");
        tx.to = text(body, "to", "transaction");
        tx.value = integer(body, "value", "transaction");
        tx.gas = integer(body, "gas", "transaction");
        tx.txHeight = integer(body, "txHeight", "transaction");
        tx.txType = integer(body, "txType", "transaction");
        tx.timestamp = integer(body, "timestamp", "transaction");
        tx.context = text(body, "context", "transaction");
        tx.remarks = text(body, "remarks", "transaction");
        tx.hash = text(body, "hash", "transaction");
        tx.senderSign = text(body, "senderSign", "transaction");
        tx.body = body;
        if (tx.instance != *formInstance)
            throw Refused{"form instance " + instanceText + " is not the transaction's instance "
                          + std::to_string(tx.instance)};
        result.tx = std::move(tx);
    } catch (const Refused &refused) {
        result.refusal = refused.message;
    }
    return result;
}
