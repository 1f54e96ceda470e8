#include "pages/discover/apply_full_node_fourth_controller.h"

#include "app/double_extension.h"
#include "app/notifier.h"
#include "core/async.h"
#include "core/decimal.h"
#include "core/wallet_pwd_util.h"
#include "net/apis.h"
#include "net/context_data.h"
#include "net/models/pay_tovc_entity.h"
#include "pages/discover/full_node_kinds.h"
#include "pages/discover/full_node_payment.h"
#include "pages/discover/full_node_record.h"
#include "screens/navigator.h"
#include "state/session.h"
#include "state/wallet_balances.h"
#include "store/db_util.h"
#include "transfer/typed_amount.h"

using namespace Qt::StringLiterals;

namespace {
constexpr qint64 kCoreInstance = 1;
constexpr qint64 kTansType = 12;
}

ApplyFullNodeFourthController::ApplyFullNodeFourthController(QObject *parent)
    : PageController(parent)
    , m_fee(new FeeQuote(this))
{
    connect(m_fee, &FeeQuote::unitsTextChanged, this, &ApplyFullNodeFourthController::gasTextChanged);
}

void ApplyFullNodeFourthController::onInit()
{
    m_args = FullNodeStepArgs::fromArgs(arguments(), services().session->walletAddress());
    if (const FullNodeKind *kind = FullNodeKinds::find(m_args.nodeTypeSelect)) {
        m_requiredSymbolOne = kind->firstCoin;
        m_requiredSymbolTwo = kind->secondCoin;
    }
    m_watch = new FullNodePaymentWatch(services().clock, this);
    connect(m_watch, &FullNodePaymentWatch::onItsWayChanged, this, &ApplyFullNodeFourthController::onItsWayChanged);
    connect(m_watch, &FullNodePaymentWatch::settled, this, &ApplyFullNodeFourthController::initData);
    connect(m_watch, &FullNodePaymentWatch::waitsToBeSentChanged, this, &ApplyFullNodeFourthController::waitsToBeSentChanged);
    // A payment of an earlier visit shows from the start as the chain has it:
    // on its way once taken, else waiting to be sent again.
    m_watch->lookAtKeptMail([this] { return FullNodePayment::keptMail(*this, kTansType, subject()); });
    initData();
}

bool ApplyFullNodeFourthController::onItsWay() const
{
    return m_watch && m_watch->onItsWay();
}

bool ApplyFullNodeFourthController::waitsToBeSent() const
{
    return m_watch && m_watch->waitsToBeSent();
}

QString ApplyFullNodeFourthController::balanceText() const
{
    return m_symbolTwoBalanceText;
}

QString ApplyFullNodeFourthController::requiredText() const
{
    return DoubleExtension::toAsset(TypedAmount::coinsOf(m_requiredUnits).toDouble()) + u' ' + m_requiredSymbolTwo;
}

QString ApplyFullNodeFourthController::gasText() const
{
    return m_fee->unitsText() + u" TOVC"_s;
}

void ApplyFullNodeFourthController::setSaltText(const QString &text)
{
    if (text == m_saltText)
        return;
    m_saltText = text;
    emit saltTextChanged();
}

void ApplyFullNodeFourthController::initData()
{
    const auto instances = services().store->getInstanceBySymbol(m_requiredSymbolTwo);
    if (!instances || instances->isEmpty())
        return;
    m_symbolTwoInstance = instances->constFirst();
    BusyHold loading = holdLoadingView();
    Async::on(this, FullNodeLookup::of(m_args.benefitAddress)).then([this, loading](const FullNodeLookup &lookup) {
        if (!lookup.ok)
            return;
        if (lookup.record) {
            // The record's number is the application's (a stored one may be
            // of a chain that has since started afresh).
            if (lookup.record->id)
                m_args.indexId = *lookup.record->id;
            m_isPaid = FullNodeKinds::secondPaid(*lookup.record, m_args.nodeTypeSelect) > 0;
            m_requiredUnits = BigInteger(FullNodeKinds::secondRequired(*lookup.record, m_args.nodeTypeSelect));
            emit isPaidChanged();
            emit requiredTextChanged();
        }
        m_watch->recordShows(m_isPaid);
        loadBalancesAndGas();
    });
}

void ApplyFullNodeFourthController::loadBalancesAndGas()
{
    Async::on(this, reloadBalances()).then([this] { m_fee->reload(kCoreInstance); });
}

QFuture<void> ApplyFullNodeFourthController::reloadBalances()
{
    return Async::on(this, WalletBalances::of(services().session->wallet(), FullNodeKinds::kInstance))
        .then([this](const NetResult<GetUsedTokenBalanceDetailEntity> &balances) {
            const auto rows = balances.ok() ? balances.value().data.value_or(BalanceRule::Rows()) : BalanceRule::Rows();
            if (const auto shown = FullNodePayment::balanceText(rows, m_requiredSymbolTwo))
                m_symbolTwoBalanceText = *shown;
            emit balanceTextChanged();
        })
        .future();
}

void ApplyFullNodeFourthController::changeSaltBoxSelected()
{
    m_isSaltBoxSelected = !m_isSaltBoxSelected;
    emit isSaltBoxSelectedChanged();
    if (!m_isSaltBoxSelected && !m_saltText.isEmpty()) {
        m_saltText.clear();
        emit saltTextChanged();
    }
}

void ApplyFullNodeFourthController::nextAction()
{
    if (m_watch->refusesTap(*services().notifier))
        return;
    // Paid already: there is nothing left to name a referrer for. A kept
    // payment goes again as it was signed, naming the referrer it named.
    const bool kept = FullNodePayment::openPayment(*this, kTansType, subject()).has_value();
    if (!m_isPaid && !kept && m_isSaltBoxSelected) {
        const QString referrer = m_saltText.trimmed();
        if (referrer.isEmpty()) {
            emit referrerQuestion();
            return;
        }
        if (!WalletPwdUtil::isValidWalletAddress(referrer)) {
            services().notifier->toastKey(u"address_error"_s);
            return;
        }
    }
    goOn();
}

void ApplyFullNodeFourthController::skipReferrer()
{
    if (m_watch->refusesTap(*services().notifier))
        return;
    if (m_isSaltBoxSelected) {
        m_isSaltBoxSelected = false;
        emit isSaltBoxSelectedChanged();
    }
    goOn();
}

void ApplyFullNodeFourthController::goOn()
{
    if (m_isPaid) {
        openFifth();
        return;
    }
    // The record's amount as it is; none stated yet is never paid as 0.
    if (m_requiredUnits <= BigInteger(0)) {
        services().notifier->toastKey(u"full_node_amount_unknown"_s);
        return;
    }
    pay();
}

Json ApplyFullNodeFourthController::subject() const
{
    return FullNodePayment::forApplication(m_args.indexOr(0), m_args.benefitAddress,
                                           FullNodeKinds::projectOf(m_args.nodeTypeSelect));
}

void ApplyFullNodeFourthController::pay()
{
    const FullNodeKind *kind = FullNodeKinds::find(m_args.nodeTypeSelect);
    PayTovcEntity context;
    context.id = m_args.indexOr(0);
    context.deviceProjectName = FullNodeKinds::projectOf(m_args.nodeTypeSelect);
    // Checked at the tap, unless it only sends a kept payment again; should
    // that turn out void, the new one names none the field cannot back.
    const QString referrer = m_saltText.trimmed();
    context.referrerAddress =
        m_isSaltBoxSelected && WalletPwdUtil::isValidWalletAddress(referrer) ? referrer : QString();

    FullNodePayment payment;
    payment.event = kind ? kind->secondEvent : TxEventType::FULLNODE_PAYTOVC;
    payment.token = m_symbolTwoInstance.tokenId;
    payment.tokenName = m_symbolTwoInstance.symbol;
    payment.value = m_requiredUnits;
    payment.gas = m_fee->units();
    payment.context = ContextData::of(context);
    payment.tansType = kTansType;
    payment.balances = FullNodePayment::feeRule();
    const Decimal required = TypedAmount::coinsOf(m_requiredUnits);
    const BalanceRow coin = BalanceRow::byName(m_requiredSymbolTwo);
    if (m_requiredSymbolTwo == u"TOVC"_s) {
        payment.balances.mustCoverWithFee(coin, required, {u"tovc_not_enough"_s});
    } else {
        const BalanceRule::Refusal short_{u"muvo_not_enough"_s, {m_requiredSymbolTwo}};
        payment.balances.mustHold(coin, short_).mustCover(coin, required, short_);
    }

    // Counted on token 1, whichever coin pays.
    payment.heightToken = 1;
    // A second payment for this application that settled and went through
    // is its payment, however old and whatever the record says: paying it
    // again is always twice. One that did not plainly go through is paid
    // only when the record shows it; after the record has had time to, the
    // user is asked.
    payment.subject = subject();
    payment.settled = RepeatGuard::SettledRule::Refuses;
    payment.recordLacksIt = [this] { return recordLacksPayment(); };

    Async::on(this, payment.travel(*this, *m_watch)).then([this](const FullNodePayment::Result &result) {
        if (result.balances) {
            if (const auto shown = FullNodePayment::balanceText(*result.balances, m_requiredSymbolTwo))
                m_symbolTwoBalanceText = *shown;
            emit balanceTextChanged();
        }
        if (m_watch->earlierSettled(result)) {
            if (result.paidThrough)
                paidAfterAll();
            else
                recordDecides();
        }
        if (!result.hash.isEmpty())
            openFifthOnceSeen(result.hash);
    });
}

void ApplyFullNodeFourthController::paidAfterAll()
{
    m_isPaid = true;
    emit isPaidChanged();
    reloadBalances();   // the ones shown were read before it settled
    openFifth();
}

void ApplyFullNodeFourthController::recordDecides()
{
    Async::on(this, FullNodeLookup::of(m_args.benefitAddress)).then([this](const FullNodeLookup &lookup) {
        if (lookup.ok && lookup.record && FullNodeKinds::secondPaid(*lookup.record, m_args.nodeTypeSelect) > 0)
            paidAfterAll();
    });
}

QFuture<bool> ApplyFullNodeFourthController::recordLacksPayment()
{
    // A record that cannot be read is no reason to ask (nor to go on).
    return Async::on(this, FullNodeLookup::of(m_args.benefitAddress))
        .then([this](const FullNodeLookup &lookup) {
            return lookup.ok && !(lookup.record && FullNodeKinds::secondPaid(*lookup.record, m_args.nodeTypeSelect) > 0);
        })
        .future();
}

void ApplyFullNodeFourthController::openFifthOnceSeen(const QString &hash)
{
    // Step 5 opens once the explorer has answered for the payment; a failed
    // look-up leaves the step where it is, its record kept.
    BusyHold overlay = holdBusy();
    Async::on(this, Apis::txHashDetail(hash)).then([this, hash, overlay](const NetResult<GetTxListContent> &detail) {
        if (detail.ok())
            openFifth();
        else
            m_watch->follow(hash);
    });
}

void ApplyFullNodeFourthController::openFifth()
{
    services().navigator->open(u"/applyFullNodeFifth"_s, m_args.toArgs(), this, [this](const QVariant &) { initData(); });
}
