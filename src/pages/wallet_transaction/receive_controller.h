#pragma once

#include "screens/page_controller.h"
#include "store/entities/create_wallet_entity.h"

#include <QtQml/qqmlregistration.h>

// "/walletReceive": what a payer needs: the receive link of the current
// wallet and instance (as they are when the page opens) for the QR code,
// the address, and an amount that is noted but changes no code. A wallet
// whose address is unproven (imported) shows neither until the unlock
// proves it.
class ReceiveController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the controller registry")
    Q_PROPERTY(QString symbol READ symbol CONSTANT)
    Q_PROPERTY(bool addressShown READ addressShown NOTIFY addressChanged)
    Q_PROPERTY(QString walletAddress READ walletAddress NOTIFY addressChanged)
    Q_PROPERTY(QString receiveLink READ receiveLink NOTIFY addressChanged)
    Q_PROPERTY(QString receivableAmount READ receivableAmount NOTIFY receivableAmountChanged)

public:
    QString symbol() const { return m_symbol; }
    bool addressShown() const { return m_addressShown; }
    QString walletAddress() const { return m_walletAddress; }
    QString receiveLink() const { return m_receiveLink; }
    QString receivableAmount() const { return m_receivableAmount; }

    Q_INVOKABLE void changeNum(const QString &text);
    Q_INVOKABLE void copyAddress();
    // The wallet's password, then its address and link, once its secret
    // gives that address.
    Q_INVOKABLE void unlockAddress();

signals:
    void addressChanged();
    void receivableAmountChanged();

protected:
    void onInit() override;

private:
    void showWallet(const CreateWalletEntity &wallet);

    QString m_symbol = QStringLiteral("TOVC");
    qint64 m_walletId = 0;
    qint64 m_instanceId = 0;
    bool m_addressShown = true;
    QString m_walletAddress;
    QString m_receiveLink;
    QString m_receivableAmount = QStringLiteral("0.0");
};
