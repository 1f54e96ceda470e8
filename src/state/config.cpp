/*
 * Holds the first route in a function-local static and forwards the current wallet and instance to
 * the Session singleton, keeping no copy of either here.
 */
#include "state/config.h"

#include "state/session.h"

namespace {

QString &initialRouteStorage()
{
    // Built on first use, so it is ready even for a call made during static initialisation.
    static QString route = QStringLiteral("/WelcomePage");
    return route;
}

}

QString Config::initialRoute() { return initialRouteStorage(); }
void Config::setInitialRoute(const QString &route) { initialRouteStorage() = route; }

const CreateWalletEntity &Config::currentWalletEntity() { return Session::instance()->wallet(); }
void Config::setCurrentWalletEntity(const CreateWalletEntity &wallet) { Session::instance()->setWallet(wallet); }
const InstanceListEntity &Config::currentInstance() { return Session::instance()->instanceRecord(); }
void Config::setCurrentInstance(const InstanceListEntity &instance) { Session::instance()->setInstance(instance); }
