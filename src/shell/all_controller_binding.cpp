#include "shell/all_controller_binding.h"

#include "app/navigation/controller_registry.h"
#include "pages/guide/guide_select_controller.h"
#include "pages/guide/welcome_controller.h"
#include "pages/main/main_controller.h"
#include "pages/setting/language_setting_controller.h"
#include "shell/placeholder_controller.h"

using namespace Qt::StringLiterals;

namespace {
// A screen whose controller is not built yet: a stand-in under the real
// type's name, so registration, lookup and closing already work for it.
void placeholder(ControllerRegistry &registry, const QString &type)
{
    registry.lazyPut(type, [type] { return new PlaceholderController(type); });
}
} // namespace

void AllControllerBinding::dependencies(ControllerRegistry &registry)
{
    // A screen's real controller replaces its line: registry.lazyPut<SendController>();
    registry.lazyPut<MainController>();
    placeholder(registry, u"WalletCreateController"_s);
    placeholder(registry, u"PasswordCreateController"_s);
    placeholder(registry, u"WordAdviseController"_s);
    placeholder(registry, u"WordSaveController"_s);
    placeholder(registry, u"WordConfirmController"_s);
    // Registered by class, so there is no string to keep in step, but the class header has to be
    // included above. When a placeholder gives way to a line like this, the string line goes,
    // leaving one registration per type.
    registry.lazyPut<WelcomeController>();
    registry.lazyPut<GuideSelectController>();
    placeholder(registry, u"CoinSearchController"_s);
    placeholder(registry, u"NodeSearchController"_s);
    placeholder(registry, u"WalletHomeController"_s);
    placeholder(registry, u"WalletSelectController"_s);
    placeholder(registry, u"WalletObserveController"_s);
    placeholder(registry, u"WalletImportController"_s);
    placeholder(registry, u"ImportDataController"_s);
    placeholder(registry, u"ImportJsonController"_s);
    placeholder(registry, u"ImportJsonFileController"_s);
    placeholder(registry, u"SuccessCreateController"_s);
    placeholder(registry, u"AddAddressController"_s);
    placeholder(registry, u"EditAddressController"_s);
    placeholder(registry, u"AddressBookController"_s);
    placeholder(registry, u"ReceiveController"_s);
    placeholder(registry, u"SendController"_s);
    placeholder(registry, u"SuccessSendController"_s);
    placeholder(registry, u"WalletTransactionController"_s);
    placeholder(registry, u"WalletTransRecordController"_s);
    placeholder(registry, u"WalletTransactionDetailController"_s);
    placeholder(registry, u"ShareDownloadController"_s);
    // The key is the name exactly as spelled here; respelling it in this list alone would leave
    // lookups under the present spelling without a match.
    placeholder(registry, u"BiometriPaymentController"_s);
    placeholder(registry, u"KeyBackupController"_s);
    placeholder(registry, u"MinerAddressController"_s);
    placeholder(registry, u"WalletManageController"_s);
    placeholder(registry, u"BatchCreateConfirmController"_s);
    placeholder(registry, u"BatchCreateController"_s);
    placeholder(registry, u"ExportDataController"_s);
    placeholder(registry, u"ExportJsonController"_s);
    placeholder(registry, u"GroupAddController"_s);
    placeholder(registry, u"GroupEditController"_s);
    placeholder(registry, u"WalletGroupController"_s);
    placeholder(registry, u"WalletReportController"_s);
    placeholder(registry, u"WalletSettingController"_s);
    placeholder(registry, u"WalletCrossCaseController"_s);
    placeholder(registry, u"WalletEcologyTovScanController"_s);
    placeholder(registry, u"WalletEcologySearchingController"_s);
    placeholder(registry, u"WalletEcologyNodeVoteController"_s);
    placeholder(registry, u"WalletEcologyVoteListController"_s);
    placeholder(registry, u"WalletEcologyVoteApplicantController"_s);
    placeholder(registry, u"WalletEcologyVoteMyApplyController"_s);
    placeholder(registry, u"LockPositionController"_s);
    placeholder(registry, u"LockHistoryController"_s);
    placeholder(registry, u"LockTotalController"_s);
    placeholder(registry, u"MarkerListController"_s);
    placeholder(registry, u"NodeListController"_s);
    placeholder(registry, u"DiscoverController"_s);
    placeholder(registry, u"ApplyFullNodeFirstController"_s);
    placeholder(registry, u"ApplyFullNodeSecondController"_s);
    placeholder(registry, u"ApplyFullNodeThirdController"_s);
    placeholder(registry, u"ApplyFullNodeFourthController"_s);
    placeholder(registry, u"ApplyFullNodeFifthController"_s);
    placeholder(registry, u"ApplyFullNodeSuccessController"_s);
    placeholder(registry, u"TokenDeployController"_s);
    placeholder(registry, u"AboutUsController"_s);
    placeholder(registry, u"CoinSettingController"_s);
    // Another registration by class among the string ones: the two kinds can be mixed freely, as
    // both end in the same registry.
    registry.lazyPut<LanguageSettingController>();
    placeholder(registry, u"NodeSettingController"_s);
    placeholder(registry, u"EditNodeController"_s);
    placeholder(registry, u"WebViewController"_s);
    placeholder(registry, u"MineController"_s);
    placeholder(registry, u"ChainHomologyController"_s);
    placeholder(registry, u"ChainHomologyHistoryController"_s);
    placeholder(registry, u"ChainHomologyTotalController"_s);
    placeholder(registry, u"WalletEcologyController"_s);
    placeholder(registry, u"WalletEcologyHotMoreController"_s);
    placeholder(registry, u"WalletEcologyRecentController"_s);
    placeholder(registry, u"ApplyAdmissionController"_s);
}
