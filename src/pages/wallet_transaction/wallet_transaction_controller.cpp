#include "pages/wallet_transaction/wallet_transaction_controller.h"

#include "flows/transfer_list_args.h"

#include "app/double_extension.h"
#include "app/global_data_sp.h"
#include "app/notice_util.h"
#include "app/number_text.h"
#include "app/translator.h"
#include "core/async.h"
#include "net/apis.h"
#include "screens/navigator.h"
#include "state/global_lists.h"
#include "state/session.h"
#include "state/wallet_balances.h"
#include "transfer/chain_amount.h"
#include "transfer/pending_polling.h"

using namespace Qt::StringLiterals;

namespace {

// The header's picture as the kit names its assets ("images/x.png"): the
// home's rows carry the data path "assets/images/x.png".
QString headerPicture(const QString &tokenImg)
{
    static const QString dataPrefix = u"assets/"_s;
    if (tokenImg.isEmpty())
        return u"images/tovc_icon.svg"_s;
    return tokenImg.startsWith(dataPrefix) ? tokenImg.mid(dataPrefix.size()) : tokenImg;
}

}

WalletTransactionController::WalletTransactionController()
{
    // Parented, so QML leaves them to us when list() hands them out.
    for (int tab = 0; tab < kTabs; ++tab)
        m_lists.at(std::size_t(tab)) = std::make_unique<TransferTabState>(tab, [this] { return walletAddress(); }, this);
}

WalletTransactionController::~WalletTransactionController() = default;

void WalletTransactionController::onInit()
{
    const TransferListArgs args = TransferListArgs::fromArgs(arguments());
    m_symbol = args.model.symbol;
    m_tokenImg = headerPicture(args.model.tokenImg);
    m_tokenIdText = args.model.tokenId;
    bool isNumber = false;
    const qint64 token = m_tokenIdText.toLongLong(&isNumber);
    if (isNumber)
        m_tokenId = token;
    m_fromWalletMainPage = args.fromWalletMainPage;
    m_fromWalletCrossPage = args.fromWalletCrossPage;
    m_instanceId = args.listInstance;
    m_balanceText = args.model.tokenBalance;
    m_fiatText = args.model.priceKnown ? DoubleExtension::toPrice(args.model.price) : NumberText::noValueText();
    if (m_fromWalletMainPage && !m_fromWalletCrossPage) {
        m_symbol = u"TOVC"_s;
        m_tokenImg = u"images/tovc_icon.svg"_s;
    }

    // Another currency: the header is valued again.
    if (Session *session = services().session)
        connect(session, &Session::currencyChanged, this, &WalletTransactionController::loadHeaderBalance);

    m_polling = new PendingPolling(services().clock, this);
    // Nothing left on "all" to follow: the watch ends.
    const auto stopWhenEmpty = [this] {
        if (rows(0).count() == 0)
            m_polling->stop();
    };
    connect(&rows(0), &QAbstractItemModel::rowsRemoved, this, stopWhenEmpty);
    connect(&rows(0), &QAbstractItemModel::modelReset, this, stopWhenEmpty);
    connect(m_polling, &PendingPolling::settled, this, &WalletTransactionController::settled);
    connect(m_polling, &PendingPolling::gaveUp, this, &WalletTransactionController::gaveUp);

    m_confirming = args.confirming.value_or(GetTxListContent());
    handleConfirmData();
    NoticeUtil::addListener(EnumNoticeEventType::refreshTransListAfterSend, this, [this](const QVariant &row) {
        m_confirming = row.value<GetTxListContent>();
    });
}

void WalletTransactionController::onClose()
{
    // Only this list's own listener goes (with this object): dropping every
    // listener of the event would also silence the next list, already open
    // while this one slides out, and any long-lived screen listening to it.
    m_polling->stop();
}

QString WalletTransactionController::currencySymbol() const
{
    return GlobalDataSp::getCurrencySelect().currencySymbol;
}

QStringList WalletTransactionController::tabTitles() const
{
    return {u"all"_s, u"transfer_out"_s, u"transfer_in"_s, u"tab_failure"_s};
}

bool WalletTransactionController::isPolling() const
{
    return m_polling && m_polling->isWatching();
}

TransferTabState *WalletTransactionController::transfers(int tab) const
{
    return tab >= 0 && tab < kTabs ? m_lists.at(std::size_t(tab)).get() : nullptr;
}

qint64 WalletTransactionController::listInstance() const
{
    return m_fromWalletCrossPage ? m_instanceId : services().session->instanceId();
}

QString WalletTransactionController::walletAddress() const
{
    return services().session->walletAddress();
}

void WalletTransactionController::refreshData(int tab)
{
    if (tab < 0 || tab >= kTabs)
        return;
    // The header balance and the list load side by side: neither needs the
    // other's answer.
    if (m_balanceText != u"0.0"_s && list(tab)->isLoaded())
        loadHeaderBalance();
    initData(tab);
}

void WalletTransactionController::initData(int tab)
{
    if (!m_tokenId)
        return;
    m_pageNums[std::size_t(tab)] = 1;
    const Ticket ticket = takeTicket(tab);
    Async::on(this, Apis::getTxList(1, listInstance(), *m_tokenId, tab, walletAddress()))
        .then([this, tab, ticket](NetResult<WalletGetTxListEntity> page) {
            if (!ticket.isCurrent() || !page.ok())
                return;
            rows(tab).setRecords(page.value().content);
            if (m_fromWalletMainPage) {
                // Only the first load after an opening that brought a pending row.
                // An empty first page shows it too: a wallet's first send
                // otherwise vanishes from the list until it settles.
                const auto &content = page.value().content;
                if (content.isEmpty() || content.first().hash.value_or(QString()) != m_confirming.hash.value_or(QString()))
                    showPending();
                m_fromWalletMainPage = false;
                loadHeaderBalance();
            }
            transfers(tab)->pageLoaded(m_pageNums[std::size_t(tab)] < page.value().totalPages.value_or(0));
        });
}

void WalletTransactionController::loadData(int tab)
{
    if (!m_tokenId || tab < 0 || tab >= kTabs)
        return;
    const auto t = std::size_t(tab);
    const qint64 pageNum = ++m_pageNums[t];
    const Ticket ticket = takeTicket(tab);
    Async::on(this, Apis::getTxList(pageNum, listInstance(), *m_tokenId, tab, walletAddress()))
        .then([this, tab, t, ticket](NetResult<WalletGetTxListEntity> page) {
            if (!ticket.isCurrent() || !page.ok())
                return;
            rows(tab).append(page.value().content);
            transfers(tab)->pageLoaded(m_pageNums[t] < page.value().totalPages.value_or(0));
        });
}

void WalletTransactionController::handleConfirmData()
{
    if (m_confirming.hash.value_or(QString()).isEmpty() || m_fromWalletMainPage)
        return;
    showPending();
}

void WalletTransactionController::showPending()
{
    if (m_confirming.hash.value_or(QString()).isEmpty())
        return;
    m_confirming.instanceSymbol = m_symbol;
    rows(0).insert(0, m_confirming);
    m_followedHash = *m_confirming.hash;
    m_polling->start(m_followedHash);
}

bool WalletTransactionController::topIsFollowed() const
{
    // The broadcast body carries a block height of 0 while pending, so the
    // height cannot tell the pending row from the explorer's rows: its
    // status and hash can.
    const auto &all = rows(0);
    return all.count() > 0 && all.at(0).status.value_or(0) == -1
           && all.at(0).hash.value_or(QString()) == m_followedHash;
}

void WalletTransactionController::settled(const GetTxListContent &record)
{
    m_confirming = GetTxListContent();
    if (topIsFollowed()) {
        rows(0).replace(0, record);
        loadHeaderBalance();
    }
}

void WalletTransactionController::gaveUp()
{
    // A row whose broadcast answer carried a block height (0 included)
    // stays until the next refresh replaces it.
    if (topIsFollowed() && !rows(0).at(0).blockHeight)
        rows(0).remove(0);
}

void WalletTransactionController::loadHeaderBalance()
{
    const Ticket ticket = takeTicket(kTabs);
    Async::on(this, WalletBalances::of(services().session->wallet(), listInstance()))
        .then([this, ticket](NetResult<GetUsedTokenBalanceDetailEntity> result) {
            if (!ticket.isCurrent() || !result.ok())
                return;
            for (const auto &row : result.value().data.value_or(QList<GetUsedTokenBalanceDetailEntity::Datum>())) {
                if (row.tokenName != m_symbol)
                    continue;
                const auto balance = ChainAmount::read(row.tokenBalance);
                m_balanceText = ChainAmount::assetText(balance);
                // The last price row of the token values it; without one the
                // value stays, unless the balance is unknown.
                const double rate = GlobalDataSp::getCurrencySelect().currencyRate;
                std::optional<double> perCoin;
                for (const InstancePriceDatum &price : GlobalLists::allInstancePriceList())
                    if (price.coinName == row.tokenName)
                        perCoin = rate * price.coinPrice.value_or(0);
                if (perCoin || !balance)
                    m_fiatText = ChainAmount::fiatText(balance, perCoin.value_or(0));
                emit headerChanged();
                return;
            }
        });
}

void WalletTransactionController::openDetail(int tab, int index)
{
    if (tab < 0 || tab >= kTabs || index < 0 || index >= rows(tab).count())
        return;
    const GetTxListContent &row = rows(tab).at(index);
    if (row.status.value_or(0) == -1)
        return;
    services().navigator->open(u"/walletTransactionDetail"_s, {{u"tab"_s, tab}, {u"model"_s, QVariant::fromValue(row)}});
}

void WalletTransactionController::sendAction()
{
    if (!m_tokenId)
        return;
    services().navigator->open(u"/walletSend"_s, {{u"symbol"_s, m_symbol}, {u"tokenId"_s, *m_tokenId}}, this,
                                [this](const QVariant &) { handleConfirmData(); });
}

void WalletTransactionController::receiveAction()
{
    services().navigator->open(u"/walletReceive"_s, {{u"symbol"_s, m_symbol}}, this,
                                [this](const QVariant &) { refreshData(0); });
}

void WalletTransactionController::recordsAction()
{
    if (!m_tokenId)
        return;
    services().navigator->open(u"/walletTransRecord"_s,
                                {{u"walletAddress"_s, walletAddress()}, {u"tokenId"_s, *m_tokenId}});
}
