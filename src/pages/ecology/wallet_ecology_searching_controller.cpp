/*
 * Takes a typed address to the browser page and keeps the list of addresses visited before. The
 * search button and the keyboard's submit differ only on empty text and then share openTyped,
 * which refuses an unsuitable address with a toast before navigating. History is read again from
 * the store when the page starts, after a browser visit and after a single deletion, so the rows
 * follow what is stored.
 */
#include "pages/ecology/wallet_ecology_searching_controller.h"

#include "app/notifier.h"
#include "app/translator.h"
#include "pages/ecology/web_address.h"
#include "screens/navigator.h"
#include "store/db_util.h"

#include <QLoggingCategory>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
Q_LOGGING_CATEGORY(lcSearch, "corvid.ecology.search")
}

WalletEcologySearchingController::WalletEcologySearchingController(QObject *parent)
    : PageController(parent)
{
}

void WalletEcologySearchingController::onInit()
{
    querySearchHistoryList();
}

void WalletEcologySearchingController::querySearchHistoryList()
{
    QList<SearchHistoryEntity> rows;
    if (const auto stored = services().store->getSearchHistoryList())
        rows = *stored;
    else
        qCWarning(lcSearch) << "history unreadable:" << stored.error().detail;
    // The store's order is turned round for display: rows stored as A, B, C are shown as C, B, A.
    // After a failed read the list is empty and this does nothing.
    std::reverse(rows.begin(), rows.end());
    m_history.setRecords(rows);
}

void WalletEcologySearchingController::queryBookMarkList()
{
    const auto stored = services().store->getBookMarkList();
    // A failed read leaves no bookmarks, just as an empty table does.
    m_bookMarks = stored ? *stored : QList<BookMarkEntity>();
}

void WalletEcologySearchingController::searchAction(const QString &text)
{
    if (text.isEmpty()) {
        services().notifier->toastKey(u"please_enter_content"_s);
        return;
    }
    openTyped(text);
}

void WalletEcologySearchingController::submitAction(const QString &text)
{
    if (!text.isEmpty())
        openTyped(text);
}

void WalletEcologySearchingController::openTyped(const QString &text)
{
    if (!WebAddress::isTypedWebAddress(text)) {
        services().notifier->toastKey(u"web_address_scheme_refused"_s);
        return;
    }
    // The browser's own rule, said here before anything opens.
    const QUrl address(WebAddress::startAddress({{u"url"_s, text}}, {}));
    // The mayShow rule is asked only for an address of kind Web; a refusal is explained in a toast
    // and the browser page isn't opened.
    if (WebAddress::linkKind(address) == WebAddress::LinkKind::Web && !WebAddress::mayShow(address)) {
        services().notifier->toast(WebAddress::pageRefusedText(address, *services().translator));
        return;
    }
    // Handed on as typed: the browser completes it the same way.
    services().navigator->open(u"/web_view"_s, {{u"url"_s, text}}, this, [this](const QVariant &) {
        // A visit may change both bookmarks and history, so both are read again in the callback.
        queryBookMarkList();
        querySearchHistoryList();
    });
}

void WalletEcologySearchingController::openHistory(int index)
{
    if (index < 0 || index >= m_history.count())
        return;
    services().navigator->open(u"/web_view"_s, {{u"url"_s, m_history.at(index).url}}, this,
                               [this](const QVariant &) { querySearchHistoryList(); });
}

void WalletEcologySearchingController::deleteSearchHistoryItem(const QString &url)
{
    const auto matching = services().store->querySearchHistoryUrl(url);
    if (matching && !matching->isEmpty()) {
        // One address can have several rows, and the smallest id is taken as the oldest. With
        // matching ids 4, 9 and 12 only row 4 is deleted, so the address stays in the list twice.
        const auto oldest = std::min_element(matching->cbegin(), matching->cend(),
                                             [](const auto &a, const auto &b) { return a.id < b.id; });
        const BusyHold hold = holdLoadingView();
        if (!services().store->deleteSearchHistoryItem(oldest->id))
            qCWarning(lcSearch) << "history row not deleted";
    }
    // Runs even when nothing matched or the deletion failed, so the page shows what the store
    // really holds.
    querySearchHistoryList();
}

void WalletEcologySearchingController::deleteSearchHistoryList()
{
    {
        const BusyHold hold = holdLoadingView();
        if (!services().store->deleteAllSearchHistory())
            qCWarning(lcSearch) << "history not deleted";
    }
    m_history.setRecords({});
}
