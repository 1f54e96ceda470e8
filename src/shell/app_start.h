#pragma once

#include "state/startup_error.h"

#include <memory>
#include <optional>

class AppShell;
class QGuiApplication;
class QQmlApplicationEngine;

// Everything before the window: the deployment configuration, the wallet
// core's platform services, then the start-up sequence, whose last step
// starts the root view on `engine` into `shell`.
std::optional<StartupError> startApplication(QGuiApplication &app, QQmlApplicationEngine &engine,
                                             std::unique_ptr<AppShell> &shell);
