#pragma once

#include "screens/page_controller.h"
#include "state/record_list_model.h"
#include "store/entities/wallet_address_entity.h"

#include <QAbstractItemModel>
#include <QtQml/qqmlregistration.h>

// "/addressBook": the stored addresses, newest first. Opened without
// arguments it picks: a tapped entry closes the list with its address text.
// Opened with {"fromMine": true} it manages: entries are copied or edited.
class AddressBookController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the controller registry")
    Q_PROPERTY(bool fromMine READ fromMine CONSTANT)
    Q_PROPERTY(QAbstractItemModel *addressList READ addressList CONSTANT)
    Q_PROPERTY(int entryCount READ entryCount NOTIFY entriesChanged)

public:
    // An entry as the list shows it.
    struct EntryRow
    {
        QString nameText;
        QString addressText;
        QString remarkText;   // empty when the entry has none

        static constexpr auto roles()
        {
            return std::make_tuple(field("nameText", &EntryRow::nameText), field("addressText", &EntryRow::addressText),
                                   field("remarkText", &EntryRow::remarkText));
        }
        static EntryRow of(const WalletAddressEntity &entry) { return {entry.name, entry.address, entry.des}; }
    };

    AddressBookController();

    bool fromMine() const { return m_fromMine; }
    // The entries (EntryRow roles).
    QAbstractItemModel *addressList() { return &m_addressList; }
    const RecordListModel<WalletAddressEntity> &entryRows() const { return m_addressList; }
    const QList<WalletAddressEntity> &entries() const { return m_addressList.records(); }
    int entryCount() const { return int(m_addressList.records().size()); }

    Q_INVOKABLE void initDBData();
    // Picking: closes the list with the entry's address.
    Q_INVOKABLE void pickEntry(int row);
    Q_INVOKABLE void copyAddress(int row);
    Q_INVOKABLE void editEntry(int row);
    Q_INVOKABLE void addAction();

signals:
    void entriesChanged();

protected:
    void onInit() override;

private:
    const WalletAddressEntity *entry(int row) const;

    bool m_fromMine = false;
    RecordListModel<WalletAddressEntity> m_addressList;
};
