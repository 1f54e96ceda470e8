#include "pages/wallet_transaction/wallet_trans_record_controller.h"

#include "app/global_define.h"
#include "store/db_util.h"
#include "ui/common_utils.h"

using namespace Qt::StringLiterals;

WalletTransRecordController::RecordRow WalletTransRecordController::RecordRow::of(const WalletTransRecordEntity &record)
{
    return {record.instanceName, record.tokenName, record.walletAddress, GlobalDefine::getTxName(record.tansType),
            record.hash,         record.txTime};
}

WalletTransRecordController::WalletTransRecordController()
    : m_records(std::make_unique<RecordListModel<WalletTransRecordEntity>>(&RecordRow::of))
{
}

void WalletTransRecordController::onInit()
{
    const QString address = arguments().value(u"walletAddress"_s).toString();
    const qint64 token = arguments().value(u"tokenId"_s).toLongLong();
    // The store's order is by real time, newest first: the "MM/dd/yyyy" texts
    // themselves would list a December before the January after it.
    if (const auto found = services().store->findTransRecordByWalletAndToken(address, token))
        m_records->setRecords(*found);
}

void WalletTransRecordController::copy(const QString &text) const
{
    CommonUtils::copy(text);
}
