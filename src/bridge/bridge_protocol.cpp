/*
 * Translates between wire texts and enum values, and builds the script that carries a reply to the
 * page. Names are found by position in two tables; replyScript joins a reply's name with its JSON
 * once escapeForSingleQuotes has made that text fit a quoted literal.
 */
#include "bridge/bridge_protocol.h"

#include <array>

using namespace Qt::StringLiterals;

namespace BridgeProtocol {

namespace {

// Indexed by Request's value, so the order must follow the enum: callSendBridge is 10 and must
// stay at index 10.
constexpr std::array<QStringView, kRequestCount> kRequestNames{
    u"walletConnectBridge", u"walletConnectBridge2", u"walletConnectBridge3", u"walletConnectBridge4",
    u"walletSignBridge2",   u"browserOpenBridge",    u"mailOpenBridge",       u"createWallet",
    u"restoreWallet",       u"validateWallet",       u"callSendBridge",       u"callPhoneBridge",
    u"isSignValidBridge",   u"isSignValid2Bridge",   u"isSignValid3Bridge",   u"isSignValid4Bridge",
    u"redirect",
};

// The same rule holds for Reply; a new value needs its entry here and a larger size, or at()
// throws.
constexpr std::array<QStringView, 15> kReplyNames{
    u"_getLangBridge",        u"_createWallet",         u"_restoreWallet",        u"_validateWallet",
    u"_walletConnectBridge",  u"_walletConnectBridge2", u"_walletConnectBridge3", u"_walletConnectBridge4",
    u"_walletSignBridge2",    u"_switchWalletBridge",   u"_isSignValidBridge",    u"_isSignValid2Bridge",
    u"_isSignValid3Bridge",   u"_isSignValid4Bridge",   u"_callSendBridge",
};

}

QString requestName(Request request)
{
    return kRequestNames.at(std::size_t(request)).toString();
}

std::optional<Request> parseRequest(QStringView name)
{
    for (std::size_t i = 0; i < kRequestNames.size(); ++i) {
        if (kRequestNames[i] == name)
            return Request(i);
    }
    return std::nullopt;
}

QString replyName(Reply reply)
{
    return kReplyNames.at(std::size_t(reply)).toString();
}

QString escapeForSingleQuotes(const QString &text)
{
    QString out;
    out.reserve(text.size() + text.size() / 8 + 2);
    for (const QChar c : text) {
        switch (c.unicode()) {
        // JSON writes a line break as \n; its backslash is doubled here, so the script engine
        // reads back the JSON text unchanged.
        case u'\\': out += u"\\\\"_s; break;
        case u'\'': out += u"\\'"_s; break;
        case u'\n': out += u"\\n"_s; break;
        case u'\r': out += u"\\r"_s; break;
        // Older JavaScript engines end a string literal at these two, and dump leaves them raw
        // because its ensure-ASCII argument is false.
        case 0x2028: out += u"\\u2028"_s; break;
        case 0x2029: out += u"\\u2029"_s; break;
        default: out += c;
        }
    }
    return out;
}

QString replyScript(Reply reply, const ReplyObject &object)
{
    // Texts come from QString and are valid UTF-8; replace guards the rest.
    const std::string json = object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return u"window."_s + replyName(reply) + u"('"_s + escapeForSingleQuotes(QString::fromStdString(json))
        + u"')"_s;
}

}
