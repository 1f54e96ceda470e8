/*
 * Turns a console line written by a page into a request with its record, overwriting the decoded
 * secrets along the way. ConsoleLine::parse decodes the line's first piece twice, reads the
 * request from its callBack text and has WalletConnectEntity::fromJson fill the record. fromJson
 * walks two tables that pair a wire name with a member pointer; isKey is built from the same
 * tables and filters the second decoding, so a new key needs a field and a table row. Intermediate
 * texts are wiped as soon as they have been read, and the record wipes its own secrets when it is
 * destroyed.
 */
#include "bridge/wallet_connect_entity.h"

#include "core/json/json_tree.h"
#include "core/secure_wipe.h"

#include <QScopeGuard>

#include <limits>
#include <unordered_set>

using namespace Qt::StringLiterals;

namespace {

using Json = nlohmann::ordered_json;

// The text members in wire order, with where each is kept.
struct TextKey
{
    // UTF-16, so textOf() can compare it with its argument directly; the JSON lookups convert it
    // to std::string.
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

// The members that carry secrets, overwritten once read.
const char *const kSecretKeys[] = {"password", "mnemonics", "salt"};

// Overwrites the strings inside the tree itself, through references rather than copies. The names
// have to match the fields wipeSecrets() covers, or a secret would be wiped in one place and stay
// in the other.
void wipeSecretMembers(Json &object)
{
    for (const char *name : kSecretKeys) {
        // The type is tested first because get_ref throws when the value is not a string.
        const auto found = object.find(name);
        if (found != object.end() && found->is_string())
            SecureWipe::wipe(found->get_ref<std::string &>());
    }
}

// Returns a view into the line, so nothing is copied and the line must outlive it. "abc def" gives
// "abc"; a line without a space is one piece, and a leading space gives an empty one.
QStringView firstPiece(QStringView line)
{
    const qsizetype space = line.indexOf(u' ');
    return space < 0 ? line : line.first(space);
}

}

// Also runs for records that were moved from: their optionals are still engaged, but the strings'
// buffers went to the new record, so nothing of that one is overwritten.
WalletConnectEntity::~WalletConnectEntity()
{
    wipeSecrets();
}

bool WalletConnectEntity::isKey(const std::string &name)
{
    static const std::unordered_set<std::string> keys = [] {
        std::unordered_set<std::string> names;
        for (const TextKey &text : kTextKeys)
            names.insert(text.name.toString().toStdString());
        for (const IntegerKey &integer : kIntegerKeys)
            names.insert(integer.name);
        return names;
    }();
    return keys.contains(name);
}

std::optional<WalletConnectEntity> WalletConnectEntity::fromJson(const Json &object)
{
    // find() on a list or a number just reports nothing found, so without this check such a value
    // would pass as an empty record.
    if (!object.is_object())
        return std::nullopt;
    WalletConnectEntity entity;
    for (const TextKey &key : kTextKeys) {
        const auto found = object.find(key.name.toString().toStdString());
        if (found == object.end() || found->is_null())
            continue;
        // One wrong type refuses the whole object; the destructor of the half-filled entity wipes
        // the secrets already copied.
        if (!found->is_string())
            return std::nullopt;
        entity.*key.field = QString::fromStdString(found->get_ref<const std::string &>());
    }
    for (const IntegerKey &key : kIntegerKeys) {
        const auto found = object.find(key.name);
        if (found == object.end() || found->is_null())
            continue;
        // A non-negative integer reads as unsigned: its range is checked
        // first, so 2^63 and above never wrap to a negative id.
        if (found->is_number_unsigned()) {
            const auto value = found->get<std::uint64_t>();
            if (value > std::uint64_t(std::numeric_limits<qint64>::max()))
                return std::nullopt;
            entity.*key.field = qint64(value);
        } else if (found->is_number_integer()) {
            // is_number_integer() is true for unsigned values too, so this branch has to come
            // second. A negative id such as -5 lands here and already fits.
            entity.*key.field = found->get<qint64>();
        } else {
            // Neither 5.0 nor "5" counts as an integer.
            return std::nullopt;
        }
    }
    return entity;
}

// instanceId and tokenId give nothing even when set, since only the text table is searched. The
// string returned shares the field's buffer.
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
            SecureWipe::wipeInPlace(**secret);
    }
}

namespace ConsoleLine {

bool looksLikeRequest(QStringView line)
{
    return firstPiece(line).contains(u"callBack");
}

std::optional<BridgeRequest> parse(QStringView line)
{
    if (line.size() > kMaxLength || !looksLikeRequest(line))
        return std::nullopt;
    // The page writes the object encoded twice: a JSON string holding it.
    QByteArray outerText = firstPiece(line).toUtf8();
    // The outer value has to be a bare string, so it needs no member filter and no nesting.
    Json outer = JsonTree::parse(std::string_view(outerText.constData(), std::size_t(outerText.size())), {}, 0);
    SecureWipe::wipe(outerText);
    if (!outer.is_string())
        return std::nullopt;
    // A reference into outer, so the wipe below reaches the tree's own buffer. It comes before the
    // check on object, so that a refused text is overwritten as well.
    std::string &innerText = outer.get_ref<std::string &>();
    Json object = JsonTree::parse(innerText, &WalletConnectEntity::isKey, kMaxDepth);
    SecureWipe::wipe(innerText);
    if (!object.is_object())
        return std::nullopt;
    // Covers each return from here on. On success it runs after the result has been built, and the
    // record holds its own copies by then.
    const auto wipe = qScopeGuard([&object] { wipeSecretMembers(object); });
    // Required here, although fromJson accepts a missing or null callBack.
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
