/*
 * Keeps one process-wide address source and calls it anew for each address(), so nothing is
 * cached.
 */
#include "net/current_wallet.h"

namespace {
std::function<QString()> &source()
{
    static std::function<QString()> s;
    return s;
}
}

namespace CurrentWallet {

QString address()
{
    return source() ? source()() : QString();
}

void setAddressSource(std::function<QString()> s)
{
    source() = std::move(s);
}

}
