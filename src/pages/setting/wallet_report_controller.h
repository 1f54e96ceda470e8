#pragma once

#include "net/models/get_used_token_balance_detail_entity.h"
#include "screens/page_controller.h"

#include <QtQml/qqmlregistration.h>

// The wallet report ("/walletReport"): how many ordinary wallets this device
// holds and, per token, what they hold together, as the explorer adds it up
// (shown as the service writes it; a token without a name is left out).
class WalletReportController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the controller registry")
    Q_PROPERTY(int ordinaryWalletCount READ ordinaryWalletCount NOTIFY reportChanged)
    Q_PROPERTY(QStringList tokenNames READ tokenNames NOTIFY reportChanged)
    Q_PROPERTY(QStringList tokenBalances READ tokenBalances NOTIFY reportChanged)

public:
    explicit WalletReportController(QObject *parent = nullptr);

    int ordinaryWalletCount() const { return m_ordinaryWalletCount; }
    using Datum = GetUsedTokenBalanceDetailEntity::Datum;
    const QList<Datum> &tokenTotals() const { return m_tokenTotals; }
    // Row by row: the token's name and its total as sent.
    QStringList tokenNames() const;
    QStringList tokenBalances() const;

signals:
    void reportChanged();

protected:
    void onInit() override;

private:
    void initData();

    int m_ordinaryWalletCount = 0;
    QList<Datum> m_tokenTotals;
};
