/*
 * Looks up the selected wallet once on opening and offers its miner address for display and
 * copying.
 */
#include "pages/wallet_management/miner_address_controller.h"

#include "ui/common_utils.h"
#include "app/global_define.h"
#include "store/db_util.h"

void MinerAddressController::onInit()
{
    if (!services().store)
        return;   // made without services (the route checks)
    const auto found = services().store->getCreateWalletById(GlobalDefine::selectedWalletId());
    // The id must match exactly one row; otherwise the address stays empty and walletChanged() is
    // not emitted.
    if (found && found->size() == 1) {
        m_minerAddress = found->first().shownMinerAddress();
        m_addressShown = found->first().addressProven();
        emit walletChanged();
    }
}

void MinerAddressController::copyAction()
{
    if (m_addressShown)
        CommonUtils::copy(m_minerAddress);
}
