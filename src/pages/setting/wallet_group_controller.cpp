/*
 * Shows the wallet groups and keeps their counts fresh: the list is read, each group is recounted
 * in the store, and the list is read again to fill the model. The same pass runs on opening and
 * after the add or edit page reports back.
 */
#include "pages/setting/wallet_group_controller.h"

#include "app/global_define.h"
#include "screens/navigator.h"
#include "store/db_util.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace {
Q_LOGGING_CATEGORY(lcGroups, "corvid.groups")
}

WalletGroupController::WalletGroupController(QObject *parent)
    : PageController(parent)
    , m_groupList(
          [](const WalletGroupEntity &group) {
              return GroupRow{group.groupName + u" ("_s + QString::number(group.walletCount) + u")"_s,
                              group.groupName != GlobalDefine::getDefaultGroupName()};
          },
          this)
{
}

void WalletGroupController::onInit() { initCurrentWalletInfo(); }

void WalletGroupController::initCurrentWalletInfo()
{
    DBUtil &store = *services().store;
    const auto groups = store.findAllWalletGroupEntity();
    if (!groups) {
        qCWarning(lcGroups).noquote() << "The groups were not read:" << groups.error().detail;
        return;
    }
    for (const WalletGroupEntity &group : *groups) {
        // One failed recount is logged and the loop goes on, so that group may show its older
        // count.
        if (const auto counted = store.updateGroupWalletCountById(group.id); !counted)
            qCWarning(lcGroups).noquote() << "A group was not recounted:" << counted.error().detail;
    }
    // The first read holds the counts from before the recount, so the rows must come from a second
    // one.
    const auto recounted = store.findAllWalletGroupEntity();
    if (recounted)
        m_groupList.setRecords(*recounted);
}

void WalletGroupController::openAddGroup()
{
    services().navigator->open(u"/addWalletGroup"_s, {}, this, [this](const QVariant &) { initCurrentWalletInfo(); });
}

void WalletGroupController::openEditGroup(int row)
{
    // A row from QML may be out of range, and at() must not be given a bad index.
    if (row < 0 || row >= groupList().size())
        return;
    services().navigator->open(u"/editWalletGroup"_s, {{u"model"_s, QVariant::fromValue(groupList().at(row))}}, this,
                               [this](const QVariant &) { initCurrentWalletInfo(); });
}
