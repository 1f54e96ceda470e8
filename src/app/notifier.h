#pragma once

#include <QString>

// Where a message for the user goes (a toast in the application). The core
// layers and the controllers speak to this interface; the shell sets the
// real one, tests a recording one.
class Notifier
{
public:
    virtual ~Notifier() = default;
    virtual void toast(const QString &text) = 0;
};
