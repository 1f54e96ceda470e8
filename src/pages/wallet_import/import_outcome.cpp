#include "pages/wallet_import/import_outcome.h"

#include "app/notifier.h"
#include "screens/navigator.h"
#include "screens/page_services.h"

using namespace Qt::StringLiterals;

namespace ImportOutcome {

void announce(const PageServices &services, WalletMerge::Outcome outcome)
{
    if (outcome == WalletMerge::Outcome::Failed)
        services.notifier->toastKey(u"import_fail"_s);
    else if (outcome == WalletMerge::Outcome::Damaged)
        services.notifier->toastKey(u"backup_file_damaged"_s);
    else if (outcome == WalletMerge::Outcome::Invalid)
        services.notifier->toastKey(u"import_not_valid_json"_s);
    else if (outcome == WalletMerge::Outcome::Imported)
        services.navigator->open(u"/successCreatePage"_s, {{u"isFromRestore"_s, true}});
}

}
