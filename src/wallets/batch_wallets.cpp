/*
 * Derives one wallet per job and prepares the list and its group row for storing. Each job arrives
 * by value, so derive() can wipe the words and password it holds without touching the caller's
 * job.
 */
#include "wallets/batch_wallets.h"

#include "app/global_define.h"
#include "core/core_error.h"
#include "core/mnemonic_generator.h"
#include "core/secure_wipe.h"
#include "core/wallet.h"
#include "wallets/new_wallet.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace BatchWallets {

CreateWalletEntity derive(Job job)
{
    // A job without words makes its own, here on the worker.
    if (job.words.isEmpty())
        job.words = MnemonicGenerator::getWords();
    const QString json = Wallet::generateWithWords(job.words, QString());
    // Wiped before the record is checked, so the throw below does not leave the words in the job.
    SecureWipe::wipe(job.words);
    auto record = Wallet::WalletRecord::parse(json);
    if (!record)
        throw CoreError(u"create_wallet_fail"_s);
    // Position 0 of batch "B" is named "B_1". The flags mark the wallet as backed up and not a
    // main wallet.
    CreateWalletEntity wallet = NewWallet::fromRecord(*record, u"%1_%2"_s.arg(job.batchName).arg(job.position + 1),
                                                      job.password, QString(), true, false);
    SecureWipe::wipe(job.password);
    // Undoes the selection that fromRecord ties to its restore flag.
    wallet.isSelect = false;
    wallet.groupName = job.batchName;
    return wallet;
}

void sortForStoring(QList<CreateWalletEntity> &wallets)
{
    std::sort(wallets.begin(), wallets.end(), [](const CreateWalletEntity &a, const CreateWalletEntity &b) {
        // Within one batch, length stands in for the size of the number: plain descending text
        // order would put B_9 before B_12.
        if (a.name.size() != b.name.size())
            return a.name.size() > b.name.size();
        return a.name > b.name;
    });
}

WalletGroupEntity groupOf(const QString &batchName, int count, const QString &addTime)
{
    WalletGroupEntity group;
    group.groupName = batchName;
    group.addTime = addTime;
    group.walletCount = count;
    group.isDefault = GlobalDefine::defaultGroupNameList().contains(batchName);
    return group;
}

SecretText::~SecretText() { SecureWipe::wipe(text); }

}
