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

// Adds to the engine's features, beside any the environment already names
// (the engine reads one --enable-features).
void enableFeature(const char *name, const QByteArray &feature)
{
    static const QByteArray kSwitch = "--enable-features=";
    QByteArray value = qgetenv(name);
    const qsizetype at = value.indexOf(kSwitch);
    if (at < 0) {
        appendFlags(name, kSwitch + feature);
        return;
    }
    value.insert(at + kSwitch.size(), feature + ',');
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
    enableFeature("QTWEBENGINE_CHROMIUM_FLAGS", "OriginAgentClusterDefaultEnable");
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
