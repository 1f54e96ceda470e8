/*
 * Keeps one process-wide pointer to a replacement launcher and uses the desktop's own while that
 * pointer is null.
 */
#include "ui/url_launcher.h"

#include <QDesktopServices>

namespace {

class DesktopLauncher : public UrlLauncher
{
public:
    bool openUrl(const QUrl &url) override { return QDesktopServices::openUrl(url); }
};

UrlLauncher *&installed()
{
    static UrlLauncher *launcher = nullptr;
    return launcher;
}

}

UrlLauncher &UrlLauncher::current()
{
    static DesktopLauncher desktop;
    UrlLauncher *launcher = installed();
    return launcher ? *launcher : desktop;
}

void UrlLauncher::install(UrlLauncher *launcher)
{
    // Only the pointer is kept, so the caller owns the launcher and must keep it alive while
    // installed.
    installed() = launcher;
}
