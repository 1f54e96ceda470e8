#pragma once

#include "screens/page_controller.h"
#include "transfer/balance_rule.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

class SettledReload;

// "/candidateApply": the current wallet applies to be a super-node
// candidate with the fixed pledge. It shows the wallet's TOVC on the vote
// instance; "apply" refuses at once what the balance it shows cannot
// cover, else sends the application down the governance road. Balance and
// fee are read again whenever the form shows again (after the result page,
// after "/myApplication") and once the watch on the application has ended.
class WalletEcologyVoteApplicantController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the controller registry")
    Q_PROPERTY(QString pledgeText READ pledgeText CONSTANT)
    Q_PROPERTY(bool isSubmitBtnValid READ isSubmitBtnValid CONSTANT)
    Q_PROPERTY(QString balanceText READ balanceText NOTIFY balanceTextChanged)
    Q_PROPERTY(bool isBalanceLoaded READ isBalanceLoaded NOTIFY isBalanceLoadedChanged)
    Q_PROPERTY(bool isGasLoaded READ isGasLoaded NOTIFY isGasLoadedChanged)

public:
    explicit WalletEcologyVoteApplicantController(QObject *parent = nullptr);

    static QString pledgeText();
    bool isSubmitBtnValid() const { return !pledgeText().isEmpty(); }
    // The TOVC balance as every form shows one: four decimals, cut, and "TOVC".
    QString balanceText() const;
    bool isBalanceLoaded() const { return m_isBalanceLoaded; }
    bool isGasLoaded() const { return m_gasRaw > 0; }
    qint64 gasRaw() const { return m_gasRaw; }

    Q_INVOKABLE void getInstanceBalance();
    Q_INVOKABLE void getInstanceGasFee();
    // "apply": the balance check, the password gate, then the application.
    Q_INVOKABLE void submitAction();
    // The title bar's "my_apply".
    Q_INVOKABLE void myApplyAction();

signals:
    void balanceTextChanged();
    void isBalanceLoadedChanged();
    void isGasLoadedChanged();

protected:
    void onInit() override;

private:
    void reload();

    QString m_balanceText = QStringLiteral("0.0000");   // as the balance line shows it
    // The rows of the last balance answer; unset while none came.
    std::optional<BalanceRule::Rows> m_rows;
    bool m_isBalanceLoaded = false;
    qint64 m_gasRaw = 0;
    SettledReload *m_settled = nullptr;
};
