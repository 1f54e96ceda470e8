/*
 * Works out what the first payment costs, shows it with balance and fee, and sends it at most once
 * per tap. onInit has to run first, because it creates the watch that loading and paying both use.
 * Loading is a chain of asynchronous steps: coin instance, price, balances, fee, amount, then the
 * record, which decides whether the payment is already made. nextAction uses what that chain left
 * behind, either opening the next page or handing a payment to the watch. The chain runs again
 * when the watch reports a settlement and when the next page returns.
 */
#include "pages/discover/apply_full_node_second_controller.h"

#include "app/notifier.h"
#include "app/number_text.h"
#include "core/amount.h"
#include "core/async.h"
#include "core/decimal.h"
#include "net/apis.h"
#include "net/context_data.h"
#include "net/models/pay_muvo_entity.h"
#include "pages/discover/full_node_kinds.h"
#include "pages/discover/full_node_payment.h"
#include "pages/discover/full_node_record.h"
#include "screens/navigator.h"
#include "state/session.h"
#include "state/wallet_balances.h"
#include "store/db_util.h"
#include "transfer/typed_amount.h"

#include <QDebug>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Used both to find a kept payment and to mark a new one; if the two differed, a payment kept from
// an earlier visit would not be found.
constexpr qint64 kTansType = FullNodePayment::kFirstPaymentType;

// DRAV worth 50 at the oracle's price, raised to the next 0.0001 DRAV; 0
// when the price is not a usable number.
BigInteger dravForPrice(double price)
{
    // NaN, infinity, zero and negative prices all end as 0, which nextAction refuses to pay.
    if (!std::isfinite(price) || price <= 0)
        return BigInteger(0);
    // Counts in steps of 0.0001 DRAV and rounds up, so the amount is not worth less than 50. At a
    // price of 0.3, 50 / 0.3 * 10000 is 1666666.67, which becomes 1666667 steps, or 166.6667 DRAV.
    const double tenThousandths = std::ceil(50.0 / price * 1e4);
    // A tiny price can make the quotient infinite or too large; the bound keeps the multiplication
    // by 100000 below within qint64.
    if (!std::isfinite(tenThousandths) || tenThousandths > double(std::numeric_limits<qint64>::max() / 100000))
        return BigInteger(0);
    // One step of 0.0001 coin is 100000 units of 10^-9, so 1666667 steps give 166666700000 units.
    return BigInteger(qint64(tenThousandths) * 100000);
}

}

ApplyFullNodeSecondController::ApplyFullNodeSecondController(QObject *parent)
    : PageController(parent)
    , m_fee(new FeeQuote(this))
{
    connect(m_fee, &FeeQuote::unitsTextChanged, this, &ApplyFullNodeSecondController::gasTextChanged);
    // canGoNext is read from the fee's units, so it has to be announced whenever they change,
    // apart from the text.
    connect(m_fee, &FeeQuote::unitsChanged, this, &ApplyFullNodeSecondController::canGoNextChanged);
}

void ApplyFullNodeSecondController::onInit()
{
    m_args = FullNodeStepArgs::fromArgs(arguments(), services().session->walletAddress());
    if (const FullNodeKind *kind = FullNodeKinds::find(m_args.nodeTypeSelect)) {
        m_requiredSymbolOne = kind->firstCoin;
        qDebug().noquote() << "full node: first payment in" << kind->firstCoin << "then" << kind->secondCoin;
    }
    // Created before initData, since lookUpPayment uses m_watch without a null check.
    m_watch = new FullNodePaymentWatch(services().clock, this);
    connect(m_watch, &FullNodePaymentWatch::onItsWayChanged, this, &ApplyFullNodeSecondController::onItsWayChanged);
    connect(m_watch, &FullNodePaymentWatch::settled, this, &ApplyFullNodeSecondController::initData);
    connect(m_watch, &FullNodePaymentWatch::waitsToBeSentChanged, this, &ApplyFullNodeSecondController::waitsToBeSentChanged);
    // A payment of an earlier visit shows from the start as the chain has it:
    // on its way once taken, else waiting to be sent again.
    m_watch->lookAtKeptMail([this] { return FullNodePayment::keptMail(*this, kTansType, subject()); });
    initData();
}

QString ApplyFullNodeSecondController::instanceSymbol() const
{
    return services().session ? services().session->instanceSymbol() : QString();
}

bool ApplyFullNodeSecondController::onItsWay() const
{
    // m_watch is null until onInit, so a binding that reads this earlier gets false.
    return m_watch && m_watch->onItsWay();
}

bool ApplyFullNodeSecondController::waitsToBeSent() const
{
    return m_watch && m_watch->waitsToBeSent();
}

QString ApplyFullNodeSecondController::balanceText() const
{
    return m_symbolOneBalanceText;
}

QString ApplyFullNodeSecondController::requiredText() const
{
    // The conversion to double is for display only; pay() sends the exact m_requiredUnits.
    return NumberText::shortestFixed(TypedAmount::coinsOf(m_requiredUnits).toDouble()) + u' ' + m_requiredSymbolOne;
}

QString ApplyFullNodeSecondController::gasText() const
{
    return m_fee->unitsText() + u" TOVC"_s;
}

void ApplyFullNodeSecondController::initData()
{
    const auto instances = services().store->getInstanceBySymbol(m_requiredSymbolOne);
    if (!instances || instances->isEmpty())
        return;   // a coin the wallet does not know: nothing to pay in
    // pay() takes the token id and name from this instance, so it is set before the rest of the
    // load starts.
    m_symbolOneInstance = instances->constFirst();
    loadPrice();
}

void ApplyFullNodeSecondController::loadPrice()
{
    // Asked for whichever coin is due, though only DRAV uses the figure. An answer without a price
    // counts as 0, which dravForPrice turns into an amount of 0.
    Async::on(this, Apis::getDravPrice()).then([this](const NetResult<std::optional<double>> &price) {
        if (price.ok())
            loadBalancesAndGas(price.value().value_or(0));
    });
}

void ApplyFullNodeSecondController::loadBalancesAndGas(double dravPrice)
{
    // A failed balance answer still completes this future, so the fee is loaded regardless. unwrap
    // flattens the future that reload returns, so the last step waits for the fee itself.
    Async::on(this, reloadBalances())
        .then([this] { return m_fee->reload(FullNodeKinds::kInstance); })
        .unwrap()
        .then([this, dravPrice](bool feeCame) {
            // Without a fee the amount and the paid state keep their earlier values, and the
            // record is not looked up.
            if (!feeCame)
                return;
            if (m_requiredSymbolOne == u"DRAV"_s)
                m_requiredUnits = dravForPrice(dravPrice);
            else if (m_requiredSymbolOne == u"NIXO"_s)
                m_requiredUnits = TypedAmount::unitsOf(Decimal(1));
            else
                m_requiredUnits = ConvertUtil::getMuvoByIndexId(m_args.indexOr(-1));
            emit requiredTextChanged();
            lookUpPayment();
        });
}

void ApplyFullNodeSecondController::lookUpPayment()
{
    Async::on(this, FullNodeLookup::of(m_args.benefitAddress)).then([this](const FullNodeLookup &lookup) {
        if (!lookup.ok)
            return;
        // With no record m_isPaid stays as it was, so a payment that pay() found to have gone
        // through is not taken back; a record that exists overrides it either way.
        if (lookup.record) {
            m_isPaid = FullNodeKinds::firstPaid(*lookup.record, m_args.nodeTypeSelect) > 0;
            emit isPaidChanged();
        }
        m_watch->recordShows(m_isPaid);
    });
}

QFuture<bool> ApplyFullNodeSecondController::recordLacksPayment()
{
    // A record that cannot be read is no reason to ask: the payment counts.
    return Async::on(this, FullNodeLookup::of(m_args.benefitAddress))
        .then([this](const FullNodeLookup &lookup) {
            // True only after a successful look-up that finds no record, or one whose first
            // payment is 0. A failed look-up gives false.
            return lookup.ok && !(lookup.record && FullNodeKinds::firstPaid(*lookup.record, m_args.nodeTypeSelect) > 0);
        })
        .future();
}

Json ApplyFullNodeSecondController::subject() const
{
    // Kept payments are searched for, and new ones filed, under this same subject, so both must be
    // built here.
    return FullNodePayment::forBeneficiary(m_args.benefitAddress, FullNodeKinds::projectOf(m_args.nodeTypeSelect));
}

QFuture<void> ApplyFullNodeSecondController::reloadBalances()
{
    return Async::on(this, WalletBalances::of(services().session->wallet(), FullNodeKinds::kInstance))
        .then([this](const NetResult<GetUsedTokenBalanceDetailEntity> &balances) {
            // A failed answer leaves the shown balance alone; a successful one without data is
            // treated as an empty list.
            if (balances.ok())
                applyBalances(balances.value().data.value_or(BalanceRule::Rows()));
        })
        .future();
}

void ApplyFullNodeSecondController::applyBalances(const QList<GetUsedTokenBalanceDetailEntity::Datum> &rows)
{
    // When the rows yield no text for this coin, the previous text stays.
    if (const auto shown = FullNodePayment::balanceText(rows, m_requiredSymbolOne))
        m_symbolOneBalanceText = *shown;
    emit balanceTextChanged();
}

void ApplyFullNodeSecondController::nextAction()
{
    // Comes before the paid check, so while the watch refuses taps even the next page does not
    // open.
    if (m_watch->refusesTap(*services().notifier))
        return;
    if (m_isPaid) {
        openThird();
        return;
    }
    // An amount that never came (no price, no coin) is never paid as 0.
    if (m_requiredUnits <= BigInteger(0)) {
        services().notifier->toastKey(u"full_node_amount_unknown"_s);
        return;
    }
    pay();
}

void ApplyFullNodeSecondController::pay()
{
    const FullNodeKind *kind = FullNodeKinds::find(m_args.nodeTypeSelect);
    const QString project = FullNodeKinds::projectOf(m_args.nodeTypeSelect);
    PayMuvoEntity context;
    // The payer and the beneficiary are separate: this wallet pays, while the node may be for
    // another address.
    context.ownerAddress = services().session->walletAddress();
    context.beneficiaryAddress = m_args.benefitAddress;
    context.nodeRole = PayMuvoEntity::nodeRoleFor(project);
    context.deviceProjectName = project;

    FullNodePayment payment;
    payment.event = kind ? kind->firstEvent : TxEventType::FULLNODE20_PAY_TOKEN;
    payment.token = m_symbolOneInstance.tokenId;
    payment.tokenName = m_symbolOneInstance.symbol;
    payment.value = m_requiredUnits;
    payment.gas = m_fee->units();
    payment.context = ContextData::of(context);
    payment.tansType = kTansType;
    // Holding none of the coin and holding too little are refused with the same message, naming
    // the coin.
    const BalanceRule::Refusal short_{u"muvo_not_enough"_s, {m_requiredSymbolOne}};
    const BalanceRow coin = BalanceRow::byName(m_requiredSymbolOne);
    payment.balances = FullNodePayment::feeRule();
    payment.balances.mustHold(coin, short_).mustCover(coin, TypedAmount::coinsOf(m_requiredUnits), short_);
    // Counted on the current instance's token, whichever coin pays.
    payment.heightToken = FullNodePayment::currentInstanceToken(*this);
    // The beneficiary may be paid for again later (a new application): a
    // settlement long ago that the record lacks is put to the user.
    payment.subject = subject();
    payment.settled = RepeatGuard::SettledRule::AsksWhenOld;
    // Reads the record afresh when called, because m_isPaid may date from when the page loaded.
    payment.recordLacksIt = [this] { return recordLacksPayment(); };

    // The parts of the result are handled independently: balances may come back even when nothing
    // was sent.
    Async::on(this, payment.travel(*this, *m_watch)).then([this](const FullNodePayment::Result &result) {
        if (result.balances)
            applyBalances(*result.balances);
        if (m_watch->earlierSettled(result)) {
            // Paid only when it went through; otherwise the record tells.
            if (result.paidThrough) {
                m_isPaid = true;
                emit isPaidChanged();
            } else {
                lookUpPayment();
            }
            reloadBalances();   // the ones shown were read before it settled
        }
        // A hash is enough to move on, since the next page itself waits until the record shows the
        // payment.
        if (!result.hash.isEmpty())
            openThird();
    });
}

void ApplyFullNodeSecondController::openThird()
{
    // Coming back reloads everything, so a payment recorded in the meantime is seen before the
    // next tap.
    services().navigator->open(u"/applyFullNodeThird"_s, m_args.toArgs(), this, [this](const QVariant &) { initData(); });
}
