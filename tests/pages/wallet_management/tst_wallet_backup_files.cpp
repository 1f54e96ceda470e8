// The files that carry wallets between installations: the JSON wallet
// export (golden text), its import from text and from a file (a table of
// good and refused inputs, the store unchanged on every refusal), and the
// encrypted data back-up (".tov") written and read back.

#include "manage_world.h"

#include "core/aes_util.h"
#include "core/wallet.h"
#include "core/wallet_pwd_util.h"
#include "pages/wallet_import/import_data_controller.h"
#include "pages/wallet_import/import_json_controller.h"
#include "pages/wallet_import/import_json_file_controller.h"
#include "pages/wallet_management/export_data_controller.h"
#include "pages/wallet_management/export_json_controller.h"
#include "support/file_size_limit.h"
#include "support/held_workers.h"
#include "support/whole_backup_cipher.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>


using namespace Qt::StringLiterals;

// Exports are made and read back through the screens' own controllers, over one world shared by
// all the tests. Refusals are proved by comparing a snapshot of the store taken before the attempt
// with one taken after it, along with the toasts and the route the user is left on.
class tst_WalletBackupFiles : public QObject
{
    Q_OBJECT

    ManageWorld w;

    // The folder the exports write to. It lies under the temporary profile because
    // ManageWorld::start points USERPROFILE there.
    QDir backups() const { return QDir(w.profile.filePath(u"Desktop/Corvid/Backups"_s)); }

    // Builds an ordinary wallet whose secrets contain its address, so a secret that ends up on
    // another wallet shows in the text. It copies the group's id, which is why fillFixtureStore
    // stores the groups before it calls this.
    static CreateWalletEntity row(const QString &name, const QString &address, const WalletGroupEntity &group,
                                  const QString &addTime)
    {
        CreateWalletEntity wallet;
        wallet.name = name;
        wallet.walletAddress = address;
        wallet.minerAddress = u"M"_s + address;
        wallet.mnemonic = u"mnemonic-cipher-"_s + address;
        wallet.privateKey = u"key-cipher-"_s + address;
        wallet.publicKey = u"public-cipher-"_s + address;
        wallet.groupId = group.id;
        wallet.groupName = group.groupName;
        wallet.addTime = addTime;
        return wallet;
    }

    // Three groups (one empty), an ordinary, a key-made and a watch-only
    // wallet, and one whose group is gone. Secrets are stand-in texts: the
    // export copies them and decrypts nothing.
    void fillFixtureStore()
    {
        WalletGroupEntity main{.groupName = u"Default"_s, .addTime = u"1700000000000"_s, .isDefault = true};
        // The name has Chinese characters and quotation marks, so the golden text also covers
        // their encoding and escaping.
        WalletGroupEntity watch{.groupName = u"观察 \"quoted\""_s, .addTime = u"1700000000001"_s};
        WalletGroupEntity empty{.groupName = u"Empty"_s, .addTime = u"1700000000002"_s};
        STORED(w.store().putOneWalletGroupEntity(main));
        STORED(w.store().putOneWalletGroupEntity(watch));
        STORED(w.store().putOneWalletGroupEntity(empty));
        // Wallet addresses, checksums and all: an import takes no other.
        QList<CreateWalletEntity> wallets{
                row(u"Savings"_s, u"NajWP9d2YyU6LRbeQYFRnyvNQVaQ1BCGTu"_s, main, u"1700000000100"_s),
                row(u"By key"_s, u"NhAFDarHwKy6sRQ5ycnUmzgMiyGr9eqbXH"_s, main, u"1700000000200"_s),
                row(u"Watch"_s, u"NQ25WdtDtzgij83tqGvSy7Q8ivk1bc7kVK"_s, watch, u"1700000000300"_s),
                row(u"Orphan"_s, u"NPQNHKDfriWbz7XnH6JW8pyHE6enNfLJnq"_s, main, u"1700000000400"_s)};
        // The first wallet carries the marks that belong to one installation: selected,
        // password-free and biometric. exportedTextImportsIntoAnotherStore relies on them being
        // set here to show that an import does not bring them along.
        wallets[0].keySalt = u"salt-cipher"_s;
        wallets[0].isSelect = true;
        wallets[0].isMainWallet = true;
        wallets[0].isNoPwd = true;
        wallets[0].biometricEncrypt = u"pair"_s;
        // A key-made wallet has a private key and no mnemonic.
        wallets[1].isByKey = true;
        wallets[1].mnemonic.clear();
        // A watch-only wallet is type 0 and has neither secret.
        wallets[2].walletType = 0;
        wallets[2].mnemonic.clear();
        wallets[2].privateKey.clear();
        // No stored group has this id, though the wallet still says "Default" as its group name.
        // Of the four wallets, three arrive when the exported text is imported.
        wallets[3].groupId = 99;
        STORED(w.store().batchPutAllWalletEntity(wallets));
    }

    // Opens a new export page for each call, so the text reflects the store at that moment. If the
    // route does not open, the result is an empty text and the caller's comparison fails.
    QString exportedJson()
    {
        auto *exporter = w.open<ExportJsonController>(u"/exportJson"_s);
        return exporter ? exporter->exportText() : QString();
    }

    // Runs one import from text and waits for it to end.
    void importText(const QString &text)
    {
        auto *import = w.open<ImportJsonController>(u"/walletImportJson"_s);
        // A failed check in a helper returns from the helper alone; the calling test runs on and
        // meets its own checks.
        QVERIFY(import);
        import->tfHandle(text);
        import->nextAction();
        // nextAction can return while the import is still at work, so the event loop runs here
        // until the busy state ends. Callers can then read the store and the toasts directly.
        QTRY_VERIFY(!w.f.busy.isBusy());
    }

    // The same as importText, with the text read from a picked file.
    void importFile(const QString &path)
    {
        auto *import = w.open<ImportJsonFileController>(u"/walletImportJsonFile"_s);
        QVERIFY(import);
        import->setPickedFile(path);
        import->nextAction();
        QTRY_VERIFY(!w.f.busy.isBusy());
    }

    // Writes a file under the profile and returns its path. The name may contain folders, but they
    // must exist already, since opening a file does not make them.
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = QDir(w.profile.path()).filePath(name);
        QFile file(path);
        // QVERIFY returns without a value, so it cannot be used in a function that returns a path;
        // qFatal ends the run instead.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("the test file was not written");
        return path;
    }

    // Wraps wallet entries in a list of one group. The stated walletCount of 9 matches none of the
    // rows, so the expected group counts can only come from the wallets stored.
    static QString groupsText(const QString &walletData, const QString &groupName = u"Default"_s)
    {
        // Both texts are put in by one arg call, so a percent sign inside the wallet data is not
        // taken for a placeholder.
        return uR"([{"groupName":"%1","id":1,"walletCount":9,"walletData":[%2]}])"_s.arg(groupName, walletData);
    }

    // A wallet address of its own for each label.
    static QString addressOf(const QString &label) { return Wallet::generateWalletAddress(label.toUtf8()); }

    // One wallet entry, at the address of its label; extra members go at the
    // end (none repeats a member).
    static QString datum(const QString &label, const QString &extra = {}, int isByKey = 0, int walletType = 0)
    {
        // The first arg call fills %1 and %2, and the next two fill %3 and %4. The extra text
        // follows walletType directly, so it must begin with a comma: datum("Nkey", ',"id":2', 1)
        // has IsByKey 1 and ends in "walletType":0,"id":2}. In this format type 0 is an ordinary
        // wallet and 1 a watched one, the reverse of the stored walletType.
        return uR"({"IsByKey":%3,"address":"%1","name":"w %1","originalData":"cipher-%1","walletType":%4%2})"_s
            .arg(addressOf(label), extra).arg(isByKey).arg(walletType);
    }
    // "address:type:byKey:group" of the label's wallet, sorted as the store's are read.
    static QStringList walletsOf(const QStringList &rows)
    {
        // Only the part before the first colon is a label: "Na:1:0:Default" becomes the address of
        // Na followed by ":1:0:Default". The sort comes after that, because addresses do not sort
        // as their labels do.
        QStringList wallets;
        for (const QString &row : rows)
            wallets << addressOf(row.section(u':', 0, 0)) + u':' + row.section(u':', 1);
        wallets.sort();
        return wallets;
    }

    // Gives one member of a snapshot as text. The ordered parser keeps the members in their
    // written order, so two results compare equal only if the order agrees too. A member that is
    // absent comes out as "null".
    static QString member(const QString &snapshot, const char *name)
    {
        return QString::fromStdString(nlohmann::ordered_json::parse(snapshot.toStdString())[name].dump());
    }
    static QString walletRows(const QString &snapshot) { return member(snapshot, "createWalletData"); }
    // The wallet rows as a back-up restores them: a wallet with a secret
    // keeps none of the file's public key, DApp or miner address, which its
    // first unlock derives again.
    static QString restoredRows(const QString &snapshot)
    {
        nlohmann::ordered_json rows = nlohmann::ordered_json::parse(snapshot.toStdString())["createWalletData"];
        for (auto &row : rows) {
            // A row with neither secret is watch-only, and its addresses and public key are
            // expected back just as they were.
            if (row.value("mnemonic", std::string()).empty() && row.value("privateKey", std::string()).empty())
                continue;
            for (const char *derived : {"publicKey", "appAddress", "minerAddress"})
                row[derived] = "";
        }
        return QString::fromStdString(rows.dump());
    }

    // Starts the import of a data back-up with the key typed in.
    void importBackup(const QString &path, const QString &key)
    {
        // This does not wait for the end, unlike importText: the callers wait either for the
        // success page or for the busy state to pass, depending on the outcome they expect.
        auto *import = w.open<ImportDataController>(u"/walletImportData"_s);
        import->setPickedFile(path);
        import->setKey(key);
        import->nextAction();
    }

    // Opens the export page with the key typed in but does not start the export, so a caller can
    // attach its signal spy first.
    ExportDataController *exportData(const QString &key)
    {
        auto *exporter = w.open<ExportDataController>(u"/exportData"_s);
        exporter->setKey(key);
        return exporter;
    }

private slots:
    void initTestCase()
    {
        QString error;
        // These tests work on the store and files alone, so the world is started without the local
        // chain.
        QVERIFY2(w.start(&error, false), qPrintable(error));
    }

    // Runs before each test and again before each row of a table, so no row sees the wallets or
    // files of another.
    void init()
    {
        w.fresh();
        // Tests count the files in the back-up folder, and fresh() leaves the Desktop alone, so it
        // is removed here.
        QDir(w.profile.filePath(u"Desktop"_s)).removeRecursively();
    }

    void jsonExportMatchesItsGoldenText()
    {
        fillFixtureStore();
        const QString text = exportedJson();
        QFile golden(QStringLiteral(GOLDEN_EXPORT));
        // A missing golden text fails the test even though a new one is written, so a changed
        // format cannot pass unnoticed.
        if (!golden.open(QIODevice::ReadOnly)) {
            // A new golden text is written beside the build for review.
            QFile made(QDir::current().filePath(u"golden_export.json"_s));
            QVERIFY(made.open(QIODevice::WriteOnly) && made.write(text.toUtf8() + '\n') > 0);
            QFAIL("no golden text yet: review golden_export.json in the working folder and copy it");
        }
        // The golden file ends in a line break that the export does not have; trimming takes it
        // off.
        QCOMPARE(text, QString::fromUtf8(golden.readAll()).trimmed());
    }

    // The export's secrets are encrypted, yet they are the wallets' secrets:
    // copied, the text is marked as a secret for clipboard managers and taken
    // off after a minute; a later copy of the user's own stays.
    void copiedExportIsASecret_data()
    {
        QTest::addColumn<bool>("copiedOver");
        QTest::newRow("left on the clipboard") << false;
        QTest::newRow("something else copied since") << true;
    }

    void copiedExportIsASecret()
    {
        QFETCH(bool, copiedOver);
        fillFixtureStore();
        auto *exporter = w.open<ExportJsonController>(u"/exportJson"_s);
        QVERIFY(exporter);
        exporter->copyAction();
        QCOMPARE(QGuiApplication::clipboard()->text(), exporter->exportText());
        // This is the clipboard format by which password managers are told to keep a text out of
        // their history.
        QCOMPARE(QGuiApplication::clipboard()->mimeData()->data(u"x-kde-passwordManagerHint"_s), QByteArray("secret"));
        if (copiedOver)
            QGuiApplication::clipboard()->setText(u"shopping list"_s);
        // The clock is moved to 59,999 ms, where the text must still be there, and then by 1 ms to
        // the full minute.
        w.f.clock.advance(60 * 1000 - 1);
        QVERIFY(!QGuiApplication::clipboard()->text().isEmpty());
        w.f.clock.advance(1);
        // At the minute the clipboard is emptied only if it still holds the export.
        QCOMPARE(QGuiApplication::clipboard()->text(), copiedOver ? u"shopping list"_s : QString());
    }

    void emptyStoreExportsAnEmptyList()
    {
        QCOMPARE(exportedJson(), u"[]"_s);
    }

    void jsonSaveWritesAnOwnerOnlyFile()
    {
        fillFixtureStore();
        auto *exporter = w.open<ExportJsonController>(u"/exportJson"_s);
        exporter->saveAction();
        const QStringList files = backups().entryList(QDir::Files);
        QCOMPARE(files.size(), 1);
        // The name ends in seventeen digits here; a clash within the same millisecond adds more,
        // as the next test shows.
        QVERIFY(QRegularExpression(u"^corvid-v2-export-\\d{17}\\.json$"_s).match(files.first()).hasMatch());
        QFile file(backups().filePath(files.first()));
        // Qt reports the owner's rights twice, as owner and as user. The mask drops the owner
        // bits, so what remains must be read and write for the user and nothing for the group or
        // others.
        QCOMPARE(file.permissions() & 0x0FFF, QFile::ReadUser | QFile::WriteUser);   // 0600
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()), exporter->exportText());
        // The toast names the folder from the desktop down, not the full path of the file.
        QCOMPARE(w.f.notifier.toasts, QStringList{w.toastText(u"saved_to"_s) + u"\n "_s + w.toastText(u"desktop"_s)
                                                  + u":Corvid/Backups"_s});
    }

    // A second save within the same millisecond gets a name of its own.
    void savesInOneMillisecondKeepBoth()
    {
        fillFixtureStore();
        auto *exporter = w.open<ExportJsonController>(u"/exportJson"_s);
        exporter->saveAction();
        // Only the microseconds move, so both saves share the seventeen digits and the second adds
        // 250 to them. Without that it would have the first one's name.
        w.f.clock.microseconds = 250;
        exporter->saveAction();
        // The clock belongs to the shared world, so it is put back for the tests that follow.
        w.f.clock.microseconds = 0;
        // Sorted by name, the plain file comes first, because "." sorts before "2".
        const QStringList files = backups().entryList(QDir::Files, QDir::Name);
        QCOMPARE(files.size(), 2);
        QVERIFY(QRegularExpression(u"^corvid-v2-export-\\d{17}\\.json$"_s).match(files.at(0)).hasMatch());
        QVERIFY(QRegularExpression(u"^corvid-v2-export-\\d{17}250\\.json$"_s).match(files.at(1)).hasMatch());
    }

    void exportedTextImportsIntoAnotherStore()
    {
        fillFixtureStore();
        const QString text = exportedJson();
        // The text is taken before this call, which replaces the store it came from.
        w.fresh();
        importText(text);
        QCOMPARE(w.navigator().current(), u"/successCreatePage"_s);
        const auto wallets = *w.store().findAllCreateWalletEntity();
        // Savings, By key and Watch arrive; the wallet whose group is gone does not.
        QCOMPARE(wallets.size(), 3);
        for (const CreateWalletEntity &wallet : wallets) {
            // An imported wallet counts as backed up, since the text it came from is a copy of it.
            QVERIFY(wallet.isBackUp);
            QVERIFY(!wallet.isSelect);
            QVERIFY(!wallet.isNoPwd);
            QVERIFY(wallet.biometricEncrypt.isEmpty());
        }
        // The same text again adds nothing and still ends on the success page.
        const QString before = w.snapshot();
        importText(text);
        QCOMPARE(w.snapshot(), before);
    }

    void jsonImport_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("outcome");      // "imported", "nothing", "refused" (not an export) or the names
                                                   // of entries without a wallet address
        QTest::addColumn<QStringList>("wallets");  // address:type:byKey:group, sorted
        QTest::addColumn<QStringList>("groups");   // name:count:isDefault

        // Nkey has its secret read as a private key. Nwatch is type 1 in the file, which is stored
        // as 0, and its isSelect must be ignored.
        const QString byKey = datum(u"Nkey"_s, uR"(,"id":2)"_s, 1);
        const QString watch = datum(u"Nwatch"_s, uR"(,"id":1,"isSelect":true)"_s, 0, 1);
        QTest::newRow("flags and watch-only type")
            << groupsText(byKey + u","_s + watch) << "imported"
            << walletsOf({u"Nkey:1:1:Default"_s, u"Nwatch:0:0:Default"_s}) << QStringList{u"Default:2:1"_s};
        // The second entry is passed over, so one wallet is stored and the group counts one.
        QTest::newRow("an address twice in the file")
            << groupsText(datum(u"Na"_s) + u","_s + datum(u"Na"_s)) << "imported"
            << walletsOf({u"Na:1:0:Default"_s}) << QStringList{u"Default:1:1"_s};
        // Both names stand for the default group, so the two wallets land in one group and no
        // second group is made.
        QTest::newRow("default names in two languages")
            << uR"([{"groupName":"默认","walletData":[%1]},{"groupName":"Default","walletData":[%2]}])"_s.arg(
                   datum(u"Na"_s), datum(u"Nb"_s))
            << "imported" << walletsOf({u"Na:1:0:Default"_s, u"Nb:1:0:Default"_s}) << QStringList{u"Default:2:1"_s};
        // An empty list and null are readable but hold no wallet: there is no toast, no success
        // page and no change to the store.
        QTest::newRow("empty list") << "[]" << "nothing" << QStringList{} << QStringList{};
        QTest::newRow("null") << "null" << "nothing" << QStringList{} << QStringList{};
        QTest::newRow("not JSON") << "[{" << "refused" << QStringList{} << QStringList{};
        // Seven characters take off the closing brackets and the last value, so the text ends
        // inside the name walletType.
        QTest::newRow("truncated") << groupsText(datum(u"Na"_s)).chopped(7) << "refused" << QStringList{} << QStringList{};
        // With the outer brackets taken off, what is left is valid JSON holding one group, but an
        // import takes only a list.
        QTest::newRow("an object, not a list") << groupsText(datum(u"Na"_s)).mid(1).chopped(1) << "refused"
                                               << QStringList{} << QStringList{};
        // Kinds are held to strictly: a flag must be the number 0 or 1 here, and the next row
        // refuses 3.0 where a whole number belongs.
        QTest::newRow("IsByKey as a boolean") << groupsText(uR"({"IsByKey":true,"address":"Na"})"_s) << "refused"
                                              << QStringList{} << QStringList{};
        QTest::newRow("id with a fraction") << groupsText(datum(u"Na"_s, uR"(,"id":3.0)"_s)) << "refused"
                                            << QStringList{} << QStringList{};
        // The first group could be stored by itself, but one bad entry refuses the whole text, so
        // reading must finish before anything is written.
        QTest::newRow("a good group, then a bad one")
            << uR"([{"groupName":"A","walletData":[%1]},{"groupName":"B","walletData":[7]}])"_s.arg(datum(u"Na"_s))
            << "refused" << QStringList{} << QStringList{};
        // Here "Na" is the bare label and not an address, and Al has no address at all. The toast
        // names both, in the order of the text, and the good entry before them is not stored
        // either.
        QTest::newRow("an entry without a wallet address")
            << groupsText(datum(u"Na"_s) + uR"(,{"IsByKey":0,"address":"Na","name":"Bob"},{"name":"Al"})"_s)
            << "\u201CBob\u201D, \u201CAl\u201D" << QStringList{} << QStringList{};
        // Nothing could prove its address: it is only watched.
        QTest::newRow("an ordinary entry without its secret")
            << groupsText(uR"({"IsByKey":0,"address":"%1","name":"Given","walletType":0})"_s.arg(addressOf(u"Nbare"_s)))
            << "imported" << walletsOf({u"Nbare:0:0:Default"_s}) << QStringList{u"Default:1:1"_s};
        // As the value of a member inside a larger object this would parse and bring in a second
        // member. Alone it is a closed list with text after it, so it must be refused.
        QTest::newRow("text spliced into the wrapper")
            << uR"([], "wallet": [{"groupName":"X"}])"_s << "refused" << QStringList{} << QStringList{};
    }

    void jsonImport()
    {
        QFETCH(QString, text);
        QFETCH(QString, outcome);
        QFETCH(QStringList, wallets);
        QFETCH(QStringList, groups);

        // A wallet already stored is kept as it is and never doubled.
        w.addWatchOnly(u"Nstored"_s, u"Stored"_s);
        const QString before = w.snapshot();
        // Each row runs twice over the same store, as pasted text and then from a file. For an
        // import that succeeds, the second pass adds nothing, so both passes can be held to the
        // same expectations.
        for (const bool fromFile : {false, true}) {
            w.f.notifier.toasts.clear();
            if (fromFile)
                importFile(writeFile(u"export.json"_s, text.toUtf8()));
            else
                importText(text);
            if (outcome != u"imported"_s) {
                QCOMPARE(w.snapshot(), before);
                // The outcome is turned into the toast the user should see. Any word other than
                // the fixed ones is the list of wallet names that goes into the message.
                const QString told = outcome == u"refused"_s ? w.toastText(u"import_not_valid_json"_s)
                                     : outcome == u"nothing"_s
                                         ? QString()
                                         : Translator::instance().translate(u"import_not_wallet_addresses"_s, {outcome});
                QCOMPARE(w.f.notifier.toasts, told.isEmpty() ? QStringList{} : QStringList{told});
                QVERIFY(w.navigator().current() != u"/successCreatePage"_s);
                // A refused text leaves its page open, and the next pass opens its own over it.
                continue;
            }
            QCOMPARE(w.navigator().current(), u"/successCreatePage"_s);
            QStringList stored;
            const QList<CreateWalletEntity> all = *w.store().findAllCreateWalletEntity();
            for (const CreateWalletEntity &wallet : all) {
                // This wallet was there before the import, so the row does not list it.
                if (wallet.walletAddress == u"Nstored"_s)
                    continue;
                stored << u"%1:%2:%3:%4"_s.arg(wallet.walletAddress).arg(wallet.walletType).arg(int(wallet.isByKey))
                              .arg(wallet.groupName);
                QVERIFY(!wallet.isSelect);
                const QString secret = u"cipher-"_s + wallet.walletAddress;
                // The secret goes into the private key of a key-made wallet and into the mnemonic
                // otherwise. Each secret is built from its wallet's address, so looking for it in
                // the text tells whether the entry had one; Nbare has none and must store an empty
                // mnemonic.
                QCOMPARE(wallet.isByKey ? wallet.privateKey : wallet.mnemonic,
                         text.contains(secret) ? secret : QString());
            }
            stored.sort();
            QCOMPARE(stored, wallets);
            QStringList storedGroups;
            const QList<WalletGroupEntity> allGroups = *w.store().findAllWalletGroupEntity();
            for (const WalletGroupEntity &group : allGroups) {
                // The stored wallet's own group counts it too.
                const qint64 others = group.groupName == u"Default"_s ? group.walletCount - 1 : group.walletCount;
                storedGroups << u"%1:%2:%3"_s.arg(group.groupName).arg(others).arg(int(group.isDefault));
            }
            QCOMPARE(storedGroups, groups);
            // The file import of the same text finds every wallet stored.
            w.navigator().back();
            // The success page is left and the change of page runs to its end before the file pass
            // opens its own page.
            PageFixture::settle();
        }
    }

    void fileImportRefusals_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("no file picked") << "none";
        QTest::newRow("a file that is not there") << "missing";
        QTest::newRow("a file of 50 MB") << "huge";
    }

    void fileImportRefusals()
    {
        QFETCH(QString, what);
        // With a wallet in the store, the snapshot would also show one that was lost or altered by
        // a refusal.
        w.addWatchOnly(u"Nstored"_s, u"Stored"_s);
        const QString before = w.snapshot();
        auto *import = w.open<ImportJsonFileController>(u"/walletImportJsonFile"_s);
        if (what == u"missing"_s) {
            import->setPickedFile(w.profile.filePath(u"gone.json"_s));
        } else if (what == u"huge"_s) {
            // A valid export padded with blanks past the limit.
            QByteArray text = groupsText(datum(u"Na"_s)).toUtf8();
            // Blanks after the list are allowed in JSON, so the size is the only reason to refuse
            // this file.
            text.append(QByteArray(50 * 1000 * 1000, ' '));
            import->setPickedFile(writeFile(u"huge.json"_s, text));
        }
        import->nextAction();
        QTRY_VERIFY(!w.f.busy.isBusy());
        // Pressing on with no file asks for one, while a file that is missing or too large is a
        // failed import.
        QCOMPARE(w.f.notifier.toasts,
                 QStringList{w.toastText(what == u"none"_s ? u"select_data_file"_s : u"import_fail"_s)});
        QCOMPARE(w.snapshot(), before);
        QCOMPARE(w.navigator().current(), u"/walletImportJsonFile"_s);
    }

    void pickingAgainDropsTheEarlierFile()
    {
        auto *import = w.open<ImportDataController>(u"/walletImportData"_s);
        // The controller only asks for a file dialog through this signal. No dialog opens in the
        // test, which stands for one that was cancelled.
        QSignalSpy asked(import, &FileImportController::pickFileRequested);
        import->setKey(u"Abcdefg1"_s);
        import->filePicked(QUrl::fromLocalFile(u"/somewhere/backup.tov"_s));
        // The page shows the file's name without its folder.
        QCOMPARE(import->shownFileName(), u"backup.tov"_s);
        QVERIFY(import->ready());
        import->pickFileAction();   // the dialog is then cancelled
        QCOMPARE(asked.size(), 1);
        // The earlier path is dropped as soon as the dialog is asked for, not when another file is
        // chosen, so a cancelled dialog leaves nothing picked.
        QVERIFY(import->pickedFile().isEmpty());
        // The button stays enabled and confirming names what is missing.
        QVERIFY(import->ready());
        QCOMPARE(import->shownFileName(), u"backup.tov"_s);
        import->nextAction();
        QCOMPARE(w.f.notifier.toasts, QStringList{w.toastText(u"select_data_file"_s)});
        // The missing file is noticed before any work starts.
        QVERIFY(!w.f.busy.isBusy());
        // The next key edit finds no file.
        import->setKey(u"Abcdefg12"_s);
        QVERIFY(!import->ready());
    }

    void backupKeyRule_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("accepted");
        // The refused rows each break one rule: at least 8 characters, a digit, a small letter, a
        // capital, and ASCII only.
        QTest::newRow("7 characters") << "Abcde12" << false;
        QTest::newRow("no digit") << "Abcdefgh" << false;
        QTest::newRow("no small letter") << "ABCDEFG1" << false;
        QTest::newRow("no capital") << "abcdefg1" << false;
        QTest::newRow("not ASCII") << "Abcdefg1é" << false;
        // Twelve characters are typed, and the 8 left after trimming are what the rule sees.
        QTest::newRow("8, blanks around") << "  Abcdefg1  " << true;
        QTest::newRow("20") << "Abcdefghijklmnopqr12" << true;
    }

    void backupKeyRule()
    {
        QFETCH(QString, key);
        QFETCH(bool, accepted);
        auto *exporter = exportData(key);
        // Even a refused key leaves the button enabled: the rule is applied on pressing it, where
        // a toast can explain it.
        QVERIFY(exporter->ready());
        exporter->exportAction();
        QTRY_VERIFY(!w.f.busy.isBusy());
        QCOMPARE(backups().entryList(QDir::Files).size(), accepted ? 1 : 0);
        if (!accepted)
            QCOMPARE(w.f.notifier.toasts, QStringList{w.toastText(u"password_consists"_s)});
        // The import holds the key to the same rule, so a key the export takes can also be typed
        // here.
        auto *import = w.open<ImportDataController>(u"/walletImportData"_s);
        import->setPickedFile(w.profile.filePath(u"any.tov"_s));
        import->setKey(key);
        // A refused export has just shown the same toast, which would otherwise be found again
        // below.
        w.f.notifier.toasts.clear();
        import->nextAction();
        QTRY_VERIFY(!w.f.busy.isBusy());
        // The picked file does not exist, so an accepted key ends in a different toast. That is
        // why the check looks for this one toast and does not compare the whole list.
        QCOMPARE(w.f.notifier.toasts.contains(w.toastText(u"password_consists"_s)), !accepted);
    }

    void backupFileRoundTrip()
    {
        w.addWallet(u"Savings"_s);
        w.addWatchOnly(u"NQ25WdtDtzgij83tqGvSy7Q8ivk1bc7kVK"_s, u"Watch"_s, false);
        WalletAddressEntity friendEntry;
        friendEntry.address = u"Nfriend"_s;
        STORED(w.store().putOneWalletAddressEntity(friendEntry));
        // The document is taken from the store before the export, to compare with what the file
        // decrypts to.
        const QString document = *w.store().exportToFile();

        // The key is typed with blanks around it and later given without them to the import, so
        // both sides must trim it alike.
        auto *exporter = exportData(u" Abcdefg1 "_s);
        QSignalSpy exported(exporter, &ExportDataController::exported);
        exporter->exportAction();
        // The export ends after exportAction has returned, so the test waits for the signal, and
        // the spy had to be in place before the call.
        QTRY_COMPARE(exported.size(), 1);
        const QStringList files = backups().entryList(QDir::Files);
        QCOMPARE(files.size(), 1);
        QVERIFY(QRegularExpression(u"^corvid-v2-data-backup-\\d{17}\\.tov$"_s).match(files.first()).hasMatch());
        QCOMPARE(backups().filePath(files.first()), exporter->writtenPath());
        QFile file(exporter->writtenPath());
        QCOMPARE(file.permissions() & 0x0FFF, QFile::ReadUser | QFile::WriteUser);   // 0600
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        // The file holds Base64 text and no header or other wrapping.
        QVERIFY(QRegularExpression(u"^[A-Za-z0-9+/]+=*$"_s).match(QString::fromLatin1(content)).hasMatch());
        // Keyed as every installation keys it: the key padded with "/" to 24.
        QCOMPARE(AESUtil::aesDecrypt(QString::fromLatin1(content), u"Abcdefg1////////////////"_s), document);
        // The path is copied because fresh() replaces the stack that holds the exporter's page.
        // The file itself stays, since only init removes the Desktop.
        const QString backupPath = exporter->writtenPath();
        const QString source = w.snapshot();

        // The right key restores the wallets and groups.
        w.fresh();
        importBackup(backupPath, u"Abcdefg1"_s);
        QTRY_COMPARE(w.navigator().current(), u"/successCreatePage"_s);
        const QString restored = w.snapshot();
        // Wallets with a secret come back without the values their unlock derives, so the source
        // is reduced in the same way first. The groups must match as they are.
        QCOMPARE(walletRows(restored), restoredRows(source));
        QCOMPARE(member(restored, "walletGroupData"), member(source, "walletGroupData"));
    }

    // A folder that cannot be made: the user is told and no file is left.
    void writeFailureIsShownAndLeavesNoFile()
    {
        w.addWallet(u"Savings"_s);
        QVERIFY(QDir().mkpath(w.profile.filePath(u"Desktop"_s)));
        // A plain file takes the name of the folder, so the folders below it cannot be made,
        // whatever rights the user has.
        writeFile(u"Desktop/Corvid"_s, "a file where the folder belongs");
        auto *exporter = exportData(u"Abcdefg1"_s);
        QSignalSpy exported(exporter, &ExportDataController::exported);
        exporter->exportAction();
        QTRY_VERIFY(!w.f.busy.isBusy());
        QCOMPARE(exported.size(), 0);
        QCOMPARE(w.f.notifier.toasts, QStringList{w.toastText(u"data_export_error_no_file"_s)});
        QVERIFY(!backups().exists());

        w.f.notifier.toasts.clear();
        // The JSON export writes to the same folder and must tell of the failure in the same
        // words. It does so before saveAction returns, so no wait is needed.
        w.open<ExportJsonController>(u"/exportJson"_s)->saveAction();
        QCOMPARE(w.f.notifier.toasts, QStringList{w.toastText(u"data_export_error_no_file"_s)});
    }

    // The back-up is encrypted into its file piece by piece: a file that
    // stops growing half-way is told and removed.
    void backupThatCannotBeWrittenLeavesNoFile()
    {
        // Each number is padded with zeros to 33 digits, which with the N gives an address of 34
        // characters. Forty such rows make the encrypted text outgrow the limit set below.
        for (int i = 0; i < 40; ++i)
            w.addWatchOnly(u"N%1"_s.arg(i, 33, 10, QLatin1Char('0')), u"Watch %1"_s.arg(i));
        // The folder is made beforehand, so the failure comes from writing the file and not from
        // making its folder.
        QVERIFY(QDir().mkpath(backups().path()));
        auto *exporter = exportData(u"Abcdefg1"_s);
        QSignalSpy exported(exporter, &ExportDataController::exported);
        {
            // The limit must hold until the export has ended, so the wait is inside the block;
            // leaving the block lifts it before the checks.
            FileSizeLimit limit(4096);
            QVERIFY(limit.ok());
            exporter->exportAction();
            QTRY_VERIFY(!w.f.busy.isBusy());
        }
        QCOMPARE(exported.size(), 0);
        QCOMPARE(w.f.notifier.toasts, QStringList{w.toastText(u"data_export_error_no_file"_s)});
        // Hidden files are listed too, so a partly written file under a temporary name would also
        // be found.
        QCOMPARE(backups().entryList(QDir::Files | QDir::Hidden), QStringList{});
    }

    // A back-up written before the cipher ran piece by piece still imports.
    void backupOfTheWholeTextCipherImports()
    {
        w.addWallet(u"Savings"_s);
        const QString source = w.snapshot();
        const QByteArray document = w.store().exportToFile()->toUtf8();
        const QByteArray key = WalletPwdUtil::generateAESKey(u"Abcdefg1"_s).toUtf8();
        // The same document and padded key go through the cipher that takes the whole text at
        // once, and the present import must read the result.
        const QString path = writeFile(u"earlier.tov"_s, WholeBackupCipher::encrypt(document, key));
        w.fresh();
        importBackup(path, u"Abcdefg1"_s);
        QTRY_COMPARE(w.navigator().current(), u"/successCreatePage"_s);
        QCOMPARE(walletRows(w.snapshot()), restoredRows(source));
    }

    // A back-up that does not open with the key typed fails; files that open
    // but hold no readable back-up are told to be damaged. Nothing is merged.
    void refusedBackupMergesNothing_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("toastKey");
        // This file is undamaged; only the key typed at the import differs from the one it was
        // written with.
        QTest::newRow("another key") << "key" << "import_fail";
        QTest::newRow("document cut short") << "cut" << "backup_file_damaged";
        QTest::newRow("empty document") << "empty" << "backup_file_damaged";
        // These three are readable JSON of the wrong shape: a list at the top, no
        // createWalletData, and the number 7 where a wallet belongs.
        QTest::newRow("a list, not a document") << "list" << "backup_file_damaged";
        QTest::newRow("no wallet list") << "object" << "backup_file_damaged";
        QTest::newRow("a wallet row of the wrong kind") << "row" << "backup_file_damaged";
        // As the JSON export's entries: an address is what the wallet would
        // show and hand out.
        QTest::newRow("a wallet address that is no address") << "address" << "import_not_wallet_addresses";
    }

    void refusedBackupMergesNothing()
    {
        QFETCH(QString, damage);
        QFETCH(QString, toastKey);
        const CreateWalletEntity saved = w.addWallet(u"Savings"_s);
        const QByteArray document = w.store().exportToFile()->toUtf8();
        QByteArray plain = document;
        QString told = w.toastText(toastKey);
        if (damage == u"address"_s) {
            // The address is replaced in the plain document, which stays readable JSON, so the
            // import gets as far as checking addresses. The toast must then name the wallet
            // concerned.
            plain.replace(saved.walletAddress.toUtf8(), "anything at all");
            told = Translator::instance().translate(toastKey, {u"\u201CSavings\u201D"_s});
        }
        // The rows "key" and "address" match no branch here and keep the document as it is at this
        // point.
        if (damage == u"cut"_s)
            plain = document.left(document.size() / 2);
        else if (damage == u"empty"_s)
            plain.clear();
        else if (damage == u"list"_s)
            plain = "[]";
        else if (damage == u"object"_s)
            plain = R"({"walletGroupData":[]})";
        else if (damage == u"row"_s)
            plain = R"({"createWalletData":[7],"walletGroupData":[]})";
        const QString key = WalletPwdUtil::generateAESKey(u"Abcdefg1"_s);
        // Each document is encrypted properly with the key for Abcdefg1, so it opens with that key
        // and the refusal comes from what is inside.
        const QString path = writeFile(u"damaged.tov"_s, AESUtil::aesEncrypt(QString::fromUtf8(plain), key).toLatin1());

        w.fresh();
        // The store holds one wallet of its own, so the snapshot shows both a merged row and a
        // lost one.
        w.addWatchOnly(u"Nlocal"_s, u"Local"_s);
        const QString before = w.snapshot();
        // Both keys satisfy the key rule, so the wrong one is found out by the file and not by the
        // rule.
        importBackup(path, damage == u"key"_s ? u"Abcdefg2"_s : u"Abcdefg1"_s);
        QTRY_VERIFY(!w.f.busy.isBusy());
        QCOMPARE(w.f.notifier.toasts, QStringList{told});
        QCOMPARE(w.snapshot(), before);
        QCOMPARE(w.navigator().current(), u"/walletImportData"_s);
    }

    // Pasted text is held to the bound of a picked file, before any reading.
    void pastedTextIsBoundLikeAFile_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("imported");
        // The bound itself is allowed; refusal begins one byte above it.
        QTest::newRow("at the bound") << ImportJsonFileController::MaxJsonFileBytes << true;
        QTest::newRow("one byte past it") << ImportJsonFileController::MaxJsonFileBytes + 1 << false;
    }

    void pastedTextIsBoundLikeAFile()
    {
        QFETCH(qint64, size);
        QFETCH(bool, imported);
        // A valid export, blanks inside its list (the field's text is trimmed).
        const QByteArray text = groupsText(datum(u"Na"_s)).toUtf8();
        // The blanks go after the opening bracket, where trimming cannot reach them. One bracket,
        // size minus the text's length in blanks, and the text without its first character add up
        // to size: for a text of 150 bytes and a size of 1000, 1 + 850 + 149.
        const QByteArray padded = '[' + QByteArray(size - text.size(), ' ') + text.mid(1);
        QCOMPARE(padded.size(), size);
        const QString before = w.snapshot();
        // The text is plain ASCII, so its characters and its bytes are equal in number and the
        // bound is met exactly.
        importText(QString::fromLatin1(padded));
        if (imported) {
            QCOMPARE(w.navigator().current(), u"/successCreatePage"_s);
            return;
        }
        // The toast speaks of the text's size and not of invalid JSON, although the text is a
        // valid export.
        QCOMPARE(w.f.notifier.toasts, QStringList{w.toastText(u"import_text_too_large"_s)});
        QCOMPARE(w.snapshot(), before);
        QCOMPARE(w.navigator().current(), u"/walletImportJson"_s);
    }
};

QTEST_MAIN(tst_WalletBackupFiles)

#include "tst_wallet_backup_files.moc"
