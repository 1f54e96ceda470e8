/*
 * Fetches one catalogue module by the id in the page's arguments and gives the page its name,
 * description and DApps. onInit stores the id before initData builds the request from it, so a
 * later retry asks for the same module. Name, description and rows are replaced together once an
 * answer has been parsed; a failed request or unreadable body leaves them as they were and only
 * raises the failed flag.
 */
#include "pages/ecology/wallet_ecology_hot_more_controller.h"

#include "core/async.h"
#include "net/apis.h"
#include "pages/ecology/ecology_dapp_module_list_entity.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace {
Q_LOGGING_CATEGORY(lcModule, "corvid.ecology.module")
}

WalletEcologyHotMoreController::WalletEcologyHotMoreController(QObject *parent)
    : PageController(parent)
{
}

void WalletEcologyHotMoreController::onInit()
{
    // A missing or non-numeric id becomes 0, and the request is still sent with it.
    m_id = arguments().value(u"id"_s).toLongLong();
    initData();
}

void WalletEcologyHotMoreController::initData()
{
    setLoadState(true, false);
    const BusyHold hold = holdLoadingView();
    Async::on(this, Apis::getNewsDappModuleDappList(m_id)).then([this, hold](const NetResult<Json> &answer) {
        if (!answer.ok()) {
            setLoadState(false, true);
            return;
        }
        EcologyDappModuleListEntity module;
        try {
            module = EcologyDappModuleListEntity::fromJson(answer.value());
        } catch (const JsonTypeError &error) {
            qCWarning(lcModule) << "module unreadable:" << error.what();
            setLoadState(false, true);
            return;
        }
        // An answer without data counts as loaded: it empties both texts and the list.
        m_name = module.data ? module.data->name.value_or(QString()) : QString();
        m_desc = module.data ? module.data->descText.value_or(QString()) : QString();
        m_dappList.setRecords(module.data ? QList<DappEntry>(module.data->dappList) : QList<DappEntry>());
        emit moduleChanged();
        setLoadState(false, false);
    });
}

void WalletEcologyHotMoreController::setLoadState(bool loading, bool failed)
{
    m_loading = loading;
    m_loadFailed = failed;
    emit loadStateChanged();
}

void WalletEcologyHotMoreController::openEntry(int index)
{
    if (index < 0 || index >= m_dappList.count())
        return;
    // Copied so that the callback keeps its own entry even if a reload replaces the records.
    const DappModuleListItem item = m_dappList.at(index);
    m_opener.dispatch(item.dappUrl.value_or(QString()), DappLinks::Scope::FirstThree,
                      [this, item] { m_opener.recordAndOpen(item, m_id, m_name); });
}
