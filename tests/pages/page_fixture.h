#pragma once

// The fixture every screen test uses: a temporary settings file and database,
// the local chain on free ports with the active network pointed at it, the
// in-memory secret store, a scripted biometric prompt, a fake clock, a
// recording notifier and a password gate whose dialogs answer from a script.
// Controllers get these services and are opened as the registry opens them:
//
//   PageFixture f;                       // in initTestCase: QVERIFY2(f.start(&error), ...)
//   auto *send = f.open<SendController>({{"tokenId", 1}});
//   f.passwordEntries << CoreFixture::kPassword;
//   send->submitAction();
//   QTRY_VERIFY(!f.busy.isBusy());
//
// Screens that lead to other screens run on the real route table instead:
// f.openRoute<MainController>("/mainHome") opens the route through
// f.navigator(), whose pages are plain objects holding what the navigator
// hands them (no window); after f.useQmlPages() they are the application's
// QML pages on f.engine(), or after f.useAppShell() those of the
// application's shell, which asks for passwords with its own dialogs. A
// test uses open() or the navigator, not both.
// A fixture made per test function gives each its own settings and store;
// renew() gives the same to each test of a fixture kept for the whole case.
//
// Wallets are made one way: f.addWallet({.name = "Alice", .words = ..., .units = 10 * kCoin})
// stores a wallet of the words (fresh ones by default) under
// CoreFixture::kPassword, selects it and funds it through the chain's faucet;
// f.fund(address, units, instance, token) credits more.

#include "app/deploy_config.h"
#include "app/global_data_sp.h"
#include "app/global_define.h"
#include "app/translator.h"
#include "core/password_gate.h"
#include "core/wallet.h"
#include "core/wallet_pwd_util.h"
#include "devnet_process.h"
#include "fakes/fake_clock.h"
#include "fakes/in_memory_secret_store.h"
#include "fakes/recording_notifier.h"
#include "fakes/scripted_biometric_prompt.h"
#include "flows/wallet_switcher.h"
#include "net/current_wallet.h"
#include "net/http_util.h"
#include "net/json_record.h"
#include "screens/busy_state.h"
#include "screens/controller_registry.h"
#include "screens/navigator.h"
#include "screens/page_services.h"
#include "shell/app_shell.h"
#include "shell/qml_page_factory.h"
#include "shell/route_pages.h"
#include "state/session.h"
#include "store/db_util.h"
#include "support/core_fixture.h"
#include "support/stage_still.h"
#include "ui/themes.h"
#include "wallets/new_wallet.h"

#include <QDir>
#include <QList>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>

// A wallet a test stores: made from words under CoreFixture::kPassword, or
// (with an address) a keyless one; selected and current when asked, and
// credited by the local chain's faucet.
struct StoredWallet
{
    QString name = QStringLiteral("Wallet");
    QString words = {};             // empty: fresh words
    QString address = {};           // set: no keys, this address (watch-only when walletType is 0)
    // Made from words, stored as a JSON import stores it: no public key, its
    // address unproven; under `claimed` when set (its file's claim).
    bool imported = false;
    QString claimed = {};
    qint64 walletType = 1;
    QString group = QStringLiteral("Default");
    bool select = true;             // the only selected wallet, and the session's
    qint64 units = 0;               // credited on the chain; 0: nothing
    qint64 instance = 1;
    qint64 token = 1;
};

// Route pages as plain objects holding the properties the navigator gives.
class ObjectPages : public PageFactory
{
public:
    QObject *createPage(const RouteEntry &entry, const QVariantMap &properties) override
    {
        auto *page = new QObject;
        page->setObjectName(entry.page);
        for (auto it = properties.cbegin(); it != properties.cend(); ++it)
            page->setProperty(it.key().toLatin1().constData(), it.value());
        // A page that looks its controller up does so while it is made.
        if (entry.pageLooksUp)
            page->setProperty("controller", QVariant::fromValue(ControllerRegistry::instance()->find(entry.controller)));
        return page;
    }
};

class PageFixture
{
public:
    PageFixture()
        : passwords(scriptedDialogs(), {})
    {
        services = PageServices{.store = &DBUtil::instance(),
                                .session = Session::instance(),
                                .notifier = &notifier,
                                .passwords = &passwords,
                                .clock = &clock,
                                .busy = &busy,
                                .loadingView = &loadingView,
                                .translator = &Translator::instance(),
                                .walletSwitcher = &walletSwitcher};
        registry.setServices(services);
    }

    ~PageFixture()
    {
        // The pages before the controllers they bind to, both before the
        // engine and the store.
        m_navigator.reset();
        m_pages.reset();
        // The shell with its pages, before the engine drops the singletons
        // their bindings read, and both before the store.
        if (m_shell) {
            delete m_shell;
            m_engine.reset();
        }
        WalletPwdUtil::setSecretStore(nullptr);
        WalletPwdUtil::setBiometricPrompt(nullptr);
        DBUtil::instance().close();
    }

    // Once per fixture. withChain false skips the local chain (screens that
    // make no service call): every service base then points where nothing
    // listens, so a call fails at once and nothing leaves the machine.
    bool start(QString *error, bool withChain = true)
    {
        if (!dir.isValid() || !CoreFixture::prepare()) {
            *error = QStringLiteral("no temporary folder or word list");
            return false;
        }
        if (withChain && (!chain.start(error) || !chain.applyConfiguration(error)))
            return false;
        Translator::instance().install(1); // English
        HttpUtil::init();
        GlobalDefine::reset();
        // What screens hand each other through the session starts clear,
        // as in a new process.
        Session::instance()->setClearHomeOnShow(false);
        Session::instance()->setExpectedCapacityCache({});
        Session::instance()->setReopenWalletSelectSheet(false);
        Session::instance()->setIsFromGuide(false);
        if (!withChain) {
            const QString closed = DevnetProcess::closedBase();
            GlobalDefine::setCurrentNodeUrl(closed);
            GlobalDefine::setCurrentScanUrl(closed);
            GlobalDefine::setCurrentServiceUrl(closed);
            GlobalDefine::setCurrentDomainUrl(closed);
        }
        if (!openStore(dir.path(), error))
            return false;
        // Service records read the current wallet as start-up sets it.
        CurrentWallet::setAddressSource([] { return Session::instance()->walletAddress(); });
        WalletPwdUtil::setSecretStore(&secrets);
        WalletPwdUtil::setBiometricPrompt(&biometrics);
        return true;
    }

    // start() with the chain's instances stored, as most screens of the
    // chain need them (storeInstances()).
    bool startWithInstances(QString *error, bool withChain = true)
    {
        if (!start(error, withChain))
            return false;
        if (!storeInstances()) {
            *error = QStringLiteral("instances not stored");
            return false;
        }
        return true;
    }

    // start() without the chain; a failure is logged.
    bool startWithoutChain()
    {
        QString error;
        if (start(&error, false))
            return true;
        qWarning().noquote() << "fixture:" << error;
        return false;
    }

    // The controller as the registry makes it for a route opened with these
    // arguments; it closes when the next one is opened or the fixture goes.
    template<typename Controller>
    Controller *open(const QVariantMap &arguments = {})
    {
        navigator();
        if (m_route != ControllerRegistry::NoRoute)
            registry.disposeRoute(m_route);
        registry.lazyPut<Controller>();
        m_route = ++m_nextRoute;
        registry.setCurrentRoute(m_route, arguments);
        return registry.find<Controller>();
    }

    // Closes the controller open() made, as leaving its page does (it is
    // deleted at the next turn of the event loop).
    void closeOpened()
    {
        registry.disposeRoute(m_route);
        m_route = ControllerRegistry::NoRoute;
    }

    // A new settings file, store and stack for the next test, every
    // controller closed; the chain and the fakes stay. False (logged) when
    // the settings or the store did not open.
    bool renew()
    {
        m_navigator.reset(); // the pages before their controllers
        services.navigator = nullptr;
        registry.setServices(services);
        registry.closeAll();
        m_route = ControllerRegistry::NoRoute;
        const QString folder = dir.filePath(QStringLiteral("run%1").arg(++m_renewals));
        QString error;
        if (QDir().mkpath(folder) && openStore(folder, &error))
            return true;
        qWarning().noquote() << "fixture:" << error;
        return false;
    }

    // The application's QML pages (on engine(), with the stored theme)
    // instead of plain objects; before the first use of the navigator.
    void useQmlPages()
    {
        m_navigator.reset();
        m_engine = std::make_unique<QQmlEngine>();
        AppShell::prepareEngine(m_engine.get());
        Themes::instance()->install(Themes::forSetting(GlobalDataSp::getTheme()));
        m_pages = std::make_unique<QmlPageFactory>(m_engine.get());
        navigator(); // the QML singleton is the navigator made last
    }
    QQmlEngine *engine() const { return m_engine.get(); }

    // The application's shell on engine(), for the QML pages of a test that
    // drives them as a user does: the shell's navigator, registry and
    // password dialogs serve them (the fixture's navigator stays unused).
    AppShell &useAppShell()
    {
        m_engine = std::make_unique<QQmlEngine>();
        m_shell = new AppShell(m_engine.get(), m_engine.get());
        return *m_shell;
    }
    AppShell *shell() const { return m_shell; }

    // The navigator over the real route table, made at the first call.
    Navigator &navigator()
    {
        if (!m_navigator) {
            if (!m_pages)
                m_pages = std::make_unique<ObjectPages>();
            m_navigator = std::make_unique<Navigator>(&registry, m_pages.get());
            m_navigator->setRoutes(m_table.routes(), [table = m_table](ControllerRegistry &r) { table.bind(r); });
            // Controllers made from now on open their screens on it.
            services.navigator = m_navigator.get();
            registry.setServices(services);
        }
        return *m_navigator;
    }

    // Opens the route as the only one and hands back its page's controller.
    template<typename Controller>
    Controller *openRoute(const QString &route, const QVariantMap &arguments = {})
    {
        if (!navigator().replaceAll(route, arguments))
            return nullptr;
        return top<Controller>();
    }

    // The controller of the page on top of navigator(), when it is one.
    template<typename Controller>
    Controller *top()
    {
        QObject *page = navigator().topPage();
        return page ? qobject_cast<Controller *>(page->property("controller").value<QObject *>()) : nullptr;
    }

    template<typename Controller>
    Controller *controller()
    {
        return registry.find<Controller>();
    }

    // Waits until the named route is on top.
    bool waitFor(const QString &route, int timeoutMs = 10000)
    {
        return QTest::qWaitFor([&] { return navigator().current() == route; }, timeoutMs);
    }

    // The closing slides are over; removed routes' controllers are closed.
    static void settle() { QVERIFY(StageStill::wait()); }

    // Stores the wallet (in its group, selected when asked: then it is the
    // session's current wallet too) and has the chain credit it. Stops the
    // run when the wallet cannot be stored.
    CreateWalletEntity addWallet(const StoredWallet &spec = {})
    {
        CreateWalletEntity wallet;
        if (spec.address.isEmpty()) {
            const QString words = spec.words.isEmpty() ? MnemonicGenerator::getWords() : spec.words;
            const auto record = Wallet::WalletRecord::parse(Wallet::generateWithWords(words, QString()));
            if (!record)
                qFatal("no wallet of the words");
            wallet = NewWallet::fromRecord(*record, spec.name, CoreFixture::kPassword, QString(), true, false);
            if (spec.imported) {
                wallet.publicKey.clear();
                wallet.appAddress.clear();
                if (!spec.claimed.isEmpty())
                    wallet.walletAddress = spec.claimed;
            }
        } else {
            wallet = NewWallet::watchOnly(spec.address, spec.name, spec.select);
            wallet.walletType = spec.walletType;
        }
        const auto added = DBUtil::instance().addWalletInGroup(wallet, spec.group, spec.select,
                                                               QStringLiteral("1700000000000"));
        if (!added)
            qFatal("the wallet %s was not stored: %s", qPrintable(spec.name), qPrintable(added.error().detail));
        if (!*added)
            qFatal("the wallet %s was not stored: its address is taken", qPrintable(spec.name));
        if (spec.select) {
            GlobalDefine::setSelectedWalletId(wallet.id);
            Session::instance()->setWallet(wallet);
        }
        fund(wallet.walletAddress, spec.units, spec.instance, spec.token);
        return wallet;
    }

    // Credits units of the token on the instance to the address through the
    // chain's faucet (0: nothing); false (logged) when the chain refused.
    bool fund(const QString &address, qint64 units, qint64 instance = 1, qint64 token = 1) const
    {
        if (units == 0)
            return true;
        const Json credited = chain.admin(QStringLiteral("/admin/faucet"), {{"address", address.toStdString()},
                                                                           {"units", units},
                                                                           {"instance", instance},
                                                                           {"token", token}});
        if (credited.is_null())
            qWarning().noquote() << "fixture: the faucet did not credit" << address;
        return !credited.is_null();
    }

    // Loads a fixture file of the local chain, named below
    // tools/devnet/fixtures ("governance/governance.json"); false (logged)
    // when it is missing or refused.
    bool loadChainFixture(const QString &name) const
    {
        QString error;
        if (chain.loadFixtureFile(name, &error))
            return true;
        qWarning().noquote() << "fixture:" << error;
        return false;
    }

    // Moves the wallet to another network as the network page's switch
    // does: the name stored as the active network and every base on
    // `other`, a second chain; without one, back to the first network on
    // the fixture's own chain. The reloads that follow a switch are left
    // to the test.
    void useNetwork(const QString &name, const DevnetProcess *other = nullptr) const
    {
        GlobalDataSp::putCurrentNodeNetwork(name);
        Session::instance()->setNetwork(name);
        const DeployConfig::NetworkBases first = DeployConfig::network(QStringLiteral("Mainnet"));
        GlobalDefine::setCurrentNodeUrl(other ? other->base("node") : first.nodeUrl);
        GlobalDefine::setCurrentScanUrl(other ? other->base("scan") : first.scanUrl);
        GlobalDefine::setCurrentServiceUrl(other ? other->base("price") : first.serviceUrl);
        GlobalDefine::setCurrentDomainUrl(other ? other->base("web") : first.domainUrl);
    }

    // This device's send records of the address for token 1, of one kind.
    static QList<WalletTransRecordEntity> sendRecords(const QString &address, qint64 tansType)
    {
        QList<WalletTransRecordEntity> kept;
        const auto all = DBUtil::instance().findTransRecordByWalletAndToken(address, 1);
        for (const WalletTransRecordEntity &record : all ? *all : QList<WalletTransRecordEntity>())
            if (record.tansType == tansType)
                kept << record;
        return kept;
    }

    // The record kept under a transaction hash, if any.
    static std::optional<WalletTransRecordEntity> keptRecord(const QString &hash)
    {
        const auto found = DBUtil::instance().findTransRecordByHash(hash);
        return found ? *found : std::nullopt;
    }
    // Its fate (WalletTransRecordEntity::Fate); -1: none kept.
    static qint64 recordFate(const QString &hash)
    {
        const auto kept = keptRecord(hash);
        return kept ? kept->fate : -1;
    }

    // The transaction bodies the chain was sent since its requests were cleared.
    QList<Json> broadcastBodies() const
    {
        QList<Json> bodies;
        for (const Json &request : chain.requests())
            if (request.value("path", std::string()) == "/broadcast/mail/tx/v2") {
                const Json mail = JsonRecord::parse(request["form"].value("mail", std::string()));
                bodies << JsonRecord::parse(mail.value("body", std::string()));
            }
        return bodies;
    }

    // The address of the wallet these words make.
    static QString addressOf(const QString &words)
    {
        const auto record = Wallet::WalletRecord::parse(Wallet::generateWithWords(words, QString()));
        return record ? record->walletAddress : QString();
    }

    // The chain's TOVC (current) and MUVO instances, stored, with TOVC the
    // session's instance and its token the native one.
    static bool storeInstances()
    {
        const auto instance = [](qint64 id, const QString &symbol, const QString &appName) {
            InstanceListEntity entity;
            entity.symbol = symbol;
            entity.name = symbol;
            entity.appName = appName;
            entity.instanceId = id;
            entity.tokenId = id;
            entity.isCurrent = id == 1;
            return entity;
        };
        QList<InstanceListEntity> instances{instance(1, QStringLiteral("TOVC"), QStringLiteral("Core chain")),
                                            instance(2, QStringLiteral("MUVO"), QStringLiteral("Muvo app"))};
        if (!DBUtil::instance().replaceInstanceList(instances))
            return false;
        Session::instance()->setInstance(instances.first());
        GlobalDefine::setNativeTokenId(1);   // as the network reload sets it
        return true;
    }

    // The whole store as its back-up text: equal texts, equal stores.
    static QString snapshot()
    {
        const auto text = DBUtil::instance().exportToFile();
        return text ? *text : QString();
    }

    static QList<CreateWalletEntity> wallets()
    {
        auto all = DBUtil::instance().findAllCreateWalletEntity();
        return all ? *all : QList<CreateWalletEntity>{};
    }

    static QList<WalletGroupEntity> groups()
    {
        auto all = DBUtil::instance().findAllWalletGroupEntity();
        return all ? *all : QList<WalletGroupEntity>{};
    }

    // Empties the store of wallets and groups.
    static bool clearWallets()
    {
        DBUtil &db = DBUtil::instance();
        for (const CreateWalletEntity &wallet : wallets()) {
            if (!db.deleteWalletById(wallet.id))
                return false;
        }
        return bool(db.deleteGroupAll());
    }

    // The password dialog's answers, in order (nullopt: cancelled); when
    // none is left the dialog is cancelled. The failure dialog (the gate's,
    // and the one for a broadcast without hash) answers from retryAnswers
    // the same way (true: its right button; false when none is left), and
    // each one shown is kept, with its texts, in failureDialogs.
    QList<std::optional<QString>> passwordEntries;
    QList<bool> retryAnswers;
    QList<FailureDialog> failureDialogs;
    int passwordPrompts = 0;
    QStringList passwordRequesters;   // who each password dialog named ("" for the wallet itself)

    QTemporaryDir dir;
    DevnetProcess chain;
    InMemorySecretStore secrets;
    ScriptedBiometricPrompt biometrics;
    FakeClock clock;
    RecordingNotifier notifier;
    BusyState busy;
    BusyState loadingView;
    WalletSwitcher walletSwitcher;
    PasswordGate passwords;
    PageServices services;

private:
    // Declared before the registry: it outlives the controllers and pages.
    std::unique_ptr<QQmlEngine> m_engine;

public:
    ControllerRegistry registry;

private:
    // The settings file and the store in the folder.
    static bool openStore(const QString &folder, QString *error)
    {
        if (!GlobalDataSp::init(QDir(folder).filePath(QStringLiteral("settings.ini")))) {
            *error = QStringLiteral("settings did not open");
            return false;
        }
        DBUtil::instance().close();
        const auto opened = DBUtil::instance().init(QDir(folder).filePath(QStringLiteral("documents")));
        if (!opened) {
            *error = opened.error().detail;
            return false;
        }
        return true;
    }

    PasswordGate::Dialogs scriptedDialogs()
    {
        return {[this](const QString &requester) {
                    ++passwordPrompts;
                    passwordRequesters << requester;
                    return QtFuture::makeReadyFuture(passwordEntries.isEmpty() ? std::optional<QString>()
                                                                               : passwordEntries.takeFirst());
                },
                [this](const FailureDialog &dialog) {
                    failureDialogs << dialog;
                    return QtFuture::makeReadyFuture(!retryAnswers.isEmpty() && retryAnswers.takeFirst());
                },
                [this](const QString &key) { notifier.toastKey(key); }};
    }

    AppShell *m_shell = nullptr;   // owned by m_engine
    quint64 m_route = ControllerRegistry::NoRoute;
    // open()'s routes count from far above the navigator's (which count
    // from 1 in the same registry), so neither closes the other's controller.
    quint64 m_nextRoute = quint64(1) << 32;
    int m_renewals = 0;
    RouteTable m_table = RoutePages::table();
    std::unique_ptr<PageFactory> m_pages;
    std::unique_ptr<Navigator> m_navigator;
};
