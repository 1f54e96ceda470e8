/*
 * Sorts addresses by scheme, host and origin, and writes the JavaScript the controller hands to
 * the web view. Nothing is kept between calls, so results depend on the arguments, the constants
 * and the deployment configuration. The origin that originOf reduces an address to is the common
 * measure: scripts are guarded by it and icons compared with it. The request scripts work as a
 * pair: one turns a matching console line into a DOM event in the page's world, the other hears
 * that event and passes the line over the web channel.
 */
#include "pages/ecology/web_address.h"

#include "app/deploy_config.h"
#include "app/translator.h"
#include "bridge/page_bridge.h"
#include "bridge/wallet_connect_entity.h"

#include <QJsonDocument>
#include <QJsonValue>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// For other schemes -1 is also what QUrl::port() gives when an address names no port, so originOf
// then sees no difference and sets none.
int defaultPort(const QString &scheme)
{
    if (scheme == u"https")
        return 443;
    if (scheme == u"http")
        return 80;
    return -1;
}

// A JavaScript string literal of the text (JSON's form is one).
QString scriptLiteral(const QString &text)
{
    // The text goes in as a one-element array because a QJsonDocument holds an array or object at
    // its top; cutting the first and last character then turns ["a"] into "a", with quotes and
    // escapes kept.
    QString literal = QString::fromUtf8(QJsonDocument::fromVariant(QVariantList{text}).toJson(QJsonDocument::Compact));
    literal = literal.mid(1, literal.size() - 2);
    // JSON leaves the two line separators unescaped; older script engines end a literal at them.
    literal.replace(QChar(0x2028), u"\\u2028"_s).replace(QChar(0x2029), u"\\u2029"_s);
    return literal;
}

}

QString WebAddress::startAddress(const QVariantMap &arguments, const QString &defaultPage)
{
    // A "url" argument that is present wins even when it is empty; the default page counts only
    // when the key is missing.
    const QString text = arguments.contains(u"url"_s) ? arguments.value(u"url"_s).toString() : defaultPage;
    if (text.startsWith(u"http://") || text.startsWith(u"https://"))
        return text;
    return u"https://"_s + text;
}

bool WebAddress::isTypedWebAddress(const QString &text)
{
    static const QRegularExpression schemed(u"^\\s*([A-Za-z][A-Za-z0-9+.\\-]*):(.*)$"_s,
                                            QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = schemed.match(text);
    if (!match.hasMatch())
        return true;
    const QString scheme = match.captured(1).toLower();
    if (scheme == u"http" || scheme == u"https")
        return true;
    // "localhost:8080/x" names a host and a port, not a scheme.
    static const QRegularExpression port(u"^\\d+([/?#].*)?$"_s, QRegularExpression::DotMatchesEverythingOption);
    return port.match(match.captured(2)).hasMatch();
}

QUrl WebAddress::originOf(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return {};
    QUrl origin;
    origin.setScheme(url.scheme().toLower());
    origin.setHost(url.host().toLower());
    const int port = url.port();
    if (port != defaultPort(origin.scheme()))
        origin.setPort(port);
    return origin;
}

QString WebAddress::originText(const QUrl &origin)
{
    // The form a page reads in window.location.origin.
    return origin.toString(QUrl::FullyEncoded);
}

QString WebAddress::hostText(const QUrl &url)
{
    const QString host = url.host(QUrl::FullyEncoded);
    // A host of 65 characters becomes its first 63 and an ellipsis, 64 in all.
    return host.size() <= kHostTextLength ? host : host.left(kHostTextLength - 1) + QChar(0x2026);
}

bool WebAddress::mayShow(const QUrl &url)
{
    return DeployConfig::isAllowedBase(url);
}

QString WebAddress::pageRefusedText(const QUrl &url, const Translator &translator)
{
    return translator.translate(u"web_view_page_refused"_s, {hostText(url)});
}

bool WebAddress::isBlankDocument(const QUrl &url)
{
    return url.scheme().toLower() == u"about" && (url.path() == u"blank" || url.path() == u"srcdoc");
}

WebAddress::LinkKind WebAddress::linkKind(const QUrl &url)
{
    if (!url.isValid())
        return LinkKind::Refused;
    const QString scheme = url.scheme().toLower();
    // A web scheme without a host falls through to Refused, as does "mailto:?body=x" below, whose
    // path is empty.
    if ((scheme == u"http" || scheme == u"https") && !url.host().isEmpty())
        return LinkKind::Web;
    if ((scheme == u"mailto" || scheme == u"tel") && !url.path().isEmpty())
        return LinkKind::Confirmed;
    return LinkKind::Refused;
}

QUrl WebAddress::bareLink(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme != u"mailto" && scheme != u"tel")
        return url;
    QString path = url.path(QUrl::FullyEncoded);
    if (scheme == u"tel")
        path = path.section(u';', 0, 0);   // ";ext=", ";phone-context=" and the like
    QUrl bare;
    bare.setScheme(scheme);
    bare.setPath(path, QUrl::TolerantMode);
    return bare;
}

bool WebAddress::isSameDocument(const QUrl &from, const QUrl &to)
{
    // Going from "/x" to "/x#top" is true, but "/x#top" to "/x" is false: without a fragment in
    // the target it is a load. The controller holds back requests until a new document reports
    // itself, so a true here must mean that none will come.
    return to.hasFragment() && from.adjusted(QUrl::RemoveFragment) == to.adjusted(QUrl::RemoveFragment);
}

QString WebAddress::injectScript(const QStringList &names)
{
    QString script = u"window.messageHandlers = {"_s;
    for (const QString &name : names)
        script += scriptLiteral(name) + u": function() { return Promise.resolve(null); },"_s;
    return script + u'}';
}

QString WebAddress::requestLineScript()
{
    // dispatchEvent and CustomEvent are captured when the script runs, so a page replacing them
    // later does not change the path. Other lines reach the original console method; a request
    // line over the limit is dropped without being logged.
    return uR"js((function () {
  'use strict';
  const post = EventTarget.prototype.dispatchEvent.bind(document);
  const Request = CustomEvent;
  const text = value => { try { return String(value); } catch (e) { return ''; } };
  for (const level of ['log', 'info', 'warn', 'error', 'debug']) {
    const write = console[level];
    if (typeof write !== 'function')
      continue;
    console[level] = function () {
      const line = Array.prototype.map.call(arguments, text).join(' ');
      if (!line.split(' ', 1)[0].includes('callBack'))
        return write.apply(this, arguments);
      if (line.length <= %2)
        post(new Request(%1, { detail: line }));
    };
  }
})();)js"_s.arg(scriptLiteral(kRequestEvent)).arg(ConsoleLine::kMaxLength);
}

QString WebAddress::requestRelayScript()
{
    // Lines that come before the channel is ready wait, up to the per-second limit, and
    // documentShown goes first so the id is announced before a line carries it. A page restored
    // from the back/forward cache does not run this again, hence the repeat on pageshow. The arg
    // calls fill the lowest marker left, so their order must follow %1 to %4.
    return uR"js((function () {
  'use strict';
  if (typeof qt !== 'object' || !qt || !qt.webChannelTransport || typeof QWebChannel !== 'function')
    return;
  const origin = location.origin;
  // Read by the wallet's world: the page cannot answer for it.
  const keyed = self.originAgentCluster === true;
  const bytes = new Uint8Array(16);
  crypto.getRandomValues(bytes);
  const documentId = Array.from(bytes, b => b.toString(16).padStart(2, '0')).join('');
  const waiting = [];
  let wallet = null;
  // Anyone may dispatch the event: only what the bridge would read goes on,
  // and no faster than it hears one origin.
  let second = -Infinity;
  let lines = 0;
  const passes = line => {
    if (typeof line !== 'string' || line.length > %3)
      return false;
    const space = line.indexOf(' ');
    if (!(space < 0 ? line : line.slice(0, space)).includes('callBack'))
      return false;
    const now = performance.now();
    if (now - second >= 1000) {
      second = now;
      lines = 0;
    }
    return ++lines <= %4;
  };
  new QWebChannel(qt.webChannelTransport, channel => {
    wallet = channel.objects[%2];
    wallet.documentShown(documentId, origin, keyed);
    for (const line of waiting.splice(0))
      wallet.request(documentId, origin, line);
  });
  document.addEventListener(%1, event => {
    const line = event.detail;
    if (!passes(line))
      return;
    if (wallet)
      wallet.request(documentId, origin, line);
    else if (waiting.length < %4)
      waiting.push(line);
  });
  // Only the engine's own pageshow: a page can make one of its own.
  window.addEventListener('pageshow', event => {
    if (event.isTrusted && event.persisted && wallet)
      wallet.documentShown(documentId, origin, keyed);
  });
})();)js"_s.arg(scriptLiteral(kRequestEvent), scriptLiteral(kChannelObject))
        .arg(ConsoleLine::kMaxLength)
        .arg(PageBridge::kRequestsPerSecond);
}

// A second run finds the property no longer configurable and returns early.
QString WebAddress::fixedDomainScript()
{
    // The engine's own rule for pages in origin-keyed agent clusters: the
    // setter does nothing, the getter still answers. Not configurable, so
    // the page cannot put it back.
    return uR"js((function () {
  'use strict';
  const domain = Object.getOwnPropertyDescriptor(Document.prototype, 'domain');
  if (!domain || !domain.configurable)
    return;
  Object.defineProperty(Document.prototype, 'domain', {
    configurable: false,
    enumerable: domain.enumerable,
    get: domain.get,
    set: function (value) {}
  });
})();)js"_s;
}

bool WebAddress::isRequestShaped(const QString &line)
{
    // A line that starts with a space has an empty first word and fails. Both scripts above make
    // the same test, so the three must change together.
    return line.section(u' ', 0, 0).contains(u"callBack");
}

QString WebAddress::guardedScript(const QString &script, const QUrl &origin)
{
    // The line break before the closing brace keeps a script that ends in a "//" comment from
    // swallowing the brace.
    return u"if (window.location.origin === "_s + scriptLiteral(originText(origin)) + u") {\n"_s + script
        + u"\n}"_s;
}

QString WebAddress::navigationScript(const QUrl &url)
{
    return u"window.location.assign("_s + scriptLiteral(url.toString(QUrl::FullyEncoded)) + u')';
}

QString WebAddress::faviconScript()
{
    // The selector matches "icon" as a whole word in any case: "shortcut ICON" counts,
    // "apple-touch-icon" does not. href yields the resolved absolute address.
    return u"Array.prototype.map.call(document.querySelectorAll('link[rel~=\"icon\" i]'), l => l.href)"_s;
}

QString WebAddress::pickIcon(const QStringList &icons, const QUrl &pageOrigin)
{
    const QUrl origin = originOf(pageOrigin);
    // Without the empty check, an icon address with no host would compare equal to a page with no
    // origin.
    if (origin.isEmpty() || !mayShow(origin))
        return {};
    for (const QString &icon : icons) {
        // The ending is tested on the whole text, so "a.png?v=2" is skipped.
        if (!icon.endsWith(u".png") && !icon.endsWith(u".jpg"))
            continue;
        const QUrl address(icon, QUrl::StrictMode);
        // User info is tested apart because originOf drops it, and the comparison would not notice
        // it.
        if (address.isValid() && address.userInfo().isEmpty() && originOf(address) == origin)
            return icon;
    }
    return {};
}
