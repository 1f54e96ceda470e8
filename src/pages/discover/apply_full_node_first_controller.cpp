/*
 * Loads and edits the first step of an application for one beneficiary and node kind. initData
 * looks up the record; applyLookup copies a found one into the fields, or has fetchNextIndex ask
 * for a new number, and a load that succeeds ends in finishLoad, which brings the stored address
 * list and index row into line. Each load takes a ticket, and a reply whose ticket is no longer
 * current is dropped, so later edits and loads win. m_indexId doubles as state: 0 or more is a
 * number, -1 is not set, -2 is no valid beneficiary.
 */
#include "pages/discover/apply_full_node_first_controller.h"

#include "app/global_data_sp.h"
#include "app/notifier.h"
#include "app/translator.h"
#include "core/async.h"
#include "core/wallet_pwd_util.h"
#include "net/apis.h"
#include "pages/discover/full_node_index_row.h"
#include "pages/discover/full_node_kinds.h"
#include "pages/discover/full_node_record.h"
#include "pages/discover/full_node_step_args.h"
#include "screens/navigator.h"
#include "state/session.h"
#include "store/db_util.h"

#include <QDebug>

using namespace Qt::StringLiterals;

using Self = ApplyFullNodeFirstController;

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
    // constFirst needs a non-empty list, so there must be at least one kind. The label matches the
    // default m_nodeTypeSelect only while that kind comes first in FullNodeKinds::all().
    assignAndNotify(m_kindLabel, m_nodeTypeLabels.constFirst(), &Self::kindLabelChanged);
    assignAndNotify(m_benefitText, services().session->walletAddress(), &Self::benefitTextChanged);
    initData();
}

QString ApplyFullNodeFirstController::indexText() const
{
    if (m_indexId >= 0)
        return QString::number(m_indexId);
    // With -1, a recorded failure decides between "-" and the loading text below; a number of 0 or
    // more is shown even after a failure.
    if (m_indexId == -2 || !m_loadFailure.isEmpty())
        return u"-"_s;
    return services().translator ? services().translator->translate(u"more_loading"_s) : QString();
}

QString ApplyFullNodeFirstController::expirationText() const
{
    if (m_credentialType == u"-"_s)
        return u"-"_s;
    // Any type other than "-" and "PERMANENT" reads as short-term, including the empty one of a
    // record that names none.
    return m_credentialType == u"PERMANENT"_s ? u"permanent_credential"_s : u"short_term_credential"_s;
}

void ApplyFullNodeFirstController::initData()
{
    const Ticket ticket = takeTicket();
    m_enabledAddressList = GlobalDataSp::getEnableFullNodeAddress();
    // Active only by a record the network in use returns: the stored list
    // names addresses of whichever network was in use when it was written.
    assignAndNotify(m_isNodeEnabled, false, &Self::isNodeEnabledChanged);
    setLoadFailure({});
    BusyHold loading = holdLoadingView();
    Async::on(this, FullNodeLookup::of(trimmedBenefit()))
        .then([this, ticket, loading](const FullNodeLookup &lookup) {
            if (!ticket.isCurrent())
                return;
            if (lookup.ok)
                applyLookup(lookup, ticket);
            else
                loadFailed(lookup.refusal);
        });
}

void ApplyFullNodeFirstController::applyLookup(const FullNodeLookup &lookup, const Ticket &ticket)
{
    if (!lookup.record) {
        if (const FullNodeKind *kind = FullNodeKinds::find(m_nodeTypeSelect))
            m_projectName = kind->project;
        // The field can be empty here when a kind is picked after activeForOtherAction cleared it;
        // the current wallet then fills it.
        if (trimmedBenefit().isEmpty())
            assignAndNotify(m_benefitText, services().session->walletAddress(), &Self::benefitTextChanged);
        fetchNextIndex(ticket);
        return;
    }
    const GetFullNodeFirstEntity &record = *lookup.record;
    // A record without a number leaves -1 for now; finishLoad may still take the stored row's
    // number.
    setIndexId(record.id.value_or(-1));
    assignAndNotify(m_isNodeEnabled, record.enabled.value_or(false), &Self::isNodeEnabledChanged);
    assignAndNotify(m_deviceProjectName, record.deviceProjectName.value_or(QString()), &Self::deviceProjectNameChanged);
    setCredentialType(record.credentialType.value_or(QString()));
    assignAndNotify(m_referrerAddress, record.referrerAddress.value_or(QString()), &Self::referrerAddressChanged);
    setExpirationBlockHeight(record.expirationBlockHeight.value_or(0));
    assignAndNotify(m_benefitText, record.beneficiaryAddress.value_or(QString()), &Self::benefitTextChanged);
    assignAndNotify(m_nodeTypeSelect, record.applyType.value_or(QString()), &Self::nodeTypeSelectChanged);
    assignAndNotify(m_isApplied, !m_nodeTypeSelect.isEmpty(), &Self::isAppliedChanged);
    // The labels were built in the order of FullNodeKinds::all(), so a kind's position there picks
    // its label. A type not among the kinds leaves the label unchanged.
    if (const int position = FullNodeKinds::indexOf(m_nodeTypeSelect); position >= 0)
        assignAndNotify(m_kindLabel, m_nodeTypeLabels.value(position), &Self::kindLabelChanged);
    finishLoad(true, record.id);
}

void ApplyFullNodeFirstController::fetchNextIndex(const Ticket &ticket)
{
    const FullNodeKind *kind = FullNodeKinds::find(m_nodeTypeSelect);
    // A known kind decides by its own flag. For an unknown one, "TOVC" sends no project, while any
    // other name is sent.
    const bool byProject = kind ? kind->indexByProject : m_projectName != u"TOVC"_s;
    const std::optional<QString> project = byProject ? std::optional(m_projectName) : std::nullopt;
    // Taken while the look-up's callback still has its own hold, so the loading view does not drop
    // between the two requests.
    BusyHold loading = holdLoadingView();
    Async::on(this, Apis::getFullNodeGetNextIndexId(project))
        .then([this, ticket, loading](const NetResult<std::optional<qint64>> &next) {
            if (!ticket.isCurrent())
                return;
            if (!next.ok() || !next.value()) {
                // Only a refusal passes on its message. Other errors, and a good reply without a
                // number, pass an empty text, which loadFailed replaces with the common one.
                loadFailed(!next.ok() && next.error().kind == NetError::Kind::Refused ? next.error().message : QString());
                return;
            }
            setIndexId(*next.value());
            finishLoad(false, std::nullopt);
        });
}

// Keeps the list of active beneficiaries in step with this load. The number
// shown is the record's, or the chain's next one where there is no record: a
// stored index row is only written once a record was seen, so without one on
// this chain the row was kept from a chain that has since started afresh, and
// a row that contradicts the record would be paid for in vain. Only a record
// without a number of its own takes the row's.
void ApplyFullNodeFirstController::finishLoad(bool recorded, std::optional<qint64> recordIndex)
{
    const QString benefit = trimmedBenefit();
    // Relies on applyLookup having set m_isNodeEnabled from the record first. An enabled
    // credential only joins the address list, once; its index row is left alone.
    if (m_isNodeEnabled) {
        assignAndNotify(m_isActiveForOther, false, &Self::isActiveForOtherChanged);
        if (!m_enabledAddressList.contains(benefit)) {
            m_enabledAddressList << benefit;
            GlobalDataSp::putEnableFullNodeAddress(m_enabledAddressList);
        }
        return;
    }
    // removeAll returns how many entries went, so the list is written back only when it changed.
    if (m_enabledAddressList.removeAll(benefit) > 0)
        GlobalDataSp::putEnableFullNodeAddress(m_enabledAddressList);
    if (!recorded)
        return;
    const QString name = FullNodeStepArgs::indexRowName(benefit, services().session->instanceSymbol());
    const auto rows = services().store->findFullNodeIndexIdByName(name);
    if (!rows || rows->isEmpty())
        return;
    if (!recordIndex) {
        setIndexId(rows->constFirst().indexId);
        return;
    }
    // With a stored row of 12 and a record of 15, the row is replaced by 15. A failed write is
    // only logged, since applyLookup already set the record's number.
    if (rows->constFirst().indexId != *recordIndex && !FullNodeIndexRow::keep(*services().store, name, *recordIndex))
        qWarning().noquote() << "full-node index row not replaced";
}

void ApplyFullNodeFirstController::updateInstance(int position)
{
    const QList<FullNodeKind> &kinds = FullNodeKinds::all();
    if (position < 0 || position >= kinds.size())
        return;
    assignAndNotify(m_kindLabel, m_nodeTypeLabels.value(position), &Self::kindLabelChanged);
    // Set before initData, because a load without a record takes its project and number from this
    // kind. A record that is found replaces the choice with its own type.
    assignAndNotify(m_nodeTypeSelect, kinds[position].code, &Self::nodeTypeSelectChanged);
    initData();
}

void ApplyFullNodeFirstController::editHandle(const QString &text)
{
    // Text equal to the current one stops here, so a field echoing a value set by a load does not
    // start another load.
    if (text == m_benefitText)
        return;
    m_benefitText = text;
    emit benefitTextChanged();
    if (WalletPwdUtil::isValidWalletAddress(trimmedBenefit())) {
        initData();
        return;
    }
    takeTicket();   // a load still under way is for another address
    setLoadFailure({});
    // -2 shows "-", where -1 would show the loading text although no load is running.
    setIndexId(-2);
}

void ApplyFullNodeFirstController::activeForOtherAction()
{
    // Makes a load under way out of date first, so its reply cannot refill the fields cleared
    // below.
    takeTicket();
    setLoadFailure({});
    assignAndNotify(m_benefitText, QString(), &Self::benefitTextChanged);
    setIndexId(-2);
    assignAndNotify(m_isNodeEnabled, false, &Self::isNodeEnabledChanged);
    assignAndNotify(m_isApplied, false, &Self::isAppliedChanged);
    assignAndNotify(m_deviceProjectName, u"-"_s, &Self::deviceProjectNameChanged);
    setCredentialType(u"-"_s);
    setExpirationBlockHeight(0);
    // Stays set until finishLoad meets an enabled credential.
    assignAndNotify(m_isActiveForOther, true, &Self::isActiveForOtherChanged);
}

void ApplyFullNodeFirstController::setIndexId(qint64 id)
{
    // Both old values are read before the change, as they can change separately: 5 to 7 alters the
    // text but not hasIndex.
    const bool hadIndex = hasIndex();
    const QString shown = indexText();
    m_indexId = id;
    if (hasIndex() != hadIndex)
        emit hasIndexChanged();
    if (indexText() != shown)
        emit indexTextChanged();
}

void ApplyFullNodeFirstController::loadFailed(const QString &refusal)
{
    setLoadFailure(refusal.isEmpty() ? services().translator->translate(u"service_connection_error"_s) : refusal);
}

void ApplyFullNodeFirstController::setLoadFailure(const QString &text)
{
    // indexText depends on the failure too: at -1 a failure turns the loading text into "-", while
    // at 7 nothing changes and no signal goes out.
    const QString shown = indexText();
    assignAndNotify(m_loadFailure, text, &Self::loadFailureChanged);
    if (indexText() != shown)
        emit indexTextChanged();
}

void ApplyFullNodeFirstController::setCredentialType(const QString &type)
{
    // Compares the derived text, not the type, so two types that both read as short-term send no
    // signal.
    const QString shown = expirationText();
    m_credentialType = type;
    if (expirationText() != shown)
        emit expirationTextChanged();
}

void ApplyFullNodeFirstController::setExpirationBlockHeight(qint64 height)
{
    assignAndNotify(m_expirationBlockHeight, height, &Self::expirationHeightTextChanged);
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
    // Loads again on return, since the record may have changed during the later steps.
    services().navigator->open(u"/applyFullNodeSecond"_s, args.toArgs(), this,
                               [this](const QVariant &) { initData(); });
}
