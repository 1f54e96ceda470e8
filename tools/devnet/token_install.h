#pragma once

#include "ledger.h"

#include <cstdint>
#include <string>

// Token deployment on the simulated chain: a transaction of event
// TOKEN_INSTALL on the application chain (instance 0) to "INSTANCE" pays
// the deployment price and, once settled, creates the token its context
// describes, with its whole supply on the owner's balance there.
namespace TokenInstall {

constexpr std::int64_t kInstance = 0;
constexpr std::int64_t kGas = 1000000;   // 0.001 TOVC, as the native instance
// The oracle method that announces the deployment price, in TOVC.
constexpr const char *kPriceEndpoint = "oracle.getCalcDeployTovcPrice";

bool isInstall(const ChainTx &tx);

// The body's hash: "0x" and the hex of BLAKE2b-256 of
// Token{body="<the body's compact JSON with a null hash, quoted>"}.
std::string hashOf(const Json &body);

// The explorer's token list: the fixture's list with the deployed tokens after it.
Json withDeployed(Json list, const Ledger &ledger);

}
