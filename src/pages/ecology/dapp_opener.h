#pragma once

#include "pages/ecology/dapp_entry.h"
#include "pages/ecology/dapp_links.h"

#include <QStringList>

class PageController;
struct EcologyMyFavEntity;

// What the catalogue, module and recents screens do with a tapped DApp:
// native screens for the app links, the browser for web addresses (writing
// the recent row once), a toast for anything refused; and the favourite
// toggle they share. Acts for the controller it is given (its services,
// and the context of what returns later).
class DappOpener
{
public:
    explicit DappOpener(PageController *owner);

    // Opens a native screen for an app link, refuses with a toast, or calls
    // openWeb for a web address. Consensus is left to the caller; returns
    // the target.
    DappLinks::Target dispatch(const QString &address, DappLinks::Scope scope,
                               const std::function<void()> &openWeb) const;

    // Writes the recent row of the entry once (an existing row keeps its
    // category), then opens the browser. A refused address opens nothing
    // and writes nothing; a row the store refuses stops before the browser.
    bool recordAndOpen(const DappEntry &entry, qint64 categoryId, const QString &categoryName) const;
    // The browser with {"url": address}, for an address the browser shows
    // (https; a local chain's loopback http); otherwise a toast says why.
    bool openWeb(const QString &address) const;
    void refuse() const;

    // Stored favourite ids, empty pieces kept (an unset key gives one).
    static QStringList readIds(const QString &stored);
    // Toggles the favourite state of the DApp by its id's presence in ids:
    // removes its text and every stored row, or appends it and stores row;
    // stores the list and toasts. True when it is a favourite now.
    bool toggleFavourite(QStringList &ids, const EcologyMyFavEntity &row) const;
    // Removes a favourite that the list holds; stores the list in any case.
    void removeFavourite(QStringList &ids, qint64 dappId) const;

private:
    void openCross() const;
    // A web address the browser shows; otherwise says why not.
    bool mayOpenWeb(const QString &address) const;

    PageController *m_owner;
};
