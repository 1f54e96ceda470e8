#pragma once

#include <QUrl>

// Hands web and mail addresses to the operating system. Links and mail
// (CommonUtils) go through the one in use: the desktop's, or one a test
// installs to record what would have been opened.
class UrlLauncher
{
public:
    virtual ~UrlLauncher() = default;
    // Whether the system took the address.
    virtual bool openUrl(const QUrl &url) = 0;

    static UrlLauncher &current();
    // nullptr puts the desktop's back.
    static void install(UrlLauncher *launcher);
};
