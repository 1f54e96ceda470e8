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
//   send->submit();
//   QTRY_VERIFY(!f.busy.isBusy());

#include "app/global_data_sp.h"
#include "app/global_define.h"
#include "app/translator.h"
#include "core/password_gate.h"
#include "core/wallet_pwd_util.h"
#include "devnet_process.h"
#include "fakes/fake_clock.h"
#include "fakes/in_memory_secret_store.h"
#include "fakes/recording_notifier.h"
#include "fakes/scripted_biometric_prompt.h"
#include "net/http_util.h"
#include "state/session.h"
#include "store/db_util.h"
#include "support/core_fixture.h"
#include "ui/navigation/busy_state.h"
#include "ui/navigation/controller_registry.h"
#include "ui/navigation/page_services.h"

#include <QList>
#include <QTemporaryDir>
#include <optional>

class PageFixture
{
public:
    PageFixture()
        : passwords(scriptedDialogs(), BiometricPromptTexts{})
    {
        services = PageServices{.store = &DBUtil::instance(),
                                .session = Session::instance(),
                                .notifier = &notifier,
                                .passwords = &passwords,
                                .clock = &clock,
                                .busy = &busy};
        registry.setServices(services);
    }

    ~PageFixture()
    {
        WalletPwdUtil::setSecretStore(nullptr);
        WalletPwdUtil::setBiometricPrompt(nullptr);
    }

    // Once per test case. withChain false skips the local chain (screens
    // that make no service call).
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
        if (!GlobalDataSp::init(dir.filePath(QStringLiteral("settings.ini")))) {
            *error = QStringLiteral("settings did not open");
            return false;
        }
        const auto opened = DBUtil::instance().init(dir.filePath(QStringLiteral("documents")));
        if (!opened) {
            *error = opened.error().detail;
            return false;
        }
        WalletPwdUtil::setSecretStore(&secrets);
        WalletPwdUtil::setBiometricPrompt(&biometrics);
        return true;
    }

    // The controller as the registry makes it for a route opened with these
    // arguments; it closes when the next one is opened or the fixture goes.
    template<typename Controller>
    Controller *open(const QVariantMap &arguments = {})
    {
        if (m_route != ControllerRegistry::NoRoute)
            registry.disposeRoute(m_route);
        registry.lazyPut<Controller>();
        m_route = ++m_nextRoute;
        registry.setCurrentRoute(m_route, arguments);
        return registry.find<Controller>();
    }

    // The password dialog's answers, in order (nullopt: cancelled); when
    // none is left the dialog is cancelled. The retry dialog answers from
    // retryAnswers the same way (false when none is left).
    QList<std::optional<QString>> passwordEntries;
    QList<bool> retryAnswers;
    int passwordPrompts = 0;

    QTemporaryDir dir;
    DevnetProcess chain;
    InMemorySecretStore secrets;
    ScriptedBiometricPrompt biometrics;
    FakeClock clock;
    RecordingNotifier notifier;
    BusyState busy;
    PasswordGate passwords;
    PageServices services;
    ControllerRegistry registry;

private:
    PasswordGate::Dialogs scriptedDialogs()
    {
        return {[this] {
                    ++passwordPrompts;
                    return QtFuture::makeReadyFuture(passwordEntries.isEmpty() ? std::optional<QString>()
                                                                               : passwordEntries.takeFirst());
                },
                [this] {
                    return QtFuture::makeReadyFuture(!retryAnswers.isEmpty() && retryAnswers.takeFirst());
                }};
    }

    quint64 m_route = ControllerRegistry::NoRoute;
    quint64 m_nextRoute = 0;
};
