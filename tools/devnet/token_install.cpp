/*
 * Checks, queues and settles token deployments on the ledger. acceptTokenInstall reads the token's
 * description out of the transaction's context, refuses it with a reason or reserves its cost and
 * takes it, and applyTokenInstall later creates the token and credits its supply. Both parse the
 * context afresh through bodyOf, so the transaction itself carries the description between the two
 * steps. Deployed tokens land in the ledger's shared lists, which later acceptances search for
 * clashes and withDeployed appends to a given list.
 */
#include "token_install.h"

#include "amounts.h"
#include "chain_digest.h"
#include "chain_json.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace {

std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// The token description a deployment carries: its context's data record
// holds it as JSON text under "data".
Json bodyOf(const ChainTx &tx)
{
    const Json context = ChainJson::parse(tx.context);
    // Each malformed layer yields a null Json, so callers need only test is_object() or read
    // fields that come back empty.
    if (!context.is_object() || !context.contains("data") || !context["data"].is_object())
        return Json();
    const Json &record = context["data"];
    if (!record.contains("data") || !record["data"].is_string())
        return Json();
    return ChainJson::parse(record["data"].get<std::string>());
}

std::string text(const Json &body, const char *key)
{
    // A missing field and one that isn't a string both read as empty, which lets the caller refuse
    // them with one empty() test.
    return body.contains(key) && body[key].is_string() ? body[key].get<std::string>() : std::string();
}

}

namespace TokenInstall {

bool isInstall(const ChainTx &tx)
{
    const Json context = ChainJson::parse(tx.context);
    return tx.instance == kInstance && context.is_object() && context.value("eventType", Json()) == "TOKEN_INSTALL";
}

std::string hashOf(const Json &body)
{
    Json unhashed = body;
    // The hash can't cover itself, so its field is null while hashing; the hash a body claims has
    // no effect on the result.
    unhashed["hash"] = nullptr;
    std::string quoted;
    // Quotes and backslashes get a backslash in front: {"a":1} is hashed as {\"a\":1}.
    for (const char c : unhashed.dump()) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return ChainDigest::hashText("Token{body=\"" + quoted + "\"}");
}

Json withDeployed(Json list, const Ledger &ledger)
{
    if (!list.is_array())
        list = Json::array();
    for (const Json &token : ledger.deployedTokens())
        list.push_back(token);
    return list;
}

}

// Called with the chain locked.
std::optional<std::string> Ledger::acceptTokenInstall(const ChainTx &tx, const AccountKey &heightKey)
{
    if (tx.to != "INSTANCE")
        return "a token deployment goes to \"INSTANCE\", not " + tx.to;
    const std::int64_t fee = *feeOf(TokenInstall::kInstance);
    // The last test keeps value + gas, summed below for the reservation, from overflowing.
    if (tx.value < 0 || tx.gas < fee || tx.value > std::numeric_limits<std::int64_t>::max() - tx.gas)
        return "a token deployment needs a price of 0 or more and gas of at least " + std::to_string(fee);
    const Json body = bodyOf(tx);
    if (!body.is_object())
        return "a token deployment carries its token's description as JSON text in its context's data";
    const std::string name = text(body, "name");
    const std::string symbol = text(body, "symbol");
    const auto amount = Amounts::wholeNumber(body.value("amount", Json()));
    if (name.empty() || symbol.empty() || text(body, "initialAddress").empty())
        return "a token needs a name, a symbol and an owner address";
    if (!amount || *amount <= 0)
        return "a token's amount must be a whole number above 0";
    if (text(body, "hash") != TokenInstall::hashOf(body))
        return "the token's hash does not match its description";

    // Names and symbols are unique, whatever their case, among the chain's
    // tokens and the deployments not settled yet.
    const auto taken = [&](const Json &other) {
        return lower(text(other, "name")) == lower(name) || lower(text(other, "symbol")) == lower(symbol);
    };
    // These entries are compared by symbol alone, so it is held against both the new name and the
    // new symbol: with TOVC listed, a token named "tovc" is refused.
    for (const TokenInfo &token : m_tokens)
        if (lower(token.symbol) == lower(name) || lower(token.symbol) == lower(symbol))
            return "a token named " + token.symbol + " exists already";
    for (const Json &token : m_deployedTokens)
        if (taken(token))
            return "a token named " + text(token, "name") + " (" + text(token, "symbol") + ") exists already";
    for (const auto &[hash, entry] : m_txs)
        if (!entry.applied && TokenInstall::isInstall(entry.tx) && taken(bodyOf(entry.tx)))
            return "a token named " + name + " or with the symbol " + symbol + " is being deployed already";

    // An account without an entry counts as height 0, so its first transaction must have height 1.
    // The count() test avoids inserting an entry for a transaction that may still be refused.
    const std::int64_t expected = (m_heights.count(heightKey) ? m_heights[heightKey] : 0) + 1;
    if (tx.txHeight != expected)
        return "transaction height " + std::to_string(tx.txHeight) + " is not the next height "
               + std::to_string(expected);
    const AccountKey payer{tx.instance, tx.from, nativeToken()};
    const std::int64_t need = tx.value + tx.gas;
    if (available(payer) < need)
        return "insufficient funds: " + tokenSymbol(nativeToken()) + " available " + Amounts::coinText(available(payer))
               + ", needed " + Amounts::coinText(need);

    // The ledger changes only from here on, after the last refusal, so a refused deployment leaves
    // no reservation or used height behind.
    m_reserved[payer] += need;
    m_heights[heightKey] = expected;
    take(tx);
    return std::nullopt;
}

// Called with the chain locked, after the price and the fee were paid.
void Ledger::applyTokenInstall(const ChainTx &tx)
{
    Json body = bodyOf(tx);
    std::int64_t id = 0;
    // The new id is one above the highest in use: ids 1, 2 and 7 give 8.
    for (const TokenInfo &token : m_tokens)
        id = std::max(id, token.id);
    ++id;
    body["id"] = id;
    body["instanceId"] = TokenInstall::kInstance;
    m_tokens.push_back({id, text(body, "symbol")});
    // Dereferencing the amount relies on acceptance having proved it a whole number above 0. This
    // must come before the body is moved away below.
    m_balances[{TokenInstall::kInstance, text(body, "initialAddress"), id}] += *Amounts::wholeNumber(body["amount"]);
    m_deployedTokens.push_back(std::move(body));
}

Json Ledger::deployedTokens() const
{
    // The list is copied under the lock, so callers can walk the result without holding it.
    std::lock_guard lock(m_mutex);
    return Json(m_deployedTokens);
}
