// The wallet groups: the list with its recounted wallets, adding, renaming
// and deleting (refused for the default group and a group with wallets,
// behind the selected wallet's password otherwise), and the 100-wallet
// limit on every way into a group.

#include "pages/page_fixture.h"
#include "pages/setting/group_add_controller.h"
#include "pages/setting/group_edit_controller.h"
#include "pages/setting/wallet_group_controller.h"
#include "store/group_limit.h"
#include "support/event_turns.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

// A watch-only wallet of a made-up address in the group: enough for counts.
CreateWalletEntity filler(int n, const QString &group)
{
    // The number is padded to four digits, so 7 gives the address "addr0007" and the name "W7".
    // Different numbers therefore give different addresses. Failure ends the run with qFatal,
    // since QVERIFY contains a plain return and cannot be used in a function that returns a value.
    // The wallet is returned after it was stored, and the move case below relies on its id.
    CreateWalletEntity wallet = NewWallet::watchOnly(u"addr%1"_s.arg(n, 4, 10, QLatin1Char('0')), u"W%1"_s.arg(n), false);
    if (!DBUtil::instance().addWalletInGroup(wallet, group, false, NewWallet::now()))
        qFatal("the wallet was not stored");
    return wallet;
}

// Stores a group without wallets. The returned entity is what the tests hand to the edit page as
// its model; changing it afterwards does not touch the stored group.
WalletGroupEntity group(const QString &name)
{
    WalletGroupEntity entity;
    entity.groupName = name;
    entity.addTime = u"1700000000000"_s;
    if (!DBUtil::instance().putOneWalletGroupEntity(entity))
        qFatal("the group was not stored");
    return entity;
}

// Keeps the store's order and any repeated names. The tests compare whole lists, so both count.
QStringList groupNames()
{
    QStringList names;
    for (const WalletGroupEntity &g : PageFixture::groups())
        names << g.groupName;
    return names;
}

}

class tst_WalletGroups : public QObject
{
    Q_OBJECT

    PageFixture f;

    // Opens the list first, so that the edit page lies over it as in the application. The page
    // works on the model passed in, which a test may have altered since it was stored. Returns
    // null if either page does not open.
    GroupEditController *openEdit(const WalletGroupEntity &model)
    {
        if (!f.openRoute<WalletGroupController>(u"/walletGroup"_s))
            return nullptr;
        if (!f.navigator().open(u"/editWalletGroup"_s, {{u"model"_s, QVariant::fromValue(model)}}))
            return nullptr;
        return f.controller<GroupEditController>();
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(f.start(&error), qPrintable(error));
        GlobalDataSp::putIsNetSelected();
    }

    // Qt Test runs this before each data row too, not just before each test function. The tests
    // compare the whole toast list and exact prompt counts, so anything left from an earlier row
    // would fail them.
    void init()
    {
        QVERIFY(f.renew());
        f.notifier.toasts.clear();
        f.passwordEntries.clear();
        f.retryAnswers.clear();
        f.failureDialogs.clear();
        f.passwordPrompts = 0;
    }

    // Counts come from the stored wallets, not from the stored count.
    void listShowsRecountedGroups()
    {
        f.addWallet({.name = u"A"_s});
        f.addWallet({.name = u"B"_s, .select = false});
        group(u"Work"_s);
        auto *list = f.openRoute<WalletGroupController>(u"/walletGroup"_s);
        QVERIFY(list);
        auto *model = qobject_cast<RecordListModelBase *>(list->groupListModel());
        QCOMPARE(model->count(), 2);
        // Neither wallet names a group, so both are counted in the default one, which comes first
        // and cannot be modified.
        QCOMPARE(model->shown(0, "titleText").toString(), u"Default (2)"_s);
        QVERIFY(!model->shown(0, "showModify").toBool());
        QCOMPARE(model->shown(1, "titleText").toString(), u"Work (0)"_s);
        QVERIFY(model->shown(1, "showModify").toBool());
    }

    // The groups column is the full list expected afterwards, including the "Work" group that the
    // test stores beforehand. Names are compared after trimming and with regard to case: " Work "
    // is taken, while "work" is new.
    void addNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QStringList>("groups");

        QTest::newRow("trimmed") << u"  Savings "_s << u"Group added successfully"_s
                                 << QStringList{u"Work"_s, u"Savings"_s};
        QTest::newRow("blank") << u"   "_s << u"Please enter content"_s << QStringList{u"Work"_s};
        QTest::newRow("taken") << u"Work"_s << u"Wallet group name already exists"_s << QStringList{u"Work"_s};
        QTest::newRow("taken, with blanks") << u" Work "_s << u"Wallet group name already exists"_s
                                            << QStringList{u"Work"_s};
        QTest::newRow("another case is another name") << u"work"_s << u"Group added successfully"_s
                                                      << QStringList{u"Work"_s, u"work"_s};
    }

    void addNames()
    {
        QFETCH(QString, typed);
        QFETCH(QString, toast);
        QFETCH(QStringList, groups);
        group(u"Work"_s);
        auto *list = f.openRoute<WalletGroupController>(u"/walletGroup"_s);
        // The form is opened through the list's own action rather than by its route, since the
        // list is expected to reload when the form closes.
        list->openAddGroup();
        auto *add = f.controller<GroupAddController>();
        QVERIFY(add);
        add->setNameText(typed);
        add->saveAction();
        QCOMPARE(f.notifier.toasts, QStringList{toast});
        QCOMPARE(groupNames(), groups);
        // Two groups mean the name was accepted, as the refused rows end with "Work" alone. Only
        // then does the form close, and closing and reloading finish in later event turns, so both
        // are waited for.
        if (groups.size() == 2) {
            QTRY_COMPARE(f.navigator().current(), u"/walletGroup"_s);
            QTRY_COMPARE(list->groupList().size(), 2);   // reloaded once the form closed
        }
    }

    // The default group is known by its name: no other group may take any
    // language's default name, in any case, added or renamed. The line
    // under the field says so and nothing is stored.
    void defaultNamesAreRefused_data()
    {
        QTest::addColumn<QString>("typed");
        for (const QString &name : {u"Default"_s, u"default"_s, u" DEFAULT "_s, u"默认"_s, u"默認"_s, u"デフォルト"_s,
                                    u"기본값"_s})
            QTest::newRow(qPrintable(name)) << name;
    }

    void defaultNamesAreRefused()
    {
        QFETCH(QString, typed);
        f.addWallet({.name = u"A"_s});   // the default group
        group(u"Team A"_s);
        const QStringList before = groupNames();

        auto *list = f.openRoute<WalletGroupController>(u"/walletGroup"_s);
        list->openAddGroup();
        auto *add = f.controller<GroupAddController>();
        add->setNameText(typed);
        // The problem is known as soon as the text is set, before any save. Saving then leaves the
        // form open and, as checked at the end, shows no toast, unlike a blank or taken name.
        QCOMPARE(add->nameProblem(), u"group_name_reserved"_s);
        add->saveAction();
        QCOMPARE(f.navigator().current(), u"/addWalletGroup"_s);

        // The wallet's default group was stored first, so the last group is "Team A". Its existing
        // name raises no problem; only the typed one does.
        auto *edit = openEdit(PageFixture::groups().constLast());
        QCOMPARE(edit->nameText(), u"Team A"_s);
        QCOMPARE(edit->nameProblem(), QString());
        edit->setNameText(typed);
        QCOMPARE(edit->nameProblem(), u"group_name_reserved"_s);
        edit->saveAction();
        QCOMPARE(f.navigator().current(), u"/editWalletGroup"_s);

        QVERIFY(f.notifier.toasts.isEmpty());
        QCOMPARE(groupNames(), before);
    }

    // The default group itself keeps its right to a default name.
    void defaultGroupTakesADefaultName()
    {
        f.addWallet({.name = u"A"_s});
        // The store holds just the group that came with the wallet, so the first one is the
        // default group. The check on isDefault makes sure the exemption is really what is tested.
        const WalletGroupEntity home = PageFixture::groups().constFirst();
        QVERIFY(home.isDefault);
        auto *edit = openEdit(home);
        edit->setNameText(u"默认"_s);
        QCOMPARE(edit->nameProblem(), QString());
        edit->saveAction();
        QCOMPARE(f.notifier.toasts, QStringList{u"Edit successfully"_s});
        QCOMPARE(groupNames(), QStringList{u"默认"_s});
    }

    // Another group's name is accepted; the group's wallets carry the new name.
    void renameCarriesToTheWallets()
    {
        f.addWallet({.name = u"A"_s, .group = u"Work"_s});
        group(u"Home"_s);
        // "Work" came into the store with the wallet, before "Home" was added, so it is the first
        // group.
        const WalletGroupEntity work = PageFixture::groups().constFirst();
        auto *edit = openEdit(work);
        QCOMPARE(edit->nameText(), u"Work"_s);
        QVERIFY(edit->hasName());
        // A name of blanks alone counts as no name, although the text is not empty.
        edit->setNameText(u"  "_s);
        QVERIFY(!edit->hasName());
        edit->setNameText(u" Home "_s);
        edit->saveAction();
        QCOMPARE(f.notifier.toasts, QStringList{u"Edit successfully"_s});
        // Renaming does not refuse a name in use, unlike adding, so two groups called "Home"
        // remain. The extra parentheses keep the macro from taking the comma inside the braces as
        // one between its arguments.
        QCOMPARE(groupNames(), (QStringList{u"Home"_s, u"Home"_s}));
        QCOMPARE(PageFixture::wallets().constFirst().groupName, u"Home"_s);
    }

    void deletionIsRefused_data()
    {
        QTest::addColumn<bool>("isDefault");
        QTest::addColumn<bool>("withWallet");
        QTest::addColumn<QString>("reason");

        QTest::newRow("default, empty") << true << false << u"default_grouping"_s;
        QTest::newRow("holds a wallet") << false << true << u"wallets_under_group"_s;
    }

    void deletionIsRefused()
    {
        QFETCH(bool, isDefault);
        QFETCH(bool, withWallet);
        QFETCH(QString, reason);
        f.addWallet({.name = u"Mine"_s});
        WalletGroupEntity target = group(u"Target"_s);
        // Only the copy is marked as default; the stored "Target" stays an ordinary group. The
        // first row thus shows that the refusal follows the model given to the page.
        target.isDefault = isDefault;
        // The wallet is added after the model was copied, so the model knows nothing of it. The
        // refusal has to come from the wallets in the store.
        if (withWallet)
            filler(1, u"Target"_s);
        auto *edit = openEdit(target);
        // The spies must be connected before deleteAction(), because the refusal arrives during
        // that call and is checked without waiting. No password may be asked for a deletion that
        // cannot happen.
        QSignalSpy refused(edit, &GroupEditController::deleteRefused);
        QSignalSpy finished(edit, &GroupEditController::deleteFinished);
        edit->deleteAction();
        QCOMPARE(refused.size(), 1);
        QCOMPARE(refused.at(0).at(0).toString(), reason);
        QCOMPARE(finished.size(), 0);
        QCOMPARE(f.passwordPrompts, 0);
        QVERIFY(groupNames().contains(u"Target"_s));
    }

    void watchOnlySelectionAsksNoPassword()
    {
        // This wallet becomes the selected one and lies outside "Empty", so the group may be
        // deleted. With no password to check, the deletion is over when deleteAction() returns,
        // and the result is compared at once.
        f.addWallet({.name = u"Watched"_s, .address = u"NQ25WdtDtzgij83tqGvSy7Q8ivk1bc7kVK"_s, .walletType = 0});
        const WalletGroupEntity target = group(u"Empty"_s);
        auto *edit = openEdit(target);
        QSignalSpy finished(edit, &GroupEditController::deleteFinished);
        edit->deleteAction();
        QCOMPARE(finished.size(), 1);
        QVERIFY(finished.at(0).at(0).toBool());
        QCOMPARE(f.passwordPrompts, 0);
        QVERIFY(!groupNames().contains(u"Empty"_s));
    }

    void wrongPasswordThenVerifyAgainDeletes()
    {
        f.addWallet({.name = u"Mine"_s});
        const WalletGroupEntity target = group(u"Empty"_s);
        auto *edit = openEdit(target);
        QSignalSpy finished(edit, &GroupEditController::deleteFinished);
        // The entries are used in order: the wrong password brings up the failure dialog, the
        // prepared answer true asks again, and the second entry is right. That makes two prompts
        // and one dialog. The failed attempt reports no finish, so the signal comes once.
        f.passwordEntries = {u"Wrong-pass1"_s, CoreFixture::kPassword};
        f.retryAnswers = {true};
        edit->deleteAction();
        QTRY_COMPARE(finished.size(), 1);
        QVERIFY(finished.at(0).at(0).toBool());
        QCOMPARE(f.passwordPrompts, 2);
        QCOMPARE(f.failureDialogs.size(), 1);
        QCOMPARE(f.failureDialogs.at(0).rightButton, u"verification_again"_s);
        QVERIFY(!groupNames().contains(u"Empty"_s));
    }

    void cancelledPasswordKeepsTheGroup()
    {
        f.addWallet({.name = u"Mine"_s});
        const WalletGroupEntity target = group(u"Empty"_s);
        auto *edit = openEdit(target);
        QSignalSpy finished(edit, &GroupEditController::deleteFinished);
        // An entry without a value stands for a cancelled prompt.
        f.passwordEntries = {std::nullopt};
        edit->deleteAction();
        // A missing signal proves something only once the work is done. The test first waits for
        // the prompt, then for the cancel to be handled; checking straight after deleteAction()
        // would pass even if a deletion were still on its way.
        QTRY_COMPARE(f.passwordPrompts, 1);
        QVERIFY(EventTurns::afterPool());   // the cancel has gone through
        QCOMPARE(finished.size(), 0);
        QVERIFY(groupNames().contains(u"Empty"_s));
    }

    // A full group takes no further wallet, whichever way it would come;
    // the write is refused whole and the group keeps its hundred.
    void fullGroupTakesNoMoreWallets_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("create") << u"create"_s;
        QTest::newRow("move") << u"move"_s;
        QTest::newRow("import") << u"import"_s;
    }

    void fullGroupTakesNoMoreWallets()
    {
        QFETCH(QString, way);
        // The group is never stored on its own: the first wallet brings it in, which also makes it
        // the store's first group, as the lines below expect. The numbers 0 to 99 give "addr0000"
        // to "addr0099", clear of the outsider's "addr0500" and the newcomer's "addr0999".
        for (int n = 0; n < GroupLimit::MaxWallets; ++n)
            filler(n, u"Full"_s);
        const CreateWalletEntity outsider = filler(500, u"Other"_s);
        // Taken once the outsider is stored and before the attempt, so the comparison covers the
        // whole store. A move that took the outsider out of "Other" before being refused would
        // show up here.
        const QString before = PageFixture::snapshot();

        DBUtil &store = DBUtil::instance();
        StoreError error;
        if (way == u"create") {
            CreateWalletEntity wallet = NewWallet::watchOnly(u"addr0999"_s, u"New"_s, false);
            error = store.addWalletInGroup(wallet, u"Full"_s, false, NewWallet::now()).error();
        } else if (way == u"move") {
            const qint64 fullId = PageFixture::groups().constFirst().id;
            error = store.updateGroupNameByWalletId(outsider.id, fullId, u"Full"_s).error();
        } else {
            // The imported file holds one wallet and no group record; the wallet's own group name
            // is what leads it into the full group.
            BackupDocument::Merge file;
            CreateWalletEntity wallet = NewWallet::watchOnly(u"addr0999"_s, u"New"_s, false);
            wallet.groupName = u"Full"_s;
            file.wallets << wallet;
            error = store.mergeWalletsAndGroups(file).error();
        }
        QCOMPARE(error.key, QString::fromLatin1(GroupLimit::RefusalKey));
        QCOMPARE(PageFixture::snapshot(), before);
        QCOMPARE(PageFixture::groups().constFirst().walletCount, GroupLimit::MaxWallets);
    }

    // The hundredth wallet still goes in.
    void hundredthWalletGoesIn()
    {
        // The last pass stores wallet number 100. A limit set one too low would refuse it, and
        // filler() would end the run there.
        for (int n = 0; n < GroupLimit::MaxWallets; ++n)
            filler(n, u"Full"_s);
        QCOMPARE(PageFixture::groups().constFirst().walletCount, GroupLimit::MaxWallets);
        QCOMPARE(PageFixture::wallets().size(), GroupLimit::MaxWallets);
    }
};

QTEST_MAIN(tst_WalletGroups)
#include "tst_wallet_groups.moc"
