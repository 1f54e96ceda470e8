#pragma once

#include <QString>
#include <QUrl>
#include <QtGlobal>

// What one site may keep in the browser's profile, which lies beside the
// wallet's database. The engine offers each origin most of the disk and
// heeds no quota of the wallet's, so the wallet measures the page's origin
// itself with the engine's own account of it (navigator.storage.estimate:
// Cache Storage, IndexedDB, service workers' scripts and caches) from a
// script world of its own (ApplicationWorld), where the page can neither
// see the check nor answer for the engine. An origin found past the limit
// loses everything it keeps there and then: its caches, its databases, its
// local and session storage, its service workers.
class SiteStorage
{
public:
    // What a check found in the main frame's document.
    struct Finding
    {
        QUrl origin;
        qint64 used = -1;   // bytes the engine counts; -1 before any answer
        bool cleared = false;   // past the limit, and cleared
    };

    // The script the main frame's documents get at their creation, in the
    // wallet's world: it defines the check for `limitBytes` and runs the
    // first one at once, so an origin still past the limit from an earlier
    // visit is cleared as its page starts.
    static QString watchScript(qint64 limitBytes);
    // Run in the same world: starts the next check, and answers what the
    // last one found (readFinding reads it).
    static QString checkScript();
    // A finding from checkScript's answer; an empty one for anything else.
    static Finding readFinding(const QString &answer);
};
