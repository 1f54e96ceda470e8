#pragma once

#include <QString>
#include <QStringView>

#include <nlohmann/json.hpp>

#include <optional>

// The requests a page may write to its console and the page functions the
// wallet answers on. The names are the wire texts, exact and case-sensitive.
namespace BridgeProtocol {

enum class Request {
    walletConnectBridge,
    walletConnectBridge2,
    walletConnectBridge3,
    walletConnectBridge4,
    walletSignBridge2,
    browserOpenBridge,
    mailOpenBridge,
    createWallet,
    restoreWallet,
    validateWallet,
    callSendBridge,
    callPhoneBridge,
    isSignValidBridge,
    isSignValid2Bridge,
    isSignValid3Bridge,
    isSignValid4Bridge,
    redirect,
};
inline constexpr int kRequestCount = 17;

enum class Reply {
    getLangBridge,
    createWallet,
    restoreWallet,
    validateWallet,
    walletConnectBridge,
    walletConnectBridge2,
    walletConnectBridge3,
    walletConnectBridge4,
    walletSignBridge2,
    switchWalletBridge,
    isSignValidBridge,
    isSignValid2Bridge,
    isSignValid3Bridge,
    isSignValid4Bridge,
    callSendBridge,
};

QString requestName(Request request);
std::optional<Request> parseRequest(QStringView name);
// The page function's name, with its leading underscore.
QString replyName(Reply reply);

// A reply's members in their order: texts, flags, integers and null.
using ReplyObject = nlohmann::ordered_json;

// The script that calls the page function with the compact JSON text of the
// object as its one argument, in a single-quoted literal whose value is
// exactly that text.
QString replyScript(Reply reply, const ReplyObject &object);
// The literal's escaping alone: backslash, quote and every line terminator.
QString escapeForSingleQuotes(const QString &text);

}
