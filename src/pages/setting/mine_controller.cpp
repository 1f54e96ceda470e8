/*
 * Holds the selected wallet's name, address and unlock state for the header, and sends row taps to
 * their routes. These fields are filled in one place, queryWalletInfo, which runs at start and
 * again on each queryWalletName notice; copying and unlocking work on the values it read last.
 */
#include "pages/setting/mine_controller.h"

#include "app/notice_util.h"
#include "app/string_res.h"
#include "flows/address_unlock.h"
#include "flows/wallet_switcher.h"
#include "screens/navigator.h"
#include "store/db_util.h"
#include "ui/common_utils.h"

using namespace Qt::StringLiterals;

MineController::MineController(QObject *parent)
    : PageController(parent)
{
}

void MineController::onInit()
{
    NoticeUtil::addListener(EnumNoticeEventType::queryWalletName, this, [this](const QVariant &) {
        queryWalletInfo();
    });
    // The notice only reports later changes, so the first values are read here.
    queryWalletInfo();
}

void MineController::queryWalletInfo()
{
    const auto selected = services().store->getCreateWalletSelected();
    if (!selected || selected->isEmpty())
        return;
    const CreateWalletEntity &wallet = selected->constFirst();
    // walletType 0 is watch-only: "Savings" becomes "Savings [Watch]" in English. The suffix is
    // part of the field, so copyName copies it too.
    m_currentWalletName = wallet.walletType == 0 ? wallet.name + u" ["_s + StringRes::watch_wallet() + u"]"_s
                                                 : wallet.name;
    m_currentWalletId = wallet.id;
    m_currentWalletAddress = wallet.shownAddress();
    m_addressShown = wallet.addressProven();
    emit walletInfoChanged();
}

void MineController::copyName() const
{
    CommonUtils::copy(m_currentWalletName);
}

void MineController::copyAddress() const
{
    if (addressShown())
        CommonUtils::copy(m_currentWalletAddress);
}

void MineController::unlockAddress()
{
    // Does nothing once the address is shown; the id is that of the wallet read last.
    if (!addressShown())
        AddressUnlock::unlock(*this, m_currentWalletId);
}

void MineController::open(const QString &route, const QVariantMap &arguments)
{
    if (Navigator *navigator = services().navigator)
        navigator->open(route, arguments);
}

void MineController::openMessages() { open(u"/messagePage"_s); }

void MineController::manageWallets()
{
    // The navigator is dereferenced for the call, so both services are checked first.
    if (WalletSwitcher *switcher = services().walletSwitcher; switcher && services().navigator)
        switcher->openList(*services().navigator);
}

void MineController::openAddressBook() { open(u"/addressBook"_s, {{u"fromMine"_s, true}}); }
void MineController::inviteFriends() { open(u"/shareDownload"_s); }
void MineController::openGeneralSetting() { open(u"/generalSetting"_s); }
void MineController::openSupport() { open(u"/support"_s); }
void MineController::openAbout() { open(u"/AboutApplication"_s); }
