#pragma once

#include "pages/chain_homology/family_row.h"
#include "state/record_list_model.h"

#include <QAbstractItemModel>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

// One tab of the family list: the memberships the node gave, all shown.
class FamilyTabState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by ChainHomologyHistoryController")
    Q_PROPERTY(QAbstractItemModel *rows READ rowModel CONSTANT)
    Q_PROPERTY(bool loaded READ isLoaded NOTIFY loadedChanged)

public:
    FamilyTabState(bool own, std::function<QString()> dayText, QObject *parent);

    RecordListModel<FamilyItem> &rows() { return m_rows; }
    QAbstractItemModel *rowModel() { return &m_rows; }
    bool isLoaded() const { return m_loaded; }
    const QList<ChainHomologyListEntity::Data> &members() const { return m_members; }

    // A new list from the node, in its order.
    void setMembers(const QList<ChainHomologyListEntity::Data> &members);

signals:
    void loadedChanged();

private:
    bool m_own;
    QList<ChainHomologyListEntity::Data> m_members;
    RecordListModel<FamilyItem> m_rows;
    bool m_loaded = false;
};
