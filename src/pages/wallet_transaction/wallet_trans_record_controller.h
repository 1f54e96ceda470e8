#pragma once

#include "screens/page_controller.h"
#include "state/record_list_model.h"
#include "store/entities/wallet_trans_record_entity.h"

#include <QHash>
#include <QtQml/qqmlregistration.h>

// "/walletTransRecord": the transfers this device broadcast for one wallet
// and token, newest first by their time, each with where it stands. A
// transfer the wallet has not seen end (its answer lost, or the wallet
// closed during its send) is looked up on the chain as the result page
// looks up a lost answer, at once and whenever the user asks.
class WalletTransRecordController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the controller registry")
    Q_PROPERTY(QAbstractItemModel *records READ records CONSTANT)

public:
    // Where a record stands, as far as this page knows.
    enum class State {
        Checking,       // being looked up
        NotSent,        // the chain's word ended it: it was not sent
        OnItsWay,       // the chain has it and has not settled it
        Settled,        // settled and went through
        NotThrough,     // it can never count (failed, or its height taken by another)
        Unknown,        // the chain could not be read
        OtherNetwork,   // kept for a network not in use: this one cannot tell
        NotTakenYet,    // not listed, the count one below it
        ReadsBehind,    // not listed, the count further below it
        Counted,        // not listed, the count past it
        CountedShared,  // as Counted, its place shared with another kept transfer: one of the two lands at most
    };

    // A record's card as it is shown.
    struct RecordRow
    {
        QString instanceText;
        QString tokenText;
        QString addressText;
        QString kindText;   // the kind's name, translated
        QString hashText;
        QString timeText;
        QString stateKey;   // where it stands, a translation key
        bool lookUpOffered = false;

        static constexpr auto roles()
        {
            using R = RecordRow;
            return std::make_tuple(field("instanceText", &R::instanceText), field("tokenText", &R::tokenText),
                                   field("addressText", &R::addressText), field("kindText", &R::kindText),
                                   field("hashText", &R::hashText), field("timeText", &R::timeText),
                                   field("stateKey", &R::stateKey), field("lookUpOffered", &R::lookUpOffered));
        }
        static RecordRow of(const WalletTransRecordEntity &record, State state);
    };

    WalletTransRecordController();

    // The records, newest first (RecordRow roles).
    QAbstractItemModel *records() const { return m_records.get(); }
    const RecordListModel<WalletTransRecordEntity> &recordList() const { return *m_records; }

    Q_INVOKABLE void copy(const QString &text) const;
    // Asks the chain where the row's transfer stands (offered while it may
    // still change: not sent, on its way, or not read).
    Q_INVOKABLE void lookUp(int row);

protected:
    void onInit() override;

private:
    State stateOf(const WalletTransRecordEntity &record) const;
    void showLookedUp(qint64 id, State state);

    std::unique_ptr<RecordListModel<WalletTransRecordEntity>> m_records;
    WalletTransRecordEntity::Network m_network;
    QHash<qint64, State> m_states;   // by record id; a record not in it stands as its fate says
};
