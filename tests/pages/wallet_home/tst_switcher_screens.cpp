// The wallet switcher's two screens on the application's pages: the list
// that Profile's "Manage wallets" opens and the home's sheet. Each shows the
// stored wallets whichever of them opens first, after the other was closed,
// and after a wallet was restored from the sheet's "+".

#include "pages/page_fixture.h"
#include "pages/guide/guide_select_controller.h"
#include "pages/main/main_controller.h"
#include "pages/restore_steps.h"
#include "pages/setting/mine_controller.h"
#include "pages/wallet_create/password_create_controller.h"
#include "pages/wallet_home/wallet_home_controller.h"
#include "pages/wallet_home/wallet_select_controller.h"
#include "pages/wallet_import/wallet_import_controller.h"

#include <QQuickItem>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

class tst_SwitcherScreens : public QObject
{
    Q_OBJECT

    PageFixture m_app;
    Navigator &navigator() { return m_app.navigator(); }

    MainController *main() { return qobject_cast<MainController *>(navigator().topPage()->property("controller").value<QObject *>()); }
    QObject *tab(int index) { return m_main ? m_main->tabController(index) : nullptr; }

    // The visual item of that name at or under the item (Repeater
    // delegates are visual children only).
    static QQuickItem *itemNamed(QQuickItem *item, const QString &name)
    {
        if (!item || item->objectName() == name)
            return item;
        for (QQuickItem *child : item->childItems()) {
            if (QQuickItem *found = itemNamed(child, name))
                return found;
        }
        return nullptr;
    }

    // What a switcher screen (the list page or the sheet) shows: its group
    // tabs, then per tab the names on its cards, as "Group: name, name".
    static QStringList shown(QObject *screen)
    {
        auto *controller = screen ? screen->property("controller").value<WalletSelectController *>() : nullptr;
        if (!controller)
            return {u"no controller"_s};
        QStringList groups;
        for (int tab = 0; tab < controller->groupNames().size(); ++tab) {
            QStringList names;
            for (const WalletCardRow &card : controller->cardsOf(tab))
                names << card.name;
            // The page's own list of the tab holds as many cards.
            const QQuickItem *list = itemNamed(qobject_cast<QQuickItem *>(screen), u"walletList"_s + QString::number(tab));
            if (!list || list->property("count").toInt() != names.size())
                names << u"(the page's list differs)"_s;
            groups << controller->groupNames().at(tab) + u": "_s + names.join(u", "_s);
        }
        return groups;
    }

    // The sheet on top, once it came; null when it did not.
    QObject *sheet()
    {
        const bool came = QTest::qWaitFor([this] {
            QObject *top = navigator().topPage();
            return top && top->findChild<QObject *>(u"sheetBox"_s);
        }, 3000);
        return came ? navigator().topPage() : nullptr;
    }

    static bool tap(QObject *screen, const QString &name)
    {
        QObject *button = screen ? screen->findChild<QObject *>(name) : nullptr;
        return button && QMetaObject::invokeMethod(button, "tap");
    }

    // The wallet restored from these words through the restore form and the
    // password page, as a user does.
    void restore(const QString &words, const QString &name)
    {
        QVERIFY(m_app.waitFor(u"/guideSelect"_s));
        PageFixture::settle();
        auto *choice = m_app.controller<GuideSelectController>();
        QVERIFY(choice);
        QVERIFY(choice->choose(GuideSelectController::RestoreDrawer, 0, true));   // by its words
        QVERIFY(m_app.waitFor(u"/walletImport"_s));
        const auto finished = restoreThroughPassword(m_app, words, name);
        QVERIFY(finished);
        QVERIFY(QTest::qWaitFor([&] {
            m_app.clock.advance(PasswordCreateController::LeaveDelayMs);
            return !finished->isEmpty();
        }, 10000));
    }

    QPointer<MainController> m_main;
    const QStringList m_stored{u"Default: Savings"_s, u"Team A: Spare"_s, u"Batch: Batch 2, Batch 1"_s};

private slots:
    void initTestCase()
    {
        QVERIFY(m_app.startWithoutChain());
        GlobalDataSp::putIsNetSelected();   // no network prompt over the pages
        m_app.useQmlPages();
    }

    // Each test: three groups with four wallets, "Savings" selected, and a
    // fresh main page whose switcher was never opened.
    void init()
    {
        QVERIFY(m_app.clearWallets());
        m_app.addWallet({.name = u"Savings"_s});
        m_app.addWallet({.name = u"Spare"_s, .group = u"Team A"_s, .select = false});
        m_app.addWallet({.name = u"Batch 1"_s, .group = u"Batch"_s, .select = false});
        m_app.addWallet({.name = u"Batch 2"_s, .group = u"Batch"_s, .select = false});
        QVERIFY(navigator().replaceAll(u"/mainHome"_s));
        PageFixture::settle();
        m_main = main();
        QVERIFY(m_main);
    }

    // "Manage wallets" first, then the home's sheet, then the list again.
    void listBeforeSheet()
    {
        auto *mine = qobject_cast<MineController *>(tab(3));
        QVERIFY(mine);
        mine->manageWallets();
        QCOMPARE(navigator().current(), u"/walletSelect"_s);
        PageFixture::settle();
        QCOMPARE(shown(navigator().topPage()), m_stored);
        QCOMPARE(navigator().topPage()->findChild<QObject *>(u"switcherTitle"_s)->property("text").toString(),
                 Translator::instance().translate(u"wallet_manage"_s));

        navigator().back();
        PageFixture::settle();
        qobject_cast<WalletHomeController *>(tab(MainController::WalletTab))->openWalletSelect();
        QObject *sheet = this->sheet();
        QVERIFY2(sheet, "the home's switcher button opened no sheet");
        QCOMPARE(shown(sheet), m_stored);
        QCOMPARE(sheet->findChild<QObject *>(u"switcherTitle"_s)->property("text").toString(), Translator::instance().translate(u"wallet_select"_s));
        QVERIFY(tap(sheet, u"closeButton"_s));
        QTRY_COMPARE(navigator().stack(), QStringList{u"/mainHome"_s});
        PageFixture::settle();

        mine->manageWallets();
        QCOMPARE(navigator().current(), u"/walletSelect"_s);
        PageFixture::settle();
        QCOMPARE(shown(navigator().topPage()), m_stored);
    }

    // The sheet first, then the list after the sheet was closed.
    void sheetBeforeList()
    {
        qobject_cast<WalletHomeController *>(tab(MainController::WalletTab))->openWalletSelect();
        QObject *sheet = this->sheet();
        QVERIFY(sheet);
        QCOMPARE(shown(sheet), m_stored);
        QVERIFY(tap(sheet, u"closeButton"_s));
        QTRY_COMPARE(navigator().stack(), QStringList{u"/mainHome"_s});
        PageFixture::settle();

        qobject_cast<MineController *>(tab(3))->manageWallets();
        QCOMPARE(navigator().current(), u"/walletSelect"_s);
        PageFixture::settle();
        QCOMPARE(shown(navigator().topPage()), m_stored);
    }

    // A wallet restored from the sheet's "+": the new main page brings the
    // sheet back, once, with the restored wallet in its group, and its close
    // button closes it. Both orders before it.
    void sheetAfterRestoreFromItsAdd_data()
    {
        QTest::addColumn<bool>("listFirst");
        QTest::newRow("sheet only") << false;
        QTest::newRow("after the list") << true;
    }

    void sheetAfterRestoreFromItsAdd()
    {
        QFETCH(bool, listFirst);
        if (listFirst) {
            qobject_cast<MineController *>(tab(3))->manageWallets();
            PageFixture::settle();
            QCOMPARE(shown(navigator().topPage()), m_stored);
            navigator().back();
            PageFixture::settle();
        }
        qobject_cast<WalletHomeController *>(tab(MainController::WalletTab))->openWalletSelect();
        QObject *sheet = this->sheet();
        QVERIFY(sheet);
        QVERIFY(tap(sheet, u"addButton"_s));
        restore(CoreFixture::kMnemonic, u"Restored"_s);

        // The main page again, and 100 ms later the sheet over it.
        QVERIFY(m_app.waitFor(u"/mainHome"_s));
        m_main = main();
        m_app.clock.advance(100);
        sheet = this->sheet();
        QVERIFY2(sheet, "no sheet after the restore");
        PageFixture::settle();
        QCOMPARE(navigator().stack(), (QStringList{u"/mainHome"_s, QString()}));   // one sheet
        QCOMPARE(shown(sheet), (QStringList{u"Default: Restored, Savings"_s, m_stored.at(1), m_stored.at(2)}));
        QVERIFY(tap(sheet, u"closeButton"_s));
        QTRY_COMPARE(navigator().stack(), QStringList{u"/mainHome"_s});
        PageFixture::settle();
        QCOMPARE(navigator().stack(), QStringList{u"/mainHome"_s});
    }
};

QTEST_MAIN(tst_SwitcherScreens)

#include "tst_switcher_screens.moc"
