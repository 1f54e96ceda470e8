#pragma once

#include <QString>

// Where a directory address leads. Addresses come from outside, so only
// the fixed app links open native screens and only http(s) addresses with
// a host open in the browser; anything else (another scheme, a local path,
// an empty address) is refused, never handed on.
namespace DappLinks {

enum class Target { TovScan, Cross, Vote, FullNode, Consensus, Web, Refused };

// Which app links a list knows: the catalogue all five, the module and
// recents screens the first three, the recents strip none.
enum class Scope { AllLinks, FirstThree, WebOnly };

Target classify(const QString &address, Scope scope);

// "TOV Chain" for the chain's own DApps, else the address's host (empty
// when it has none).
QString providerOf(const QString &address);

}
