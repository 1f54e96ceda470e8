#pragma once

#include "pages/wallet_home/wallet_card_row.h"
#include "state/record_list_model.h"

#include <QAbstractItemModel>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

// The wallet cards of one group tab, and the card its list shows first. The
// cards' balances read "*****" while `hidden` says so (call relook() when it
// changes).
class WalletGroupCards : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by WalletSelectController")
    Q_PROPERTY(QAbstractItemModel *cards READ cardModel CONSTANT)
    Q_PROPERTY(int initialPosition READ initialPosition CONSTANT)

public:
    WalletGroupCards(const QList<WalletCardRow> &cards, int initialPosition, std::function<bool()> hidden,
                     QObject *parent);

    RecordListModel<WalletCardRow> &cards() { return m_cards; }
    const RecordListModel<WalletCardRow> &cards() const { return m_cards; }
    QAbstractItemModel *cardModel() { return &m_cards; }
    int initialPosition() const { return m_initialPosition; }

private:
    RecordListModel<WalletCardRow> m_cards;
    int m_initialPosition = 0;
};
