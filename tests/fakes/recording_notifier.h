#pragma once

#include "app/notifier.h"

#include <QStringList>

// Keeps every toast instead of showing it.
class RecordingNotifier : public Notifier
{
public:
    void toast(const QString &text) override { toasts << text; }

    QStringList toasts;
};
