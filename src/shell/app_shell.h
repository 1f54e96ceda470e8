#pragma once

#include "app/clock.h"
#include "flows/wallet_switcher.h"
#include "screens/busy_state.h"
#include "screens/page_services.h"
#include "ui/toast_util.h"

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <memory>

class AppController;
class ControllerRegistry;
class Navigator;
class PasswordGate;
class QmlPageFactory;
class QQmlApplicationEngine;
class QQmlEngine;

// Everything the window needs, on one QML engine: the services the
// controllers get, the controller registry, the navigator with the route
// table, the page factory and the root view's controller. Must be destroyed before its engine.
class AppShell : public QObject
{
    Q_OBJECT

public:
    // Prepares `engine` (import path, image cache), installs the stored
    // language, the stored theme and the routes; the splash page hands over
    // to Config::initialRoute().
    explicit AppShell(QQmlEngine *engine, QObject *parent = nullptr);
    ~AppShell() override;

    // Makes the QML engine find Corvid's modules; call once per engine.
    static void prepareEngine(QQmlEngine *engine);

    // Loads the root view on `engine` and opens "/splashPage". False when the
    // root view does not load.
    bool start(QQmlApplicationEngine *engine);

    Navigator *navigator() const { return m_navigator.get(); }
    ControllerRegistry *registry() const { return m_registry.get(); }
    AppController *appController() const { return m_appController.get(); }
    const PageServices &services() const { return m_services; }
    QQuickWindow *window() const { return m_window; }

private:
    void wireServices(QQmlEngine *engine);

    ToastNotifier m_notifier;
    SystemClock m_clock;
    BusyState m_busy;
    WalletSwitcher m_walletSwitcher;
    BusyState m_loadingView;
    std::unique_ptr<PasswordGate> m_passwords;
    PageServices m_services;
    std::unique_ptr<ControllerRegistry> m_registry;
    std::unique_ptr<QmlPageFactory> m_pageFactory;
    std::unique_ptr<Navigator> m_navigator;
    std::unique_ptr<AppController> m_appController;
    QPointer<QQuickWindow> m_window;
};
