// The welcome pages and the first-run choice, through the real route table:
// where each button leads, what the choice rows open and set, and that
// coming back to the choice keeps every stored wallet.

#include "app/global_define.h"
#include "pages/guide/guide_select_controller.h"
#include "pages/guide/welcome_controller.h"
#include "pages/page_fixture.h"
#include "state/config.h"
#include "state/session.h"
#include "store/store_fixture.h"
#include "support/qml_ownership.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;

// Drives the welcome and first-run choice controllers through opened routes and compares where
// they lead and what they leave in storage and session. Qt Test runs every check once per row of
// the matching _data slot, and each run builds its own PageFixture, starts it without a chain and
// only then opens a route. Stored flags and wallets are written between the start and the opening,
// so the controller meets them as existing state. Results are read from the navigator stack,
// signal spies and the process-wide Session, Config and DBUtil.
class tst_GuideControllers : public QObject
{
    Q_OBJECT

private slots:
    void welcomeFollowsSettledPagesOnly_data()
    {
        QTest::addColumn<QList<qreal>>("positions");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("button");

        QTest::newRow("at rest") << QList<qreal>{} << 0 << "NEXT";
        // Rounding would take 0.9 and 1.4 to page 1, so page 0 is kept only if fractional
        // positions are ignored.
        QTest::newRow("between pages") << QList<qreal>{0.3, 0.9, 1.4} << 0 << "NEXT";
        QTest::newRow("settled on the second") << QList<qreal>{0.5, 1.0} << 1 << "NEXT";
        // The positions are fed in order: 1.0 settles on page 1, 1.7 is still moving, and 2.0
        // settles on the last page, where the label changes.
        QTest::newRow("swiped to the last") << QList<qreal>{1.0, 1.7, 2.0} << 2 << "GET START";
        QTest::newRow("back to the first") << QList<qreal>{2.0, 0.0} << 0 << "NEXT";
        // Both values are whole numbers but lie outside pages 0 to 2; after them the page must be
        // 0.
        QTest::newRow("past the end") << QList<qreal>{3.0, -1.0} << 0 << "NEXT";
    }

    void welcomeFollowsSettledPagesOnly()
    {
        QFETCH(QList<qreal>, positions);
        QFETCH(int, page);
        QFETCH(QString, button);

        PageFixture screens;
        QVERIFY(screens.startWithoutChain());
        auto *welcome = screens.openRoute<WelcomeController>(u"/WelcomePage"_s);
        QVERIFY(welcome);
        // With an empty list the loop does nothing, so the "at rest" row checks the state a new
        // controller starts in.
        for (const qreal position : positions)
            welcome->pageControllerHandle(position);
        QCOMPARE(welcome->currentPage(), page);
        QCOMPARE(welcome->buttonText(), button);
    }

    void welcomeButtonLeadsOn_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("welcomeFinished");
        QTest::addColumn<int>("animatesTo");   // -1: no animation
        QTest::addColumn<QStringList>("stack");
        QTest::addColumn<QVariantMap>("arguments");

        // Both last-page rows expect the same arguments, since a finished welcome must not change
        // how the language page is opened.
        const QVariantMap fromWelcome{{u"fromWelcome"_s, true}};
        QTest::newRow("first page") << 0 << false << 1 << QStringList{"/WelcomePage"} << QVariantMap{};
        QTest::newRow("second page") << 1 << false << 2 << QStringList{"/WelcomePage"} << QVariantMap{};
        QTest::newRow("last page, first time")
            << 2 << false << -1 << QStringList{"/WelcomePage", "/language"} << fromWelcome;
        // Backing out of the language page and pressing again opens it again:
        // the language is chosen there, and only there at first run.
        QTest::newRow("last page, back from the language page")
            << 2 << true << -1 << QStringList{"/WelcomePage", "/language"} << fromWelcome;
    }

    void welcomeButtonLeadsOn()
    {
        QFETCH(int, page);
        QFETCH(bool, welcomeFinished);
        QFETCH(int, animatesTo);
        QFETCH(QStringList, stack);
        QFETCH(QVariantMap, arguments);

        PageFixture screens;
        QVERIFY(screens.startWithoutChain());
        // Stored before the route opens, so the controller is created with the welcome already
        // finished.
        if (welcomeFinished)
            GlobalDataSp::putIsAppInit();
        auto *welcome = screens.openRoute<WelcomeController>(u"/WelcomePage"_s);
        // A whole position counts as settled, which puts the controller on the wanted page without
        // a swipe.
        welcome->pageControllerHandle(page);
        // The spy is attached after the page is set, so it counts only what the button press
        // emits.
        QSignalSpy animated(welcome, &WelcomeController::animateToPage);

        welcome->startBtnAction();
        QCOMPARE(animated.size(), animatesTo < 0 ? 0 : 1);
        // The signal's argument is read only when one is expected, because indexing an empty spy
        // would abort the run. From page 0 the single signal must carry 1.
        if (animatesTo >= 0)
            QCOMPARE(animated.at(0).at(0).toInt(), animatesTo);
        QCOMPARE(screens.navigator().stack(), stack);
        QCOMPARE(screens.navigator().arguments(), arguments);
        // Reaching the last page stores that the welcome pages were seen.
        QCOMPARE(GlobalDataSp::getIsAppInit(), welcomeFinished || page == 2);
    }

    void choiceRowsOpenTheirScreens_data()
    {
        QTest::addColumn<int>("drawer");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("isFromSetting");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QVariantMap>("arguments");
        QTest::addColumn<bool>("fromGuide");

        // In drawer 1 the row number matches the import type: row 0 passes 0 and row 1 passes 1.
        const QVariantMap words{{u"importType"_s, 0}};
        const QVariantMap key{{u"importType"_s, 1}};
        QTest::newRow("new wallet") << 0 << 0 << false << "/walletCreate" << QVariantMap{} << true;
        QTest::newRow("new wallet from the wallet list") << 0 << 0 << true << "/walletCreate" << QVariantMap{} << false;
        QTest::newRow("watch-only") << 0 << 1 << false << "/walletObserve" << QVariantMap{} << false;
        // Of the rows opened from the wallet list, only watch-only passes isFromSetting on to its
        // screen; the others show their origin through the session flag alone.
        QTest::newRow("watch-only from the wallet list")
            << 0 << 1 << true << "/walletObserve" << QVariantMap{{u"isFromSetting"_s, true}} << false;
        QTest::newRow("words") << 1 << 0 << false << "/walletImport" << words << true;
        QTest::newRow("private key") << 1 << 1 << false << "/walletImport" << key << true;
        QTest::newRow("private key from the wallet list") << 1 << 1 << true << "/walletImport" << key << false;
        QTest::newRow("data file") << 2 << 0 << false << "/walletImportData" << QVariantMap{} << false;
        QTest::newRow("JSON text") << 2 << 1 << false << "/walletImportJson" << QVariantMap{} << true;
        QTest::newRow("JSON file") << 2 << 2 << false << "/walletImportJsonFile" << QVariantMap{} << true;
    }

    void choiceRowsOpenTheirScreens()
    {
        QFETCH(int, drawer);
        QFETCH(int, row);
        QFETCH(bool, isFromSetting);
        QFETCH(QString, route);
        QFETCH(QVariantMap, arguments);
        QFETCH(bool, fromGuide);

        PageFixture screens;
        QVERIFY(screens.startWithoutChain());
        auto *choice = screens.openRoute<GuideSelectController>(u"/guideSelect"_s);
        QVERIFY(choice);
        // The flag starts as the opposite of the expected value, so a choice that forgot to write
        // it would fail. "new wallet" expects true and therefore starts from false.
        Session::instance()->setIsFromGuide(!fromGuide);
        QVERIFY(choice->choose(drawer, row, isFromSetting));
        QCOMPARE(screens.navigator().current(), route);
        QCOMPARE(screens.navigator().arguments(), arguments);
        QCOMPARE(Session::instance()->isFromGuide(), fromGuide);
        // Only the data-file row leaves its drawer open.
        const auto *rows = qobject_cast<RecordListModelBase *>(choice->drawerRows(drawer));
        // The cast gives null for another model type; stopping here keeps the next checks from
        // dereferencing it.
        QVERIFY(rows);
        QCOMPARE(rows->shown(row, "closesDrawer").toBool(), !(drawer == 2 && row == 0));
        QVERIFY(!rows->shown(row, "titleKey").toString().isEmpty());
        // Drawers are numbered 0 to 2, and a number beyond them must give null.
        QVERIFY(!choice->drawerRows(3));
        // The drawers' lists stay the controller's while QML shows them.
        QVERIFY(qmlLeavesReturnedObject(choice, u"controller.drawerRows(%1)"_s.arg(drawer)));
        // The same screen twice in a row opens once.
        QVERIFY(!choice->choose(drawer, row, isFromSetting));
    }

    // Back from a wallet screen: no wallet is deleted, backed up or not; the
    // selected one is current and the only one selected.
    void comingBackKeepsEveryWallet_data()
    {
        QTest::addColumn<QStringList>("selected");   // of A (backed up), B (words never confirmed), C
        QTest::addColumn<QString>("current");        // "" the blank record

        QTest::newRow("the unconfirmed one selected") << QStringList{"B"} << "B";
        QTest::newRow("two selected: the first stored stays") << QStringList{"A", "C"} << "A";
        QTest::newRow("none selected") << QStringList{} << "";
    }

    void comingBackKeepsEveryWallet()
    {
        QFETCH(QStringList, selected);
        QFETCH(QString, current);

        PageFixture screens;
        QVERIFY(screens.startWithoutChain());
        DBUtil &db = DBUtil::instance();
        QList<CreateWalletEntity> wallets;
        for (const QString &name : {u"A"_s, u"B"_s, u"C"_s}) {
            // The list still lacks the new wallet here, so its size gives 0, 1 and 2 and the three
            // wallets get distinct values.
            CreateWalletEntity wallet = makeWallet(u"N"_s + name, u"17000000%1"_s.arg(wallets.size()));
            wallet.name = name;
            wallet.isBackUp = name != u"B";
            wallet.isSelect = selected.contains(name);
            wallets << wallet;
        }
        VERIFY_STORED(db.batchPutAllWalletEntity(wallets));

        auto *choice = screens.openRoute<GuideSelectController>(u"/guideSelect"_s);
        // Opens the wallet creation screen on top of the choice, so that the step back returns to
        // the same choice screen.
        QVERIFY(choice->choose(0, 0, false));
        screens.navigator().back();
        // Retries while events are processed, since the current wallet may be updated after back()
        // has returned.
        QTRY_COMPARE(Config::currentWalletEntity().name, current);

        // The listing runs in reverse of the stored order, and all three names must be there, B
        // without a backup included.
        QCOMPARE(columnOf(STORED(db.findAllCreateWalletEntity()), &CreateWalletEntity::name),
                 (QList<QString>{"C", "B", "A"}));
        // Storage must agree with the current wallet: when A and C start selected, C has to lose
        // its mark and only A remains.
        QCOMPARE(columnOf(STORED(db.getCreateWalletSelected()), &CreateWalletEntity::name),
                 current.isEmpty() ? QList<QString>{} : QList<QString>{current});
        QCOMPARE(Config::currentWalletEntity().isSelect, !current.isEmpty());
        // With nothing selected the current record is a blank one, recognised by its empty name
        // and wallet type 1.
        if (current.isEmpty())
            QCOMPARE(Config::currentWalletEntity().walletType, 1);
    }

    void networkPromptOnlyWhileNoneWasChosen_data()
    {
        QTest::addColumn<bool>("netSelected");
        QTest::addColumn<bool>("closedFirst");
        QTest::addColumn<int>("prompts");

        QTest::newRow("never chosen") << false << false << 1;
        QTest::newRow("chosen before") << true << false << 0;
        // No network was chosen here either, so only the closing of the screen can account for the
        // missing prompt.
        QTest::newRow("screen already gone") << false << true << 0;
    }

    void networkPromptOnlyWhileNoneWasChosen()
    {
        QFETCH(bool, netSelected);
        QFETCH(bool, closedFirst);
        QFETCH(int, prompts);

        PageFixture screens;
        QVERIFY(screens.startWithoutChain());
        if (netSelected)
            GlobalDataSp::putIsNetSelected();
        auto *choice = screens.openRoute<GuideSelectController>(u"/guideSelect"_s);
        // Attached before the first frame is reported, as a spy records only signals emitted after
        // its creation.
        QSignalSpy prompted(choice, &GuideSelectController::netSelectRequested);
        if (closedFirst) {
            // The first frame comes after the screen was closed, before it is gone.
            bool shown = false;
            // Closing is the one moment when the controller has left its route but can still be
            // called. The pointer is compared because the registry announces other controllers
            // too, and using the controller as context drops the connection when it is destroyed.
            connect(&screens.registry, &ControllerRegistry::controllerClosed, choice,
                    [choice, &shown](const QString &, PageController *closed) {
                        if (closed == choice) {
                            choice->firstFrameShown();
                            shown = true;
                        }
                    });
            screens.navigator().replaceAll(u"/mainHome"_s);
            // Lets the closing run while the local flag, which the lambda holds by reference, is
            // still in scope.
            PageFixture::settle();
            // Without this check, zero prompts could simply mean that the first frame was never
            // reported.
            QVERIFY(shown);
        } else {
            choice->firstFrameShown();
        }
        // The spy is an object of its own, so its count can be read even after the controller is
        // gone.
        QCOMPARE(prompted.size(), prompts);
    }
};

// The moc include that follows is needed because the Q_OBJECT class is declared in a .cpp; it
// supplies the meta-object through which Qt Test finds the slots.
QTEST_MAIN(tst_GuideControllers)
#include "tst_guide_controllers.moc"
