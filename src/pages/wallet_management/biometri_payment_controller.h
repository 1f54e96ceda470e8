#pragma once

#include "core/biometric_entity.h"
#include "screens/page_controller.h"
#include "store/entities/create_wallet_entity.h"

#include <QtQml/qqmlregistration.h>

// "/biometricPaymentSetting": switches password-free payment of the selected
// wallet on (the password kept under a key in the protected storage, opened
// by the biometric check) or off (the pair and the protected entry removed).
// Both directions ask for the wallet password; only switching on needs a
// biometric reader.
class BiometriPaymentController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the controller registry")
    Q_PROPERTY(bool switchOn READ switchOn NOTIFY switchOnChanged)
    Q_PROPERTY(bool biometricsAvailable READ biometricsAvailable NOTIFY biometricsAvailableChanged)

public:
    bool switchOn() const { return m_switchOn; }
    bool biometricsAvailable() const { return m_available; }
    const CreateWalletEntity &wallet() const { return m_wallet; }

    // The switch was moved: flips the stored state after the password.
    Q_INVOKABLE void changeOpenStatus();

signals:
    void switchOnChanged();
    void biometricsAvailableChanged();

protected:
    void onInit() override;

private:
    void store(bool on, const BiometricEntity &pair);
    void toast(const QString &key);

    CreateWalletEntity m_wallet;
    bool m_switchOn = false;
    bool m_available = false;
    bool m_changing = false;
};
