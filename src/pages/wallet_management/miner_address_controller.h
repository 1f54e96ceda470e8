#pragma once

#include "screens/page_controller.h"

#include <QtQml/qqmlregistration.h>

// "/minerAddress": the selected wallet's miner address as a QR code and as
// text, with a copy button; nothing of it while the wallet's addresses are
// unproven (imported, not unlocked yet).
class MinerAddressController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the controller registry")
    Q_PROPERTY(QString minerAddress READ minerAddress NOTIFY walletChanged)
    Q_PROPERTY(bool addressShown READ addressShown NOTIFY walletChanged)

public:
    QString minerAddress() const { return m_minerAddress; }
    bool addressShown() const { return m_addressShown; }
    Q_INVOKABLE void copyAction();

signals:
    void walletChanged();

protected:
    void onInit() override;

private:
    QString m_minerAddress;
    bool m_addressShown = true;
};
