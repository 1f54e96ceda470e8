// The wallet switcher against the local chain: groups and their wallets,
// where each list starts, the balances of the selected tab, and a pick's
// store writes and notices.

#include "app/double_extension.h"
#include "flows/connected_origins.h"
#include "home_fixture.h"
#include "pages/ecology/web_view_controller.h"
#include "pages/wallet_home/wallet_home_controller.h"
#include "pages/wallet_home/wallet_select_controller.h"
#include "support/qml_ownership.h"

#include <QScopeGuard>
#include <QSignalSpy>

class tst_WalletSelect : public QObject
{
    Q_OBJECT

    HomeWorld m_world;
    PageFixture &f = m_world.f;

    WalletSelectController *openSwitcher(bool fromMine)
    {
        auto *switcher = f.open<WalletSelectController>({{u"isFromMine"_s, fromMine}});
        if (fromMine)
            switcher->initGroupWalletInfo();
        else
            switcher->prepareSheet();
        return switcher;
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_world.start(&error), qPrintable(error));
    }

    void init() { m_world.reset(); }

    void groupsAndBalances()
    {
        for (int n = 1; n <= 3; ++n) {
            m_world.addWallet(n, u"Alpha"_s, n == 2);
            m_world.fund(addressNo(n), n * kCoin);
        }
        m_world.addWallet(4, u"Beta"_s, false, 0);
        GlobalLists::setAllInstancePriceList({{u"TOVC"_s, 1.0, {}, {}}, {u"TOVC"_s, 2.0, {}, {}}});
        Session::instance()->setWallet(DBUtil::instance().getCreateWalletSelected()->first());
        f.chain.clearRequests();

        auto *switcher = openSwitcher(false);
        QCOMPARE(switcher->groupNames(), (QStringList{u"Alpha"_s, u"Beta"_s}));
        QCOMPARE(switcher->selectIndex(), 0);
        // Newest first.
        QCOMPARE(switcher->cardsOf(0).first().walletAddress, addressNo(3));
        QCOMPARE(switcher->cardsOf(1).first().name, u"Wallet 4 [Watch]"_s);
        QCOMPARE(switcher->walletsOf(1)->cards().shown(0, "nameText").toString(), u"Wallet 4 [Watch]"_s);
        // Unknown until the answer: "--", never 0.
        QCOMPARE(switcher->cardsOf(1).first().amountText, u"--"_s);
        QTRY_VERIFY_WITH_TIMEOUT(switcher->cardsOf(0).first().known, 10000);
        const QList<WalletCardRow> cards = switcher->cardsOf(0);
        QCOMPARE(cards.at(0).amountText, u"3.0000"_s);
        QCOMPARE(cards.at(0).priceText, u"6.00"_s);   // the last TOVC price row wins
        QCOMPARE(cards.at(2).amountText, u"1.0000"_s);
        QCOMPARE(switcher->walletsOf(0)->cards().shown(0, "amountText").toString(), u"3.0000"_s);
        QCOMPARE(switcher->walletsOf(0)->cards().shown(0, "priceText").toString(), u"6.00"_s);
        // One request carries the tab's addresses, separated by commas.
        const Json request = f.chain.lastRequest();
        QVERIFY2(QString::fromStdString(request.dump()).contains(
                         addressNo(3) + u"%2C"_s + addressNo(2) + u"%2C"_s + addressNo(1))
                         || QString::fromStdString(request.dump())
                                    .contains(addressNo(3) + u","_s + addressNo(2) + u","_s + addressNo(1)),
                 request.dump().c_str());

        switcher->updateSelectIndex(1);
        QCOMPARE(switcher->selectIndex(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(switcher->cardsOf(1).first().known, 10000);
        QCOMPARE(switcher->cardsOf(1).first().amountText, u"0.0000"_s);
    }

    // The home's eye hides the balances of the switcher's cards too, and
    // showing them again shows them there at once.
    void hiddenBalancesStayHidden()
    {
        m_world.addWallet(5, u"Alpha"_s, true);
        m_world.fund(addressNo(5), 2 * kCoin);
        Session::instance()->setWallet(DBUtil::instance().getCreateWalletSelected()->first());
        auto *home = f.open<WalletHomeController>();
        QVERIFY(!home->isSensitive());
        home->changeSensitive();
        QVERIFY(home->isSensitive());

        auto *switcher = openSwitcher(false);
        QTRY_VERIFY_WITH_TIMEOUT(switcher->cardsOf(0).first().known, 10000);
        const RecordListModel<WalletCardRow> &cards = switcher->walletsOf(0)->cards();
        QCOMPARE(cards.shown(0, "amountText").toString(), u"*****"_s);
        QCOMPARE(cards.shown(0, "priceText").toString(), u"*****"_s);
        QCOMPARE(cards.shown(0, "nameText").toString(), u"Wallet 5"_s);
        QSignalSpy relooked(&switcher->walletsOf(0)->cards(), &QAbstractItemModel::dataChanged);
        Session::instance()->setBalancesHidden(false);
        QCOMPARE(relooked.size(), 1);
        QCOMPARE(cards.shown(0, "amountText").toString(), u"2.0000"_s);
    }

    // Another currency re-values the shown group's cards at once: they are
    // asked again and come back at the new rate (JPY: 136.05 per dollar).
    void currencyChangeRevaluesCards()
    {
        m_world.addWallet(6, u"Alpha"_s, true);
        m_world.fund(addressNo(6), 2 * kCoin);
        GlobalLists::setAllInstancePriceList({{u"TOVC"_s, 3.0, {}, {}}});
        Session::instance()->setWallet(DBUtil::instance().getCreateWalletSelected()->first());
        auto *switcher = openSwitcher(false);
        QTRY_VERIFY_WITH_TIMEOUT(switcher->cardsOf(0).first().known, 10000);
        QCOMPARE(switcher->cardsOf(0).first().priceText, u"6.00"_s);

        f.chain.clearRequests();
        QVERIFY(Session::instance()->chooseCurrency(CurrencySelectEntity::choice(6)));
        const auto restoreDollars = qScopeGuard([] { Session::instance()->chooseCurrency(CurrencySelectEntity::choice(0)); });
        QTRY_COMPARE_WITH_TIMEOUT(switcher->walletsOf(0)->cards().shown(0, "priceText").toString(),
                                  DoubleExtension::toPrice(6.0 * 136.05), 10000);
        QVERIFY(!f.chain.requests().empty());
        QCOMPARE(switcher->cardsOf(0).first().amountText, u"2.0000"_s);
    }

    // A balance the explorer writes in a form the wallet cannot read (a
    // decimal comma) leaves its card unknown, not at the value an earlier
    // answer gave; the other cards of the answer show theirs.
    void unreadableBalanceShowsUnknown()
    {
        m_world.addWallet(8, u"Alpha"_s, false);
        m_world.fund(addressNo(8), 2 * kCoin);
        m_world.addWallet(9, u"Alpha"_s, true);
        m_world.fund(addressNo(9), kCoin + kCoin / 2);
        GlobalLists::setAllInstancePriceList({{u"TOVC"_s, 1.0, {}, {}}});
        Session::instance()->setWallet(DBUtil::instance().getCreateWalletSelected()->first());
        auto *switcher = openSwitcher(false);
        QTRY_VERIFY_WITH_TIMEOUT(switcher->cardsOf(0).first().known, 10000);
        QCOMPARE(switcher->cardsOf(0).at(0).amountText, u"1.5000"_s);
        QCOMPARE(switcher->cardsOf(0).at(1).amountText, u"2.0000"_s);

        f.chain.fault(u"/api/v1/account/balances"_s, u"decimalComma"_s);
        const auto restore = qScopeGuard([&] {
            f.chain.clearFaults();
            Session::instance()->chooseCurrency(CurrencySelectEntity::choice(0));
        });
        QVERIFY(Session::instance()->chooseCurrency(CurrencySelectEntity::choice(6)));   // asked again
        QTRY_COMPARE_WITH_TIMEOUT(switcher->cardsOf(0).at(1).priceText, DoubleExtension::toPrice(2.0 * 136.05), 10000);
        QCOMPARE(switcher->cardsOf(0).at(0).amountText, u"--"_s);
        QCOMPARE(switcher->cardsOf(0).at(0).priceText, u"--"_s);
        QCOMPARE(switcher->walletsOf(0)->cards().shown(0, "amountText").toString(), u"--"_s);
    }

    // The settings menu: its texts in MenuAction order, in the language in
    // effect; an entry's index opens its screen.
    void settingsMenu()
    {
        m_world.addWallet(1, u"Alpha"_s, true);
        auto *switcher = openSwitcher(true);
        const QStringList texts = switcher->menuTexts();
        QCOMPARE(texts.size(), 5);
        QCOMPARE(texts.at(WalletSelectController::CreateWallet), u"Create wallet"_s);
        QCOMPARE(texts.at(WalletSelectController::GroupManagement), u"Wallet group"_s);
        switcher->menuAction(WalletSelectController::WalletMigration);
        QCOMPARE(f.navigator().current(), u"/exportData"_s);
    }

    // The switcher keeps its group lists while QML shows them.
    void groupListsStayTheControllers()
    {
        m_world.addWallet(1, u"Alpha"_s, true);
        auto *switcher = openSwitcher(false);
        QVERIFY(switcher->walletsOf(0));
        QVERIFY(qmlLeavesReturnedObject(switcher, u"controller.walletsOf(0)"_s));
    }

    // The current wallet's card first in view; the third-last when it is
    // among the last three; 0 for two wallets or in settings mode.
    void firstCardInView_data()
    {
        QTest::addColumn<int>("wallets");
        QTest::addColumn<int>("current");   // position, newest first
        QTest::addColumn<bool>("fromMine");
        QTest::addColumn<int>("expected");

        QTest::newRow("first of six") << 6 << 0 << false << 0;
        QTest::newRow("second of six") << 6 << 1 << false << 1;
        QTest::newRow("among the last three") << 6 << 4 << false << 3;
        QTest::newRow("two wallets") << 2 << 1 << false << 0;
        QTest::newRow("settings mode") << 6 << 2 << true << 0;
    }

    void firstCardInView()
    {
        QFETCH(int, wallets);
        QFETCH(int, current);
        QFETCH(bool, fromMine);
        QFETCH(int, expected);

        QList<CreateWalletEntity> stored;
        for (int n = 1; n <= wallets; ++n)
            stored.prepend(m_world.addWallet(10 + n, u"Alpha"_s));
        m_world.addWallet(30, u"Beta"_s);
        Session::instance()->setWallet(stored.at(current));
        auto *switcher = openSwitcher(fromMine);
        QCOMPARE(switcher->walletsOf(0)->initialPosition(), expected);
        QCOMPARE(switcher->walletsOf(1)->initialPosition(), 0);
    }

    void currentGroupIsPreselected()
    {
        m_world.addWallet(1, u"Alpha"_s);
        const CreateWalletEntity beta = m_world.addWallet(2, u"Beta"_s, true);
        Session::instance()->setWallet(beta);
        QCOMPARE(openSwitcher(false)->selectIndex(), 1);
        // Settings mode starts from the first group.
        QCOMPARE(openSwitcher(true)->selectIndex(), 0);
    }

    // A pick writes the selection, makes the wallet current, announces it
    // (browser, home, wallet name, in that order) and closes the sheet; the
    // home then shows the picked wallet.
    void pickingAWalletAnnouncesIt()
    {
        // Addresses no other test funds: the chain keeps its balances.
        const CreateWalletEntity first = m_world.addWallet(41, u"Alpha"_s, true);
        const CreateWalletEntity second = m_world.addWallet(42, u"Alpha"_s);
        m_world.fund(second.walletAddress, 9 * kCoin);
        auto *home = f.open<WalletHomeController>();
        QTRY_VERIFY_WITH_TIMEOUT(home->isLoaded(), 10000);
        QCOMPARE(home->currentWallet().id, first.id);
        // The switcher lives beside the home, as under the main page.
        f.registry.lazyPut<WalletSelectController>();
        auto *switcher = f.registry.find<WalletSelectController>();
        switcher->prepareSheet();
        QSignalSpy closed(switcher, &WalletSelectController::closeSheetRequested);
        NoticeLog log;

        QCOMPARE(switcher->cardsOf(0).first().id, second.id);
        switcher->tapWallet(0, 0);

        QCOMPARE(log.entries, (QStringList{u"EnumNoticeEventType.walletSelectWebView "_s + second.walletAddress,
                                           u"EnumNoticeEventType.walletPageShow"_s,
                                           u"EnumNoticeEventType.queryWalletName"_s}));
        QCOMPARE(closed.count(), 1);
        const auto selected = DBUtil::instance().getCreateWalletSelected();
        QCOMPARE(selected->size(), qsizetype(1));
        QCOMPARE(selected->first().id, second.id);
        QCOMPARE(Session::instance()->walletId(), second.id);
        QCOMPARE(GlobalDefine::selectedWalletId(), second.id);
        QTRY_COMPARE_WITH_TIMEOUT(home->totalText(), u"$4.50"_s, 10000);
        QCOMPARE(home->currentWallet().id, second.id);
    }

    // A pick tells a page open in the browser, connected to the picked
    // wallet, once: the session takes the wallet again as the home reloads,
    // which is no switch. A reload alone, or the wallet already current
    // picked again, tells it nothing.
    void pickTellsTheOpenPageOnce()
    {
        const CreateWalletEntity first = m_world.addWallet(43, u"Alpha"_s, true);
        const CreateWalletEntity second = m_world.addWallet(44, u"Alpha"_s);
        auto *home = f.open<WalletHomeController>();
        QCOMPARE(home->currentWallet().id, first.id);
        const QUrl page(u"https://dapp.example/app"_s);
        QVERIFY(ConnectedOrigins::add(second.walletAddress, page));
        const auto forget = qScopeGuard([&] { ConnectedOrigins::forget(second.walletAddress); });
        // The browser and the switcher live beside the home.
        f.registry.lazyPut<WebViewController>();
        auto *browser = f.registry.find<WebViewController>();
        browser->reportUrl(page, false);
        browser->reportDocument(u"doc-1"_s, u"https://dapp.example"_s, true);   // its document is shown
        QSignalSpy scripts(browser, &WebViewController::scriptRequested);
        const auto pushes = [&scripts] {
            QStringList found;
            for (const QList<QVariant> &script : std::as_const(scripts)) {
                if (script.first().toString().contains(u"window._switchWalletBridge("_s))
                    found << script.first().toString();
            }
            return found;
        };
        f.registry.lazyPut<WalletSelectController>();
        auto *switcher = f.registry.find<WalletSelectController>();
        const auto pick = [&](qint64 id) {
            switcher->prepareSheet();
            const QList<WalletCardRow> cards = switcher->cardsOf(0);
            for (int row = 0; row < cards.size(); ++row) {
                if (cards.at(row).id == id)
                    switcher->tapWallet(0, row);
            }
        };

        pick(second.id);
        QCOMPARE(home->currentWallet().id, second.id);   // the home reloaded
        QTRY_COMPARE(pushes().size(), 1);
        QVERIFY(pushes().first().contains(second.walletAddress));

        NoticeUtil::send(EnumNoticeEventType::walletPageShow);
        pick(second.id);
        QCOMPARE(Session::instance()->walletId(), second.id);
        QCOMPARE(pushes().size(), 1);

        // Back to the first wallet, which the page is not connected to.
        pick(first.id);
        QCOMPARE(Session::instance()->walletId(), first.id);
        QCOMPARE(pushes().size(), 1);

        // The session taking another wallet without the switcher (the home
        // loading its selection again) is no switch: the page hears nothing.
        Session::instance()->setWallet(second);
        QCoreApplication::processEvents();
        QCOMPARE(pushes().size(), 1);
    }

    // A wallet a page had made names the site that made it on its card,
    // as wallet management does: no name it chose passes for the user's.
    void aPageWalletNamesItsSite()
    {
        m_world.addWallet(45, u"Alpha"_s, true);
        const CreateWalletEntity page = m_world.addWallet(46, u"Alpha"_s);
        QVERIFY(PageWallets::remember(page.walletAddress, QUrl(u"https://dapp.example/app"_s)));
        const auto forget = qScopeGuard([&] { PageWallets::forget(page.walletAddress); });
        auto *switcher = openSwitcher(false);
        const QList<WalletCardRow> cards = switcher->cardsOf(0);
        QCOMPARE(cards.size(), 2);
        const QString site = Translator::instance().translate(u"page_wallet_site"_s, {u"https://dapp.example:443"_s});
        QCOMPARE(cards.at(0).name, u"Wallet 46 ["_s + site + u"]"_s);
        QCOMPARE(cards.at(1).name, u"Wallet 45"_s);
        QCOMPARE(switcher->walletsOf(0)->cards().shown(0, "nameText").toString(), cards.at(0).name);
    }
};

QTEST_MAIN(tst_WalletSelect)

#include "tst_wallet_select.moc"
