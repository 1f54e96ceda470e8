#pragma once

#include "net/json_record.h"
#include "net/net_result.h"
#include "net/url_query.h"

#include <QList>
#include <QObject>
#include <QString>
#include <chrono>
#include <utility>
#include <variant>

class QNetworkAccessManager;

// A multipart form: one text part per entry, in this order.
struct FormData
{
    QList<std::pair<QString, QString>> fields;
};

// No body (sent as the JSON text "{}"), a JSON object, or a multipart form.
using RequestBody = std::variant<std::monostate, Json, FormData>;

struct GetOptions
{
    QueryParams params {};
    bool showErrorToast = true;
    // Answers longer than this fail as transport failures; 0: the client's
    // own cap (HttpUtil::kMaxAnswerBytes), which a call can only lower.
    qint64 maxAnswerBytes = 0;
};

struct PostOptions
{
    RequestBody data {};
    QueryParams params {};
    bool showErrorToast = false;
    bool showSuccessToast = false;
};

// The one HTTP client of the process. Every request carries the "lang"
// header, times out after 30 s without progress (sending included: a stalled
// upload is as stuck as a stalled answer) and after two minutes in all
// (an answer that drips never stalls), and completes with the envelope's
// data or a NetError (see NetError::Kind). A time-out after the request
// went out is an answer lost: the server may have acted on it. The callback runs on
// the calling thread; with a context it is dropped once the context is gone.
//
// https is required, with certificate checks on; plain http is accepted for
// loopback hosts only, and only with a local chain's configuration (the
// devnet). No redirect leads from another host to a loopback one. Secrets in
// addresses are redacted from every log line and failure text.
class HttpUtil
{
public:
    // Sets up the client. Safe to call more than once.
    static void init();

    static void get(const QString &url, const GetOptions &options, const QObject *context,
                    NetCallback<Json> done);
    static void post(const QString &url, const PostOptions &options, const QObject *context,
                     NetCallback<Json> done);

    // Answers longer than this are refused as transport failures. No bound
    // on an answer follows from the services: the token and instance lists
    // hold every token of the chain, each description with its logo in
    // Base64, and neither their count nor a logo's size is limited. The cap
    // is therefore what one answer may cost: while it is read it is held
    // about three times over (the bytes, the reader's text, the tree), so
    // 64 MiB costs some 200 MB at its peak, and a list of 1,000 tokens with
    // a 48 KiB logo each (about 50 MB) still passes.
    static constexpr qint64 kMaxAnswerBytes = 64 * 1024 * 1024;
    // Answers longer than this are decoded on a worker thread.
    static constexpr qint64 kInlineParseBytes = 1024 * 1024;

    static std::chrono::milliseconds timeout();
    // Tests shorten the 30-second time-out.
    static void setTimeout(std::chrono::milliseconds timeout);
    // The bound of a whole call, from its start to the answer's last byte.
    static std::chrono::milliseconds totalTimeout();
    // Tests shorten the two-minute bound.
    static void setTotalTimeout(std::chrono::milliseconds timeout);

    // "接口：" + url + "  信息：" + the client's message ("null" when it has none).
    static QString transportFailureText(const QString &url, const QString &clientMessage);
    // Whether an address may be requested: https, or, for a local chain,
    // http to a loopback host.
    static bool isAllowedAddress(const QUrl &url);
    // Whether a redirect may be followed: to an allowed address, and to a
    // loopback host only from one.
    static bool isAllowedRedirect(const QUrl &from, const QUrl &to);

    static QNetworkAccessManager *client();
};
