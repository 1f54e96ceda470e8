/*
 * Gives the card model a function that masks the amounts while hiding is on. Without a `hidden`
 * function the cards are shown as they are.
 */
#include "pages/wallet_home/wallet_group_cards.h"

#include "pages/wallet_home/asset_row.h"

WalletGroupCards::WalletGroupCards(const QList<WalletCardRow> &cards, int initialPosition,
                                   std::function<bool()> hidden, QObject *parent)
    : QObject(parent)
    , m_cards([hidden = std::move(hidden)](const WalletCardRow &card) {
        if (!hidden || !hidden())
            return card;
        // Only a copy is masked: the record keeps its real texts for when hiding ends.
        WalletCardRow shown = card;
        shown.amountText = QString::fromLatin1(AssetRow::HiddenText);
        shown.priceText = QString::fromLatin1(AssetRow::HiddenText);
        return shown;
    })
    , m_initialPosition(initialPosition)
{
    m_cards.setRecords(cards);
}
