// The discover hub: every entry opens its screen (the full-node application
// and the consensus family only on their own instances, else a toast), the
// search field and the scan icon, the banners for each locale and after a
// language switch, and the transfer list a deployment's pending row opens.

#include "net/models/get_tx_list_content.h"
#include "pages/discover/discover_controller.h"
#include "pages/page_fixture.h"
#include "pages/token/token_deploy_controller.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

// Drives the discover hub through its controller and judges it by what the navigator and the toast
// list hold afterwards. One page fixture serves all tests and is renewed before each, so every
// test opens the hub itself and adds a wallet or stored instances only where it needs them. The
// current instance comes from the shared session, which tests set directly to choose between a
// screen and a toast. The last test goes further: it leaves the deployment form with a result and
// follows the hub to the transfer list.
InstanceListEntity instanceOf(const QString &symbol)
{
    InstanceListEntity instance;
    instance.symbol = symbol;
    // The match is exact in case: "CF" gives 28 and "FNC" gives 4, while "fnc" falls through to 1
    // and keeps its lower-case symbol.
    instance.instanceId = symbol == u"CF"_s ? 28 : symbol == u"FNC"_s ? 4 : 1;
    return instance;
}

// Translates in the language current at the call, so expected toasts match only while the language
// stays the one the hub used.
QString text(const QString &key)
{
    return Translator::instance().translate(key);
}

}

class tst_DiscoverController : public QObject
{
    Q_OBJECT

    PageFixture f;

    // The tests count on the hub being the only page on the stack after this: they compare the
    // whole stack with "/discover" plus what was opened.
    DiscoverController *openHub()
    {
        return f.openRoute<DiscoverController>(u"/discover"_s);
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(f.start(&error), qPrintable(error));
    }

    void init()
    {
        QVERIFY(f.renew());
        // The language outlives a test (the banner switch leaves Japanese behind), so each one
        // starts again from language 1.
        Translator::instance().applyLanguage(1);
        f.notifier.toasts.clear();
    }

    // What each entry does, on the instance the tap finds current.
    void entriesOpenTheirScreens_data()
    {
        // Each row fills either the route or the toast key, never both; the empty one means that
        // nothing of that sort may happen.
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("instance");
        QTest::addColumn<QString>("route");   // empty: nothing opens
        QTest::addColumn<QString>("toastKey");

        using E = DiscoverController;
        QTest::newRow("node voting") << int(E::NodeVoting) << "TOVC" << "/nodeVoting" << "";
        QTest::newRow("full node on TOVC") << int(E::FullNode) << "TOVC" << "" << "operate_in_fnc";
        QTest::newRow("full node on CF") << int(E::FullNode) << "CF" << "" << "operate_in_fnc";
        // Lower case doesn't count as the full-node instance: the symbol has to be "FNC".
        QTest::newRow("full node on fnc") << int(E::FullNode) << "fnc" << "" << "operate_in_fnc";
        QTest::newRow("full node on FNC") << int(E::FullNode) << "FNC" << "/applyFullNodeFirst" << "";
        QTest::newRow("cross instance") << int(E::CrossInstance) << "TOVC" << "/crossNode" << "";
        QTest::newRow("family on TOVC") << int(E::ConsensusFamily) << "TOVC" << "" << "operate_in_cf";
        QTest::newRow("family on FNC") << int(E::ConsensusFamily) << "FNC" << "" << "operate_in_cf";
        QTest::newRow("family on CF") << int(E::ConsensusFamily) << "CF" << "/chainHomology" << "";
        QTest::newRow("free lock") << int(E::FreeLock) << "TOVC" << "/lockPosition" << "";
        QTest::newRow("deploy token") << int(E::DeployToken) << "TOVC" << "/tokenDeploy" << "";
        QTest::newRow("node list") << int(E::NodeList) << "TOVC" << "/nodeList" << "";
        QTest::newRow("TovScan") << int(E::TovScan) << "TOVC" << "/tovData" << "";
        QTest::newRow("TOV DNS") << int(E::TovDns) << "TOVC" << "" << "coming_soon";
        QTest::newRow("TOV DFS") << int(E::TovDfs) << "TOVC" << "" << "coming_soon";
    }

    void entriesOpenTheirScreens()
    {
        QFETCH(int, entry);
        QFETCH(QString, instance);
        QFETCH(QString, route);
        QFETCH(QString, toastKey);

        f.addWallet({.name = u"Hub"_s});
        auto *hub = openHub();
        QVERIFY(hub);
        // Set after the hub is open, because the entry goes by the session's instance at the tap.
        // For "family on FNC" the stack stays at the hub alone and the toast is operate_in_cf.
        Session::instance()->setInstance(instanceOf(instance));
        hub->openEntry(entry);

        const QStringList expected = route.isEmpty() ? QStringList{u"/discover"_s}
                                                     : QStringList{u"/discover"_s, route};
        QCOMPARE(f.navigator().stack(), expected);
        // The deployment form is the one screen here that is opened with an argument; the others
        // must get none.
        const QVariantMap arguments = route == u"/tokenDeploy"_s ? QVariantMap{{u"fromWalletMainPage"_s, true}}
                                                                 : QVariantMap{};
        if (!route.isEmpty())
            QCOMPARE(f.navigator().arguments(), arguments);
        // The whole list is compared, so an entry that opens its screen must also stay silent.
        QCOMPARE(f.notifier.toasts, toastKey.isEmpty() ? QStringList{} : QStringList{text(toastKey)});
    }

    // The instance is read at the tap, not when the hub opened.
    void instanceIsReadAtTheTap()
    {
        f.addWallet({.name = u"Hub"_s});
        Session::instance()->setInstance(instanceOf(u"TOVC"_s));
        auto *hub = openHub();
        // Changed while the hub is open: had it kept TOVC from its opening, the tap would toast
        // and the current route would still be "/discover".
        Session::instance()->setInstance(instanceOf(u"FNC"_s));
        hub->openEntry(DiscoverController::FullNode);
        QCOMPARE(f.navigator().current(), u"/applyFullNodeFirst"_s);
    }

    void searchOpensTheUrlEntryAndScanOnlyToasts()
    {
        auto *hub = openHub();
        hub->scan();
        // Checked before the search is opened, since that adds a page of its own to the stack.
        QCOMPARE(f.navigator().stack(), QStringList{u"/discover"_s});
        QCOMPARE(f.notifier.toasts, QStringList{text(u"feature_limited"_s)});
        hub->openSearch();
        QCOMPARE(f.navigator().stack(), (QStringList{u"/discover"_s, u"/netSearch"_s}));
        QCOMPARE(f.navigator().arguments(), QVariantMap{});
    }

    void entryRowsNameTheirTexts()
    {
        auto *hub = openHub();
        const RecordListModel<int> &rows = hub->entryRows();
        QCOMPARE(rows.count(), 10);
        // The entry's enum value serves as the row number, so the order of the rows and that of
        // the enum must stay the same.
        QCOMPARE(rows.shown(DiscoverController::DeployToken, "titleKey").toString(), u"deploy_token"_s);
        QCOMPARE(rows.shown(DiscoverController::DeployToken, "descriptionKey").toString(), u"deploy_token_desc"_s);
        QCOMPARE(rows.shown(DiscoverController::TovScan, "descriptionKey").toString(), u"node_voting_desc_four"_s);
        for (int row = 0; row < rows.count(); ++row) {
            const QString icon = rows.shown(row, "iconPath").toString();
            // Icon paths are relative to ":/assets/"; a picture left out of the resources fails
            // here under its own name.
            QVERIFY2(QFile::exists(u":/assets/"_s + icon), qPrintable(icon));
        }
    }

    // Each of the five locales shows banners in its own language; any other
    // locale shows the English ones, never another language's. The third
    // picture carries no words and is the same for all.
    void bannersFollowTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");   // the pictures' suffix; empty: simplified Chinese

        QTest::newRow("English") << "en_US" << "_en";
        QTest::newRow("simplified Chinese") << "zh_CN" << "";
        QTest::newRow("traditional Chinese") << "zh_HK" << "_hk";
        QTest::newRow("Japanese") << "ja_JP" << "_ja";
        QTest::newRow("Korean") << "ko_KR" << "_ko";
        QTest::newRow("Taiwan") << "zh_TW" << "_hk";
        QTest::newRow("Chinese without a country") << "zh" << "";
        // An empty locale counts as simplified Chinese, not as one of the others that fall back to
        // English.
        QTest::newRow("no locale") << "" << "";
        QTest::newRow("Japanese without a country") << "ja" << "_ja";
        QTest::newRow("German") << "de_DE" << "_en";
        QTest::newRow("English elsewhere") << "en_GB" << "_en";
        QTest::newRow("withdrawn Burma") << "my_BU" << "_en";
    }

    void bannersFollowTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, language);

        const QStringList banners = DiscoverController::bannersFor(locale);
        // For "zh_TW" the suffix is "_hk", which gives banner_hk.svg, banner_second_hk.svg and the
        // unsuffixed banner_third.svg.
        QCOMPARE(banners, (QStringList{u"images/banner%1.svg"_s.arg(language),
                                       u"images/banner_second%1.svg"_s.arg(language), u"images/banner_third.svg"_s}));
        for (const QString &banner : banners)
            QVERIFY2(QFile::exists(u":/assets/"_s + banner), qPrintable(banner));
    }

    // A language switch made while the hub is open replaces its banners.
    void bannersFollowALanguageSwitch()
    {
        auto *hub = openHub();
        QCOMPARE(hub->bannerList().constFirst(), u"images/banner_en.svg"_s);
        // Attached after the hub has opened, so it counts only the two switches below, one signal
        // for each.
        QSignalSpy changed(hub, &DiscoverController::bannerListChanged);
        Translator::instance().applyLanguage(3);   // traditional Chinese
        QCOMPARE(hub->bannerList().constFirst(), u"images/banner_hk.svg"_s);
        Translator::instance().applyLanguage(4);   // Japanese
        QCOMPARE(hub->bannerList().constFirst(), u"images/banner_ja.svg"_s);
        QCOMPARE(changed.size(), 2);
    }

    // The deployment's pending row opens the transfer list of the form's
    // asset row of instance 1, on instance 0; without such a row, or
    // without a row handed back, nothing opens.
    void deploymentResultOpensTheTransferList_data()
    {
        QTest::addColumn<bool>("instancesStored");
        QTest::addColumn<bool>("pendingRow");
        QTest::addColumn<bool>("opens");

        QTest::newRow("pending row, TOVC row of instance 1") << true << true << true;
        QTest::newRow("no asset row of instance 1") << false << true << false;
        QTest::newRow("left without a row") << true << false << false;
    }

    void deploymentResultOpensTheTransferList()
    {
        QFETCH(bool, instancesStored);
        QFETCH(bool, pendingRow);
        QFETCH(bool, opens);

        f.addWallet({.name = u"Deployer"_s});
        // The renewed store has no asset row for instance 1 unless it is added here; that is what
        // the second row of the table relies on.
        if (instancesStored)
            QVERIFY(PageFixture::storeInstances());
        auto *hub = openHub();
        hub->openEntry(DiscoverController::DeployToken);
        QCOMPARE(f.navigator().current(), u"/tokenDeploy"_s);
        auto *form = f.controller<TokenDeployController>();
        QVERIFY(form);
        // The form is left only once its balance is in, so that the result is handed back from a
        // form that has finished loading.
        QTRY_VERIFY(form->isBalanceLoaded());

        const GetTxListContent pending = GetTxListContent::fromFields({.hash = u"0xdeploy"_s});
        // The value given to back() is the form's result for the hub; an empty QVariant stands for
        // leaving without deploying.
        f.navigator().back(pendingRow ? QVariant::fromValue(pending) : QVariant());
        if (!opens) {
            QTRY_COMPARE(f.navigator().stack(), QStringList{u"/discover"_s});
            return;
        }
        // Polled, because the hub opens the list in answer to the result and need not have done so
        // when back() returns.
        QTRY_COMPARE(f.navigator().current(), u"/walletTransaction"_s);
        const QVariantMap arguments = f.navigator().arguments();
        // Two instance ids travel together: the model is the asset row of instance 1, while the
        // separate instanceId argument is 0. The pending row goes along under confirmingTxItem and
        // is recognised by its hash.
        QCOMPARE(WalletListItem::fromVariantMap(arguments.value(u"model"_s).toMap()).instanceId, 1);
        QCOMPARE(WalletListItem::fromVariantMap(arguments.value(u"model"_s).toMap()).symbol, u"TOVC"_s);
        QCOMPARE(arguments.value(u"confirmingTxItem"_s).value<GetTxListContent>().hash, pending.hash);
        QCOMPARE(arguments.value(u"instanceId"_s).toLongLong(), 0);
        QCOMPARE(arguments.value(u"fromWalletMainPage"_s), QVariant(true));
        QCOMPARE(arguments.value(u"fromWalletCrossPage"_s), QVariant(true));
    }
};

QTEST_MAIN(tst_DiscoverController)
#include "tst_discover_controller.moc"
