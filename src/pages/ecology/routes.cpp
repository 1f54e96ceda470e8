#include "pages/areas.h"

#include "pages/ecology/web_view_controller.h"

#include "pages/ecology/apply_admission_controller.h"
#include "ui/navigation/route_table.h"

using namespace Qt::StringLiterals;

void Areas::ecology(RouteTable &table)
{
    table.notBuilt({.name = u"/netSearch"_s, .page = u"Ecology/NetSearchPage"_s},
                   u"WalletEcologySearchingController"_s);
    table.notBuilt({.name = u"/tovData"_s, .page = u"Ecology/TovDataPage"_s},
                   u"WalletEcologyTovScanController"_s);
    table.add<WebViewController>({.name = u"/web_view"_s, .page = u"Ecology/WebViewPage"_s});
    table.notBuilt({.name = u"/wallerEcologyHotMorePage"_s, .page = u"Ecology/WallerEcologyHotMorePage"_s},
                   u"WalletEcologyHotMoreController"_s);
    table.notBuilt({.name = u"/walletEcologyPage"_s, .page = u"Ecology/WalletEcologyPage"_s},
                   u"WalletEcologyController"_s);
    table.notBuilt({.name = u"/walletEcologyRecentPage"_s, .page = u"Ecology/WalletEcologyRecentPage"_s},
                   u"WalletEcologyRecentController"_s);
    table.notBuilt({.name = u"/walletEcologyTovScanPage"_s, .page = u"Ecology/WalletEcologyTovScanPage"_s},
                   u"WalletEcologyTovScanController"_s);
    table.add<ApplyAdmissionController>({.name = u"/applyAdmission"_s, .page = u"Ecology/ApplyAdmissionPage"_s});
    table.addPage({.name = u"/applyReview"_s, .page = u"Ecology/ApplyReviewPage"_s});
}
