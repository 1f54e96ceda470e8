#include "state/session.h"

#include "app/global_data_sp.h"

Session::Session(QObject *parent)
    : QObject(parent)
{
}

Session *Session::instance()
{
    // Never destroyed: it must not outlive the application object as a
    // static QObject would, and controllers may read it until the end.
    static Session *session = new Session;
    return session;
}

void Session::setWallet(const CreateWalletEntity &wallet)
{
    // Every field counts (a rename or a backup flag is a change too).
    m_wallet = wallet;
    emit walletChanged();
}

void Session::setInstance(const InstanceListEntity &instance)
{
    m_instance = instance;
    emit instanceChanged();
}

void Session::setNetwork(const QString &network)
{
    if (m_network == network)
        return;
    m_network = network;
    emit networkChanged();
}

void Session::setBalancesHidden(bool hidden)
{
    if (m_balancesHidden == hidden)
        return;
    m_balancesHidden = hidden;
    emit balancesHiddenChanged();
}

CurrencySelectEntity Session::currency() const
{
    return GlobalDataSp::getCurrencySelect();
}

bool Session::chooseCurrency(const CurrencySelectEntity &currency)
{
    if (!GlobalDataSp::putCurrencySelect(currency))
        return false;
    emit currencyChanged();
    return true;
}

QString Session::currencySymbol() const
{
    const QString symbol = currency().currencySymbol;
    return symbol.isEmpty() ? QStringLiteral("$") : symbol;
}
