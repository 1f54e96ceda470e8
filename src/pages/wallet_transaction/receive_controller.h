#pragma once

#include "screens/page_controller.h"

#include <QtQml/qqmlregistration.h>

// "/walletReceive": what a payer needs: the receive link of the current
// wallet and instance (as they are when the page opens) for the QR code,
// the address, and an amount that is noted but changes no code.
class ReceiveController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the controller registry")
    Q_PROPERTY(QString symbol READ symbol CONSTANT)
    Q_PROPERTY(QString walletAddress READ walletAddress CONSTANT)
    Q_PROPERTY(QString receiveLink READ receiveLink CONSTANT)
    Q_PROPERTY(QString receivableAmount READ receivableAmount NOTIFY receivableAmountChanged)

public:
    QString symbol() const { return m_symbol; }
    QString walletAddress() const { return m_walletAddress; }
    QString receiveLink() const { return m_receiveLink; }
    QString receivableAmount() const { return m_receivableAmount; }

    Q_INVOKABLE void changeNum(const QString &text);
    Q_INVOKABLE void copyAddress();

signals:
    void receivableAmountChanged();

protected:
    void onInit() override;

private:
    QString m_symbol = QStringLiteral("TOVC");
    QString m_walletAddress;
    QString m_receiveLink;
    QString m_receivableAmount = QStringLiteral("0.0");
};
