/*
 * Registers the screens of the DApp browser and catalogue with the route table, tying each route
 * name to a page and, but for one, to the controller type that serves it. It also names the record
 * kind the browser's transfers use.
 */
#include "pages/areas.h"

#include "app/record_kinds.h"
#include "pages/ecology/apply_admission_controller.h"
#include "pages/ecology/wallet_ecology_controller.h"
#include "pages/ecology/wallet_ecology_hot_more_controller.h"
#include "pages/ecology/wallet_ecology_recent_controller.h"
#include "pages/ecology/wallet_ecology_searching_controller.h"
#include "pages/ecology/wallet_ecology_tov_scan_controller.h"
#include "pages/ecology/web_view_controller.h"
#include "screens/route_table.h"

using namespace Qt::StringLiterals;

void Areas::ecology(RouteTable &table)
{
    // The browser's transfers, which its page bridge records.
    RecordKinds::addKey(5, u"authorize_transfer"_s);

    table.add<WalletEcologySearchingController>({.name = u"/netSearch"_s, .page = u"Ecology/NetSearchPage"_s});
    // The same controller type serves "/walletEcologyTovScanPage" below with another page, so a
    // change to it reaches both.
    table.add<WalletEcologyTovScanController>({.name = u"/tovData"_s, .page = u"Ecology/TovDataPage"_s});
    table.add<WebViewController>({.name = u"/web_view"_s, .page = u"Ecology/WebViewPage"_s});
    // The name is spelled as WalletEcologyController::openModuleMore asks for it; the two must
    // change together.
    table.add<WalletEcologyHotMoreController>(
            {.name = u"/wallerEcologyHotMorePage"_s, .page = u"Ecology/WallerEcologyHotMorePage"_s});
    table.add<WalletEcologyController>({.name = u"/walletEcologyPage"_s, .page = u"Ecology/WalletEcologyPage"_s});
    table.add<WalletEcologyRecentController>(
            {.name = u"/walletEcologyRecentPage"_s, .page = u"Ecology/WalletEcologyRecentPage"_s});
    table.add<WalletEcologyTovScanController>(
            {.name = u"/walletEcologyTovScanPage"_s, .page = u"Ecology/WalletEcologyTovScanPage"_s});
    table.add<ApplyAdmissionController>({.name = u"/applyAdmission"_s, .page = u"Ecology/ApplyAdmissionPage"_s});
    // Added with addPage because no controller type goes with this page.
    table.addPage({.name = u"/applyReview"_s, .page = u"Ecology/ApplyReviewPage"_s});
}
