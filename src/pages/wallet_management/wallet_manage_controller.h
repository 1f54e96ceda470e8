#pragma once

#include "core/password_gate.h"
#include "screens/page_controller.h"
#include "store/entities/create_wallet_entity.h"
#include "store/entities/wallet_group_entity.h"
#include "store/group_limit.h"

#include <QFuture>
#include <QStringList>

#include <optional>
#include <QtQml/qqmlregistration.h>

// "/walletManage": one stored wallet (the selected wallet id's) with its
// balance: rename, move to a group, miner address, password-free payment,
// key and words back-up behind the password gate, and delete.
class WalletManageController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the controller registry")
    // A number in QML (its 64-bit type is unknown to the QML tools).
    Q_PROPERTY(QVariant walletId READ walletIdValue NOTIFY walletChanged)
    Q_PROPERTY(QString walletName READ walletName NOTIFY walletChanged)
    Q_PROPERTY(QString walletAddress READ walletAddress NOTIFY walletChanged)
    Q_PROPERTY(int walletType READ walletType NOTIFY walletChanged)
    Q_PROPERTY(bool watchOnly READ watchOnly NOTIFY walletChanged)
    Q_PROPERTY(bool isByKey READ isByKey NOTIFY walletChanged)
    Q_PROPERTY(bool isBackUp READ isBackUp NOTIFY walletChanged)
    Q_PROPERTY(QString groupName READ groupName NOTIFY walletChanged)
    Q_PROPERTY(QStringList groupNames READ groupNames NOTIFY walletChanged)
    Q_PROPERTY(QString chosenGroupName READ chosenGroupName NOTIFY chosenGroupNameChanged)
    Q_PROPERTY(QString balanceText READ balanceText NOTIFY balanceChanged)
    Q_PROPERTY(QString fiatText READ fiatText NOTIFY balanceChanged)
    Q_PROPERTY(bool fromMineSelect READ fromMineSelect CONSTANT)
    // The sites connected to this wallet through the browser.
    Q_PROPERTY(QStringList connectedOrigins READ connectedOrigins NOTIFY connectedOriginsChanged)
    // The site that had the wallet made in the browser; "" for the user's own.
    Q_PROPERTY(QString madeByOrigin READ madeByOrigin NOTIFY walletChanged)

public:
    static constexpr int MaxWalletsInGroup = int(GroupLimit::MaxWallets);

    const CreateWalletEntity &wallet() const { return m_wallet; }
    qint64 walletId() const { return m_wallet.id; }
    QVariant walletIdValue() const { return double(m_wallet.id); }
    QString walletName() const { return m_wallet.name; }
    // "" while an imported wallet's address is unproven.
    QString walletAddress() const { return m_wallet.shownAddress(); }
    int walletType() const { return int(m_wallet.walletType); }
    bool watchOnly() const { return m_wallet.walletType == 0; }
    bool isByKey() const { return m_wallet.isByKey; }
    bool isBackUp() const { return m_wallet.isBackUp; }
    QString groupName() const { return m_wallet.groupName; }
    QStringList groupNames() const { return m_groupNames; }
    QString chosenGroupName() const { return m_chosenGroupName; }
    QString balanceText() const { return m_balanceText; }
    QString fiatText() const { return m_fiatText; }
    bool fromMineSelect() const { return m_fromMineSelect; }
    QStringList connectedOrigins() const;
    QString madeByOrigin() const;

    // Reads the wallet, the groups and every wallet again.
    Q_INVOKABLE void initCurrentWalletInfo();
    // The rename dialog's text, as typed.
    Q_INVOKABLE void changeWalletName(const QString &text);
    // The group dialog: a pick, then the move to the picked group.
    Q_INVOKABLE void chooseGroupName(const QString &name);
    Q_INVOKABLE void updateGroupName();
    Q_INVOKABLE void openMinerAddress();
    Q_INVOKABLE void openFreePayment();
    // Both ask for the password (or the kept one) first.
    Q_INVOKABLE void backupKeyAction();
    Q_INVOKABLE void backupMnemonicAction();
    Q_INVOKABLE void deleteWalletFunc();
    Q_INVOKABLE void intoWallet();
    Q_INVOKABLE void leave();
    // Forgets a connected site: its pages must connect again.
    Q_INVOKABLE void removeConnectedOrigin(const QString &origin);

signals:
    void walletChanged();
    void chosenGroupNameChanged();
    void balanceChanged();
    void connectedOriginsChanged();
    // The wallet moved: the page shows the success dialog.
    void groupMoved();

protected:
    void onInit() override;

private:
    void fetchBalance();
    // The wallet loaded now as stored, and its gate with the action's policy.
    WalletSecrets storedSecrets() const;
    QFuture<GateResult> unlock(const GatePolicy &policy);
    void deleteNow();
    void toast(const QString &key);

    CreateWalletEntity m_wallet;
    QList<WalletGroupEntity> m_groups;
    QStringList m_groupNames;
    QStringList m_walletNames;
    QString m_chosenGroupName;
    QString m_balanceText = QStringLiteral("0.0000");
    QString m_fiatText = QStringLiteral("0.00");
    bool m_fromMineSelect = false;
};
