#pragma once

#include "state/list_load.h"

#include <QAbstractItemModel>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// One list of a tabbed screen as its view reads it: the rows, how their load
// stands and whether more rows wait behind the end. The rows' model belongs
// to the area's own tab class, which derives from this and says when a load
// starts and ends; this class holds no row type, so QML's compiled bindings
// know it as the base of every such tab.
class ListTabState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by a screen's controller")
    Q_PROPERTY(QAbstractItemModel *rows READ rowModel CONSTANT)
    // A load ever gave rows (even none).
    Q_PROPERTY(bool loaded READ isLoaded NOTIFY loadChanged)
    // A load runs (the pull-down indicator turns until it ends).
    Q_PROPERTY(bool refreshing READ isRefreshing NOTIFY loadChanged)
    // The last load failed and no load ever came: a retry is offered.
    Q_PROPERTY(bool loadFailed READ loadFailed NOTIFY loadChanged)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY pagesChanged)

public:
    // `rows` stays the deriving class's; it only has to outlive this base.
    ListTabState(QAbstractItemModel *rows, QObject *parent);

    QAbstractItemModel *rowModel() const { return m_rowModel; }
    bool isLoaded() const { return m_load.loaded; }
    bool isRefreshing() const { return m_load.running; }
    bool loadFailed() const { return m_load.failed && !m_load.loaded; }
    bool hasMore() const { return m_hasMore; }

    // A load starts; it ends with finishLoad.
    void startLoad();
    // The load ended; a failed one leaves the rows shown.
    void finishLoad(bool ok);

signals:
    void loadChanged();
    void pagesChanged();

protected:
    void setHasMore(bool hasMore);

private:
    QAbstractItemModel *m_rowModel;
    ListLoad m_load;
    bool m_hasMore = false;
};
