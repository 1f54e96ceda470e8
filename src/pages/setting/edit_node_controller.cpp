/*
 * Backs the form for adding, viewing, editing and deleting a network. onInit() fills the fields
 * and keeps a snapshot of them; the change methods update a field and its problem key as the user
 * types. save() checks the whole form, builds a normalised row and passes it to add() or
 * replace(), which test the name, write to the store, announce the new list and go back. When the
 * network concerned is the active one, the stored active name is updated too and the services are
 * reloaded.
 */
#include "pages/setting/edit_node_controller.h"

#include "app/notice_util.h"

#include "app/deploy_config.h"
#include "app/global_data_sp.h"
#include "app/notifier.h"
#include "app/translator.h"
#include "pages/setting/network_rules.h"
#include "screens/navigator.h"
#include "state/network_switch.h"
#include "store/db_util.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

using Self = EditNodeController;

namespace {
Q_LOGGING_CATEGORY(lcNetworkForm, "corvid.networks")

const QString kMainnet = u"Mainnet"_s;

DeployConfig::NetworkBases secondNetwork() { return DeployConfig::network(u"Kelnet"_s); }
}

EditNodeController::EditNodeController(QObject *parent)
    : PageController(parent)
{
}

void EditNodeController::onInit()
{
    const QVariantMap args = arguments();
    m_pageType = args.value(u"pageType"_s, u"edit"_s).toString();
    if (args.contains(u"model"_s)) {
        m_model = args.value(u"model"_s).value<NodeEntity>();
        // A non-empty title key marks a built-in network, whose name is shown translated. m_model
        // keeps the stored name, and later checks use that one.
        const QString key = NetworkRules::titleKey(m_model.networkName);
        assignAndNotify(m_name, key.isEmpty() ? m_model.networkName : services().translator->translate(key),
                        &Self::nameTextChanged);
        assignAndNotify(m_scan, m_model.scanUrl, &Self::scanTextChanged);
        assignAndNotify(m_node, m_model.nodeUrl, &Self::nodeTextChanged);
        assignAndNotify(m_service,
                        m_model.serviceUrl.isEmpty() ? DeployConfig::network(kMainnet).serviceUrl : m_model.serviceUrl,
                        &Self::serviceTextChanged);
        // An empty domain falls back by network: Mainnet gets its own, any other row gets the
        // second network's. An empty service link above falls back to Mainnet's in both cases.
        assignAndNotify(m_domain,
                        !m_model.domainUrl.isEmpty()           ? m_model.domainUrl
                        : m_model.networkName == kMainnet ? DeployConfig::network(kMainnet).domainUrl
                                                               : secondNetwork().domainUrl,
                        &Self::domainTextChanged);
    } else {
        assignAndNotify(m_service, secondNetwork().serviceUrl, &Self::serviceTextChanged);
        assignAndNotify(m_domain, secondNetwork().domainUrl, &Self::domainTextChanged);
    }
    // Taken after the defaults are filled in, so that replace() does not count them as edits.
    m_shown = form();
}

void EditNodeController::changeName(const QString &text)
{
    // A name cut to the limit is told even when it is the one stored, so
    // the field drops what went over.
    const QString kept = text.left(NetworkRules::MaxNameLength);
    // Returns early only if nothing changed and nothing was cut. With the name already at the
    // limit, one more character leaves m_name as it was, but the signal still goes out and the
    // field is reset.
    if (kept == m_name && kept == text)
        return;
    m_name = kept;
    emit nameTextChanged();
}

void EditNodeController::changeScan(const QString &text)
{
    setLink(m_scan, text, &Self::scanTextChanged, m_scanProblem, &Self::scanProblemChanged, &Self::isScanWrongChanged);
}

void EditNodeController::changeNode(const QString &text)
{
    setLink(m_node, text, &Self::nodeTextChanged, m_nodeProblem, &Self::nodeProblemChanged, &Self::isNodeWrongChanged);
}

void EditNodeController::changeService(const QString &text)
{
    setLink(m_service, text, &Self::serviceTextChanged, m_serviceProblem, &Self::serviceProblemChanged,
            &Self::isServiceWrongChanged);
}

void EditNodeController::changeDomain(const QString &text)
{
    setLink(m_domain, text, &Self::domainTextChanged, m_domainProblem, &Self::domainProblemChanged,
            &Self::isDomainWrongChanged);
}

void EditNodeController::setLink(QString &text, const QString &typed, Notify textChanged, QString &problem,
                                 Notify problemChanged, Notify wrongChanged)
{
    assignAndNotify(text, typed, textChanged);
    const bool wasWrong = !problem.isEmpty();
    const QString found = typed.isEmpty() ? QString() : NetworkRules::problemKey(NetworkRules::linkProblem(typed));
    // The wrong signal is for a flip between right and wrong. Was wrong and now empty: true ==
    // true, emitted. Was right and now a problem: false == false, emitted. One problem replacing
    // another changes the key alone.
    if (assignAndNotify(problem, found, problemChanged) && found.isEmpty() == wasWrong)
        emit(this->*wrongChanged)();
}

void EditNodeController::save()
{
    // The built-in networks follow the deployment configuration: never edited here.
    const bool builtIn = !NetworkRules::titleKey(m_model.networkName).isEmpty();
    // Adding is exempt from the built-in test, as it writes a new row and leaves m_model alone.
    if (m_pageType == u"view"_s || (m_pageType != u"add"_s && builtIn))
        return;
    // Must come before the row is built: the links below are dereferenced straight from
    // normalisedBase(), which relies on refusal() having turned away any that cannot be
    // normalised.
    if (const auto refused = NetworkRules::refusal(form())) {
        QVariantList texts;
        for (const QString &key : refused->argumentKeys)
            texts << services().translator->translate(key);
        services().notifier->toast(services().translator->translate(refused->key, texts));
        return;
    }
    NodeEntity row;
    // The id ties the update to the stored row and lets the name check tell that row from the
    // others, so saving under an unchanged name is possible.
    if (m_pageType != u"add"_s)
        row.id = m_model.id;
    row.networkName = m_name.trimmed();
    row.selectNode = row.networkName;
    row.scanUrl = *NetworkRules::normalisedBase(m_scan);
    row.nodeUrl = *NetworkRules::normalisedBase(m_node);
    // Service and domain may be left blank and then get the second network's links; scan and node
    // have no such default here.
    row.serviceUrl = m_service.trimmed().isEmpty() ? secondNetwork().serviceUrl : *NetworkRules::normalisedBase(m_service);
    row.domainUrl = m_domain.trimmed().isEmpty() ? secondNetwork().domainUrl : *NetworkRules::normalisedBase(m_domain);

    if (m_pageType == u"add"_s)
        add(std::move(row));
    else
        replace(std::move(row));
}

void EditNodeController::add(NodeEntity row)
{
    // If the name is taken or the write fails, the page stays open with the typed texts.
    if (!hasFreeName(row))
        return;
    if (const auto put = services().store->putNodeNetwork(row); !put) {
        qCWarning(lcNetworkForm).noquote() << "The network was not stored:" << put.error().detail;
        return;
    }
    NoticeUtil::send(EnumNoticeEventType::networkListChanged);
    toastKey(u"node_added_successfully"_s);
    services().navigator->back();
}

void EditNodeController::replace(NodeEntity row)
{
    // Nothing typed since the form opened (its filled-in defaults included).
    if (form() == m_shown) {
        services().navigator->back();
        return;
    }
    if (!hasFreeName(row))
        return;
    if (const auto updated = services().store->updateNodeNetwork(row); !updated) {
        qCWarning(lcNetworkForm).noquote() << "The network was not changed:" << updated.error().detail;
        return;
    }
    toastKey(u"node_modified_successfully"_s);
    NoticeUtil::send(EnumNoticeEventType::networkListChanged);
    // The active network is recorded by name, so the comparison needs the old name from m_model,
    // not the one just typed.
    if (m_model.networkName == GlobalDataSp::getCurrentNodeNetwork()) {
        // Renaming keeps the network active under its new name.
        GlobalDataSp::putCurrentNodeNetwork(row.networkName);
        const NetworkRules::Form typed = form();
        // Compares the raw texts with those the form opened with. A pure rename gives false; an
        // edit to any of the four links gives true.
        const bool linksChanged = typed.domain != m_shown.domain || typed.scan != m_shown.scan
                                  || typed.node != m_shown.node || typed.service != m_shown.service;
        NetworkSwitch::reloadActive(linksChanged);
    }
    services().navigator->back();
}

void EditNodeController::clearNode()
{
    if (m_pageType != u"edit"_s || !NetworkRules::titleKey(m_model.networkName).isEmpty())
        return;   // built-in networks are never deleted
    if (!services().store->deleteNodeById(m_model.id))
        return;
    if (m_model.networkName == GlobalDataSp::getCurrentNodeNetwork()) {
        // The active name must not point to a deleted row, so Mainnet takes over. Its links
        // replace those of the deleted network, hence the true.
        GlobalDataSp::putCurrentNodeNetwork(kMainnet);
        NetworkSwitch::reloadActive(true);
    }
    NoticeUtil::send(EnumNoticeEventType::networkListChanged);
    toastKey(u"node_deleted_successfully"_s);
    services().navigator->back();
}

bool EditNodeController::hasFreeName(const NodeEntity &row) const
{
    const auto stored = services().store->getAllNodeList();
    // An unread list counts as a name that is not free: nothing is written when uniqueness cannot
    // be checked.
    if (!stored) {
        qCWarning(lcNetworkForm).noquote() << "The networks were not read:" << stored.error().detail;
        return false;
    }
    if (!NetworkRules::isFreeName(row.networkName, *stored, row.id)) {
        toastKey(u"net_already_exist"_s);
        return false;
    }
    return true;
}

// The order must match the members of Form: they are all texts, so a swap would compile and go
// unnoticed.
NetworkRules::Form EditNodeController::form() const { return {m_name, m_domain, m_scan, m_node, m_service}; }

void EditNodeController::toastKey(const QString &key) const { services().notifier->toastKey(key); }
