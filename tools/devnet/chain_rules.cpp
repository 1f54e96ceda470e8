/*
 * Decides whether a transaction matches one of the known kinds and, if so, which instance's fee
 * and which height counters apply to it. The kinds are rows of one table: ruleOf picks the row by
 * event type, txType and value, and judge then holds the remaining fields against it, stopping at
 * the first mismatch. The helpers return an empty text for a match and the reason otherwise.
 * Nothing is changed here: chain state is only read through the view, and comparing the actual
 * height or fee is left to the caller.
 */
#include "chain_rules.h"

#include "ledger.h"

#include "mail_codec.h"

#include <algorithm>

namespace ChainRules {

namespace {

// Where an instance of a row comes from.
enum class Where {
    Tx,         // the transaction's own instance
    Core,       // the core instance, 1
    Zero,       // 0, the instance that routes cross-instance transfers
};

// Which token a height counter is kept for.
enum class CounterToken {
    Tx,         // the transaction's token
    Native,     // the native coin's
    // The token of the instance the wallet is on, which the chain cannot
    // see: any instance's, the full-node instance's own first.
    WalletInstance,
};

// Which form the "to" field takes: an account, or one of two fixed marker words that receiverFits
// compares exactly.
enum class Receiver { Account, Instance, CrossOut };

// What the context's referrer and cross-target instances must be.
enum class Named {
    One,        // 1, as a plain transfer names it
    Tx,         // the transaction's instance
    MinusOne,   // -1: no instance (the application chain)
    Target,     // another instance the chain knows: the transfer's target
};

// The range the transaction's value must lie in. It also helps to choose the row, so two rows
// sharing event type and txType need ranges that do not overlap.
enum class Value { Any, Positive, Zero };
enum class Kind { Text, Integer, Null, List };

struct DataKey
{
    const char *key;
    Kind kind;
};

// One kind of transaction. The table fills the fields by position, so a field added or moved here
// must be added or moved in every row.
struct Rule
{
    const char *name;
    const char *eventType;
    std::int64_t txType;
    // An unset optional differs from 0: token deployment holds 0 and is bound to instance 0, while
    // the two transfers leave it unset and run anywhere.
    std::optional<std::int64_t> instance;   // the instance the kind runs on; unset: any
    const char *instanceType;
    Receiver receiver;
    Named referrer;
    Named crossTarget;
    Value value;
    const char *coin;                        // the coin it pays in, by symbol; nullptr: any
    std::vector<DataKey> data;               // in order; empty: the context's data is ""
    // This instance and the token choice below together name the counter the transaction's height
    // belongs to; the fee and broadcast instances are chosen independently of it.
    Where heightInstance;
    CounterToken heightToken;
    Where feeInstance;
    Where broadcast;
};

constexpr std::int64_t kTransfer = MailCodec::kTransfer;
constexpr std::int64_t kCrossOut = MailCodec::kTransferCrossOut;
constexpr std::int64_t kFullNodeInstance = 4;
constexpr const char *kNative = "TOVC";

// Shared by the three first-payment rows, which differ in event type and coin. The order counts,
// because dataRefusal compares member by member.
const std::vector<DataKey> kFirstPayment{{"beneficiaryAddress", Kind::Text}, {"ownerAddress", Kind::Text},
                                         {"nodeRole", Kind::Text}, {"deviceProjectName", Kind::Text}};
// Shared by both second payments and the activation.
const std::vector<DataKey> kApplication{{"id", Kind::Integer}, {"deviceProjectName", Kind::Text},
                                        {"referrerAddress", Kind::Text}};

// The table. Rows of one event type are told apart by their value (a free
// lock moves coins, an unlock none).
const std::vector<Rule> &table()
{
    using enum Where;
    // Built once and kept for the program's life, because ruleOf returns pointers to its rows. The
    // search takes the first row that fits, so a new row that overlaps an earlier one in event,
    // txType and value would never be reached.
    static const std::vector<Rule> rules{
        {"transfer", "TOKEN_TRANSFER", kTransfer, {}, "Token", Receiver::Account, Named::One, Named::One,
         Value::Positive, nullptr, {}, Tx, CounterToken::Tx, Tx, Tx},
        {"cross-instance transfer", "TOKEN_TRANSFER", kCrossOut, {}, "Token", Receiver::CrossOut, Named::Tx,
         Named::Target, Value::Positive, nullptr, {}, Tx, CounterToken::Native, Tx, Zero},
        {"super-node vote", "SUPERNODE_VOTE", kTransfer, 5, "DApp", Receiver::Instance, Named::Tx, Named::Tx,
         Value::Positive, nullptr,
         {{"voteAddress", Kind::Text}, {"voteInstance", Kind::Integer}, {"beneficiaryAddress", Kind::Text},
          {"nominateAddress", Kind::Text}, {"amount", Kind::Integer}},
         Tx, CounterToken::Tx, Tx, Tx},
        {"candidacy", "SUPERNODE_CANDIDATE", kTransfer, 5, "DApp", Receiver::Instance, Named::Tx, Named::Tx,
         Value::Positive, kNative, {{"candidateAddress", Kind::Text}}, Tx, CounterToken::Native, Tx, Tx},
        {"vote cancellation", "SUPERNODE_CANCEL", kTransfer, 5, "DApp", Receiver::Instance, Named::Tx, Named::Tx,
         Value::Zero, kNative, {{"voteHash", Kind::Text}}, Tx, CounterToken::Native, Tx, Tx},
        {"free lock", "DAO_FREELOCK", kTransfer, 18, "Core", Receiver::Instance, Named::Tx, Named::Tx,
         Value::Positive, kNative,
         {{"address", Kind::Text}, {"lockTovcPrice", Kind::Integer}, {"lockDay", Kind::Integer}},
         Tx, CounterToken::Native, Tx, Tx},
        {"unlock", "DAO_FREELOCK", kTransfer, 18, "Core", Receiver::Instance, Named::Tx, Named::Tx, Value::Zero,
         kNative, {{"hash", Kind::Text}}, Tx, CounterToken::Native, Tx, Tx},
        {"family join", "DAO_FAMILY_LOCK", kTransfer, 28, "Token", Receiver::Instance, Named::Tx, Named::Tx,
         Value::Zero, kNative, {{"deviceProjectName", Kind::Text}, {"walletAddress", Kind::Text}},
         Tx, CounterToken::Native, Tx, Tx},
        {"family leave", "DAO_FAMILY_UNLOCK", kTransfer, 28, "Token", Receiver::Instance, Named::Tx, Named::Tx,
         Value::Zero, kNative, {{"walletAddress", Kind::Text}}, Tx, CounterToken::Native, Tx, Tx},
        // A full-node application's first payment, in the coin its event
        // names, counts on instance 4 with the token of the instance the
        // wallet is on (the flow may be entered from any).
        {"full-node first payment", "FULLNODE_PAYMUVO", kTransfer, kFullNodeInstance, "DApp", Receiver::Instance,
         Named::Tx, Named::Tx, Value::Positive, "MUVO", kFirstPayment, Tx, CounterToken::WalletInstance, Tx, Tx},
        {"full-node first payment", "FULLNODE_PAYTOKEN", kTransfer, kFullNodeInstance, "DApp", Receiver::Instance,
         Named::Tx, Named::Tx, Value::Positive, "NIXO", kFirstPayment, Tx, CounterToken::WalletInstance, Tx, Tx},
        {"full-node first payment", "FULLNODE20_PAY_TOKEN", kTransfer, kFullNodeInstance, "DApp",
         Receiver::Instance, Named::Tx, Named::Tx, Value::Positive, "DRAV", kFirstPayment, Tx,
         CounterToken::WalletInstance, Tx, Tx},
        // The second payment counts on the native coin and pays the core instance's fee.
        {"full-node second payment", "FULLNODE_PAYTOVC", kTransfer, kFullNodeInstance, "DApp", Receiver::Instance,
         Named::Tx, Named::Tx, Value::Positive, kNative, kApplication, Tx, CounterToken::Native, Core, Tx},
        {"full-node second payment", "FULLNODE20_PAY_MIXEDTOKEN", kTransfer, kFullNodeInstance, "DApp",
         Receiver::Instance, Named::Tx, Named::Tx, Value::Positive, "SOVA", kApplication, Tx, CounterToken::Native,
         Core, Tx},
        // The core instance processes an activation: its height, fee and
        // broadcast are the core's; its height, like a first payment's, is
        // counted with the token of the wallet's instance.
        {"full-node activation", "FULLNODE_ENABLED", kTransfer, kFullNodeInstance, "DApp", Receiver::Instance,
         Named::Tx, Named::Tx, Value::Zero, kNative, kApplication, Core, CounterToken::WalletInstance, Core, Core},
        {"token deployment", "TOKEN_INSTALL", kTransfer, 0, "Token", Receiver::Instance, Named::MinusOne,
         Named::MinusOne, Value::Any, kNative,
         {{"id", Kind::Null}, {"tx", Kind::Null}, {"appName", Kind::Text}, {"appVersion", Kind::Text},
          {"appAddress", Kind::Null}, {"symbol", Kind::Text}, {"info", Kind::Text}, {"author", Kind::Null},
          {"instanceType", Kind::Text}, {"minedTokenHash", Kind::Text}, {"relatedTokensHash", Kind::List},
          {"data", Kind::Text}, {"hash", Kind::Null}},
         Tx, CounterToken::Native, Tx, Tx},
    };
    return rules;
}

// Worded to follow "must be" in a refusal.
const char *kindName(Kind kind)
{
    switch (kind) {
    case Kind::Text:
        return "text";
    case Kind::Integer:
        return "an integer";
    case Kind::Null:
        return "null";
    case Kind::List:
        return "a list";
    }
    return "";
}

bool hasKind(const Json &value, Kind kind)
{
    switch (kind) {
    case Kind::Text:
        return value.is_string();
    case Kind::Integer:
        // True for signed and unsigned JSON integers but not for floating-point ones, so 5 passes
        // and 5.0 does not. Digits in a text are refused too, unlike in Amounts::wholeNumber.
        return value.is_number_integer();
    case Kind::Null:
        return value.is_null();
    case Kind::List:
        return value.is_array();
    }
    return false;
}

bool valueFits(Value rule, std::int64_t value)
{
    switch (rule) {
    case Value::Any:
        // Even the widest range refuses a negative value.
        return value >= 0;
    case Value::Positive:
        return value > 0;
    case Value::Zero:
        return value == 0;
    }
    return false;
}

const char *valueText(Value rule)
{
    switch (rule) {
    case Value::Any:
        return "0 or more";
    case Value::Positive:
        return "above 0";
    case Value::Zero:
        return "0";
    }
    return "";
}

// Turns a row's symbolic instance into a number. For a transaction on instance 4, Tx gives 4, Core
// gives 1 and Zero gives 0.
std::int64_t instanceOf(Where where, const ChainTx &tx)
{
    switch (where) {
    case Where::Tx:
        return tx.instance;
    case Where::Core:
        return 1;
    case Where::Zero:
        return 0;
    }
    return tx.instance;
}

// Checks number, names, order and kinds of the data members, in that sequence. The returned text
// already starts with the kind's name, which the other refusal helpers leave to judge.
std::string dataRefusal(const Rule &rule, const Json &data)
{
    const std::string kind = rule.name;
    if (rule.data.empty())
        return data == Json("") ? std::string() : kind + ": context \"data\" must be empty";
    if (!data.is_object())
        return kind + ": context \"data\" must be an object";
    // Equal sizes are what make indexing rule.data in the loop below valid, and what rule out
    // extra members at the end.
    if (data.size() != rule.data.size()) {
        std::string keys;
        for (const DataKey &key : rule.data)
            keys += std::string(keys.empty() ? "" : ", ") + key.key;
        return kind + ": context \"data\" must have exactly the members " + keys;
    }
    std::size_t i = 0;
    // The JSON type keeps members as they were written, so a right set in the wrong order is
    // refused: a vote that begins with "voteInstance" fails at member 1, where "voteAddress" is
    // expected.
    for (auto it = data.begin(); it != data.end(); ++it, ++i) {
        const DataKey &expected = rule.data[i];
        if (it.key() != expected.key)
            return kind + ": context data member " + std::to_string(i + 1) + " must be \"" + expected.key
                   + "\", not \"" + it.key() + "\"";
        if (!hasKind(it.value(), expected.kind))
            return kind + ": context data \"" + expected.key + "\" must be " + kindName(expected.kind);
    }
    return {};
}

// Serves both the referrer and the cross-target field, with the member's name used only in the
// message. An empty text means the value fits, and so does the return after the switch, so each
// new Named value needs its own case.
std::string namedRefusal(const char *member, Named named, std::int64_t given, const ChainTx &tx,
                         const ChainView &view)
{
    switch (named) {
    case Named::One:
        if (given == 1)
            return {};
        return std::string("context: \"") + member + "\" must be 1, not " + std::to_string(given);
    case Named::Tx:
        if (given == tx.instance)
            return {};
        return std::string("context: \"") + member + "\" must be the transaction's instance "
               + std::to_string(tx.instance) + ", not " + std::to_string(given);
    case Named::MinusOne:
        if (given == -1)
            return {};
        return std::string("context: \"") + member + "\" must be -1, not " + std::to_string(given);
    case Named::Target:
        // Both halves count: a transfer from instance 4 to 4 is refused even though 4 is known,
        // and so is one to an instance for which the view has no token.
        if (given != tx.instance && view.tokenOf(given))
            return {};
        return std::string("context: \"") + member + "\" must be another instance the chain knows, not "
               + std::to_string(given);
    }
    return {};
}

// Why the token is not the coin a kind pays in; empty when it is.
std::string coinRefusal(const char *coin, std::int64_t token, const ChainView &view)
{
    if (!coin)
        return {};
    // The table names coins by symbol, and the number is looked up in the view on each call, so
    // the rows hold for whatever token numbers the chain gives. A symbol the chain lacks refuses
    // the transaction instead of skipping the check.
    const auto expected = view.tokenNamed(coin);
    if (!expected)
        return std::string("the chain has no coin ") + coin;
    if (token == *expected)
        return {};
    const std::string whose = std::string(coin) == kNative ? "the native coin's " : std::string(coin) + "'s ";
    return "\"token\" must be " + whose + std::to_string(*expected) + ", not " + std::to_string(token);
}

const char *receiverText(Receiver receiver)
{
    switch (receiver) {
    case Receiver::Account:
        return "an account address";
    case Receiver::Instance:
        return "\"INSTANCE\"";
    case Receiver::CrossOut:
        return "\"TRANSFER_CROSS_OUT\"";
    }
    return "";
}

bool receiverFits(Receiver receiver, const std::string &to)
{
    switch (receiver) {
    case Receiver::Account:
        // Excluding both markers keeps a plain transfer from naming an instance operation or a
        // cross-instance transfer as its receiver. Any other non-empty text fits; the form of the
        // address is not examined here.
        return to != "INSTANCE" && to != "TRANSFER_CROSS_OUT" && !to.empty();
    case Receiver::Instance:
        return to == "INSTANCE";
    case Receiver::CrossOut:
        return to == "TRANSFER_CROSS_OUT";
    }
    return false;
}

// The row of the transaction's kind, or why none fits.
const Rule *ruleOf(const ChainTx &tx, const std::string &eventType, std::string *why)
{
    // Remembers the first row that matched in all but value, so the refusal can speak of the value
    // instead of an unknown event.
    const Rule *sameEvent = nullptr;
    for (const Rule &rule : table()) {
        if (rule.eventType != eventType || rule.txType != tx.txType)
            continue;
        // DAO_FREELOCK with value 500 fits the free lock row; with 0 it fails there and goes on to
        // the unlock row. With -1 neither fits, and the message names the free lock, whose value
        // must be above 0.
        if (valueFits(rule.value, tx.value))
            return &rule;
        sameEvent = sameEvent ? sameEvent : &rule;
    }
    if (sameEvent)
        *why = std::string(sameEvent->name) + ": \"value\" must be " + valueText(sameEvent->value);
    else
        *why = "transaction: no kind of transaction has event " + eventType + " with txType "
               + std::to_string(tx.txType);
    return nullptr;
}

// Without a rule the kind is left at its default, as no row was settled on; with one, the caller
// learns which kind was attempted.
Judgement refused(std::string why, const Rule *rule = nullptr)
{
    Judgement judgement;
    judgement.refusal = std::move(why);
    if (rule)
        judgement.kind = rule->name;
    return judgement;
}

}

// The order of the checks decides which reason is reported when several fields are wrong. A
// returned judgement with no refusal set means that every check passed, and only then are the fee
// instance and height counters filled in.
Judgement judge(const ChainTx &tx, const ChainView &view)
{
    const MailCodec::Context &context = tx.contextRecord;
    std::string why;
    // The reason is written only when no row is returned. The same text is then reused by the
    // checks below, each of which overwrites it.
    const Rule *rule = ruleOf(tx, context.eventType, &why);
    if (!rule)
        return refused(why);
    const std::string kind = rule->name;
    // Testing the optional first lets rows without a fixed instance through; for them the context
    // fields and the broadcast are still tied to the transaction's own instance where the row says
    // so.
    if (rule->instance && tx.instance != *rule->instance)
        return refused(kind + ": \"instance\" must be " + std::to_string(*rule->instance) + ", not "
                           + std::to_string(tx.instance),
                       rule);
    if (context.instanceType != rule->instanceType)
        return refused(kind + ": context \"instanceType\" must be " + rule->instanceType, rule);
    if (!receiverFits(rule->receiver, tx.to))
        return refused(kind + ": \"to\" must be " + receiverText(rule->receiver) + ", not \"" + tx.to + "\"", rule);
    // Applies to kinds that move no coins as well: an unlock has value 0 but must still name the
    // native token.
    if (why = coinRefusal(rule->coin, tx.token, view); !why.empty())
        return refused(kind + ": " + why, rule);
    // The two context fields are judged separately because a cross-instance transfer treats them
    // differently: from instance 4 to 5, the referrer must be 4 and the cross target 5.
    if (why = namedRefusal("referrerInstance", rule->referrer, context.referrerInstance, tx,
                           view);
        !why.empty())
        return refused(kind + ": " + why, rule);
    if (why = namedRefusal("crossToInstance", rule->crossTarget, context.crossToInstance, tx,
                           view);
        !why.empty())
        return refused(kind + ": " + why, rule);
    // No kind is put in front here, since dataRefusal has already done so.
    if (why = dataRefusal(*rule, context.data); !why.empty())
        return refused(why, rule);
    // Usually the transaction's own instance, but a cross-instance transfer must be broadcast on 0
    // and an activation on 1, whatever instance the transaction itself names.
    const std::int64_t broadcast = instanceOf(rule->broadcast, tx);
    if (tx.broadcastInstance != broadcast)
        return refused(kind + ": the broadcast must name instance " + std::to_string(broadcast) + ", not "
                           + std::to_string(tx.broadcastInstance),
                       rule);

    Judgement judgement;
    judgement.kind = kind;
    // Resolved apart from the height: a second payment on instance 4 counts its height on 4 but
    // takes the fee of instance 1.
    judgement.feeInstance = instanceOf(rule->feeInstance, tx);
    judgement.height.instance = instanceOf(rule->heightInstance, tx);
    // The tokens are those whose counter the height may belong to. The first two cases give
    // exactly one, the last can give several.
    switch (rule->heightToken) {
    case CounterToken::Tx:
        judgement.height.tokens = {tx.token};
        break;
    case CounterToken::Native:
        judgement.height.tokens = {view.nativeToken};
        break;
    case CounterToken::WalletInstance: {
        // The rows that reach this case are all bound to the full-node instance, so this is also
        // the token of the transaction's instance. Without it there is no first candidate to
        // offer, and the transaction is refused.
        const auto own = view.tokenOf(kFullNodeInstance);
        if (!own)
            return refused(kind + ": the chain has no full-node instance " + std::to_string(kFullNodeInstance), rule);
        std::vector<std::int64_t> &tokens = judgement.height.tokens;
        tokens = {*own};
        // Adds the other instances' tokens once each, keeping the full-node token in front. If
        // that is 7 and the view lists 3, 7, 3, 9, the result is 7, 3, 9.
        for (const std::int64_t token : view.instanceTokens())
            if (std::find(tokens.begin(), tokens.end(), token) == tokens.end())
                tokens.push_back(token);
        break;
    }
    }
    return judgement;
}

}
