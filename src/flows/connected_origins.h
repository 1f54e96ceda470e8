#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

// The origin a request is bound to: scheme, host and port of the page's
// main frame, compared and shown in one normal form.
namespace BridgeOrigin {

// scheme://host:port, lower case, the host in its ASCII form (an
// international name as "xn--…"), the port always written (a default one
// included), so equal origins give equal texts; "" for no origin. Every
// dialog, toast and list that names an origin shows this text.
QString key(const QUrl &origin);
// Whether pages of the origin may ask the wallet anything: https, or, with a
// local chain's configuration only, plain http on a loopback host.
bool isTrusted(const QUrl &origin);

}

// The origins the user connected to a wallet, kept per wallet address in the
// settings store. Connecting (with the password) adds one; wallet
// management lists and removes them. Keys stored in an older form (an
// international host in Unicode) are rewritten in today's on first read.
namespace ConnectedOrigins {

QStringList of(const QString &walletAddress);
bool contains(const QString &walletAddress, const QUrl &origin);
bool add(const QString &walletAddress, const QUrl &origin);
bool remove(const QString &walletAddress, const QString &originKey);
// Forgets every origin of the wallet (it was deleted).
bool forget(const QString &walletAddress);

}

// Wallets a page had the wallet create or restore: the origin that asked,
// kept per wallet address in the settings store (the wallet's stored row
// and back-ups stay as they are), which wallet management shows.
namespace PageWallets {

// The origin's key, or "" for a wallet no page made (one kept in an older
// form is rewritten once).
QString madeBy(const QString &walletAddress);
bool remember(const QString &walletAddress, const QUrl &origin);
// Forgets the wallet (it was deleted).
bool forget(const QString &walletAddress);
// The name a page's wallet is stored under: the one the page asked for, or
// with " (2)", " (3)"… after it while another wallet's name reads the same
// (case, spacing, marks, compatibility forms and look-alike letters of
// other scripts aside: NameSkeleton), so it never passes for one of the
// user's.
QString freeName(const QString &wanted, const QStringList &taken);

}
