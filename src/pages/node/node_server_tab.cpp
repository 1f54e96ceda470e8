/*
 * Holds one tab's rows and paging state. A start call sets the page number and must be followed by
 * take or fail, which end the loading.
 */
#include "pages/node/node_server_tab.h"

NodeServerTab::NodeServerTab(QObject *parent)
    : QObject(parent)
    , m_rows(&NodeServerRow::of, this)
{
}

void NodeServerTab::startFirst()
{
    m_pageIndex = 1;
    m_loading = true;
    m_moreFailed = false;
    emit stateChanged();
}

void NodeServerTab::startMore()
{
    ++m_pageIndex;
    m_loading = true;
    m_moreFailed = false;
    emit stateChanged();
}

void NodeServerTab::take(const QList<NodeServerEntity::Content> &servers)
{
    if (m_pageIndex == 1)
        m_rows.setRecords(servers);
    else
        m_rows.append(servers);
    m_loaded = true;
    m_loading = false;
    // A full page may still be the last one; the next question then brings an empty page, which
    // sets this.
    m_noMore = servers.size() < kFullPage;
    emit stateChanged();
}

void NodeServerTab::fail()
{
    if (m_pageIndex > 1) {
        // Steps back so the next startMore asks for the same page again: 3 fails, the index
        // returns to 2, and 3 is asked.
        --m_pageIndex;
        m_moreFailed = true;
    } else {
        // Nothing came: the tab shows it is empty until the page opens again.
        m_loaded = true;
        m_noMore = true;
    }
    m_loading = false;
    emit stateChanged();
}
