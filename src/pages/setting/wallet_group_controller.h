#pragma once

#include "screens/page_controller.h"
#include "state/record_list_model.h"
#include "store/entities/wallet_group_entity.h"

#include <QtQml/qqmlregistration.h>

// The wallet groups ("/walletGroup"): every group with its wallet count,
// recounted from the stored wallets each time the list loads. A group not
// named like the default group offers "Modify".
class WalletGroupController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the controller registry")
    Q_PROPERTY(QObject *groupList READ groupListModel CONSTANT)

public:
    // A group as its card shows it.
    struct GroupRow
    {
        QString titleText;   // "Work (3)"
        bool showModify = false;

        static constexpr auto roles()
        {
            return std::make_tuple(field("titleText", &GroupRow::titleText),
                                   field("showModify", &GroupRow::showModify));
        }
    };

    explicit WalletGroupController(QObject *parent = nullptr);

    QObject *groupListModel() { return &m_groupList; }
    const QList<WalletGroupEntity> &groupList() const { return m_groupList.records(); }

    // Recounts every group, then reloads the list.
    void initCurrentWalletInfo();
    Q_INVOKABLE void openAddGroup();
    Q_INVOKABLE void openEditGroup(int row);

protected:
    void onInit() override;

private:
    RecordListModel<WalletGroupEntity> m_groupList;
};
