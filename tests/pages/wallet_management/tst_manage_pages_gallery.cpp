#include "pages/wallet_create/wallet_flow_fixture.h"

#include "core/wallet.h"
#include "core/wallet_pwd_util.h"
#include "pages/wallet_create/new_wallet.h"
#include "pages/wallet_import/import_data_controller.h"
#include "pages/wallet_import/import_json_file_controller.h"
#include "pages/wallet_management/export_data_controller.h"
#include "support/layout_check.h"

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

    static constexpr int WindowWidth = 406;
    static constexpr int WindowHeight = 884;

    WalletFlowFixture m_app;
    QQuickView *m_view = nullptr;
    QDir m_artifacts{QStringLiteral(CORVID_PAGES_ARTIFACTS)};

    void photograph(const QString &name)
    {
        QTest::qWait(300);
        QVERIFY(QTest::qWaitForWindowExposed(m_view));
        const QImage shot = m_view->grabWindow();
        QCOMPARE(shot.size() / shot.devicePixelRatio(), QSize(WindowWidth, WindowHeight));
        QVERIFY(shot.save(m_artifacts.filePath(name + u".png"_s)));
        auto *page = qobject_cast<QQuickItem *>(m_app.navigator()->topPage());
        QVERIFY(page);
        const QStringList problems = LayoutCheck::problemsIn(page, WindowWidth);
        if (!problems.isEmpty())
            QFAIL(qPrintable(name + u":\n"_s + problems.join(u'\n')));
    }

    void shoot(const QString &name, const QString &route, const QVariantMap &arguments = {},
               const std::function<void()> &arrange = {})
    {
        QVERIFY(m_app.navigator()->replaceAll(u"/mainHome"_s));
        QVERIFY(m_app.navigator()->push(route, arguments));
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
        QVERIFY(m_app.prepare());
        QVERIFY(m_artifacts.mkpath(u"."_s));
        m_view = new QQuickView(m_app.engine(), nullptr);
        m_view->setResizeMode(QQuickView::SizeRootObjectToView);
        m_view->setSource(QUrl::fromLocalFile(QStringLiteral(CORVID_SOURCE_DIR "/tests/pages/wallet_create/PagesStage.qml")));
        QCOMPARE(m_view->status(), QQuickView::Ready);
        m_view->resize(WindowWidth, WindowHeight);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view));

        store(u"Travel money"_s, MnemonicGenerator::getWords(), false);
        CreateWalletEntity wallet = store(u"Savings"_s, CoreFixture::kMnemonic, true);
        wallet.isBackUp = false;   // made on a DApp page: the back-up row is marked
        QVERIFY(DBUtil::instance().putOneCreateWalletEntity(wallet).ok());
        GlobalDefine::setSelectedWalletId(wallet.id);
    }

    void cleanupTestCase()
    {
        delete m_view;
        m_app.finish();
    }

    void walletManage()
    {
        shoot(u"wallet_manage"_s, u"/walletManage"_s, {{u"fromMineSelect"_s, true}});
        // The delete confirmation over it.
        auto *page = m_app.navigator()->topPage();
        QVERIFY(QMetaObject::invokeMethod(page, "confirmDelete"));
        QTest::qWait(Navigator::TransitionMs * 2);
        photograph(u"wallet_manage_delete"_s);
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
