/*
 * Drives the form that moves a token from one instance to another. The instance list comes first
 * and fills both sides; choosing a source then loads its balances and fee, choosing a target loads
 * its balances, and these changes end in updateSubmitBtnValid, which works out the error key and
 * whether submitting is allowed. submitAction turns the chosen state into an intent and hands it
 * to TransactionRoad, whose outcome may bring a newer fee. Loads run side by side, so each takes a
 * ticket on its own lane and an answer is used only while its ticket is current.
 */
#include "pages/wallet_transaction/wallet_cross_case_controller.h"

#include "flows/sent_transfer.h"

#include "app/global_data_sp.h"
#include "app/notifier.h"
#include "core/async.h"
#include "net/apis.h"
#include "state/global_lists.h"
#include "state/session.h"
#include "state/wallet_balances.h"
#include "store/db_util.h"
#include "transfer/chain_amount.h"
#include "transfer/outcome_presenter.h"
#include "transfer/send_amount_rules.h"
#include "transfer/transaction_road.h"
#include "ui/common_utils.h"

using namespace Qt::StringLiterals;

using Self = WalletCrossCaseController;

namespace {

// A default-made row stands in while a list has nothing to offer, and the update handlers turn a
// tap on it away through isPlaceholder().
const QList<WalletCrossItemModel> kPlaceholder{WalletCrossItemModel{}};

// The instance id inside an instance entry's token description, or nothing.
std::optional<qint64> instanceIdOf(const WalletCrossInstanceListEntity &entry)
{
    const Json data = JsonRecord::parse(entry.data.value_or(QString()).toStdString());
    // The id must be a JSON integer: {"instanceId": 12} gives 12, while {"instanceId": "12"} gives
    // nothing. contains() has to come before the const lookup, since operator[] on a const object
    // must not be asked for a missing key.
    if (!data.is_object() || !data.contains("instanceId") || !data["instanceId"].is_number_integer())
        return std::nullopt;
    return data["instanceId"].get<qint64>();
}

}

WalletCrossCaseController::WalletCrossCaseController() = default;
WalletCrossCaseController::~WalletCrossCaseController() = default;

void WalletCrossCaseController::onInit()
{
    for (auto *list : {&m_comeInstances, &m_comeTokens, &m_targetInstances, &m_targetTokens})
        list->setRecords(kPlaceholder);
    connect(services().session, &Session::walletChanged, this, &WalletCrossCaseController::updateSubmitBtnValid);
    // The field shows what the amount keeps: told when the kept text
    // changes and when it differs from what was typed.
    connect(m_amount, &AmountInput::textChanged, this, &Self::tfCtrlCrossNumChanged);
    connect(m_amount, &AmountInput::replaced, this, &Self::tfCtrlCrossNumChanged);
    updateSubmitBtnValid();
    getInstanceList();
}

void WalletCrossCaseController::onClose()
{
    for (auto *menu : {&m_popComeLeft, &m_popComeRight, &m_popTargetLeft, &m_popTargetRight})
        menu->hide();
}

void WalletCrossCaseController::getInstanceList()
{
    // Taking a ticket outdates the earlier ones of the same lane, so of two overlapping loads only
    // the later one may fill the lists.
    const Ticket ticket = takeTicket(InstanceLane);
    Async::on(this, Apis::getCrossInstanceList()).then([this, ticket](NetResult<QList<WalletCrossInstanceListEntity>> answer) {
        if (!ticket.isCurrent() || !answer.ok() || answer.value().isEmpty())
            return;
        const QString current = services().session->instanceSymbol();
        QList<WalletCrossItemModel> instances;
        for (const WalletCrossInstanceListEntity &entry : answer.value()) {
            const auto id = instanceIdOf(entry);
            if (!id)
                return;   // a list we cannot read whole is not offered
            instances << WalletCrossItemModel{entry.symbol.value_or(QString()), false, *id};
        }
        // Kept without selection marks: the source list gets its marks just below, and
        // offerTargets sets its own when it filters this copy.
        m_instances = instances;
        for (WalletCrossItemModel &row : instances)
            row.isSelected = row.label == current;
        m_comeInstances.setRecords(instances);
        assignAndNotify(m_comeLeft, current, &Self::tfCtrlComeLeftChanged);
        assignAndNotify(m_comeInstanceSymbol, current, &Self::comeInstanceSymbolChanged);
        offerTargets();
        // The id comes from the local store, not from the answer. If the store does not know the
        // symbol, neither balances nor fee are loaded until the user picks a source.
        const auto stored = services().store->getInstanceBySymbol(current);
        if (stored && !stored->isEmpty()) {
            const qint64 id = stored->first().instanceId;
            assignAndNotify(m_comeInstanceId, QString::number(id), &Self::comeInstanceIdChanged);
            getInstanceBalance(id, Come);
            getInstanceGasFee(id);
        }
        updateSubmitBtnValid();
    });
}

void WalletCrossCaseController::getInstanceBalance(qint64 instanceId, int side)
{
    const Ticket ticket = takeTicket(side == Come ? ComeBalanceLane : TargetBalanceLane);
    Async::on(this, WalletBalances::of(services().session->wallet(), instanceId))
        .then([this, ticket, side](NetResult<GetUsedTokenBalanceDetailEntity> answer) {
            // An answer for an instance no longer chosen is dropped.
            if (!ticket.isCurrent())
                return;
            // A failed answer is treated as an empty one: the token menu keeps what it showed,
            // which after a switch of instance is the placeholder.
            const auto rows = answer.ok() ? answer.value().data.value_or(QList<GetUsedTokenBalanceDetailEntity::Datum>())
                                          : QList<GetUsedTokenBalanceDetailEntity::Datum>();
            QList<WalletCrossItemModel> items;
            QList<TokenRow> tokens;
            for (const auto &row : rows) {
                TokenRow token{row.tokenId.value_or(QString()), row.tokenName.value_or(QString()),
                               ChainAmount::read(row.tokenBalance)};
                // The label joins name and balance, as in "ABC:--" for a balance that could not be
                // read. An id that is not a number becomes 0 here, while the token row keeps its
                // text.
                items << WalletCrossItemModel{token.name + u':' + ChainAmount::assetText(token.balance), false,
                                              token.id.toLongLong()};
                tokens << token;
            }
            if (side == Come) {
                const auto stored = services().store->findAllInstanceList();
                // The asset list follows the latest source answer, even an empty or failed one,
                // and is what resultOf later hands to SentTransfer.
                m_assetList.clear();
                for (const TokenRow &token : tokens) {
                    // A token belongs to the first stored instance whose symbol equals its name; 0
                    // stays when none does or the store cannot be read.
                    qint64 instance = 0;
                    for (const InstanceListEntity &entry : stored ? *stored : QList<InstanceListEntity>()) {
                        if (entry.symbol == token.name) {
                            instance = entry.instanceId;
                            break;
                        }
                    }
                    WalletListItem asset;
                    asset.instanceId = instance;
                    asset.tokenId = token.id;
                    asset.symbol = token.name;
                    asset.tokenImg = WalletListItem::tokenImgFor(token.name);
                    asset.tokenBalance = ChainAmount::assetText(token.balance);
                    // price holds the worth of the whole holding, not of one coin; an unread
                    // balance gives 0.0 and priceKnown false.
                    asset.price = token.balance ? priceOf(token.name, token.balance->toDouble()) : 0.0;
                    asset.priceKnown = token.balance.has_value();
                    m_assetList << asset;
                }
                if (!items.isEmpty()) {
                    m_comeTokens.setRecords(items);
                    m_comeTokenRows = tokens;
                    chooseComeToken(0);
                }
            } else if (!items.isEmpty()) {
                // The first target token is picked only for show: neither the submit check nor
                // intent() reads it.
                items.first().isSelected = true;
                m_targetTokens.setRecords(items);
                assignAndNotify(m_targetRight, items.first().label, &Self::tfCtrlTargetRightChanged);
            }
            updateSubmitBtnValid();
        });
}

void WalletCrossCaseController::getInstanceGasFee(qint64 instanceId)
{
    // The old instance's fee is withdrawn at once, so until an answer comes, or if it fails, the
    // fee is 0 and m_gasLoaded is false.
    assignAndNotify(m_gasLoaded, false, &Self::gasLoadedChanged);
    setGas(0);
    const Ticket ticket = takeTicket(GasLane);
    Async::on(this, Apis::getInstanceGasFee(instanceId)).then([this, ticket](NetResult<qint64> answer) {
        if (!ticket.isCurrent() || !answer.ok())
            return;
        setGas(answer.value());
        assignAndNotify(m_gasLoaded, true, &Self::gasLoadedChanged);
        updateSubmitBtnValid();   // the fee changes what the native coin can send
    });
}

// Works on its own copy and marks exactly the row at index: index 1 of three rows gives false,
// true, false. An index outside the rows leaves none marked.
QList<WalletCrossItemModel> WalletCrossCaseController::selected(QList<WalletCrossItemModel> rows, int index)
{
    for (int i = 0; i < rows.size(); ++i)
        rows[i].isSelected = i == index;
    return rows;
}

void WalletCrossCaseController::chooseComeToken(int index)
{
    // The index must be valid for both m_comeTokenRows and m_comeTokens, which are filled together
    // and in the same order; callers check it or pass 0 right after filling them.
    const TokenRow &token = m_comeTokenRows.at(index);
    assignAndNotify(m_comeRight, m_comeTokens.at(index).label, &Self::tfCtrlComeRightChanged);
    assignAndNotify(m_comeTokenName, token.name, &Self::comeTokenNameChanged);
    assignAndNotify(m_comeTokenBalance, token.balance, &Self::comeTokenBalanceChanged);
    assignAndNotify(m_comeTokenId, token.id, &Self::comeTokenIdChanged);
    // Needs m_comeTokenName already set, as balanceInstanceId looks the instance up by that name.
    assignAndNotify(m_tokenInstanceId, balanceInstanceId(), &Self::tokenInstanceIdChanged);
    m_comeTokens.setRecords(selected(m_comeTokens.records(), index));
}

// Finds the instance named like the chosen token, which may differ from the source instance the
// coins leave; "0" means the store has none or failed.
QString WalletCrossCaseController::balanceInstanceId() const
{
    const auto stored = services().store->getInstanceBySymbol(m_comeTokenName);
    return stored && !stored->isEmpty() ? QString::number(stored->first().instanceId) : u"0"_s;
}

void WalletCrossCaseController::updateComeLeft(int index)
{
    m_popComeLeft.hide();
    if (index < 0 || index >= m_comeInstances.count() || m_comeInstances.at(index).isPlaceholder())
        return;
    const WalletCrossItemModel row = m_comeInstances.at(index);
    // The old instance's token must not be sent from the new one.
    clearComeToken();
    assignAndNotify(m_comeLeft, row.label, &Self::tfCtrlComeLeftChanged);
    assignAndNotify(m_comeInstanceSymbol, row.label, &Self::comeInstanceSymbolChanged);
    assignAndNotify(m_comeInstanceId, QString::number(row.itemId), &Self::comeInstanceIdChanged);
    m_comeInstances.setRecords(selected(m_comeInstances.records(), index));
    offerTargets();
    getInstanceBalance(row.itemId, Come);
    getInstanceGasFee(row.itemId);
    updateSubmitBtnValid();
}

void WalletCrossCaseController::updateComeRight(int index)
{
    m_popComeRight.hide();
    if (index < 0 || index >= m_comeTokenRows.size() || m_comeTokens.at(index).isPlaceholder())
        return;
    chooseComeToken(index);
    updateSubmitBtnValid();
}

void WalletCrossCaseController::updateTargetLeft(int index)
{
    m_popTargetLeft.hide();
    // The placeholder names no instance: there is no balance to load for it.
    if (index < 0 || index >= m_targetInstances.count() || m_targetInstances.at(index).isPlaceholder())
        return;
    const WalletCrossItemModel row = m_targetInstances.at(index);
    // The former target's tokens go before the load starts, so a failed or empty answer leaves the
    // placeholder rather than another instance's balances.
    m_targetTokens.setRecords(kPlaceholder);
    assignAndNotify(m_targetRight, QString(), &Self::tfCtrlTargetRightChanged);
    assignAndNotify(m_targetLeft, row.label, &Self::tfCtrlTargetLeftChanged);
    assignAndNotify(m_targetInstanceId, QString::number(row.itemId), &Self::targetInstanceIdChanged);
    m_targetInstances.setRecords(selected(m_targetInstances.records(), index));
    getInstanceBalance(row.itemId, Target);
    updateSubmitBtnValid();
}

void WalletCrossCaseController::offerTargets()
{
    // A transfer to its own instance is always refused: the from instance
    // is not offered as a target, and a target it has become is dropped.
    if (!m_targetLeft.isEmpty() && m_targetLeft == m_comeLeft) {
        takeTicket(TargetBalanceLane);   // its balances are no longer wanted
        clearTarget();
    }
    // With A, B and C known, A as source and C as target, the menu offers B and C with C marked.
    // If A is the only instance, the placeholder is offered.
    QList<WalletCrossItemModel> targets;
    for (WalletCrossItemModel row : std::as_const(m_instances)) {
        if (row.label == m_comeLeft)
            continue;
        row.isSelected = row.label == m_targetLeft;
        targets << row;
    }
    m_targetInstances.setRecords(targets.isEmpty() ? kPlaceholder : targets);
}

void WalletCrossCaseController::updateTargetRight(int index)
{
    m_popTargetRight.hide();
    if (index < 0 || index >= m_targetTokens.count() || m_targetTokens.at(index).isPlaceholder())
        return;
    assignAndNotify(m_targetRight, m_targetTokens.at(index).label, &Self::tfCtrlTargetRightChanged);
    m_targetTokens.setRecords(selected(m_targetTokens.records(), index));
    updateSubmitBtnValid();
}

void WalletCrossCaseController::updateSubmitBtnValid()
{
    // The amount is judged against the chosen token's balance (less the
    // fee for the native coin); the road checks the fresh balances again.
    // Nothing goes against a balance nobody could read.
    assignAndNotify(m_canSign, services().session->wallet().secrets().hasKey(), &Self::canSignChanged);
    // Set before the submit flag, which reads it. Without a chosen token there is nothing to judge
    // against, so no error shows.
    assignAndNotify(m_amountErrorKey,
                    m_comeRight.isEmpty() ? QString() : amountRules().judged(m_amount->value()).reasonKey(),
                    &Self::amountErrorKeyChanged);
    assignAndNotify(m_submitBtnValid,
                    m_canSign && !m_comeLeft.isEmpty() && !m_comeRight.isEmpty() && !m_targetLeft.isEmpty()
                            && !m_amount->isEmpty() && m_amountErrorKey.isEmpty() && m_comeTokenBalance.has_value(),
                    &Self::submitBtnValidChanged);
}

void WalletCrossCaseController::clearComeToken()
{
    m_comeTokens.setRecords(kPlaceholder);
    m_comeTokenRows.clear();
    assignAndNotify(m_comeRight, QString(), &Self::tfCtrlComeRightChanged);
    assignAndNotify(m_comeTokenName, QString(), &Self::comeTokenNameChanged);
    assignAndNotify(m_comeTokenId, QString(), &Self::comeTokenIdChanged);
    // A cleared balance is zero, not an empty optional: empty stands for a balance that could not
    // be read.
    assignAndNotify(m_comeTokenBalance, std::optional(Decimal(0)), &Self::comeTokenBalanceChanged);
    assignAndNotify(m_tokenInstanceId, QString(), &Self::tokenInstanceIdChanged);
}

// Leaves the submit flag as it was; the callers of offerTargets run updateSubmitBtnValid
// afterwards, which then finds no target.
void WalletCrossCaseController::clearTarget()
{
    m_targetTokens.setRecords(kPlaceholder);
    assignAndNotify(m_targetRight, QString(), &Self::tfCtrlTargetRightChanged);
    assignAndNotify(m_targetLeft, QString(), &Self::tfCtrlTargetLeftChanged);
    assignAndNotify(m_targetInstanceId, QString(), &Self::targetInstanceIdChanged);
}

void WalletCrossCaseController::setGas(qint64 gas)
{
    // The text is taken before the change because a new fee may read the same once formatted, and
    // then only gasFeeChanged is emitted.
    const QString shown = gasFeeText();
    if (!assignAndNotify(m_gas, gas, &Self::gasFeeChanged))
        return;
    if (gasFeeText() != shown)
        emit gasFeeTextChanged();
}

SendAmountRules WalletCrossCaseController::amountRules() const
{
    // Token id 1 is the native coin, the one the fee is paid in, so only there does the fee lower
    // what can be sent.
    return SendAmountRules(m_comeTokenId == u"1"_s, m_comeTokenBalance, fee());
}

Decimal WalletCrossCaseController::fee() const
{
    // m_gas counts in units of nine decimals: 1000000 makes a fee of 0.001.
    return Decimal(BigInteger(m_gas), 9);
}

QString WalletCrossCaseController::gasFeeText() const
{
    return CommonUtils::formatNum(9, gasFee()) + u" TOVC"_s;
}

void WalletCrossCaseController::setAmount(const QString &text)
{
    m_amount->take(text);
    updateSubmitBtnValid();
}

void WalletCrossCaseController::clickAllSendBtn()
{
    // Without a token the field is emptied; with a token whose balance could not be read it stays
    // as it is, since there is no total to fill in.
    if (m_comeRight.isEmpty())
        m_amount->clear();
    else if (m_comeTokenBalance)
        m_amount->take(SendAmountRules::crossInstanceAll(m_comeTokenId, *m_comeTokenBalance, fee()));
    updateSubmitBtnValid();
}

void WalletCrossCaseController::submitAction()
{
    if (!canSign()) {
        toast(u"watch_wallet_cannot_sign"_s);
        return;
    }
    // Two empty labels are equal too, so a form with neither side chosen also stops with this
    // message.
    if (m_comeLeft == m_targetLeft) {
        toast(u"cross_instance_select_error"_s);
        return;
    }
    // An amount the field refuses is refused with its reason, before the password.
    if (!m_amountErrorKey.isEmpty())
        toast(m_amountErrorKey);
    // A missing target ends here without a message of its own. Past this point the amount is
    // non-empty and without error, which the dereference of coins() below relies on.
    if (!m_submitBtnValid)
        return;
    Async::on(this, TransactionRoad::travel(*this, intent(*m_amount->value().coins())))
        .then([this](const TransactionOutcome &outcome) {
            // The node asks more than the page showed: the page shows it now.
            if (outcome.gasNow) {
                takeTicket(GasLane);   // an older load must not put the old fee back
                setGas(*outcome.gasNow);
                assignAndNotify(m_gasLoaded, true, &Self::gasLoadedChanged);
                updateSubmitBtnValid();
            }
            OutcomePresenter::present(*this, outcome, ResultSpec::crossInstance());
        });
}

TransactionIntent WalletCrossCaseController::intent(const Decimal &amount) const
{
    constexpr qint64 nativeToken = 1;
    const CreateWalletEntity wallet = services().session->wallet();
    const qint64 from = m_comeInstanceId.toLongLong();
    const qint64 token = m_comeTokenId.toLongLong();
    TransactionIntent intent;
    intent.sign.txType = TxType::TRANSFER_CROSS_OUT;
    intent.sign.instance = from;
    intent.sign.toInstance = m_targetInstanceId.toLongLong();
    intent.instance = from;
    intent.broadcastInstance = 0;
    intent.token = token;
    intent.heightToken = nativeToken;
    intent.sender = wallet.walletAddress;
    intent.receiver = TransactionIntent::kCrossOutReceiver;
    intent.amount = amount;
    intent.wallet = wallet.secrets();
    intent.gate = GatePolicy::retrying();
    // The fee shown is the one signed; the road reads it again after the
    // password, as the page may have stood open long.
    intent.gas = m_gas;
    intent.feeReadAgain = true;
    // Rows by token id: instances may name their tokens alike. The fee
    // comes out of the native coin.
    const BalanceRow sent = BalanceRow::byId(token);
    const bool native = token == nativeToken;
    // Sending 5 of another token needs 5 of it and the fee in the native coin; sending 5 native
    // coins with a fee of 0.001 needs 5.001 on that one row.
    intent.balances.mustHold(sent, {u"token_than_hint"_s})
        .mustCover(sent, amount, {u"cross_amount_than_hint"_s})
        .mustCoverWithFee(native ? sent : BalanceRow::byId(nativeToken), native ? amount : Decimal(0),
                          {u"tovc_not_enough"_s});
    // The record names the instance the coins came from; the row, the
    // instance named like the token.
    intent.record = TransactionIntent::LocalRecord{2, m_comeInstanceSymbol, from, m_comeTokenName, token};
    intent.rowCrossToInstance = from;
    intent.rowInstance = m_tokenInstanceId.toLongLong();
    return intent;
}

void WalletCrossCaseController::toast(const QString &key)
{
    services().notifier->toastKey(key);
}

// Gives the worth of the amount in the chosen currency: 10 coins at a price of 0.5 and a rate of 7
// make 35. No row, or a row without a price, makes 0.
double WalletCrossCaseController::priceOf(const QString &tokenName, double amount)
{
    const InstancePriceDatum *match = nullptr;
    for (const InstancePriceDatum &row : GlobalLists::allInstancePriceList()) {
        if (row.coinName != tokenName)
            continue;
        if (match)
            return 0.0;   // two rows: which one holds is unknown
        match = &row;
    }
    return match ? amount * match->coinPrice.value_or(0.0) * GlobalDataSp::getCurrencySelect().currencyRate : 0.0;
}

QVariant WalletCrossCaseController::resultOf(const QVariant &closedWith) const
{
    // The callback builds the value from a pending row and the assets last loaded for the source;
    // instance ids the row lacks are passed as 0.
    return SentTransfer::closingValue(closedWith, [this](const GetTxListContent &pending) {
        return SentTransfer::of(pending, m_assetList, pending.instance.value_or(0), pending.crossToInstance.value_or(0));
    });
}
