/*
 * Fills a list model from the store and acts on its rows: hands an address back to the opener,
 * copies it, or opens a form on the entry. The row actions go through entry(), which turns a row
 * number into a record or null. Both forms end in a callback to initDBData(), so the list is read
 * whole again, not patched.
 */
#include "pages/wallet_transaction/address_book_controller.h"

#include "screens/navigator.h"
#include "store/db_util.h"
#include "ui/common_utils.h"

using namespace Qt::StringLiterals;

AddressBookController::AddressBookController()
    : m_addressList(&EntryRow::of)
{
}

void AddressBookController::onInit()
{
    m_fromMine = arguments().value(u"fromMine"_s).toBool();
    initDBData();
}

void AddressBookController::initDBData()
{
    const auto all = services().store->findAllWalletAddressEntity();
    // A read that gives nothing shows an empty list, not the earlier rows.
    m_addressList.setRecords(all ? *all : QList<WalletAddressEntity>{});
    emit entriesChanged();
}

const WalletAddressEntity *AddressBookController::entry(int row) const
{
    // With 3 records, rows -1 and 3 give null and the callers do nothing. Use the pointer before
    // the next setRecords().
    if (row < 0 || row >= m_addressList.records().size())
        return nullptr;
    return &m_addressList.at(row);
}

void AddressBookController::pickEntry(int row)
{
    if (const WalletAddressEntity *picked = entry(row))
        services().navigator->back(picked->address);
}

void AddressBookController::copyAddress(int row)
{
    if (const WalletAddressEntity *picked = entry(row))
        CommonUtils::copy(picked->address);
}

void AddressBookController::editEntry(int row)
{
    const WalletAddressEntity *picked = entry(row);
    if (!picked)
        return;
    // Whatever the form returns, the stored rows may have changed.
    services().navigator->open(u"/editAddress"_s,
                                {{u"isEdit"_s, true}, {u"walletAddressEntity"_s, QVariant::fromValue(*picked)}},
                                this, [this](const QVariant &) { initDBData(); });
}

void AddressBookController::addAction()
{
    services().navigator->open(u"/addAddress"_s, {}, this, [this](const QVariant &) { initDBData(); });
}
