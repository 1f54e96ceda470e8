/*
 * Manages one stored wallet: it loads the wallet into m_wallet, shows its balance, and renames,
 * regroups, backs up or deletes it. m_wallet is a snapshot, so a successful rename or move reloads
 * it through initCurrentWalletInfo(), which also tells the page. Steps that depend on the current
 * secrets read the stored row again. Key and words back-up go through the password gate first, as
 * does deletion unless the wallet is watch-only.
 */
#include "pages/wallet_management/wallet_manage_controller.h"

#include "app/global_data_sp.h"
#include "app/global_define.h"
#include "app/notice_util.h"
#include "app/notifier.h"
#include "app/translator.h"
#include "core/aes_util.h"
#include "core/async.h"
#include "core/core_error.h"
#include "core/password_gate.h"
#include "core/secure_wipe.h"
#include "core/wallet_pwd_util.h"
#include "flows/connected_origins.h"
#include "net/apis.h"
#include "screens/navigator.h"
#include "state/config.h"
#include "state/global_lists.h"
#include "state/session.h"
#include "state/wallet_balances.h"
#include "store/db_util.h"
#include "transfer/chain_amount.h"
#include "transfer/key_unlock.h"
#include "wallets/wallet_backup.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcWalletManage, "corvid.pages.walletmanage")

using namespace Qt::StringLiterals;

void WalletManageController::onInit()
{
    if (!services().store)
        return;   // made without services (the route checks)
    m_fromMineSelect = arguments().value(u"fromMineSelect"_s).toBool();
    // Must run before fetchBalance(), which needs the loaded address and returns at once without
    // one.
    initCurrentWalletInfo();
    fetchBalance();
}

void WalletManageController::toast(const QString &key)
{
    services().notifier->toastKey(key);
}

// The three reads are independent: one that fails leaves its earlier values in place, and the
// signals are emitted either way. Loading the wallet also resets the chosen group to its own,
// dropping a pick that was not carried out.
void WalletManageController::initCurrentWalletInfo()
{
    DBUtil &store = *services().store;
    if (auto found = store.getCreateWalletById(GlobalDefine::selectedWalletId()); found && !found->isEmpty()) {
        m_wallet = found->first();
        m_chosenGroupName = m_wallet.groupName;
    }
    if (auto groups = store.findAllWalletGroupEntity()) {
        m_groups = *groups;
        m_groupNames.clear();
        for (const WalletGroupEntity &group : m_groups)
            m_groupNames << group.groupName;
    }
    if (auto wallets = store.findAllCreateWalletEntity()) {
        m_walletNames.clear();
        for (const CreateWalletEntity &wallet : *wallets)
            m_walletNames << wallet.name;
    }
    emit walletChanged();
    emit chosenGroupNameChanged();
    emit connectedOriginsChanged();
}

// Looked up by the stored address, not by walletAddress(), which is empty while the address is
// unproven.
QStringList WalletManageController::connectedOrigins() const
{
    return ConnectedOrigins::of(m_wallet.walletAddress);
}

QString WalletManageController::madeByOrigin() const
{
    return PageWallets::madeBy(m_wallet.walletAddress);
}

void WalletManageController::removeConnectedOrigin(const QString &origin)
{
    if (ConnectedOrigins::remove(m_wallet.walletAddress, origin))
        emit connectedOriginsChanged();
}

void WalletManageController::fetchBalance()
{
    if (m_wallet.walletAddress.isEmpty())
        return;
    Async::on(this, WalletBalances::of(m_wallet, services().session->instanceId()))
        .then([this](const NetResult<GetUsedTokenBalanceDetailEntity> &answer) {
            // A failed answer keeps the texts as they were, at first "0.0000" and "0.00".
            if (!answer.ok() || !answer.value().data)
                return;
            const double rate = GlobalDataSp::getCurrencySelect().currencyRate;
            for (const auto &row : *answer.value().data) {
                if (row.tokenName != u"TOVC"_s)
                    continue;
                const auto balance = ChainAmount::read(row.tokenBalance);
                m_balanceText = ChainAmount::assetText(balance);
                // The last TOVC price row values it; without one the value
                // stays, unless the balance is unknown.
                std::optional<double> perCoin;
                // The loop has no break, so a later matching row replaces an earlier one. With a
                // rate of 7 and rows priced 0.5 and then 0.6, perCoin ends as 4.2. A row without a
                // price counts as 0.
                for (const InstancePriceDatum &price : GlobalLists::allInstancePriceList()) {
                    if (price.coinName == u"TOVC"_s)
                        perCoin = rate * price.coinPrice.value_or(0.0);
                }
                if (perCoin || !balance)
                    m_fiatText = ChainAmount::fiatText(balance, perCoin.value_or(0.0));
            }
            emit balanceChanged();
        });
}

void WalletManageController::changeWalletName(const QString &text)
{
    if (text.isEmpty())
        return;
    // The list holds every wallet's name, this one's included, so saving the unchanged name is
    // also refused. The comparison is case-sensitive: "Main" and "main" are two names.
    if (m_walletNames.contains(text)) {
        toast(u"wallet_already_exists"_s);
        return;
    }
    // Stored first, then told: the success toast never announces a name
    // the store refused.
    if (auto renamed = services().store->updateWalletNameById(m_wallet.id, text); !renamed) {
        qCWarning(lcWalletManage).noquote() << "renaming failed:" << renamed.error().detail;
        toast(u"edit_failed"_s);
        return;
    }
    toast(u"wallet_modified_successfully"_s);
    // Config holds its own copy of the current wallet, so the new name must be written there too,
    // but only if this is that wallet.
    if (Config::currentWalletEntity().id == m_wallet.id) {
        CreateWalletEntity current = Config::currentWalletEntity();
        current.name = text;
        Config::setCurrentWalletEntity(current);
    }
    initCurrentWalletInfo();
    NoticeUtil::send(EnumNoticeEventType::queryWalletName);
}

// Only records the pick; the store is not touched until updateGroupName().
void WalletManageController::chooseGroupName(const QString &name)
{
    if (name == m_chosenGroupName)
        return;
    m_chosenGroupName = name;
    emit chosenGroupNameChanged();
}

void WalletManageController::updateGroupName()
{
    if (m_chosenGroupName == m_wallet.groupName)
        return;
    DBUtil &store = *services().store;
    const auto members = store.getCreateWalletByGroupName(m_chosenGroupName);
    if (!members) {
        toast(u"operation_failed"_s);
        return;
    }
    // The wallet is not yet a member of the target group, because its own group was ruled out
    // above. A group one short of MaxWalletsInGroup therefore accepts it and is then full.
    if (members->size() >= MaxWalletsInGroup) {
        services().notifier->toast(services().translator->translate(u"max_number_wallets_in_group"_s)
                                   + u"\uFF1A"_s + QString::number(MaxWalletsInGroup));
        return;
    }
    qint64 groupId = 0;
    for (const WalletGroupEntity &group : m_groups) {
        if (group.groupName == m_chosenGroupName) {
            groupId = group.id;
            break;
        }
    }
    if (auto moved = store.updateGroupNameByWalletId(m_wallet.id, groupId, m_chosenGroupName); !moved) {
        qCWarning(lcWalletManage).noquote() << "moving the wallet failed:" << moved.error().detail;
        toast(u"operation_failed"_s);
        return;
    }
    // Reloaded before groupMoved(), so groupName is already the new one when the success dialog
    // appears.
    initCurrentWalletInfo();
    emit groupMoved();
}

// No wallet is passed along: the opened page reads the selected wallet id itself.
void WalletManageController::openMinerAddress()
{
    services().navigator->open(u"/minerAddress"_s);
}

void WalletManageController::openFreePayment()
{
    services().navigator->open(u"/biometricPaymentSetting"_s);
}

WalletSecrets WalletManageController::storedSecrets() const
{
    // The stored row, not the copy loaded earlier: password-free payment
    // may have been switched since.
    if (auto found = services().store->getCreateWalletById(m_wallet.id); found && found->size() == 1)
        return found->first().secrets();
    // Used when the read fails or does not give exactly one row.
    return m_wallet.secrets();
}

QFuture<GateResult> WalletManageController::unlock(const GatePolicy &policy)
{
    return services().passwords->obtain(storedSecrets(), policy);
}

void WalletManageController::backupKeyAction()
{
    if (watchOnly())
        return;
    Async::on(this, KeyUnlock::unlock(*this, storedSecrets(), GatePolicy::walletManagement()))
        .then([this](KeyUnlock::Unlocked unlocked) {
            // Ends the busy state first, on refusal as well as before the next page opens.
            unlocked.busy.reset();
            if (unlocked.gate != GateResult::Opened)
                return;
            // The key is wiped here only after open() has been given it; KeyBackupController keeps
            // and wipes its own text. Coming back reloads the wallet.
            services().navigator->open(u"/backupKey"_s, {{u"privateKey"_s, unlocked.key}}, this,
                                        [this](const QVariant &) { initCurrentWalletInfo(); });
            SecureWipe::wipe(unlocked.key);
        })
        .onFailed([this](const CoreError &error) { services().notifier->toast(error.message()); });
}

void WalletManageController::backupMnemonicAction()
{
    if (watchOnly() || isByKey())
        return;
    // Copied so that the words are decrypted from, and packed with, the same wallet even if
    // m_wallet is reloaded while the gate is waiting.
    const CreateWalletEntity wallet = m_wallet;
    Async::on(this, unlock(GatePolicy::walletManagement())).then([this, wallet](GateResult gate) {
        // An opened gate is not enough here: the decryption key is derived from the password, so a
        // result without one ends the action.
        if (!gate.opened() || !gate.password)
            return;
        // Each secret is wiped as soon as the next is made from it: the password after the key,
        // the key after the words, the words after the back-up object.
        QByteArray key = AESUtil::toMd5(*gate.password);
        SecureWipe::wipe(*gate.password);
        QString words = AESUtil::aesCbcDecrypt(wallet.mnemonic, key);
        SecureWipe::wipe(key);
        const auto backup = std::make_shared<const WalletBackup>(words, wallet);
        SecureWipe::wipe(words);
        services().navigator->open(u"/wordAdvise"_s,
                                    {{u"isFromBackup"_s, wallet.isBackUp},
                                     {u"mnemonic"_s, WalletBackups::toArgument(backup)}},
                                    this, [this](const QVariant &) { initCurrentWalletInfo(); });
    });
}

void WalletManageController::deleteWalletFunc()
{
    if (m_wallet.id == kAutoIncrementId)
        return;
    // A watch-only wallet is deleted without asking for a password.
    if (watchOnly()) {
        deleteNow();
        return;
    }
    // With password-free payment on, a passed fingerprint alone deletes.
    Async::on(this, unlock(GatePolicy::walletDelete())).then([this](GateResult gate) {
        if (!gate.opened())
            return;
        // Deleting needs only the gate's consent, so a password that came with it is wiped unused.
        if (gate.password)
            SecureWipe::wipe(*gate.password);
        deleteNow();
    });
}

void WalletManageController::deleteNow()
{
    DBUtil &store = *services().store;
    CreateWalletEntity wallet = m_wallet;
    // Read before the deletion, because the row is gone afterwards and its current biometric pair
    // is still needed to remove the protected entry.
    if (auto found = store.getCreateWalletById(m_wallet.id); found && found->size() == 1)
        wallet = found->first();
    const auto next = store.deleteWalletAndSelectNext(wallet.id);
    // Connections are forgotten only once the store has deleted the wallet, so a failed deletion
    // keeps them.
    if (next) {
        ConnectedOrigins::forget(wallet.walletAddress);
        PageWallets::forget(wallet.walletAddress);
    }
    if (!next) {
        qCWarning(lcWalletManage).noquote() << "deleting the wallet failed:" << next.error().detail;
        toast(u"delete_failed"_s);
        return;
    }
    if (!wallet.biometricIV.isEmpty()) {
        // Runs on its own after the deletion; a failure is only logged and does not bring the
        // wallet back.
        WalletPwdUtil::removeBiometricData({wallet.biometricEncrypt, wallet.biometricIV}).then([](bool removed) {
            if (!removed)
                qCWarning(lcWalletManage) << "the deleted wallet's protected entry could not be removed";
        });
    }
    NoticeUtil::send(EnumNoticeEventType::queryWalletName);
    // next has three outcomes: an error, handled above; success with no wallet left, which clears
    // the current wallet and replaces all pages with the guide; or success with a following
    // wallet, which becomes both the current and the selected one.
    if (!next->has_value()) {
        Config::setCurrentWalletEntity(CreateWalletEntity{});
        services().navigator->replaceAll(u"/guideSelect"_s);
        return;
    }
    Config::setCurrentWalletEntity(**next);
    GlobalDefine::setSelectedWalletId((*next)->id);
    services().navigator->back();
}

// Goes back with true where leave() goes back with false, which keeps the two exits distinct.
void WalletManageController::intoWallet()
{
    services().navigator->back(true);
}

void WalletManageController::leave()
{
    services().navigator->back(false);
}
