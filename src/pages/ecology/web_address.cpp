#include "pages/ecology/web_address.h"

#include "app/deploy_config.h"

#include <QJsonDocument>
#include <QJsonValue>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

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
    QString literal = QString::fromUtf8(QJsonDocument::fromVariant(QVariantList{text}).toJson(QJsonDocument::Compact));
    literal = literal.mid(1, literal.size() - 2);
    // JSON leaves the two line separators unescaped; older script engines end a literal at them.
    literal.replace(QChar(0x2028), u"\\u2028"_s).replace(QChar(0x2029), u"\\u2029"_s);
    return literal;
}

}

QString WebAddress::startAddress(const QVariantMap &arguments, const QString &defaultPage)
{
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

bool WebAddress::mayShow(const QUrl &url)
{
    return DeployConfig::isAllowedBase(url);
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
    if ((scheme == u"http" || scheme == u"https") && !url.host().isEmpty())
        return LinkKind::Web;
    if ((scheme == u"mailto" || scheme == u"tel") && !url.path().isEmpty())
        return LinkKind::Confirmed;
    return LinkKind::Refused;
}

QString WebAddress::injectScript(const QStringList &names)
{
    QString script = u"window.messageHandlers = {"_s;
    for (const QString &name : names)
        script += scriptLiteral(name) + u": function() { return Promise.resolve(null); },"_s;
    return script + u'}';
}

QString WebAddress::guardedScript(const QString &script, const QUrl &origin)
{
    return u"if (window.location.origin === "_s + scriptLiteral(originText(origin)) + u") {\n"_s + script
        + u"\n}"_s;
}

QString WebAddress::faviconScript()
{
    return u"Array.prototype.map.call(document.querySelectorAll('link[rel~=\"icon\" i]'), l => l.href)"_s;
}

QString WebAddress::pickIcon(const QStringList &icons, const QUrl &pageOrigin)
{
    const QUrl origin = originOf(pageOrigin);
    if (origin.isEmpty() || !mayShow(origin))
        return {};
    for (const QString &icon : icons) {
        if (!icon.endsWith(u".png") && !icon.endsWith(u".jpg"))
            continue;
        const QUrl address(icon, QUrl::StrictMode);
        if (address.isValid() && address.userInfo().isEmpty() && originOf(address) == origin)
            return icon;
    }
    return {};
}
