#pragma once

#include "store/record_schema.h"

#include <nlohmann/json_fwd.hpp>

// The local record of a transaction broadcast from this device.
struct WalletTransRecordEntity
{
    // What the chain has shown of the mail, as far as a retry goes.
    enum Fate : qint64 {
        Open = 0,      // it may still be taken, or is on its way
        Settled = 1,   // settled and went through, in block settledHeight (0: not known)
        Void = 2,      // it can never count: failed, its height taken by another, or paid again after
    };

    qint64 id = kAutoIncrementId;
    qint64 number = 0;              // count of stored records plus 1 when stored
    QString instanceName;
    qint64 instanceId = 0;
    QString tokenName;
    qint64 tokenId = 0;
    QString walletAddress;
    qint64 tansType = 1;            // kind code
    QString hash;
    QString txTime;                 // local "MM/dd/yyyy HH:mm:ss"

    // What the device keeps to send the very same mail again, so that a
    // retry can never pay a second fee. Never in the record's JSON; empty
    // in records kept before it was.
    QString mail;
    qint64 broadcastInstance = 0;   // the instance the broadcast names
    qint64 height = 0;              // the mail's transaction height
    qint64 counterInstance = 0;     // the counter it was read on: (instance, walletAddress, token)
    qint64 counterToken = 0;
    QString subject;                // what one payment of its kind is for; empty: the kind alone
    qint64 sentAtMs = 0;            // when it was first broadcast, by the wallet's clock
    qint64 fate = Open;
    // The chain's height when the wallet first saw it settled: the block it
    // settled in, or the chain's height then where the chain named none.
    qint64 settledHeight = 0;
    // The network the mail was signed for: its row (networkId), which a
    // rename keeps, and its name then. Records kept before the row was take
    // it from their name when the store opens; one whose network is gone
    // keeps its name alone, and those kept before the name, none: they
    // count as the network in use.
    QString network;
    qint64 networkId = 0;
    // Written by earlier builds when a count passed the mail; a count decides
    // nothing about a mail, so it is kept for the file's shape only.
    qint64 takenSeen = 0;

    // The network a record is kept for, as the store tells them apart.
    struct Network
    {
        qint64 id = 0;
        QString name;
        // The other networks the user keeps on the same node address: one
        // chain under other names, whose mails are this one's.
        QList<qint64> sameNode;
        QStringList sameNodeNames;
    };

    bool hasMail() const { return !mail.isEmpty() && height > 0; }
    // A mail counts, and goes again, only on the network it was signed for,
    // or another of the user's on the same node (the same chain).
    bool ofNetwork(const Network &active) const
    {
        if (networkId > 0)
            return networkId == active.id || active.sameNode.contains(networkId);
        return network.isEmpty() || network == active.name || active.sameNodeNames.contains(network);
    }
    // Whether another record is a mail of the same account at the same
    // height on the same counter: one height is taken once, so at most one
    // of the two can land.
    bool sharesHeightWith(const WalletTransRecordEntity &other) const
    {
        return other.hasMail() && hasMail() && other.hash != hash && other.height == height
               && other.walletAddress == walletAddress && other.counterInstance == counterInstance
               && other.counterToken == counterToken;
    }
    // The active network, which the records kept now are for.
    static Network networkInUse();

    static const RecordSchema<WalletTransRecordEntity> &schema();
    nlohmann::ordered_json toJson() const;
};
