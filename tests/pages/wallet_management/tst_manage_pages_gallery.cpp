#include "pages/page_fixture.h"

#include "core/wallet.h"
#include "core/wallet_pwd_util.h"
#include "pages/wallet_create/pages_view.h"
#include "pages/wallet_import/import_data_controller.h"
#include "pages/wallet_import/import_json_file_controller.h"
#include "pages/wallet_management/export_data_controller.h"
#include "wallets/new_wallet.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickView>
#include <functional>

using namespace Qt::StringLiterals;

// Every page of wallet management, the key and address pages, password-free
// payment, the exports and the imports at the window's opening size
// (406 x 884), photographed and checked: no text or picture leaves the
// window, overlaps another or is cut.
class tst_ManagePagesGallery : public QObject
{
    Q_OBJECT

    PageFixture m_app;
    PagesView *m_view = nullptr;

    void photograph(const QString &name) { m_view->photograph(&m_app.navigator(), name); }

    void shoot(const QString &name, const QString &route, const QVariantMap &arguments = {},
               const std::function<void()> &arrange = {})
    {
        QVERIFY(m_app.navigator().replaceAll(u"/mainHome"_s));
        QVERIFY(m_app.navigator().push(route, arguments));
        QTest::qWait(Navigator::TransitionMs * 2);
        if (arrange)
            arrange();
        photograph(name);
    }

    static CreateWalletEntity store(const QString &name, const QString &words, bool select)
    {
        const auto record = Wallet::WalletRecord::parse(Wallet::generateWithWords(words, QString()));
        CreateWalletEntity wallet = NewWallet::fromRecord(*record, name, CoreFixture::kPassword, QString(), true, false);
        if (!DBUtil::instance().addWalletInGroup(wallet, u"Default"_s, select, u"1700000000000"_s).ok())
            qFatal("the wallet was not stored");
        return wallet;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_app.startWithoutChain());
        // A network was chosen: no prompt covers the pages under test.
        GlobalDataSp::putIsNetSelected();
        m_app.useQmlPages();
        m_view = new PagesView;
        m_view->show(m_app.engine(), QStringLiteral(CORVID_PAGES_ARTIFACTS));

        store(u"Travel money"_s, MnemonicGenerator::getWords(), false);
        CreateWalletEntity wallet = store(u"Savings"_s, CoreFixture::kMnemonic, true);
        wallet.isBackUp = false;   // made on a DApp page: the back-up row is marked
        QVERIFY(DBUtil::instance().putOneCreateWalletEntity(wallet).ok());
        GlobalDefine::setSelectedWalletId(wallet.id);
    }

    void cleanupTestCase()
    {
        delete m_view;
    }

    void walletManage()
    {
        shoot(u"wallet_manage"_s, u"/walletManage"_s, {{u"fromMineSelect"_s, true}});
        // The delete confirmation over it.
        auto *page = m_app.navigator().topPage();
        QVERIFY(QMetaObject::invokeMethod(page, "confirmDelete"));
        QTest::qWait(Navigator::TransitionMs * 2);
        photograph(u"wallet_manage_delete"_s);
        m_app.navigator().back();   // the rename dialog alone over the page
        QTest::qWait(Navigator::TransitionMs * 2);
        QCOMPARE(m_app.navigator().topPage(), page);
        QVERIFY(QMetaObject::invokeMethod(page, "rename"));
        QTest::qWait(Navigator::TransitionMs * 2);
        photograph(u"wallet_manage_rename"_s);
    }

    void minerAddress() { shoot(u"miner_address"_s, u"/minerAddress"_s); }

    void biometricPayment() { shoot(u"biometric_payment"_s, u"/biometricPaymentSetting"_s); }

    void keyBackup()
    {
        const QString key = CoreFixture::await(WalletPwdUtil::generatePrivateKey(CoreFixture::kMnemonic));
        shoot(u"key_backup"_s, u"/backupKey"_s, {{u"privateKey"_s, key}});
    }

    void exportData()
    {
        shoot(u"export_data"_s, u"/exportData"_s, {}, [this] {
            m_app.controller<ExportDataController>()->setKey(u"Abcdefg1"_s);
        });
    }

    void exportJson() { shoot(u"export_json"_s, u"/exportJson"_s); }

    void importData()
    {
        shoot(u"import_data"_s, u"/walletImportData"_s, {}, [this] {
            m_app.controller<ImportDataController>()->setPickedFile(
                    u"/home/user/Desktop/Corvid/Backups/corvid-v2-data-backup-20260102030405678.tov"_s);
        });
    }

    void importJson() { shoot(u"import_json"_s, u"/walletImportJson"_s); }

    void importJsonFile() { shoot(u"import_json_file"_s, u"/walletImportJsonFile"_s); }
};

QTEST_MAIN(tst_ManagePagesGallery)

#include "tst_manage_pages_gallery.moc"
