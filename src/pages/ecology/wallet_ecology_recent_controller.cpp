/*
 * Lists the stored recents and lets the page open one or toggle its favourite mark. Rows and marks
 * both come from local storage, read in initData; the page matches them through m_favIdList, which
 * toggleFavourite is given along with the record.
 */
#include "pages/ecology/wallet_ecology_recent_controller.h"

#include "app/global_data_sp.h"
#include "store/db_util.h"
#include "store/entities/ecology_my_fav_entity.h"

WalletEcologyRecentController::WalletEcologyRecentController(QObject *parent)
    : PageController(parent)
{
}

void WalletEcologyRecentController::onInit()
{
    initData();
}

void WalletEcologyRecentController::initData()
{
    m_favIdList = DappOpener::readIds(GlobalDataSp::getDappFavIdListStr());
    emit favIdListChanged();
    const auto recents = services().store->getAllEcologyDappRecentEntity();
    // A failed read shows the same empty list as a store without recents.
    m_recentList.setRecords(recents ? *recents : QList<EcologyRecentEntity>());
}

void WalletEcologyRecentController::favAction(int index)
{
    if (index < 0 || index >= m_recentList.count())
        return;
    const EcologyRecentEntity &recent = m_recentList.at(index);
    // The favourite is built from the recent's own fields, so no catalogue request is needed to
    // mark it.
    EcologyMyFavEntity favourite;
    favourite.categoryId = recent.categoryId;
    favourite.categoryName = recent.categoryName;
    favourite.dappId = recent.dappId;
    favourite.name = recent.name;
    favourite.descText = recent.descText;
    favourite.dappUrl = recent.dappUrl;
    favourite.iconUrl = recent.iconUrl;
    favourite.isCommend = recent.isCommend;
    favourite.isHot = recent.isHot;
    m_opener.toggleFavourite(m_favIdList, favourite);
    emit favIdListChanged();
}

void WalletEcologyRecentController::openEntry(int index)
{
    if (index < 0 || index >= m_recentList.count())
        return;
    // Taken by value, so the callback doesn't depend on the row staying in the list.
    const QString address = m_recentList.at(index).dappUrl;
    m_opener.dispatch(address, DappLinks::Scope::FirstThree, [this, address] { m_opener.openWeb(address); });
}
