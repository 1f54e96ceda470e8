#pragma once

#include "chain_rules.h"
#include "counter_lag.h"
#include "lag.h"
#include "mail_codec.h"
#include "row_overrides.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

using Json = nlohmann::ordered_json;

// A transaction taken from a broadcast mail whose members, hashes and
// signature were checked.
struct ChainTx
{
    std::string hash;
    std::int64_t instance = 0;
    std::int64_t token = 0;
    std::string from;
    std::string to;
    std::int64_t value = 0;
    std::int64_t gas = 0;
    std::int64_t txHeight = 0;
    std::int64_t txType = 0;
    std::int64_t timestamp = 0;
    std::string remarks;
    std::string senderSign;
    std::string context;   // the context's JSON text
    MailCodec::Context contextRecord;   // the context as read
    Json body;             // the transaction JSON as it was broadcast
    std::int64_t broadcastInstance = 0;   // the instance the broadcast named
};

// The simulated chain: instances, tokens, balances per (instance, address,
// token), transaction heights, blocks and transactions. An accepted
// transaction counts on its height counter at once and stays pending until
// a block is produced after its confirmation delay; then it moves the funds
// and becomes visible to the node's detail and the explorer's lists (later
// under a lag, changed by row overrides: they change answers, never the
// chain's state). A cross-instance transfer out (type 13 to
// "TRANSFER_CROSS_OUT") leaves its instance and, once settled, reaches the
// same address on the context's "crossToInstance". Thread-safe.
class Ledger
{
public:
    Ledger();

    // An instance on which the chain runs an operation of its own (the free
    // lock): its transactions pay fee and value and count heights like any
    // other, but it is not listed among the token instances.
    struct InstanceOperation
    {
        std::int64_t instance = 0;
        std::string symbol;
        std::string instanceType;
        std::int64_t gas = 0;
        // Under the ledger's lock, with the chain's height: why a sound
        // transaction on the instance is still refused, or nothing.
        std::function<std::optional<std::string>(const ChainTx &, std::int64_t height)> check;
        // When the transaction is applied: the TOVC units the instance hands back to its sender.
        std::function<std::int64_t(const ChainTx &, std::int64_t height)> apply;
        // Or, for an instance that holds other coins: the units of a token
        // it hands back to its sender on the instance (0 units: nothing).
        struct Refund
        {
            std::int64_t token = 0;
            std::int64_t units = 0;
        };
        std::function<Refund(const ChainTx &, std::int64_t height)> refund;
    };
    void addOperation(InstanceOperation operation);

    // Replaces the sections a fixture holds: "tokens", "instances",
    // "balances", "txHeights", "fees" (the fee of any instance the chain
    // knows, its operations' and 0 included), "prices", "version", "notice",
    // "transfers", "blockHeight", "confirmDelayMs", "failedEvents" (the event
    // types whose settled transactions carry a failed event: eventStatus
    // kFailedEvent on the explorer's row and the node's record; their coins
    // move as for any transfer). Throws std::runtime_error on a bad one.
    // A fixture load drops every row override and sets every counter lag off.
    void loadFixture(const Json &fixture);
    // Throws std::runtime_error outside 0 .. maxConfirmDelayMs.
    void setConfirmDelay(std::int64_t ms);
    static std::chrono::milliseconds checkedConfirmDelay(std::int64_t ms);
    // How pending transactions settle: 0 by blocks after the confirmation
    // delay; n > 0 on the n-th explorer lookup of their hash (a wallet's
    // polling); settleNever keeps them pending for good. Throws outside these.
    void setSettleAfterPolls(std::int64_t polls);
    static constexpr std::int64_t settleNever = -1;
    // The event status of a settled transaction: 1 when its event went
    // through, this when it failed.
    static constexpr std::int64_t kFailedEvent = 2;
    static constexpr std::int64_t maxConfirmDelayMs = 24 * 3600 * 1000;

    // Node API
    std::optional<std::int64_t> gas(std::int64_t instance) const;
    std::int64_t txHeight(std::int64_t instance, const std::string &address, std::int64_t token) const;
    // The node's answer for the counter (account.getTxHeight): its height,
    // or less while a counter lag is set on it. Counts the read.
    std::int64_t nodeTxHeight(std::int64_t instance, const std::string &address, std::int64_t token);
    // The chain's record of a settled transaction; null unless applied.
    Json txDetail(std::int64_t instance, const std::string &hash) const;
    // The node's answer for it (tx.getTx): the record as the row overrides
    // change it, null while the lag hides it. Counts the look-up.
    Json nodeTxDetail(std::int64_t instance, const std::string &hash);
    Json instanceList() const;
    // Why the transaction's fields differ from its kind's row in the rules
    // table (chain_rules.h), or nothing; accept checks it again.
    std::optional<std::string> shapeRefusal(const ChainTx &tx) const;
    // "transaction <hash> is already known" when the chain holds the
    // transaction (pending or settled, shown or not); checked before
    // anything else, so a mail broadcast again is always told so.
    std::optional<std::string> knownRefusal(const ChainTx &tx) const;
    // The refusal message, or nothing when the transaction is now pending.
    std::optional<std::string> accept(const ChainTx &tx);

    // Block explorer
    Json usedTokenBalances(std::int64_t instance, const std::string &address) const;
    Json accountBalances(std::int64_t instance, std::int64_t token, const std::vector<std::string> &addresses) const;
    // Per token, the sum over all the addresses (report.cpp).
    Json allBalances(const std::vector<std::string> &addresses) const;
    // Counts the lag's look-ups of the hidden rows it would list.
    Json txPage(std::int64_t pageNum, std::int64_t instance, std::int64_t token, int tab,
                const std::string &address);
    // The explorer's answer for a hash: the settled row, a pending one
    // (status 0) when the chain holds it but has not settled it, null when
    // unknown or hidden by the lag. Counts the lookups of pending hashes
    // for settleAfterPolls, and every lookup for the lag. Row overrides
    // are not applied yet (see shownRow).
    Json lookUpTx(const std::string &hash);
    // The explorer's row as the row overrides change it.
    Json shownRow(Json row) const;
    std::int64_t blockHeight() const;
    Json basicData() const;

    // Price service and web site
    Json prices() const;
    Json version() const;
    std::string notice() const;

    // Administration
    // False, crediting nothing, when the balance would leave the 64-bit range
    // (pending receipts counted as arrived).
    bool credit(std::int64_t instance, const std::string &address, std::int64_t token, std::int64_t units);
    // Produces blocks; the first applies every pending transaction whose
    // confirmation delay has passed. Returns the new height. A count outside
    // 1 .. maxBlocksPerCall throws std::runtime_error: the chain is locked
    // while it works, so a huge count would freeze every service.
    std::int64_t produceBlocks(std::int64_t count);
    static constexpr std::int64_t maxBlocksPerCall = 10000;
    // Moves an account's height counter on by `by`, or to `height` (not
    // below where it is), with no transaction anyone can look up: another
    // device of the wallet had a mail taken. Returns the counter's height;
    // throws std::runtime_error for a move back or out of range.
    std::int64_t moveCounter(std::int64_t instance, const std::string &address, std::int64_t token,
                             std::optional<std::int64_t> by, std::optional<std::int64_t> height);
    // Makes the node's reads of a counter lag behind its height (CounterLag);
    // behind 0 sets it off. Returns {"instance", "address", "token",
    // "height": its true height, "behind", "reads", "ms"}; throws
    // std::runtime_error for a setting CounterLag::check refuses.
    Json lagCounter(std::int64_t instance, const std::string &address, std::int64_t token,
                    const CounterLag::Setting &setting);
    void clearCounterLags();
    // Hides the transactions taken from now on (Lag); reveal: also shows
    // every one hidden so far.
    void setLag(Lag::Setting setting, bool reveal);
    // Changes the rows of a hash, or of the next transactions that settle.
    void overrideRows(const std::string &hash, const RowOverrides::Change &change);
    void overrideNextRows(std::int64_t count, const RowOverrides::Change &change);
    void clearRowOverrides();
    Json state() const;
    // The tokens deployed on the chain, as the explorer lists them (token_install.cpp).
    Json deployedTokens() const;

    static constexpr int pageSize = 10;

private:
    struct TokenInfo
    {
        std::int64_t id = 0;
        std::string symbol;
    };
    struct InstanceInfo
    {
        std::int64_t id = 0;
        std::string symbol;
        std::string appName;
        std::string instanceType;
        std::int64_t tokenId = 0;
        std::int64_t gas = 0;
        // The row's "data" exactly as the node sends it (the token
        // description's text, or any other JSON); unset: made from the
        // fields above.
        std::optional<Json> data;
    };
    struct TxEntry
    {
        ChainTx tx;
        std::chrono::steady_clock::time_point acceptedAt;
        bool applied = false;
        std::int64_t blockHeight = 0;
        std::int64_t lookups = 0;
        std::int64_t eventStatus = 1;   // once applied
    };
    using AccountKey = std::tuple<std::int64_t, std::string, std::int64_t>;

    void loadDefaults();
    std::int64_t nativeToken() const;
    const InstanceInfo *instanceById(std::int64_t id) const;
    std::string tokenSymbol(std::int64_t id) const;
    std::int64_t balanceOf(const AccountKey &key) const;
    std::int64_t available(const AccountKey &key) const;
    std::int64_t room(const AccountKey &key) const;
    Json balanceRow(std::int64_t token, std::int64_t units, const std::string &address) const;
    ChainRules::Judgement judge(const ChainTx &tx) const;
    // The fee a transaction paying the instance's must cover; nothing for an unknown instance.
    std::optional<std::int64_t> feeOf(std::int64_t instance) const;
    std::int64_t storedHeight(const AccountKey &key) const;
    // The counter whose next height the transaction's is, of those its kind
    // may read; nothing, with the refusal, when none.
    std::optional<AccountKey> counterOf(const ChainRules::Judgement &judged, const ChainTx &tx,
                                        std::string *refusal) const;
    // The account a transaction credits, if any.
    std::optional<AccountKey> receiverOf(const ChainTx &tx) const;
    void apply(TxEntry &entry);
    std::optional<std::string> heldRefusal(const ChainTx &tx) const;
    Json detailOf(std::int64_t instance, const std::string &hash) const;
    // The explorer's row of a hash before the lag (lookUpTx).
    Json rowFor(const std::string &hash);
    // Holds a transaction just accepted, pending.
    void take(const ChainTx &tx);
    Json rowOf(const TxEntry &entry) const;
    static std::int64_t checkedSettleAfterPolls(std::int64_t polls);
    // A token deployment, with the chain locked (token_install.cpp).
    std::optional<std::string> acceptTokenInstall(const ChainTx &tx, const AccountKey &heightKey);
    void applyTokenInstall(const ChainTx &tx);

    const InstanceOperation *operationOf(std::int64_t instance) const;

    mutable std::mutex m_mutex;
    std::vector<std::pair<InstanceOperation, InstanceInfo>> m_operations;
    std::vector<TokenInfo> m_tokens;
    std::vector<InstanceInfo> m_instances;
    std::map<AccountKey, std::int64_t> m_balances;
    std::map<AccountKey, std::int64_t> m_reserved;   // spends of pending transactions
    std::map<AccountKey, std::int64_t> m_incoming;   // receipts of pending transactions
    std::map<AccountKey, std::int64_t> m_heights;
    std::map<std::int64_t, std::int64_t> m_fees;     // fees a fixture set, over the instances' own
    std::map<std::string, TxEntry> m_txs;
    std::vector<std::string> m_pendingOrder;
    std::vector<Json> m_rows;                        // explorer rows, oldest first
    std::map<std::string, Json> m_fixtureDetails;    // node records of fixture transfers, by hash
    std::int64_t m_blockHeight = 1;
    std::chrono::milliseconds m_confirmDelay{0};
    std::int64_t m_settleAfterPolls = 0;
    std::set<std::string> m_failedEvents;
    Json m_prices;
    Json m_version;
    std::string m_notice;
    std::vector<Json> m_deployedTokens;              // token descriptions, with their ids
    Lag m_lag;
    CounterLag m_counterLag;
    RowOverrides m_rowOverrides;
};
