#pragma once

#include <QFuture>
#include <QString>
#include <QUrl>

// What the bridge needs from the browser that shows the page: the origin of
// its main frame, a way to run a reply in it, and the browser's own link
// handling. Every call names the origin it is meant for; the host acts only
// while its main frame still shows that origin.
class BridgeHost
{
public:
    virtual ~BridgeHost() = default;
    virtual QUrl currentOrigin() const = 0;                                 // main frame's origin now (scheme, host, port)
    // Whether a question of the browser's own (a permission, a link to open
    // outside) is before the user now: nothing else of the page's may be.
    virtual bool promptOpen() const = 0;
    // Whether something of the wallet's own is over the page (a sheet, the
    // menu, the wallet switcher, another screen): nothing of the page's may
    // come over it.
    virtual bool pageCovered() const = 0;
    virtual void runScript(const QString &script, const QUrl &origin) = 0;  // the host runs it only if origin is still current
    // The browser's link policy (requests 5, 6, 11): true once the link is
    // handed to the system, false when it was refused or the user declined
    // (a decline the host counts as a refusal: PageBridge::noteUserRefusal).
    virtual QFuture<bool> openLink(const QUrl &url, const QUrl &origin) = 0;
    // Request 16 (redirect): the page goes there itself, as with its own
    // location, never as a load of the wallet's.
    virtual void loadInPage(const QUrl &url, const QUrl &origin) = 0;
};
