/*
 * Pages the node servers of four tabs independently. Each tab object holds its own page number,
 * rows and loading flags; this class moves that state on, asks the service for the page it names,
 * and hands the answer back through take or fail.
 */
#include "pages/node/node_list_controller.h"

#include "core/async.h"
#include "net/apis.h"
#include "ui/common_utils.h"

using namespace Qt::StringLiterals;

NodeListController::NodeListController(QObject *parent)
    : PageController(parent)
{
    for (auto &tab : m_tabs)
        tab = new NodeServerTab(this);
}

void NodeListController::onInit()
{
    for (int tab = 0; tab < kTabs; ++tab)
        getNodeServerList(tab);
}

QStringList NodeListController::tabTitles()
{
    return {u"node_server_tab1"_s, u"node_server_tab2"_s, u"node_server_tab3"_s, u"node_server_tab4"_s};
}

NodeServerTab *NodeListController::tab(int index) const { return m_tabs.at(std::size_t(tabNumber(index))); }

void NodeListController::getNodeServerList(int index)
{
    // Must come before ask, which reads the page number startFirst sets to 1.
    tab(index)->startFirst();
    ask(tabNumber(index));
}

void NodeListController::onLoadNodeServerList(int index)
{
    if (!tab(index)->canLoadMore())
        return;
    tab(index)->startMore();
    ask(tabNumber(index));
}

// The tab's current page; the ticket of the tab's lane drops an answer a
// newer question of that tab has overtaken.
void NodeListController::ask(int number)
{
    NodeServerTab *state = m_tabs.at(std::size_t(number));
    // The tab number is the lane, so reloading one tab does not drop the answers of the other
    // three.
    const Ticket ticket = takeTicket(number);
    // The first tab's first page opens the page under the loading view.
    const BusyHold view = number == 0 && state->pageIndex() == 1 ? holdLoadingView() : BusyHold();
    // The callback captures view without using it, so the hold lives as long as the callback does.
    Async::on(this, Apis::getMergeMinerList(number, state->pageIndex()))
        .then([state, ticket, view](const NetResult<NodeServerEntity> &page) {
            if (!ticket.isCurrent())
                return;
            if (page.ok())
                state->take(page.value().content.value_or(QList<NodeServerEntity::Content>()));
            else
                state->fail();   // the service call has told the user
        });
}

void NodeListController::updateSelectIndex(int index)
{
    if (index == m_selectIndex)
        return;
    m_selectIndex = index;
    emit selectIndexChanged();
}

void NodeListController::copyAddress(int index, int row, bool miner) const
{
    const auto &rows = tab(index)->rows();
    // tab() maps a bad index to tab 0, but a row out of range is ignored.
    if (row < 0 || row >= rows.count())
        return;
    const QString address = (miner ? rows.at(row).minerAddress : rows.at(row).walletAddress).value_or(QString());
    if (!address.isEmpty())
        CommonUtils::copy(address);
}
