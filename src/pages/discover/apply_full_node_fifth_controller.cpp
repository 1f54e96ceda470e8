#include "pages/discover/apply_full_node_fifth_controller.h"

#include "app/clock.h"
#include "app/notifier.h"
#include "core/async.h"
#include "core/password_gate.h"
#include "net/apis.h"
#include "net/context_data.h"
#include "net/models/pay_tovc_entity.h"
#include "pages/discover/full_node_kinds.h"
#include "pages/discover/full_node_payment.h"
#include "pages/discover/full_node_record.h"
#include "screens/navigator.h"
#include "state/session.h"
#include "store/db_util.h"
#include "transfer/outcome_table.h"
#include "transfer/settled_records.h"

#include <QDebug>

using namespace Qt::StringLiterals;

namespace {
constexpr qint64 kCoreInstance = 1;
constexpr qint64 kTansType = 13;
}

ApplyFullNodeFifthController::ApplyFullNodeFifthController(QObject *parent)
    : PageController(parent)
    , m_fee(new FeeQuote(this))
{
    connect(m_fee, &FeeQuote::unitsTextChanged, this, &ApplyFullNodeFifthController::gasTextChanged);
    connect(m_fee, &FeeQuote::unitsChanged, this, &ApplyFullNodeFifthController::gasLoadedChanged);
}

void ApplyFullNodeFifthController::onInit()
{
    m_args = FullNodeStepArgs::fromArgs(arguments(), services().session->walletAddress());
    m_watch = new FullNodePaymentWatch(services().clock, this);
    connect(m_watch, &FullNodePaymentWatch::onItsWayChanged, this, &ApplyFullNodeFifthController::stateKeyChanged);
    connect(m_watch, &FullNodePaymentWatch::settled, this, &ApplyFullNodeFifthController::processed);
    connect(m_watch, &FullNodePaymentWatch::waitsToBeSentChanged, this, &ApplyFullNodeFifthController::stateKeyChanged);
    // An activation of an earlier visit shows from the start as the chain has it:
    // on its way once taken, else waiting to be sent again.
    m_watch->lookAtKeptMail([this] { return FullNodePayment::keptMail(*this, kTansType, subject()); });
    initData();
}

QString ApplyFullNodeFifthController::gasText() const
{
    return m_fee->unitsText();
}

QString ApplyFullNodeFifthController::stateKey() const
{
    if (m_activated)
        return u"already_activated"_s;
    if (m_watch && m_watch->isChecking())
        return u"full_node_checking"_s;
    if (m_following || (m_watch && m_watch->onItsWay()))
        return u"full_node_on_its_way"_s;
    if (m_watch && m_watch->waitsToBeSent())
        return waitingWallet().isEmpty() ? u"full_node_waits_to_be_sent"_s : u"full_node_waits_to_be_sent_from_wallet"_s;
    return u"waiting_activation"_s;
}

void ApplyFullNodeFifthController::initData()
{
    m_fee->reload(kCoreInstance);
    loadRecord();
}

void ApplyFullNodeFifthController::loadRecord()
{
    // What step 1 reads: a credential already active needs no activation.
    Async::on(this, FullNodeLookup::of(m_args.benefitAddress)).then([this](const FullNodeLookup &lookup) {
        if (!lookup.ok || !lookup.record)
            return;
        // The record's number is the application's, as at step 4.
        if (lookup.record->id)
            m_args.indexId = *lookup.record->id;
        if (!lookup.record->enabled.value_or(false))
            return;
        if (m_activated)
            return;
        m_activated = true;
        emit stateKeyChanged();
    });
}

QFuture<bool> ApplyFullNodeFifthController::recordLacksActivation()
{
    // A record that cannot be read is no reason to ask: the activation counts.
    return Async::on(this, FullNodeLookup::of(m_args.benefitAddress))
        .then([](const FullNodeLookup &lookup) {
            return lookup.ok && !(lookup.record && lookup.record->enabled.value_or(false));
        })
        .future();
}

Json ApplyFullNodeFifthController::subject() const
{
    return FullNodePayment::forApplication(m_args.indexOr(0), m_args.benefitAddress,
                                           FullNodeKinds::projectOf(m_args.nodeTypeSelect));
}

void ApplyFullNodeFifthController::nextAction()
{
    if (m_activated) {
        services().notifier->toastKey(u"full_node_already_active"_s);
        return;
    }
    if (m_watch->refusesTap(*services().notifier))
        return;
    PayTovcEntity context;
    context.id = m_args.indexOr(0);
    context.deviceProjectName = FullNodeKinds::projectOf(m_args.nodeTypeSelect);

    FullNodePayment activation;
    activation.event = TxEventType::FULLNODE_ENABLED;
    activation.broadcastInstance = kCoreInstance;
    activation.token = 1;
    activation.tokenName = u"TOVC"_s;
    activation.value = BigInteger(0);
    activation.gas = m_fee->units();
    activation.context = ContextData::of(context);
    activation.tansType = kTansType;
    activation.balances = FullNodePayment::feeRule();
    // Processed by the core instance: its height is counted there, on the current instance's token.
    activation.heightInstance = kCoreInstance;
    activation.heightToken = FullNodePayment::currentInstanceToken(*this);
    // One of this application on its way is followed to the end; one that
    // settled counts while the record may lag, and after that, with the
    // credential still shown disabled (it lapsed, or the service never
    // enabled it), the user may make it again.
    activation.subject = subject();
    activation.settled = RepeatGuard::SettledRule::AsksWhenOld;
    activation.recordLacksIt = [this] { return recordLacksActivation(); };

    Async::on(this, activation.travel(*this, *m_watch)).then([this](const FullNodePayment::Result &result) {
        if (m_watch->earlierSettled(result)) {
            // Done only when it went through or the record shows it so.
            if (result.paidThrough)
                activated();
            else
                loadRecord();
        } else if (!result.hash.isEmpty()) {
            followActivation(result.hash, holdBusy());   // the overlay stays up while the explorer is asked
        }
    });
}

void ApplyFullNodeFifthController::setFollowing(bool following)
{
    if (m_following == following)
        return;
    m_following = following;
    emit stateKeyChanged();
}

void ApplyFullNodeFifthController::followActivation(const QString &hash, BusyHold overlay)
{
    setFollowing(true);
    if (++m_hashQueryCount >= kMaxLookups + 1) {
        // This page has used its look-ups: the overlay goes, and the
        // activation is still followed, so the page never sits waiting for
        // one that has settled.
        m_watch->follow(hash);
        setFollowing(false);
        return;
    }
    Async::on(this, Apis::txHashDetail(hash))
        .then([this, hash, overlay](const NetResult<GetTxListContent> &detail) {
            if (!detail.ok()) {
                // The look-ups end with the overlay; the row stays.
                m_watch->follow(hash);
                setFollowing(false);
                return;
            }
            if (detail.value().status.value_or(0) == 0) {
                Async::on(this, services().clock->delay(kIntervalMs, this)).then([this, hash, overlay] {
                    if (!isClosed())
                        followActivation(hash, overlay);
                });
                return;
            }
            // Its kept record closes as soon as the page sees it settled.
            SettledRecords::seen(*services().store, detail.value());
            // What it came to is shown before it stops being on its way:
            // activated, the state goes straight there.
            processed(detail.value());
            setFollowing(false);
        });
}

void ApplyFullNodeFifthController::processed(const GetTxListContent &detail)
{
    if (detail.wentThrough()) {
        activated();
        return;
    }
    if (detail.status.value_or(0) != 1) {
        // The chain processed the activation and refused it.
        services().passwords->showFailure(OutcomeTable::broadcastFailed());
        return;
    }
    // Through, but its event not plainly so: the record tells whether the credential is on.
    loadRecord();
}

void ApplyFullNodeFifthController::activated()
{
    m_activated = true;
    emit stateKeyChanged();
    const QString name = FullNodeStepArgs::indexRowName(m_args.benefitAddress, services().session->instanceSymbol());
    const auto rows = services().store->findFullNodeIndexIdByName(name);
    if (rows && !rows->isEmpty() && !services().store->deleteFullNodeIndexById(rows->constFirst().id))
        qWarning().noquote() << "full-node index row not deleted";
    services().navigator->open(u"/applyFullNodeSuccess"_s, {}, this, [this](const QVariant &) { initData(); });
}
