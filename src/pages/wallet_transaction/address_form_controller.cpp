/*
 * Holds the three texts as typed and judges them again after each edit. The setters, a scan and
 * the opening arguments all end in editHandle(), which derives the error key and the save flag.
 * submitAction() checks the address once more, then save() looks for a duplicate, writes through
 * the store and closes the form. Checks and writes use the trimmed texts, while the fields keep
 * their blanks.
 */
#include "pages/wallet_transaction/address_form_controller.h"

#include "app/notifier.h"
#include "app/string_res.h"
#include "core/async.h"
#include "core/wallet.h"
#include "core/wallet_pwd_util.h"
#include "screens/navigator.h"
#include "store/db_util.h"
#include "ui/common_utils.h"

#include <algorithm>

using namespace Qt::StringLiterals;

void AddressFormController::onInit()
{
    m_isEdit = arguments().value(u"isEdit"_s).toBool();
    const QVariant given = arguments().value(u"walletAddressEntity"_s);
    // Without a convertible argument m_entity keeps its default values.
    if (given.canConvert<WalletAddressEntity>())
        m_entity = given.value<WalletAddressEntity>();
    if (m_isEdit) {
        // Assigned directly, not through the setters, so the checks run once below, when all three
        // texts are in place.
        assignAndNotify(m_address, m_entity.address, &AddressFormController::addressChanged);
        assignAndNotify(m_name, m_entity.name, &AddressFormController::nameChanged);
        assignAndNotify(m_des, m_entity.des, &AddressFormController::desChanged);
    }
    editHandle();
}

void AddressFormController::setAddress(const QString &text)
{
    assignAndNotify(m_address, text, &AddressFormController::addressChanged);
    editHandle();
}

void AddressFormController::setName(const QString &text)
{
    assignAndNotify(m_name, text, &AddressFormController::nameChanged);
    editHandle();
}

void AddressFormController::setDes(const QString &text)
{
    assignAndNotify(m_des, text, &AddressFormController::desChanged);
    editHandle();
}

void AddressFormController::addressTfChanged(const QString &text)
{
    setAddress(text);
}

void AddressFormController::scanAction()
{
    Async::on(this, scanQrCode()).then([this](const QString &scanned) {
        // A scan that yields no address leaves the typed text alone.
        if (const QString address = CommonUtils::addressFromScan(scanned); !address.isEmpty())
            addressTfChanged(address);
    });
}

bool AddressFormController::hasValidAddress() const
{
    return WalletPwdUtil::isValidWalletAddress(addressText());
}

void AddressFormController::editHandle()
{
    // Blanks alone count as a wrong address; an empty field does not, the
    // save refuses it instead.
    const bool wasError = isAddressError();
    // The flag is derived from the key, so it is compared with its earlier state: going from one
    // problem key to another announces only the key, going from "" to a key announces both.
    if (assignAndNotify(m_addressErrorKey, Wallet::addressFieldProblemKey(m_address),
                        &AddressFormController::addressErrorKeyChanged)
        && isAddressError() != wasError)
        emit isAddressErrorChanged();
    // The name is judged trimmed, so a name of blanks keeps this off.
    assignAndNotify(m_isCanSave, !isAddressError() && !nameText().isEmpty(), &AddressFormController::isCanSaveChanged);
}

void AddressFormController::toast(const QString &text) const
{
    services().notifier->toast(text);
}

void AddressFormController::submitAction()
{
    if (!hasValidAddress()) {
        toast(StringRes::address_format_incorrect());
        return;
    }
    save();
}

bool AddressFormController::isElsewhereInBook(const QString &address) const
{
    // A store that cannot be read lets the write below report it.
    const auto all = services().store->findAllWalletAddressEntity();
    if (!all)
        return false;
    return std::any_of(all->cbegin(), all->cend(), [&](const WalletAddressEntity &entry) {
        // An edited entry may keep its own address: when entry 5 is edited, row 5 is skipped, but
        // row 7 with the same address still counts. For a new entry every match counts.
        return entry.address == address && !(m_isEdit && entry.id == m_entity.id);
    });
}

void AddressFormController::save()
{
    // One entry per address: a second one would only stand beside the
    // first under another name.
    if (isElsewhereInBook(addressText())) {
        toast(StringRes::address_already_in_book());
        return;
    }
    WalletAddressEntity entry;
    entry.address = addressText();
    entry.name = nameText();
    entry.des = desText();
    DBUtil *store = services().store;
    if (m_isEdit) {
        // The new object takes over the id, so the entry handed back below still names the stored
        // row.
        entry.id = m_entity.id;
        if (!store->updateWalletAddressEntityById(entry, m_entity.id)) {
            toast(StringRes::edit_failed());
            return;
        }
        services().navigator->back(QVariant::fromValue(entry));
        return;
    }
    const auto added = store->putOneWalletAddressEntity(entry);
    // No result and a result of 0 both count as a failed add.
    if (!added || *added == 0) {
        toast(StringRes::add_failed());
        return;
    }
    toast(StringRes::add_success());
    services().navigator->back();
}
