#pragma once

#include "ui/navigation/page_controller.h"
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
    WalletTransRecordController();

    QAbstractItemModel *records() const { return m_records.get(); }
    const RecordListModel<WalletTransRecordEntity> &recordList() const { return *m_records; }

    // The kind's shown text (translated).
    Q_INVOKABLE QString kindName(qint64 tansType) const;
    Q_INVOKABLE void copy(const QString &text) const;

protected:
    void onInit() override;

private:
    std::unique_ptr<RecordListModel<WalletTransRecordEntity>> m_records;
};
