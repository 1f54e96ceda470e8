#pragma once

#include "core/decimal.h"
#include "kit/popup_menu_controller.h"
#include "pages/wallet_transaction/wallet_cross_item_model.h"
#include "screens/page_controller.h"
#include "state/record_list_model.h"
#include "state/wallet_list_item.h"
#include "transfer/amount_input.h"
#include "transfer/send_amount_rules.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

struct TransactionIntent;

// "/crossNode": moves one token the current wallet holds on one instance
// (the "come" side) to the same wallet on another instance (the "target"
// side). Each side has an instance picker (left) and a token picker
// (right); the from side starts on the current instance, and the to side
// offers every instance but the from one. Submit checks
// the choice and the amount and hands the transfer out to the transaction
// road, whose checks of the fresh balances refuse what cannot go.
class WalletCrossCaseController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the controller registry")
    Q_PROPERTY(QAbstractListModel *comeInstanceList READ comeInstanceList CONSTANT)
    Q_PROPERTY(QAbstractListModel *comeTokenList READ comeTokenList CONSTANT)
    Q_PROPERTY(QAbstractListModel *targetInstanceList READ targetInstanceList CONSTANT)
    Q_PROPERTY(QAbstractListModel *targetTokenList READ targetTokenList CONSTANT)
    // The pickers' menus (PopupMenuController, a type of the kit's module).
    Q_PROPERTY(QObject *popCtrlComeLeft READ popCtrlComeLeft CONSTANT)
    Q_PROPERTY(QObject *popCtrlComeRight READ popCtrlComeRight CONSTANT)
    Q_PROPERTY(QObject *popCtrlTargetLeft READ popCtrlTargetLeft CONSTANT)
    Q_PROPERTY(QObject *popCtrlTargetRight READ popCtrlTargetRight CONSTANT)
    Q_PROPERTY(QString tfCtrlComeLeft READ tfCtrlComeLeft NOTIFY tfCtrlComeLeftChanged)
    Q_PROPERTY(QString tfCtrlComeRight READ tfCtrlComeRight NOTIFY tfCtrlComeRightChanged)
    Q_PROPERTY(QString tfCtrlTargetLeft READ tfCtrlTargetLeft NOTIFY tfCtrlTargetLeftChanged)
    Q_PROPERTY(QString tfCtrlTargetRight READ tfCtrlTargetRight NOTIFY tfCtrlTargetRightChanged)
    Q_PROPERTY(QString tfCtrlCrossNum READ tfCtrlCrossNum NOTIFY tfCtrlCrossNumChanged)
    Q_PROPERTY(QString comeInstanceSymbol READ comeInstanceSymbol NOTIFY comeInstanceSymbolChanged)
    Q_PROPERTY(QString comeInstanceId READ comeInstanceId NOTIFY comeInstanceIdChanged)
    Q_PROPERTY(QString targetInstanceId READ targetInstanceId NOTIFY targetInstanceIdChanged)
    Q_PROPERTY(QString comeTokenId READ comeTokenId NOTIFY comeTokenIdChanged)
    Q_PROPERTY(QString comeTokenName READ comeTokenName NOTIFY comeTokenNameChanged)
    Q_PROPERTY(QString tokenInstanceId READ tokenInstanceId NOTIFY tokenInstanceIdChanged)
    Q_PROPERTY(double comeTokenBalance READ comeTokenBalance NOTIFY comeTokenBalanceChanged)
    Q_PROPERTY(double gasFee READ gasFee NOTIFY gasFeeChanged)
    Q_PROPERTY(QString gasFeeText READ gasFeeText NOTIFY gasFeeTextChanged)
    Q_PROPERTY(bool gasLoaded READ gasLoaded NOTIFY gasLoadedChanged)
    Q_PROPERTY(bool submitBtnValid READ submitBtnValid NOTIFY submitBtnValidChanged)
    // What is wrong with the amount, as a translation key for the line
    // under the field; "" when nothing is.
    Q_PROPERTY(QString amountErrorKey READ amountErrorKey NOTIFY amountErrorKeyChanged)
    // False for a watch-only wallet, which has no key to sign with: the
    // page says so instead of offering the form.
    Q_PROPERTY(bool canSign READ canSign NOTIFY canSignChanged)

public:
    enum Side { Come = 1, Target = 2 };

    WalletCrossCaseController();
    ~WalletCrossCaseController() override;

    QAbstractListModel *comeInstanceList() { return &m_comeInstances; }
    QAbstractListModel *comeTokenList() { return &m_comeTokens; }
    QAbstractListModel *targetInstanceList() { return &m_targetInstances; }
    QAbstractListModel *targetTokenList() { return &m_targetTokens; }
    PopupMenuController *popCtrlComeLeft() { return &m_popComeLeft; }
    PopupMenuController *popCtrlComeRight() { return &m_popComeRight; }
    PopupMenuController *popCtrlTargetLeft() { return &m_popTargetLeft; }
    PopupMenuController *popCtrlTargetRight() { return &m_popTargetRight; }
    QString tfCtrlComeLeft() const { return m_comeLeft; }
    QString tfCtrlComeRight() const { return m_comeRight; }
    QString tfCtrlTargetLeft() const { return m_targetLeft; }
    QString tfCtrlTargetRight() const { return m_targetRight; }
    QString tfCtrlCrossNum() const { return m_amount->text(); }
    QString comeInstanceSymbol() const { return m_comeInstanceSymbol; }
    QString comeInstanceId() const { return m_comeInstanceId; }
    QString targetInstanceId() const { return m_targetInstanceId; }
    QString comeTokenId() const { return m_comeTokenId; }
    QString comeTokenName() const { return m_comeTokenName; }
    QString tokenInstanceId() const { return m_tokenInstanceId; }
    // NaN while the balance is unknown.
    double comeTokenBalance() const { return m_comeTokenBalance ? m_comeTokenBalance->toDouble() : qQNaN(); }
    double gasFee() const { return fee().toDouble(); }
    QString gasFeeText() const;
    bool gasLoaded() const { return m_gasLoaded; }
    bool submitBtnValid() const { return m_submitBtnValid; }
    QString amountErrorKey() const { return m_amountErrorKey; }
    bool canSign() const { return m_canSign; }
    // One row per token the wallet holds on the from instance.
    const QList<WalletListItem> &assetList() const { return m_assetList; }
    // A pending row closes the screen as a SentTransfer: the token row of
    // the instance the coins left, the list of the instance they went to.
    QVariant resultOf(const QVariant &closedWith) const override;

    // Picks of the four pickers, by row index.
    Q_INVOKABLE void updateComeLeft(int index);
    Q_INVOKABLE void updateComeRight(int index);
    Q_INVOKABLE void updateTargetLeft(int index);
    Q_INVOKABLE void updateTargetRight(int index);
    // What the user typed into the amount field: its leading number is
    // kept (the field shows tfCtrlCrossNum), the balances are checked at
    // submit.
    Q_INVOKABLE void setAmount(const QString &text);
    Q_INVOKABLE void clickAllSendBtn();
    Q_INVOKABLE void submitAction();

    // Loads the wallet's balances on an instance into a side's token picker.
    void getInstanceBalance(qint64 instanceId, int side);
    void getInstanceGasFee(qint64 instanceId);
    void updateSubmitBtnValid();

    // The fiat value of an amount: only when exactly one price row names the token.
    static double priceOf(const QString &tokenName, double amount);

signals:
    void tfCtrlComeLeftChanged();
    void tfCtrlComeRightChanged();
    void tfCtrlTargetLeftChanged();
    void tfCtrlTargetRightChanged();
    void tfCtrlCrossNumChanged();
    void comeInstanceSymbolChanged();
    void comeInstanceIdChanged();
    void targetInstanceIdChanged();
    void comeTokenIdChanged();
    void comeTokenNameChanged();
    void tokenInstanceIdChanged();
    void comeTokenBalanceChanged();
    void gasFeeChanged();
    void gasFeeTextChanged();
    void gasLoadedChanged();
    void submitBtnValidChanged();
    void amountErrorKeyChanged();
    void canSignChanged();

protected:
    void onInit() override;
    void onClose() override;

private:
    struct TokenRow
    {
        QString id;
        QString name;
        std::optional<Decimal> balance;   // read once from the answer; nothing when unreadable
    };

    enum Lane { InstanceLane, ComeBalanceLane, TargetBalanceLane, GasLane };

    void getInstanceList();
    // The to-instance rows: every instance but the from one.
    void offerTargets();
    static QList<WalletCrossItemModel> selected(QList<WalletCrossItemModel> rows, int index);
    void chooseComeToken(int index);
    QString balanceInstanceId() const;
    Decimal fee() const;
    SendAmountRules amountRules() const;
    TransactionIntent intent(const Decimal &amount) const;
    void toast(const QString &key);
    // Setters of the fields more than one property shows.
    void setGas(qint64 gas);
    // `shown` is what the field holds: it hears of the amount kept when
    // that differs, even if the amount itself stays the same.
    // Clears the from token, which the from instance's balances choose again.
    void clearComeToken();
    void clearTarget();

    QList<WalletCrossItemModel> m_instances;   // every instance, none chosen
    RecordListModel<WalletCrossItemModel> m_comeInstances;
    RecordListModel<WalletCrossItemModel> m_comeTokens;
    RecordListModel<WalletCrossItemModel> m_targetInstances;
    RecordListModel<WalletCrossItemModel> m_targetTokens;
    PopupMenuController m_popComeLeft;
    PopupMenuController m_popComeRight;
    PopupMenuController m_popTargetLeft;
    PopupMenuController m_popTargetRight;
    QList<TokenRow> m_comeTokenRows;   // parallel to m_comeTokens

    QString m_comeLeft;
    QString m_comeRight;
    QString m_targetLeft;
    QString m_targetRight;
    AmountInput *m_amount = new AmountInput(this);
    QString m_comeInstanceSymbol;
    QString m_comeInstanceId;
    QString m_targetInstanceId;
    QString m_comeTokenId;
    QString m_comeTokenName;
    QString m_tokenInstanceId;
    std::optional<Decimal> m_comeTokenBalance = Decimal(0);   // nothing when unreadable
    qint64 m_gas = 0;   // 10^-9 TOVC
    bool m_gasLoaded = false;
    bool m_submitBtnValid = false;
    bool m_canSign = false;   // the current wallet holds a key, as of the last check
    QString m_amountErrorKey;
    QList<WalletListItem> m_assetList;
};
