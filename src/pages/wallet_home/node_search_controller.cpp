/*
 * Reads the stored instances once at opening and filters that copy as the search text changes. A
 * pick is written to the store first, then passed to the session, and after a short pause
 * announced by a notice that makes the wallet home reload.
 */
#include "pages/wallet_home/node_search_controller.h"

#include "app/notice_util.h"
#include "pages/wallet_home/instance_page.h"
#include "screens/navigator.h"
#include "state/session.h"
#include "store/db_util.h"

#include "app/clock.h"
#include "core/async.h"

NodeSearchController::NodeSearchController(QObject *parent)
    : PageController(parent)
    , m_shown(&InstanceRow::of)
{
}

void NodeSearchController::onInit()
{
    // Without these services the list stays empty, so the range checks in changeSelectIndex and
    // openExplorer return before a service is used.
    if (!services().store || !services().session)
        return;
    const auto all = services().store->findAllInstanceList();
    m_instances = all ? *all : QList<InstanceListEntity>{};
    const QString current = services().session->instanceSymbol();
    // When no symbol matches the session's, the index keeps its starting value of 0.
    for (int i = 0; i < m_instances.size(); ++i) {
        if (m_instances.at(i).symbol == current) {
            m_selectIndex = i;
            break;
        }
    }
    emit selectIndexChanged();
    m_shown.setRecords(m_instances);
}

void NodeSearchController::setSearchText(const QString &text)
{
    if (text == m_field)
        return;
    m_field = text;
    emit searchTextChanged();
    searchTFHandle();
}

void NodeSearchController::searchTFHandle()
{
    const QString query = searchText().toUpper();
    if (query.isEmpty()) {
        m_shown.setRecords(m_instances);
        return;
    }
    QList<InstanceListEntity> rows;
    for (const InstanceListEntity &instance : std::as_const(m_instances)) {
        if (instance.appName.toUpper().contains(query) || instance.symbol.toUpper().contains(query))
            rows << instance;
    }
    m_shown.setRecords(rows);
}

void NodeSearchController::changeSelectIndex(int position)
{
    if (position < 0 || position >= m_shown.count())
        return;
    m_selectIndex = position;
    emit selectIndexChanged();
    const InstanceListEntity instance = m_shown.at(position);
    DBUtil *store = services().store;
    // If the store refuses the change, the session keeps its instance, no notice goes out and the
    // page stays open.
    if (!store->updateInstanceIsSelectedExceptId(instance.instanceId))
        return;
    // Read back from the store, so the session gets the instance that is now saved as current.
    if (const auto current = store->getCurrentInstance(); current && !current->isEmpty())
        services().session->setInstance(current->first());
    Async::on(this, services().clock->delay(PickNoticeDelayMs, this)).then([this] {
        NoticeUtil::send(EnumNoticeEventType::walletPageShow);
        // The user may have left during the pause; going back then would close whatever page is on
        // top instead. The notice is sent in either case, since the pick is already stored.
        if (!isClosed())
            services().navigator->back();
    });
}

void NodeSearchController::openExplorer(int row)
{
    if (row < 0 || row >= m_shown.count())
        return;
    InstancePage::open(*services().navigator, m_shown.at(row).instanceId);
}
