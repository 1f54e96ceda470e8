#pragma once

#include <QString>

// The user's Desktop folder, where screenshots, backups and exports go:
// "<USERPROFILE>/Desktop" when USERPROFILE is set (as on Windows), else the
// platform's Desktop folder. The folder is not created.
class DesktopFolder
{
public:
    static QString path();
};
