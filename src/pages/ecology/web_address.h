#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

class Translator;

// The in-app browser's rules about addresses, kept free of any web view so
// they are tested as tables: the start address, origins, which pages the
// wallet shows, where a link may go, and the scripts it hands the view.
class WebAddress
{
public:
    // Where a link a page asks for may go.
    enum class LinkKind {
        Web,       // http(s): shown outside the wallet, in the system's browser
        Confirmed, // mailto: and tel: open outside after the user agrees
        Refused,   // anything else could start a local program
    };

    // The address a browser visit opens: the route's "url", or
    // `defaultPage` when there is none; a text that starts with neither
    // "http://" nor "https://" gets "https://" in front.
    static QString startAddress(const QVariantMap &arguments, const QString &defaultPage);
    // Whether text a user typed may go to the browser: an http(s) address,
    // or text without a scheme (a host, "host:port", words), which
    // startAddress completes. A local file, a script or another program's
    // scheme is refused before anything loads.
    static bool isTypedWebAddress(const QString &text);

    // Scheme, host and port of the address (a scheme's default port
    // dropped); empty for an address without a host.
    static QUrl originOf(const QUrl &url);
    // "https://host:port" as the user reads it in a prompt (an IPv6 host in
    // brackets).
    static QString originText(const QUrl &origin);
    // The host of an address in ASCII (punycode), at most kHostTextLength
    // characters: all of a page's address the wallet quotes in its own
    // messages.
    static QString hostText(const QUrl &url);
    static constexpr qsizetype kHostTextLength = 64;

    // Whether the wallet shows the page itself: https, or plain http on a
    // loopback host with a local chain's configuration only (a page on
    // plain http elsewhere could be altered on its way and then talk to the
    // wallet).
    static bool mayShow(const QUrl &url);
    // The one message for a page the wallet does not show, naming its host
    // only; every way into the browser says it before anything loads.
    static QString pageRefusedText(const QUrl &url, const Translator &translator);
    // Documents a frame makes without going anywhere (about:blank, about:srcdoc).
    static bool isBlankDocument(const QUrl &url);

    static LinkKind linkKind(const QUrl &url);
    // A mail or phone link reduced to its address or number: what else such
    // a link carries (attachments, a prepared text, dial parameters) is the
    // page's, not the user's.
    static QUrl bareLink(const QUrl &url);
    // Whether a navigation from `from` to `to` stays in the same document
    // (only the fragment changes): no new document comes of it.
    static bool isSameDocument(const QUrl &from, const QUrl &to);

    // The document-start script: window.messageHandlers with one function
    // per request name, each answering null (requests travel over the
    // console, not through these functions).
    static QString injectScript(const QStringList &names);
    // Main frame, page's world: the page's request lines (console text whose
    // first word holds "callBack") go to the wallet's world as the DOM event
    // kRequestEvent instead of the console. Requests travel so because the
    // engine does not say which frame wrote a console line, and a frame's
    // script may name any source for it.
    static QString requestLineScript();
    // Main frame, the wallet's world (with the web channel's client): tells
    // the wallet of each new document with an id, origin and whether its
    // agent cluster is its origin's alone, which the page's own scripts
    // cannot reach, and relays its request lines through the
    // channel object kChannelObject, tagged with both. Only request-shaped
    // lines the bridge would read (ConsoleLine::kMaxLength) pass, as many
    // a second as it hears from one origin: what the channel carries is
    // decoded on the wallet's UI thread, so nothing else may reach it.
    static QString requestRelayScript();
    // Main frame, page's world, before any of the page's scripts:
    // document.domain can no longer be set. A page that relaxed its domain
    // would let a frame of another port or subdomain reach its document,
    // and so write requests in its name.
    static QString fixedDomainScript();
    static inline const QString kRequestEvent = QStringLiteral("corvid-bridge-request");
    static inline const QString kChannelObject = QStringLiteral("corvidBridge");
    // Whether a console line has the shape of a request (the bridge's own
    // first test of a line).
    static bool isRequestShaped(const QString &line);
    // The script wrapped so that it runs only while the main frame still
    // shows `origin`: checked again inside the page, where no navigation
    // can come between the check and the run.
    static QString guardedScript(const QString &script, const QUrl &origin);
    // A script that sends the page to `url` as its own location would.
    static QString navigationScript(const QUrl &url);
    // Collects the page's icon addresses, in document order, in a world
    // the page's own scripts cannot reach.
    static QString faviconScript();
    // The first icon address that ends with ".png" or ".jpg" and belongs to
    // the page's own origin, one the wallet may show (https; a local
    // chain's loopback http), or "". The wallet's own image loader fetches
    // it later, outside the browser: no page names another host for it.
    static QString pickIcon(const QStringList &icons, const QUrl &pageOrigin);
};
