#pragma once

#include <QString>

// The route the splash page hands over to: "/WelcomePage" until the welcome
// pages were finished once, then the first-run choice or the main tabs.
class FirstRoute
{
public:
    static QString choose();
};
