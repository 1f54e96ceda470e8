#pragma once

#include "net/models/check_version_data_entity.h"
#include "screens/page_services.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>

class QQmlEngine;

// Compares the installed version with the newest one the web site announces
// and, when that is newer, shows the kit's upgrade dialog under the route
// name "upgrade_dialog". One manager serves one check and its dialog; start()
// makes one that deletes itself once the check is over. It works with the
// services the screens get: the navigator, the notifier and the loading view.
// It reports no download progress: the browser downloads the new version.
class UpgradeManger : public QObject
{
    Q_OBJECT

public:
    static constexpr const char *DialogRoute = "upgrade_dialog";

    UpgradeManger(const PageServices &services, QObject *parent);

    // The automatic check on a new manager owned by `context`.
    static void start(const PageServices &services, QObject *context);

    // "2.1.3" reads as 213; nothing when the text is not digits and dots.
    static std::optional<qint64> versionNumberOf(const QString &version);
    // How the installed version text compares with the announced number:
    // older (an upgrade), not older, or not comparable when either cannot be
    // read (the check then ends without a dialog or a toast).
    enum class Comparison { Upgrade, Latest, Unreadable };
    static Comparison compare(const QString &installed, const std::optional<qint64> &announced);
    static bool isNewer(const QString &installed, const std::optional<qint64> &announced)
    {
        return compare(installed, announced) == Comparison::Upgrade;
    }
    // Where the upgrade may send the browser: https, or, with a local chain's
    // configuration, http to a loopback host.
    static bool isDownloadAddress(const QString &address);

    bool canUpdateApp() const;
    bool isDialogShown() const { return m_dialogShown; }
    const std::optional<CheckVersionDataEntity> &versionRecord() const { return m_record; }

    // Nothing while no page is open, on the splash page, or while any dialog
    // is open (so a return to the foreground never stacks a second one).
    void appCheckVersionUpgrade();
    // On request, under the loading view: the dialog, or "latest_version"
    // (nothing when a version cannot be read).
    void checkUpdate();

    // The dialog's actions: open the download address; go back one route.
    Q_INVOKABLE void update();
    Q_INVOKABLE void closeUpdate(QObject *dialog = nullptr);

signals:
    // The check is over: nothing to show, a failed read, or the dialog gone.
    void finished();

private:
    static QString getAppPackInfo();
    void keepRecord(const CheckVersionDataEntity &record);
    bool showDialog();
    bool openExternally(const QUrl &address) const;

    PageServices m_services;
    // The navigator may go first when the window closes.
    QPointer<Navigator> m_navigator;
    QString m_installed;
    std::optional<CheckVersionDataEntity> m_record;
    QPointer<QObject> m_dialog;
    QPointer<QQmlEngine> m_engine;   // the dialog's
    bool m_dialogShown = false;
};
