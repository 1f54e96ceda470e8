#pragma once

#include "screens/page_controller.h"
#include "store/entities/wallet_address_entity.h"

#include <QtQml/qqmlregistration.h>

// What the add and the edit form of an address-book entry share: the three
// fields, the two flags and the save of a checked entry. Opened with
// {"isEdit": true, "walletAddressEntity": entry} either form edits that entry.
class AddressFormController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a base of the form controllers")
    Q_PROPERTY(QString address READ address NOTIFY addressChanged)
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QString des READ des NOTIFY desChanged)
    Q_PROPERTY(bool isEdit READ isEdit CONSTANT)
    Q_PROPERTY(bool isAddressError READ isAddressError NOTIFY isAddressErrorChanged)
    // What is wrong with the address, as a translation key; "" when nothing.
    Q_PROPERTY(QString addressErrorKey READ addressErrorKey NOTIFY addressErrorKeyChanged)
    Q_PROPERTY(bool isCanSave READ isCanSave NOTIFY isCanSaveChanged)

public:
    QString address() const { return m_address; }
    QString name() const { return m_name; }
    QString des() const { return m_des; }
    bool isEdit() const { return m_isEdit; }
    bool isAddressError() const { return !m_addressErrorKey.isEmpty(); }
    QString addressErrorKey() const { return m_addressErrorKey; }
    bool isCanSave() const { return m_isCanSave; }
    const WalletAddressEntity &walletAddressEntity() const { return m_entity; }

    // The field texts as stored and checked: without outer blanks.
    QString addressText() const { return m_address.trimmed(); }
    QString nameText() const { return m_name.trimmed(); }
    QString desText() const { return m_des.trimmed(); }

    Q_INVOKABLE void setAddress(const QString &text);
    Q_INVOKABLE void setName(const QString &text);
    Q_INVOKABLE void setDes(const QString &text);
    // A text from elsewhere (a scan) into the address field.
    Q_INVOKABLE void addressTfChanged(const QString &text);
    // The scan icon of the address field: a scanned address fills it.
    Q_INVOKABLE void scanAction();
    // Save: the address must be a wallet address.
    Q_INVOKABLE virtual void submitAction();

signals:
    void addressChanged();
    void nameChanged();
    void desChanged();
    void isAddressErrorChanged();
    void addressErrorKeyChanged();
    void isCanSaveChanged();

protected:
    void onInit() override;
    // Stores the checked fields: updates the edited entry and closes with
    // it, or adds a new entry and closes with nothing. A failed write is
    // told (said nothing, the user would take the entry as kept) and keeps
    // the form open with its texts, and so is an address another entry
    // already holds.
    void save();
    void toast(const QString &text) const;
    bool hasValidAddress() const;

private:
    void editHandle();
    bool isElsewhereInBook(const QString &address) const;

    bool m_isEdit = false;
    WalletAddressEntity m_entity;
    QString m_address;
    QString m_name;
    QString m_des;
    QString m_addressErrorKey;
    bool m_isCanSave = false;
};
