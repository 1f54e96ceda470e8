#include "pages/discover/apply_full_node_first_controller.h"

#include "app/global_data_sp.h"
#include "app/notifier.h"
#include "app/translator.h"
#include "core/async.h"
#include "core/wallet_pwd_util.h"
#include "net/apis.h"
#include "pages/discover/full_node_kinds.h"
#include "pages/discover/full_node_record.h"
#include "pages/discover/full_node_step_args.h"
#include "state/session.h"
#include "store/db_util.h"
#include "screens/navigator.h"

using namespace Qt::StringLiterals;

ApplyFullNodeFirstController::ApplyFullNodeFirstController(QObject *parent)
    : PageController(parent)
{
}

void ApplyFullNodeFirstController::onInit()
{
    // The labels keep the language in effect when the page opened.
    const QString nodeWord = services().translator->translate(u"node"_s);
    for (const FullNodeKind &kind : FullNodeKinds::all())
        m_nodeTypeLabels << FullNodeKinds::label(kind, nodeWord);
    m_kindLabel = m_nodeTypeLabels.constFirst();
    m_benefitText = services().session->walletAddress();
    emit changed();
    initData();
}

QString ApplyFullNodeFirstController::indexText() const
{
    if (m_indexId >= 0)
        return QString::number(m_indexId);
    if (m_indexId == -2)
        return u"-"_s;
    return services().translator ? services().translator->translate(u"more_loading"_s) : QString();
}

QString ApplyFullNodeFirstController::expirationText() const
{
    if (m_credentialType == u"-"_s)
        return u"-"_s;
    return m_credentialType == u"PERMANENT"_s ? u"permanent_credential"_s : u"short_term_credential"_s;
}

void ApplyFullNodeFirstController::initData()
{
    const Ticket ticket = takeTicket();
    m_enabledAddressList = GlobalDataSp::getEnableFullNodeAddress();
    m_isNodeEnabled = m_enabledAddressList.contains(trimmedBenefit());
    emit changed();
    BusyHold loading = holdLoadingView();
    Async::on(this, FullNodeLookup::of(trimmedBenefit()))
        .then([this, ticket, loading](const FullNodeLookup &lookup) {
            if (ticket.isCurrent() && lookup.ok)
                applyLookup(lookup, ticket);
        });
}

void ApplyFullNodeFirstController::applyLookup(const FullNodeLookup &lookup, const Ticket &ticket)
{
    if (!lookup.record) {
        if (const FullNodeKind *kind = FullNodeKinds::find(m_nodeTypeSelect))
            m_projectName = kind->project;
        if (trimmedBenefit().isEmpty())
            m_benefitText = services().session->walletAddress();
        emit changed();
        fetchNextIndex(ticket);
        return;
    }
    const GetFullNodeFirstEntity &record = *lookup.record;
    m_indexId = record.id.value_or(-1);
    m_isNodeEnabled = record.enabled.value_or(false);
    m_deviceProjectName = record.deviceProjectName.value_or(QString());
    m_credentialType = record.credentialType.value_or(QString());
    m_referrerAddress = record.referrerAddress.value_or(QString());
    m_expirationBlockHeight = record.expirationBlockHeight.value_or(0);
    m_benefitText = record.beneficiaryAddress.value_or(QString());
    m_nodeTypeSelect = record.applyType.value_or(QString());
    m_isApplied = !m_nodeTypeSelect.isEmpty();
    if (const int position = FullNodeKinds::indexOf(m_nodeTypeSelect); position >= 0)
        m_kindLabel = m_nodeTypeLabels.value(position);
    emit changed();
    finishLoad();
}

void ApplyFullNodeFirstController::fetchNextIndex(const Ticket &ticket)
{
    const FullNodeKind *kind = FullNodeKinds::find(m_nodeTypeSelect);
    const bool byProject = kind ? kind->indexByProject : m_projectName != u"TOVC"_s;
    const std::optional<QString> project = byProject ? std::optional(m_projectName) : std::nullopt;
    BusyHold loading = holdLoadingView();
    Async::on(this, Apis::getFullNodeGetNextIndexId(project))
        .then([this, ticket, loading](const NetResult<std::optional<qint64>> &next) {
            if (!ticket.isCurrent() || !next.ok() || !next.value())
                return;
            m_indexId = *next.value();
            emit changed();
            finishLoad();
        });
}

// Keeps the list of active beneficiaries in step with this load, and lets a
// stored index row (an application under way) win over any other number.
void ApplyFullNodeFirstController::finishLoad()
{
    const QString benefit = trimmedBenefit();
    if (m_isNodeEnabled) {
        m_isActiveForOther = false;
        if (!m_enabledAddressList.contains(benefit)) {
            m_enabledAddressList << benefit;
            GlobalDataSp::putEnableFullNodeAddress(m_enabledAddressList);
        }
        emit changed();
        return;
    }
    if (m_enabledAddressList.removeAll(benefit) > 0)
        GlobalDataSp::putEnableFullNodeAddress(m_enabledAddressList);
    const auto rows = services().store->findFullNodeIndexIdByName(
        FullNodeStepArgs::indexRowName(benefit, services().session->instanceSymbol()));
    if (rows && !rows->isEmpty()) {
        m_indexId = rows->constFirst().indexId;
        emit changed();
    }
}

void ApplyFullNodeFirstController::updateInstance(int position)
{
    const QList<FullNodeKind> &kinds = FullNodeKinds::all();
    if (position < 0 || position >= kinds.size())
        return;
    m_kindLabel = m_nodeTypeLabels.value(position);
    m_nodeTypeSelect = kinds[position].code;
    emit changed();
    initData();
}

void ApplyFullNodeFirstController::editHandle(const QString &text)
{
    if (text == m_benefitText)
        return;
    m_benefitText = text;
    if (WalletPwdUtil::isValidWalletAddress(trimmedBenefit())) {
        emit changed();
        initData();
        return;
    }
    takeTicket();   // a load still under way is for another address
    m_indexId = -2;
    emit changed();
}

void ApplyFullNodeFirstController::activeForOtherAction()
{
    takeTicket();
    m_benefitText.clear();
    m_indexId = -2;
    m_isNodeEnabled = false;
    m_isApplied = false;
    m_deviceProjectName = u"-"_s;
    m_credentialType = u"-"_s;
    m_expirationBlockHeight = 0;
    m_isActiveForOther = true;
    emit changed();
}

void ApplyFullNodeFirstController::nextStepAction()
{
    const QString benefit = trimmedBenefit();
    if (benefit.isEmpty()) {
        services().notifier->toastKey(u"please_enter_address"_s);
        return;
    }
    if (!WalletPwdUtil::isValidWalletAddress(benefit)) {
        services().notifier->toastKey(u"address_error"_s);
        return;
    }
    const FullNodeStepArgs args{m_indexId, m_nodeTypeSelect, benefit};
    services().navigator->open(u"/applyFullNodeSecond"_s, args.toArgs(), this,
                               [this](const QVariant &) { initData(); });
}
