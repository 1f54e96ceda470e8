/*
 * Turns the result of a merge into what the user sees: a toast for a failure, or the success page
 * after an import. Names that came from the file are shortened and quoted before they go into a
 * message.
 */
#include "pages/wallet_import/import_outcome.h"

#include "app/notifier.h"
#include "app/translator.h"
#include "screens/navigator.h"
#include "screens/page_services.h"

using namespace Qt::StringLiterals;

namespace {

// A name from a file, held to a length a toast shows (never half a
// character), in quotes.
QString quoted(const QString &name)
{
    constexpr qsizetype kLongestName = 24;
    if (name.size() <= kLongestName)
        return u"\u201C"_s + name + u"\u201D"_s;
    // One place is left for the ellipsis: a name of 30 units keeps 23, or 22 when the 23rd is the
    // first half of a surrogate pair. A name of exactly 24 is shown whole.
    qsizetype cut = kLongestName - 1;
    if (name.at(cut - 1).isHighSurrogate())
        --cut;
    return u"\u201C"_s + name.first(cut) + u"\u2026\u201D"_s;
}

QString quotedNames(const QStringList &names)
{
    QStringList all;
    for (const QString &name : names)
        all << quoted(name);
    return all.join(u", "_s);
}

}

namespace ImportOutcome {

void announce(const PageServices &services, const WalletMerge::Result &result)
{
    switch (result.outcome) {
    case WalletMerge::Outcome::Failed:
        services.notifier->toastKey(u"import_fail"_s);
        break;
    case WalletMerge::Outcome::Damaged:
        services.notifier->toastKey(u"backup_file_damaged"_s);
        break;
    case WalletMerge::Outcome::Invalid:
        services.notifier->toastKey(u"import_not_valid_json"_s);
        break;
    case WalletMerge::Outcome::NotAddresses:
        services.notifier->toast(
            services.translator->translate(u"import_not_wallet_addresses"_s, {quotedNames(result.notAddresses)}));
        break;
    case WalletMerge::Outcome::Imported:
        // The flag opens the page in its restore form.
        services.navigator->open(u"/successCreatePage"_s, {{u"isFromRestore"_s, true}});
        break;
    case WalletMerge::Outcome::Nothing:
        break;
    }
}

}
