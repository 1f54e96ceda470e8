#pragma once

#include <QString>
#include <functional>

// The address of the process's current wallet, as far as service records
// need it (the direction of a transfer row). The shell installs the source
// that reads its current wallet; until then it is the blank wallet's empty
// address.
namespace CurrentWallet {
QString address();
void setAddressSource(std::function<QString()> source);
}
