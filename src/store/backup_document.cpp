/*
 * Turns back-up text into wallet and group records in two steps: parseForMerge decodes the JSON,
 * then readMerge checks it and fills the lists. Nothing is stored here. The first bad row ends the
 * reading with an error, and the partly filled lists are dropped with it, so a caller gets both
 * lists whole or none.
 */
#include "store/backup_document.h"

#include "core/json/json_tree.h"
#include "store/record_json.h"

#include <limits>

std::optional<qint64> BackupDocument::invertWalletType(qint64 walletType)
{
    // The lowest accepted value, minimum + 2, gives exactly the 64-bit maximum; one lower would
    // overflow. The accepted range maps onto itself, so applying the function twice returns the
    // start: 0 becomes 1, then 0 again.
    if (walletType < std::numeric_limits<qint64>::min() + 2)
        return std::nullopt;
    return 1 - walletType;
}

std::optional<nlohmann::ordered_json> BackupDocument::parseForMerge(QByteArrayView text)
{
    const auto mergeMembersOnly = [](const std::string &key) {
        return key == "createWalletData" || key == "walletGroupData";
    };
    nlohmann::ordered_json document =
        JsonTree::parse(std::string_view(text.data(), size_t(text.size())), mergeMembersOnly);
    if (document.is_discarded())
        return std::nullopt;
    return document;
}

static StoreError importError(const QString &detail)
{
    return {QStringLiteral("import_fail"), detail};
}

// Reads one list of rows; `fix` may adjust each read record and say why it
// cannot be taken.
template<typename T, typename Fix>
static std::optional<StoreError> readRows(const nlohmann::ordered_json &document, const char *member,
                                          QList<T> &records, Fix fix)
{
    const auto list = document.find(member);
    if (list == document.end() || !list->is_array())
        return importError(QStringLiteral("\"%1\" is missing or not a list").arg(QLatin1String(member)));
    int index = 0;
    for (const nlohmann::ordered_json &row : *list) {
        T record;
        QString error;
        // The fix runs only on a record that decoded, and both write their reason into the same
        // error text. Rows are counted from 0 in the message.
        if (!RecordJson::fromJson(row, record, &error) || !fix(record, &error))
            return importError(QStringLiteral("%1, row %2: %3").arg(QLatin1String(member)).arg(index).arg(error));
        records.append(std::move(record));
        ++index;
    }
    return std::nullopt;
}

StoreResult<BackupDocument::Merge> BackupDocument::readMerge(const nlohmann::ordered_json &document)
{
    if (!document.is_object())
        return importError(QStringLiteral("the document is not an object"));
    Merge merge;
    // An absent walletType reads as the record default 1, as the file format wants.
    auto restoreType = [](CreateWalletEntity &wallet, QString *error) {
        // The record holds the file's value until here; a file value of 1, or an absent one,
        // becomes a stored 0.
        const auto stored = invertWalletType(wallet.walletType);
        if (!stored)
            *error = QStringLiteral("\"walletType\" is out of range");
        else
            wallet.walletType = *stored;
        return stored.has_value();
    };
    if (auto error = readRows(document, "createWalletData", merge.wallets, restoreType))
        return *error;
    auto keep = [](WalletGroupEntity &, QString *) { return true; };
    if (auto error = readRows(document, "walletGroupData", merge.groups, keep))
        return *error;
    return merge;
}
