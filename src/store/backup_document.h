#pragma once

#include "store/entities/create_wallet_entity.h"
#include "store/entities/wallet_group_entity.h"
#include "store/store_result.h"

#include <nlohmann/json_fwd.hpp>

#include <QByteArrayView>
#include <QList>

#include <optional>

// The back-up document: one JSON object with eight collections, of which a
// merge reads back the wallets and the groups.
class BackupDocument
{
public:
    struct Merge
    {
        QList<CreateWalletEntity> wallets;   // file order, wallet types as stored
        QList<WalletGroupEntity> groups;     // file order
    };

    // The document writes walletType as 1 minus the stored value, both ways.
    // Empty when that does not fit in 64 bits.
    static std::optional<qint64> invertWalletType(qint64 walletType);

    // The back-up text decoded as the merge needs it: the whole text is
    // checked as JSON, but of the top-level members only the wallets and the
    // groups are built (the other collections, sent-transfer records
    // included, can be most of a large file). Empty when it is not JSON or
    // nests deeper than JsonTree::kMaxDepth.
    static std::optional<nlohmann::ordered_json> parseForMerge(QByteArrayView text);

    // Checks the whole document before anything is written: both lists must
    // be present and every row well-formed (a known member of another JSON
    // kind refuses the file: a half-read wallet row is worse than none).
    // Absent members take the record defaults; members a record lacks are
    // ignored.
    static StoreResult<Merge> readMerge(const nlohmann::ordered_json &document);
};
