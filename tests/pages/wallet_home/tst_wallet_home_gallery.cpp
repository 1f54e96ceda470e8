#include "pages/page_fixture.h"

#include "pages/wallet_home/coin_search_controller.h"
#include "pages/wallet_home/wallet_home_controller.h"
#include "pages/wallet_home/wallet_select_controller.h"
#include "state/global_lists.h"
#include "support/page_shot.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickView>

using namespace Qt::StringLiterals;

// The wallet home, the token search, the instance picker and the wallet
// switcher (sheet and page) at the window's opening size (406 x 884), with
// balances from the local chain, photographed and checked: no text or
// picture leaves the window, overlaps another or is cut.
class tst_WalletHomeGallery : public QObject
{
    Q_OBJECT

    static constexpr int WindowWidth = 406;
    static constexpr int WindowHeight = 884;

    PageFixture m_app;
    QQuickView *m_view = nullptr;
    QDir m_artifacts{QStringLiteral(CORVID_PAGES_ARTIFACTS)};

    void shoot(const QString &name)
    {
        QTest::qWait(400);
        PageShot::take(m_view, m_app.navigator().topPage(), m_artifacts, name, QSize(WindowWidth, WindowHeight));
    }

    void store()
    {
        DBUtil &db = DBUtil::instance();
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
        QVERIFY(db.replaceInstanceList(instances));
        for (int n = 1; n <= 5; ++n) {
            CreateWalletEntity wallet;
            wallet.name = n == 5 ? u"Watching"_s : u"Wallet "_s + QString::number(n);
            wallet.walletType = n == 5 ? 0 : 1;
            wallet.walletAddress = u"N"_s + QString::number(n).rightJustified(33, u'4');
            QVERIFY(db.addWalletInGroup(wallet, n < 4 ? u"Savings"_s : u"Trading"_s, n == 2, QString::number(n)).value());
            m_app.chain.admin(u"/admin/faucet"_s, {{"address", wallet.walletAddress.toStdString()},
                                               {"units", std::int64_t(n) * 1234567890}});
        }
        const QString home = u"N"_s + QString::number(2).rightJustified(33, u'4');
        m_app.chain.admin(u"/admin/faucet"_s,
                      {{"address", home.toStdString()}, {"units", 420000000000}, {"instance", 1}, {"token", 2}});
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
        QVERIFY(m_artifacts.mkpath(u"."_s));
        m_view = new QQuickView(m_app.engine(), nullptr);
        m_view->setResizeMode(QQuickView::SizeRootObjectToView);
        m_view->setSource(QUrl::fromLocalFile(QStringLiteral(CORVID_SOURCE_DIR "/tests/pages/wallet_create/PagesStage.qml")));
        QCOMPARE(m_view->status(), QQuickView::Ready);
        m_view->resize(WindowWidth, WindowHeight);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view));
    }

    void cleanupTestCase()
    {
        delete m_view;
    }

    void home()
    {
        QVERIFY(m_app.navigator().replaceAll(u"/mainHome"_s));
        QTest::qWait(Navigator::TransitionMs * 2);
        auto *home = m_app.controller<WalletHomeController>();
        QVERIFY(home);
        QTRY_VERIFY_WITH_TIMEOUT(home->isLoaded() && home->assets().size() == 2, 10000);
        QVERIFY(home->totalText().startsWith(u'$'));
        shoot(u"wallet_home"_s);
        home->changeSensitive();
        shoot(u"wallet_home_hidden"_s);
        home->changeSensitive();
    }

    void switcherSheet()
    {
        auto *home = m_app.controller<WalletHomeController>();
        QVERIFY(home);
        home->openWalletSelect();
        QTRY_VERIFY(m_app.navigator().hasDialog());
        auto *switcher = m_app.controller<WalletSelectController>();
        QTRY_VERIFY_WITH_TIMEOUT(switcher && !switcher->cardsOf(0).isEmpty() && switcher->cardsOf(0).first().known,
                                 10000);
        shoot(u"wallet_select_sheet"_s);
        m_app.navigator().back();
        QTest::qWait(Navigator::TransitionMs * 2);
    }

    void tokenSearch()
    {
        QVERIFY(m_app.navigator().open(u"/coinSearch"_s));
        QTest::qWait(Navigator::TransitionMs * 2);
        auto *search = m_app.controller<CoinSearchController>();
        QVERIFY(search);
        QTRY_COMPARE_WITH_TIMEOUT(search->shown().size(), qsizetype(3), 10000);
        shoot(u"coin_search"_s);
        m_app.navigator().back();
    }

    void instancePicker()
    {
        QTest::qWait(Navigator::TransitionMs * 2);
        QVERIFY(m_app.navigator().open(u"/nodeSearch"_s));
        QTest::qWait(Navigator::TransitionMs * 2);
        shoot(u"node_search"_s);
        m_app.navigator().back();
    }

    void switcherPage()
    {
        QTest::qWait(Navigator::TransitionMs * 2);
        auto *switcher = m_app.controller<WalletSelectController>();
        QVERIFY(switcher);
        switcher->setIsFromMine(true);
        switcher->initGroupWalletInfo();
        QVERIFY(m_app.navigator().open(u"/walletSelect"_s, {{u"isFromMine"_s, true}}));
        QTest::qWait(Navigator::TransitionMs * 2);
        QTRY_VERIFY_WITH_TIMEOUT(switcher->cardsOf(0).first().known, 10000);
        shoot(u"wallet_select_page"_s);
    }
};

QTEST_MAIN(tst_WalletHomeGallery)

#include "tst_wallet_home_gallery.moc"
