/*
 * Assembles the window's world on one QML engine and takes it down again. The constructor makes
 * the registry, page factory, navigator and root controller, then prepares the engine, installs
 * language and theme, wires the services and sets the routes. start() loads the root view and
 * opens the first route, so it must come after all of that. The shell owns most services and lends
 * them out as raw pointers, which is why the destructor detaches outside users first and then
 * deletes in a set order.
 */
#include "shell/app_shell.h"

#include "app/global_data_sp.h"
#include "app/string_res.h"
#include "app/translator.h"
#include "core/password_gate.h"
#include "flows/upgrade_manger.h"
#include "kit/control_accessible.h"
#include "kit/image_network_factory.h"
#include "kit/network_choice.h"
#include "kit/shown_text_accessible.h"
#include "screens/controller_registry.h"
#include "screens/navigator.h"
#include "shell/app_controller.h"
#include "shell/kit_bridge_dialogs.h"
#include "shell/kit_password_dialogs.h"
#include "shell/qml_imports.h"
#include "shell/qml_page_factory.h"
#include "shell/route_pages.h"
#include "state/config.h"
#include "state/global_tasks.h"
#include "state/session.h"
#include "store/db_util.h"
#include "transfer/transaction_road.h"
#include "ui/loading_overlay.h"
#include "ui/loading_view.h"
#include "ui/themes.h"
#include "ui/window_setup.h"

#include <QQmlApplicationEngine>
#include <QPointer>
#include <QQuickWindow>

using namespace Qt::StringLiterals;

AppShell::AppShell(QQmlEngine *engine, QObject *parent)
    : QObject(parent)
    , m_registry(std::make_unique<ControllerRegistry>())
    , m_pageFactory(std::make_unique<QmlPageFactory>(engine))
    , m_navigator(std::make_unique<Navigator>(m_registry.get(), m_pageFactory.get()))
    , m_appController(std::make_unique<AppController>())
{
    // m_services is still empty here; the lambda reads it through `this` when the check runs,
    // which is first in start(), after wireServices() has filled it.
    m_appController->setVersionCheck([this] { UpgradeManger::start(m_services, m_appController.get()); });
    m_appController->setTransactionInFlight(&TransactionRoad::hasAuthorisedInFlight);
    prepareEngine(engine);
    Translator::instance().install(GlobalDataSp::getLanguage());
    Themes::instance()->install(Themes::forSetting(GlobalDataSp::getTheme()));
    wireServices(engine);
    const RouteTable table = RoutePages::table();
    // The lambda keeps its own copy of the table, because the local one ends with the constructor
    // while the navigator goes on calling the binding.
    m_navigator->setRoutes(table.routes(), [table](ControllerRegistry &registry) { table.bind(registry); });
    m_navigator->setInitialRoute(Config::initialRoute());
    // The first-run choice stores the network; its data is loaded here.
    connect(NetworkChoice::instance(), &NetworkChoice::networkChosen, this, [] { GlobalTasks::queryCurrentNode(); });
}

AppShell::~AppShell()
{
    // The presenter holds a raw pointer to m_appController, so it is cleared before anything is
    // taken down.
    GlobalTasks::setNoticePresenter({});
    // The spinners outlive the shell; its holds and dialogs go with it.
    for (SpinnerState *spinner : {static_cast<SpinnerState *>(LoadingOverlay::instance()),
                                  static_cast<SpinnerState *>(LoadingView::singleton())}) {
        spinner->follow(nullptr);
        spinner->setBeneathDialog(false);
    }
    // Cleared only while it is still this shell's notifier, so one that somebody else has
    // installed since stays in place.
    if (Notifier::shared() == &m_notifier)
        Notifier::setShared(nullptr);
    // The window first (its bindings read the root controller), then the
    // pages, then the controllers they bound to.
    delete m_window;
    // Left to member order, the registry would still go after the navigator, but m_appController
    // would go before both. The navigator holds raw pointers to the registry and the page factory,
    // so it has to go before either.
    m_navigator.reset();
    m_registry.reset();
}

void AppShell::wireServices(QQmlEngine *engine)
{
    // Made before m_services is filled, which takes its raw pointer. The prompt texts come from a
    // function, so they are looked up when asked for and not fixed at construction.
    m_passwords = std::make_unique<PasswordGate>(
        KitPasswordDialogs::make(engine, &m_notifier),
        [] {
            return BiometricPromptTexts{StringRes::take_biometrics_verify_identity(),
                                        StringRes::please_press_fingerprint(), StringRes::start_verification()};
        });
    KitBridgeDialogs::install(engine);
    LoadingOverlay::instance()->followHolds(&m_busy);
    LoadingView::singleton()->follow(&m_loadingView);
    // A held spinner gives way to a dialog on top and is back when it goes.
    connect(m_navigator.get(), &Navigator::stackChanged, this, [navigator = m_navigator.get()] {
        const bool dialog = navigator->isDialogOnTop();
        LoadingOverlay::instance()->setBeneathDialog(dialog);
        LoadingView::singleton()->setBeneathDialog(dialog);
    });
    // Designated initialisers have to follow the field order of PageServices, so a new field goes
    // in the same place in both.
    m_services = PageServices{.store = &DBUtil::instance(),
                              .session = Session::instance(),
                              .notifier = &m_notifier,
                              .passwords = m_passwords.get(),
                              .clock = &m_clock,
                              .busy = &m_busy,
                              .loadingView = &m_loadingView,
                              .navigator = m_navigator.get(),
                              .translator = &Translator::instance(),
                              .walletSwitcher = &m_walletSwitcher};
    m_registry->setServices(m_services);
    // The service client and the data tasks toast through the same notifier.
    Notifier::setShared(&m_notifier);
}

void AppShell::prepareEngine(QQmlEngine *engine)
{
    // Outlives every engine: the engine keeps using it until it is gone.
    static ImageNetworkFactory imageNetwork;
    corvidImportQmlModules();
    // Before a reader first asks: password fields read as their mask,
    // controls tell whether they are enabled.
    ShownTextAccessible::install();
    ControlAccessible::install();
    engine->addImportPath(u"qrc:/qt/qml"_s);
    // A factory the engine already has is kept, so a caller can set its own beforehand.
    if (!engine->networkAccessManagerFactory())
        engine->setNetworkAccessManagerFactory(&imageNetwork);
}

bool AppShell::start(QQmlApplicationEngine *engine)
{
    // Has to precede load(): initial properties are applied while the root object is being
    // created.
    engine->setInitialProperties({{u"appController"_s, QVariant::fromValue(m_appController.get())}});
    engine->load(QUrl(u"qrc:/qt/qml/Corvid/Shell/Main.qml"_s));
    const QList<QObject *> roots = engine->rootObjects();
    // A root object that is not a QQuickWindow gives null here as well, and start() then stops
    // before onInit() and before any route opens.
    m_window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.constFirst());
    if (!m_window)
        return false;
    WindowSetup::handleWithWindows(m_window);
    m_appController->onInit();
    GlobalTasks::setNoticePresenter([controller = m_appController.get()](const ServerNotice &notice) {
        controller->presentServerNotice(notice);
    });
    // The answer from here on is the navigator's own, given with the window already loaded.
    return m_navigator->open(u"/splashPage"_s);
}
