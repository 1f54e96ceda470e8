/*
 * Describes how a sent transaction is stored and works out which network the records belong to.
 * networkInUse() starts from the current network's name, finds its row, then collects the other
 * rows that point at the same node. ofNetwork() takes that result to decide whether a record
 * counts.
 */
#include "store/entities/wallet_trans_record_entity.h"

#include "app/global_data_sp.h"
#include "store/db_util.h"
#include "store/record_json.h"

#include <QUrl>

#include <algorithm>

const RecordSchema<WalletTransRecordEntity> &WalletTransRecordEntity::schema()
{
    // The entries marked false are the device's own data for sending a mail again, which must stay
    // out of the record's JSON.
    static const RecordSchema<WalletTransRecordEntity> schema{"WalletTransRecordEntity", {
        {"id", &WalletTransRecordEntity::id},
        {"number", &WalletTransRecordEntity::number},
        {"instanceName", &WalletTransRecordEntity::instanceName},
        {"instanceId", &WalletTransRecordEntity::instanceId},
        {"tokenName", &WalletTransRecordEntity::tokenName},
        {"tokenId", &WalletTransRecordEntity::tokenId},
        {"walletAddress", &WalletTransRecordEntity::walletAddress},
        {"tansType", &WalletTransRecordEntity::tansType},
        {"hash", &WalletTransRecordEntity::hash},
        {"txTime", &WalletTransRecordEntity::txTime},
        {"mail", &WalletTransRecordEntity::mail, false},
        {"broadcastInstance", &WalletTransRecordEntity::broadcastInstance, false},
        {"height", &WalletTransRecordEntity::height, false},
        {"counterInstance", &WalletTransRecordEntity::counterInstance, false},
        {"counterToken", &WalletTransRecordEntity::counterToken, false},
        {"subject", &WalletTransRecordEntity::subject, false},
        {"sentAtMs", &WalletTransRecordEntity::sentAtMs, false},
        {"fate", &WalletTransRecordEntity::fate, false},
        {"settledHeight", &WalletTransRecordEntity::settledHeight, false},
        {"network", &WalletTransRecordEntity::network, false},
        {"networkId", &WalletTransRecordEntity::networkId, false},
        {"takenSeen", &WalletTransRecordEntity::takenSeen, false},
    }};
    return schema;
}

nlohmann::ordered_json WalletTransRecordEntity::toJson() const
{
    return RecordJson::toJson(*this);
}

WalletTransRecordEntity::Network WalletTransRecordEntity::networkInUse()
{
    Network active;
    // The name is set first because each early return below hands back what is known so far. With
    // id still 0, ofNetwork() can match only records that have no networkId.
    active.name = GlobalDataSp::getCurrentNodeNetwork();
    // The active network's row; none (a table that cannot be read) leaves
    // the name alone to tell.
    const auto rows = DBUtil::instance().getAllNodeList();
    if (!rows)
        return active;
    const auto current = std::find_if(rows->cbegin(), rows->cend(),
                                      [&](const NodeEntity &row) { return row.selectNode == active.name; });
    if (current == rows->cend())
        return active;
    active.id = current->id;
    // The node's address as written, whatever its case, default port or
    // trailing slash; none without a host.
    const auto nodeOf = [](const NodeEntity &row) {
        const QUrl url(row.nodeUrl.trimmed());
        if (!url.isValid() || url.host().isEmpty())
            return QString();
        QString path = url.path(QUrl::FullyEncoded);
        while (path.endsWith(u'/'))
            path.chop(1);
        // A missing port becomes 443 for https and 80 for any other scheme, so an https address
        // without a port equals the same one written with :443.
        const int port = url.port(url.scheme() == QStringLiteral("https") ? 443 : 80);
        return url.scheme() + QStringLiteral("://") + url.host(QUrl::FullyEncoded) + u':' + QString::number(port) + path;
    };
    const QString node = nodeOf(*current);
    // Rows without a host all give an empty text and would otherwise count as one node.
    if (node.isEmpty())
        return active;
    for (const NodeEntity &row : *rows) {
        if (row.id != current->id && nodeOf(row) == node) {
            // Both lists grow together: ids serve records that have a networkId, names serve those
            // that have only the name.
            active.sameNode.append(row.id);
            active.sameNodeNames.append(row.networkName);
        }
    }
    return active;
}
