#pragma once

#include "core/big_integer.h"
#include "pages/discover/full_node_payment_watch.h"
#include "pages/discover/full_node_step_args.h"
#include "screens/page_controller.h"
#include "store/entities/instance_list_entity.h"
#include "transfer/fee_quote.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

// Step 4 of a full-node application ("/applyFullNodeFour"): the second
// payment, in TOVC or SOVA by the kind, optionally naming a referrer.
class ApplyFullNodeFourthController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the controller registry")
    Q_PROPERTY(QString requiredSymbolTwo READ requiredSymbolTwo CONSTANT)
    Q_PROPERTY(QString balanceText READ balanceText NOTIFY balanceTextChanged)
    Q_PROPERTY(QString requiredText READ requiredText NOTIFY requiredTextChanged)
    Q_PROPERTY(QString gasText READ gasText NOTIFY gasTextChanged)
    Q_PROPERTY(bool isPaid READ isPaid NOTIFY isPaidChanged)
    Q_PROPERTY(bool onItsWay READ onItsWay NOTIFY onItsWayChanged)
    Q_PROPERTY(bool checking READ checking NOTIFY onItsWayChanged)
    Q_PROPERTY(bool waitsToBeSent READ waitsToBeSent NOTIFY waitsToBeSentChanged)
    // Another wallet's kept payment waits: the line names it.
    Q_PROPERTY(QString waitingWallet READ waitingWallet NOTIFY waitsToBeSentChanged)
    Q_PROPERTY(bool isSaltBoxSelected READ isSaltBoxSelected NOTIFY isSaltBoxSelectedChanged)
    Q_PROPERTY(QString saltText READ saltText WRITE setSaltText NOTIFY saltTextChanged)

public:
    explicit ApplyFullNodeFourthController(QObject *parent = nullptr);

    QString requiredSymbolTwo() const { return m_requiredSymbolTwo; }
    QString balanceText() const;
    QString requiredText() const;
    QString gasText() const;
    bool isPaid() const { return m_isPaid; }
    // A payment the record does not show yet is on its way to the chain.
    bool onItsWay() const;
    // Of that, only its lost answer is being looked up on the chain.
    bool checking() const { return m_watch && m_watch->isChecking(); }
    // A kept payment the chain never took: the button sends it again, with no second fee.
    bool waitsToBeSent() const;
    QString waitingWallet() const { return FullNodePayment::waitingWalletName(*this, m_watch); }
    bool isSaltBoxSelected() const { return m_isSaltBoxSelected; }
    QString saltText() const { return m_saltText; }
    void setSaltText(const QString &text);
    // The second payment as the record states it, in 10^-9 of the coin.
    const BigInteger &requiredUnits() const { return m_requiredUnits; }

    Q_INVOKABLE void initData();
    Q_INVOKABLE void changeSaltBoxSelected();
    Q_INVOKABLE void nextAction();
    // "Do not fill in" of the referrer question: pay without one.
    Q_INVOKABLE void skipReferrer();

signals:
    void balanceTextChanged();
    void requiredTextChanged();
    void gasTextChanged();
    void isPaidChanged();
    void onItsWayChanged();
    void waitsToBeSentChanged();
    void isSaltBoxSelectedChanged();
    void saltTextChanged();
    // The box is ticked and the field empty: the page asks whether to name one.
    void referrerQuestion();

protected:
    void onInit() override;

private:
    void loadBalancesAndGas();
    QFuture<void> reloadBalances();
    void goOn();
    void pay();
    // This application (index and project): what one second payment is for.
    Json subject() const;
    void openFifth();
    // An earlier second payment counts as this one: paid, step 5.
    void paidAfterAll();
    // It settled without plainly going through: paid only if the record shows it.
    void recordDecides();
    QFuture<bool> recordLacksPayment();
    void openFifthOnceSeen(const QString &hash);

    FullNodeStepArgs m_args;
    QString m_requiredSymbolOne;
    QString m_requiredSymbolTwo;
    InstanceListEntity m_symbolTwoInstance;
    QString m_symbolTwoBalanceText = QStringLiteral("0");   // as shown
    BigInteger m_requiredUnits;
    bool m_isPaid = false;
    FeeQuote *m_fee;
    bool m_isSaltBoxSelected = true;
    QString m_saltText;
    FullNodePaymentWatch *m_watch = nullptr;
};
