#pragma once

#include "screens/page_controller.h"
#include "transfer/amount_input.h"
#include "transfer/balance_rule.h"
#include "transfer/fee_quote.h"

#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

// "/lockPosition": locks TOVC of the current wallet in the free-lock
// instance for one of seven periods at one of seven unlock prices. The
// confirm step checks the amount and opens the confirmation sheet, whose
// confirm sends the lock down the governance road; after the result page
// the lock lists open and the fee and balance are read again.
class LockPositionController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the controller registry")
    Q_PROPERTY(QString walletAddress READ walletAddress NOTIFY walletAddressChanged)
    Q_PROPERTY(QString balanceText READ balanceText NOTIFY balanceTextChanged)
    Q_PROPERTY(bool isBalanceLoaded READ isBalanceLoaded NOTIFY isBalanceLoadedChanged)
    Q_PROPERTY(double gasAmount READ gasAmount NOTIFY gasAmountChanged)
    Q_PROPERTY(QString gasText READ gasText NOTIFY gasTextChanged)
    Q_PROPERTY(QString gasAmountText READ gasAmountText NOTIFY gasAmountTextChanged)
    Q_PROPERTY(QString gasPriceText READ gasPriceText NOTIFY gasPriceTextChanged)
    Q_PROPERTY(QString currencySymbol READ currencySymbol NOTIFY currencySymbolChanged)
    Q_PROPERTY(QString feeFiatText READ feeFiatText NOTIFY feeFiatTextChanged)
    Q_PROPERTY(bool isGasLoaded READ isGasLoaded NOTIFY isGasLoadedChanged)
    Q_PROPERTY(QString amountText READ amountText NOTIFY amountTextChanged)
    // Why the amount cannot be locked, as a translation key for the line
    // under the field; "" when nothing is (or nothing was typed).
    Q_PROPERTY(QString amountErrorKey READ amountErrorKey NOTIFY amountErrorKeyChanged)
    Q_PROPERTY(int selectedLockDay READ selectedLockDay NOTIFY selectedLockDayChanged)
    Q_PROPERTY(int selectedUnlockPrice READ selectedUnlockPrice NOTIFY selectedUnlockPriceChanged)
    Q_PROPERTY(QStringList periodKeys READ periodKeys CONSTANT)
    Q_PROPERTY(QStringList priceKeys READ priceKeys CONSTANT)
    // What the confirmation sheet shows.
    Q_PROPERTY(QString sheetAmountText READ sheetAmountText NOTIFY sheetAmountTextChanged)
    Q_PROPERTY(QString displayContext READ displayContext NOTIFY displayContextChanged)

public:
    explicit LockPositionController(QObject *parent = nullptr);

    QString walletAddress() const;
    QString balanceText() const { return m_balanceText; }
    bool isBalanceLoaded() const { return m_isBalanceLoaded; }
    double gasAmount() const { return m_fee->coins().toDouble(); }
    QString gasText() const;
    // The fee as the sheet shows it: a plain number and "TOVC".
    QString gasAmountText() const;
    QString gasPriceText() const;
    QString currencySymbol() const;
    // The fee's worth as every fee sheet shows it; the symbol and
    // gasPriceText until the fee is known.
    QString feeFiatText() const;
    bool isGasLoaded() const { return m_fee->isLoaded(); }
    FeeQuote *fee() const { return m_fee; }
    QString amountText() const { return m_amount->text(); }
    QString amountErrorKey() const { return m_amount->reasonKey(); }
    int selectedLockDay() const { return m_lockDay; }
    int selectedUnlockPrice() const { return m_unlockPrice; }
    static QStringList periodKeys();
    static QStringList priceKeys();
    QString sheetAmountText() const;
    QString displayContext() const;

    // Keeps what an amount field keeps of the typed text; the field is told
    // when that differs from what was typed.
    Q_INVOKABLE void setAmount(const QString &typed);
    // A period's or price's text as the menu shows it, in any language.
    Q_INVOKABLE void changeDay(const QString &text);
    Q_INVOKABLE void changeUsd(const QString &text);
    // "confirm_lock": true when the confirmation sheet may open: the amount
    // is a whole number of base units above 0, and the balance the form
    // read covers it and the fee.
    Q_INVOKABLE bool confirmAction();
    // The sheet's confirm: the password gate, then the lock.
    Q_INVOKABLE void submitAction();
    Q_INVOKABLE void lockupListAction();
    Q_INVOKABLE void getFee();
    Q_INVOKABLE void getUsedTokenBalance();

signals:
    void walletAddressChanged();
    void balanceTextChanged();
    void isBalanceLoadedChanged();
    void gasAmountChanged();
    void gasTextChanged();
    void gasAmountTextChanged();
    void gasPriceTextChanged();
    void currencySymbolChanged();
    void feeFiatTextChanged();
    void isGasLoadedChanged();
    void amountTextChanged();
    void amountErrorKeyChanged();
    void selectedLockDayChanged();
    void selectedUnlockPriceChanged();
    void sheetAmountTextChanged();
    void displayContextChanged();
    void amountReplaced(const QString &text);

protected:
    void onInit() override;

private:
    void openLockHistory();
    void showBalanceOf(const BalanceRule::Rows &rows);

    // The rows of the last balance answer; unset while none came.
    std::optional<BalanceRule::Rows> m_rows;
    QString m_balanceText = QStringLiteral("-");
    bool m_isBalanceLoaded = false;
    FeeQuote *m_fee;
    AmountInput *m_amount;
    int m_lockDay = 30;
    int m_unlockPrice = 20;
};
