/*
 * Puts a name check ahead of the shared save and splits deletion in two: deleteBtnAction() checks
 * the fields and emits confirmDelete, deleteAction() removes the row. The second checks no field,
 * so it is meant to follow the confirmation.
 */
#include "pages/wallet_transaction/edit_address_controller.h"

#include "app/string_res.h"
#include "screens/navigator.h"
#include "store/db_util.h"

void EditAddressController::submitAction()
{
    if (nameText().isEmpty()) {
        toast(StringRes::please_intput_name());
        return;
    }
    AddressFormController::submitAction();
}

void EditAddressController::deleteBtnAction()
{
    if (!hasValidAddress()) {
        toast(StringRes::address_format_incorrect());
        return;
    }
    if (nameText().isEmpty()) {
        toast(StringRes::wallet_name_hint());
        return;
    }
    emit confirmDelete();
}

void EditAddressController::deleteAction()
{
    // A failed delete returns before back(), so the form stays open.
    if (!services().store->deleteWalletAddressById(walletAddressEntity().id)) {
        toast(StringRes::delete_failed());
        return;
    }
    toast(StringRes::delete_success());
    services().navigator->back();
}
