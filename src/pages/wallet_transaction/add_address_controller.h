#pragma once

#include "pages/wallet_transaction/address_form_controller.h"

// "/addAddress": a new address-book entry.
class AddAddressController : public AddressFormController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the controller registry")
};
