/*
 * Compares the installed version with the one the server announces and offers the newer one in a
 * dialog. appCheckVersionUpgrade() is the quiet check, which gives up when the screen is not ready
 * for a dialog; checkUpdate() is the requested one, which shows a loading state and toasts its
 * outcome. Both keep the server's record, from which showDialog() fills the dialog and update()
 * takes the download address. A check reports its end through finished, which comes only when the
 * dialog is destroyed if one was shown.
 */
#include "flows/upgrade_manger.h"

#include "app/notifier.h"
#include "app/string_res.h"
#include "core/async.h"
#include "net/apis.h"
#include "net/http_util.h"
#include "screens/busy_state.h"
#include "screens/navigator.h"

#include <QCoreApplication>
#include <QJSValue>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QUrl>

using namespace Qt::StringLiterals;

UpgradeManger::UpgradeManger(const PageServices &services, QObject *parent)
    : QObject(parent), m_services(services), m_navigator(services.navigator)
{
}

void UpgradeManger::start(const PageServices &services, QObject *context)
{
    auto *manager = new UpgradeManger(services, context);
    // Connected before the check starts, since the check may emit finished before it returns;
    // deleteLater lets that call finish before the object goes.
    connect(manager, &UpgradeManger::finished, manager, &QObject::deleteLater);
    manager->appCheckVersionUpgrade();
}

// Reads a version as its digits with the dots taken out: "2.1.5" gives 215. Text with other
// characters, without a digit, or too large for 64 bits gives nothing.
std::optional<qint64> UpgradeManger::versionNumberOf(const QString &version)
{
    static const QRegularExpression digitsAndDots(u"^[0-9.]*[0-9][0-9.]*$"_s);
    if (!digitsAndDots.match(version).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 number = QString(version).remove(u'.').toLongLong(&ok);
    return ok ? std::optional<qint64>(number) : std::nullopt;
}

// With 2.1.5 installed, an announced 216 is an upgrade, while 215 or 214 counts as the latest.
UpgradeManger::Comparison UpgradeManger::compare(const QString &installed, const std::optional<qint64> &announced)
{
    const auto current = versionNumberOf(installed);
    if (!current || !announced)
        return Comparison::Unreadable;
    return *current < *announced ? Comparison::Upgrade : Comparison::Latest;
}

bool UpgradeManger::isDownloadAddress(const QString &address)
{
    // Strict parsing rejects a malformed address instead of repairing it. update() trims the text
    // the same way, so the address opened is the one checked here.
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty() && HttpUtil::isAllowedAddress(url);
}

bool UpgradeManger::canUpdateApp() const
{
    return m_record && isNewer(m_installed, m_record->versionNumber);
}

QString UpgradeManger::getAppPackInfo()
{
    return QCoreApplication::applicationVersion();
}

void UpgradeManger::keepRecord(const CheckVersionDataEntity &record)
{
    m_record = record;
}

void UpgradeManger::appCheckVersionUpgrade()
{
    Navigator *navigator = m_navigator;
    const QString route = navigator ? navigator->current() : QString();
    // The quiet check needs a page for the dialog to stand on, and stays away from the splash page
    // and from a dialog already up.
    if (!navigator || navigator->stack().isEmpty() || route == u"/splashPage" || navigator->hasDialog()
        || m_dialogShown) {
        emit finished();
        return;
    }
    m_installed = getAppPackInfo();
    // Nothing can be newer than a version that cannot be read.
    if (!versionNumberOf(m_installed)) {
        emit finished();
        return;
    }
    Async::on(this, Apis::getAppVersionCheckPC()).then([this](NetResult<CheckVersionDataEntity> answer) {
        // A failed read is toasted by the HTTP client.
        if (answer.ok())
            keepRecord(answer.value());
        // Meanwhile another dialog may have come up.
        if (!canUpdateApp() || (!m_navigator || m_navigator->hasDialog()) || !showDialog())
            emit finished();
    });
}

void UpgradeManger::checkUpdate()
{
    m_installed = getAppPackInfo();
    using Answer = NetResult<CheckVersionDataEntity>;
    // Shared with the continuation, so the loading state outlives this function and ends when the
    // answer arrives.
    auto loading = std::make_shared<BusyScope>(m_services.loadingView);
    Async::on(this, Apis::getAppVersionCheckPC())
            .then([this, loading](Answer answer) mutable {
                loading.reset();   // gone before the dialog or the toast
                if (!answer.ok()) {
                    // Asked for: a failure is always said, once.
                    const NetError &error = answer.error();
                    // The HTTP client may already have shown this error; a second toast would
                    // repeat it.
                    if (!error.toasted) {
                        // The server's own words are shown only when it refused the request and
                        // gave a message that isn't blank; other failures get the general
                        // connection text.
                        const bool said = error.kind == NetError::Kind::Refused && !error.message.trimmed().isEmpty();
                        m_services.notifier->toast(said ? error.message : StringRes::service_connection_error());
                    }
                    emit finished();
                    return;
                }
                keepRecord(answer.value());
                switch (compare(m_installed, m_record->versionNumber)) {
                case Comparison::Latest:
                    m_services.notifier->toastKey(u"latest_version"_s);
                    emit finished();
                    break;
                case Comparison::Unreadable:
                    emit finished();
                    break;
                case Comparison::Upgrade:
                    // After a successful show, finished is left to the dialog's destruction;
                    // emitting it here too would report the end twice.
                    if (!showDialog())
                        emit finished();
                    break;
                }
            });
}

// Needs m_record to be set, as it is read without a check; both callers make sure of that first.
// False means no dialog is up and the caller must emit finished.
bool UpgradeManger::showDialog()
{
    Navigator *navigator = m_navigator;
    QObject *top = navigator ? navigator->topPage() : nullptr;
    QQmlEngine *engine = top ? qmlEngine(top) : nullptr;
    if (!engine)
        return false;

    // Wrapping an object for QML can hand it to the script garbage collector; explicit C++
    // ownership keeps the engine from deleting this manager.
    QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
    const QJSValue self = engine->newQObject(this);
    const QVariantMap properties{
            {u"versionNumberDesc"_s, m_record->versionNumberDesc.value_or(QString())},
            {u"versionInfo"_s, m_record->versionInfo.value_or(QString())},
            {u"forceUpdate"_s, int(m_record->forceUpdate.value_or(0))},
            {u"updateAction"_s, QVariant::fromValue(self.property(u"update"_s))},
            {u"closeAction"_s, QVariant::fromValue(self.property(u"closeUpdate"_s))},
    };
    // The kit's dialog by its module, as a page would name it.
    QQmlComponent component(engine);
    component.setData("import Corvid.Kit\nUpgradeView {}\n", QUrl());
    QObject *dialog = component.isReady() ? component.createWithInitialProperties(properties, engine->rootContext())
                                          : nullptr;
    if (!dialog) {
        qWarning().noquote() << "Upgrade: the dialog cannot be made" << component.errorString();
        return false;
    }
    QJSEngine::setObjectOwnership(dialog, QJSEngine::CppOwnership);
    if (!navigator->showDialog(dialog, QString::fromLatin1(DialogRoute), this, {})) {
        // The destroyed handler is not connected yet, so this delete emits nothing and the caller
        // reports the end once.
        delete dialog;
        return false;
    }
    m_dialog = dialog;
    m_engine = engine;
    m_dialogShown = true;
    // However the dialog goes (closed, or swept away with the stack).
    connect(dialog, &QObject::destroyed, this, [this] {
        m_dialogShown = false;
        emit finished();
    });
    return true;
}

void UpgradeManger::update()
{
    // Without a record or an address the text is empty, which fails the address check and ends in
    // the same toast as a failed opening.
    const QString address = m_record ? m_record->appUrl.value_or(QString()) : QString();
    if (!isDownloadAddress(address) || !openExternally(QUrl(address.trimmed())))
        m_services.notifier->toastKey(u"download_failed"_s);
}

bool UpgradeManger::openExternally(const QUrl &address) const
{
    // The dialog's engine hands the address to the system as a page's
    // Qt.openUrlExternally does, so the check itself needs no Qt Gui.
    if (!m_engine)
        return false;
    QJSValue qt = m_engine->globalObject().property(u"Qt"_s);
    return qt.property(u"openUrlExternally"_s).callWithInstance(qt, {address.toString()}).toBool();
}

void UpgradeManger::closeUpdate(QObject *)
{
    Navigator *navigator = m_navigator;
    // Goes back only while the dialog is on top; otherwise a late call would close whatever page
    // had come up over it.
    if (navigator && m_dialog && navigator->topPage() == m_dialog)
        navigator->back();
}
