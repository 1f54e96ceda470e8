#include "wallets/wallet_merge.h"

#include "app/global_define.h"
#include "core/wallet.h"
#include "store/db_util.h"
#include "store/import_json_entity.h"
#include "wallets/new_wallet.h"

#include <QLoggingCategory>
#include <QtConcurrent>

Q_LOGGING_CATEGORY(lcWalletMerge, "corvid.wallets.merge")

using namespace Qt::StringLiterals;

namespace WalletMerge {

Decoded decodeJsonExport(const QByteArray &text, const QStringList &defaultNames, const QString &defaultName,
                         const QString &now)
{
    const auto entity = ImportJsonEntity::parse(text);
    if (!entity)
        return {.merge = std::nullopt, .error = entity.error().detail, .invalid = true};
    if (entity->wallet.isEmpty())
        return {BackupDocument::Merge{}, {}, true};
    BackupDocument::Merge merge;
    entity->toMerge([&](const QString &name) { return defaultNames.contains(name) ? defaultName : name; },
                    [&](const QString &name) { return defaultNames.contains(name); }, now, merge.groups,
                    merge.wallets);
    QStringList notAddresses;
    for (const CreateWalletEntity &wallet : std::as_const(merge.wallets)) {
        if (Wallet::checkAddress(wallet.walletAddress) != Wallet::AddressProblem::None)
            notAddresses << wallet.name;
    }
    if (!notAddresses.isEmpty())
        return {.merge = std::nullopt, .error = u"an entry holds no wallet address"_s, .notAddresses = notAddresses};
    return {std::move(merge), {}, false};
}

Async::Chain<Result> run(QObject *context, DBUtil *store, std::function<Decoded()> decode)
{
    return Async::on(context, QtConcurrent::run(std::move(decode))).then([store](const Decoded &decoded) -> Result {
        if (!decoded.merge) {
            qCWarning(lcWalletMerge).noquote() << "the import could not be read:" << decoded.error;
            if (!decoded.notAddresses.isEmpty())
                return {Outcome::NotAddresses, decoded.notAddresses};
            if (decoded.damaged)
                return {Outcome::Damaged};
            return {decoded.invalid ? Outcome::Invalid : Outcome::Failed};
        }
        if (decoded.empty)
            return {Outcome::Nothing};
        const auto merged = store->mergeWalletsAndGroups(
            *decoded.merge, decoded.backup ? DBUtil::MergeNotice::None : DBUtil::MergeNotice::WalletsAdded);
        if (!merged) {
            qCWarning(lcWalletMerge).noquote() << "the import could not be stored:" << merged.error().detail;
            return {Outcome::Failed};
        }
        return {Outcome::Imported};
    });
}

std::function<Decoded()> jsonDecoder(std::function<std::optional<QByteArray>(QString *error)> read)
{
    const QStringList defaultNames = GlobalDefine::defaultGroupNameList();
    const QString defaultName = GlobalDefine::getDefaultGroupName();
    // One time for the whole import: taken per wallet it would still fall in
    // one millisecond, and wallets of equal time are ordered by id.
    const QString now = NewWallet::now();
    return [read = std::move(read), defaultNames, defaultName, now]() -> Decoded {
        QString error;
        const std::optional<QByteArray> text = read(&error);
        if (!text)
            return {std::nullopt, error};
        return decodeJsonExport(*text, defaultNames, defaultName, now);
    };
}

}
