#pragma once

#include <QString>

// The user's Desktop folder, where screenshots, backups and exports go:
// "<USERPROFILE>/Desktop" when USERPROFILE is set (as on Windows), else the
// platform's Desktop folder. The folder is not created. Pictures go to the
// pictures folder when the Desktop cannot take them: "<USERPROFILE>/Pictures",
// else the platform's.
class DesktopFolder
{
public:
    static QString path();
    static QString picturesPath();
};
