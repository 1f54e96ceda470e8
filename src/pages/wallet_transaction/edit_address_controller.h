#pragma once

#include "pages/wallet_transaction/address_form_controller.h"

// "/editAddress": changes or deletes the entry it was opened with.
class EditAddressController : public AddressFormController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the controller registry")

public:
    void submitAction() override;
    // Checks the form, then asks the page to confirm (confirmDelete).
    Q_INVOKABLE void deleteBtnAction();
    // Deletes the stored entry (by its id, whatever the fields say now).
    Q_INVOKABLE void deleteAction();

signals:
    void confirmDelete();
};
