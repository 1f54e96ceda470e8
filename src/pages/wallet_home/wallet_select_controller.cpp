/*
 * Builds the wallet switcher's cards, one list per wallet group, and carries out the choice of a
 * wallet. It serves a sheet over the home and a page in settings mode, told apart by m_isFromMine,
 * which has to be set before a load because the load picks the tab from it. initGroupWalletInfo
 * reads groups and wallets from the store into lists that share the tab as index, then asks for
 * the balances of the shown tab. The answer arrives later and is written into the cards and the
 * wallet list behind them, whose rows must stay in the same order. A tap leads, at once or by way
 * of the manage page, to the store, the session and the notices.
 */
#include "pages/wallet_home/wallet_select_controller.h"

#include "flows/wallet_switcher.h"

#include "app/global_data_sp.h"
#include "app/global_define.h"
#include "app/notice_util.h"
#include "app/notifier.h"
#include "app/string_res.h"
#include "app/translator.h"
#include "core/async.h"
#include "flows/connected_origins.h"
#include "net/apis.h"
#include "screens/navigator.h"
#include "state/global_lists.h"
#include "state/session.h"
#include "store/db_util.h"
#include "transfer/chain_amount.h"
#include "ui/common_utils.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The native coin's price in the chosen currency: the last "TOVC" row wins.
double nativePrice()
{
    // Stays 0 when no row has the name, and a last row without a price gives 0 too. A coinPrice of
    // 0.12 at a rate of 7 gives 0.84.
    double price = 0.0;
    const double rate = GlobalDataSp::getCurrencySelect().currencyRate;
    for (const InstancePriceDatum &row : GlobalLists::allInstancePriceList()) {
        if (row.coinName == u"TOVC"_s)
            price = row.coinPrice.value_or(0.0) * rate;
    }
    return price;
}

// The type is checked before the value is taken, so an address that is null or a number becomes an
// empty string instead of an error.
QString addressOf(const Json &address)
{
    return address.is_string() ? QString::fromStdString(address.get<std::string>()) : QString();
}

}

WalletSelectController::WalletSelectController(QObject *parent)
    : PageController(parent)
{
    // One tab name stands before the first load, so index 0 is already in range for
    // updateSelectIndex. The load replaces it with the stored names.
    m_groupNames << StringRes::group_default();
}

void WalletSelectController::onInit()
{
    m_isFromMine = arguments().value(u"isFromMine"_s).toBool();
    // The list page came on top (this controller is the one it shows):
    // settings mode from the first group. The sheet loads through
    // prepareSheet as it opens.
    if (WalletSwitcher *switcher = services().walletSwitcher) {
        connect(switcher, &WalletSwitcher::listOpened, this, [this] {
            // The mode goes first: initGroupWalletInfo reads it to choose between the first tab
            // and the current wallet's.
            setIsFromMine(true);
            initGroupWalletInfo();
        });
    }
    // The home's eye hides the cards' balances too.
    if (Session *session = services().session) {
        connect(session, &Session::balancesHiddenChanged, this, [this] {
            for (const auto &cards : m_cards)
                cards->cards().relook();
        });
        // Another currency: the shown group's cards are valued again.
        connect(session, &Session::currencyChanged, this, [this] { handleTabControllerChange(m_selectIndex); });
    }
}

bool WalletSelectController::balancesHidden() const
{
    return services().session && services().session->balancesHidden();
}

void WalletSelectController::setIsFromMine(bool fromMine)
{
    if (m_isFromMine == fromMine)
        return;
    m_isFromMine = fromMine;
    emit isFromMineChanged();
}

// Settings mode answers -1 in place of the session's wallet. A double holds whole ids exactly up
// to 2^53.
double WalletSelectController::currentWalletId() const
{
    return m_isFromMine ? -1 : double(services().session->walletId());
}

// Null for a tab out of range. The cards stay owned by m_cards and die at the next
// initGroupWalletInfo, so a caller must not keep the pointer across a reload.
WalletGroupCards *WalletSelectController::walletsOf(int tab) const
{
    return tab >= 0 && tab < int(m_cards.size()) ? m_cards.at(std::size_t(tab)).get() : nullptr;
}

QVariantList WalletSelectController::groupCards() const
{
    QVariantList all;
    for (const auto &cards : m_cards)
        all << QVariant::fromValue(static_cast<QObject *>(cards.get()));
    return all;
}

const QList<WalletCardRow> &WalletSelectController::cardsOf(int tab) const
{
    // The function returns a reference, so the empty answer needs an object that outlives the
    // call.
    static const QList<WalletCardRow> none;
    return tab >= 0 && tab < int(m_cards.size()) ? m_cards.at(std::size_t(tab))->cards().records() : none;
}

void WalletSelectController::prepareSheet()
{
    setIsFromMine(false);
    initGroupWalletInfo();
}

// Stores and signals, without a range check or a fetch; updateSelectIndex adds both for a choice
// that comes from outside.
void WalletSelectController::setSelectIndex(int index)
{
    if (index == m_selectIndex)
        return;
    m_selectIndex = index;
    emit selectIndexChanged();
}

// Makes a card from the stored wallet alone. A type 0 wallet gets the watch mark after its name,
// and a page's wallet its site after that, so a name can carry two brackets.
WalletCardRow WalletSelectController::cardOf(const CreateWalletEntity &wallet)
{
    WalletCardRow card;
    card.id = wallet.id;
    card.name = wallet.walletType == 0 ? wallet.name + u" ["_s + StringRes::watch_wallet() + u"]"_s : wallet.name;
    // A page's wallet names its site: a name the page chose never passes
    // for one of the user's here either.
    if (const QString site = PageWallets::madeBy(wallet.walletAddress); !site.isEmpty())
        card.name += u" ["_s + Translator::instance().translate(u"page_wallet_site"_s, {site}) + u"]"_s;
    card.walletAddress = wallet.walletAddress;
    card.shownAddress = wallet.shownAddress();
    card.walletType = wallet.walletType;
    card.groupName = wallet.groupName;
    card.totalAsset = wallet.totalAsset;
    card.totalPrice = wallet.totalPrice;
    // The stored totals are copied above, but the texts start as unknown: a figure from an earlier
    // run is not shown as the present balance. applyBalances fills them in.
    card.amountText = CommonUtils::noValueText();
    card.priceText = CommonUtils::noValueText();
    return card;
}

void WalletSelectController::initGroupWalletInfo()
{
    if (!services().store || !services().session)
        return;
    if (m_isFromMine)
        setSelectIndex(0);
    DBUtil *store = services().store;
    // A failed read counts as no groups: the lists end up empty and the selected tab falls back to
    // 0.
    const auto groups = store->findAllWalletGroupEntity();
    m_groups = groups ? *groups : QList<WalletGroupEntity>{};
    m_groupNames.clear();
    for (const WalletGroupEntity &group : std::as_const(m_groups))
        m_groupNames << group.groupName;
    // A tab that went with its group: start from the last one left.
    if (m_selectIndex >= m_groupNames.size())
        setSelectIndex(std::max(0, int(m_groupNames.size()) - 1));

    const CreateWalletEntity &current = services().session->wallet();
    // Stays -1 in settings mode, or when no group has the current wallet's group name. Then no tab
    // matches it below and the lists start at position 0.
    int currentTab = -1;
    if (!m_isFromMine) {
        currentTab = int(m_groupNames.indexOf(current.groupName));
        if (currentTab >= 0)
            setSelectIndex(currentTab);
    }

    m_groupWallets.clear();
    for (const WalletGroupEntity &group : std::as_const(m_groups)) {
        auto wallets = store->getCreateWalletByGroupId(group.id);
        QList<CreateWalletEntity> list = wallets ? *wallets : QList<CreateWalletEntity>{};
        // Highest id first: 3, 9, 5 becomes 9, 5, 3. This has to happen before the cards are made,
        // because tapWallet and applyBalances use a card's row as the index into this list.
        std::stable_sort(list.begin(), list.end(),
                         [](const CreateWalletEntity &a, const CreateWalletEntity &b) { return a.id > b.id; });
        m_groupWallets << list;
    }

    // Destroys the old card objects, which clears the QPointer held by a balance request still
    // under way, so its late answer is dropped.
    m_cards.clear();
    for (int tab = 0; tab < m_groupWallets.size(); ++tab) {
        const QList<CreateWalletEntity> &list = m_groupWallets.at(tab);
        // The current wallet's card first in view, or the third-last card
        // when it is one of the last three; found in the lists just loaded
        // (those of the load before may hold the wallet elsewhere).
        int position = 0;
        // With 10 wallets, index 4 gives position 4 and index 8 gives min(8, 7) = 7. Lists of one
        // or two are left out because size - 3 would be negative.
        if (tab == currentTab && list.size() > 2) {
            const auto found = std::find_if(list.cbegin(), list.cend(),
                                            [&](const CreateWalletEntity &w) { return w.id == current.id; });
            if (found != list.cend())
                position = std::min(int(found - list.cbegin()), int(list.size()) - 3);
        }
        QList<WalletCardRow> cards;
        cards.reserve(list.size());
        for (const CreateWalletEntity &wallet : list)
            cards << cardOf(wallet);
        // Parented, so QML leaves it to us when walletsOf hands it out.
        m_cards.push_back(std::make_unique<WalletGroupCards>(cards, position, [this] { return balancesHidden(); },
                                                             this));
    }
    // Sent once all the lists agree again, since listeners may read them during the emit.
    emit groupsChanged();
    handleTabControllerChange(m_selectIndex);
}

// Choosing the tab already shown emits no index change but still fetches its balances again.
void WalletSelectController::updateSelectIndex(int index)
{
    if (index < 0 || index >= m_groupNames.size())
        return;
    setSelectIndex(index);
    handleTabControllerChange(index);
}

void WalletSelectController::handleTabControllerChange(int checkIndex)
{
    m_isFirstLoad = false;
    const int tab = m_selectIndex;
    if (m_groupWallets.isEmpty() || tab < 0 || tab >= m_groupWallets.size())
        return;
    // A card of an address not proven the wallet's shows no balance: its
    // address is not asked for.
    QStringList addresses;
    for (const CreateWalletEntity &wallet : m_groupWallets.at(tab))
        if (wallet.addressProven())
            addresses << wallet.walletAddress;
    if (addresses.isEmpty())
        return;
    // The cards this answer is for: a reload made new ones.
    const QPointer<QObject> cards = walletsOf(tab);
    // One request covers the whole group, its addresses joined by commas.
    Async::on(this, Apis::getAccountBalances(services().session->instanceId(), GlobalDefine::nativeTokenId(),
                                             addresses.join(u',')))
            .then([this, checkIndex, tab, cards](const NetResult<GetUsedTokenBalanceDetailEntity> &answer) {
                // Drops the answer if another tab is shown by now or a reload replaced the cards.
                // applyBalances relies on this: it indexes the lists by tab and row without
                // checking.
                if (checkIndex != m_selectIndex || cards.isNull() || cards != walletsOf(tab))
                    return;
                // A failed or unknown answer leaves the cards as they are. applyBalances
                // dereferences answer.data, hence the isKnown test.
                if (answer.ok() && answer.value().isKnown())
                    applyBalances(tab, answer.value());
            });
}

// Matches by address, not by order, so the answer may list the wallets in another sequence. If an
// address comes twice, the last entry counts.
void WalletSelectController::applyBalances(int tab, const GetUsedTokenBalanceDetailEntity &answer)
{
    const double price = nativePrice();
    auto &model = m_cards.at(std::size_t(tab))->cards();
    for (int row = 0; row < model.count(); ++row) {
        WalletCardRow card = model.at(row);
        bool found = false;
        std::optional<Decimal> asset;
        for (const GetUsedTokenBalanceDetailEntity::Datum &datum : *answer.data) {
            if (addressOf(datum.address) != card.walletAddress)
                continue;
            asset = ChainAmount::read(datum.tokenBalance);
            found = true;
        }
        // A wallet the answer leaves out keeps what its card showed before.
        if (!found)
            continue;
        // A balance that is no amount leaves the card unknown, never at the
        // value an earlier answer gave.
        card.known = asset.has_value();
        card.amountText = ChainAmount::assetText(asset);
        card.priceText = ChainAmount::fiatText(asset, price);
        // A balance of 250 at a price of 0.84 gives 210. The totals also go into m_groupWallets,
        // because tapWallet takes from there the entity that becomes the session's wallet.
        if (asset) {
            card.totalAsset = asset->toDouble();
            card.totalPrice = card.totalAsset * price;
            m_groupWallets[tab][row].totalAsset = card.totalAsset;
            m_groupWallets[tab][row].totalPrice = card.totalPrice;
        }
        model.replace(row, card);
    }
}

void WalletSelectController::tapWallet(int tab, int row)
{
    if (tab < 0 || tab >= m_groupWallets.size() || row < 0 || row >= m_groupWallets.at(tab).size())
        return;
    // A copy, since a reload while the manage page is open would empty the list the callback's
    // wallet came from.
    const CreateWalletEntity wallet = m_groupWallets.at(tab).at(row);
    if (!m_isFromMine) {
        selectedWallet(wallet);
        return;
    }
    GlobalDefine::setSelectedWalletId(wallet.id);
    Navigator *navigator = services().navigator;
    if (!navigator)
        return;
    navigator->open(u"/walletManage"_s, {{u"fromMineSelect"_s, true}}, this, [this, wallet](const QVariant &result) {
        if (result.toBool()) {
            selectedWallet(wallet);
            // Goes back only while the list page is on top, so that no other page is closed by
            // mistake.
            if (Navigator *nav = services().navigator; nav && nav->current() == u"/walletSelect"_s)
                nav->back();
        } else {
            // Without a choice the lists are read again, as wallets may have been changed on the
            // manage page.
            initGroupWalletInfo();
        }
    });
}

void WalletSelectController::selectedWallet(const CreateWalletEntity &wallet)
{
    DBUtil *store = services().store;
    // Deselecting all and selecting one in one transaction: a failure
    // leaves the old selection, never none.
    if (!store->selectWalletById(wallet.id)) {
        services().notifier->toast(StringRes::failure());
        return;
    }
    // Follows the store's success, and the session is set before the notices go out, so a receiver
    // that asks the session finds the new wallet.
    GlobalDefine::setSelectedWalletId(wallet.id);
    services().session->setWallet(wallet);
    NoticeUtil::send(EnumNoticeEventType::walletSelectWebView, wallet.walletAddress);
    NoticeUtil::send(EnumNoticeEventType::walletPageShow);
    NoticeUtil::send(EnumNoticeEventType::queryWalletName);
    emit groupsChanged();
    if (!m_isFromMine)
        emit closeSheetRequested();
}

// The first-run choice opens by its route, as every page does: its
// controller closes with it and asks its questions again at each opening.
void WalletSelectController::addWallet()
{
    // Set before the close is requested, so it is in place for whatever reacts to the closing.
    // menuAction clears the same flag.
    services().session->setReopenWalletSelectSheet(true);
    emit closeSheetRequested();
    if (Navigator *navigator = services().navigator)
        navigator->open(u"/guideSelect"_s, {{u"isFromSetting"_s, true}}, this, [this](const QVariant &result) {
            if (result.toBool())
                initGroupWalletInfo();
        });
}

QStringList WalletSelectController::menuTexts() const
{
    // A text's position is the action number menuAction expects. Reordering the enum without the
    // list below stops the build instead of pairing a text with another entry's page.
    static_assert(CreateWallet == 0 && GroupManagement == 1 && WalletReport == 2 && WalletMigration == 3
                  && BatchCreate == 4);
    QStringList texts;
    for (const QString &key : {u"create_wallet_menu"_s, u"group_management"_s, u"wallet_report"_s,
                               u"wallet_migration"_s, u"batch_create"_s})
        texts << services().translator->translate(key);
    return texts;
}

void WalletSelectController::menuAction(int action)
{
    services().session->setReopenWalletSelectSheet(false);
    Navigator *navigator = services().navigator;
    if (!navigator)
        return;
    // Ignores the result: groups or wallets may have changed however the page was left. The create
    // entry differs and reloads on true alone, while report and migration do not reload.
    const auto reload = [this](const QVariant &) { initGroupWalletInfo(); };
    switch (action) {
    case CreateWallet:
        navigator->open(u"/guideSelect"_s, {{u"isFromSetting"_s, true}}, this, [this](const QVariant &result) {
            if (result.toBool())
                initGroupWalletInfo();
        });
        break;
    case GroupManagement:
        navigator->open(u"/walletGroup"_s, {}, this, reload);
        break;
    case WalletReport:
        navigator->open(u"/walletReport"_s);
        break;
    case WalletMigration:
        navigator->open(u"/exportData"_s);
        break;
    case BatchCreate:
        navigator->open(u"/batchCreate"_s, {}, this, reload);
        break;
    default:
        break;
    }
}
