// The receive and the invitation screens' controllers: the symbol, the
// links (current wallet and instance, as they are when the page opens),
// the amount that changes no code, an imported wallet's address shown only
// once its unlock proved it, the pictures by locale and the arrows.

#include "ui/common_utils.h"
#include "app/translator.h"
#include "net/urls.h"
#include "pages/page_fixture.h"
#include "pages/wallet_transaction/receive_controller.h"
#include "pages/wallet_transaction/share_download_controller.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>

using namespace Qt::StringLiterals;

namespace {
// Plain text with no key or words behind it; the tests compare links and the clipboard with it
// literally.
const QString kAddress = u"N1234567890abcdefghijABCDEFGHIJxyz"_s;
}

// The slots share one fixture and one session, and QtTest runs them in the order they are
// declared. Between tests the session holds kAddress and instance 3. A test that switches the
// wallet puts these back as its last step, because links() near the end compares with them again.
class tst_ReceiveShare : public QObject
{
    Q_OBJECT

    PageFixture f;

    // Replaces the wallet and the instance in the session, where the controllers under test find
    // the address, the instance id and the symbol they fall back on. Pages already open are not
    // told.
    void useWallet(const QString &address, qint64 instanceId)
    {
        CreateWalletEntity wallet;
        wallet.id = 7;
        wallet.walletAddress = address;
        Session::instance()->setWallet(wallet);
        InstanceListEntity instance;
        instance.instanceId = instanceId;
        instance.symbol = u"TOVC"_s;
        Session::instance()->setInstance(instance);
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(f.start(&error, false), qPrintable(error));
        useWallet(kAddress, 3);
    }

    void symbol_data()
    {
        // A key that is absent and a key holding an empty string are separate rows: both must fall
        // back to the session instance's TOVC.
        QTest::addColumn<QVariantMap>("arguments");
        QTest::addColumn<QString>("symbol");

        QTest::newRow("no arguments") << QVariantMap{} << "TOVC";
        QTest::newRow("a token") << QVariantMap{{u"symbol"_s, u"DRAV"_s}} << "DRAV";
        QTest::newRow("empty symbol") << QVariantMap{{u"symbol"_s, QString()}} << "TOVC";
    }

    // Comparing the end of the link leaves the host open, yet fails if a parameter is added after
    // the instance id.
    void symbol()
    {
        QFETCH(QVariantMap, arguments);
        QFETCH(QString, symbol);
        auto *receive = f.open<ReceiveController>(arguments);
        QCOMPARE(receive->symbol(), symbol);
        // The symbol is not part of the link.
        QVERIFY(receive->receiveLink().endsWith(
                u"/redirect?target=download&from=receive&walletAddress="_s + kAddress + u"&instanceId=3"_s));
        QCOMPARE(receive->walletAddress(), kAddress);
    }

    // The controller takes its link once, when it opens. Switching the session to instance 11
    // therefore leaves the open one at instance 3, and a second controller has to be opened to see
    // the new wallet.
    void linkFollowsTheWalletWhenOpened()
    {
        auto *receive = f.open<ReceiveController>();
        const QString link = receive->receiveLink();
        QCOMPARE(link, CommonUtils::walletReceiveUrl(kAddress, 3));
        receive->changeNum(u"12"_s);
        QCOMPARE(receive->receivableAmount(), u"12"_s);
        QCOMPARE(receive->receiveLink(), link);   // the amount changes no code

        const QString other = u"N0000000000bbbbbbbbbbCCCCCCCCCCddd"_s;
        useWallet(other, 11);
        QCOMPARE(receive->receiveLink(), link);   // as it was when the page opened
        QVERIFY(f.open<ReceiveController>()->receiveLink().endsWith(other + u"&instanceId=11"_s));
        useWallet(kAddress, 3);
    }

    void copyAddress()
    {
        f.open<ReceiveController>()->copyAddress();
        QCOMPARE(QGuiApplication::clipboard()->text(), kAddress);
    }

    // A wallet from a JSON export holds one secret and the address its file
    // claimed: the page shows no address, link or code and copies nothing
    // until the wallet's unlock derives that address from the secret. One
    // whose secret gives another address stays unshown, and the user is told.
    void importedAddressShowsOnUnlock_data()
    {
        // The flag decides both what address the wallet claims and which branch of the test runs.
        QTest::addColumn<bool>("own");
        QTest::newRow("its own address") << true;
        QTest::newRow("another wallet's address") << false;
    }

    void importedAddressShowsOnUnlock()
    {
        QFETCH(bool, own);
        // The added wallet becomes the current one: the controller opened below gets no arguments
        // and still has to show this address. The instance stays 3, as the link check further down
        // expects.
        const CreateWalletEntity wallet =
                f.addWallet({.name = u"Imported"_s, .words = CoreFixture::kMnemonic, .imported = true,
                             .claimed = own ? QString() : u"NhAFDarHwKy6sRQ5ycnUmzgMiyGr9eqbXH"_s});
        // The fixture is shared by both rows, so what the previous row recorded is dropped before
        // anything is counted.
        f.failureDialogs.clear();
        f.passwordPrompts = 0;

        auto *receive = f.open<ReceiveController>();
        QVERIFY(!receive->addressShown());
        QCOMPARE(receive->walletAddress(), QString());
        QCOMPARE(receive->receiveLink(), QString());
        // A known text on the clipboard tells a copy that did nothing from an address left there
        // by an earlier test.
        QGuiApplication::clipboard()->setText(u"before"_s);
        receive->copyAddress();
        QCOMPARE(QGuiApplication::clipboard()->text(), u"before"_s);

        // The answer is queued before the unlock starts, as the prompt takes it from this list.
        // The result arrives later, hence the waiting checks in both branches.
        f.passwordEntries << CoreFixture::kPassword;
        receive->unlockAddress();
        if (own) {
            QTRY_VERIFY(receive->addressShown());
            QCOMPARE(receive->walletAddress(), wallet.walletAddress);
            QCOMPARE(receive->receiveLink(), CommonUtils::walletReceiveUrl(wallet.walletAddress, 3));
            QVERIFY(Session::instance()->wallet().addressProven());
            receive->copyAddress();
            QCOMPARE(QGuiApplication::clipboard()->text(), wallet.walletAddress);
        } else {
            // The dialog is compared by its message key, so the check does not depend on the
            // language.
            QTRY_COMPARE(f.failureDialogs.size(), 1);
            QCOMPARE(f.failureDialogs.first().message, u"wallet_address_not_its_own"_s);
            QVERIFY(!receive->addressShown());
            QCOMPARE(receive->receiveLink(), QString());
            // The row is read back from the database: a refused unlock must not leave the address
            // marked as proven there either.
            const auto stored = DBUtil::instance().getCreateWalletById(wallet.id);
            QVERIFY(stored && stored->size() == 1 && !stored->constFirst().addressProven());
        }
        // Both outcomes cost one prompt; a mismatching address does not ask for the password
        // again.
        QCOMPARE(f.passwordPrompts, 1);
        // The busy state has to end before the wallet's row is deleted and the session is switched
        // back.
        QTRY_VERIFY(!f.busy.isBusy());
        QVERIFY(DBUtil::instance().deleteWalletById(wallet.id));
        useWallet(kAddress, 3);
    }

    void pictures_data()
    {
        // The Chinese locales, an empty one and a language without a country share the default
        // set; the others get the "_en" set. So "ja" and "ja_JP" give different pictures.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("first");

        QTest::newRow("zh_CN") << "zh_CN" << "images/share_download_first.png";
        QTest::newRow("zh_HK") << "zh_HK" << "images/share_download_first.png";
        QTest::newRow("zh_TW") << "zh_TW" << "images/share_download_first.png";
        QTest::newRow("no locale") << "" << "images/share_download_first.png";
        QTest::newRow("no country") << "ja" << "images/share_download_first.png";
        QTest::newRow("en_US") << "en_US" << "images/share_download_first_en.png";
        QTest::newRow("ja_JP") << "ja_JP" << "images/share_download_first_en.png";
        QTest::newRow("ko_KR") << "ko_KR" << "images/share_download_first_en.png";
    }

    void pictures()
    {
        QFETCH(QString, locale);
        QFETCH(QString, first);
        // The list comes from the locale alone, so no page is opened. The first name tells which
        // set was chosen; the loop then looks for each of the three files in the source assets.
        const QStringList pictures = ShareDownloadController::picturesFor(locale);
        QCOMPARE(pictures.size(), 3);
        QCOMPARE(pictures.first(), first);
        for (const QString &picture : pictures)
            QVERIFY2(QFile::exists(u"" CORVID_SOURCE_DIR "/assets/"_s + picture), qPrintable(picture));
    }

    // Unlike the receive link, the pictures of an open page follow a change. Language 1 gives the
    // "_en" set and is applied last, so the tests after this one run in the language this one
    // started with.
    void languageSwitchSwapsPictures()
    {
        auto *share = f.open<ShareDownloadController>();
        QVERIFY(share->imageList().first().endsWith(u"_en.png"_s));
        Translator::instance().applyLanguage(2);
        QCOMPARE(share->imageList().first(), u"images/share_download_first.png"_s);
        Translator::instance().applyLanguage(1);
        QVERIFY(share->imageList().first().endsWith(u"_en.png"_s));
    }

    // The index runs from 0 to 2. Left from 0 gives 2 and right from 2 gives 0; three more steps
    // right go 1, 2, 0.
    void arrowsWrapAround()
    {
        auto *share = f.open<ShareDownloadController>();
        QCOMPARE(share->current(), 0);
        share->leftAction();
        QCOMPARE(share->current(), 2);
        share->rightAction();
        QCOMPARE(share->current(), 0);
        share->rightAction();
        share->rightAction();
        share->rightAction();
        QCOMPARE(share->current(), 0);   // next on the third shows the first
    }

    // The invitation link carries the wallet and the instance, while copyLink() puts the plain web
    // app address on the clipboard, so the two are checked separately.
    void links()
    {
        auto *share = f.open<ShareDownloadController>();
        QCOMPARE(share->inviteLink(), CommonUtils::inviteShareUrl(kAddress, 3));
        QVERIFY(share->inviteLink().contains(u"from=share&walletAddress="_s + kAddress + u"&instanceId=3"_s));
        share->copyLink();
        QCOMPARE(QGuiApplication::clipboard()->text(), Urls::web_app());
        QVERIFY(Urls::web_app().endsWith(u"/app"_s));
    }
};

// The clipboard belongs to QGuiApplication, so the guiless main would not do here.
QTEST_MAIN(tst_ReceiveShare)

#include "tst_receive_share.moc"
