#pragma once

#include "core/big_integer.h"
#include "net/models/get_used_token_balance_detail_entity.h"
#include "pages/discover/full_node_payment_watch.h"
#include "pages/discover/full_node_step_args.h"
#include "screens/page_controller.h"
#include "store/entities/instance_list_entity.h"
#include "transfer/fee_quote.h"

#include <QString>
#include <functional>
#include <QtQml/qqmlregistration.h>

// Step 2 of a full-node application ("/applyFullNodeSecond"): the first
// payment, in the kind's first coin, unless the record already shows it.
class ApplyFullNodeSecondController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the controller registry")
    Q_PROPERTY(QString requiredSymbolOne READ requiredSymbolOne CONSTANT)
    Q_PROPERTY(QString instanceSymbol READ instanceSymbol CONSTANT)
    Q_PROPERTY(QString balanceText READ balanceText NOTIFY balanceTextChanged)
    Q_PROPERTY(QString requiredText READ requiredText NOTIFY requiredTextChanged)
    Q_PROPERTY(QString gasText READ gasText NOTIFY gasTextChanged)
    Q_PROPERTY(bool isPaid READ isPaid NOTIFY isPaidChanged)
    Q_PROPERTY(bool onItsWay READ onItsWay NOTIFY onItsWayChanged)
    Q_PROPERTY(bool checking READ checking NOTIFY onItsWayChanged)
    Q_PROPERTY(bool waitsToBeSent READ waitsToBeSent NOTIFY waitsToBeSentChanged)
    // Another wallet's kept payment waits: the line names it.
    Q_PROPERTY(QString waitingWallet READ waitingWallet NOTIFY waitsToBeSentChanged)
    Q_PROPERTY(bool canGoNext READ canGoNext NOTIFY canGoNextChanged)

public:
    explicit ApplyFullNodeSecondController(QObject *parent = nullptr);

    QString requiredSymbolOne() const { return m_requiredSymbolOne; }
    QString instanceSymbol() const;
    QString balanceText() const;
    QString requiredText() const;   // "3.0 MUVO"
    QString gasText() const;        // "0.001 TOVC"
    bool isPaid() const { return m_isPaid; }
    // A payment the record does not show yet is on its way to the chain.
    bool onItsWay() const;
    // Of that, only its lost answer is being looked up on the chain.
    bool checking() const { return m_watch && m_watch->isChecking(); }
    // A kept payment the chain never took: the button sends it again, with no second fee.
    bool waitsToBeSent() const;
    QString waitingWallet() const { return FullNodePayment::waitingWalletName(*this, m_watch); }
    bool canGoNext() const { return m_fee->units() > 0; }
    FeeQuote *fee() const { return m_fee; }
    // The first payment in 10^-9 of the coin; 0 until known.
    const BigInteger &requiredUnits() const { return m_requiredUnits; }

    Q_INVOKABLE void initData();
    Q_INVOKABLE void nextAction();

signals:
    void balanceTextChanged();
    void requiredTextChanged();
    void gasTextChanged();
    void isPaidChanged();
    void onItsWayChanged();
    void waitsToBeSentChanged();
    void canGoNextChanged();

protected:
    void onInit() override;

private:
    void loadPrice();
    void loadBalancesAndGas(double dravPrice);
    void lookUpPayment();
    // Whether the record, read now, still lacks the first payment.
    QFuture<bool> recordLacksPayment();
    // This beneficiary and project: what one first payment is for.
    Json subject() const;
    QFuture<void> reloadBalances();
    void applyBalances(const QList<GetUsedTokenBalanceDetailEntity::Datum> &rows);
    void pay();
    void openThird();

    FullNodeStepArgs m_args;
    QString m_requiredSymbolOne;
    InstanceListEntity m_symbolOneInstance;
    QString m_symbolOneBalanceText = QStringLiteral("0");   // as shown
    BigInteger m_requiredUnits;
    bool m_isPaid = false;
    FeeQuote *m_fee;
    FullNodePaymentWatch *m_watch = nullptr;
};
