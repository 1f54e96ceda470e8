#pragma once

#include "screens/page_controller.h"
#include "transfer/balance_rule.h"
#include "transfer/fee_quote.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

// "/chainHomology": the current wallet joins the consensus family. The join
// is checked with the node first (no membership yet, a vote of at least
// 1000 DRAV), then goes down the governance road on the family's instance,
// moving no coins; after the result page the family list opens and the
// fee and balance are read again.
class ChainHomologyController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the controller registry")
    Q_PROPERTY(QString walletAddress READ walletAddress CONSTANT)
    Q_PROPERTY(QString balanceText READ balanceText NOTIFY balanceTextChanged)
    Q_PROPERTY(bool isBalanceLoaded READ isBalanceLoaded NOTIFY isBalanceLoadedChanged)
    Q_PROPERTY(bool isGasLoaded READ isGasLoaded NOTIFY isGasLoadedChanged)
    Q_PROPERTY(double gasAmount READ gasAmount NOTIFY gasAmountChanged)
    // What the confirmation dialog shows.
    Q_PROPERTY(QString gasAmountText READ gasAmountText NOTIFY gasAmountTextChanged)
    // The fee's worth: the currency's symbol and its value ("$ 0.1").
    Q_PROPERTY(QString gasPriceText READ gasPriceText NOTIFY gasPriceTextChanged)
    Q_PROPERTY(QString displayContext READ displayContext CONSTANT)
    // The join and leave conditions' figures, in whole DRAV.
    Q_PROPERTY(QString joinVotes READ joinVotes CONSTANT)
    Q_PROPERTY(QString leaveVotes READ leaveVotes CONSTANT)

public:
    explicit ChainHomologyController(QObject *parent = nullptr);

    QString walletAddress() const;
    QString balanceText() const { return m_balanceText; }
    bool isBalanceLoaded() const { return m_isBalanceLoaded; }
    bool isGasLoaded() const { return m_fee->isLoaded(); }
    double gasAmount() const { return m_fee->coins().toDouble(); }
    QString gasAmountText() const { return m_fee->unitsText() + QStringLiteral(" TOVC"); }
    QString gasPriceText() const { return m_fee->fiatText(); }
    FeeQuote *fee() const { return m_fee; }
    QString displayContext() const;
    static QString joinVotes();
    static QString leaveVotes();

    Q_INVOKABLE void getFee();
    Q_INVOKABLE void getUsedTokenBalance();
    // The dialog's confirm: the node's checks, then the password gate and the join.
    Q_INVOKABLE void submitAction();
    Q_INVOKABLE void consensusListAction();

signals:
    void balanceTextChanged();
    void isBalanceLoadedChanged();
    void isGasLoadedChanged();
    void gasAmountChanged();
    void gasAmountTextChanged();
    void gasPriceTextChanged();

protected:
    void onInit() override;

private:
    void chainHomologyAction();
    void showBalanceOf(const BalanceRule::Rows &rows);

    QString m_balanceText = QStringLiteral("-");
    bool m_isBalanceLoaded = false;
    FeeQuote *m_fee;
};
