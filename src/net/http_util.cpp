/*
 * Sends GET and POST requests through one shared QNetworkAccessManager and turns each reply into a
 * NetResult<Json>. Each call creates an HttpExchange that owns its reply and timers and deletes
 * itself when done. start() checks the address, sends the request and connects the signals;
 * finish() sorts out transport failures, and readEnvelope() splits the service's envelope into
 * data or a refusal. Every outcome goes through complete(), which drops answers for a network the
 * user has left, and then finishWith(), which calls back.
 */
#include "net/http_util.h"

#include "app/deploy_config.h"
#include "app/network_generation.h"
#include "app/notifier.h"
#include "app/string_res.h"
#include "net/api_response.h"
#include "net/lang_header.h"
#include "net/net_log.h"
#include "net/redaction.h"

#include "core/async.h"

#include <QCoreApplication>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

namespace {

using namespace std::chrono_literals;

// The longest wait without progress; g_totalTimeout bounds the whole call. Both are read when a
// request starts, so a change leaves running requests alone.
std::chrono::milliseconds g_timeout = 30s;
std::chrono::milliseconds g_totalTimeout = 120s;

// Each request stands alone: no cookies are kept between requests.
class NoCookieJar : public QNetworkCookieJar
{
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    bool setCookiesFromUrl(const QList<QNetworkCookie> &, const QUrl &) override { return false; }
};

QString bodyForLog(const QByteArray &body)
{
    // The parser marks bad text as discarded instead of throwing, so a body that is not JSON, such
    // as an HTML error page, is logged as it came.
    const Json parsed = JsonRecord::parse(body.toStdString());
    if (!parsed.is_discarded())
        return QString::fromStdString(parsed.dump(2));
    return QString::fromUtf8(body);
}

// One request from start to completion: sends it, watches the time-outs and
// the redirects, writes the log lines and reads the envelope.
class HttpExchange : public QObject
{
public:
    enum class Method { Get, Post };

    // m_fullUrl is built from m_url, not from `url`, which has been moved from by then. This
    // relies on m_url being declared first. The client as parent means an exchange still running
    // at exit is destroyed with it.
    HttpExchange(Method method, QString url, QueryParams params, RequestBody body, bool showErrorToast,
                 bool showSuccessToast, const QObject *context, NetCallback<Json> done)
        : QObject(HttpUtil::client())
        , m_method(method)
        , m_url(std::move(url))
        , m_fullUrl(UrlQuery::append(m_url, params))
        , m_body(std::move(body))
        , m_showErrorToast(showErrorToast)
        , m_showSuccessToast(showSuccessToast)
        , m_context(context)
        , m_hasContext(context != nullptr)
        , m_done(std::move(done))
    {
    }

    // A call that knows its answers are small caps them lower.
    void capAnswer(qint64 maxBytes)
    {
        // A caller can lower the cap but not raise it; zero or less keeps the client's. It has to
        // be set before start().
        if (maxBytes > 0)
            m_maxAnswerBytes = qMin(maxBytes, HttpUtil::kMaxAnswerBytes);
    }

    void start()
    {
        // Kept as a member so that a failure line logs the language this request was sent with,
        // even if the user changes it meanwhile.
        m_lang = LangHeader::current();
        // A read of the active network's services belongs to that network:
        // once the user switches, its answer would paint the old chain's data
        // under the new one. Posts keep theirs (a broadcast that went out did).
        if (!isPost() && NetworkGeneration::isNetworkAddress(m_url))
            m_networkGeneration = NetworkGeneration::current();
        const QUrl url(m_fullUrl);
        qCDebug(lcNet).noquote() << "request" << methodName() << Redaction::redact(m_fullUrl);
        if (!url.isValid() || !HttpUtil::isAllowedAddress(url)) {
            const QString why = url.isValid()
                                    ? QStringLiteral("refused: plain http is allowed for a local chain's loopback hosts only")
                                    : QStringLiteral("invalid address");
            // Deferred to the event loop so that the callback does not run inside get() or post(),
            // just as for a request that is sent. Status -1 keeps the status out of the log line.
            QTimer::singleShot(0, this, [this, why] { failTransport(why, -1, {}); });
            return;
        }

        m_lastHop = url;
        QNetworkRequest request(url);
        request.setRawHeader("lang", m_lang.toUtf8());
        // With this policy Qt holds each redirect until redirectAllowed is emitted, which lets the
        // handler below judge the target before anything is sent to it.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::UserVerifiedRedirectPolicy);

        QNetworkAccessManager *client = HttpUtil::client();
        if (m_method == Method::Get) {
            m_reply = client->get(request);
        } else if (const auto *form = std::get_if<FormData>(&m_body)) {
            auto *multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
            for (const auto &[name, value] : form->fields) {
                QHttpPart part;
                QString escaped = name;
                // A quote would end the name="..." value early: a"b is sent as a%22b.
                escaped.replace(QLatin1Char('"'), QLatin1String("%22"));
                part.setHeader(QNetworkRequest::ContentDispositionHeader,
                               QStringLiteral("form-data; name=\"%1\"").arg(escaped));
                part.setBody(value.toUtf8());
                multipart->append(part);
            }
            m_reply = client->post(request, multipart);
            // The access manager does not take ownership of the multipart, which has to live as
            // long as the upload reads it. As the reply's child it is freed with the reply.
            multipart->setParent(m_reply);
        } else {
            const auto *json = std::get_if<Json>(&m_body);
            // Invalid UTF-8 in a string is replaced, since the default handler would throw from
            // dump(). A body that holds neither a form nor JSON is sent as {}.
            const std::string text = json ? json->dump(-1, ' ', false, Json::error_handler_t::replace)
                                          : std::string("{}");
            request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
            m_reply = client->post(request, QByteArray::fromStdString(text));
        }
        // Ties the reply's life to the exchange: the deleteLater() in finishWith() frees both.
        m_reply->setParent(this);

        m_idle.setSingleShot(true);
        m_idle.setInterval(HttpUtil::timeout());
        connect(&m_idle, &QTimer::timeout, this, [this] {
            giveUp(QStringLiteral("timed out after %1 ms without progress").arg(m_idle.interval()));
        });
        m_idle.start();
        // Every byte restarts the idle time-out, so an answer that drips
        // never lets it run out: the call as a whole is bounded too.
        m_total.setSingleShot(true);
        m_total.setInterval(HttpUtil::totalTimeout());
        connect(&m_total, &QTimer::timeout, this, [this] {
            giveUp(QStringLiteral("timed out after %1 ms in all").arg(m_total.interval()));
        });
        m_total.start();
        // Noted because a failure after this point may concern a request the service has already
        // acted on; failTransport() derives answerLost from it.
        connect(m_reply, &QNetworkReply::requestSent, this, [this] {
            m_requestSent = true;
            m_idle.start();
        });
        connect(m_reply, &QNetworkReply::uploadProgress, this, [this] { m_idle.start(); });
        connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
            m_idle.start();
            // `total` is the announced length, or -1 when unknown, so an oversized answer is
            // stopped as soon as its size is known. The count received catches the rest. An answer
            // of exactly the cap passes.
            if (received > m_maxAnswerBytes || total > m_maxAnswerBytes) {
                m_tooLarge = true;
                m_reply->abort();
            }
        });
        connect(m_reply, &QNetworkReply::redirected, this, [this](const QUrl &target) {
            // Each hop is judged against the one before it, not against the first address, so
            // m_lastHop has to move along with every redirect allowed.
            if (HttpUtil::isAllowedRedirect(m_lastHop, target)) {
                m_lastHop = target;
                emit m_reply->redirectAllowed();
                return;
            }
            // Recorded before abort(), which makes the reply finish: finish() tells a refused
            // redirect from a network error by this member.
            m_refusedRedirect = target;
            m_reply->abort();
        });
        connect(m_reply, &QNetworkReply::finished, this, [this] { finish(); });
    }

private:
    const char *methodName() const { return m_method == Method::Get ? "GET" : "POST"; }
    bool isPost() const { return m_method == Method::Post; }

    void giveUp(const QString &why)
    {
        // The reason has to be set before abort(), because the finished signal can arrive within
        // that call and finish() reads it there.
        m_timeOut = why;
        m_reply->abort();
    }

    // The client's own reasons for stopping are checked before the reply's error: abort() also
    // leaves an error on the reply, and its general text would hide the real cause.
    void finish()
    {
        m_idle.stop();
        m_total.stop();
        const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Checked before the body is read, so an oversized answer is never copied out. The bytes
        // still waiting are counted too, in case no progress signal reported them.
        if (m_tooLarge || m_reply->bytesAvailable() > m_maxAnswerBytes) {
            failTransport(QStringLiteral("answer larger than %1 bytes").arg(m_maxAnswerBytes), status, {});
            return;
        }
        const QByteArray body = m_reply->isOpen() ? m_reply->readAll() : QByteArray();

        if (m_refusedRedirect.isValid()) {
            failTransport(QStringLiteral("refused redirect to %1").arg(m_refusedRedirect.toDisplayString(QUrl::RemoveUserInfo)),
                          status, {});
            return;
        }
        if (!m_timeOut.isEmpty()) {
            failTransport(m_timeOut, status, body);
            return;
        }
        if (m_reply->error() != QNetworkReply::NoError) {
            failTransport(m_reply->errorString(), status, body);
            return;
        }
        // A reply without an HTTP status gives 0, which fails here as well.
        if (status < 200 || status > 299) {
            failTransport(QStringLiteral("HTTP status %1").arg(status), status, body);
            return;
        }
        qCDebug(lcNet).noquote() << "response" << methodName() << Redaction::redact(m_fullUrl) << status;

        // Only a body with nothing in it is empty; blanks are a body that
        // does not decode, which the reader below fails as transport.
        if (body.isEmpty()) {
            failOther(QStringLiteral("empty response body"));
            return;
        }
        // A large answer is decoded on a worker: the UI thread never waits
        // for it.
        if (body.size() > HttpUtil::kInlineParseBytes) {
            // The worker gets its own handle on the body and touches no member of the exchange.
            // Both timers have stopped by now, so decoding is not cut off by a time-out.
            Async::on(this, QtConcurrent::run([body] { return JsonRecord::parse(body.toStdString()); }))
                .then([this, status, body](Json parsed) { readEnvelope(std::move(parsed), status, body); });
            return;
        }
        readEnvelope(JsonRecord::parse(body.toStdString()), status, body);
    }

    void readEnvelope(Json parsed, int status, const QByteArray &body)
    {
        if (parsed.is_discarded()) {
            failTransport(QStringLiteral("response body is not JSON"), status, body);
            return;
        }
        // Read before `parsed` is moved from. It records an explicit refusal: {"flag": false}
        // gives true, while {"flag": 0} gives false because 0 is not a boolean.
        const bool flagFalse = parsed.is_object() && JsonKinds::member(parsed, "flag").is_boolean()
                               && !JsonKinds::member(parsed, "flag").get<bool>();
        ApiResponse response;
        try {
            response = ApiResponse::fromJson(std::move(parsed));
        } catch (const JsonTypeError &error) {
            failOther(QString::fromUtf8(error.what()));
            return;
        }
        if (!response.flag) {
            // Only a POST toasts a refusal. A GET leaves it to the caller, and the same condition
            // is passed on in the NetError so that the caller knows whether the user was told.
            if (isPost() && m_showErrorToast)
                Notifier::post(response.message.isEmpty() ? StringRes::operation_fail() : response.message);
            complete(NetError{NetError::Kind::Refused, response.message, false, {}, isPost() && m_showErrorToast,
                              flagFalse});
            return;
        }
        if (isPost() && m_showSuccessToast)
            Notifier::post(response.message.isEmpty() ? StringRes::operation_success() : response.message);
        complete(std::move(response.data));
    }

    void failTransport(const QString &clientMessage, int status, const QByteArray &body)
    {
        // Both the log and the text handed to the caller use the redacted message.
        const QString safeMessage = Redaction::redact(clientMessage);
        QString line = QStringLiteral("failure %1 %2").arg(QLatin1String(methodName()), Redaction::redact(m_fullUrl));
        if (status > 0)
            line += QStringLiteral(" status=%1").arg(status);
        line += QStringLiteral(" error=") + safeMessage;
        // Line breaks become spaces so that the failure stays one log line, although bodyForLog()
        // indents JSON over several.
        if (!body.isEmpty())
            line += QStringLiteral(" body=") + Redaction::redact(bodyForLog(body)).replace(QLatin1Char('\n'), QLatin1Char(' '));
        line += QStringLiteral(" headers={\"lang\": \"%1\"}").arg(m_lang);
        qCDebug(lcNet).noquote() << line;

        if (m_showErrorToast)
            Notifier::post(StringRes::service_connection_error());
        // A time-out cuts the answer short, also after its head came.
        const bool answerLost = m_requestSent && (status <= 0 || !m_timeOut.isEmpty());
        // The text for the user names the address without its parameters, while the log line has
        // the full one, redacted.
        complete(NetError{NetError::Kind::Transport, HttpUtil::transportFailureText(m_url, safeMessage),
                          answerLost, {}, m_showErrorToast});
    }

    // For an answer that arrived but cannot be used: an empty body or an envelope with a member of
    // the wrong type. answerLost is false because the service did reply.
    void failOther(const QString &error)
    {
        if (m_showErrorToast)
            Notifier::post(StringRes::service_connection_error());
        complete(NetError{NetError::Kind::Unreadable, error, false, {}, m_showErrorToast});
    }

    // Delivers the data or the NetError.
    template<typename Outcome>
    void complete(Outcome outcome)
    {
        // Zero means the request is not tied to a network and is always delivered. Otherwise a
        // switch from, say, generation 3 to 4 while waiting replaces data and failures alike with
        // the dropped message.
        if (m_networkGeneration != 0 && m_networkGeneration != NetworkGeneration::current()) {
            qCDebug(lcNet).noquote() << "dropped" << methodName() << Redaction::redact(m_fullUrl)
                                     << "(asked for on a network no longer active)";
            // Marked as told: nobody shows the user a failure of a network they left.
            finishWith(NetError{NetError::Kind::Transport, NetworkGeneration::droppedMessage(), false, {}, true});
            return;
        }
        finishWith(std::move(outcome));
    }

    template<typename Outcome>
    void finishWith(Outcome outcome)
    {
        // The callback is moved out first, so it can be called only once.
        NetCallback<Json> done = std::move(m_done);
        // The pointer turns null when the context is destroyed, and m_hasContext tells that from a
        // call made without one. A context that is gone means the callback is dropped uncalled.
        const bool deliver = !m_hasContext || m_context;
        // Deletion waits for the event loop, so the exchange still exists while the callback runs
        // and while its callers return.
        deleteLater();
        if (deliver && done)
            done(NetResult<Json>(std::move(outcome)));
    }

    Method m_method;
    QString m_url;       // as passed in, without the parameters
    QString m_fullUrl;   // with the parameters
    RequestBody m_body;
    bool m_showErrorToast;
    bool m_showSuccessToast;
    QPointer<const QObject> m_context;
    bool m_hasContext;
    NetCallback<Json> m_done;

    QString m_lang;
    // Null until the request is sent. It stays null for a refused address, so failTransport() must
    // not use it.
    QNetworkReply *m_reply = nullptr;
    QTimer m_idle;
    QTimer m_total;
    QString m_timeOut;   // why the client stopped waiting, when it did
    bool m_tooLarge = false;
    qint64 m_maxAnswerBytes = HttpUtil::kMaxAnswerBytes;
    bool m_requestSent = false;
    QUrl m_lastHop;           // the address the answer comes from
    QUrl m_refusedRedirect;
    quint64 m_networkGeneration = 0;   // 0: not tied to the active network
};

}

QNetworkAccessManager *HttpUtil::client()
{
    // Owned by the application object, so that its HTTP thread has stopped
    // before the process tears down Qt's global state at exit.
    static QPointer<QNetworkAccessManager> manager;
    // The pointer clears itself when the application object destroys the manager, so a later call
    // creates a new one instead of using a dangling pointer. The application object has to exist
    // before the first call.
    if (!manager) {
        manager = new QNetworkAccessManager(QCoreApplication::instance());
        manager->setCookieJar(new NoCookieJar(manager));
    }
    return manager;
}

void HttpUtil::init()
{
    // Creates the manager ahead of the first request. It belongs to the thread that makes this
    // first call.
    client();
}

std::chrono::milliseconds HttpUtil::timeout()
{
    return g_timeout;
}

void HttpUtil::setTimeout(std::chrono::milliseconds timeout)
{
    g_timeout = timeout;
}

std::chrono::milliseconds HttpUtil::totalTimeout()
{
    return g_totalTimeout;
}

void HttpUtil::setTotalTimeout(std::chrono::milliseconds timeout)
{
    g_totalTimeout = timeout;
}

QString HttpUtil::transportFailureText(const QString &url, const QString &clientMessage)
{
    // An empty message is written as the word null, so the second part of the text is never blank.
    return QStringLiteral("接口：") + Redaction::redact(url) + QStringLiteral("  信息：")
           + (clientMessage.isEmpty() ? QStringLiteral("null") : clientMessage);
}

bool HttpUtil::isAllowedAddress(const QUrl &url)
{
    return DeployConfig::isAllowedBase(url);
}

bool HttpUtil::isAllowedRedirect(const QUrl &from, const QUrl &to)
{
    if (!isAllowedAddress(to))
        return false;
    // A remote service never sends the wallet to a service of this machine.
    return DeployConfig::isLoopbackHost(from.host()) || !DeployConfig::isLoopbackHost(to.host());
}

void HttpUtil::get(const QString &url, const GetOptions &options, const QObject *context, NetCallback<Json> done)
{
    // No body and no success toast for a GET. The exchange is not kept here, as it deletes itself
    // after completing.
    auto *exchange = new HttpExchange(HttpExchange::Method::Get, url, options.params, {}, options.showErrorToast,
                                      false, context, std::move(done));
    exchange->capAnswer(options.maxAnswerBytes);
    exchange->start();
}

void HttpUtil::post(const QString &url, const PostOptions &options, const QObject *context, NetCallback<Json> done)
{
    // A POST takes both parameters, which go into the address, and data, which becomes the body.
    // It sets no lower cap, so the client's own limit applies.
    auto *exchange = new HttpExchange(HttpExchange::Method::Post, url, options.params, options.data,
                                      options.showErrorToast, options.showSuccessToast, context, std::move(done));
    exchange->start();
}
