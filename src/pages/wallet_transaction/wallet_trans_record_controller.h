#pragma once

#include "screens/page_controller.h"
#include "state/record_list_model.h"
#include "store/entities/wallet_trans_record_entity.h"

#include <QtQml/qqmlregistration.h>

// "/walletTransRecord": the transfers this device broadcast for one wallet
// and token, newest first by their time (read from the store only).
class WalletTransRecordController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the controller registry")
    Q_PROPERTY(QAbstractItemModel *records READ records CONSTANT)

public:
    // A record's card as it is shown.
    struct RecordRow
    {
        QString instanceText;
        QString tokenText;
        QString addressText;
        QString kindText;   // the kind's name, translated
        QString hashText;
        QString timeText;

        static constexpr auto roles()
        {
            using R = RecordRow;
            return std::make_tuple(field("instanceText", &R::instanceText), field("tokenText", &R::tokenText),
                                   field("addressText", &R::addressText), field("kindText", &R::kindText),
                                   field("hashText", &R::hashText), field("timeText", &R::timeText));
        }
        static RecordRow of(const WalletTransRecordEntity &record);
    };

    WalletTransRecordController();

    // The records, newest first (RecordRow roles).
    QAbstractItemModel *records() const { return m_records.get(); }
    const RecordListModel<WalletTransRecordEntity> &recordList() const { return *m_records; }

    Q_INVOKABLE void copy(const QString &text) const;

protected:
    void onInit() override;

private:
    std::unique_ptr<RecordListModel<WalletTransRecordEntity>> m_records;
};
