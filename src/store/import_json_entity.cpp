/*
 * Converts wallets to and from the JSON text used for export and import. On the way in, parse()
 * wraps the list of groups in an object, and the fromJson() functions walk down from groups to
 * wallets, sharing one error text and stopping at the first failure. On the way out, fromWallet()
 * fills a datum and exportText() writes the list without the wrapper. newWallet() then turns a
 * parsed datum into a record for the store.
 */
#include "store/import_json_entity.h"

#include "core/json/json_tree.h"
#include "core/utf8_text.h"
#include "store/backup_document.h"

#include <nlohmann/json.hpp>

#include <limits>

using Json = nlohmann::ordered_json;

namespace {

// Reads one member into an optional field: absent and null give nothing, a
// value of another kind fails with the member's name (never its value).
class MemberReader
{
public:
    // Keeps a reference to the object and the caller's error pointer, so both must outlive the
    // reader and the pointer must not be null.
    MemberReader(const Json &object, QString *error) : m_object(object), m_error(error) {}

    bool ok() const { return m_ok; }

    void text(const char *key, std::optional<QString> &field)
    {
        if (const Json *value = present(key)) {
            if (value->is_string())
                field = Utf8Text::decode(value->get_ref<const std::string &>());
            else
                fail(key);
        }
    }

    void integer(const char *key, std::optional<qint64> &field)
    {
        if (const Json *value = present(key)) {
            // The library counts unsigned numbers as integers too, so those above the signed limit
            // are refused before the conversion: 9223372036854775807 fits, 9223372036854775808
            // fails. A number written as 5.0 is not an integer and fails as well.
            const bool fits = value->is_number_integer()
                              && !(value->is_number_unsigned()
                                   && value->get<quint64>() > quint64(std::numeric_limits<qint64>::max()));
            if (fits)
                field = value->get<qint64>();
            else
                fail(key);
        }
    }

    void real(const char *key, std::optional<double> &field)
    {
        if (const Json *value = present(key)) {
            // Whole numbers are accepted too: 3 is read as 3.0.
            if (value->is_number())
                field = value->get<double>();
            else
                fail(key);
        }
    }

    void boolean(const char *key, std::optional<bool> &field)
    {
        if (const Json *value = present(key)) {
            if (value->is_boolean())
                field = value->get<bool>();
            else
                fail(key);
        }
    }

    // A list of objects, each read by read(element, out, error).
    template<typename T, typename Read>
    void list(const char *key, QList<T> &field, Read read)
    {
        const Json *value = present(key);
        if (!value)
            return;
        if (!value->is_array()) {
            fail(key);
            return;
        }
        for (const Json &element : *value) {
            T item;
            if (!read(element, item, m_error)) {
                // The element's reader has already written the error text, so only the flag is set
                // here. Elements read before it stay in the field, so a caller must not use the
                // result after a failure.
                m_ok = false;
                return;
            }
            field.append(std::move(item));
        }
    }

private:
    const Json *present(const char *key)
    {
        // After one failure every later read does nothing, which lets callers list their reads
        // without checks and keeps the first error message.
        if (!m_ok)
            return nullptr;
        const auto it = m_object.find(key);
        if (it == m_object.end() || it->is_null())
            return nullptr;
        return &*it;
    }

    void fail(const char *key)
    {
        m_ok = false;
        *m_error = QStringLiteral("\"%1\" has the wrong type").arg(QLatin1String(key));
    }

    const Json &m_object;
    QString *m_error;
    bool m_ok = true;
};

bool isObject(const Json &json, QString *error)
{
    if (!json.is_object())
        *error = QStringLiteral("an entry is not an object");
    return json.is_object();
}

// An empty field is written as null, which MemberReader reads back as an empty field, so a datum
// keeps its gaps over a round trip.
template<typename T>
Json optionalJson(const std::optional<T> &value)
{
    if (!value)
        return nullptr;
    if constexpr (std::is_same_v<T, QString>)
        return value->toStdString();
    else
        return *value;
}

}

// Only the fields set here leave the device in an export; the public key, remark and biometric
// fields are not among them.
WalletDatum WalletDatum::fromWallet(const CreateWalletEntity &wallet)
{
    WalletDatum datum;
    datum.IsByKey = wallet.isByKey ? 1 : 0;
    datum.addTime = wallet.addTime;
    datum.address = wallet.walletAddress;
    datum.groupId = wallet.groupId;
    datum.id = wallet.id;
    datum.isMainWallet = wallet.isMainWallet ? 1 : 0;
    datum.isSelect = wallet.isSelect;
    datum.minerAddress = wallet.minerAddress;
    datum.name = wallet.name;
    // One member carries either secret, still encrypted, and IsByKey tells the importer which of
    // the two it is.
    datum.originalData = wallet.isByKey ? wallet.privateKey : wallet.mnemonic;
    // The totals are written as zero, whatever the wallet holds.
    datum.totalAsset = 0.0;
    datum.totalPrice = 0.0;
    // The file's wallet type is the inverse of the stored one, and newWallet() applies the same
    // function to turn it back.
    datum.walletType = BackupDocument::invertWalletType(wallet.walletType);
    datum.keySalt = wallet.keySalt;
    return datum;
}

bool WalletDatum::fromJson(const Json &json, WalletDatum &datum, QString *error)
{
    if (!isObject(json, error))
        return false;
    MemberReader read(json, error);
    read.integer("IsByKey", datum.IsByKey);
    read.text("addTime", datum.addTime);
    read.text("address", datum.address);
    read.integer("groupId", datum.groupId);
    read.integer("id", datum.id);
    read.integer("isMainWallet", datum.isMainWallet);
    read.boolean("isSelect", datum.isSelect);
    read.text("minerAddress", datum.minerAddress);
    read.text("name", datum.name);
    read.text("originalData", datum.originalData);
    read.real("totalAsset", datum.totalAsset);
    read.real("totalPrice", datum.totalPrice);
    read.integer("walletType", datum.walletType);
    read.text("keySalt", datum.keySalt);
    // A missing walletType is checked as 0, the same default newWallet() uses. Testing ok() first
    // keeps an earlier error from being overwritten.
    if (read.ok() && !BackupDocument::invertWalletType(datum.walletType.value_or(0))) {
        *error = QStringLiteral("\"walletType\" is out of range");
        return false;
    }
    return read.ok();
}

Json WalletDatum::toJson() const
{
    // The ordered JSON type keeps insertion order, so the order of these lines is the order of
    // members in the exported text.
    Json json = Json::object();
    json["IsByKey"] = optionalJson(IsByKey);
    json["addTime"] = optionalJson(addTime);
    json["address"] = optionalJson(address);
    json["groupId"] = optionalJson(groupId);
    json["id"] = optionalJson(id);
    json["isMainWallet"] = optionalJson(isMainWallet);
    json["isSelect"] = optionalJson(isSelect);
    json["minerAddress"] = optionalJson(minerAddress);
    json["name"] = optionalJson(name);
    json["originalData"] = optionalJson(originalData);
    json["totalAsset"] = optionalJson(totalAsset);
    json["totalPrice"] = optionalJson(totalPrice);
    json["walletType"] = optionalJson(walletType);
    json["keySalt"] = optionalJson(keySalt);
    return json;
}

bool ImportJsonWallet::fromJson(const Json &json, ImportJsonWallet &group, QString *error)
{
    if (!isObject(json, error))
        return false;
    MemberReader read(json, error);
    read.text("groupName", group.groupName);
    read.integer("id", group.id);
    read.integer("walletCount", group.walletCount);
    // Each wallet goes through WalletDatum::fromJson, so one bad wallet fails its whole group and,
    // through the caller, the whole import. walletCount is not compared with the length of this
    // list.
    read.list("walletData", group.walletData, &WalletDatum::fromJson);
    return read.ok();
}

Json ImportJsonWallet::toJson() const
{
    Json json = Json::object();
    json["groupName"] = optionalJson(groupName);
    json["id"] = optionalJson(id);
    json["walletCount"] = optionalJson(walletCount);
    Json data = Json::array();
    for (const WalletDatum &datum : walletData)
        data.push_back(datum.toJson());
    json["walletData"] = std::move(data);
    return json;
}

bool ImportJsonEntity::fromJson(const Json &json, ImportJsonEntity &entity, QString *error)
{
    if (!isObject(json, error))
        return false;
    MemberReader read(json, error);
    read.list("wallet", entity.wallet, &ImportJsonWallet::fromJson);
    return read.ok();
}

Json ImportJsonEntity::toJson() const
{
    Json groups = Json::array();
    for (const ImportJsonWallet &group : wallet)
        groups.push_back(group.toJson());
    Json json = Json::object();
    json["wallet"] = std::move(groups);
    return json;
}

QString ImportJsonEntity::exportText(const QList<ImportJsonWallet> &groups)
{
    const ImportJsonEntity entity{groups};
    // Only the array is written, which is the form parse() expects.
    return Utf8Text::decode(entity.toJson()["wallet"].dump());
}

StoreResult<ImportJsonEntity> ImportJsonEntity::parse(QByteArrayView text)
{
    const auto failed = [](const QString &detail) {
        return StoreResult<ImportJsonEntity>(StoreError{QStringLiteral("import_fail"), detail});
    };
    // The text is read on its own, not pasted into a wrapper object: a text
    // that closes the list and adds members of its own is refused.
    Json groups = JsonTree::parse(std::string_view(text.data(), size_t(text.size())));
    if (groups.is_discarded())
        return failed(QStringLiteral("the text is not JSON or nests too deep"));
    // A JSON null passes here and ends as an empty list of groups, because the reader treats null
    // as absent.
    if (!groups.is_null() && !groups.is_array())
        return failed(QStringLiteral("the text is not a list of groups"));
    Json wrapped = Json::object();
    wrapped["wallet"] = std::move(groups);
    ImportJsonEntity entity;
    QString error;
    if (!fromJson(wrapped, entity, &error))
        return failed(error);
    return entity;
}

CreateWalletEntity ImportJsonEntity::newWallet(const WalletDatum &datum, const QString &groupName, const QString &now)
{
    // The datum's id, groupId, addTime, isSelect, isMainWallet and totals are not taken over. The
    // new record keeps its defaults for them, with addTime set to now, so the caller must set
    // groupId if the wallet belongs to a group.
    CreateWalletEntity wallet;
    wallet.name = datum.name.value_or(QString());
    wallet.walletAddress = datum.address.value_or(QString());
    // The fallback to 1 matters only for a datum that did not come through fromJson(), which
    // refuses a type that cannot be inverted.
    wallet.walletType = BackupDocument::invertWalletType(datum.walletType.value_or(0)).value_or(1);
    // Only the value 1 means a private key; a missing value or any other number files the secret
    // as a mnemonic.
    wallet.isByKey = datum.IsByKey.value_or(0) == 1;
    (wallet.isByKey ? wallet.privateKey : wallet.mnemonic) = datum.originalData.value_or(QString());
    wallet.keySalt = datum.keySalt.value_or(QString());
    wallet.minerAddress = datum.minerAddress.value_or(QString());
    wallet.groupName = groupName;
    wallet.isBackUp = true;
    wallet.addTime = now;
    wallet.updateTime = now;
    // publicKey is still empty here, so a wallet with a secret shows no address until it is
    // proven.
    return wallet;
}
