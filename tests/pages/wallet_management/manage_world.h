#pragma once

// The management and back-up screens' world: the page fixture's services and
// fakes (the local chain, in-memory secret store, scripted biometric prompt
// and password answers, recording notifier) over the real route table, with
// a fresh store and stack for each test (PageFixture::renew) and a Desktop of
// its own (USERPROFILE) for the back-up files.

#include "app/global_define.h"
#include "core/mnemonic_generator.h"
#include "pages/page_fixture.h"
#include "screens/navigator.h"
#include "state/config.h"
#include "store/store_fixture.h"
#include "wallets/new_wallet.h"

#include <QTemporaryDir>

class ManageWorld
{
public:
    bool start(QString *error, bool withChain = true)
    {
        qputenv("USERPROFILE", profile.path().toLocal8Bit());
        return f.start(error, withChain);
    }

    // A new store and stack; the scripted answers and toasts are emptied.
    void fresh()
    {
        if (!f.renew())
            qFatal("the fresh store did not open");
        // The main page's upgrade check reaches nothing.
        GlobalDefine::setCurrentDomainUrl(DevnetProcess::closedBase());
        f.notifier.toasts.clear();
        f.passwordEntries.clear();
        f.retryAnswers.clear();
        f.failureDialogs.clear();
        f.passwordPrompts = 0;
        f.secrets.entries.clear();
        f.biometrics.available = true;
        f.biometrics.answers.clear();
        f.biometrics.prompts = 0;
        GlobalDefine::setSelectedWalletId(0);
        Config::setCurrentWalletEntity(CreateWalletEntity{});
        navigator().replaceAll(QStringLiteral("/mainHome"));
        PageFixture::settle();
    }

    Navigator &navigator() { return f.navigator(); }
    DBUtil &store() { return DBUtil::instance(); }

    // Opens the route over the current stack and hands back its controller.
    template<typename T>
    T *open(const QString &route, const QVariantMap &arguments = {})
    {
        if (!navigator().open(route, arguments))
            return nullptr;
        return qobject_cast<T *>(navigator().topPage()->property("controller").value<QObject *>());
    }

    template<typename T>
    T *top()
    {
        return qobject_cast<T *>(navigator().topPage()->property("controller").value<QObject *>());
    }

    // A wallet of these words under the fixture's password in the group,
    // selected (and current) when asked.
    CreateWalletEntity addWallet(const QString &name, const QString &words = MnemonicGenerator::getWords(),
                                 const QString &groupName = QStringLiteral("Default"), bool select = true)
    {
        return f.addWallet({.name = name, .words = words, .group = groupName, .select = select});
    }

    CreateWalletEntity addWatchOnly(const QString &address, const QString &name, bool select = true)
    {
        return f.addWallet({.name = name, .address = address, .walletType = 0, .select = select});
    }

    CreateWalletEntity stored(qint64 id)
    {
        const auto found = DBUtil::instance().getCreateWalletById(id);
        return found && found->size() == 1 ? found->first() : CreateWalletEntity{};
    }

    QString snapshot() { return PageFixture::snapshot(); }

    QString toastText(const QString &key) { return Translator::instance().translate(key); }

    QTemporaryDir profile;
    PageFixture f;
};
