// The address book: the list, the add and the edit form through the real
// routes, on a temporary store. Picking hands the address text back to the
// opener; managing copies and edits; the forms check, store and close.

#include "app/string_res.h"
#include "pages/routed_fixture.h"
#include "pages/wallet_transaction/add_address_controller.h"
#include "pages/wallet_transaction/address_book_controller.h"
#include "pages/wallet_transaction/edit_address_controller.h"
#include "pages/wallet_transaction/send_controller.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {
// Wallet addresses of public test vectors ("abandon ... about" and the
// signing tests' second key).
const QString kAlice = u"NQ25WdtDtzgij83tqGvSy7Q8ivk1bc7kVK"_s;
const QString kBob = u"NhAFDarHwKy6sRQ5ycnUmzgMiyGr9eqbXH"_s;

// A read that fails gives an empty list, just as an empty book does. Entries come newest first,
// which the delete test relies on when it takes the first one as the entry it stored last.
QList<WalletAddressEntity> stored()
{
    const auto all = DBUtil::instance().findAllWalletAddressEntity();
    return all ? *all : QList<WalletAddressEntity>{};
}

// Writes straight to the database, past the forms and their checks, so the texts are stored as
// given. Returns the new row's id, or 0 when the write fails.
qint64 store(const QString &name, const QString &address, const QString &des = {})
{
    WalletAddressEntity entry;
    entry.name = name;
    entry.address = address;
    entry.des = des;
    const auto id = DBUtil::instance().putOneWalletAddressEntity(entry);
    return id ? *id : 0;
}
}

// The tests share one fixture, store and navigator, so what one leaves behind would reach the
// next; init() resets the book, the toasts and the page stack before each of them. Most tests seed
// rows with store(), drive a controller taken from the top of the stack, then compare toasts,
// route and stored rows.
class tst_AddressBook : public QObject
{
    Q_OBJECT

    RoutedFixture f;

    void clearBook()
    {
        // stored() returns its own list, so deleting rows inside the loop does not disturb the
        // iteration.
        for (const WalletAddressEntity &entry : stored())
            QVERIFY(DBUtil::instance().deleteWalletAddressById(entry.id));
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(f.start(&error, false), qPrintable(error));
    }

    void init()
    {
        clearBook();
        f.notifier.toasts.clear();
        // The bottom of the stack reports an empty route, so this closes whatever pages the
        // previous test left open.
        f.navigator().backUntil([](const QString &route) { return route.isEmpty(); });
        RoutedFixture::settle();
    }

    // The line under the address says what is wrong with it.
    void formFlags_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("addressError");   // the key; empty: none
        QTest::addColumn<bool>("canSave");

        QTest::newRow("empty form") << "" << "" << "" << false;
        QTest::newRow("empty address, a name: the save refuses it") << "" << "Alice" << "" << true;
        // Not the same as an empty field: some text is there, so it is checked, and without its
        // blanks it has no length left.
        QTest::newRow("blanks only are a wrong address") << "   " << "Alice" << "address_wrong_length" << false;
        QTest::newRow("good address, no name") << kAlice << "" << "" << false;
        QTest::newRow("good address, blank name") << kAlice << "  " << "" << false;
        QTest::newRow("good address and name") << kAlice << "Alice" << "" << true;
        // 36 characters as typed, 34 once the space and the tab are trimmed, so the length check
        // passes.
        QTest::newRow("blanks around the address") << " " + kAlice + "\t" << "Alice" << "" << true;
        QTest::newRow("one character short") << kAlice.chopped(1) << "Alice" << "address_wrong_length" << false;
        // The length stays 34, and the version is reported although the old checksum no longer
        // belongs to this text: the order of the checks decides which message the user sees.
        QTest::newRow("wrong first letter") << "M" + kAlice.mid(1) << "Alice" << "address_wrong_version" << false;
        // K becomes L: length, first letter and alphabet still hold, so only the checksum can
        // catch it.
        QTest::newRow("last character mistyped") << kAlice.chopped(1) + "L" << "Alice" << "address_checksum_mismatch"
                                                 << false;
        // Two new characters plus the remaining 32 keep the length at 34; the lower-case l is what
        // Base58 lacks, and that is reported before any checksum.
        QTest::newRow("a letter Base58 leaves out") << "Nl" + kAlice.mid(2) << "Alice" << "address_not_base58" << false;
    }

    void formFlags()
    {
        QFETCH(QString, address);
        QFETCH(QString, name);
        QFETCH(QString, addressError);
        QFETCH(bool, canSave);

        QVERIFY(f.openForResult(u"/addAddress"_s));
        auto *form = f.top<AddAddressController>();
        QVERIFY(form);
        form->setAddress(address);
        form->setName(name);
        QCOMPARE(form->addressErrorKey(), addressError);
        QCOMPARE(form->isAddressError(), !addressError.isEmpty());
        // Across the rows, saving is allowed exactly when the name is not blank and there is no
        // address error. An empty address has no error key, so a name alone is enough here, and
        // the save itself has to refuse it.
        QCOMPARE(form->isCanSave(), canSave);
    }

    void addStoresTrimmedEntryNewestFirst()
    {
        QVERIFY(f.openForResult(u"/addressBook"_s, {{u"fromMine"_s, true}}));
        auto *book = f.top<AddressBookController>();
        QVERIFY(book && book->fromMine());
        QCOMPARE(book->addressList()->rowCount(), 0);

        // An empty address with a name: refused at the save, nothing stored.
        book->addAction();
        auto *form = f.top<AddAddressController>();
        QVERIFY(form);
        form->setName(u"Alice"_s);
        QVERIFY(form->isCanSave());
        form->submitAction();
        // Compares the whole list, so a second toast for the same refusal would fail too.
        QCOMPARE(f.notifier.toasts, QStringList{StringRes::address_format_incorrect()});
        QCOMPARE(f.navigator().current(), u"/addAddress"_s);
        QVERIFY(stored().isEmpty());

        // Goes in through the text field's change handler instead of setAddress(), with leading
        // blanks that must not reach the store.
        form->addressTfChanged(u"  "_s + kAlice);
        form->setDes(u" rent "_s);
        form->submitAction();
        QCOMPARE(f.notifier.toasts.last(), StringRes::add_success());
        QCOMPARE(f.navigator().current(), u"/addressBook"_s);
        // The route has already changed at this point, but the reload of the book follows the
        // close, so its entries are read only after settling.
        RoutedFixture::settle();
        // The list reloads when the form closes.
        QCOMPARE(book->entries().size(), 1);
        QCOMPARE(book->entries().first().address, kAlice);
        QCOMPARE(book->entries().first().name, u"Alice"_s);
        QCOMPARE(book->entries().first().des, u"rent"_s);
        QCOMPARE(book->entryRows().shown(0, "nameText").toString(), u"Alice"_s);
        QCOMPARE(book->entryRows().shown(0, "addressText").toString(), kAlice);
        QCOMPARE(book->entryRows().shown(0, "remarkText").toString(), u"rent"_s);

        // The same address again is refused with a message; another one is
        // listed first.
        book->addAction();
        form = f.top<AddAddressController>();
        // The leading blank shows that the duplicate check compares the trimmed address; raw, the
        // text would differ from the stored one and slip through.
        form->setAddress(u" "_s + kAlice);
        form->setName(u"Alice again"_s);
        form->submitAction();
        QCOMPARE(f.notifier.toasts.last(), StringRes::address_already_in_book());
        QCOMPARE(f.navigator().current(), u"/addAddress"_s);
        QCOMPARE(stored().size(), 1);
        // The refused form is still open, so the same controller is reused with another address.
        form->setAddress(kBob);
        form->setName(u"Bob"_s);
        form->submitAction();
        RoutedFixture::settle();
        QCOMPARE(book->entries().size(), 2);
        QCOMPARE(book->entries().first().name, u"Bob"_s);
        // A later insert has the higher id, so newest first means descending ids.
        QVERIFY(book->entries().at(0).id > book->entries().at(1).id);
    }

    // An edit keeps its own address, and cannot take another entry's.
    void editRefusesAnotherEntrysAddress()
    {
        store(u"Alice"_s, kAlice);
        store(u"Bob"_s, kBob);
        QVERIFY(f.openForResult(u"/addressBook"_s, {{u"fromMine"_s, true}}));
        auto *book = f.top<AddressBookController>();
        book->editEntry(0);   // Bob, the newest
        auto *edit = f.top<EditAddressController>();
        QCOMPARE(edit->address(), kBob);
        edit->setAddress(kAlice);
        edit->submitAction();
        QCOMPARE(f.notifier.toasts.last(), StringRes::address_already_in_book());
        QCOMPARE(f.navigator().current(), u"/editAddress"_s);
        // Saving an entry under its own address must pass: the duplicate check has to leave out
        // the row being edited, or a mere change of name would be refused.
        edit->setAddress(kBob);
        edit->setName(u"Bob B"_s);
        edit->submitAction();
        RoutedFixture::settle();
        QCOMPARE(f.navigator().current(), u"/addressBook"_s);
        QCOMPARE(book->entries().first().name, u"Bob B"_s);
        // Still two rows: the edit updated Bob's row and added none.
        QCOMPARE(stored().size(), 2);
    }

    // The scan icon of both forms opens the scanner; the address it reads,
    // also from a receive link, fills the field.
    void scanFillsTheAddress_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("scanned");
        // The address sits between other parameters, so the form has to take out the walletAddress
        // value alone and drop the instanceId that follows it.
        const QString link = u"https://share.invalid/redirect?target=download&from=receive&walletAddress="_s + kAlice
                             + u"&instanceId=1"_s;
        QTest::newRow("add form, an address") << u"/addAddress"_s << u" "_s + kAlice;
        QTest::newRow("add form, a receive link") << u"/addAddress"_s << link;
        QTest::newRow("edit form, an address") << u"/editAddress"_s << kAlice;
    }

    void scanFillsTheAddress()
    {
        QFETCH(QString, route);
        QFETCH(QString, scanned);
        QVERIFY(f.navigator().open(route));
        // The type shared by both forms lets one test body serve either route.
        auto *form = f.top<AddressFormController>();
        QVERIFY(form);
        form->scanAction();
        QCOMPARE(f.navigator().current(), u"/scanner"_s);
        // Closing the scanner with a value stands in for a code being read; the value goes back to
        // the form that opened it.
        f.navigator().back(scanned);
        // The result reaches the form after back() has returned, hence the retrying compare. The
        // blank in front of the first row's address must be gone by then.
        QTRY_COMPARE(form->address(), kAlice);
        QVERIFY(!form->isAddressError());
        QCOMPARE(f.navigator().current(), route);
        // Closed without a code: the field keeps its text.
        form->scanAction();
        QCOMPARE(f.navigator().current(), u"/scanner"_s);
        f.navigator().back();
        RoutedFixture::settle();
        QCOMPARE(form->address(), kAlice);
        QVERIFY(f.notifier.toasts.isEmpty());
    }

    void pickReturnsTheAddressOnly()
    {
        store(u"Alice"_s, kAlice);
        store(u"Bob"_s, kBob, u"lunch"_s);
        QVERIFY(f.openForResult(u"/addressBook"_s));
        auto *book = f.top<AddressBookController>();
        QVERIFY(book && !book->fromMine());
        QCOMPARE(book->entries().first().name, u"Bob"_s);
        // Bob was stored last and is row 0, so row 1 is Alice.
        book->pickEntry(1);
        RoutedFixture::settle();
        // The opener gets the plain address string, not the entry with its name and remark.
        QCOMPARE(f.results, QVariantList{kAlice});
        QCOMPARE(f.navigator().current(), QString());

        // Back returns nothing.
        QVERIFY(f.openForResult(u"/addressBook"_s));
        f.navigator().back();
        RoutedFixture::settle();
        // One result again, not two: openForResult() starts a new list, so the address picked
        // above is gone and this invalid value comes from going back.
        QCOMPARE(f.results.size(), 1);
        QVERIFY(!f.results.first().isValid());
    }

    // The send page's book button: the picked address lands in its field.
    void pickedAddressFillsTheSendPage()
    {
        store(u"Alice"_s, kAlice);
        QVERIFY(f.openForResult(u"/walletSend"_s));
        auto *send = f.top<SendController>();
        QVERIFY(send);
        send->addressBookAction();
        // Opening the book from a page's action takes effect only after settling, so the top
        // controller is fetched afterwards.
        RoutedFixture::settle();
        auto *book = f.top<AddressBookController>();
        QVERIFY(book);
        book->pickEntry(0);
        RoutedFixture::settle();
        QCOMPARE(f.navigator().current(), u"/walletSend"_s);
        QCOMPARE(send->addressText(), kAlice);
    }

    void manageCopiesAndEdits()
    {
        const qint64 id = store(u"Alice"_s, kAlice, u"old"_s);
        QVERIFY(f.openForResult(u"/addressBook"_s, {{u"fromMine"_s, true}}));
        auto *book = f.top<AddressBookController>();
        book->copyAddress(0);
        QCOMPARE(QGuiApplication::clipboard()->text(), kAlice);
        QCOMPARE(f.notifier.toasts, QStringList{});   // copy toasts through the shell's toast, not the notifier

        book->editEntry(0);
        QCOMPARE(f.navigator().current(), u"/editAddress"_s);
        auto *edit = f.top<EditAddressController>();
        QVERIFY(edit && edit->isEdit());
        QCOMPARE(edit->address(), kAlice);
        QCOMPARE(edit->name(), u"Alice"_s);
        QCOMPARE(edit->des(), u"old"_s);
        QVERIFY(edit->isCanSave());

        // The edit form refuses an empty name before it looks at the address.
        edit->setAddress(u"bad"_s);
        edit->setName(u" "_s);
        edit->submitAction();
        // Both fields are wrong here, and the name is the one reported. The delete button checks
        // in the opposite order, see deleteChecksThenDeletesTheStoredEntry().
        QCOMPARE(f.notifier.toasts.last(), StringRes::please_intput_name());
        edit->setName(u"Alice B"_s);
        edit->submitAction();
        QCOMPARE(f.notifier.toasts.last(), StringRes::address_format_incorrect());

        edit->setAddress(kBob);
        edit->setDes(u""_s);
        // The refusals above have already left toasts, so the count is taken just before the save
        // that should add none.
        const int toasts = int(f.notifier.toasts.size());
        edit->submitAction();
        QCOMPARE(f.notifier.toasts.size(), toasts);   // an update is not toasted
        RoutedFixture::settle();
        QCOMPARE(f.navigator().current(), u"/addressBook"_s);
        const QList<WalletAddressEntity> now = stored();
        QCOMPARE(now.size(), 1);
        // The same id with a new address and name: the row was updated in place, not deleted and
        // added again.
        QCOMPARE(now.first().id, id);
        QCOMPARE(now.first().address, kBob);
        QCOMPARE(now.first().name, u"Alice B"_s);
        // An emptied remark overwrites "old" instead of being skipped as missing; a null QString
        // compares equal to an empty one.
        QCOMPARE(now.first().des, QString());
        QCOMPARE(book->entries().first().address, kBob);
    }

    // A write the store cannot do is told, and the form keeps its texts.
    void failedWritesAreTold()
    {
        const qint64 id = store(u"Alice"_s, kAlice);
        // The entry has to be read while the store is still open, since the edit form is given a
        // copy of it.
        WalletAddressEntity entry = stored().first();
        QVERIFY(f.openForResult(u"/editAddress"_s, {{u"isEdit"_s, true},
                                                    {u"walletAddressEntity"_s, QVariant::fromValue(entry)}}));
        auto *edit = f.top<EditAddressController>();
        // Both forms are opened before the store closes, the add form on top; going back later
        // uncovers the edit form for the second half.
        QVERIFY(f.navigator().open(u"/addAddress"_s));
        auto *add = f.top<AddAddressController>();
        add->setAddress(kBob);
        add->setName(u"Bob"_s);

        // From here each write fails inside the real store code, without a mock.
        DBUtil::instance().close();
        add->submitAction();
        QCOMPARE(f.notifier.toasts.last(), StringRes::add_failed());
        QCOMPARE(f.navigator().current(), u"/addAddress"_s);
        QCOMPARE(add->address(), kBob);
        f.navigator().back();
        RoutedFixture::settle();
        edit->setName(u"Alice B"_s);
        edit->submitAction();
        QCOMPARE(f.notifier.toasts.last(), StringRes::edit_failed());
        QCOMPARE(f.navigator().current(), u"/editAddress"_s);
        // Calls the deletion itself, without the button's checks and the confirmation that
        // normally come before it.
        edit->deleteAction();
        QCOMPARE(f.notifier.toasts.last(), StringRes::delete_failed());
        QCOMPARE(f.navigator().current(), u"/editAddress"_s);

        // Opens the same directory again, both to check that nothing was changed and because the
        // tests that follow share this store.
        QVERIFY(DBUtil::instance().init(f.dir.filePath(u"documents"_s)));
        QCOMPARE(stored().size(), 1);
        QCOMPARE(stored().first().id, id);
        // "Alice B" was only in the form; the failed edit left the stored name alone.
        QCOMPARE(stored().first().name, u"Alice"_s);
    }

    void deleteChecksThenDeletesTheStoredEntry()
    {
        const qint64 keep = store(u"Keep"_s, kBob);
        const qint64 id = store(u"Alice"_s, kAlice);
        WalletAddressEntity entry = stored().first();
        QCOMPARE(entry.id, id);
        QVERIFY(f.openForResult(u"/editAddress"_s, {{u"isEdit"_s, true},
                                                    {u"walletAddressEntity"_s, QVariant::fromValue(entry)}}));
        auto *edit = f.top<EditAddressController>();
        // The button only emits confirmDelete; the deletion is a separate call, deleteAction(), so
        // the spy can tell a refused press from an accepted one.
        QSignalSpy confirm(edit, &EditAddressController::confirmDelete);

        // The address first, then the name.
        edit->setAddress(u"x"_s);
        edit->setName(QString());
        edit->deleteBtnAction();
        QCOMPARE(f.notifier.toasts.last(), StringRes::address_format_incorrect());
        // This is the address of the other entry, Keep. It is well formed, which is enough for the
        // delete check, so the empty name is the next thing reported.
        edit->setAddress(kBob);
        edit->deleteBtnAction();
        QCOMPARE(f.notifier.toasts.last(), StringRes::wallet_name_hint());
        QCOMPARE(confirm.size(), 0);

        edit->setName(u"changed"_s);
        edit->deleteBtnAction();
        QCOMPARE(confirm.size(), 1);
        // Deleting goes by the stored id, whatever the fields hold now.
        edit->deleteAction();
        // The address field still holds Keep's address, so a deletion that went by the field would
        // remove the wrong row; the stored id makes it Alice's.
        QCOMPARE(f.notifier.toasts.last(), StringRes::delete_success());
        RoutedFixture::settle();
        QCOMPARE(f.results.size(), 1);
        // The form closes after deleting and hands its opener an invalid value.
        QVERIFY(!f.results.first().isValid());
        const QList<WalletAddressEntity> left = stored();
        QCOMPARE(left.size(), 1);
        QCOMPARE(left.first().id, keep);
    }
};

// The clipboard check needs a GUI application object, which QTEST_MAIN creates when Qt Gui is
// linked. The moc file is included below because the Q_OBJECT class is defined in this source file
// and not in a header.
QTEST_MAIN(tst_AddressBook)

#include "tst_address_book.moc"
