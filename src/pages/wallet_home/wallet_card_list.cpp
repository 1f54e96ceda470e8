/*
 * Fills the model during construction, so a view finds the cards at its first read.
 */
#include "pages/wallet_home/wallet_card_list.h"

WalletCardList::WalletCardList(const QList<WalletCardRow> &cards, int initialPosition, QObject *parent)
    : RecordListModel<WalletCardRow>(parent)
    , m_initialPosition(initialPosition)
{
    setRecords(cards);
}
