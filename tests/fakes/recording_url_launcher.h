#pragma once

#include "ui/url_launcher.h"

#include <QList>
#include <QUrl>

// Keeps every address instead of handing it to the system, and answers
// as told; installed while it lives.
class RecordingUrlLauncher : public UrlLauncher
{
public:
    RecordingUrlLauncher() { UrlLauncher::install(this); }
    ~RecordingUrlLauncher() override { UrlLauncher::install(nullptr); }

    bool openUrl(const QUrl &url) override
    {
        opened << url;
        return answer;
    }

    QList<QUrl> opened;
    bool answer = true;
};
