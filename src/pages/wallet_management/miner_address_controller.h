#pragma once

#include "screens/page_controller.h"

#include <QtQml/qqmlregistration.h>

// "/minerAddress": the selected wallet's miner address as a QR code and as
// text, with a copy button.
class MinerAddressController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the controller registry")
    Q_PROPERTY(QString minerAddress READ minerAddress NOTIFY walletChanged)

public:
    QString minerAddress() const { return m_minerAddress; }
    Q_INVOKABLE void copyAction();

signals:
    void walletChanged();

protected:
    void onInit() override;

private:
    QString m_minerAddress;
};
