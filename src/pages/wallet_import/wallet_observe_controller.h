#pragma once

#include "screens/page_controller.h"
#include "wallets/new_wallet.h"

#include <QtQml/qqmlregistration.h>

// "/walletObserve": follows an address without any key (a watch-only
// wallet), stored in the default group.
class WalletObserveController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the controller registry")
    Q_PROPERTY(bool addressError READ addressError NOTIFY addressErrorChanged)
    // What is wrong with the address, as a translation key; "" when nothing.
    Q_PROPERTY(QString addressErrorKey READ addressErrorKey NOTIFY addressErrorKeyChanged)
    Q_PROPERTY(bool addEnabled READ addEnabled NOTIFY addEnabledChanged)

public:
    static constexpr int MaxNameLength = NewWallet::kMaxNameLength;

    bool addressError() const { return !m_addressErrorKey.isEmpty(); }
    QString addressErrorKey() const { return m_addressErrorKey; }
    bool addEnabled() const { return m_addEnabled; }
    QString addressText() const { return m_address.trimmed(); }
    QString nameText() const { return m_name.trimmed(); }

    Q_INVOKABLE void setAddress(const QString &text);
    Q_INVOKABLE void setName(const QString &text);
    Q_INVOKABLE void nextAction();
    // The scan icon: a scanned address fills the field (addressScanned).
    Q_INVOKABLE void scanAction();

    void checkNextEnabled();

signals:
    void addressErrorChanged();
    void addressErrorKeyChanged();
    void addEnabledChanged();
    // A scanned code filled the address: the page shows it in its field.
    void addressScanned(const QString &address);

protected:
    void onInit() override;

private:
    bool m_isFromSetting = false;
    QString m_address;
    QString m_name;
    QString m_addressErrorKey;
    bool m_addEnabled = false;
    bool m_adding = false;
};
