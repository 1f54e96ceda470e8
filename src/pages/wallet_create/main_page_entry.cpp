/*
 * Turns the stored wallet count into the main page's argument: two wallets give true; one, none or
 * a failed read give false.
 */
#include "pages/wallet_create/main_page_entry.h"

#include "screens/navigator.h"
#include "screens/page_services.h"
#include "store/db_util.h"

using namespace Qt::StringLiterals;

namespace MainPageEntry {

void open(const PageServices &services)
{
    auto all = services.store->findAllCreateWalletEntity();
    const bool several = all && all->size() > 1;
    services.navigator->replaceAll(u"/mainHome"_s, {{u"toSelectWalletPage"_s, several}});
}

}
