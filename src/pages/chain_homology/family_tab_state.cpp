#include "pages/chain_homology/family_tab_state.h"

// The base keeps only the model's address; the model is made just after it.
FamilyTabState::FamilyTabState(bool own, std::function<QString()> dayText, QObject *parent)
    : ListTabState(&m_rows, parent)
    , m_own(own)
    , m_rows([dayText = std::move(dayText)](const FamilyItem &item) { return FamilyRow::of(item, dayText()); }, this)
{
}

void FamilyTabState::setMembers(const QList<ChainHomologyListEntity::Data> &members)
{
    m_members = members;
    QList<FamilyItem> items;
    for (int i = 0; i < members.size(); ++i)
        items << FamilyItem{members.at(i), i + 1, m_own};
    m_rows.setRecords(items);
    finishLoad(true);
}
