/*
 * Loads the token list once at opening and keeps it whole in m_tokens, while m_shown holds the
 * part that matches the search text. Each change of the text filters m_tokens afresh, so deleting
 * letters brings tokens back without a new request.
 */
#include "pages/wallet_home/coin_search_controller.h"

#include "core/async.h"
#include "net/apis.h"
#include "pages/wallet_home/instance_page.h"
#include "screens/navigator.h"
#include "state/wallet_list_item.h"

CoinSearchController::TokenRow CoinSearchController::TokenRow::of(const GetTokenListDatum &token)
{
    const QString symbol = token.symbol.value_or(QString());
    return {WalletListItem::tokenImgFor(symbol), symbol, token.name.value_or(QString())};
}

CoinSearchController::CoinSearchController(QObject *parent)
    : PageController(parent)
    , m_shown(&TokenRow::of)
{
}

void CoinSearchController::onInit()
{
    Async::on(this, Apis::getTokenList())
            .then([this, loading = holdLoadingView()](const NetResult<GetTokenListEntity> &answer) {
                if (!answer.ok())
                    return;   // the client has told the user; the list stays empty
                m_tokens = answer.value().data;
                // Whatever was typed meanwhile: the whole list until the next change.
                m_shown.setRecords(m_tokens);
            });
}

void CoinSearchController::setSearchText(const QString &text)
{
    // Compares the raw text, while the filter uses the trimmed one: going from "abc" to "abc "
    // sends the signal, but the rows come out the same.
    if (text == m_field)
        return;
    m_field = text;
    emit searchTextChanged();
    searchTextChange();
}

void CoinSearchController::searchTextChange()
{
    const QString query = searchText().toUpper();
    if (query.isEmpty()) {
        m_shown.setRecords(m_tokens);
        return;
    }
    QList<GetTokenListDatum> rows;
    for (const GetTokenListDatum &token : std::as_const(m_tokens)) {
        // A token without a name or symbol counts as having an empty one, which can't contain the
        // non-empty query.
        if (token.name.value_or(QString()).toUpper().contains(query)
            || token.symbol.value_or(QString()).toUpper().contains(query))
            rows << token;
    }
    m_shown.setRecords(rows);
}

void CoinSearchController::openExplorer(int row)
{
    if (row < 0 || row >= m_shown.count())
        return;
    // The row counts within the filtered list, so it is looked up in m_shown and not in m_tokens.
    InstancePage::open(*services().navigator, m_shown.at(row).instanceId.value_or(0));
}
