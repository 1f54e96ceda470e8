#pragma once

#include "kit/list_tab_state.h"
#include "pages/chain_homology/family_row.h"
#include "state/record_list_model.h"

#include <functional>

// One tab of the family list: the memberships the node gave, all shown.
class FamilyTabState : public ListTabState
{
    Q_OBJECT

public:
    FamilyTabState(bool own, std::function<QString()> dayText, QObject *parent);

    RecordListModel<FamilyItem> &rows() { return m_rows; }
    const QList<ChainHomologyListEntity::Data> &members() const { return m_members; }

    // A new list from the node, in its order; it ends the load.
    void setMembers(const QList<ChainHomologyListEntity::Data> &members);
    // The load failed: the rows shown stay.
    void failLoad() { finishLoad(false); }

private:
    bool m_own;
    QList<ChainHomologyListEntity::Data> m_members;
    RecordListModel<FamilyItem> m_rows;
};
