/*
 * Runs the wallet home: it takes the selected instance and wallet from the store, asks for prices
 * and then balances, and builds the token rows and total from both. A reload takes a ticket, and
 * answers that belong to an older ticket, address or instance are dropped. Row texts depend on the
 * hidden and known flags at the time they are made, so a change of those needs only a relook.
 * Hashes of sent payments wait in m_unfollowed until the home is on top, then go to the follower,
 * whose end signal triggers a refresh.
 */
#include "pages/wallet_home/wallet_home_controller.h"

#include "app/double_extension.h"
#include "app/global_data_sp.h"
#include "app/global_define.h"
#include "app/notice_util.h"
#include "app/notifier.h"
#include "app/string_res.h"
#include "core/async.h"
#include "core/wallet_pwd_util.h"
#include "flows/address_unlock.h"
#include "flows/cross_instance.h"
#include "flows/transfer_list_args.h"
#include "flows/wallet_switcher.h"
#include "kit/string_extension.h"
#include "net/apis.h"
#include "net/models/get_tx_list_content.h"
#include "screens/navigator.h"
#include "state/global_lists.h"
#include "state/session.h"
#include "state/wallet_balances.h"
#include "store/db_util.h"
#include "transfer/chain_amount.h"
#include "transfer/payment_follower.h"
#include "ui/common_utils.h"

#include <QPointer>

#include <algorithm>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The id that afterSend looks for among the rows to choose the token whose list it opens.
constexpr qint64 NativeInstanceId = 1;

// Falls back to "$" while the selected currency has no symbol. This is only the prefix; the rate
// is applied in getPrice.
QString currencySymbol()
{
    const QString symbol = GlobalDataSp::getCurrencySelect().currencySymbol;
    return symbol.isEmpty() ? u"$"_s : symbol;
}

}

WalletHomeController::WalletHomeController(QObject *parent)
    : PageController(parent)
    , m_assets([this](const WalletListItem &item) {
        // Reads the flags and the currency when a row is made, not when the record is set. That is
        // why relook() is enough after m_balancesKnown or the hidden state changes.
        return AssetRow::of(item, isSensitive(), m_balancesKnown, currencySymbol());
    })
{
    connect(&m_assets, &RecordListModelBase::countChanged, this, &WalletHomeController::assetCountChanged);
}

// Connects the sources of change first and loads last. The session, navigator and switcher may
// each be null; what depends on them is then left out.
void WalletHomeController::onInit()
{
    NoticeUtil::addListener(EnumNoticeEventType::walletPageShow, this, [this](const QVariant &) {
        // Old rows go before the reload starts if the session asks for it; initCurrentWalletInfo
        // lowers that flag again.
        if (services().session && services().session->clearHomeOnShow())
            clearRows();
        setLoaded(false);
        refreshDataAction();
    });
    // A transfer just went out: its balances are different now.
    NoticeUtil::addListener(EnumNoticeEventType::refreshTransListAfterSend, this,
                            [this](const QVariant &) { refreshDataAction(); });
    // Any area's request for the switcher's sheet: this tab's page shows it.
    if (WalletSwitcher *switcher = services().walletSwitcher)
        connect(switcher, &WalletSwitcher::sheetRequested, this, &WalletHomeController::openWalletSelect);
    if (Session *session = services().session) {
        connect(session, &Session::balancesHiddenChanged, this, [this] {
            // Only the texts change: the records stay and nothing is requested.
            m_assets.relook();
            emit isSensitiveChanged();
        });
        // Another currency: the same balances, valued again.
        connect(session, &Session::currencyChanged, this, [this] {
            // A relook would not do here, because each record's price already has the old
            // currency's rate multiplied in. The kept answer is run through applyBalances again
            // instead of asking the network.
            if (m_balances.isKnown())
                applyBalances(m_balances);
        });
        // A payment from any page: followed until the chain settles it, and
        // read then.
        m_follower = new PaymentFollower(services().clock, this);
        connect(m_follower, &PaymentFollower::ended, this, &WalletHomeController::refreshDataAction);
        connect(session, &Session::balancesMoved, this, [this](const QString &address, const QString &hash) {
            // Payments of other addresses don't touch the balances shown here.
            if (address != m_wallet.walletAddress)
                return;
            // Queued first in every case; followOnTop decides whether it can be followed now or
            // has to wait.
            m_unfollowed << hash;
            followOnTop();
        });
        // The wallet's address proven on any page: shown here too.
        connect(session, &Session::walletChanged, this, [this, session] {
            // Passes only when the same wallet goes from unproven to proven, so other wallet
            // changes don't cause a refresh here.
            if (session->walletId() == m_wallet.id && !m_wallet.addressProven() && session->wallet().addressProven()) {
                m_wallet = session->wallet();
                emit walletChanged();
                refreshDataAction();   // its balances are its own now
            }
        });
    }
    if (Navigator *navigator = services().navigator) {
        // The home's route is on top when the stack is as deep as it was then.
        m_ownDepth = navigator->stack().size();
        // Back on top, the home takes the payments up after what the change
        // set off has run: on its way back it may open a page over itself
        // at once (the transfer list after a send), and that page follows
        // the payment.
        connect(navigator, &Navigator::stackChanged, this, [this] {
            if (isOnTop())
                QMetaObject::invokeMethod(this, &WalletHomeController::followOnTop, Qt::QueuedConnection);
        });
    }
    initCurrentWalletInfo();
}

void WalletHomeController::onClose()
{
    // Emptied so that a followOnTop call still queued from a stack change finds nothing to follow.
    m_unfollowed.clear();
    if (m_follower)
        m_follower->stop();
}

bool WalletHomeController::isOnTop() const
{
    // Compares stack depths: if the home was opened at depth 1, a page over it makes the depth 2
    // and the answer false. Without a navigator the home counts as on top.
    const Navigator *navigator = services().navigator;
    return !navigator || navigator->stack().size() == m_ownDepth;
}

void WalletHomeController::followOnTop()
{
    // While a page is over the home, that page may follow the payment
    // itself (the transfer list its pending row): the chain is asked once
    // at a time, and the home takes it up once the user is back.
    if (m_unfollowed.isEmpty() || !isOnTop())
        return;
    // The queue is emptied before the first follow() call, so each entry is handed over once, and
    // a hash that arrives during the loop waits for the next call.
    for (const QString &hash : std::exchange(m_unfollowed, {}))
        m_follower->follow(hash);
}

bool WalletHomeController::isSensitive() const
{
    return services().session && services().session->balancesHidden();
}

QString WalletHomeController::walletName() const
{
    // The suffix marks a wallet of type 0 on screen only; m_wallet.name stays as stored, and
    // copyName copies it without the suffix.
    if (m_wallet.walletType == 0)
        return m_wallet.name + u" ["_s + StringRes::watch_wallet() + u"]"_s;
    return m_wallet.name;
}

QString WalletHomeController::shortAddress() const
{
    return StringExtension::trimFromMiddle(m_wallet.shownAddress());
}

QString WalletHomeController::totalText() const
{
    const auto &rows = m_assets.records();
    // One row without a known price makes the whole total unknown, as the sum would leave that
    // token out. With no rows at all, all_of is true and a known answer shows a total of zero.
    const bool known = m_balancesKnown
                       && std::all_of(rows.cbegin(), rows.cend(), [](const WalletListItem &row) { return row.priceKnown; });
    if (!known)
        return CommonUtils::noValueText();
    return currencySymbol() + DoubleExtension::toPrice(m_totalValue);
}

// Gives the balance's value in the selected currency. A balance of 2 at a coin price of 0.5 and a
// rate of 7 gives 2 * 0.5 * 7 = 7. A token with no price row, or whose row has no price, gives 0.
double WalletHomeController::getPrice(const QList<InstancePriceDatum> &prices, const QString &tokenName,
                                      double balance)
{
    const auto row = std::find_if(prices.cbegin(), prices.cend(),
                                  [&](const InstancePriceDatum &p) { return p.coinName == tokenName; });
    if (row == prices.cend())
        return 0.0;
    return balance * row->coinPrice.value_or(0.0) * GlobalDataSp::getCurrencySelect().currencyRate;
}

void WalletHomeController::clearRows()
{
    m_assets.setRecords({});
    // Dropped along with the rows: otherwise a change of currency before the next answer would
    // bring the former wallet's rows back.
    m_balances = {};
    m_totalValue = 0.0;
    emit totalChanged();
    setLoaded(false);
}

void WalletHomeController::setLoaded(bool loaded)
{
    if (m_isLoaded == loaded)
        return;
    m_isLoaded = loaded;
    emit isLoadedChanged();
}

// Settles the instance and the wallet before anything is requested, since the requests use what
// the session then holds. Rows are cleared only when the instance's symbol or the wallet's id
// differs, so a plain reload leaves the old values on screen until the new answer comes.
void WalletHomeController::initCurrentWalletInfo()
{
    DBUtil *store = services().store;
    Session *session = services().session;
    if (!store || !session)
        return;   // made without services (a route check): nothing to load
    session->setClearHomeOnShow(false);
    // A failed or empty read leaves the session's instance as it was, and the load goes on with
    // that one.
    if (auto current = store->getCurrentInstance(); current && !current->isEmpty()) {
        const InstanceListEntity instance = current->first();
        if (instance.symbol != m_currentSymbol) {
            clearRows();
            m_currentSymbol = instance.symbol;
            emit currentSymbolChanged();
        }
        session->setInstance(instance);
    }
    if (auto selected = store->getCreateWalletSelected(); selected && !selected->isEmpty()) {
        const CreateWalletEntity wallet = selected->first();
        if (wallet.id != m_wallet.id)
            clearRows();
        // Set before session->setWallet: the walletChanged handler compares m_wallet with the
        // session's wallet, and an older copy here could pass for a newly proven address and start
        // a second reload.
        m_wallet = wallet;
        GlobalDefine::setSelectedWalletId(wallet.id);
        session->setWallet(wallet);
        emit walletChanged();
    }

    // The wallet and instance this reload is for: a newer reload takes the
    // next ticket, and this one's answers are dropped.
    const Ticket ticket = takeTicket(ReloadLane);
    // Taken now and carried through both requests, so that initNetData can tell whether the
    // session has moved on in the meantime.
    const QString address = session->walletAddress();
    const qint64 instanceId = session->instanceId();
    Async::on(this, Apis::getPrice()).then([this, ticket, address, instanceId](const NetResult<WalletInstancePriceEntity> &prices) {
        if (!ticket.isCurrent())
            return;
        // After a failed request the older prices are kept, but this flag makes the next rows show
        // their value as unknown.
        m_pricesKnown = prices.ok();
        if (prices.ok()) {
            m_priceEntity = prices.value();
            GlobalLists::setAllInstancePriceList(m_priceEntity.data.value_or(QList<InstancePriceDatum>{}));
        }
        // Called after a failed price answer too, because balances can be shown without prices. It
        // has to come after the price answer, as applyBalances reads m_pricesKnown and the global
        // price list.
        initNetData(ticket, address, instanceId);
    });
}

void WalletHomeController::initNetData(const Ticket &ticket, const QString &address, qint64 instanceId)
{
    Async::on(this, WalletBalances::of(services().session->wallet(), instanceId))
            .then([this, ticket, address, instanceId](const NetResult<GetUsedTokenBalanceDetailEntity> &answer) {
                const Session *session = services().session;
                // The ticket catches a newer reload; the address and instance catch a session that
                // changed without one. A dropped answer sends no refreshFinished.
                if (!ticket.isCurrent() || session->walletAddress() != address || session->instanceId() != instanceId)
                    return;
                // A failed answer also ends the loading state; the rows then show unknown values.
                setLoaded(true);
                // The empty entity stands for a failure: it holds no data, so applyBalances takes
                // its unknown branch.
                applyBalances(answer.ok() ? answer.value() : GetUsedTokenBalanceDetailEntity{});
                emit refreshFinished();
            });
}

void WalletHomeController::applyBalances(const GetUsedTokenBalanceDetailEntity &answer)
{
    if (!answer.isKnown()) {
        // The rows stay (they are this wallet's), their values unknown.
        m_balancesKnown = false;
        m_assets.relook();
        emit totalChanged();
        return;
    }
    // On a change of currency `answer` is m_balances itself and this assigns it to itself.
    // m_balances must therefore not be emptied before the loop below has read `answer`.
    m_balances = answer;
    const auto stored = services().store->findAllInstanceList();
    const QList<InstanceListEntity> instances = stored ? *stored : QList<InstanceListEntity>{};
    const QList<InstancePriceDatum> &prices = GlobalLists::allInstancePriceList();
    QList<WalletListItem> rows;
    double total = 0.0;
    for (const GetUsedTokenBalanceDetailEntity::Datum &datum : *answer.data) {
        // A balance that is no amount shows as unknown, and so do its value
        // and the total; the other rows show what this answer gave them.
        const auto balance = ChainAmount::read(datum.tokenBalance);
        const QString name = datum.tokenName.value_or(QString());
        WalletListItem item;
        const auto instance = std::find_if(instances.cbegin(), instances.cend(),
                                           [&](const InstanceListEntity &i) { return i.symbol == name; });
        // Tokens are matched to instances by symbol; one without a match, or any token when the
        // store can't be read, gets the id 0.
        item.instanceId = instance == instances.cend() ? 0 : instance->instanceId;
        item.tokenId = datum.tokenId.value_or(QString());
        item.symbol = name;
        item.tokenImg = WalletListItem::tokenImgFor(name);
        item.tokenBalance = ChainAmount::assetText(balance);
        // Needs both a price answer and a readable amount. The next line relies on this, as it
        // reads `balance` only when the flag is true.
        item.priceKnown = m_pricesKnown && balance.has_value();
        item.price = item.priceKnown ? getPrice(prices, name, balance->toDouble()) : 0.0;
        // A row without a known price adds 0 here; totalText then shows the total as unknown, so
        // the partial sum isn't seen.
        total += item.price;
        rows << item;
    }
    // Set before setRecords, because the row maker reads the flag and would otherwise show the new
    // rows as unknown.
    m_balancesKnown = true;
    m_totalValue = total;
    m_assets.setRecords(rows);
    emit totalChanged();
}

void WalletHomeController::changeSensitive()
{
    // Only flips the session's state; the balancesHiddenChanged handler from onInit refreshes the
    // rows.
    if (Session *session = services().session)
        session->setBalancesHidden(!session->balancesHidden());
}

void WalletHomeController::updateSelectIndex(int index)
{
    // There are two tabs, 0 and 1; other indexes and the current one are ignored, so no needless
    // signal is sent.
    if (index < 0 || index > 1 || index == m_tabIndex)
        return;
    m_tabIndex = index;
    emit tabIndexChanged();
}

void WalletHomeController::handleScroll(double offset, double barHeight)
{
    // An offset of 30 over a bar of 60 gives 0.5; a negative offset gives 0 and one beyond the bar
    // gives 1. A bar without height gives 0, which avoids the division.
    const double opacity = barHeight > 0 ? std::clamp(offset / barHeight, 0.0, 1.0) : 0.0;
    // qFuzzyCompare compares relative to the size of its values and is no use near 0, so both
    // sides are moved up by 1.
    if (qFuzzyCompare(opacity + 1.0, m_headerOpacity + 1.0))
        return;
    m_headerOpacity = opacity;
    emit headerOpacityChanged();
}

void WalletHomeController::copyName() const
{
    CommonUtils::copy(m_wallet.name);
}

void WalletHomeController::copyAddress() const
{
    // An address that isn't shown can't be copied either.
    if (addressShown())
        CommonUtils::copy(m_wallet.walletAddress);
}

void WalletHomeController::unlockAddress()
{
    if (!addressShown())
        AddressUnlock::unlock(*this, m_wallet.id);
}

void WalletHomeController::openWalletSelect()
{
    // Also reached through the switcher's sheetRequested signal, so requests from other areas end
    // in the same sheet.
    emit walletSelectSheetRequested();
}

void WalletHomeController::openNodeSearch()
{
    // Opened without a return callback: a pick there sends walletPageShow, which the listener from
    // onInit answers with a refresh.
    if (Navigator *navigator = services().navigator)
        navigator->open(u"/nodeSearch"_s);
}

void WalletHomeController::openCoinSearch()
{
    openThenReload(u"/coinSearch"_s);
}

void WalletHomeController::openScan()
{
    Async::on(this, scanQrCode()).then([this](const QString &scanned) {
        const QString address = CommonUtils::addressFromScan(scanned);
        // A scan that yields no address ends silently; one that yields a malformed address gets a
        // message.
        if (address.isEmpty())
            return;
        if (!WalletPwdUtil::isValidWalletAddress(address)) {
            services().notifier->toastKey(u"address_format_incorrect"_s);
            return;
        }
        sendTo(address);
    });
}

void WalletHomeController::openManage()
{
    openThenReload(u"/walletManage"_s);
}

void WalletHomeController::receive()
{
    openThenReload(u"/walletReceive"_s);
}

void WalletHomeController::share()
{
    if (Navigator *navigator = services().navigator)
        navigator->open(u"/shareDownload"_s);
}

void WalletHomeController::openThenReload(const QString &route, const QVariantMap &arguments)
{
    // The transfer list may be opened again on top of itself.
    const bool again = route == TransferListArgs::Route;
    Navigator *navigator = services().navigator;
    if (!navigator)
        return;
    // Runs when the opened page returns; whatever result it hands back is ignored.
    const auto reload = [this](const QVariant &) { refreshDataAction(); };
    if (again)
        navigator->push(route, arguments, this, reload);
    else
        navigator->open(route, arguments, this, reload);
}

void WalletHomeController::openAsset(int row)
{
    if (row < 0 || row >= m_assets.count())
        return;
    openThenReload(TransferListArgs::Route, TransferListArgs{.model = m_assets.at(row)}.toArgs());
}

void WalletHomeController::send()
{
    sendTo({});
}

void WalletHomeController::sendTo(const QString &address)
{
    QVariantMap arguments{{u"fromWalletMainPage"_s, true}};
    // Left out when empty, so the send page can tell a plain send from one with a scanned address.
    if (!address.isEmpty())
        arguments.insert(u"address"_s, address);
    if (Navigator *navigator = services().navigator)
        navigator->open(u"/walletSend"_s, arguments, this, [this](const QVariant &pending) { afterSend(pending); });
}

void WalletHomeController::afterSend(const QVariant &pending)
{
    // No result means that the user left without a pending transfer, so the home refreshes at
    // once. Otherwise the transfer list opens with the pending entry, and the refresh comes when
    // that list is left.
    if (!pending.isValid() || pending.isNull()) {
        refreshDataAction();
        return;
    }
    const QList<WalletListItem> &rows = m_assets.records();
    const auto native = std::find_if(rows.cbegin(), rows.cend(),
                                     [](const WalletListItem &item) { return item.instanceId == NativeInstanceId; });
    if (native == rows.cend())
        return;
    const TransferListArgs list{.model = *native,
                                .confirming = pending.value<GetTxListContent>(),
                                .fromWalletMainPage = true};
    openThenReload(TransferListArgs::Route, list.toArgs());
}

void WalletHomeController::openDiscover()
{
    if (Navigator *navigator = services().navigator)
        navigator->open(u"/discover"_s);
}

// Both outcomes end in refreshDataAction: directly when the user leaves without a transfer, or
// through openThenReload when the list is closed.
void WalletHomeController::crossInstance()
{
    // A transfer opens the list of its token; leaving without one reloads.
    CrossInstance::openThenShowList(*this, {{u"fromWalletMainPage"_s, true}},
                                    {.showList = [this](const TransferListArgs &list) {
                                         openThenReload(TransferListArgs::Route, list.toArgs());
                                     },
                                     .leftEmpty = [this] { refreshDataAction(); }});
}
