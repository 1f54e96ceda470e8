#pragma once

#include <QString>

// The operator's texts and addresses the about and support pages show:
// the web sites' names, the community pages and the support mailbox.
// The web sites themselves are the active network's web-site base.
namespace OperatorLinks {

inline constexpr auto mainnetSiteText = "www.tovchain.io";
inline constexpr auto testnetSiteText = "www.kelnet.tovchain.io";
inline constexpr auto twitterText = "@TOVChain";
// On the operator's related site (the share-link host).
inline constexpr auto twitterPath = "/redirect?target=twitter";
inline constexpr auto telegramText = "t.me/tovchain";
inline constexpr auto telegramLink = "https://t.me/tovchain";
inline constexpr auto linktreeText = "linktr.ee/tovchain";
inline constexpr auto linktreeLink = "https://linktr.ee/tovchain";
inline constexpr auto supportEmail = "support@tovchain.io";

}
