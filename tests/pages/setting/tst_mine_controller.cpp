// The settings home: its header follows the selected wallet (and the
// language, for a watch-only wallet's mark), the name and the address are
// copied on a tap, and every row opens its screen.

#include "app/notice_util.h"
#include "pages/page_fixture.h"
#include "pages/setting/mine_controller.h"
#include "pages/wallet_home/wallet_select_controller.h"
#include "ui/toast_util.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {
const QString kAddress = u"N1234567890abcdefghijABCDEFGHIJxyz"_s;
}

class tst_MineController : public QObject
{
    Q_OBJECT

    PageFixture f;

private slots:
    void initTestCase() { QVERIFY(f.startWithoutChain()); }
    void init()
    {
        QVERIFY(f.renew());
        // The tests compare English texts such as "[Watch]", and headerFollowsTheNotice() leaves
        // the translator in Japanese, so English is applied before each test.
        Translator::instance().applyLanguage(1);
    }

    void headerShowsTheSelectedWallet_data()
    {
        QTest::addColumn<bool>("hasWallet");
        QTest::addColumn<qint64>("walletType");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");

        QTest::newRow("ordinary") << true << qint64(1) << "Savings" << kAddress;
        // Type 0 is the watch-only wallet: its name gets the mark in brackets, while type 1 shows
        // the bare name. The address is the same for both.
        QTest::newRow("watch-only") << true << qint64(0) << "Savings [Watch]" << kAddress;
        // No wallet is added for this row, so its wallet type plays no part; both header texts
        // must be empty.
        QTest::newRow("no wallet") << false << qint64(1) << "" << "";
    }

    void headerShowsTheSelectedWallet()
    {
        QFETCH(bool, hasWallet);
        QFETCH(qint64, walletType);
        QFETCH(QString, name);
        QFETCH(QString, address);

        // The wallet is there before the page opens and no notice is sent, so the header has to
        // read it on opening.
        if (hasWallet)
            f.addWallet({.name = u"Savings"_s, .address = kAddress, .walletType = walletType});
        auto *mine = f.openRoute<MineController>(u"/settingHome"_s);
        QVERIFY(mine);
        QCOMPARE(mine->currentWalletName(), name);
        QCOMPARE(mine->currentWalletAddress(), address);
    }

    // A wallet from a JSON export shows and copies no address until its
    // unlock has derived it from the wallet's secret; then the header shows it.
    void importedWalletShowsItsAddressOnUnlock()
    {
        // The wallet is kept for its walletAddress, which the address derived by the unlock must
        // match at the end.
        const CreateWalletEntity wallet =
                f.addWallet({.name = u"Imported"_s, .words = CoreFixture::kMnemonic, .imported = true});
        auto *mine = f.openRoute<MineController>(u"/settingHome"_s);
        QVERIFY(mine);
        QVERIFY(!mine->addressShown());
        QCOMPARE(mine->currentWalletAddress(), QString());
        // A marker text: copying while no address is shown must leave the clipboard alone, not
        // empty it.
        QGuiApplication::clipboard()->setText(u"before"_s);
        mine->copyAddress();
        QCOMPARE(QGuiApplication::clipboard()->text(), u"before"_s);

        // The password is queued first, so that it is ready when unlockAddress() asks for it.
        f.passwordEntries << CoreFixture::kPassword;
        mine->unlockAddress();
        // The unlock may finish only after the event loop has run, so the check is repeated until
        // the address shows or the time runs out.
        QTRY_VERIFY(mine->addressShown());
        QCOMPARE(mine->currentWalletAddress(), wallet.walletAddress);
    }

    // A wallet picked elsewhere, or a language switch, is announced by
    // queryWalletName; the header follows without reopening.
    void headerFollowsTheNotice()
    {
        f.addWallet({.name = u"First"_s, .address = kAddress, .walletType = 0});
        auto *mine = f.openRoute<MineController>(u"/settingHome"_s);
        QCOMPARE(mine->currentWalletName(), u"First [Watch]"_s);
        // Created after the page has opened, so the two notices sent below must account for
        // exactly two signals.
        QSignalSpy changed(mine, &MineController::walletInfoChanged);

        Translator::instance().applyLanguage(4);   // Japanese
        NoticeUtil::send(EnumNoticeEventType::queryWalletName);
        // The expected mark comes from the translator itself. The next check makes sure it is no
        // longer the English one, which this comparison could not tell.
        QCOMPARE(mine->currentWalletName(), u"First ["_s + Translator::instance().translate(u"watch_wallet"_s) + u"]"_s);
        QVERIFY(!mine->currentWalletName().endsWith(u"[Watch]"_s));

        // The added wallet also becomes the selected one, so the next notice moves the header from
        // "First" to "Second", this time without a mark as it is not watch-only.
        const CreateWalletEntity second = f.addWallet({.name = u"Second"_s});
        NoticeUtil::send(EnumNoticeEventType::queryWalletName);
        QCOMPARE(mine->currentWalletName(), u"Second"_s);
        QCOMPARE(mine->currentWalletAddress(), second.walletAddress);
        QCOMPARE(changed.size(), 2);
    }

    void copiesNameWithItsMarkAndTheBareAddress()
    {
        f.addWallet({.name = u"Savings"_s, .address = kAddress, .walletType = 0});
        auto *mine = f.openRoute<MineController>(u"/settingHome"_s);
        QSignalSpy toasts(ToastUtil::instance(), &ToastUtil::toastRequested);

        mine->copyName();
        // The name is copied as the header shows it, mark included, whereas the address below is
        // copied without any addition.
        QCOMPARE(QGuiApplication::clipboard()->text(), u"Savings [Watch]"_s);
        mine->copyAddress();
        QCOMPARE(QGuiApplication::clipboard()->text(), kAddress);
        QCOMPARE(toasts.size(), 2);
        // The first index picks the second toast, the one from copyAddress(); the second index
        // picks the signal's first argument, the text.
        QCOMPARE(toasts.at(1).at(0).toString(), u"Copy to clipboard"_s);
    }

    // No dead tap: each row opens its screen over the settings.
    void rowsOpenTheirScreens_data()
    {
        QTest::addColumn<QByteArray>("action");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QVariantMap>("arguments");

        QTest::newRow("messages") << "openMessages"_ba << "/messagePage" << QVariantMap{};
        // The opened page learns through its arguments that it was reached from here. The keys
        // differ by page: "isFromMine" for the wallet list, "fromMine" for the address book.
        QTest::newRow("manage wallets") << "manageWallets"_ba << "/walletSelect"
                                        << QVariantMap{{u"isFromMine"_s, true}};
        QTest::newRow("address book") << "openAddressBook"_ba << "/addressBook" << QVariantMap{{u"fromMine"_s, true}};
        QTest::newRow("invitation") << "inviteFriends"_ba << "/shareDownload" << QVariantMap{};
        QTest::newRow("general settings") << "openGeneralSetting"_ba << "/generalSetting" << QVariantMap{};
        QTest::newRow("help and support") << "openSupport"_ba << "/support" << QVariantMap{};
        QTest::newRow("about") << "openAbout"_ba << "/AboutApplication" << QVariantMap{};
    }

    void rowsOpenTheirScreens()
    {
        QFETCH(QByteArray, action);
        QFETCH(QString, route);
        QFETCH(QVariantMap, arguments);

        f.addWallet({.name = u"Savings"_s, .address = kAddress});
        auto *mine = f.openRoute<MineController>(u"/settingHome"_s);
        QVERIFY(QMetaObject::invokeMethod(mine, action.constData()));
        // The settings page must stay beneath the new one, so that going back returns to it.
        QCOMPARE(f.navigator().stack(), (QStringList{u"/settingHome"_s, route}));
        // The whole map is compared, so a surplus argument fails the row too, and rows without
        // arguments need an empty map.
        QCOMPARE(f.navigator().arguments(), arguments);
    }

    // "Manage wallets" puts the list into management mode before it opens.
    void manageWalletsStartsTheListInManagementMode()
    {
        f.addWallet({.name = u"Savings"_s});
        auto *mine = f.openRoute<MineController>(u"/settingHome"_s);
        mine->manageWallets();
        // The list's controller exists only once manageWallets() has opened its page, so it is
        // fetched after the call.
        auto *list = f.controller<WalletSelectController>();
        QVERIFY(list);
        QVERIFY(list->isFromMine());
    }
};

QTEST_MAIN(tst_MineController)
#include "tst_mine_controller.moc"
