// Wallet management and its sub-screens through the real route table: rename,
// the group limit, the key and words back-up behind the password gate,
// delete, the miner address and password-free payment.

#include "manage_world.h"

#include "core/aes_util.h"
#include "core/wallet_pwd_util.h"
#include "flows/connected_origins.h"
#include "pages/wallet_create/word_advise_controller.h"
#include "pages/wallet_create/word_confirm_controller.h"
#include "pages/wallet_create/word_save_controller.h"
#include "pages/wallet_management/biometri_payment_controller.h"
#include "pages/wallet_management/key_backup_controller.h"
#include "pages/wallet_management/miner_address_controller.h"
#include "pages/wallet_management/wallet_manage_controller.h"
#include "state/global_lists.h"
#include "support/answer_watch.h"
#include "support/event_turns.h"
#include "wallets/wallet_backup.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QMimeData>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

// Drives the wallet management controller and the screens it opens, from a stored wallet to the
// result on screen and in the store. A typical test stores wallets, queues the answers that the
// password dialog and the fingerprint reader will give, calls a controller action, then checks the
// route, the stored row, the toasts or the protected entries. Answers have to be queued before the
// action that uses them. Much of the work finishes later, so results are awaited with the QTRY
// macros, and a check that nothing more happened comes after EventTurns::afterPool(). All tests
// share one ManageWorld, which is started once and renewed through fresh() before each test.
class tst_WalletManagement : public QObject
{
    Q_OBJECT

    ManageWorld w;

    // Returns a pointer that callers may use unchecked. A QVERIFY cannot serve here: on failure it
    // returns without a value, which does not compile in a function that returns a pointer. A
    // screen that fails to open therefore aborts the whole run.
    WalletManageController *openManage(const QVariantMap &arguments = {})
    {
        auto *manage = w.open<WalletManageController>(u"/walletManage"_s, arguments);
        if (!manage)
            qFatal("/walletManage did not open");
        return manage;
    }

    // The key the wallet's password yields, as the back-up page must show it.
    static QString keyOf(const CreateWalletEntity &wallet)
    {
        // Blocks until the decryption is done. It works only for wallets locked with kPassword,
        // and goes to WalletPwdUtil directly, so the result does not depend on the controllers
        // under test.
        return CoreFixture::await(WalletPwdUtil::getDecryptPriKey(wallet.secrets(), CoreFixture::kPassword));
    }

private slots:
    void initTestCase()
    {
        QString error;
        // Qt Test runs no test function when initTestCase() fails, so the reason is printed here
        // once instead of showing up as a row of unrelated failures.
        QVERIFY2(w.start(&error), qPrintable(error));
    }

    // Qt Test calls this before every test function and also before every data row, so rows of one
    // table do not build on each other.
    void init() { w.fresh(); }

    void loadsTheSelectedWalletAndItsBalance()
    {
        InstanceListEntity tovc;
        tovc.instanceId = 1;
        tovc.tokenId = 1;
        tovc.symbol = u"TOVC"_s;
        // The token has to be current before the screen opens, because opening is what triggers
        // the balance request.
        Config::setCurrentInstance(tovc);
        const CreateWalletEntity wallet = w.addWallet(u"Savings"_s);
        // The final false adds the wallet without selecting it, so Savings stays the one shown.
        // Its group, Trips, is the second name expected in the group list below.
        w.addWallet(u"Other"_s, MnemonicGenerator::getWords(), u"Trips"_s, false);
        auto *manage = openManage({{u"fromMineSelect"_s, true}});
        QCOMPARE(manage->walletName(), u"Savings"_s);
        QCOMPARE(manage->walletId(), wallet.id);
        QCOMPARE(manage->walletAddress(), wallet.walletAddress);
        QCOMPARE(manage->groupNames(), (QStringList{u"Default"_s, u"Trips"_s}));
        QVERIFY(manage->fromMineSelect());
        // An unfunded wallet is a known zero: four decimals for the balance, two for the fiat
        // value. Compare the unreadable balance in the next test, which gives dashes.
        QCOMPARE(manage->balanceText(), u"0.0000"_s);
        QCOMPARE(manage->fiatText(), u"0.00"_s);
        // The balance is read once, when the screen opens.
        w.f.chain.admin(u"/admin/faucet"_s, {{"address", wallet.walletAddress.toStdString()}, {"units", "12345678900"}});
        // The first screen has to be gone before the route is opened again, so that a new
        // controller makes a new request and sees the funds added meanwhile.
        w.navigator().back();
        PageFixture::settle();
        auto *again = openManage();
        // 12345678900 units at nine decimals are 12.3456789. The text is cut to four decimals, not
        // rounded, which would give 12.3457. The answer comes over the network layer, hence the
        // longer timeout.
        QTRY_COMPARE_WITH_TIMEOUT(again->balanceText(), u"12.3456"_s, 10000);
    }

    // A balance the explorer writes in a form the wallet cannot read (a
    // decimal comma) is unknown, and so is its fiat value: never a true zero.
    void unreadableBalanceShowsUnknown()
    {
        // Runs on every way out, including the early return of a failed QVERIFY. The fault and the
        // price list are set outside this function, so they are taken back here.
        const auto restore = qScopeGuard([&] {
            w.f.chain.clearFaults();
            GlobalLists::setAllInstancePriceList({});
        });
        InstanceListEntity tovc;
        tovc.instanceId = 1;
        tovc.tokenId = 1;
        tovc.symbol = u"TOVC"_s;
        Config::setCurrentInstance(tovc);
        InstancePriceDatum price;
        price.coinName = u"TOVC"_s;
        price.coinPrice = 2.0;
        // With a price on hand, dashes for the fiat value must stem from the balance and not from
        // a missing price.
        GlobalLists::setAllInstancePriceList({price});
        const CreateWalletEntity wallet = w.addWallet(u"Savings"_s);
        // The account really holds funds, so showing a zero would be a plain untruth here.
        QVERIFY(w.f.fund(wallet.walletAddress, 12345678900));
        w.f.chain.fault(u"/api/v1/getUsedTokenBalanceDetail"_s, u"decimalComma"_s);
        // Created before the screen opens, so that the answer cannot slip by before anyone watches
        // for it.
        AnswerWatch answers;
        auto *manage = openManage();
        // The texts are compared only once the faulty answer has arrived. Checked earlier, they
        // would say nothing about how that answer is handled.
        QVERIFY(answers.waitFor(u"/api/v1/getUsedTokenBalanceDetail"_s));
        QCOMPARE(manage->balanceText(), u"--"_s);
        QCOMPARE(manage->fiatText(), u"--"_s);
    }

    void rename_data()
    {
        // The toast column holds a message key that toastText() turns into the displayed text; the
        // stored column is the name expected in the row afterwards.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("stored");

        // Keeping the wallet's own name is refused with the same message as taking another
        // wallet's name: the check makes no exception for the wallet itself.
        QTest::newRow("unchanged") << "Savings" << "wallet_already_exists" << "Savings";
        QTest::newRow("another wallet's name") << "Other" << "wallet_already_exists" << "Savings";
        // The name is stored exactly as typed, with its leading and trailing blank.
        QTest::newRow("new, blanks kept") << " Holiday " << "wallet_modified_successfully" << " Holiday ";
    }

    void rename()
    {
        QFETCH(QString, typed);
        QFETCH(QString, toast);
        QFETCH(QString, stored);

        w.addWallet(u"Other"_s, MnemonicGenerator::getWords(), u"Default"_s, false);
        // Added last and selected, so this is the wallet the screen opens on, while Other only
        // occupies its name.
        const CreateWalletEntity wallet = w.addWallet(u"Savings"_s);
        auto *manage = openManage();
        manage->changeWalletName(typed);
        // Comparing the whole list also proves that exactly one toast was shown.
        QCOMPARE(w.f.notifier.toasts, QStringList{w.toastText(toast)});
        // The row and the controller are checked separately: a refused name must reach neither, an
        // accepted one both.
        QCOMPARE(w.stored(wallet.id).name, stored);
        QCOMPARE(manage->walletName(), stored);
    }

    void groupHoldsAtMostAHundred_data()
    {
        QTest::addColumn<int>("inTarget");
        QTest::addColumn<bool>("moved");

        // The count is taken before the move. With 99 members the wallet becomes the hundredth and
        // fits; with 100 it would be number 101 and stays where it was.
        QTest::newRow("99: accepted") << 99 << true;
        QTest::newRow("100: refused") << 100 << false;
    }

    void groupHoldsAtMostAHundred()
    {
        QFETCH(int, inTarget);
        QFETCH(bool, moved);

        const CreateWalletEntity wallet = w.addWallet(u"Savings"_s);
        WalletGroupEntity full;
        full.groupName = u"Full"_s;
        // The group is stored before the members are built, since they and the last check use its
        // id.
        STORED(w.store().putOneWalletGroupEntity(full));
        QList<CreateWalletEntity> members;
        for (int i = 0; i < inTarget; ++i) {
            // These rows carry only a name, an address and the group. They exist to be counted, so
            // no keys are made for them, and the number in name and address keeps them distinct.
            CreateWalletEntity member;
            member.name = u"m%1"_s.arg(i);
            member.walletAddress = u"Nmember%1"_s.arg(i);
            member.groupId = full.id;
            member.groupName = full.groupName;
            members << member;
        }
        STORED(w.store().batchPutAllWalletEntity(members));

        auto *manage = openManage();
        // The signal stands for a completed move, so it must stay silent when the limit refuses
        // one.
        QSignalSpy dialog(manage, &WalletManageController::groupMoved);
        manage->chooseGroupName(u"Full"_s);
        manage->updateGroupName();
        const CreateWalletEntity after = w.stored(wallet.id);
        // Comparing two booleans lets one line serve both rows: in the target group when the move
        // is expected, not in it otherwise.
        QCOMPARE(after.groupName == u"Full"_s, moved);
        QCOMPARE(dialog.size(), moved ? 1 : 0);
        if (!moved)
            QCOMPARE(w.f.notifier.toasts, QStringList{w.toastText(u"max_number_wallets_in_group"_s) + u"\uFF1A100"_s});
        else
            QCOMPARE(after.groupId, full.id);
    }

    void choosingTheOwnGroupDoesNothing()
    {
        const CreateWalletEntity wallet = w.addWallet(u"Savings"_s);
        auto *manage = openManage();
        QSignalSpy dialog(manage, &WalletManageController::groupMoved);
        // The target equals the present group. That is neither a move nor an error, so the signal
        // and the toast both have to stay away.
        manage->chooseGroupName(wallet.groupName);
        manage->updateGroupName();
        QCOMPARE(dialog.size(), 0);
        QVERIFY(w.f.notifier.toasts.isEmpty());
    }

    void keyBackupShowsTheUnlockedKey()
    {
        const CreateWalletEntity wallet = w.addWallet(u"Savings"_s);
        auto *manage = openManage();
        // Queued ahead of the action: the password gate takes its answer from this list.
        w.f.passwordEntries << CoreFixture::kPassword;
        manage->backupKeyAction();
        // Unlocking finishes after the action has returned, so the route is awaited and not
        // compared at once.
        QTRY_COMPARE(w.navigator().current(), u"/backupKey"_s);
        auto *backup = w.top<KeyBackupController>();
        QVERIFY(backup);
        // The page puts 0x in front of the key. The expected key is decrypted separately by
        // keyOf(), not taken from the controller.
        QCOMPARE(backup->shownKeyText(), u"0x"_s + keyOf(wallet));
        QVERIFY(!w.f.busy.isBusy());

        // A secret on the clipboard: marked so that clipboard managers keep
        // no history of it, and taken off after a minute when still there.
        backup->copyAction();
        QCOMPARE(QGuiApplication::clipboard()->text(), u"0x"_s + keyOf(wallet));
        QCOMPARE(QGuiApplication::clipboard()->mimeData()->data(u"x-kde-passwordManagerHint"_s), QByteArray("secret"));
        // Moves the test clock, so nobody waits a real minute. After 59,999 ms the key must still
        // be there; one more millisecond completes the 60,000 and it must be gone. The two steps
        // pin the limit exactly.
        w.f.clock.advance(60 * 1000 - 1);
        QCOMPARE(QGuiApplication::clipboard()->text(), u"0x"_s + keyOf(wallet));
        w.f.clock.advance(1);
        QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
    }

    void keyBackupRefusesAWrongPassword()
    {
        w.addWallet(u"Savings"_s);
        auto *manage = openManage();
        w.f.passwordEntries << u"Wrong2024pass"_s;
        w.f.retryAnswers << true;   // one closing button: nothing asks again
        manage->backupKeyAction();
        QTRY_COMPARE(w.f.failureDialogs.size(), 1);
        QCOMPARE(w.f.failureDialogs.first(),
                 (FailureDialog{u"password_error"_s, u"password_verification_failed"_s, u"close"_s, {}}));
        QVERIFY(EventTurns::afterPool());   // what its closing set off has run
        // Counted only after that wait, since a second password prompt would come late and an
        // earlier count would miss it.
        QCOMPARE(w.f.passwordPrompts, 1);
        QCOMPARE(w.navigator().current(), u"/walletManage"_s);
        QVERIFY(!w.f.busy.isBusy());
    }

    // A kept password that no longer opens the wallet is not used: the
    // password dialog is asked instead.
    void keptPasswordFailingFallsBackToTheDialog()
    {
        CreateWalletEntity wallet = w.addWallet(u"Savings"_s);
        // The pair itself is sound and decrypts, but to a password that was never this wallet's.
        // That separates a stale password from a damaged entry.
        const auto pair = CoreFixture::await(WalletPwdUtil::encryptBiometricData(u"Stale2020pass"_s));
        QVERIFY(pair);
        // Writes the pair into the row and turns the password-free flag on, so the gate starts
        // with the fingerprint.
        QVERIFY(w.store().updateWalletNoPwdById(*pair, wallet.id, true));
        auto *manage = openManage();
        w.f.biometrics.answers << true;
        w.f.passwordEntries << CoreFixture::kPassword;
        manage->backupKeyAction();
        QTRY_COMPARE(w.navigator().current(), u"/backupKey"_s);
        // One of each: the fingerprint passed and was not asked again, then the stale password
        // failed and the dialog took over once.
        QCOMPARE(w.f.biometrics.prompts, 1);
        QCOMPARE(w.f.passwordPrompts, 1);
    }

    void mnemonicBackupHandsOnTheWords()
    {
        // A fixed phrase instead of a random one, so that the words handed on can be compared with
        // a known text.
        const CreateWalletEntity wallet = w.addWallet(u"Savings"_s, CoreFixture::kMnemonic);
        auto *manage = openManage();
        QVERIFY(manage->isBackUp());
        w.f.passwordEntries << CoreFixture::kPassword;
        manage->backupMnemonicAction();
        QTRY_COMPARE(w.navigator().current(), u"/wordAdvise"_s);
        auto *advise = w.top<WordAdviseController>();
        // True because this wallet was already backed up. The wallet in the next test, whose
        // backup is still due, arrives at the same page with false.
        QVERIFY(advise->isFromBackup());
        const QVariantMap arguments = advise->arguments();
        // The words travel in the route arguments as a backup object that also carries the wallet,
        // so the later pages know whose words they are.
        const WalletBackupRef backup = WalletBackups::from(arguments.value(u"mnemonic"_s));
        QVERIFY(backup);
        QCOMPARE(backup->words().join(u' '), CoreFixture::kMnemonic);
        QCOMPARE(backup->wallet().id, wallet.id);
    }

    void neverBackedUpWalletIsMarked()
    {
        CreateWalletEntity wallet = w.addWallet(u"From a DApp"_s);
        wallet.isBackUp = false;
        // Stored again under the same id, and before the screen opens, since the screen works from
        // a copy of the row.
        STORED(w.store().putOneCreateWalletEntity(wallet));
        auto *manage = openManage();
        QVERIFY(!manage->isBackUp());
        w.f.passwordEntries << CoreFixture::kPassword;
        manage->backupMnemonicAction();
        QTRY_COMPARE(w.navigator().current(), u"/wordAdvise"_s);
        QVERIFY(!w.top<WordAdviseController>()->isFromBackup());
    }

    // The sites a page connected to this wallet are listed here, one can be
    // removed, and deleting the wallet forgets them all, and the site that
    // had it made.
    void connectedSitesListedAndRemoved()
    {
        const CreateWalletEntity wallet = w.addWallet(u"Connected"_s);
        const CreateWalletEntity other = w.addWallet(u"Other"_s, MnemonicGenerator::getWords(), u"Default"_s, false);
        // Origins are kept with an explicit port: https without one becomes :443, while the 8080
        // of the next address stays as given.
        QVERIFY(ConnectedOrigins::add(wallet.walletAddress, QUrl(u"https://a.example"_s)));
        QVERIFY(ConnectedOrigins::add(wallet.walletAddress, QUrl(u"http://127.0.0.1:8080"_s)));
        // A site of the other wallet, to show that both the removal and the deletion below touch
        // one address only.
        QVERIFY(ConnectedOrigins::add(other.walletAddress, QUrl(u"https://b.example"_s)));
        // The site that had it made, in the ASCII form of its host.
        QVERIFY(PageWallets::remember(wallet.walletAddress, QUrl(u"https://xn--pple-43d.com"_s)));
        auto *manage = openManage();
        QCOMPARE(manage->madeByOrigin(), u"https://xn--pple-43d.com:443"_s);
        QCOMPARE(manage->connectedOrigins(), (QStringList{u"https://a.example:443"_s, u"http://127.0.0.1:8080"_s}));
        QSignalSpy changed(manage, &WalletManageController::connectedOriginsChanged);
        // Removal takes the origin exactly as the list shows it, port included, whereas contains()
        // is asked with a URL and finds the same entry without the port.
        manage->removeConnectedOrigin(u"https://a.example:443"_s);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(manage->connectedOrigins(), QStringList{u"http://127.0.0.1:8080"_s});
        QVERIFY(!ConnectedOrigins::contains(wallet.walletAddress, QUrl(u"https://a.example"_s)));
        QCOMPARE(ConnectedOrigins::of(other.walletAddress), QStringList{u"https://b.example:443"_s});

        w.f.passwordEntries << CoreFixture::kPassword;
        manage->deleteWalletFunc();
        // Asking for a row that no longer exists yields an entity with a different id. That is how
        // deletion is recognised throughout these tests.
        QTRY_VERIFY(w.stored(wallet.id).id != wallet.id);
        QVERIFY(ConnectedOrigins::of(wallet.walletAddress).isEmpty());
        QCOMPARE(PageWallets::madeBy(wallet.walletAddress), QString());
        QCOMPARE(PageWallets::madeBy(other.walletAddress), QString());   // the user's own
        QCOMPARE(ConnectedOrigins::of(other.walletAddress), QStringList{u"https://b.example:443"_s});
    }

    // Password-free payment switched on from this screen, then the words
    // backed up: the screen's copy of the wallet is older than the row, and
    // the confirmation must not write it back (the flag and the pair would
    // be lost, the keyring entry left behind).
    void wordsBackupKeepsPasswordFreePayment()
    {
        // Twelve different words: a word chosen twice on the confirmation
        // page takes its chip back.
        QString words;
        QStringList list;
        // Draws again until the set of words has twelve members. A phrase with one repeated word
        // gives a set of 11 and is dropped. The order in the list is kept, because the
        // confirmation below depends on it.
        do {
            words = MnemonicGenerator::getWords();
            list = words.split(u' ');
        } while (QSet<QString>(list.cbegin(), list.cend()).size() != 12);
        CreateWalletEntity wallet = w.addWallet(u"From a DApp"_s, words);
        wallet.isBackUp = false;
        STORED(w.store().putOneCreateWalletEntity(wallet));
        auto *manage = openManage();
        // Opens the setting on top of the management screen, which stays on the stack with the
        // copy it loaded before the switch was turned on.
        manage->openFreePayment();
        auto *setting = w.top<BiometriPaymentController>();
        QVERIFY(setting);
        // Whether a reader is present becomes known only some time after opening, so wait for it
        // before using the switch.
        QTRY_VERIFY(setting->biometricsAvailable());
        w.f.passwordEntries << CoreFixture::kPassword;
        setting->changeOpenStatus();
        QTRY_VERIFY(setting->switchOn());
        // The row as the switch left it. The flag, the ciphertext and the IV are later compared
        // with this snapshot.
        const CreateWalletEntity on = w.stored(wallet.id);
        QVERIFY(on.isNoPwd);
        w.navigator().back();
        PageFixture::settle();

        // The fingerprint opens the gate with the kept password.
        w.f.biometrics.answers << true;
        // Called on the first controller on purpose: its copy still says that password-free
        // payment is off.
        manage->backupMnemonicAction();
        QTRY_COMPARE(w.navigator().current(), u"/wordAdvise"_s);
        auto *advise = w.top<WordAdviseController>();
        // On the last page there is no following page index: the call gives -1 and moves on to the
        // next route instead.
        QCOMPARE(advise->nextAction(advise->pageCount() - 1), -1);
        QCOMPARE(w.navigator().current(), u"/wordSave"_s);
        w.top<WordSaveController>()->backupedAction();
        QCOMPARE(w.navigator().current(), u"/wordConfirm"_s);
        auto *confirm = w.top<WordConfirmController>();
        // Words are chosen in phrase order, which is what allCorrect() needs to hold.
        for (const QString &word : std::as_const(list))
            confirm->selectWord(word);
        QVERIFY(confirm->allCorrect());
        confirm->nextAction();

        const CreateWalletEntity confirmed = w.stored(wallet.id);
        QVERIFY(confirmed.isBackUp);
        QVERIFY(confirmed.isSelect);
        QVERIFY(confirmed.isNoPwd);
        // The flag alone is not enough. With a lost or changed pair, the kept password could no
        // longer be found and decrypted.
        QCOMPARE(confirmed.biometricEncrypt, on.biometricEncrypt);
        QCOMPARE(confirmed.biometricIV, on.biometricIV);
        // Protected entries are filed under the IV stored in the row. A single matching key shows
        // that no entry was orphaned and none added.
        QCOMPARE(w.f.secrets.entries.keys(), QStringList{on.biometricIV});
        // The wallet held in memory has to agree with the row, or other screens would still ask
        // for the password.
        QVERIFY(Config::currentWalletEntity().isNoPwd);
        // The confirmation updated the existing row and did not store a second wallet.
        QCOMPARE(PageFixture::wallets().size(), 1);
    }

    void deleteWallet_data()
    {
        QTest::addColumn<bool>("watchOnly");
        // Each element answers one password dialog: a text is what was typed, nullopt means the
        // dialog was cancelled.
        QTest::addColumn<QList<std::optional<QString>>>("entries");
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<int>("prompts");

        using Entries = QList<std::optional<QString>>;
        QTest::newRow("watch-only: no password") << true << Entries{} << true << 0;
        QTest::newRow("password given") << false << Entries{CoreFixture::kPassword} << true << 1;
        QTest::newRow("dialog cancelled") << false << Entries{std::nullopt} << false << 1;
        // A wrong password ends the attempt. One prompt is expected, not a second chance.
        QTest::newRow("wrong password") << false << Entries{u"Wrong2024pass"_s} << false << 1;
    }

    void deleteWallet()
    {
        QFETCH(bool, watchOnly);
        QFETCH(QList<std::optional<QString>>, entries);
        QFETCH(bool, deleted);
        QFETCH(int, prompts);

        // The doomed wallet sits between two others, so the test can tell which neighbour is
        // selected after the deletion. Falling back to this first one would fail.
        const CreateWalletEntity first = w.addWallet(u"First"_s, MnemonicGenerator::getWords(), u"Default"_s, false);
        const CreateWalletEntity doomed = watchOnly ? w.addWatchOnly(u"N1234567890123456789012345678901234"_s, u"Watch"_s)
                                                    : w.addWallet(u"Doomed"_s);
        w.addWallet(u"Last"_s, MnemonicGenerator::getWords(), u"Default"_s, false);
        // Ids rise by one, so the wallet added right after the doomed one has the next id, which
        // is also the highest.
        const CreateWalletEntity highest = w.stored(doomed.id + 1);
        // The management screen finds its wallet by this id, so it is set explicitly for the
        // watch-only row and the others alike.
        GlobalDefine::setSelectedWalletId(doomed.id);

        auto *manage = openManage();
        w.f.passwordEntries = entries;
        manage->deleteWalletFunc();
        // The gate has asked (a watch-only wallet: never will) and what its
        // answer set off has run.
        QTRY_COMPARE(w.f.passwordPrompts, prompts);
        QTRY_VERIFY(w.f.passwordEntries.isEmpty());
        QVERIFY(EventTurns::afterPool());
        // The same count as above, now after everything has settled, to catch a prompt too many.
        // For the watch-only row it also shows that none came at all.
        QCOMPARE(w.f.passwordPrompts, prompts);
        QCOMPARE(w.stored(doomed.id).id == doomed.id, !deleted);
        if (deleted) {
            QTRY_COMPARE(w.navigator().current(), u"/mainHome"_s);
            const auto selected = *w.store().getCreateWalletSelected();
            // Exactly one row may carry the selection; none or two would leave the current wallet
            // undefined.
            QCOMPARE(selected.size(), 1);
            QCOMPARE(selected.first().id, highest.id);
            QCOMPARE(Config::currentWalletEntity().id, highest.id);
            // Three wallets in the group less the deleted one leave 2, so the stored count has to
            // follow the deletion.
            QCOMPARE(w.store().findAllWalletGroupEntity()->first().walletCount, 2);
        } else {
            QCOMPARE(w.navigator().current(), u"/walletManage"_s);
        }
        Q_UNUSED(first)
    }

    void deletingTheLastWalletEndsOnTheFirstRunChoice()
    {
        CreateWalletEntity wallet = w.addWallet(u"Only"_s);
        // Here the kept password is the right one. Encrypting it also creates the protected entry
        // counted below, whose removal the end of the test checks.
        const auto pair = CoreFixture::await(WalletPwdUtil::encryptBiometricData(CoreFixture::kPassword));
        QVERIFY(pair);
        QVERIFY(w.store().updateWalletNoPwdById(*pair, wallet.id, true));
        QCOMPARE(w.f.secrets.entries.size(), 1);
        auto *manage = openManage();
        w.f.biometrics.answers << true;
        manage->deleteWalletFunc();
        QTRY_COMPARE(w.navigator().current(), u"/guideSelect"_s);
        // The stack holds nothing else, so going back cannot lead to a screen of the deleted
        // wallet.
        QCOMPARE(w.navigator().stack(), QStringList{u"/guideSelect"_s});
        QVERIFY(w.store().findAllCreateWalletEntity()->isEmpty());
        // The group goes as well once its last wallet is deleted.
        QVERIFY(w.store().findAllWalletGroupEntity()->isEmpty());
        // The protected entry went with the wallet.
        QTRY_VERIFY(w.f.secrets.entries.isEmpty());
    }

    // With password-free payment on, a passed fingerprint alone deletes (the
    // kept password is not even read); a failed first prompt gets a second
    // one before the password dialog.
    void deleteWithPasswordFreePayment_data()
    {
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QList<bool>>("prompts");
        QTest::addColumn<QList<std::optional<QString>>>("entries");
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<int>("promptsShown");
        QTest::addColumn<int>("dialogsShown");

        using Entries = QList<std::optional<QString>>;
        const QString right = CoreFixture::kPassword;
        // The kept password would not open this wallet. That the deletion still succeeds with no
        // dialog shows that the fingerprint alone decided.
        QTest::newRow("the first prompt") << u"Stale2020pass"_s << QList<bool>{true} << Entries{} << true << 1 << 0;
        QTest::newRow("the second prompt") << right << QList<bool>{false, true} << Entries{} << true << 2 << 0;
        QTest::newRow("two failed prompts, then the password") << right << QList<bool>{false, false} << Entries{right}
                                                               << true << 2 << 1;
        // Two failed fingerprints and a cancelled dialog leave no way through, so the wallet must
        // stay.
        QTest::newRow("two failed prompts, then cancelled") << right << QList<bool>{false, false}
                                                            << Entries{std::nullopt} << false << 2 << 1;
    }

    void deleteWithPasswordFreePayment()
    {
        QFETCH(QString, kept);
        QFETCH(QList<bool>, prompts);
        QFETCH(QList<std::optional<QString>>, entries);
        QFETCH(bool, deleted);
        QFETCH(int, promptsShown);
        QFETCH(int, dialogsShown);

        // A second wallet, so that deleting the other one does not empty the store and end on the
        // first-run choice.
        w.addWallet(u"Stays"_s, MnemonicGenerator::getWords(), u"Default"_s, false);
        CreateWalletEntity doomed = w.addWallet(u"Doomed"_s);
        const auto pair = CoreFixture::await(WalletPwdUtil::encryptBiometricData(kept));
        QVERIFY(pair);
        QVERIFY(w.store().updateWalletNoPwdById(*pair, doomed.id, true));
        GlobalDefine::setSelectedWalletId(doomed.id);
        auto *manage = openManage();
        w.f.biometrics.answers = prompts;
        w.f.passwordEntries = entries;
        manage->deleteWalletFunc();
        // Every prompt and dialog of the row has been answered, and what the
        // answers set off has run.
        QTRY_VERIFY(w.f.biometrics.prompts == promptsShown && w.f.passwordPrompts == dialogsShown);
        // The counters rise when a prompt is shown; the empty list shows that its answer has been
        // taken too.
        QTRY_VERIFY(w.f.passwordEntries.isEmpty());
        QVERIFY(EventTurns::afterPool());
        // Repeated after settling: a third fingerprint prompt or a second dialog would show up
        // only now.
        QCOMPARE(w.f.biometrics.prompts, promptsShown);
        QCOMPARE(w.f.passwordPrompts, dialogsShown);
        QCOMPARE(w.stored(doomed.id).id == doomed.id, !deleted);
    }

    void minerAddressOfTheSelectedWallet()
    {
        const CreateWalletEntity wallet = w.addWallet(u"Savings"_s);
        auto *miner = w.open<MinerAddressController>(u"/minerAddress"_s);
        QVERIFY(miner);
        QCOMPARE(miner->minerAddress(), wallet.minerAddress);
        QVERIFY(!miner->minerAddress().isEmpty());
        miner->copyAction();
        QCOMPARE(QGuiApplication::clipboard()->text(), wallet.minerAddress);

        w.navigator().back();
        PageFixture::settle();
        // No row has this id. The page must then show an empty address and not keep the one from
        // the earlier visit.
        GlobalDefine::setSelectedWalletId(wallet.id + 100);
        miner = w.open<MinerAddressController>(u"/minerAddress"_s);
        QVERIFY(miner);
        QCOMPARE(miner->minerAddress(), QString());
    }

    void keyPageWithoutAKeyShowsThePrefixOnly()
    {
        // The route is opened without arguments, so there is no key to show, and the page must
        // cope with that.
        QCOMPARE(w.open<KeyBackupController>(u"/backupKey"_s)->shownKeyText(), u"0x"_s);
    }

    // On: a new protected entry and the pair; off: both gone, with the
    // password alone (no reader needed).
    void passwordFreePaymentOnAndOff()
    {
        const CreateWalletEntity wallet = w.addWallet(u"Savings"_s);
        auto *setting = w.open<BiometriPaymentController>(u"/biometricPaymentSetting"_s);
        QTRY_VERIFY(setting->biometricsAvailable());
        QVERIFY(!setting->switchOn());

        // The pair is made and stored under the loading view, not the overlay.
        QSignalSpy overlay(&w.f.busy, &BusyState::busyChanged);
        // Both busy states are watched from before the switch is used, so even a short flicker of
        // the wrong one is recorded.
        QSignalSpy loadingView(&w.f.loadingView, &BusyState::busyChanged);
        w.f.passwordEntries << CoreFixture::kPassword;
        setting->changeOpenStatus();
        QTRY_VERIFY(setting->switchOn());
        QTRY_VERIFY(!w.f.loadingView.isBusy());
        // Two changes are one rise and one fall: the loading view was shown once and taken down
        // again.
        QCOMPARE(loadingView.size(), 2);
        QVERIFY(overlay.isEmpty());
        CreateWalletEntity on = w.stored(wallet.id);
        QVERIFY(on.isNoPwd);
        QCOMPARE(w.f.secrets.entries.size(), 1);
        QCOMPARE(w.f.secrets.entries.keys().first(), on.biometricIV);
        // Decrypts the stored pair again. A row that merely looks filled would pass the checks
        // above, but not this one.
        QCOMPARE(CoreFixture::await(WalletPwdUtil::decryptBiometricData({on.biometricEncrypt, on.biometricIV})),
                 CoreFixture::kPassword);
        QCOMPARE(w.f.notifier.toasts.last(), w.toastText(u"successful_operation"_s));
        QCOMPARE(Config::currentWalletEntity().isNoPwd, true);

        // The reader is gone: switching off still works, by password only.
        w.f.biometrics.available = false;
        w.f.passwordEntries << CoreFixture::kPassword;
        setting->changeOpenStatus();
        QTRY_VERIFY(!setting->switchOn());
        const CreateWalletEntity off = w.stored(wallet.id);
        QVERIFY(!off.isNoPwd);
        // Both halves are cleared together with the flag, so no ciphertext of the password remains
        // in the row.
        QVERIFY(off.biometricEncrypt.isEmpty() && off.biometricIV.isEmpty());
        QTRY_VERIFY(w.f.secrets.entries.isEmpty());
        // Neither direction asked for a fingerprint: switching on needs a reader to be present,
        // but the password is what authorises it.
        QCOMPARE(w.f.biometrics.prompts, 0);
    }

    void passwordFreePaymentRefusals_data()
    {
        QTest::addColumn<bool>("reader");
        QTest::addColumn<QList<std::optional<QString>>>("entries");
        QTest::addColumn<QString>("toast");

        using Entries = QList<std::optional<QString>>;
        QTest::newRow("no reader") << false << Entries{CoreFixture::kPassword} << "biometric_no_support";
        // An empty toast column means that none may appear: cancelling is the user's own choice
        // and is not reported.
        QTest::newRow("dialog cancelled") << true << Entries{std::nullopt} << "";
        QTest::newRow("wrong password") << true << Entries{u"Wrong2024pass"_s} << "password_verification_failed";
    }

    void passwordFreePaymentRefusals()
    {
        QFETCH(bool, reader);
        QFETCH(QList<std::optional<QString>>, entries);
        QFETCH(QString, toast);

        const CreateWalletEntity wallet = w.addWallet(u"Savings"_s);
        // Set before the page opens, since the page finds out by itself whether a reader is
        // available.
        w.f.biometrics.available = reader;
        auto *setting = w.open<BiometriPaymentController>(u"/biometricPaymentSetting"_s);
        QTRY_COMPARE(setting->biometricsAvailable(), reader);
        w.f.passwordEntries = entries;
        setting->changeOpenStatus();
        // The refusal has come (the dialog answered, or the toast without
        // one) and what it set off has run.
        QTRY_COMPARE(w.f.passwordPrompts, reader ? 1 : 0);
        // A cancelled dialog gives nothing to wait for here; the waits around this line cover that
        // row.
        if (!toast.isEmpty())
            QTRY_VERIFY(!w.f.notifier.toasts.isEmpty());
        QVERIFY(EventTurns::afterPool());
        QVERIFY(!setting->switchOn());
        QVERIFY(!w.stored(wallet.id).isNoPwd);
        // A refusal must leave no protected entry behind, as no row would point to it.
        QVERIFY(w.f.secrets.entries.isEmpty());
        QCOMPARE(w.f.notifier.toasts, toast.isEmpty() ? QStringList{} : QStringList{w.toastText(toast)});
        // Here a wrong password is reported by toast, unlike the key backup, which opens a failure
        // dialog for it.
        QVERIFY(w.f.failureDialogs.isEmpty());
        QCOMPARE(w.f.passwordPrompts, reader ? 1 : 0);
        QVERIFY(!w.f.busy.isBusy());
        // A refusal leaves the switch usable.
        if (reader) {
            // Replaces the list with the right password, to show that the refused attempt left no
            // lock or busy state that blocks the next one.
            w.f.passwordEntries = {CoreFixture::kPassword};
            setting->changeOpenStatus();
            QTRY_VERIFY(setting->switchOn());
            QVERIFY(w.stored(wallet.id).isNoPwd);
        }
    }
};

// Supplies main() with the application object that the clipboard checks need. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_WalletManagement)

#include "tst_wallet_management.moc"
