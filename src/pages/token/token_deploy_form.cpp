/*
 * Checks the deployment form field by field and turns its supply text into the chain's integer
 * units. The supply has one parser, supplyOf, behind both the looser test for a field being edited
 * and the stricter one for submission, so the two share a single upper limit. The name and symbol
 * checks likewise share one case-insensitive search of the token list. Nothing here keeps state or
 * shows a message: a refusal goes back to the caller as a translation key.
 */
#include "pages/token/token_deploy_form.h"

#include "core/wallet_pwd_util.h"
#include "transfer/typed_amount.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Only ASCII 0 to 9 pass, so a sign, a point, a space or another script's digits fail. Empty text
// passes, which is why supplyOf tests for it first.
bool isDigits(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The member pointer picks the field to compare, so names and symbols follow the same rule: "Abc"
// matches a listed "aBC".
bool listHolds(const QList<GetTokenListDatum> &tokens, const QString &text,
               std::optional<QString> GetTokenListDatum::*member)
{
    const QString wanted = text.toLower();
    return std::any_of(tokens.cbegin(), tokens.cend(), [&](const GetTokenListDatum &token) {
        const std::optional<QString> &value = token.*member;
        return value && value->toLower() == wanted;
    });
}

// The supply as an amount of whole coins, 0 included; nothing for other
// text or beyond kMaxSupply, however many digits were pasted.
std::optional<TypedAmount> supplyOf(const QString &text)
{
    if (text.isEmpty() || !isDigits(text))
        return std::nullopt;
    const TypedAmount supply = TypedAmount::fromText(text);
    if (!supply.coins() || *supply.coins() > Decimal(TokenDeployForm::kMaxSupply))
        return std::nullopt;
    return supply;
}

}

// The order decides which message the user sees when several fields are wrong: owner, name,
// symbol, info, then supply. Within a field the empty case comes first, so a blank one gets its
// own message instead of the invalid one.
std::optional<QString> TokenDeployForm::refusal(const std::optional<QList<GetTokenListDatum>> &tokens) const
{
    if (owner.isEmpty())
        return u"please_enter_address"_s;
    if (!WalletPwdUtil::isValidWalletAddress(owner))
        return u"address_error"_s;
    if (name.isEmpty())
        return u"please_input_token_name"_s;
    if (!WalletPwdUtil::isTokenInfoValid(name))
        return u"please_input_token_name_invalid"_s;
    if (tokens && isNameInvalid(*tokens, name))
        return u"token_name_already_exists"_s;
    if (symbol.isEmpty())
        return u"please_input_token_symbol"_s;
    if (!WalletPwdUtil::isTokenInfoValid(symbol))
        return u"token_symbol_invalid"_s;
    if (tokens && isSymbolInvalid(*tokens, symbol))
        return u"token_symbol_already_exists"_s;
    if (info.isEmpty())
        return u"token_information_empty"_s;
    if (!WalletPwdUtil::isTokenInfoValid(info))
        return u"please_input_token_info_invalid"_s;
    if (supply.isEmpty())
        return u"token_total_empty"_s;
    // A token of no coins, or of more than the chain's amounts hold, is refused.
    if (!supplyUnits(supply))
        return u"token_total_out_of_range"_s;
    return std::nullopt;
}

std::optional<QString> TokenDeployForm::clash(const QList<GetTokenListDatum> &tokens) const
{
    if (isNameInvalid(tokens, name))
        return u"token_name_already_exists"_s;
    if (isSymbolInvalid(tokens, symbol))
        return u"token_symbol_already_exists"_s;
    return std::nullopt;
}

std::optional<qint64> TokenDeployForm::supplyUnits(const QString &supply)
{
    const std::optional<TypedAmount> amount = supplyOf(supply);
    if (!amount || !amount->isSendable())
        return std::nullopt;
    return amount->baseUnits()->toInt64();
}

// Looser than supplyUnits so that typing is not blocked midway: "0" may stand in the field, yet it
// is refused on submission.
bool TokenDeployForm::acceptsSupply(const QString &text)
{
    return text.isEmpty() || supplyOf(text).has_value();
}

bool TokenDeployForm::isNameInvalid(const QList<GetTokenListDatum> &tokens, const QString &name)
{
    return listHolds(tokens, name, &GetTokenListDatum::name);
}

bool TokenDeployForm::isSymbolInvalid(const QList<GetTokenListDatum> &tokens, const QString &symbol)
{
    return listHolds(tokens, symbol, &GetTokenListDatum::symbol);
}
