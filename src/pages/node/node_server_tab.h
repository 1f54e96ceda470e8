#pragma once

#include "net/models/node_server_entity.h"
#include "pages/node/node_server_row.h"
#include "state/record_list_model.h"

#include <QAbstractItemModel>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// One tab of the node list: the servers of the pages read so far, in
// order, and where its paging stands. A page of fewer than kFullPage rows
// is the last. One page is asked for at a time.
class NodeServerTab : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by NodeListController")
    Q_PROPERTY(QAbstractItemModel *rows READ rowModel CONSTANT)
    Q_PROPERTY(bool loaded READ isLoaded NOTIFY stateChanged)
    Q_PROPERTY(bool loading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(bool noMore READ noMore NOTIFY stateChanged)
    // The last load-more failed; the next pull-up asks the same page again.
    Q_PROPERTY(bool moreFailed READ moreFailed NOTIFY stateChanged)

public:
    static constexpr int kFullPage = 20;

    explicit NodeServerTab(QObject *parent = nullptr);

    const RecordListModel<NodeServerEntity::Content> &rows() const { return m_rows; }
    QAbstractItemModel *rowModel() { return &m_rows; }
    bool isLoaded() const { return m_loaded; }
    bool isLoading() const { return m_loading; }
    bool noMore() const { return m_noMore; }
    bool moreFailed() const { return m_moreFailed; }
    int pageIndex() const { return m_pageIndex; }
    // A load-more may start: the first page came, it was not the last, and
    // no page is on its way.
    bool canLoadMore() const { return m_loaded && !m_noMore && !m_loading; }

    // The first page is asked for; its answer replaces the rows.
    void startFirst();
    // The next page is asked for (the page number moves on first).
    void startMore();
    // A page's servers came: appended.
    void take(const QList<NodeServerEntity::Content> &servers);
    // The page asked for did not come: the rows stay, and a failed next
    // page is asked for again at the next pull-up.
    void fail();

signals:
    void stateChanged();

private:
    RecordListModel<NodeServerEntity::Content> m_rows;
    int m_pageIndex = 1;
    bool m_loaded = false;
    bool m_loading = false;
    bool m_noMore = false;
    bool m_moreFailed = false;
};
