/*
 * Decodes an import on a worker, strips it of claims its secrets have yet to prove, and merges it
 * into the store. jsonDecoder collects the group names and the time up front and returns a
 * closure; run executes that through claimsOnly, then turns the decoded state into an outcome. An
 * import that is refused or empty ends before the store is called.
 */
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
    // An export without wallets was still readable, so it comes back with an empty merge and no
    // error.
    if (entity->wallet.isEmpty())
        return {BackupDocument::Merge{}, {}, true};
    BackupDocument::Merge merge;
    // Any name on the default list becomes the one default name, so wallets from differently named
    // default groups end up together.
    entity->toMerge([&](const QString &name) { return defaultNames.contains(name) ? defaultName : name; },
                    [&](const QString &name) { return defaultNames.contains(name); }, now, merge.groups,
                    merge.wallets);
    return claimsOnly({std::move(merge), {}, false});
}

Decoded claimsOnly(Decoded decoded)
{
    // An earlier failure passes through with its error and flags intact, since run picks the
    // outcome from them.
    if (!decoded.merge)
        return decoded;
    QStringList notAddresses;
    for (CreateWalletEntity &wallet : decoded.merge->wallets) {
        // Bad entries are collected over the whole list so that the result can name them all.
        if (Wallet::checkAddress(wallet.walletAddress) != Wallet::AddressProblem::None)
            notAddresses << wallet.name;
        if (wallet.secrets().hasKey()) {
            // Only the secret proves anything: the first unlock derives the
            // key and addresses from it, and must find the address claimed.
            wallet.publicKey.clear();
            wallet.appAddress.clear();
            wallet.minerAddress.clear();
        } else {
            // Nothing could ever prove it, nor spend from it: it is watched.
            wallet.walletType = 0;
        }
    }
    // One bad entry refuses the whole import: of three wallets with one bad address, none is
    // stored.
    if (!notAddresses.isEmpty())
        return {.merge = std::nullopt, .error = u"an entry holds no wallet address"_s, .notAddresses = notAddresses};
    return decoded;
}

Async::Chain<Result> run(QObject *context, DBUtil *store, std::function<Decoded()> decode)
{
    // A decoder may have applied claimsOnly already, as decodeJsonExport does. Repeating it is
    // harmless, because it only clears fields and resets the type, and it covers decoders that did
    // not.
    auto proven = [decode = std::move(decode)] { return claimsOnly(decode()); };
    return Async::on(context, QtConcurrent::run(std::move(proven))).then([store](const Decoded &decoded) -> Result {
        if (!decoded.merge) {
            qCWarning(lcWalletMerge).noquote() << "the import could not be read:" << decoded.error;
            // The most specific reason is tested first; without any of these flags the outcome is
            // a plain failure.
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
    // Read here, when the decoder is made, so the closure works on its own copies when it runs on
    // the worker.
    const QStringList defaultNames = GlobalDefine::defaultGroupNameList();
    const QString defaultName = GlobalDefine::getDefaultGroupName();
    // One time for the whole import: taken per wallet it would still fall in
    // one millisecond, and wallets of equal time are ordered by id.
    const QString now = NewWallet::now();
    return [read = std::move(read), defaultNames, defaultName, now]() -> Decoded {
        QString error;
        const std::optional<QByteArray> text = read(&error);
        // A failed read is not flagged invalid, so run reports it as Failed: the content was never
        // judged.
        if (!text)
            return {std::nullopt, error};
        return decodeJsonExport(*text, defaultNames, defaultName, now);
    };
}

}
