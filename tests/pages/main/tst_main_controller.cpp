// The main page's controller: the four tabs and their controllers, the
// wallet tab coming to the front on walletPageShow, the wallet switcher an
// opener asks for, and the network prompt.

#include "app/global_data_sp.h"
#include "app/notice_util.h"
#include "pages/main/main_controller.h"
#include "pages/page_fixture.h"
#include "store/store_fixture.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;

// Drives the main page's controller through its route and checks its answers to tab choices,
// notices and the passing of time. Each test builds its own PageFixture without a chain and opens
// /mainHome on that fixture's navigator; only the sheet test asks for QML pages. Delays run on the
// fixture's clock, which the tests advance by hand. Session and GlobalDataSp are reached
// statically rather than through the controller, so the tests set them after the fixture has
// started and before the route opens.
class tst_MainController : public QObject
{
    Q_OBJECT

private slots:
    void fourTabsWithTheirControllers()
    {
        PageFixture screens;
        QVERIFY(screens.startWithoutChain());
        auto *main = screens.openRoute<MainController>(u"/mainHome"_s);
        QVERIFY(main);
        const RecordListModel<int> &tabs = main->tabRows();
        QCOMPARE(tabs.count(), 4);
        const QStringList labels{u"wallet"_s, u"market"_s, u"ecology"_s, u"my_profile"_s};
        const QStringList controllers{u"WalletHomeController"_s, u"MarkerListController"_s,
                                      u"WalletEcologyController"_s, u"MineController"_s};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(tabs.shown(i, "labelKey").toString(), labels.at(i));
            QCOMPARE(tabs.shown(i, "isSelected").toBool(), i == 0);
            QObject *controller = main->tabController(i);
            QVERIFY(controller);
            // A stand-in names its type; a built screen's controller is of it.
            const QVariant standIn = controller->property("typeName");
            QCOMPARE(standIn.isValid() ? standIn.toString() : QString::fromLatin1(controller->metaObject()->className()),
                     controllers.at(i));
        }
        QCOMPARE(main->selectedIndex(), 0);
        // The route was opened without arguments, so no opener has asked for the switcher.
        QVERIFY(!main->toSelectWalletPage());
        QCOMPARE(main->selectedPage(), QUrl(u"qrc:/qt/qml/Corvid/WalletHome/WalletHomePage.qml"_s));

        // The bar shows the selected tab's own icon; the rows tell their view.
        QSignalSpy changed(&tabs, &QAbstractItemModel::dataChanged);
        main->selectIndex(2);
        // One signal has to serve both rows that change, row 0 losing the selection and row 2
        // gaining it. A signal for each row would make this 2.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(tabs.shown(2, "isSelected").toBool(), true);
        QCOMPARE(tabs.shown(2, "iconPath").toString(), u"images/ecology_bottom_selected.png"_s);
        QCOMPARE(tabs.shown(0, "isSelected").toBool(), false);
        QCOMPARE(tabs.shown(0, "iconPath").toString(), u"images/wallet_bottom.svg"_s);
        QCOMPARE(main->selectedLabelKey(), u"ecology"_s);
        // The page list must keep the order of the rows: index 2 is ecology in both.
        QCOMPARE(main->selectedPage(), MainController::tabPages().at(2));
    }

    void walletTabComesToTheFront_data()
    {
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("byNotice");   // else by tapping the wallet tab
        QTest::addColumn<int>("notices");     // walletPageShow sent in all

        QTest::newRow("notice over the settings tab") << 3 << true << 1;
        QTest::newRow("notice over the market tab") << 1 << true << 1;
        QTest::newRow("notice over the wallet tab") << 0 << true << 1;
        // Choosing the wallet tab, also again, asks the home page to reload.
        QTest::newRow("tap on the wallet tab") << 2 << false << 1;
        QTest::newRow("tap on the wallet tab again") << 0 << false << 1;
    }

    void walletTabComesToTheFront()
    {
        QFETCH(int, shown);
        QFETCH(bool, byNotice);
        // The row's number leaves out the notice that a tab switch adds. Over the settings tab the
        // test sends 1 and the switch from 3 to 0 adds 1, so 2 are expected; over the wallet tab
        // nothing switches and 1 remains. On a tap, the 1 is what selectIndex(0) itself sends.
        QFETCH(int, notices);

        PageFixture screens;
        QVERIFY(screens.startWithoutChain());
        auto *main = screens.openRoute<MainController>(u"/mainHome"_s);
        main->selectIndex(shown);
        QCOMPARE(main->selectedIndex(), shown);
        // Counting starts only after the starting tab is chosen. In the rows that start on tab 0,
        // that choice already sends a walletPageShow, which would otherwise be counted too.
        NoticeCounter homeReloads(EnumNoticeEventType::walletPageShow);
        if (byNotice)
            NoticeUtil::send(EnumNoticeEventType::walletPageShow);
        else
            main->selectIndex(0);
        QCOMPARE(main->selectedIndex(), 0);
        // A notice that switches tabs makes the switch send one more.
        QCOMPARE(homeReloads.count, notices + (byNotice && shown != 0 ? 1 : 0));
    }

    void walletSwitcherOnRequest_data()
    {
        QTest::addColumn<bool>("sheetWanted");
        QTest::addColumn<QString>("top");
        QTest::addColumn<int>("sheets");

        QTest::newRow("the wallet-select page") << false << "/walletSelect" << 0;
        QTest::newRow("the switcher sheet") << true << "/mainHome" << 1;
    }

    void walletSwitcherOnRequest()
    {
        QFETCH(bool, sheetWanted);
        QFETCH(QString, top);
        QFETCH(int, sheets);

        PageFixture screens;
        QVERIFY(screens.startWithoutChain());
        // The flag decides between the two outcomes: set, the main page stays on top and its
        // wallet tab asks for the sheet; clear, the navigator opens /walletSelect.
        Session::instance()->setReopenWalletSelectSheet(sheetWanted);
        auto *main = screens.openRoute<MainController>(u"/mainHome"_s, {{u"toSelectWalletPage"_s, true}});
        // The wallet tab's controller asks its page for the sheet.
        QSignalSpy sheet(main->tabController(MainController::WalletTab), SIGNAL(walletSelectSheetRequested()));
        QVERIFY(main->toSelectWalletPage());
        // Steps to both sides of the limit: at 99 ms nothing may have moved, and 1 ms more makes
        // the full 100. No real time passes, so the check cannot fail on a slow machine.
        screens.clock.advance(99);
        QCOMPARE(screens.navigator().current(), u"/mainHome"_s);   // not before 100 ms
        screens.clock.advance(1);
        QCOMPARE(screens.navigator().current(), top);
        QCOMPARE(sheet.size(), sheets);
        if (!sheetWanted)
            QCOMPARE(screens.navigator().arguments(), (QVariantMap{{u"isFromMine"_s, true}}));
        // The request is good for one use. This tells something in the sheet row, where the flag
        // was set to true above; in the other row it was false from the start.
        QVERIFY(!Session::instance()->reopenWalletSelectSheet());
    }

    // On the application's pages the sheet comes up over the wallet tab.
    void switcherSheetOverTheWalletTab()
    {
        PageFixture screens;
        QVERIFY(screens.startWithoutChain());
        // With a network already chosen, no network prompt competes with the sheet for the top of
        // the page.
        GlobalDataSp::putIsNetSelected();
        // Has to come before the route opens, so that the main page is built from QML and can hold
        // a sheetBox to find.
        screens.useQmlPages();
        Session::instance()->setReopenWalletSelectSheet(true);
        screens.openRoute<MainController>(u"/mainHome"_s, {{u"toSelectWalletPage"_s, true}});
        screens.clock.advance(100);
        // The clock has run out the delay, but the QML sheet may need further turns of the event
        // loop, hence the retry. topPage() is tested first because it may still be null.
        QTRY_VERIFY(screens.navigator().topPage()
                    && screens.navigator().topPage()->findChild<QObject *>(u"sheetBox"_s));
        // The main page must remain at the bottom of the stack; the switcher may not replace it.
        QCOMPARE(screens.navigator().stack().first(), u"/mainHome"_s);
    }

    void networkPromptOnce_data()
    {
        QTest::addColumn<bool>("netSelected");
        QTest::addColumn<int>("prompts");

        QTest::newRow("never chosen") << false << 1;
        QTest::newRow("chosen before") << true << 0;
    }

    void networkPromptOnce()
    {
        QFETCH(bool, netSelected);
        QFETCH(int, prompts);

        PageFixture screens;
        QVERIFY(screens.startWithoutChain());
        if (netSelected)
            GlobalDataSp::putIsNetSelected();
        auto *main = screens.openRoute<MainController>(u"/mainHome"_s);
        QSignalSpy prompted(main, &MainController::netSelectRequested);
        // Called by hand in place of a drawn frame. The spy is already listening, and the count is
        // read straight after, so the signal has to be emitted within this call.
        main->firstFrameShown();
        QCOMPARE(prompted.size(), prompts);
    }
};

QTEST_MAIN(tst_MainController)
#include "tst_main_controller.moc"
