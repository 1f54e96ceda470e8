/*
 * Runs fingerprint checks as a chain of asynchronous D-Bus calls and delivers the outcome through
 * a QFuture<bool>. Both public methods first look for a reader with enrolled fingers; authenticate
 * then hands it to a Verification, which deletes itself after reporting. A claimed reader goes
 * through Claim, VerifyStart, VerifyStop and Release in that order, and the result is reported
 * only after the last reply. A failed lookup, claim or start resolves to false, so callers cannot
 * tell it from a finger that did not match.
 */
#include "platform/fprintd_biometric_prompt.h"

#include <QDBusInterface>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLoggingCategory>
#include <QPromise>
#include <QTimer>

#include <memory>

Q_LOGGING_CATEGORY(lcFprintd, "corvid.platform.fprintd")

namespace {

const QString kService = QStringLiteral("net.reactivated.Fprint");
const QString kManagerPath = QStringLiteral("/net/reactivated/Fprint/Manager");
const QString kManagerInterface = QStringLiteral("net.reactivated.Fprint.Manager");
const QString kDeviceInterface = QStringLiteral("net.reactivated.Fprint.Device");

// Calls method asynchronously and hands the reply to onReply in context.
void call(const QDBusConnection &bus, const QString &path, const QString &interface, const QString &method,
          const QVariantList &args, QObject *context, std::function<void(const QDBusMessage &)> onReply)
{
    QDBusMessage message = QDBusMessage::createMethodCall(kService, path, interface, method);
    message.setArguments(args);
    // The watcher is a child of context: if context is destroyed first, the watcher goes with it
    // and onReply never runs.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(message), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                     [watcher, onReply = std::move(onReply)] {
                         // Deferred, because this runs inside the watcher's own signal and its
                         // reply is still read on the next line.
                         watcher->deleteLater();
                         onReply(watcher->reply());
                     });
}

// The step only labels the log line. A service that is not there also arrives here, as an error
// reply.
bool failed(const QDBusMessage &reply, const char *step)
{
    if (reply.type() != QDBusMessage::ErrorMessage)
        return false;
    qCDebug(lcFprintd).noquote() << step << reply.errorName();
    return true;
}

// The default reader's object path, then whether it has an enrolled finger
// of the current user ("" names the caller).
void findEnrolledReader(const QDBusConnection &bus, QObject *context, std::function<void(const QString &)> done)
{
    call(bus, kManagerPath, kManagerInterface, QStringLiteral("GetDefaultDevice"), {}, context,
         [bus, context, done](const QDBusMessage &reply) {
             if (failed(reply, "GetDefaultDevice") || reply.arguments().isEmpty()) {
                 // An empty path stands for "no usable reader"; each branch calls done once, so
                 // the caller's promise gets finished.
                 done(QString());
                 return;
             }
             const QString device = qvariant_cast<QDBusObjectPath>(reply.arguments().first()).path();
             call(bus, device, kDeviceInterface, QStringLiteral("ListEnrolledFingers"), {QString()}, context,
                  [device, done](const QDBusMessage &fingers) {
                      // The error test must come first: an error reply carries its message as a
                      // string argument, and toStringList would turn that into a list of one,
                      // which would pass for an enrolled finger.
                      const bool enrolled = !failed(fingers, "ListEnrolledFingers") && !fingers.arguments().isEmpty()
                                            && !fingers.arguments().first().toStringList().isEmpty();
                      done(enrolled ? device : QString());
                  });
         });
}

// One claimed verification on a reader; reports once and releases the reader.
class Verification : public QObject
{
public:
    Verification(const QDBusConnection &bus, QString device, std::shared_ptr<QPromise<bool>> promise, QObject *parent)
        : QObject(parent), m_bus(bus), m_device(std::move(device)), m_promise(std::move(promise))
    {
        // The time runs from construction, so waiting for the claim counts towards the limit too.
        // With this as context, the timer cannot fire after deletion.
        QTimer::singleShot(FprintdBiometricPrompt::kVerifyTimeoutMs, this, [this] { end(false); });
    }

    void start()
    {
        call(m_bus, m_device, kDeviceInterface, QStringLiteral("Claim"), {QString()}, this, [this](const QDBusMessage &r) {
            if (failed(r, "Claim")) {
                // Nothing was claimed, so there is nothing to stop or release and the result is
                // reported directly.
                report(false);
                return;
            }
            // From here on end() has to stop the check and release the reader.
            m_claimed = true;
            // Subscribed before VerifyStart, so that a status sent right after the start is not
            // missed.
            m_bus.connect(kService, m_device, kDeviceInterface, QStringLiteral("VerifyStatus"), this,
                          SLOT(onVerifyStatus(QString, bool)));
            call(m_bus, m_device, kDeviceInterface, QStringLiteral("VerifyStart"), {QStringLiteral("any")}, this,
                 [this](const QDBusMessage &started) {
                     if (failed(started, "VerifyStart"))
                         end(false);
                 });
        });
    }

private:
    Q_OBJECT

private slots:
    void onVerifyStatus(const QString &result, bool done)
    {
        // A match ends the check at once, whatever done says. Another result ends it only when
        // done is set; otherwise the reader goes on and the next status is awaited.
        if (result == QLatin1String("verify-match"))
            end(true);
        else if (done)
            end(false);
    }

private:
    void end(bool matched)
    {
        // The timeout, a status and a failed start can each get here; the first one decides and
        // later ones are ignored.
        if (m_ended)
            return;
        m_ended = true;
        m_bus.disconnect(kService, m_device, kDeviceInterface, QStringLiteral("VerifyStatus"), this,
                         SLOT(onVerifyStatus(QString, bool)));
        if (!m_claimed) {
            report(matched);
            return;
        }
        // The replies are not checked: a failed stop or release does not change the result.
        // Reporting waits for both, so a caller that tries again at once does not compete with
        // this claim.
        call(m_bus, m_device, kDeviceInterface, QStringLiteral("VerifyStop"), {}, this, [this, matched](const QDBusMessage &) {
            call(m_bus, m_device, kDeviceInterface, QStringLiteral("Release"), {}, this,
                 [this, matched](const QDBusMessage &) { report(matched); });
        });
    }

    void report(bool matched)
    {
        // A failed claim comes here without passing through end(), so the flag is set again to
        // keep a late timeout from reporting a second time.
        m_ended = true;
        m_promise->addResult(matched);
        m_promise->finish();
        deleteLater();
    }

    QDBusConnection m_bus;
    QString m_device;
    std::shared_ptr<QPromise<bool>> m_promise;
    bool m_claimed = false;
    bool m_ended = false;
};

}

FprintdBiometricPrompt::FprintdBiometricPrompt(const QDBusConnection &bus, QObject *parent)
    : QObject(parent), m_bus(bus)
{
}

QFuture<bool> FprintdBiometricPrompt::isAvailable()
{
    // Shared because std::function needs copyable captures and QPromise can only be moved. If the
    // last copy goes before finish(), as when this object is destroyed during a call, the future
    // is cancelled.
    auto promise = std::make_shared<QPromise<bool>>();
    promise->start();
    findEnrolledReader(m_bus, this, [promise](const QString &device) {
        promise->addResult(!device.isEmpty());
        promise->finish();
    });
    return promise->future();
}

QFuture<bool> FprintdBiometricPrompt::authenticate(const BiometricPromptTexts &)
{
    auto promise = std::make_shared<QPromise<bool>>();
    promise->start();
    findEnrolledReader(m_bus, this, [this, promise](const QString &device) {
        if (device.isEmpty()) {
            promise->addResult(false);
            promise->finish();
            return;
        }
        (new Verification(m_bus, device, promise, this))->start();
    });
    return promise->future();
}

#include "fprintd_biometric_prompt.moc"
