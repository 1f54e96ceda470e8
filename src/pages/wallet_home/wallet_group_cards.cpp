#include "pages/wallet_home/wallet_group_cards.h"

WalletGroupCards::WalletGroupCards(const QList<WalletCardRow> &cards, int initialPosition, QObject *parent)
    : QObject(parent)
    , m_initialPosition(initialPosition)
{
    m_cards.setRecords(cards);
}
