#include "pages/page_fixture.h"

#include "pages/wallet_home/coin_search_controller.h"
#include "pages/wallet_home/wallet_home_controller.h"
#include "pages/wallet_home/wallet_select_controller.h"
#include "support/gallery.h"

using namespace Qt::StringLiterals;

// The wallet home, the token search, the instance picker and the wallet
// switcher (sheet and page) at the window's opening size, with balances
// from the local chain, photographed in the order a user meets them and
// checked: no text or picture leaves the window, overlaps another or is cut.
class tst_WalletHomeGallery : public QObject
{
    Q_OBJECT

    PageFixture m_app;
    Gallery m_gallery{400};   // its window goes before the fixture's engine

    Navigator &navigator() { return m_app.navigator(); }

    // Three instances, five wallets in two groups (the second selected, one
    // watch-only, the third imported from a file and not unlocked yet), each
    // holding coins; the selected one MUVO too.
    void store()
    {
        QList<InstanceListEntity> instances;
        const QList<std::pair<QString, QString>> names{{u"TOVC"_s, u"Core chain"_s}, {u"MUVO"_s, u"Muvo app"_s},
                                                      {u"DRAV"_s, u"Drav oracle"_s}};
        for (int i = 0; i < names.size(); ++i) {
            InstanceListEntity instance;
            instance.symbol = names.at(i).first;
            instance.appName = names.at(i).second;
            instance.instanceId = i + 1;
            instance.tokenId = i + 1;
            instance.isCurrent = i == 0;
            instances << instance;
        }
        QVERIFY(DBUtil::instance().replaceInstanceList(instances));
        for (int n = 1; n <= 5; ++n) {
            const bool watching = n == 5;
            const QString name = watching ? u"Watching"_s : u"Wallet %1"_s.arg(n);
            const QString address = u"N"_s + QString::number(n).rightJustified(33, u'4');
            const QString group = n < 4 ? u"Savings"_s : u"Trading"_s;
            const qint64 units = qint64(n) * 1234567890;
            if (n == 3) {
                // As the JSON import stores it: a secret and the file's address.
                CreateWalletEntity imported = NewWallet::watchOnly(address, u"Imported"_s, false);
                imported.walletType = 1;
                imported.mnemonic = u"the secret as exported"_s;
                QVERIFY(*DBUtil::instance().addWalletInGroup(imported, group, false, u"1700000000000"_s));
                m_imported = imported.id;
                m_app.fund(address, units);
                continue;
            }
            const CreateWalletEntity wallet = m_app.addWallet(
                    {.name = name, .address = address, .walletType = watching ? 0 : 1, .group = group,
                     .select = n == 2, .units = units});
            if (n == 2)
                m_app.fund(wallet.walletAddress, 420000000000, 1, 2);
        }
    }

    qint64 m_imported = 0;

    // Back from the screen on top to the home, then the route over it.
    void openOverHome(const QString &route, const QVariantMap &arguments = {})
    {
        navigator().back();
        Gallery::settle();
        QVERIFY(navigator().open(route, arguments));
        Gallery::settle();
    }

    static bool anyCardKnown(WalletSelectController *switcher)
    {
        const QList<WalletCardRow> cards = switcher->cardsOf(0);
        return std::any_of(cards.cbegin(), cards.cend(), [](const WalletCardRow &card) { return card.known; });
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
        GlobalDefine::setNativeTokenId(1);   // as the network reload sets it
        // A network was chosen: no prompt covers the pages under test.
        GlobalDataSp::putIsNetSelected();
        m_app.useQmlPages();
        store();
        m_gallery.show(m_app.engine());
    }

    void screens_data()
    {
        Gallery::addRows({
            {.name = u"wallet_home"_s, .route = u"/mainHome"_s, .arrange = [this] {
                 auto *home = m_app.controller<WalletHomeController>();
                 QVERIFY(home);
                 QTRY_VERIFY_WITH_TIMEOUT(home->isLoaded() && home->assets().size() == 2, 10000);
                 QVERIFY(home->totalText().startsWith(u'$'));
             }},
            {.name = u"wallet_home_hidden"_s, .arrange = [this] {
                 m_app.controller<WalletHomeController>()->changeSensitive();
             }},
            {.name = u"wallet_select_sheet"_s, .arrange = [this] {
                 auto *home = m_app.controller<WalletHomeController>();
                 home->changeSensitive();
                 home->openWalletSelect();
                 QTRY_VERIFY(navigator().hasDialog());
                 auto *switcher = m_app.controller<WalletSelectController>();
                 // The imported wallet's card stays unknown: its address is unproven.
                 QTRY_VERIFY_WITH_TIMEOUT(switcher && anyCardKnown(switcher), 10000);
             }},
            {.name = u"coin_search"_s, .arrange = [this] {
                 openOverHome(u"/coinSearch"_s);
                 auto *search = m_app.controller<CoinSearchController>();
                 QVERIFY(search);
                 QTRY_COMPARE_WITH_TIMEOUT(search->shown().size(), qsizetype(3), 10000);
             }},
            {.name = u"node_search"_s, .arrange = [this] { openOverHome(u"/nodeSearch"_s); }},
            {.name = u"wallet_select_page"_s, .arrange = [this] {
                 navigator().back();
                 Gallery::settle();
                 auto *switcher = m_app.controller<WalletSelectController>();
                 QVERIFY(switcher);
                 switcher->setIsFromMine(true);
                 switcher->initGroupWalletInfo();
                 QVERIFY(navigator().open(u"/walletSelect"_s, {{u"isFromMine"_s, true}}));
                 Gallery::settle();
                 QTRY_VERIFY_WITH_TIMEOUT(anyCardKnown(switcher), 10000);
             }},
            // The imported wallet chosen: its address is not shown until its unlock.
            {.name = u"wallet_home_imported"_s, .route = u"/mainHome"_s, .arrange = [this] {
                 QVERIFY(DBUtil::instance().selectWalletById(m_imported));
                 auto *home = m_app.controller<WalletHomeController>();
                 QVERIFY(home);
                 home->initCurrentWalletInfo();
                 QTRY_COMPARE(home->currentWallet().id, m_imported);
                 QVERIFY(!home->addressShown());
                 QCOMPARE(home->shortAddress(), QString());
             }},
            // And the settings' header.
            {.name = u"setting_home_imported"_s, .route = u"/settingHome"_s, .over = u"/mainHome"_s},
        });
    }

    void screens()
    {
        QFETCH(GalleryShot, shot);
        m_gallery.shoot(navigator(), shot);
    }
};

QTEST_MAIN(tst_WalletHomeGallery)

#include "tst_wallet_home_gallery.moc"
