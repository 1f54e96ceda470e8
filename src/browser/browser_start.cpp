#include "browser/browser_start.h"

#include "pages/ecology/web_view_controller.h"

#include <QByteArray>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <unistd.h>

Q_IMPORT_QML_PLUGIN(Corvid_BrowserPlugin)

namespace {

void appendFlags(const char *name, const QByteArray &flags)
{
    QByteArray value = qgetenv(name);
    if (!value.isEmpty())
        value += ' ';
    qputenv(name, value + flags);
}

// Adds a feature to the engine's list `list` ("--enable-features=" or
// "--disable-features="), beside any the environment already names there
// (the engine reads one of each).
void listFeature(const char *name, const QByteArray &list, const QByteArray &feature)
{
    QByteArray value = qgetenv(name);
    const qsizetype at = value.indexOf(list);
    if (at < 0) {
        appendFlags(name, list + feature);
        return;
    }
    value.insert(at + list.size(), feature + ',');
    qputenv(name, value);
}

}

void BrowserStart::prepare()
{
    // The wallet's browser shows pages; the engine's own traffic (updates,
    // sync, safe-browsing lists) is none of its business, and on a closed
    // network it would stall on it.
    appendFlags("QTWEBENGINE_CHROMIUM_FLAGS",
                "--disable-background-networking --disable-component-update --disable-sync");
    // Pages are in origin-keyed agent clusters, where document.domain's
    // setter does nothing, in every frame: a frame of another port or
    // subdomain can never reach a page's document, however either of them
    // gets at the setter (a fresh about:blank child keeps the engine's own).
    listFeature("QTWEBENGINE_CHROMIUM_FLAGS", "--enable-features=", "OriginAgentClusterDefaultEnable");
    // What pages store stays within the wallet's limit for one site
    // (WebViewController::siteStorageLimit), measured on the profile's disk.
    // No WebSQL, which the engine deprecates: openDatabase throws. Its
    // databases lie where the wallet can neither tell whose they are nor
    // clear them by origin.
    listFeature("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-features=", "kWebSQLAccess");
    // Local and session storage reach the disk a second after a page
    // writes, where the wallet measures them, instead of when the engine's
    // rate allows: minutes later for a page that writes much, often only as
    // the wallet quits.
    appendFlags("QTWEBENGINE_CHROMIUM_FLAGS", "--enable-aggressive-domstorage-flushing");
    // On Linux the engine keeps a page's content from screen readers unless
    // asked; the wallet's users read DApps too.
    if (!qEnvironmentVariableIsSet("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY"))
        qputenv("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY", "1");
    // Chromium refuses its sandbox to root (CI runs so); everyone else keeps it.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QtWebEngineQuick::initialize();
    WebViewController::setWebViewSource(QUrl(QStringLiteral("qrc:/qt/qml/Corvid/Browser/BrowserView.qml")));
}
