#include "core/aes_util.h"
#include "core/mnemonic_generator.h"
#include "core/password_gate.h"
#include "core/wallet_pwd_util.h"

#include "fakes/in_memory_secret_store.h"
#include "fakes/scripted_biometric_prompt.h"

#include "support/core_fixture.h"

#include <QElapsedTimer>
#include <QTest>

using namespace CoreFixture;

namespace {

// The password and failure dialogs, answering from a script.
struct ScriptedDialogs
{
    QList<std::optional<QString>> entries; // nothing = cancel
    QList<bool> retries;
    int passwordDialogs = 0;
    int retryDialogs = 0;
    QElapsedTimer sinceEntry;
    qint64 retryDelay = -1;

    PasswordGate::Dialogs dialogs()
    {
        return {[this] {
                    ++passwordDialogs;
                    sinceEntry.start();
                    return QtFuture::makeReadyFuture(entries.isEmpty() ? std::nullopt : entries.takeFirst());
                },
                [this] {
                    ++retryDialogs;
                    retryDelay = sinceEntry.elapsed();
                    return QtFuture::makeReadyFuture(!retries.isEmpty() && retries.takeFirst());
                }};
    }
};

}

class tst_PasswordGate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(CoreFixture::prepare());
    }

    void init()
    {
        m_store = InMemorySecretStore();
        m_prompt = ScriptedBiometricPrompt();
        WalletPwdUtil::setSecretStore(&m_store);
        WalletPwdUtil::setBiometricPrompt(&m_prompt);
        m_wallet = WalletSecrets();
        m_wallet.mnemonic = AESUtil::aesCbcEncrypt(kMnemonic, kPassword);
    }

    void cleanupTestCase()
    {
        WalletPwdUtil::setSecretStore(nullptr);
        WalletPwdUtil::setBiometricPrompt(nullptr);
    }

    void biometricUnlockNeedsNoDialog()
    {
        enableBiometrics(kPassword);
        m_prompt.answers = {true};
        ScriptedDialogs script;
        // The texts are read at each prompt (they follow a language switch).
        BiometricPromptTexts texts{"reason", "hint", "title"};
        PasswordGate gate(script.dialogs(), [&texts] { return texts; });
        QCOMPARE(await(gate.obtain(m_wallet)), std::optional<QString>(kPassword));
        QCOMPARE(script.passwordDialogs, 0);
        QCOMPARE(m_prompt.lastTexts.reason, QString("reason"));
        texts.reason = "Grund";
        m_prompt.answers = {true};
        QCOMPARE(await(gate.obtain(m_wallet)), std::optional<QString>(kPassword));
        QCOMPARE(m_prompt.lastTexts.reason, QString("Grund"));
    }

    // Biometric unlock that fails in any way falls back to the dialog.
    void biometricFallsBackToTheDialog_data()
    {
        QTest::addColumn<bool>("promptPasses");
        QTest::addColumn<QString>("keptPassword");
        QTest::addColumn<bool>("entryRemoved");
        QTest::newRow("prompt fails") << false << kPassword << false;
        QTest::newRow("kept password no longer opens the wallet") << true << QString("Old1password") << false;
        QTest::newRow("protected entry missing") << true << kPassword << true;
    }

    void biometricFallsBackToTheDialog()
    {
        QFETCH(bool, promptPasses);
        QFETCH(QString, keptPassword);
        QFETCH(bool, entryRemoved);
        enableBiometrics(keptPassword);
        if (entryRemoved)
            m_store.entries.clear();
        m_prompt.answers = {promptPasses};
        ScriptedDialogs script;
        script.entries = {kPassword};
        PasswordGate gate(script.dialogs(), {});
        QCOMPARE(await(gate.obtain(m_wallet)), std::optional<QString>(kPassword));
        QCOMPARE(m_prompt.prompts, 1);
        QCOMPARE(script.passwordDialogs, 1);
    }

    void wrongEntryOffersAnotherTry()
    {
        ScriptedDialogs script;
        script.entries = {QString("Wrong1pass"), kPassword};
        script.retries = {true};
        PasswordGate gate(script.dialogs(), {});
        QCOMPARE(await(gate.obtain(m_wallet)), std::optional<QString>(kPassword));
        QCOMPARE(script.passwordDialogs, 2);
        QCOMPARE(script.retryDialogs, 1);
        QVERIFY(script.retryDelay >= PasswordGate::kRetryDelayMs - 5);
        QCOMPARE(m_prompt.prompts, 0); // biometric unlock is off
    }

    void userGivesUp_data()
    {
        QTest::addColumn<QList<std::optional<QString>>>("entries");
        QTest::newRow("cancels the dialog") << QList<std::optional<QString>>{std::nullopt};
        QTest::newRow("cancels after a wrong entry") << QList<std::optional<QString>>{QString("Wrong1pass")};
    }

    void userGivesUp()
    {
        QFETCH(QList<std::optional<QString>>, entries);
        ScriptedDialogs script;
        script.entries = entries;
        script.retries = {false};
        PasswordGate gate(script.dialogs(), {});
        QCOMPARE(await(gate.obtain(m_wallet)), std::optional<QString>());
    }

    void gateGoneMeansCancelled()
    {
        ScriptedDialogs script;
        script.entries = {QString("Wrong1pass")};
        script.retries = {true};
        QFuture<std::optional<QString>> future;
        {
            PasswordGate gate(script.dialogs(), {});
            future = gate.obtain(m_wallet);
        }
        QVERIFY(future.isFinished());
        QCOMPARE(future.result(), std::optional<QString>());
    }

    // A prompt or dialog that goes away without answering counts as failed or
    // cancelled: the request still ends.
    void unansweredStepsStillEnd_data()
    {
        QTest::addColumn<QString>("unanswered");
        QTest::addColumn<bool>("opened");
        QTest::newRow("biometric prompt: the dialog follows") << QString("prompt") << true;
        QTest::newRow("password dialog: cancelled") << QString("password") << false;
        QTest::newRow("failure dialog: cancelled") << QString("retry") << false;
    }

    void unansweredStepsStillEnd()
    {
        QFETCH(QString, unanswered);
        QFETCH(bool, opened);
        enableBiometrics(kPassword);
        m_prompt.abandon = unanswered == "prompt";
        ScriptedDialogs script;
        script.entries = {unanswered == "retry" ? QString("Wrong1pass") : kPassword};
        PasswordGate::Dialogs dialogs = script.dialogs();
        if (unanswered == "password")
            dialogs.askPassword = [] { return abandonedFuture<std::optional<QString>>(); };
        if (unanswered == "retry")
            dialogs.askRetry = [] { return abandonedFuture<bool>(); };
        PasswordGate gate(dialogs, {});
        const QFuture<std::optional<QString>> future = gate.obtain(m_wallet);
        QVERIFY(QTest::qWaitFor([&] { return future.isFinished(); }, 2000));
        QCOMPARE(future.result(), opened ? std::optional<QString>(kPassword) : std::nullopt);
    }

private:
    void enableBiometrics(const QString &password)
    {
        const std::optional<BiometricEntity> pair = await(WalletPwdUtil::encryptBiometricData(password));
        QVERIFY(pair);
        m_wallet.isNoPwd = true;
        m_wallet.biometricEncrypt = *pair->biometricEncrypt;
        m_wallet.biometricIV = *pair->biometricIV;
    }

    InMemorySecretStore m_store;
    ScriptedBiometricPrompt m_prompt;
    WalletSecrets m_wallet;
};

QTEST_GUILESS_MAIN(tst_PasswordGate)
#include "tst_password_gate.moc"
