/*
 * Makes sure a stored wallet is selected, where the store can tell, before entering the main page.
 */
#include "pages/wallet_create/success_create_controller.h"

#include "pages/wallet_create/main_page_entry.h"
#include "store/db_util.h"
#include "wallets/wallet_flow.h"

using namespace Qt::StringLiterals;

void SuccessCreateController::onInit()
{
    m_isFromRestore = arguments().value(u"isFromRestore"_s).toBool();
}

void SuccessCreateController::nextAction()
{
    DBUtil &db = *services().store;
    // Both reads must succeed before anything is selected, so a failed read of the selection is
    // not mistaken for having none.
    auto all = db.findAllCreateWalletEntity();
    auto selected = db.getCreateWalletSelected();
    // Without a selection the newest wallet becomes the selected one.
    if (all && !all->isEmpty() && selected && selected->isEmpty())
        (void)WalletFlow::selectStoredWallet(*services().store, all->first().id);
    MainPageEntry::open(services());
}
