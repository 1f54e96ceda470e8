/*
 * Checks that what the settings hold at construction decides theme and locale, and that AppShell
 * wires its services to the process-wide singletons. Tests that read settings first point
 * GlobalDataSp at a file in a new temporary folder, then build an AppController or AppShell,
 * because the values must be in place before construction. Theme, translator, biometric prompt and
 * database are shared by the whole run, so tests set the state they depend on, and some put it
 * back at the end. The last test drives a bare controller through application states and counts
 * the version checks.
 */
#include "app/deploy_config.h"
#include "app/global_data_sp.h"
#include "app/global_define.h"
#include "app/sp_util.h"
#include "app/translator.h"
#include "core/password_gate.h"
#include "core/wallet_pwd_util.h"
#include "fakes/scripted_biometric_prompt.h"
#include "kit/network_choice.h"
#include "screens/navigator.h"
#include "shell/app_controller.h"
#include "shell/app_shell.h"
#include "state/global_tasks.h"
#include "store/db_util.h"
#include "ui/theme_color.h"
#include "ui/themes.h"

#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The root view's controller: theme and locale from the settings, and the
// version check at start and on every return to the foreground.
class TstAppController : public QObject
{
    Q_OBJECT

private slots:
    void storedSettingsChooseThemeAndLocale()
    {
        // A new folder means an empty settings file, so the light theme expected below is the
        // default and not something an earlier test stored.
        QTemporaryDir home;
        QVERIFY(GlobalDataSp::init(home.filePath(u"settings.ini"_s)));
        AppController first;
        QCOMPARE(first.darkTheme(), false);
        GlobalDataSp::putLanguage(3);
        // Built after language 3 was stored: the locale is checked on a new controller, not on the
        // one that already exists.
        AppController second;
        QCOMPARE(second.locale(), u"zh_HK"_s);
    }

    // The stored theme is the one in effect for every colour lookup, not
    // only for the window's own background.
    void storedThemeIsInstalled_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("dark");
        QTest::newRow("0 light") << 0 << false;
        QTest::newRow("1 dark") << 1 << true;
        // Pins the rule that 0 alone means light; 7 stands for values outside the two known ones.
        QTest::newRow("any other dark") << 7 << true;
    }

    void storedThemeIsInstalled()
    {
        QFETCH(int, stored);
        QFETCH(bool, dark);
        QTemporaryDir home;
        QVERIFY(GlobalDataSp::init(home.filePath(u"settings.ini"_s)));
        SpUtil::instance().putInt(u"theme"_s, stored);
        // Starts from the opposite theme, so the check can't pass on one left by an earlier row.
        // For the stored 7, dark is true, setting 0 (light) is installed here, and the shell has
        // to turn it dark.
        Themes::instance()->install(Themes::forSetting(dark ? 0 : 1));

        QQmlEngine engine;
        AppShell shell(&engine);
        QCOMPARE(shell.appController()->darkTheme(), dark);
        QCOMPARE(Themes::instance()->isDark(), dark);
        // Compares a lookup through the shared instance with the colour asked for by explicit
        // theme, which shows that ordinary lookups follow the installed theme.
        QCOMPARE(ThemeColor::instance()->configColor(ColorsKey::primary),
                 ThemeColor::colorOf(ColorsKey::primary, dark));
    }

    // The first-run network choice loads the chosen network's bases at once.
    void networkChoiceReloadsTheChosenNetwork()
    {
        QTemporaryDir home;
        QString error;
        QVERIFY2(DeployConfig::loadFile(CORVID_SOURCE_DIR "/config/corvid.json", &error), qPrintable(error));
        GlobalDefine::reset();
        // Settings, database and node list are set up in this order before the shell exists; each
        // step must succeed, since QVERIFY leaves the test on failure.
        QVERIFY(GlobalDataSp::init(home.filePath(u"settings.ini"_s)));
        QVERIFY(DBUtil::instance().init(home.path()).ok());
        QVERIFY(GlobalTasks::initNodeList().ok());

        QQmlEngine engine;
        AppShell shell(&engine);
        NetworkChoice::instance()->confirmSelect(NetworkChoice::KelNetwork);
        // The expected bases come from the loaded configuration, so editing the addresses there
        // doesn't break the test. No event loop runs between the choice and these comparisons, so
        // the reload has to be finished when confirmSelect returns.
        const DeployConfig::NetworkBases kelnet = DeployConfig::network(u"Kelnet"_s);
        QCOMPARE(GlobalDefine::currentNodeUrl(), kelnet.nodeUrl);
        QCOMPARE(GlobalDefine::currentScanUrl(), kelnet.scanUrl);
        QCOMPARE(GlobalDefine::currentDomainUrl(), kelnet.domainUrl);
        // Closed while the folder still exists; home removes it when the function returns.
        DBUtil::instance().close();
    }

    // The shell's password gate words the biometric prompt in the language
    // in effect when it asks, not in the one of the start.
    void biometricPromptFollowsTheLanguage()
    {
        QTemporaryDir home;
        QVERIFY(GlobalDataSp::init(home.filePath(u"settings.ini"_s)));
        GlobalDataSp::putLanguage(1);
        ScriptedBiometricPrompt prompt;
        prompt.abandon = true;
        WalletPwdUtil::setBiometricPrompt(&prompt);
        WalletSecrets wallet;
        wallet.isNoPwd = true;
        {
            // The inner block destroys the shell and engine before the prompt is unregistered
            // below.
            QQmlEngine engine;
            AppShell shell(&engine);
            const QList<BiometricPromptTexts> expected{
                {u"Use biometrics to verify your identity"_s, u"Please touch the fingerprint sensor"_s,
                 u"Start verification"_s},
                {u"生体認証で本人確認を行います"_s, u"指紋センサーに触れてください"_s, u"認証を開始"_s}};
            // Paired by index with the expected texts: language 1 with the English ones, 4 with
            // the Japanese. One shell serves both rounds, so texts fixed at its construction would
            // fail the second.
            const QList<int> languages{1, 4};
            for (int i = 0; i < languages.size(); ++i) {
                Translator::instance().applyLanguage(languages.at(i));
                shell.services().passwords->obtain(wallet, GatePolicy::send());
                // The count must reach 1, then 2, which proves that lastTexts belongs to this
                // round and isn't left over from the previous one.
                QTRY_COMPARE(prompt.prompts, i + 1);
                QCOMPARE(prompt.lastTexts.reason, expected.at(i).reason);
                QCOMPARE(prompt.lastTexts.hint, expected.at(i).hint);
                QCOMPARE(prompt.lastTexts.title, expected.at(i).title);
            }
        }
        // The prompt is a local object registered by pointer, so the registration is cleared
        // before it goes out of scope.
        WalletPwdUtil::setBiometricPrompt(nullptr);
        Translator::instance().applyLanguage(1);
    }

    // The shell's failure dialog: the kit's WalletCommonDialog of the fail
    // kind with the policy's texts, one or two buttons, and the right one's
    // answer handed back.
    void failureDialogCarriesThePolicyTexts_data()
    {
        QTest::addColumn<QString>("rightButton");
        QTest::addColumn<QVariant>("closedWith");
        QTest::addColumn<bool>("answer");
        QTest::newRow("two buttons, the right one") << u"verification_again"_s << QVariant(true) << true;
        QTest::newRow("two buttons, the left one") << u"verification_again"_s << QVariant(false) << false;
        QTest::newRow("one button") << QString() << QVariant(false) << false;
        // An invalid QVariant, a close without any answer, must count as a refusal just like an
        // explicit false.
        QTest::newRow("the close mark") << QString() << QVariant() << false;
    }

    void failureDialogCarriesThePolicyTexts()
    {
        QFETCH(QString, rightButton);
        QFETCH(QVariant, closedWith);
        QFETCH(bool, answer);
        QTemporaryDir home;
        QVERIFY(GlobalDataSp::init(home.filePath(u"settings.ini"_s)));
        Translator::instance().applyLanguage(1);
        QQmlEngine engine;
        AppShell shell(&engine);
        shell.navigator()->pushPage(new QObject);   // the dialog closes onto something
        const FailureDialog failure{u"password_verification_failed"_s, u"password_verification_failed_input"_s,
                                    u"cancel"_s, rightButton};
        // The future stays open until the dialog is closed. The dialog is read from the top of the
        // navigator straight afterwards, so it must already be pushed when this call returns.
        QFuture<bool> closed = shell.services().passwords->showFailure(failure);
        QObject *dialog = shell.navigator()->topPage();
        QVERIFY(dialog);
        const Translator &tr = Translator::instance();
        QCOMPARE(dialog->property("type").toInt(), 1);   // WalletCommonDialog.Fail
        QCOMPARE(dialog->property("title").toString(), tr.translate(failure.title));
        QCOMPARE(dialog->property("message").toString(), tr.translate(failure.message));
        QCOMPARE(dialog->property("leftText").toString(), tr.translate(u"cancel"_s));
        // An empty right text is what selects the one-button form; the right label is compared
        // only when there is one.
        QCOMPARE(dialog->property("singleButton").toBool(), rightButton.isEmpty());
        if (!rightButton.isEmpty())
            QCOMPARE(dialog->property("rightText").toString(), tr.translate(rightButton));
        // Called by name through the meta-object with a QVariant argument, as the dialog's type
        // isn't known here. The future is then polled, which lets queued events deliver the
        // answer.
        QVERIFY(QMetaObject::invokeMethod(dialog, "close", Q_ARG(QVariant, closedWith)));
        QTRY_VERIFY(closed.isFinished());
        QCOMPARE(closed.result(), answer);
    }

    void versionCheckOnStartAndEachReturn()
    {
        AppController controller;
        int checks = 0;
        // The check is replaced by a counter before onInit, which runs the first one itself; set
        // later, that call would be missed.
        controller.setVersionCheck([&checks] { ++checks; });
        QSignalSpy resumed(&controller, &AppController::resumed);
        controller.onInit();
        QCOMPARE(checks, 1);
        controller.onApplicationStateChanged(Qt::ApplicationInactive);
        controller.onApplicationStateChanged(Qt::ApplicationHidden);
        QCOMPARE(checks, 1);
        QCOMPARE(controller.isForeground(), false);
        controller.onApplicationStateChanged(Qt::ApplicationActive);
        // Only the change from background to foreground counts: the first Active raises checks
        // from 1 to 2, the repeated one leaves it there, and resumed fires once.
        controller.onApplicationStateChanged(Qt::ApplicationActive); // no change
        QCOMPARE(checks, 2);
        QCOMPARE(resumed.size(), 1);
        controller.onClose();
        // After onClose a full trip to the background and back adds nothing, so the count stays at
        // 2.
        controller.onApplicationStateChanged(Qt::ApplicationInactive);
        controller.onApplicationStateChanged(Qt::ApplicationActive);
        QCOMPARE(checks, 2);
    }
};

QTEST_MAIN(TstAppController)
#include "tst_app_controller.moc"
