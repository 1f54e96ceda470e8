#include "pages/page_fixture.h"

#include "core/wallet_pwd_util.h"
#include "flows/connected_origins.h"
#include "pages/wallet_import/import_data_controller.h"
#include "pages/wallet_management/export_data_controller.h"
#include "pages/wallet_management/wallet_manage_controller.h"
#include "support/gallery.h"
#include "wallets/new_wallet.h"

#include <QPointer>

using namespace Qt::StringLiterals;

// Every page of wallet management, the key and address pages, password-free
// payment, the exports and the imports at the window's opening size, each
// over the main page, photographed and checked: no text or picture leaves
// the window, overlaps another or is cut.
class tst_ManagePagesGallery : public QObject
{
    Q_OBJECT

    PageFixture m_app;
    Gallery m_gallery;   // its window goes before the fixture's engine
    QPointer<QObject> m_managePage;
    QString m_savings;   // the selected wallet's address

    static void invoke(QObject *page, const char *method)
    {
        QVERIFY(page);
        QVERIFY(QMetaObject::invokeMethod(page, method));
        Gallery::settle();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_app.startWithoutChain());
        // A network was chosen: no prompt covers the pages under test.
        GlobalDataSp::putIsNetSelected();
        m_app.useQmlPages();
        m_gallery.show(m_app.engine());

        m_app.addWallet({.name = u"Travel money"_s, .select = false});
        CreateWalletEntity wallet = m_app.addWallet({.name = u"Savings"_s, .words = CoreFixture::kMnemonic});
        wallet.isBackUp = false;   // made on a DApp page: the back-up row is marked
        QVERIFY(DBUtil::instance().putOneCreateWalletEntity(wallet).ok());
        Session::instance()->setWallet(wallet);
        m_savings = wallet.walletAddress;
    }

    void pages_data()
    {
        const QString home = u"/mainHome"_s;
        const QString key = CoreFixture::await(WalletPwdUtil::generatePrivateKey(CoreFixture::kMnemonic));
        Gallery::addRows({
            {.name = u"wallet_manage"_s, .route = u"/walletManage"_s, .arguments = {{u"fromMineSelect"_s, true}},
             .over = home, .arrange = [this] { m_managePage = m_app.navigator().topPage(); }},
            // The delete confirmation over it, then the rename dialog alone over the page.
            {.name = u"wallet_manage_delete"_s, .arrange = [this] { invoke(m_managePage, "confirmDelete"); }},
            {.name = u"wallet_manage_rename"_s, .arrange = [this] {
                 m_app.navigator().back();
                 Gallery::settle();
                 QCOMPARE(m_app.navigator().topPage(), m_managePage.data());
                 invoke(m_managePage, "rename");
             }},
            {.name = u"miner_address"_s, .route = u"/minerAddress"_s, .over = home},
            {.name = u"biometric_payment"_s, .route = u"/biometricPaymentSetting"_s, .over = home},
            {.name = u"key_backup"_s, .route = u"/backupKey"_s, .arguments = {{u"privateKey"_s, key}}, .over = home},
            {.name = u"export_data"_s, .route = u"/exportData"_s, .over = home, .arrange = [this] {
                 m_app.controller<ExportDataController>()->setKey(u"Abcdefg1"_s);
             }},
            {.name = u"export_json"_s, .route = u"/exportJson"_s, .over = home},
            {.name = u"import_data"_s, .route = u"/walletImportData"_s, .over = home, .arrange = [this] {
                 m_app.controller<ImportDataController>()->setPickedFile(
                         u"/home/user/Desktop/Corvid/Backups/corvid-v2-data-backup-20260102030405678.tov"_s);
             }},
            {.name = u"import_json"_s, .route = u"/walletImportJson"_s, .over = home},
            {.name = u"import_json_file"_s, .route = u"/walletImportJsonFile"_s, .over = home},
            // Sites a page connected, a long host among them.
            {.name = u"wallet_manage_sites"_s, .route = u"/walletManage"_s, .over = home, .arrange = [this] {
                 for (const char *origin : {"https://swap.example", "http://127.0.0.1:45123",
                                            "https://pay.wallet-connect.very-long-subdomain.swap.example:8443"})
                     QVERIFY(ConnectedOrigins::add(m_savings, QUrl(QLatin1String(origin))));
                 m_app.controller<WalletManageController>()->initCurrentWalletInfo();
             }},
            // The wallet as a JSON import stores it (a secret, no public key):
            // its addresses are not shown until its unlock.
            {.name = u"miner_address_unproven"_s, .arrange = [this, home] {
                 CreateWalletEntity wallet = DBUtil::instance().getCreateWalletByAddress(m_savings)->constFirst();
                 wallet.publicKey.clear();
                 QVERIFY(DBUtil::instance().putOneCreateWalletEntity(wallet).ok());
                 QVERIFY(m_app.navigator().replaceAll(home));
                 QVERIFY(m_app.navigator().push(u"/minerAddress"_s));
                 Gallery::settle();
             }},
            {.name = u"wallet_manage_unproven"_s, .route = u"/walletManage"_s, .over = home},
        });
    }

    void pages()
    {
        QFETCH(GalleryShot, shot);
        m_gallery.shoot(m_app.navigator(), shot);
    }
};

QTEST_MAIN(tst_ManagePagesGallery)

#include "tst_manage_pages_gallery.moc"
