#include "bridge/wallet_connect_entity.h"

#include "core/json/json_tree.h"
#include "core/secure_wipe.h"

#include <QUtf8StringView>

using namespace Qt::StringLiterals;

namespace {

using Json = nlohmann::ordered_json;

// The text members in wire order, with where each is kept.
struct TextKey
{
    QStringView name;
    std::optional<QString> WalletConnectEntity::*field;
};

const TextKey kTextKeys[] = {
    {u"project", &WalletConnectEntity::project},
    {u"website", &WalletConnectEntity::website},
    {u"walletAddress", &WalletConnectEntity::walletAddress},
    {u"instanceName", &WalletConnectEntity::instanceName},
    {u"tokenName", &WalletConnectEntity::tokenName},
    {u"callBack", &WalletConnectEntity::callBack},
    {u"phoneNumber", &WalletConnectEntity::phoneNumber},
    {u"url", &WalletConnectEntity::url},
    {u"redirectUrl", &WalletConnectEntity::redirectUrl},
    {u"email", &WalletConnectEntity::email},
    {u"walletName", &WalletConnectEntity::walletName},
    {u"salt", &WalletConnectEntity::salt},
    {u"password", &WalletConnectEntity::password},
    {u"mnemonics", &WalletConnectEntity::mnemonics},
    {u"amount", &WalletConnectEntity::amount},
    {u"toAddress", &WalletConnectEntity::toAddress},
    {u"txContext", &WalletConnectEntity::txContext},
    {u"args", &WalletConnectEntity::args},
    {u"signData", &WalletConnectEntity::signData},
    {u"publicKey", &WalletConnectEntity::publicKey},
};

struct IntegerKey
{
    const char *name;
    std::optional<qint64> WalletConnectEntity::*field;
};

const IntegerKey kIntegerKeys[] = {
    {"instanceId", &WalletConnectEntity::instanceId},
    {"tokenId", &WalletConnectEntity::tokenId},
};

}

std::optional<WalletConnectEntity> WalletConnectEntity::fromJson(const Json &object)
{
    if (!object.is_object())
        return std::nullopt;
    WalletConnectEntity entity;
    for (const TextKey &key : kTextKeys) {
        const auto found = object.find(key.name.toString().toStdString());
        if (found == object.end() || found->is_null())
            continue;
        if (!found->is_string())
            return std::nullopt;
        entity.*key.field = QString::fromStdString(found->get_ref<const std::string &>());
    }
    for (const IntegerKey &key : kIntegerKeys) {
        const auto found = object.find(key.name);
        if (found == object.end() || found->is_null())
            continue;
        if (found->is_number_integer())
            entity.*key.field = found->get<qint64>();
        else if (found->is_number_unsigned())
            return std::nullopt;   // beyond 64 bits signed
        else
            return std::nullopt;
    }
    return entity;
}

std::optional<QString> WalletConnectEntity::textOf(QStringView key) const
{
    for (const TextKey &text : kTextKeys) {
        if (text.name == key)
            return (this->*text.field).value_or(QString());
    }
    return std::nullopt;
}

void WalletConnectEntity::wipeSecrets()
{
    for (std::optional<QString> *secret : {&password, &mnemonics, &salt}) {
        if (*secret)
            SecureWipe::wipe(**secret);
    }
}

namespace ConsoleLine {

std::optional<BridgeRequest> parse(QStringView line)
{
    if (line.size() > kMaxLength)
        return std::nullopt;
    const qsizetype space = line.indexOf(u' ');
    const QStringView piece = space < 0 ? line : line.first(space);
    if (!piece.contains(u"callBack"))
        return std::nullopt;
    // The page writes the object encoded twice: a JSON string holding it.
    const std::string outerText = piece.toUtf8().toStdString();
    const Json outer = JsonTree::parse(outerText);
    if (!outer.is_string())
        return std::nullopt;
    const Json object = JsonTree::parse(outer.get_ref<const std::string &>());
    if (!object.is_object())
        return std::nullopt;
    const auto callBack = object.find("callBack");
    if (callBack == object.end() || !callBack->is_string())
        return std::nullopt;
    const auto request = BridgeProtocol::parseRequest(QString::fromStdString(callBack->get_ref<const std::string &>()));
    if (!request)
        return std::nullopt;
    auto entity = WalletConnectEntity::fromJson(object);
    if (!entity)
        return std::nullopt;
    return BridgeRequest{*request, std::move(*entity)};
}

}
