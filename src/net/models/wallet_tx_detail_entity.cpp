/*
 * Finds the event type inside a transaction's context text, answering nothing wherever the text,
 * the object or the string member is lacking.
 */
#include "net/models/wallet_tx_detail_entity.h"

#include "core/json/json_tree.h"
#include "core/utf8_text.h"

std::optional<QString> WalletTxDetailEntity::eventType() const
{
    if (!context || context->isEmpty())
        return std::nullopt;
    const Json parsed = JsonTree::parse(context->toStdString(), [](const std::string &key) { return key == "eventType"; });
    if (!parsed.is_object())
        return std::nullopt;
    const auto type = parsed.find("eventType");
    // A number or null under that name counts as no type.
    if (type == parsed.end() || !type->is_string())
        return std::nullopt;
    return Utf8Text::decode(type->get_ref<const std::string &>());
}
