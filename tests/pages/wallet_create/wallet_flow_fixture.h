#pragma once

#include "app/global_data_sp.h"
#include "app/global_define.h"
#include "app/translator.h"
#include "shell/app_shell.h"
#include "store/db_util.h"
#include "support/core_fixture.h"
#include "ui/navigation/controller_registry.h"
#include "ui/navigation/navigator.h"
#include "ui/toast_util.h"

#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The app's navigator, registry and real pages on a QML engine, over a
// temporary settings file and store, with the test cipher IV and the
// shipped word list. Each test starts from an empty store.
class WalletFlowFixture
{
public:
    bool prepare()
    {
        if (!m_home.isValid() || !GlobalDataSp::init(m_home.filePath(QStringLiteral("settings.ini"))))
            return false;
        // A network was chosen: no prompt covers the pages under test.
        GlobalDataSp::putIsNetSelected();
        Translator::instance().install(1);
        if (!CoreFixture::prepare())
            return false;
        if (!DBUtil::instance().init(m_home.filePath(QStringLiteral("store"))).ok())
            return false;
        m_engine = std::make_unique<QQmlEngine>();
        m_shell = new AppShell(m_engine.get(), m_engine.get());
        return true;
    }

    void finish()
    {
        // The pages and controllers before the engine their bindings use.
        delete m_shell;
        m_shell = nullptr;
        m_engine.reset();
        DBUtil::instance().close();
    }

    // Empties the store and the stack between tests.
    void reset()
    {
        DBUtil &db = DBUtil::instance();
        if (auto all = db.findAllCreateWalletEntity()) {
            for (const CreateWalletEntity &wallet : *all)
                QVERIFY(db.deleteWalletById(wallet.id));
        }
        QVERIFY(db.deleteGroupAll());
        GlobalDefine::setIsFromGuide(true);
        navigator()->replaceAll(QStringLiteral("/mainHome"));
        QTest::qWait(Navigator::TransitionMs * 2);
    }

    QQmlEngine *engine() const { return m_engine.get(); }
    Navigator *navigator() const { return m_shell->navigator(); }
    ControllerRegistry *registry() const { return m_shell->registry(); }
    template<typename T> T *controller() { return registry()->find<T>(); }

    // Waits until the named route is on top.
    bool waitFor(const QString &route, int timeoutMs = 10000)
    {
        return QTest::qWaitFor([&] { return navigator()->current() == route; }, timeoutMs);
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

private:
    QTemporaryDir m_home;
    std::unique_ptr<QQmlEngine> m_engine;
    AppShell *m_shell = nullptr;
};
