#include "pages/setting/wallet_report_controller.h"

#include "core/async.h"
#include "net/apis.h"
#include "store/db_util.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace {
Q_LOGGING_CATEGORY(lcReport, "corvid.report")
}

WalletReportController::WalletReportController(QObject *parent)
    : PageController(parent)
{
}

void WalletReportController::onInit() { initData(); }

void WalletReportController::initData()
{
    const auto wallets = services().store->findAllNoObserveCreateWalletEntity();
    if (!wallets) {
        qCWarning(lcReport).noquote() << "The wallets were not read:" << wallets.error().detail;
        return;
    }
    m_ordinaryWalletCount = int(wallets->size());
    emit reportChanged();
    // Only addresses proven the wallets' own count in the user's totals.
    QStringList addresses;
    for (const CreateWalletEntity &wallet : *wallets)
        if (wallet.addressProven())
            addresses << wallet.walletAddress;
    // A failed request leaves the count alone on the card; the client shows
    // nothing for posts.
    Async::on(this, Apis::getAllUsedTokenBalanceDetail(addresses.join(u',')))
        .then([this](NetResult<GetUsedTokenBalanceDetailEntity> result) {
            if (!result.ok())
                return;
            // A row without a token name would read " total 0": it names
            // nothing, so it is left out.
            m_tokenTotals.clear();
            for (const Datum &row : result.value().data.value_or(QList<Datum>{})) {
                if (!row.tokenName.value_or(QString()).trimmed().isEmpty())
                    m_tokenTotals << row;
            }
            emit reportChanged();
        });
}

QStringList WalletReportController::tokenNames() const
{
    QStringList names;
    for (const Datum &row : m_tokenTotals)
        names << row.tokenName.value_or(QString());
    return names;
}

QStringList WalletReportController::tokenBalances() const
{
    QStringList balances;
    for (const Datum &row : m_tokenTotals)
        balances << row.tokenBalance.value_or(QString());
    return balances;
}
