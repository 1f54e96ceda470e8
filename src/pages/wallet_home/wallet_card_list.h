#pragma once

#include "pages/wallet_home/wallet_card_row.h"
#include "state/record_list_model.h"

#include <QtQml/qqmlregistration.h>

// The wallet cards of one group tab, and the card its list shows first.
class WalletCardList : public RecordListModel<WalletCardRow>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by WalletSelectController")
    Q_PROPERTY(int initialPosition READ initialPosition CONSTANT)

public:
    WalletCardList(const QList<WalletCardRow> &cards, int initialPosition, QObject *parent);

    int initialPosition() const { return m_initialPosition; }

private:
    int m_initialPosition = 0;
};
