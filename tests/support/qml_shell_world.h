#pragma once

// The plainest world of a QML test (corvid_qml_test): the application's
// shell with no chain behind it (its node on loopback, where nothing
// answers), settings and a store in a temporary folder, and on each file's
// engine the route table as `testRoutes` and `testControllerTypes`, the
// test's data folder (<its folder>/data) as `testDataDir`, the shell's
// AppController as `testAppController`, `testConnectedOrigins` and
// `testSendRecords`. The
// shell (with the pages its navigator still holds) goes with the file's
// window, before the engine drops its singletons, which those pages'
// bindings read.

#include "app/deploy_config.h"
#include "app/global_data_sp.h"
#include "flows/connected_origins.h"
#include "shell/app_controller.h"
#include "shell/app_shell.h"
#include "shell/route_pages.h"
#include "store/db_util.h"
#include "transfer/transaction_road.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QJsonObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTimer>

// The sites a page connected to a wallet, made as the browser's connect
// makes them (pages cannot connect one by themselves).
class TestConnectedOrigins : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    Q_INVOKABLE bool add(const QString &walletAddress, const QString &origin)
    {
        return ConnectedOrigins::add(walletAddress, QUrl(origin));
    }
    Q_INVOKABLE QStringList of(const QString &walletAddress) const { return ConnectedOrigins::of(walletAddress); }
};

// A transfer's record kept as a send keeps it (the pages cannot send here).
class TestSendRecords : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    // An open record of a TOVC transfer of the wallet, sent now under the hash.
    Q_INVOKABLE bool keep(const QString &walletAddress, const QString &hash)
    {
        WalletTransRecordEntity record;
        record.walletAddress = walletAddress;
        record.tokenId = 1;
        record.tokenName = QStringLiteral("TOVC");
        record.instanceName = QStringLiteral("TOVC");
        record.hash = hash;
        record.txTime = QDateTime::currentDateTime().toString(QStringLiteral("MM/dd/yyyy HH:mm:ss"));
        return static_cast<bool>(DBUtil::instance().putOneTransRecordEntity(record));
    }
};

// The road's pay-again question about an earlier payment, shown as the
// road shows it (the shell's gate, the kit's dialog); what it answered.
class TestRepeatQuestion : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool answered READ answered NOTIFY answeredChanged)
    Q_PROPERTY(bool answer READ answer NOTIFY answeredChanged)

public:
    TestRepeatQuestion(const PasswordGate *passwords, QObject *parent) : QObject(parent), m_passwords(passwords) {}
    bool answered() const { return m_answered; }
    bool answer() const { return m_answer; }
    Q_INVOKABLE void ask(const QString &hash, bool settled)
    {
        m_answered = false;
        emit answeredChanged();
        RepeatGuard::Finding found;
        found.verdict = RepeatGuard::Verdict::Ask;
        found.question = settled ? RepeatGuard::Question::SettledLongAgo : RepeatGuard::Question::LongOnItsWay;
        found.hash = hash;
        found.settledBlocksAgo = 100;
        found.sentMsAgo = 61 * 60 * 1000;
        m_passwords->showFailure(TransactionRoad::repeatQuestion(found, QStringLiteral("Main"))).then(this, [this](bool answer) {
            m_answer = answer;
            m_answered = true;
            emit answeredChanged();
        });
    }

signals:
    void answeredChanged();

private:
    const PasswordGate *m_passwords;
    bool m_answered = false;
    bool m_answer = false;
};

class QmlShellWorld
{
public:
    bool start(QString *error)
    {
        // A local chain's configuration (its node on loopback), as the
        // developers run: the pages take plain http to this machine.
        DeployConfig::setJson(QJsonObject{
                {QStringLiteral("networks"),
                 QJsonObject{{QStringLiteral("Kelnet"), QJsonObject{{QStringLiteral("nodeUrl"), QStringLiteral("http://127.0.0.1:9")}}}}}});
        if (!m_settings.isValid() || !GlobalDataSp::init(m_settings.filePath(QStringLiteral("settings.ini")))) {
            *error = QStringLiteral("settings did not open");
            return false;
        }
        // Pages that keep records (the address book) use a store of their own.
        if (!DBUtil::instance().init(m_settings.filePath(QStringLiteral("store")))) {
            *error = QStringLiteral("the store did not open");
            return false;
        }
        return true;
    }

    void expose(QQmlEngine *engine, AppShell *shell)
    {
        // The file's window is made after this call; once it runs, tie the shell to it.
        QTimer::singleShot(0, shell, [shell, engine] {
            for (QWindow *window : QGuiApplication::topLevelWindows()) {
                auto *view = qobject_cast<QQuickView *>(window);
                if (view && view->engine() == engine)
                    QObject::connect(view, &QObject::destroyed, shell, [shell] { delete shell; });
            }
        });
        QQmlContext *context = engine->rootContext();
        context->setContextProperty(QStringLiteral("testAppController"), shell->appController());
        context->setContextProperty(QStringLiteral("testConnectedOrigins"), new TestConnectedOrigins(engine));
        context->setContextProperty(QStringLiteral("testSendRecords"), new TestSendRecords(engine));
        context->setContextProperty(QStringLiteral("testRepeatQuestion"),
                                    new TestRepeatQuestion(shell->services().passwords, engine));
        context->setContextProperty(QStringLiteral("testDataDir"), QStringLiteral(QUICK_TEST_SOURCE_DIR "/data"));
        // The route table as the areas declare it, for the tests that walk it.
        QVariantList routes;
        for (const RouteEntry &entry : RoutePages::routes()) {
            routes << QVariantMap{{QStringLiteral("name"), entry.name},
                                  {QStringLiteral("page"), entry.page},
                                  {QStringLiteral("controller"), entry.controller},
                                  {QStringLiteral("pageLooksUp"), entry.pageLooksUp},
                                  {QStringLiteral("built"), entry.built}};
        }
        context->setContextProperty(QStringLiteral("testRoutes"), routes);
        context->setContextProperty(QStringLiteral("testControllerTypes"), RoutePages::table().controllerTypes());
    }

private:
    QTemporaryDir m_settings;
};
