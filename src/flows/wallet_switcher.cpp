/*
 * Passes requests on as signals; listOpened() goes out only when the navigator's open() returns
 * true, so after the page.
 */
#include "flows/wallet_switcher.h"

#include "screens/navigator.h"

using namespace Qt::StringLiterals;

WalletSwitcher::WalletSwitcher(QObject *parent)
    : QObject(parent)
{
}

void WalletSwitcher::openList(Navigator &navigator)
{
    if (navigator.open(ListRoute, {{u"isFromMine"_s, true}}))
        emit listOpened();
}

void WalletSwitcher::showSheet()
{
    emit sheetRequested();
}
