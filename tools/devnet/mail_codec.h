#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// The chain's own reading of a broadcast mail: the mail, the transaction in
// its body and the transaction's context, every member checked for its kind
// and, where every sender writes the same value, for that value. The hashes
// are recomputed from the members as read and the signature is checked over
// the bytes the chain builds itself, so a wallet that writes its mails wrongly
// is refused here even when it agrees with itself.
namespace MailCodec {

using Json = nlohmann::ordered_json;

// A refusal; its message names the record and the member at fault.
class Refused : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The transaction's context, decoded from the text the transaction carries.
struct Context
{
    std::string instanceType;   // "Core", "Token" or "DApp"
    std::string eventType;
    std::int64_t referrerInstance = 0;
    std::string referrerTx;
    std::int64_t crossToInstance = 0;
    Json data;                  // as sent, members in their order: a record, or a text
};

struct Tx
{
    std::int64_t instance = 0;
    std::int64_t version = 0;
    std::int64_t timestamp = 0;
    std::int64_t token = 0;
    std::string from;
    std::string to;
    std::int64_t value = 0;
    std::int64_t gas = 0;
    std::int64_t gasType = 0;
    std::int64_t gasLimit = 0;
    std::int64_t txHeight = 0;
    std::int64_t txType = 0;
    std::string contextText;    // the context as sent and hashed
    Context context;
    std::string remarks;
    std::int64_t blockCondition = 0;
    std::string hash;
    std::string senderSign;
    Json json;                  // the transaction as sent
};

struct Mail
{
    std::string hash;
    std::string mailType;
    std::string body;           // the transaction's JSON text
    std::int64_t conditionInstance = 0;
    std::int64_t conditionBlock = 0;
    Json json;                  // the mail as sent
};

constexpr std::int64_t kTransfer = 11;
constexpr std::int64_t kTransferCrossOut = 13;

// A text as a JSON string: quoted, with \" \\ \b \t \n \f \r, \u00xx for the
// other control characters, everything else as it is.
std::string jsonString(std::string_view text);
// The texts the hashes cover.
std::string mailHashText(const Mail &mail);
std::string txHashText(const Tx &tx);
std::string senderSignText(const Tx &tx);
// "0x" and the lower-case hex of BLAKE2b-256 of the text.
std::string hashOf(std::string_view text);

// Each reader throws Refused at the first member that is missing, of the
// wrong kind or not the value every sender writes.
Mail readMail(const std::string &text);
Tx readTx(const std::string &body);
Context readContext(const std::string &text);

struct Broadcast
{
    Mail mail;
    Tx tx;
};

// Reads a broadcast mail and checks the mail hash, the transaction hash, the
// form of "senderSign", that its key is the address "from" and that its
// signature signs the transaction. Throws Refused.
Broadcast verify(const std::string &mailText);

}
