/*
 * Walks the wallet flows from the first route to the stored wallet and checks the outcome in the
 * store, the navigator stack and the toasts. One PageFixture serves all tests, and init() empties
 * its store and returns to the main page before each of them. Helpers drive the shared stretches:
 * createUpToWords() leads a new wallet to its words, and restore() takes a phrase or key through
 * the password step. Both end in tapEnds(), which waits for the derivation on a worker and moves
 * the fixture's clock so that the page can leave. Expected addresses come from recordOf(), which
 * derives them without any page.
 */
#include "pages/page_fixture.h"
#include "state/session.h"

#include "ui/toast_util.h"

#include <QSignalSpy>

#include "core/aes_util.h"
#include "core/core_error.h"
#include "core/create_wallet_util.h"
#include "core/wallet.h"
#include "core/wallet_pwd_util.h"
#include "pages/restore_steps.h"
#include "pages/wallet_create/password_create_controller.h"
#include "pages/wallet_create/success_create_controller.h"
#include "pages/wallet_create/wallet_create_controller.h"
#include "pages/wallet_create/word_advise_controller.h"
#include "pages/wallet_create/word_confirm_controller.h"
#include "pages/wallet_create/word_save_controller.h"
#include "pages/wallet_import/wallet_import_controller.h"
#include "pages/wallet_import/wallet_observe_controller.h"
#include "state/config.h"
#include "support/event_turns.h"
#include "support/held_workers.h"
#include "wallets/wallet_backup.h"

using namespace Qt::StringLiterals;

// Creation, restore and watch-only end to end: the real routes, pages and
// controllers over a temporary store.
class tst_WalletLifecycle : public QObject
{
    Q_OBJECT

    PageFixture m_app;
    // Gives an empty string when no toast was shown, so a comparison with an expected text fails
    // instead of reading from an empty list.
    QString lastToast() const { return m_app.notifier.toasts.isEmpty() ? QString() : m_app.notifier.toasts.last(); }
    // Expected toasts are looked up by key, so the comparisons hold in whichever language the
    // translator is set to.
    static QString text(const char *key) { return Translator::instance().translate(QString::fromLatin1(key)); }

    // The parsed record is dereferenced at once, so the words must be ones that give a valid
    // record.
    static Wallet::WalletRecord recordOf(const QString &words, const QString &salt = {})
    {
        return *Wallet::WalletRecord::parse(Wallet::generateWithWords(words, salt));
    }

    // The tap's derivation runs on a worker under the overlay; the page then
    // leaves after a moment on the fixture's clock, which moves on while this
    // waits, and the overlay is down.
    bool tapEnds(QSignalSpy &finished)
    {
        // With no finished signal and no overlay the tap started nothing, so this fails at once
        // instead of waiting out the ten seconds.
        if (finished.isEmpty() && !m_app.busy.isBusy())
            return false;
        // The leave delay can start only when the worker is done, at a moment unknown here, so
        // every poll moves the clock on by a whole delay. The 10000 ms limit is real time.
        // Afterwards exactly one finished signal must have come, which is how a double tap that
        // ran twice would be noticed.
        return QTest::qWaitFor([&] {
            m_app.clock.advance(PasswordCreateController::LeaveDelayMs);
            return !finished.isEmpty();
        }, 10000) && finished.size() == 1 && !m_app.busy.isBusy();
    }

    // From the name step to the words page; the words shown there.
    QStringList createUpToWords(const QString &name)
    {
        // A step that fails returns an empty list, because QVERIFY cannot be used in a function
        // that returns a value. Callers therefore check for 12 words before they go on. The pages
        // stay stacked: name, password, advice, words.
        m_app.navigator().push(u"/walletCreate"_s);
        auto *create = m_app.controller<WalletCreateController>();
        create->setName(name);
        create->nextAction();
        if (!m_app.waitFor(u"/passwordCreate"_s))
            return {};
        auto *password = m_app.controller<PasswordCreateController>();
        // The spy is set up before the tap, so the signal cannot pass unseen.
        QSignalSpy finished(password, &PasswordCreateController::finished);
        password->setPassword(CoreFixture::kPassword);
        password->setPasswordRepeat(CoreFixture::kPassword);
        password->createBtnAction();
        password->createBtnAction();   // a second tap while the first runs
        if (!tapEnds(finished) || !m_app.waitFor(u"/wordAdvise"_s))
            return {};
        auto *advise = m_app.controller<WordAdviseController>();
        // nextAction answers with the step to show next: 0 gives 1, and 1.5, halfway between two
        // steps, gives 2. Called with 2, the last step, it leads to the words page.
        if (advise->nextAction(0) != 1 || advise->nextAction(1.5) != 2)
            return {};
        advise->nextAction(2);
        if (!m_app.waitFor(u"/wordSave"_s))
            return {};
        return m_app.controller<WordSaveController>()->words()->words();
    }

    // The restore screen up to the stored wallet (or the failure toast).
    void restore(int kind, const QString &input, const QString &salt, const QString &name = u"Restored"_s)
    {
        // A kind of 0 takes words and 1 takes a private key. The checks in here return only from
        // this helper and do not stop the test that called it, so tests look at the page or the
        // store afterwards.
        m_app.navigator().push(u"/walletImport"_s, {{u"importType"_s, kind}});
        const auto finished = restoreThroughPassword(m_app, input, name, salt);
        QVERIFY(finished);
        QVERIFY(tapEnds(*finished));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_app.startWithoutChain());
        // A network was chosen: no prompt covers the pages under test.
        GlobalDataSp::putIsNetSelected();
        m_app.useQmlPages();
    }

    // Qt Test calls this before each row of a table as well, so rows do not see each other's
    // wallets.
    void init()
    {
        // Each test starts from an empty store and the main page.
        QVERIFY(m_app.clearWallets());
        // Set again each time because restoringAStoredAddressChangesNothing() turns it off.
        Session::instance()->setIsFromGuide(true);
        m_app.navigator().replaceAll(u"/mainHome"_s);
        PageFixture::settle();
        // Cleared after the old pages have settled, so that a toast raised while they close is not
        // counted in the next test.
        m_app.notifier.toasts.clear();
    }

    void createBackUpAndConfirm()
    {
        const QStringList words = createUpToWords(u"First"_s);
        QCOMPARE(words.size(), 12);
        // Showing the words writes nothing; the wallet reaches the store only after they are
        // confirmed.
        QVERIFY(m_app.wallets().isEmpty());

        m_app.controller<WordSaveController>()->backupedAction();
        QVERIFY(m_app.waitFor(u"/wordConfirm"_s));
        auto *confirm = m_app.controller<WordConfirmController>();
        // The words are offered in shuffled order, but selectWord goes by the word itself, so the
        // loop can tap them in their right order without looking up places.
        QCOMPARE(confirm->shuffled()->count(), 12);
        for (const QString &word : words)
            confirm->selectWord(word);
        QVERIFY(confirm->allCorrect());
        QVERIFY(m_app.notifier.toasts.isEmpty());
        confirm->nextAction();
        confirm->nextAction();   // ignored: the wallet is stored once
        QVERIFY(m_app.waitFor(u"/createSuccess"_s));

        const QList<CreateWalletEntity> stored = m_app.wallets();
        QCOMPARE(stored.size(), 1);
        const CreateWalletEntity &wallet = stored.first();
        // The same words, derived again without the pages, must give the addresses that were
        // stored.
        const Wallet::WalletRecord record = recordOf(words.join(u' '));
        QCOMPARE(wallet.walletAddress, record.walletAddress);
        QCOMPARE(wallet.appAddress, record.appAddress);
        QCOMPARE(wallet.minerAddress, record.minerAddress);
        QVERIFY(wallet.isBackUp);
        QVERIFY(wallet.isSelect);
        QVERIFY(wallet.isMainWallet);
        QVERIFY(!wallet.isByKey);
        QCOMPARE(wallet.name, u"First"_s);
        QVERIFY(wallet.keySalt.isEmpty());
        // The phrase is stored encrypted with AES-CBC under the MD5 of the password. Decrypting it
        // must give back the words joined by single blanks.
        QCOMPARE(AESUtil::aesCbcDecrypt(wallet.mnemonic, AESUtil::toMd5(CoreFixture::kPassword)), words.join(u' '));
        // The selection is kept in more than one place: the wallet's own flag, the selected id and
        // the current wallet in Config must all point to this wallet.
        QCOMPARE(GlobalDefine::selectedWalletId(), wallet.id);
        QCOMPARE(wallet.secrets().walletAddress, wallet.walletAddress);
        QVERIFY(WalletPwdUtil::checkWalletPwd(wallet.secrets(), CoreFixture::kPassword));
        QCOMPARE(Config::currentWalletEntity().walletAddress, wallet.walletAddress);

        // The store began without groups, so the first wallet brings its own group, which becomes
        // the default and counts one wallet.
        const QList<WalletGroupEntity> groups = m_app.groups();
        QCOMPARE(groups.size(), 1);
        QCOMPARE(groups.first().walletCount, qint64(1));
        QCOMPARE(wallet.groupId, groups.first().id);
        QVERIFY(groups.first().isDefault);

        m_app.controller<SuccessCreateController>()->nextAction();
        QVERIFY(m_app.waitFor(u"/mainHome"_s));
        // The main page stands alone, so none of the pages that showed the words or took the
        // password remain below it.
        QCOMPARE(m_app.navigator().stack(), QStringList{u"/mainHome"_s});
    }

    void wrongWordInConfirmationStoresNothing()
    {
        const QStringList words = createUpToWords(u"Second"_s);
        QCOMPARE(words.size(), 12);
        m_app.controller<WordSaveController>()->backupedAction();
        QVERIFY(m_app.waitFor(u"/wordConfirm"_s));
        auto *confirm = m_app.controller<WordConfirmController>();
        // The second word is tapped first. It is still placed, but its chip is marked as wrong and
        // a toast says so.
        confirm->selectWord(words.at(1));
        QCOMPARE(lastToast(), text("please_select_mnemonic"));
        QVERIFY(confirm->chips()->markedAt(0));
        confirm->selectWord(words.at(0));
        // The chips now hold the words 1, 0, 2, 3 and so on to 11: all twelve are chosen, and only
        // the first two are swapped.
        for (const QString &word : words.mid(2))
            confirm->selectWord(word);
        QCOMPARE(confirm->chips()->count(), 12);
        QVERIFY(!confirm->allCorrect());
        // A full row in the wrong order does not lead on: the page stays and neither a wallet nor
        // a group is written.
        confirm->nextAction();
        QCOMPARE(m_app.navigator().current(), u"/wordConfirm"_s);
        QVERIFY(m_app.wallets().isEmpty());
        QVERIFY(m_app.groups().isEmpty());
        // A chosen word is taken back by its chip and can be chosen again.
        confirm->selectWord(words.at(1));
        QCOMPARE(confirm->chips()->count(), 11);
        // The mark on the shuffled side shows a word as used, so it must go when the word is taken
        // back.
        QVERIFY(!confirm->shuffled()->markedAt(confirm->shuffled()->indexOf(words.at(1))));
        // The chips after it moved up a place, and their marks follow: the
        // first word now stands right, every later one out of place.
        QCOMPARE(confirm->chips()->wordAt(0), words.at(0));
        QVERIFY(!confirm->chips()->markedAt(0));
        // Words 2 to 11 now stand at places 1 to 10, each one short of its own.
        for (int position = 1; position < 11; ++position)
            QVERIFY2(confirm->chips()->markedAt(position), qPrintable(QString::number(position)));
        // Taking the misplaced ones back and choosing in order clears them.
        for (const QString &word : words.mid(2))
            confirm->selectWord(word);
        // Only word 0 is left in its place, so choosing from word 1 onwards fills the row in
        // order.
        for (const QString &word : words.mid(1))
            confirm->selectWord(word);
        for (int position = 0; position < 12; ++position)
            QVERIFY(!confirm->chips()->markedAt(position));
        QVERIFY(confirm->allCorrect());
    }

    void goingBackFromTheWordsStoresNothing()
    {
        QCOMPARE(createUpToWords(u"Third"_s).size(), 12);
        auto *save = m_app.controller<WordSaveController>();
        // The QPointer turns null if the controller is deleted, so the later check accepts either
        // a deleted controller or one that has emptied its words.
        QPointer<WordSaveController> watched(save);
        // Three steps back lead from the words over the advice and password pages to the name
        // page.
        m_app.navigator().back();
        m_app.navigator().back();
        m_app.navigator().back();
        QVERIFY(m_app.waitFor(u"/walletCreate"_s));
        PageFixture::settle();   // the pages gone have closed their controllers
        EventTurns::deliver();
        // The words page's controller is closed and its words are gone.
        QVERIFY(!watched || watched->words()->count() == 0);
        QVERIFY(m_app.wallets().isEmpty());
        QVERIFY(m_app.groups().isEmpty());
    }

    // The words of a stored wallet that is not backed up yet: confirming
    // them marks that wallet, and adds none.
    void backingUpAStoredWallet()
    {
        // selectWord takes a chosen word back when it comes a second time, so the loop below works
        // only with a phrase that repeats no word.
        const QString words = PasswordCreateController::getMnemonicWords();   // twelve distinct
        restore(0, words, {});
        QVERIFY(m_app.waitFor(u"/successCreatePage"_s));
        CreateWalletEntity stored = m_app.wallets().first();
        // Restoring sets both flags, so they are turned off here; if they are on at the end, the
        // confirmation did it.
        stored.isBackUp = false;
        stored.isSelect = false;
        QVERIFY(DBUtil::instance().putOneCreateWalletEntity(stored).ok());

        const auto backup = std::make_shared<const WalletBackup>(words, stored);
        // The stored wallet travels with its words in the mnemonic argument. Confirmation finds it
        // there and marks it, although isFromBackup is false.
        m_app.navigator().push(u"/wordSave"_s, {{u"isFromBackup"_s, false},
                                                 {u"mnemonic"_s, WalletBackups::toArgument(backup)}});
        m_app.controller<WordSaveController>()->backupedAction();
        QVERIFY(m_app.waitFor(u"/wordConfirm"_s));
        auto *confirm = m_app.controller<WordConfirmController>();
        for (const QString &word : words.split(u' '))
            confirm->selectWord(word);
        confirm->nextAction();
        QVERIFY(m_app.waitFor(u"/createSuccess"_s));
        const QList<CreateWalletEntity> after = m_app.wallets();
        QCOMPARE(after.size(), 1);
        // The id must be the old one: the wallet was updated in place and not replaced by a copy.
        QCOMPARE(after.first().id, stored.id);
        QVERIFY(after.first().isBackUp);
        QVERIFY(after.first().isSelect);
        QCOMPARE(m_app.groups().first().walletCount, qint64(1));
    }

    void restoreGivesTheWalletsAddresses_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("salt");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("byKey");
        const QString words = CoreFixture::kMnemonic;
        QTest::newRow("words") << 0 << words << QString() << recordOf(words).walletAddress << false;
        // The salt enters the derivation, so the expected address is derived with it too.
        QTest::newRow("words and salt") << 0 << words << u"Salt123"_s << recordOf(words, u"Salt123"_s).walletAddress
                                        << false;
        // Leading blanks and line breaks between the words must not matter: the address is that of
        // the plain phrase.
        QTest::newRow("words on lines") << 0 << u"  "_s + QString(words).replace(u' ', u'\n') << QString()
                                        << recordOf(words).walletAddress << false;
        // The key is taken with its 0x prefix and leads to the same address as the words, but the
        // wallet is stored as one made by key.
        QTest::newRow("private key") << 1 << u"0x"_s + recordOf(words).privateKey << QString()
                                     << recordOf(words).walletAddress << true;
    }

    void restoreGivesTheWalletsAddresses()
    {
        QFETCH(int, kind);
        QFETCH(QString, input);
        QFETCH(QString, salt);
        QFETCH(QString, expected);
        QFETCH(bool, byKey);
        restore(kind, input, salt);
        QVERIFY(m_app.waitFor(u"/successCreatePage"_s));
        // At first run the success page replaces the whole stack, including the main page that
        // init() put there.
        QCOMPARE(m_app.navigator().stack(), QStringList{u"/successCreatePage"_s});
        const QList<CreateWalletEntity> stored = m_app.wallets();
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored.first().walletAddress, expected);
        QCOMPARE(stored.first().isByKey, byKey);
        QVERIFY(stored.first().isBackUp);
        QVERIFY(stored.first().isSelect);
        // keySalt is filled exactly when a salt was given.
        QCOMPARE(stored.first().keySalt.isEmpty(), salt.isEmpty());
        QCOMPARE(m_app.groups().first().walletCount, qint64(1));
    }

    void restoringAStoredAddressChangesNothing()
    {
        restore(0, CoreFixture::kMnemonic, {});
        QVERIFY(m_app.waitFor(u"/successCreatePage"_s));
        const QList<CreateWalletEntity> before = m_app.wallets();
        // The same wallet again, from its key, after first run.
        Session::instance()->setIsFromGuide(false);
        // Input, kind and name all differ from the first restore and only the address is the same,
        // so it is the address that makes this a duplicate.
        restore(1, u"0x"_s + recordOf(CoreFixture::kMnemonic).privateKey, {}, u"Again"_s);
        QCOMPARE(lastToast(), text("import_fail"));
        // The refused restore stays on the password page, and the stored wallet keeps its first
        // name, group and count.
        QCOMPARE(m_app.navigator().current(), u"/passwordCreate"_s);
        QCOMPARE(m_app.wallets().size(), 1);
        QCOMPARE(m_app.wallets().first().name, before.first().name);
        QCOMPARE(m_app.groups().size(), 1);
        QCOMPARE(m_app.groups().first().walletCount, qint64(1));
    }

    // A word outside the list is named on the words page, before any
    // password is asked for; the password step still refuses it.
    void wordOutsideTheListIsNamed()
    {
        const QString words = QString(CoreFixture::kMnemonic).replace(u"about"_s, u"abuot"_s);
        m_app.navigator().push(u"/walletImport"_s, {{u"importType"_s, 0}});
        auto *import = m_app.controller<WalletImportController>();
        QSignalSpy warning(import, &WalletImportController::checksumWarning);
        import->wordsHandle(words);
        import->setName(u"Typo"_s);
        // The form lets the phrase pass while it is typed; the words are looked up only on
        // nextAction.
        QVERIFY(import->nextEnabled());
        import->nextAction();
        QCOMPARE(lastToast(), text("mnemonic_phrase_verification_failed") + u"abuot"_s);
        QCOMPARE(m_app.navigator().current(), u"/walletImport"_s);
        // An unknown word is reported by its toast alone, without the checksum question that a
        // phrase of valid list words can raise.
        QCOMPARE(warning.size(), 0);

        // restore() brings the same phrase as far as the password step, where the derivation fails
        // and leaves neither a wallet nor an empty group.
        restore(0, words, {});
        QCOMPARE(lastToast(), text("mnemonic_phrase_verification_failed") + u"abuot"_s);
        QVERIFY(m_app.wallets().isEmpty());
        QVERIFY(m_app.groups().isEmpty());
    }

    void mistypedWordAsksBeforeGoingOn()
    {
        // The import type may also come as text: this opens the same words form as the number 0
        // elsewhere.
        m_app.navigator().push(u"/walletImport"_s, {{u"importType"_s, u"WalletImportType.word"_s}});
        auto *import = m_app.controller<WalletImportController>();
        QSignalSpy warning(import, &WalletImportController::checksumWarning);
        // "about" mistyped as "abandon": every word is a list word.
        import->wordsHandle(QString(CoreFixture::kMnemonic).replace(u"about"_s, u"abandon"_s));
        import->setName(u"Typo"_s);
        import->nextAction();
        QCOMPARE(warning.size(), 1);
        // The page asks in a warning dialog on top of it; the user goes on.
        QCOMPARE(m_app.navigator().stack().size(), 3);
        QCOMPARE(m_app.navigator().stack().at(1), u"/walletImport"_s);
        // The stack holds the main page, the import page and the dialog. The dialog has no route
        // name, so the current route is empty.
        QVERIFY(m_app.navigator().current().isEmpty());
        // Closing the dialog with true is the user's consent, and the page then goes on to the
        // password.
        m_app.navigator().back(true);
        QVERIFY(m_app.waitFor(u"/passwordCreate"_s));

        // Right words go on without asking.
        m_app.navigator().back();
        QVERIFY(m_app.waitFor(u"/walletImport"_s));
        import->wordsHandle(CoreFixture::kMnemonic);
        import->nextAction();
        // Still the one warning from before: the right phrase added none.
        QCOMPARE(warning.size(), 1);
        QVERIFY(m_app.waitFor(u"/passwordCreate"_s));
    }

    void watchOnlyAtFirstRun()
    {
        const QString address = recordOf(CoreFixture::kMnemonic).walletAddress;
        m_app.navigator().push(u"/walletObserve"_s);
        auto *observe = m_app.controller<WalletObserveController>();
        // The blank and the line break around the address are dropped; the stored address below is
        // the bare one.
        observe->setAddress(u" "_s + address + u"\n"_s);
        observe->setName(u"Watched"_s);
        QVERIFY(observe->addEnabled());
        observe->nextAction();
        QVERIFY(m_app.waitFor(u"/mainHome"_s));
        // Adding a watch-only wallet is enough to complete the first run, so the app counts as set
        // up from here on.
        QVERIFY(GlobalDataSp::getIsAppInit());
        QCOMPARE(lastToast(), text("observation_wallet_successfully"));

        const QList<CreateWalletEntity> stored = m_app.wallets();
        QCOMPARE(stored.size(), 1);
        const CreateWalletEntity &wallet = stored.first();
        QCOMPARE(wallet.walletAddress, address);
        QCOMPARE(wallet.walletType, qint64(0));
        QVERIFY(wallet.isSelect);
        QVERIFY(wallet.privateKey.isEmpty() && wallet.mnemonic.isEmpty());
        QCOMPARE(m_app.groups().first().walletCount, qint64(1));
        // Signing lists only wallets with keys, and no password opens this one.
        auto signers = DBUtil::instance().findAllNoObserveCreateWalletEntity();
        // The query result is tested before it is read, so a failed query is not taken for an
        // empty list.
        QVERIFY(signers && signers->isEmpty());
        // The secrets of a wallet without keys still carry its address, yet even the password used
        // elsewhere in these tests does not match them.
        QCOMPARE(wallet.secrets().walletAddress, address);
        QVERIFY(!WalletPwdUtil::checkWalletPwd(wallet.secrets(), CoreFixture::kPassword));

        // The same address again: refused, nothing written.
        m_app.navigator().push(u"/walletObserve"_s);
        // Fetched anew, because this push opened another watch page with its own controller.
        observe = m_app.controller<WalletObserveController>();
        observe->setAddress(address);
        observe->setName(u"Again"_s);
        observe->nextAction();
        // As with a restore, an address already in the store is refused, and the wallet and group
        // counts stay as they were.
        QCOMPARE(lastToast(), text("import_fail"));
        QCOMPARE(m_app.wallets().size(), 1);
        QCOMPARE(m_app.groups().first().walletCount, qint64(1));
    }

    // The watch page's scan icon: an address read fills the field.
    void watchAddressFromAScan()
    {
        const QString address = recordOf(CoreFixture::kMnemonic).walletAddress;
        m_app.navigator().push(u"/walletObserve"_s);
        auto *observe = m_app.controller<WalletObserveController>();
        QSignalSpy scanned(observe, &WalletObserveController::addressScanned);
        observe->scanAction();
        QCOMPARE(m_app.navigator().current(), u"/scanner"_s);
        // Going back with a value stands in for a scanned code. The line break at its end must be
        // gone from both the signal and the field.
        m_app.navigator().back(address + u"\n"_s);
        // The result may reach the page only after some turns of the event loop, hence the waiting
        // form of the comparison.
        QTRY_COMPARE(scanned.size(), 1);
        QCOMPARE(scanned.first().first().toString(), address);
        QCOMPARE(observe->addressText(), address);
        observe->setName(u"Watched"_s);
        QVERIFY(observe->addEnabled());
        // A scan only fills in the form; the wallet is stored by nextAction, which is not called
        // here.
        QVERIFY(m_app.wallets().isEmpty());
    }

    // The page goes while its derivation waits for a worker: when that ends,
    // nothing is stored or opened and the overlay is down.
    void closedDuringDerivationStoresNothing()
    {
        m_app.navigator().push(u"/walletImport"_s, {{u"importType"_s, 0}});
        auto *import = m_app.controller<WalletImportController>();
        import->wordsHandle(CoreFixture::kMnemonic);
        import->setName(u"Restored"_s);
        import->continueRestore();
        QVERIFY(m_app.waitFor(u"/passwordCreate"_s));
        // A QPointer, so that the test can see when the closed page's controller is deleted.
        QPointer<PasswordCreateController> password = m_app.controller<PasswordCreateController>();
        password->setPassword(CoreFixture::kPassword);
        password->setPasswordRepeat(CoreFixture::kPassword);
        // The workers must be held before the tap, or the derivation could finish before the page
        // is closed.
        HeldWorkers held;
        password->createBtnAction();
        QVERIFY(m_app.busy.isBusy());
        m_app.navigator().back();
        // The controller has to be gone while its derivation is still waiting; only then does
        // drain() let the work end without its page.
        QTRY_VERIFY(!password);
        held.drain();
        // Moves past the leave delay, so that a page change still planned would happen now and
        // show up in the checks below.
        m_app.clock.advance(PasswordCreateController::LeaveDelayMs);
        QVERIFY(!m_app.busy.isBusy());
        QVERIFY(m_app.wallets().isEmpty());
        QCOMPARE(m_app.navigator().current(), u"/walletImport"_s);
        QVERIFY(m_app.notifier.toasts.isEmpty());
    }

    // Tests run on the UI thread, where createWallet throws a CoreError instead of blocking the
    // window. This is why the pages hand the work to a worker and tapEnds() has to wait for it,
    // while recordOf() derives through Wallet::generateWithWords directly.
    void derivationNeverRunsOnTheUiThread()
    {
        QVERIFY_THROWS_EXCEPTION(CoreError, CreateWalletUtil::createWallet({}, CoreFixture::kMnemonic, false, {}));
    }
};

QTEST_MAIN(tst_WalletLifecycle)

#include "tst_wallet_lifecycle.moc"
