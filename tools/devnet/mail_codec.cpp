/*
 * Reads a broadcast mail from its JSON text and proves that it is whole and signed by its sender.
 * The checks run from the outside in: the mail and its hash, then the transaction in its body with
 * its context and hash, then the signing key and the signature. Hashes are taken over texts
 * rebuilt from the fields, so the layout of those texts must stay exact to the character. What the
 * texts leave out is mostly pinned to fixed values while reading. A failed check throws Refused,
 * which ends the reading at the first fault.
 */
#include "mail_codec.h"

#include "chain_digest.h"
#include "chain_json.h"

#include <sodium.h>

#include <array>
#include <limits>

namespace MailCodec {

namespace {

// The members of one JSON object, read for a record whose messages start
// with `where` ("transaction: ", "transaction: context ").
class Members
{
public:
    Members(const Json &object, std::string where)
        : m_object(object)
        , m_where(std::move(where))
    {
    }

    std::string text(const char *key) const { return kindOf(key, &Json::is_string, "text").get<std::string>(); }

    std::int64_t integer(const char *key) const
    {
        // Whole numbers past 64 bits arrive as reals: refused, never rounded.
        const Json &value = kindOf(key, &Json::is_number, "integer");
        // The library stores parsed non-negative numbers as unsigned and counts them as integers
        // as well, so this test has to come first. 9223372036854775807 passes; one more fits
        // unsigned but not signed and falls through to the refusal.
        if (value.is_number_unsigned()) {
            const auto magnitude = value.get<std::uint64_t>();
            if (magnitude <= std::uint64_t(std::numeric_limits<std::int64_t>::max()))
                return std::int64_t(magnitude);
        } else if (value.is_number_integer()) {
            return value.get<std::int64_t>();
        }
        throw Refused(m_where + key + " is not an integer within 64 bits");
    }

    const Json &object(const char *key) const { return kindOf(key, &Json::is_object, "object"); }

    const Json &any(const char *key) const
    {
        // Asks only that the member is there; a null value passes.
        const auto found = m_object.find(key);
        if (found == m_object.end())
            throw Refused(m_where + "member \"" + key + "\" is missing");
        return *found;
    }

    // A member every sender writes with the same value.
    void fixed(const char *key, const Json &expected) const
    {
        const Json &value = any(key);
        // The library finds 0 and 0.0 equal, so the kinds are compared as well and 0.0 is refused
        // where 0 is expected. Signed and unsigned integers count as one kind, because a parsed 0
        // is unsigned while the 0 in the code is signed.
        const bool sameKind = (value.is_number_integer() && expected.is_number_integer())
                              || value.type() == expected.type();
        if (!sameKind || value != expected)
            throw Refused(m_where + key + " must be " + expected.dump());
    }

    void fixedText(const char *key, const std::string &expected) const { fixed(key, Json(expected)); }

private:
    const Json &kindOf(const char *key, bool (Json::*is)() const noexcept, const char *kind) const
    {
        const auto found = m_object.find(key);
        if (found == m_object.end() || !((*found).*is)())
            throw Refused(m_where + "member \"" + key + "\" is missing or of the wrong kind (" + kind + " expected)");
        return *found;
    }

    // A reference, not a copy: the JSON object must outlive this reader.
    const Json &m_object;
    std::string m_where;
};

// JSON text from outside, read as every body the chain reads.
Json parseObject(const std::string &text, const std::string &what)
{
    std::string why;
    Json value = ChainJson::parse(text, &why);
    // A parse failure shows as a discarded value, which has to be caught before the value is used
    // as an object.
    if (value.is_discarded())
        throw Refused(what + " not JSON: " + why);
    if (!value.is_object())
        throw Refused(what + " not a JSON object");
    return value;
}

void checkSenderSignForm(const std::string &senderSign)
{
    // A 64-byte signature and a 32-byte key make 192 digits, 194 characters with the prefix.
    // Upper-case digits are refused here, although the hex decoder in verify would take them.
    constexpr std::size_t digits = 2 * (crypto_sign_BYTES + crypto_sign_PUBLICKEYBYTES);
    bool lowerHex = senderSign.size() == 2 + digits && senderSign.starts_with("0x");
    for (std::size_t i = 2; lowerHex && i < senderSign.size(); ++i) {
        const char c = senderSign[i];
        lowerHex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    }
    if (!lowerHex)
        throw Refused("transaction: senderSign must be \"0x\" and " + std::to_string(digits)
                      + " lower-case hex digits (signature and public key)");
}

void ensureSodium()
{
    // The static runs the initialisation once, even when several threads arrive together. A
    // negative result is the failure; a library that was already initialised counts as ready.
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw std::runtime_error("libsodium could not be initialised");
}

}

std::string jsonString(std::string_view text)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string out = "\"";
    out.reserve(text.size() + 2);
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up would be negative and pass for control
        // characters; the cast prevents that, so UTF-8 text goes through unchanged.
        const auto code = static_cast<unsigned char>(c);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\f': out += "\\f"; break;
        case '\r': out += "\\r"; break;
        default:
            if (code < 0x20) {
                out += "\\u00";
                out += digits[code >> 4];
                out += digits[code & 0x0f];
            } else {
                out += c;
            }
        }
    }
    return out + '"';
}

std::string mailHashText(const Mail &mail)
{
    // Only the body is quoted and escaped. The mail's status, cause and marked height are not part
    // of the text, so the hash does not cover them; readMail pins them instead.
    return "Mail{, mailType=" + mail.mailType + ", body=" + jsonString(mail.body)
           + ", conditionInstance=" + std::to_string(mail.conditionInstance)
           + ", conditionBlock=" + std::to_string(mail.conditionBlock) + "}";
}

// The context and the remarks go in exactly as received, without escaping. Writing the context out
// again from its parsed form could change a space and with it the hash.
std::string txHashText(const Tx &tx)
{
    // The output is set only after hashing, so it is always null here.
    return "Tx{output=null, instance=" + std::to_string(tx.instance) + ", version=" + std::to_string(tx.version)
           + ", timestamp=" + std::to_string(tx.timestamp) + ", token=" + std::to_string(tx.token) + ", from='"
           + tx.from + "', to='" + tx.to + "', value=" + std::to_string(tx.value) + ", gas=" + std::to_string(tx.gas)
           + ", gasType=" + std::to_string(tx.gasType) + ", gasLimit=" + std::to_string(tx.gasLimit)
           + ", txHeight=" + std::to_string(tx.txHeight) + ", txType=" + std::to_string(tx.txType) + ", context='"
           + tx.contextText + "', remarks='" + tx.remarks + "', blockCondition=" + std::to_string(tx.blockCondition)
           + "}";
}

std::string senderSignText(const Tx &tx)
{
    std::string text = txHashText(tx);
    // Reopens the text by dropping its closing brace, so that "blockCondition=0}" continues as
    // "blockCondition=0, hash='...'}". The signature thereby covers the hash as well.
    text.pop_back();
    return text + ", hash='" + tx.hash + "'}";
}

std::string hashOf(std::string_view text)
{
    return ChainDigest::hashText(text);
}

Mail readMail(const std::string &text)
{
    Mail mail;
    mail.json = parseObject(text, "mail:");
    const Members members(mail.json, "mail: ");
    mail.hash = members.text("hash");
    mail.mailType = members.text("mailType");
    members.fixedText("mailType", "MSG_SEND_TX");
    // The body stays text here, because the mail's hash is taken over that text; verify parses it
    // later.
    mail.body = members.text("body");
    mail.conditionInstance = members.integer("conditionInstance");
    mail.conditionBlock = members.integer("conditionBlock");
    members.fixed("conditionInstance", 0);
    members.fixed("conditionBlock", 0);
    members.fixedText("mailStatus", "PENDING");
    members.fixedText("cause", "");
    members.fixed("markBlockHeight", 0);
    return mail;
}

Tx readTx(const std::string &body)
{
    Tx tx;
    tx.json = parseObject(body, "mail: body is");
    const Members members(tx.json, "transaction: ");
    // Members that enter the hash text are stored in the record, even those that may have one
    // value only, such as version.
    tx.instance = members.integer("instance");
    tx.version = members.integer("version");
    members.fixed("version", 2);
    tx.timestamp = members.integer("timestamp");
    tx.token = members.integer("token");
    tx.from = members.text("from");
    tx.to = members.text("to");
    tx.value = members.integer("value");
    tx.gas = members.integer("gas");
    tx.gasType = members.integer("gasType");
    members.fixed("gasType", 1);
    tx.gasLimit = members.integer("gasLimit");
    members.fixed("gasLimit", 0);
    members.fixed("gasInputData", Json::array());
    tx.txHeight = members.integer("txHeight");
    tx.txType = members.integer("txType");
    tx.contextText = members.text("context");
    tx.context = readContext(tx.contextText);
    tx.remarks = members.text("remarks");
    tx.blockCondition = members.integer("blockCondition");
    members.fixed("blockCondition", 0);
    tx.hash = members.text("hash");
    tx.senderSign = members.text("senderSign");
    // From here on the members are absent from the hash text, so a changed value would not show in
    // the hash. Each must hold the value of a transaction not yet processed.
    members.fixed("status", 0);
    members.fixed("eventStatus", 0);
    members.fixedText("eventInfo", "");
    members.fixed("eventStates", Json::array());
    members.fixed("bleedValue", 0);
    members.fixed("minedSign", nullptr);
    members.fixed("inputData", Json::array());
    const Members output(members.object("output"), "transaction: output ");
    output.fixed("instance", 0);
    output.fixedText("targetTx", "");
    output.fixed("amount", 0);
    members.fixedText("changeTx", "");
    members.fixed("blockHeight", 0);
    return tx;
}

Context readContext(const std::string &text)
{
    Context context;
    const Json json = parseObject(text, "transaction: context is");
    // Every sender writes the same seven members in this order.
    static const std::array<const char *, 7> order{"instanceType", "eventType", "referrerInstance", "referrerTx",
                                                   "crossToInstance", "data", "txMark"};
    // The ordered JSON type keeps the members as they were sent, so the position can be checked.
    // Without "referrerTx", the fourth member would be "crossToInstance" and is refused; an eighth
    // is told it must be absent. A context that merely stops early passes this loop and fails in
    // the reads below.
    std::size_t at = 0;
    for (auto it = json.begin(); it != json.end(); ++it, ++at)
        if (at >= order.size() || it.key() != order[at])
            throw Refused("transaction: context member " + std::to_string(at + 1) + " must be "
                          + (at < order.size() ? "\"" + std::string(order[at]) + "\"" : std::string("absent"))
                          + ", not \"" + it.key() + "\"");
    const Members members(json, "transaction: context ");
    context.instanceType = members.text("instanceType");
    if (context.instanceType != "Core" && context.instanceType != "Token" && context.instanceType != "DApp")
        throw Refused("transaction: context instanceType must be \"Core\", \"Token\" or \"DApp\"");
    context.eventType = members.text("eventType");
    context.referrerInstance = members.integer("referrerInstance");
    context.referrerTx = members.text("referrerTx");
    members.fixedText("referrerTx", "");
    context.crossToInstance = members.integer("crossToInstance");
    // The data may be of any kind here; what it must hold depends on the event and is not judged
    // by the codec.
    context.data = members.any("data");
    const Members mark(members.object("txMark"), "transaction: context txMark ");
    mark.fixedText("clientName", "");
    mark.fixedText("osName", "");
    return context;
}

Broadcast verify(const std::string &mailText)
{
    ensureSodium();
    Broadcast broadcast;
    broadcast.mail = readMail(mailText);
    // Comes before the body is parsed, so a mail altered on its way is reported as such and not as
    // a faulty transaction.
    if (hashOf(mailHashText(broadcast.mail)) != broadcast.mail.hash)
        throw Refused("mail: hash does not match the mail");

    broadcast.tx = readTx(broadcast.mail.body);
    const Tx &tx = broadcast.tx;
    if (hashOf(txHashText(tx)) != tx.hash)
        throw Refused("transaction: hash does not match the transaction");

    // Must precede the decoding, whose result is not looked at: this check is what ensures that
    // the digits fill the array exactly.
    checkSenderSignForm(tx.senderSign);
    std::array<unsigned char, crypto_sign_BYTES + crypto_sign_PUBLICKEYBYTES> signAndKey{};
    // Skips the "0x" and turns 192 digits into 96 bytes, the signature in the first 64 and the
    // public key in the last 32.
    sodium_hex2bin(signAndKey.data(), signAndKey.size(), tx.senderSign.data() + 2, tx.senderSign.size() - 2,
                   nullptr, nullptr, nullptr);
    const ChainDigest::Bytes key(signAndKey.data() + crypto_sign_BYTES, crypto_sign_PUBLICKEYBYTES);
    // The key comes from the mail itself, so a valid signature alone would only show that the
    // holder of some key signed. Deriving the address from the key ties it to the sender.
    if (ChainDigest::walletAddress(key) != tx.from)
        throw Refused("transaction: the signing key does not belong to the sender address (senderSign, from)");

    // The signature is checked against the digest of the text, not against the text itself.
    const auto digest = ChainDigest::blake2b256(senderSignText(tx));
    if (crypto_sign_verify_detached(signAndKey.data(), digest.data(), digest.size(), key.data()) != 0)
        throw Refused("transaction: the sender signature is not valid (senderSign)");
    return broadcast;
}

}
