#include "pages/discover/apply_full_node_fifth_controller.h"

#include "app/clock.h"
#include "core/async.h"
#include "core/password_gate.h"
#include "net/apis.h"
#include "net/context_data.h"
#include "net/models/pay_tovc_entity.h"
#include "pages/discover/full_node_kinds.h"
#include "pages/discover/full_node_payment.h"
#include "screens/navigator.h"
#include "state/session.h"
#include "store/db_util.h"
#include "transfer/outcome_table.h"

#include <QDebug>

using namespace Qt::StringLiterals;

namespace {
constexpr qint64 kCoreInstance = 1;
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
    initData();
}

QString ApplyFullNodeFifthController::gasText() const
{
    return m_fee->unitsText();
}

void ApplyFullNodeFifthController::initData()
{
    m_fee->reload(kCoreInstance);
}

void ApplyFullNodeFifthController::nextAction()
{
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
    activation.tansType = 13;
    activation.balances = FullNodePayment::feeRule();
    // Processed by the core instance: its height is counted there, on the current instance's token.
    activation.heightInstance = kCoreInstance;
    activation.heightToken = FullNodePayment::currentInstanceToken(*this);

    Async::on(this, activation.travel(*this)).then([this](const FullNodePayment::Result &result) {
        // The overlay stays up while the explorer is asked.
        if (!result.hash.isEmpty())
            followActivation(result.hash, holdBusy());
    });
}

void ApplyFullNodeFifthController::followActivation(const QString &hash, BusyHold overlay)
{
    if (++m_hashQueryCount >= kMaxLookups + 1)
        return;   // this page has used its lookups: the overlay goes, silently
    Async::on(this, Apis::txHashDetail(hash))
        .then([this, hash, overlay](const NetResult<GetTxListContent> &detail) {
            if (!detail.ok())
                return;   // the polling ends with the overlay; the row stays
            const qint64 status = detail.value().status.value_or(0);
            if (status == 0) {
                Async::on(this, services().clock->delay(kIntervalMs, this)).then([this, hash, overlay] {
                    if (!isClosed())
                        followActivation(hash, overlay);
                });
                return;
            }
            if (status == 1) {
                activated();
                return;
            }
            // The chain processed the activation and refused it.
            services().passwords->showFailure(OutcomeTable::broadcastFailed());
        });
}

void ApplyFullNodeFifthController::activated()
{
    const QString name = FullNodeStepArgs::indexRowName(m_args.benefitAddress, services().session->instanceSymbol());
    const auto rows = services().store->findFullNodeIndexIdByName(name);
    if (rows && !rows->isEmpty() && !services().store->deleteFullNodeIndexById(rows->constFirst().id))
        qWarning().noquote() << "full-node index row not deleted";
    services().navigator->open(u"/applyFullNodeSuccess"_s, {}, this, [this](const QVariant &) { initData(); });
}
