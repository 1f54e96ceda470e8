#pragma once

#include "app/number_text.h"

#include <QByteArray>
#include <QFuture>
#include <QString>
#include <QtGlobal>
#include <optional>

// Small services every screen uses: number texts, durations, the clipboard,
// the wallet's share links, opening files, links and mail, and the device
// identifier.
class CommonUtils
{
public:
    // The number texts live in the Qt-Core base (NumberText), so the
    // layers below the UI write the same texts; these are the screens' names.
    static QString noValueText() { return NumberText::noValueText(); }
    static QString formatNum(int decimals, double value) { return NumberText::formatNum(decimals, value); }
    static QString formatNumDetail(const QString &text) { return NumberText::formatNumDetail(text); }
    // The duration in its largest non-zero unit only ("2 hour(s)" for 7260 s);
    // empty for zero or a negative count (a time already past is no
    // duration; wrapped it would read as minutes to go).
    static QString formatDaysHoursMinutesSeconds(qint64 seconds);

    // Not empty and begins with "http://" or "https://".
    static bool isUrlValid(const QString &text);
    // True when a GET of the address answers with status 200. Anything
    // else, an address that is not http(s) and no answer within the
    // time-out give false.
    static QFuture<bool> isUrlEfficient(const QString &url, int timeoutMs = 30000);

    static qint64 getDateNow();

    // Puts the text on the clipboard and toasts toastMsg, or "Copy to
    // clipboard" when no message is given.
    static void copy(const QString &text, const std::optional<QString> &toastMsg = std::nullopt);
    // Whether text is what the wallet's last copy put on the clipboard.
    static bool isWalletsCopy(const QString &text);

    // The receive and invitation links of a wallet on an instance, on the
    // configured share-link host.
    static QString walletReceiveUrl(const QString &walletAddress, qint64 instanceId);
    static QString inviteShareUrl(const QString &walletAddress, qint64 instanceId);
    // What an address field takes from a scanned code: the address a web
    // link names in its "walletAddress" (a receive link), else the text
    // itself; both trimmed.
    static QString addressFromScan(const QString &text);

    // Opens a local file with the application the system assigns to it;
    // a missing file, a file that cannot be read or one that no application
    // takes is toasted.
    static void openFileBySystem(const QString &path);
    // Opens an address in an external application. Addresses come from
    // outside data, so only http, https and mailto are opened; returns
    // whether the address was handed to the system, and toasts when the
    // system took none.
    static bool clickLinkText(const QString &uri);
    // Opens a new mail to the address in the mail application; when the
    // system cannot, toasts noMailApplicationText().
    static bool launchEmail(const QString &address);
    static QString noMailApplicationText() { return QStringLiteral("No Activity found to handle intent"); }

    // An identifier of this machine for this application: the hex SHA-256 of
    // an application label and the machine's id, never the raw id; "pc" when
    // the machine has none.
    static QString getDeviceId();
    static QString deviceIdFor(const QByteArray &machineId);

    // Absent for an absent text or one that is blank; otherwise the text
    // itself, untrimmed.
    static std::optional<QString> emptyStrToNull(const std::optional<QString> &text);
    // The JSON text again with an indent of two spaces, members in their
    // order; nothing (and *error set) for a text that is not JSON.
    static std::optional<QString> prettyJsonString(const QString &text, QString *error = nullptr);
};
