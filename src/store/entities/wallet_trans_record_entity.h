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
    qint64 settledHeight = 0;
    // The network the mail was signed for (the active network's name then);
    // empty in records kept before, which count as the network in use.
    QString network;

    bool hasMail() const { return !mail.isEmpty() && height > 0; }
    // A mail counts, and goes again, only on the network it was signed for.
    bool ofNetwork(const QString &active) const { return network.isEmpty() || network == active; }
    // The name of the active network, which the records kept now are for.
    static QString networkInUse();

    static const RecordSchema<WalletTransRecordEntity> &schema();
    nlohmann::ordered_json toJson() const;
};
