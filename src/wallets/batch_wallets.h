#pragma once

#include "store/entities/create_wallet_entity.h"
#include "store/entities/wallet_group_entity.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

// Many new wallets at once, filed in one new group named after the batch.
// Each wallet is derived on a worker from its own fresh words; the group and
// the wallets are then stored in one write, or nothing is.
namespace BatchWallets {

inline constexpr int MaxCount = 100;

// What one worker gets (by value: it never reads anything shared).
struct Job
{
    int position = 0;      // from 0; the wallet is named batchName_(position + 1)
    QString batchName;
    QString password;
    QString words;         // empty: fresh words, made by derive() on its thread
};

// The wallet of the job's words, its secrets encrypted under the password;
// throws CoreError when the words make no wallet. Wipes its copy of the words.
CreateWalletEntity derive(Job job);
using Derive = std::function<CreateWalletEntity(Job)>;

// The batch's order of storing: longer names first, then names in
// descending text order (B_12, B_11, ..., B_2, B_1).
void sortForStoring(QList<CreateWalletEntity> &wallets);

// The group of a batch: a batch named like a default group is one.
WalletGroupEntity groupOf(const QString &batchName, int count, const QString &addTime);

// A text that wipes itself when its last holder lets go: a secret can
// travel as a route argument this way, and QML cannot read it.
struct SecretText
{
    QString text;
    ~SecretText();
};
using SharedSecret = std::shared_ptr<const SecretText>;

}
