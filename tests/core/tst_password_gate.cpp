/*
 * Drives PasswordGate through scripted answers and checks which biometric prompts, password
 * dialogs, failure dialogs and toasts a request causes, and what its caller gets back. Before each
 * test init() installs a fresh secret store and prompt in WalletPwdUtil and builds a wallet that
 * kPassword opens; enableBiometrics() then adds a kept password where a test wants one.
 * ScriptedDialogs supplies the gate's callbacks and records what they were shown. A test scripts
 * the answers, calls obtain() under one policy, waits for the future and compares the records.
 */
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
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(GateResult::Kind)

namespace {

using Entries = QList<std::optional<QString>>;

// The password and failure dialogs and the toasts, answering from a script
// and keeping what was shown.
struct ScriptedDialogs
{
    Entries entries;      // nothing = cancel
    QList<bool> retries;  // true: the failure dialog's right button
    int passwordDialogs = 0;
    QStringList requesters;   // what each password dialog named
    QStringList failures; // "title/message/left/right" of each failure dialog
    QStringList toasts;
    QElapsedTimer sinceEntry;
    qint64 failureDelay = -1;

    // The callbacks capture this struct by pointer, so it must stay in place and outlive the gate
    // that holds them; the tests declare the script before the gate, which makes the gate go
    // first. The two dialogs answer with futures that are already finished.
    PasswordGate::Dialogs dialogs()
    {
        return {[this](const QString &requester) {
                    ++passwordDialogs;
                    requesters << requester;
                    // The dialog answers in the same call, so its opening also marks the moment of
                    // entry. A further password dialog restarts the clock, and failureDelay then
                    // counts from the latest one.
                    sinceEntry.start();
                    return QtFuture::makeReadyFuture(entries.isEmpty() ? std::nullopt : entries.takeFirst());
                },
                [this](const FailureDialog &dialog) {
                    failureDelay = sinceEntry.elapsed();
                    failures << QStringList{dialog.title, dialog.message, dialog.leftButton, dialog.rightButton}.join(u'/');
                    // The empty check comes first because takeFirst() needs an element; with no
                    // answer left the right button counts as not pressed.
                    return QtFuture::makeReadyFuture(!retries.isEmpty() && retries.takeFirst());
                },
                [this](const QString &key) { toasts << key; }};
    }
};

// Turns the text in a data row into a policy. A name not listed here falls through to bridge(), so
// a misspelt row would run under the bridge policy without any message.
GatePolicy policyNamed(const QString &name)
{
    if (name == u"send"_s)
        return GatePolicy::send();
    if (name == u"retrying"_s)
        return GatePolicy::retrying();
    if (name == u"management"_s)
        return GatePolicy::walletManagement();
    if (name == u"delete"_s)
        return GatePolicy::walletDelete();
    if (name == u"payment setting"_s)
        return GatePolicy::paymentSetting();
    if (name == u"full node"_s)
        return GatePolicy::fullNode();
    return GatePolicy::bridge();
}

const QString kWrong = u"Wrong1pass"_s;
// The expected texts follow the join in ScriptedDialogs. A trailing slash means that the right
// button's text is empty, so the dialog offers no second try; kRetryFailure differs from this one
// only in that last part.
const QString kSendFailure = u"password_verification_failed/password_verification_failed_input/cancel/"_s;
const QString kRetryFailure =
    u"password_verification_failed/password_verification_failed_input/cancel/verification_again"_s;
const QString kManagementFailure = u"password_error/password_verification_failed/close/"_s;

}

class tst_PasswordGate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(CoreFixture::prepare());
    }

    // Runs before each data row too, so answers left over from one row, entries in the store and
    // the wallet's biometric fields do not reach the next. The setters get addresses of members,
    // which stay the same when new values are assigned to them.
    void init()
    {
        m_store = InMemorySecretStore();
        m_prompt = ScriptedBiometricPrompt();
        WalletPwdUtil::setSecretStore(&m_store);
        WalletPwdUtil::setBiometricPrompt(&m_prompt);
        m_wallet = WalletSecrets();
        m_wallet.mnemonic = AESUtil::aesCbcEncrypt(kMnemonic, kPassword);
    }

    // WalletPwdUtil would otherwise keep pointers to members of a test object that is about to go.
    void cleanupTestCase()
    {
        WalletPwdUtil::setSecretStore(nullptr);
        WalletPwdUtil::setBiometricPrompt(nullptr);
    }

    // Each caller's variant: which prompts and dialogs appear, with which
    // texts, and what the caller gets.
    void variants_data()
    {
        // A row scripts the answers first and then lists what must be observed. Some rows script
        // more answers than the gate may use: an entry or a yes that stays unused shows that
        // nothing was asked a second time.
        QTest::addColumn<QString>("policy");
        QTest::addColumn<QString>("kept");             // the password-free wallet's kept password; empty: off
        QTest::addColumn<QList<bool>>("prompts");      // the biometric prompt's answers
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<QList<bool>>("retries");
        QTest::addColumn<GateResult::Kind>("result");
        QTest::addColumn<QString>("password");         // what the caller gets; "-" nothing
        QTest::addColumn<int>("promptsShown");
        QTest::addColumn<int>("dialogsShown");
        QTest::addColumn<QStringList>("failures");
        QTest::addColumn<QStringList>("toasts");

        const QString right = kPassword;
        const QString stale = u"Old1password"_s;
        using B = QList<bool>;
        using S = QStringList;
        const auto opened = GateResult::Opened;
        const auto wrong = GateResult::WrongPassword;

        QTest::newRow("send: biometric ok") << "send" << right << B{true} << Entries{} << B{} << opened << right << 1
                                            << 0 << S{} << S{};
        QTest::newRow("send: biometric refused") << "send" << right << B{false} << Entries{right} << B{} << opened
                                                 << right << 1 << 1 << S{} << S{};
        // The prompt succeeds, but the kept password does not open the wallet. The dialog then
        // follows with no failure dialog or toast in between, and the typed password is what the
        // caller gets.
        QTest::newRow("send: kept password wrong") << "send" << stale << B{true} << Entries{right} << B{} << opened
                                                   << right << 1 << 1 << S{} << S{};
        // A right entry and a yes are still waiting in the script. One password dialog and the
        // result WrongPassword show that the send policy stops at the first wrong entry.
        QTest::newRow("send: wrong password, nothing asks again")
            << "send" << QString() << B{} << Entries{kWrong, right} << B{true} << wrong << "-" << 0 << 1
            << S{kSendFailure} << S{};
        QTest::newRow("send: cancelled") << "send" << QString() << B{} << Entries{std::nullopt} << B{}
                                         << GateResult::Cancelled << "-" << 0 << 1 << S{} << S{};

        QTest::newRow("retrying: wrong, then cancel") << "retrying" << QString() << B{} << Entries{kWrong} << B{false}
                                                      << wrong << "-" << 0 << 1 << S{kRetryFailure} << S{};
        QTest::newRow("retrying: wrong, then again") << "retrying" << QString() << B{} << Entries{kWrong, right}
                                                     << B{true} << opened << right << 0 << 2 << S{kRetryFailure}
                                                     << S{};
        // Again runs the whole gate: the biometric prompt comes back first.
        QTest::newRow("retrying: again starts with the prompt")
            << "retrying" << right << B{false, true} << Entries{kWrong} << B{true} << opened << right << 2 << 1
            << S{kRetryFailure} << S{};

        QTest::newRow("management: wrong password") << "management" << QString() << B{} << Entries{kWrong} << B{true}
                                                    << wrong << "-" << 0 << 1 << S{kManagementFailure} << S{};
        QTest::newRow("management: kept password wrong") << "management" << stale << B{true} << Entries{right} << B{}
                                                         << opened << right << 1 << 1 << S{} << S{};
        // Opened without a password: the caller learns only that the user passed. The kept
        // password is a stale one and the row still succeeds, so for deletion the prompt's answer
        // is enough.
        QTest::newRow("delete: the prompt alone") << "delete" << stale << B{true} << Entries{} << B{} << opened << "-"
                                                  << 1 << 0 << S{} << S{};
        QTest::newRow("delete: a second prompt") << "delete" << right << B{false, true} << Entries{} << B{} << opened
                                                 << "-" << 2 << 0 << S{} << S{};
        // Deletion gives the prompt two chances before it asks for the password. Only the dialog
        // route hands a password to the caller, here the typed one.
        QTest::newRow("delete: two failed prompts, then the dialog")
            << "delete" << right << B{false, false} << Entries{right} << B{} << opened << right << 2 << 1 << S{}
            << S{};
        QTest::newRow("payment setting: the dialog only") << "payment setting" << right << B{true} << Entries{right}
                                                          << B{} << opened << right << 0 << 1 << S{} << S{};
        QTest::newRow("payment setting: wrong password, a toast")
            << "payment setting" << QString() << B{} << Entries{kWrong, right} << B{true} << wrong << "-" << 0 << 1
            << S{} << S{"password_verification_failed"};

        QTest::newRow("full node: no prompt, a toast") << "full node" << right << B{true} << Entries{kWrong, right}
                                                       << B{} << wrong << "-" << 0 << 1 << S{}
                                                       << S{"password_error"};
        // The refused prompt leads to the dialog, and the wrong entry ends the request: the
        // prompt's second answer and the right entry stay unused.
        QTest::newRow("bridge: one prompt, then a toast") << "bridge" << right << B{false, true}
                                                          << Entries{kWrong, right} << B{} << wrong << "-" << 1 << 1
                                                          << S{} << S{"password_error"};
        QTest::newRow("bridge: biometric ok") << "bridge" << right << B{true} << Entries{} << B{} << opened << right
                                              << 1 << 0 << S{} << S{};
    }

    void variants()
    {
        QFETCH(QString, policy);
        QFETCH(QString, kept);
        QFETCH(QList<bool>, prompts);
        QFETCH(Entries, entries);
        QFETCH(QList<bool>, retries);
        QFETCH(GateResult::Kind, result);
        QFETCH(QString, password);
        QFETCH(int, promptsShown);
        QFETCH(int, dialogsShown);
        QFETCH(QStringList, failures);
        QFETCH(QStringList, toasts);

        if (!kept.isEmpty())
            enableBiometrics(kept);
        m_prompt.answers = prompts;
        ScriptedDialogs script;
        script.entries = entries;
        script.retries = retries;
        PasswordGate gate(script.dialogs(), {});
        const GateResult answer = await(gate.obtain(m_wallet, policyNamed(policy)));
        QCOMPARE(answer.kind, result);
        QCOMPARE(answer.password.value_or(u"-"_s), password);
        QCOMPARE(m_prompt.prompts, promptsShown);
        QCOMPARE(script.passwordDialogs, dialogsShown);
        QCOMPARE(script.failures, failures);
        QCOMPARE(script.toasts, toasts);
    }

    // The failure dialog of the send and retrying policies comes 200 ms
    // after the entry; the management one at once.
    void failureDialogDelay_data()
    {
        QTest::addColumn<QString>("policy");
        QTest::addColumn<int>("atLeastMs");
        QTest::newRow("send") << "send" << PasswordGate::kRetryDelayMs;
        QTest::newRow("retrying") << "retrying" << PasswordGate::kRetryDelayMs;
        QTest::newRow("management") << "management" << 0;
    }

    void failureDialogDelay()
    {
        QFETCH(QString, policy);
        QFETCH(int, atLeastMs);
        ScriptedDialogs script;
        script.entries = {kWrong};
        PasswordGate gate(script.dialogs(), {});
        QCOMPARE(await(gate.obtain(m_wallet, policyNamed(policy))).kind, GateResult::WrongPassword);
        // Five milliseconds of slack, so a wait of 200 passes from 195 on. For management the
        // upper bound below does the work: the dialog has to come sooner than the retry delay.
        QVERIFY(script.failureDelay >= atLeastMs - 5);
        if (atLeastMs == 0)
            QVERIFY(script.failureDelay < PasswordGate::kRetryDelayMs);
    }

    void promptTextsFollowTheLanguage()
    {
        enableBiometrics(kPassword);
        m_prompt.answers = {true};
        ScriptedDialogs script;
        // The texts are read at each prompt (they follow a language switch).
        BiometricPromptTexts texts{"reason", "hint", "title"};
        PasswordGate gate(script.dialogs(), [&texts] { return texts; });
        QCOMPARE(await(gate.obtain(m_wallet, GatePolicy::send())).password, std::optional<QString>(kPassword));
        QCOMPARE(m_prompt.lastTexts.reason, QString("reason"));
        texts.reason = "Grund";
        // The second request needs its own yes. The gate is the same one, so the new reason can
        // only come from asking the provider again.
        m_prompt.answers = {true};
        QCOMPARE(await(gate.obtain(m_wallet, GatePolicy::send())).password, std::optional<QString>(kPassword));
        QCOMPARE(m_prompt.lastTexts.reason, QString("Grund"));
    }

    // A gate made for a requester (a web page) names it on each password
    // dialog, read when the dialog opens; the gate it came from names none.
    void namingGateNamesTheRequester()
    {
        ScriptedDialogs script;
        script.entries = {kPassword, kPassword, kPassword};
        PasswordGate gate(script.dialogs(), {});
        QString requester = u"https://a.example"_s;
        const auto named = gate.naming([&requester] { return requester; });
        QCOMPARE(await(named->obtain(m_wallet, GatePolicy::bridge())).kind, GateResult::Opened);
        // Changed between two requests on the same named gate; a name copied when naming() was
        // called would show the first one twice.
        requester = u"http://127.0.0.1:8123"_s;
        QCOMPARE(await(named->obtain(m_wallet, GatePolicy::bridge())).kind, GateResult::Opened);
        QCOMPARE(await(gate.obtain(m_wallet, GatePolicy::send())).kind, GateResult::Opened);
        QCOMPARE(script.requesters, (QStringList{u"https://a.example"_s, u"http://127.0.0.1:8123"_s, QString()}));
    }

    void protectedEntryMissingFallsBackToTheDialog()
    {
        enableBiometrics(kPassword);
        // The wallet still has its pair, but the key it points to is gone. The approved prompt
        // therefore brings no password, and the gate has to go on to the dialog instead of
        // failing.
        m_store.entries.clear();
        m_prompt.answers = {true};
        ScriptedDialogs script;
        script.entries = {kPassword};
        PasswordGate gate(script.dialogs(), {});
        QCOMPARE(await(gate.obtain(m_wallet, GatePolicy::send())).password, std::optional<QString>(kPassword));
        QCOMPARE(script.passwordDialogs, 1);
    }

    void gateGoneMeansCancelled()
    {
        ScriptedDialogs script;
        script.entries = {kWrong};
        script.retries = {true};
        QFuture<GateResult> future;
        {
            // The inner block destroys the gate straight after obtain() returns, long before the
            // pause that precedes the failure dialog could end. The scripted yes would otherwise
            // lead to another round.
            PasswordGate gate(script.dialogs(), {});
            future = gate.obtain(m_wallet, GatePolicy::retrying());
        }
        // Checked before result(), which blocks on an unfinished future and would hang the test.
        QVERIFY(future.isFinished());
        QCOMPARE(future.result().kind, GateResult::Cancelled);
    }

    // A prompt or dialog that goes away without answering counts as failed or
    // cancelled: the request still ends.
    void unansweredStepsStillEnd_data()
    {
        QTest::addColumn<QString>("unanswered");
        QTest::addColumn<GateResult::Kind>("result");
        QTest::newRow("biometric prompt: the dialog follows") << QString("prompt") << GateResult::Opened;
        QTest::newRow("password dialog: cancelled") << QString("password") << GateResult::Cancelled;
        QTest::newRow("failure dialog: no second try") << QString("retry") << GateResult::WrongPassword;
    }

    void unansweredStepsStillEnd()
    {
        QFETCH(QString, unanswered);
        QFETCH(GateResult::Kind, result);
        // All rows use the retrying policy with a kept password, so a request can pass through the
        // prompt, the password dialog and the failure dialog. No prompt answer is scripted; the
        // two dialog rows rely on the prompt not opening the wallet.
        enableBiometrics(kPassword);
        m_prompt.abandon = unanswered == "prompt";
        ScriptedDialogs script;
        // The failure dialog appears only after a wrong entry, so its row types kWrong while the
        // others type the right password.
        script.entries = {unanswered == "retry" ? kWrong : kPassword};
        PasswordGate::Dialogs dialogs = script.dialogs();
        if (unanswered == "password")
            dialogs.askPassword = [](const QString &) { return abandonedFuture<std::optional<QString>>(); };
        if (unanswered == "retry")
            dialogs.showFailure = [](const FailureDialog &) { return abandonedFuture<bool>(); };
        PasswordGate gate(dialogs, {});
        const QFuture<GateResult> future = gate.obtain(m_wallet, GatePolicy::retrying());
        // Runs the event loop for at most two seconds, well above the pause before the failure
        // dialog, so a request that never ends fails here and does not block in result().
        QVERIFY(QTest::qWaitFor([&] { return future.isFinished(); }, 2000));
        QCOMPARE(future.result().kind, result);
    }

private:
    // Encrypts the password for biometric use and puts the resulting pair on the wallet. The key
    // goes into the installed store, so init() must have run. The password need not be the
    // wallet's own, which is how the tests get a stale one.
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
