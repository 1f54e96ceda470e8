/*
 * Registers the wallet creation pages, tying each route name to a controller type and a page.
 * Controllers move on by these names, so a name changed here must change in their navigation calls
 * too: the name page opens "/passwordCreate", which goes on to "/wordAdvise" for a creation.
 */
#include "pages/areas.h"

#include "pages/wallet_create/password_create_controller.h"
#include "pages/wallet_create/success_create_controller.h"
#include "pages/wallet_create/wallet_create_controller.h"
#include "pages/wallet_create/word_advise_controller.h"
#include "pages/wallet_create/word_confirm_controller.h"
#include "pages/wallet_create/word_save_controller.h"
#include "screens/route_table.h"

using namespace Qt::StringLiterals;

void Areas::walletCreate(RouteTable &table)
{
    table.add<WalletCreateController>({.name = u"/walletCreate"_s, .page = u"WalletCreate/WalletCreatePage"_s});
    table.add<PasswordCreateController>(
        {.name = u"/passwordCreate"_s, .page = u"WalletCreate/PasswordCreatePage"_s, .pageLooksUp = true});
    table.add<SuccessCreateController>(
        {.name = u"/successCreatePage"_s, .page = u"WalletCreate/SuccessCreatePage"_s});
    table.add<WordAdviseController>({.name = u"/wordAdvise"_s, .page = u"WalletCreate/WordAdvisePage"_s});
    table.add<WordSaveController>({.name = u"/wordSave"_s, .page = u"WalletCreate/WordSavePage"_s});
    table.add<WordConfirmController>({.name = u"/wordConfirm"_s, .page = u"WalletCreate/WordConfirmPage"_s});
    // Shares controller and page with "/successCreatePage"; the isFromRestore argument, false when
    // left out, is what tells the two cases apart.
    table.add<SuccessCreateController>({.name = u"/createSuccess"_s, .page = u"WalletCreate/SuccessCreatePage"_s});
}
