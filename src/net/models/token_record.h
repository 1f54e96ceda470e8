#pragma once

#include "net/json_record.h"

#include <optional>

// The protocol details of a token. The token list, an instance's token
// description and a token deployment all carry it with these members.
struct TokenProtocol
{
    std::optional<QString> type;   // such as "NormalProtocol"
    std::optional<QString> protocolName;
    std::optional<QString> protocolVersion;
    std::optional<bool> allowDecimal;

    // The protocol of a fixed-supply token deployed by the wallet.
    static TokenProtocol normal()
    {
        return {QStringLiteral("NormalProtocol"), QStringLiteral("NORMAL"), QStringLiteral("1.0"), true};
    }

    static constexpr auto jsonFields()
    {
        using E = TokenProtocol;
        return std::make_tuple(field("type", &E::type), field("protocolName", &E::protocolName),
                               field("protocolVersion", &E::protocolVersion), field("allowDecimal", &E::allowDecimal));
    }
    static TokenProtocol fromJson(const Json &json) { return JsonRecord::read<TokenProtocol>(json); }
    Json toJson() const { return JsonRecord::write(*this); }
};

// The nineteen members of a token description. The services write the
// supplies as reals (any JSON number is read); a deployment writes them as
// integers in 10^-9 coin.
template<typename Amount>
struct TokenRecord
{
    using Protocol = TokenProtocol;

    std::optional<qint64> id;           // token id
    std::optional<qint64> instanceId;   // the instance that carries the token
    std::optional<QString> name;
    std::optional<QString> version;
    std::optional<QString> author;
    std::optional<QString> instanceType;   // "Token" for tokens
    std::optional<QString> hash;
    std::optional<QString> symbol;         // ticker
    std::optional<QString> info;
    std::optional<QString> logoUrl;
    std::optional<QString> logoBase64;
    std::optional<Amount> amount;          // supply
    std::optional<Amount> initialAmount;
    std::optional<qint64> initialTestNetAmount;
    std::optional<QString> initialAddress;  // received the initial supply
    std::optional<qint64> decimals;
    std::optional<QString> tokenType;       // supply kind, such as "FIXED"
    std::optional<QString> tokenProtocol;   // such as "NORMAL"
    std::optional<Protocol> protocol;       // written as null when absent

    static constexpr auto tokenFields()
    {
        using E = TokenRecord;
        return std::make_tuple(
            field("id", &E::id), field("instanceId", &E::instanceId), field("name", &E::name),
            field("version", &E::version), field("author", &E::author), field("instanceType", &E::instanceType),
            field("hash", &E::hash), field("symbol", &E::symbol), field("info", &E::info),
            field("logoUrl", &E::logoUrl), field("logoBase64", &E::logoBase64), field("amount", &E::amount),
            field("initialAmount", &E::initialAmount), field("initialTestNetAmount", &E::initialTestNetAmount),
            field("initialAddress", &E::initialAddress), field("decimals", &E::decimals),
            field("tokenType", &E::tokenType), field("tokenProtocol", &E::tokenProtocol),
            field("protocol", &E::protocol));
    }
};
