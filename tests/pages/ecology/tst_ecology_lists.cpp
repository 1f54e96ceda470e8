// The module list and the recents screen against the local chain: what a
// module answer fills (empty, null, wrong-kind, failing), which addresses
// open what, one recent row per DApp, and the favourite marks as stored.

#include "app/global_data_sp.h"
#include "pages/ecology/wallet_ecology_hot_more_controller.h"
#include "pages/ecology/wallet_ecology_recent_controller.h"
#include "pages/ecology/catalogue_fixture.h"

#include <QAbstractItemModel>

using namespace Qt::StringLiterals;

namespace {

// Drives two controllers through the navigator's real routes and judges them by their properties,
// the current route, the toasts and the rows in the store. A module test sets the local chain's
// answer for this path, opens the page, waits for the load to end and then opens entries by index.
// A recents test puts its rows into the store first and then opens the screen. The order matters
// in both, because a page shows what it finds when it opens. The fixture is shared by all tests
// and renewed before each one.
const QString kModule = u"/api/v1/dappModule/dappList"_s;

// The description mixes paragraph tags, a line feed and a break tag, so a test can see whether the
// store keeps it unchanged.
Json item(qint64 id, const std::string &url)
{
    return {{"id", id}, {"name", "DApp"}, {"descText", "<p>a</p>\n<p>b</p><br/>"}, {"dappUrl", url}};
}

// Only builds the record; the caller has to put it into the store. The name carries the id, as in
// "DApp 12", which the favourites test uses to recognise a copied row.
EcologyRecentEntity storedRecent(qint64 dappId, const QString &url)
{
    EcologyRecentEntity recent;
    recent.dappId = dappId;
    recent.categoryId = 7;
    recent.categoryName = u"Featured"_s;
    recent.name = u"DApp %1"_s.arg(dappId);
    recent.descText = u"<p>kept</p>"_s;
    recent.dappUrl = url;
    return recent;
}

}

class tst_EcologyLists : public QObject
{
    Q_OBJECT

    CatalogueFixture f;

    void answerModule(const Json &data)
    {
        // The answer is chosen by the request's dappModuleId, but no case is listed, so the
        // default is given whichever module is asked for.
        QVERIFY(f.answer(kModule, {{"$by", "dappModuleId"}, {"cases", Json::object()}, {"default", data}}));
    }

    // Returns once loading has ended, whether it succeeded or not, so callers can read the rows or
    // loadFailed at once. Null means that the route gave no such controller or that the load was
    // still running after ten seconds.
    WalletEcologyHotMoreController *openModule(const QVariantMap &arguments)
    {
        auto *module = f.openRoute<WalletEcologyHotMoreController>(u"/wallerEcologyHotMorePage"_s, arguments);
        // The wait keeps the event loop running, without which the chain's reply could not arrive.
        if (module && !QTest::qWaitFor([module] { return !module->loading(); }, 10000))
            return nullptr;
        return module;
    }

    // Reads the store and not a controller's list, so the tests see what was really written.
    QList<EcologyRecentEntity> recents() const { return *DBUtil::instance().getAllEcologyDappRecentEntity(); }
    static QString text(const char *key) { return CatalogueFixture::text(key); }

private slots:
    void initTestCase() { QVERIFY(f.startWithChain()); }
    void init() { QVERIFY(f.renewForTest()); }

    void asksForTheModuleOfItsArgument_data()
    {
        QTest::addColumn<QVariantMap>("arguments");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("name");

        // No answer is set in this test, so the name comes from the chain's own directory.
        QTest::newRow("module 7") << QVariantMap{{u"id"_s, 7}} << u"7"_s << u"Featured"_s;
        // Without an argument the page still sends a request, for module 0, and ends up with an
        // empty name.
        QTest::newRow("no id") << QVariantMap() << u"0"_s << QString();
    }

    void asksForTheModuleOfItsArgument()
    {
        QFETCH(QVariantMap, arguments);
        QFETCH(QString, asked);
        QFETCH(QString, name);

        // Requests recorded before this point would otherwise be searched as well.
        f.chain.clearRequests();
        auto *module = openModule(arguments);
        QVERIFY(module);
        QString target;
        // Other paths are skipped, and if several requests match, the last one is kept.
        for (const Json &request : f.chain.requests())
            if (request.value("path", "") == kModule.toStdString())
                target = QString::fromStdString(request.value("target", ""));
        // The id must be followed by an ampersand or end the target; a plain search for 7 would
        // also accept 70.
        QVERIFY2(target.contains(u"dappModuleId="_s + asked + u'&') || target.endsWith(u"dappModuleId="_s + asked),
                 qPrintable(target));
        QCOMPARE(module->name(), name);
    }

    void moduleAnswers_data()
    {
        // The text is the module itself, without the data member around it that the entities' own
        // tests write out.
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("failed");

        QTest::newRow("no dapps") << u"{\"id\": 7, \"name\": \"Empty\", \"descText\": \"d\", \"dappList\": []}"_s
                                  << u"Empty"_s << 0 << false;
        // A null module is an empty page, not a failed load.
        QTest::newRow("null module") << u"null"_s << QString() << 0 << false;
        QTest::newRow("null members") << u"{\"name\": null, \"dappList\": null}"_s << QString() << 0 << false;
        // The first row's id is text, so that row is dropped and the one with id 2 remains.
        QTest::newRow("a wrong-kind row")
                << u"{\"name\": \"M\", \"dappList\": [{\"id\": \"1\"}, {\"id\": 2, \"dappUrl\": \"https://a.example\"}]}"_s
                << u"M"_s << 1 << false;
        // A wrong kind outside the DApp rows makes the answer unreadable, and the page reports
        // that as a failed load.
        QTest::newRow("wrong-kind name") << u"{\"name\": 5}"_s << QString() << 0 << true;
    }

    void moduleAnswers()
    {
        QFETCH(QString, json);
        QFETCH(QString, name);
        QFETCH(int, rows);
        QFETCH(bool, failed);

        answerModule(Json::parse(json.toStdString()));
        auto *module = openModule({{u"id"_s, 7}});
        QVERIFY(module);
        QCOMPARE(module->name(), name);
        QCOMPARE(module->dappList().size(), rows);
        QCOMPARE(module->loadFailed(), failed);
    }

    void failingLoadOffersARetry()
    {
        // The fault is limited to one request: the first load uses it up, and the retry gets the
        // normal answer.
        f.chain.fault(kModule, u"http500"_s, {{"times", 1}});
        auto *module = openModule({{u"id"_s, 7}});
        QVERIFY(module);
        QVERIFY(module->loadFailed());
        module->retry();
        QTRY_VERIFY_WITH_TIMEOUT(!module->loading(), 10000);
        QVERIFY(!module->loadFailed());
        // Comes from the chain's own directory, which has one DApp for module 7 when no answer is
        // set.
        QCOMPARE(module->dappList().size(), 1);
    }

    // The module list knows three app links; the others are refused, as is
    // any address that is not a web one.
    void moduleAddresses_data()
    {
        QTest::addColumn<QString>("address");
        // An empty route stands for a refusal.
        QTest::addColumn<QString>("route");
        // Only the web address leaves a recent row; app links that open a native screen count as
        // 0, as refused addresses do.
        QTest::addColumn<int>("recentRows");

        QTest::newRow("explorer") << u"tov://app/tovscan"_s << u"/walletEcologyTovScanPage"_s << 0;
        QTest::newRow("cross") << u"tov://app/cross"_s << u"/crossNode"_s << 0;
        QTest::newRow("vote") << u"tov://app/vote"_s << u"/nodeVoting"_s << 0;
        QTest::newRow("full node") << u"tov://app/fullnode"_s << QString() << 0;
        QTest::newRow("web") << u"https://b.example"_s << u"/web_view"_s << 1;
        QTest::newRow("local file") << u"file:///tmp/x"_s << QString() << 0;
    }

    void moduleAddresses()
    {
        QFETCH(QString, address);
        QFETCH(QString, route);
        QFETCH(int, recentRows);

        // The list holds a single DApp, so index 0 below is the address under test.
        answerModule({{"id", 7}, {"name", "Featured"}, {"dappList", Json::array({item(21, address.toStdString())})}});
        auto *module = openModule({{u"id"_s, 7}});
        QVERIFY(module);
        module->openEntry(0);
        // A refusal leaves the page where it was and shows one toast. The whole list of toasts is
        // compared, so a second message would fail the test as well.
        if (route.isEmpty()) {
            QCOMPARE(f.navigator().current(), u"/wallerEcologyHotMorePage"_s);
            QCOMPARE(f.notifier.toasts, QStringList{text("dapp_link_refused")});
        } else {
            QCOMPARE(f.navigator().current(), route);
        }
        QCOMPARE(recents().size(), recentRows);
    }

    // One row however often it opens; its category stays the first module.
    void recentRowKeepsItsFirstModule()
    {
        answerModule({{"id", 7}, {"name", "Featured"}, {"dappList", Json::array({item(21, "https://b.example")})}});
        auto *module = openModule({{u"id"_s, 7}});
        module->openEntry(0);
        QCOMPARE(f.navigator().arguments(), (QVariantMap{{u"url"_s, u"https://b.example"_s}}));

        // The same DApp, 21, now comes from module 8 under another name, so a second row or an
        // overwritten category would show.
        answerModule({{"id", 8}, {"name", "Other"}, {"dappList", Json::array({item(21, "https://b.example")})}});
        module = openModule({{u"id"_s, 8}});
        module->openEntry(0);
        const QList<EcologyRecentEntity> rows = recents();
        // Rows are matched by DApp, not by the pair of DApp and module.
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().categoryId, 7);
        QCOMPARE(rows.first().categoryName, u"Featured"_s);
        // The store gets the description with its tags and line feed, exactly as item() wrote it.
        QCOMPARE(rows.first().descText, u"<p>a</p>\n<p>b</p><br/>"_s);
    }

    void recentsListInStoredOrder()
    {
        // The ids are neither rising nor falling, so a list sorted by id in either direction would
        // not pass.
        for (qint64 id : {5, 3, 9}) {
            EcologyRecentEntity recent = storedRecent(id, u"https://r%1.example"_s.arg(id));
            QVERIFY(DBUtil::instance().putEcologyDappRecentEntity(recent));
        }
        auto *screen = f.openRoute<WalletEcologyRecentController>(u"/walletEcologyRecentPage"_s);
        QVERIFY(screen);
        QList<qint64> ids;
        for (const EcologyRecentEntity &recent : screen->recentList())
            ids << recent.dappId;
        QCOMPARE(ids, (QList<qint64>{5, 3, 9}));
        // Rows show the description without its tags, as the catalogue's
        // rows do; the store keeps it as it came.
        auto *shown = qobject_cast<QAbstractItemModel *>(screen->recentListModel());
        QVERIFY(shown);
        // The role's number belongs to the model, so it is looked up by name.
        QCOMPARE(shown->data(shown->index(0, 0), shown->roleNames().key("descText")).toString(), u"kept"_s);
        QCOMPARE(recents().constFirst().descText, u"<p>kept</p>"_s);
        // Index 1 is the second row stored, DApp 3.
        screen->openEntry(1);
        QCOMPARE(f.navigator().arguments(), (QVariantMap{{u"url"_s, u"https://r3.example"_s}}));
        // Opening a DApp that is already among the recents adds no row.
        QCOMPARE(recents().size(), 3);
    }

    // A first favourite is stored after the empty piece; unmarking removes
    // every stored row of the DApp; marking again makes a new row.
    void recentFavouritesAsStored()
    {
        EcologyRecentEntity recent = storedRecent(12, u"https://r.example"_s);
        QVERIFY(DBUtil::instance().putEcologyDappRecentEntity(recent));
        // A favourite row that the id list knows nothing about. The DApp therefore still counts as
        // unmarked, and the first action adds a second row instead of removing this one.
        EcologyMyFavEntity extra;
        extra.dappId = 12;
        QVERIFY(DBUtil::instance().putEcologyDappFavEntity(extra));
        auto *screen = f.openRoute<WalletEcologyRecentController>(u"/walletEcologyRecentPage"_s);
        QVERIFY(screen);
        // An empty stored text gives a list of one empty piece, not an empty list.
        QCOMPARE(screen->favIdList(), QStringList{QString()});

        screen->favAction(0);
        // The comma comes from joining that empty piece with 12.
        QCOMPARE(GlobalDataSp::getDappFavIdListStr(), u",12"_s);
        QCOMPARE(DBUtil::instance().getAllEcologyDappFavEntity()->size(), 2);
        QCOMPARE(f.notifier.toasts.last(), text("fav_successful"));

        // The id is in the list now, so the same call takes the mark away.
        screen->favAction(0);
        QCOMPARE(GlobalDataSp::getDappFavIdListStr(), QString());
        // Both rows go, including the extra one that no mark had made.
        QVERIFY(DBUtil::instance().getAllEcologyDappFavEntity()->isEmpty());
        QCOMPARE(f.notifier.toasts.last(), text("unfav_successfully"));

        screen->favAction(0);
        const auto favourites = *DBUtil::instance().getAllEcologyDappFavEntity();
        QCOMPARE(favourites.size(), 1);
        // The extra row had nothing but an id, so a category and a name prove that this row was
        // made anew from the recent.
        QCOMPARE(favourites.first().categoryName, u"Featured"_s);
        QCOMPARE(favourites.first().name, u"DApp 12"_s);
    }

    void recentAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("route");

        QTest::newRow("explorer") << u"tov://app/tovscan"_s << u"/walletEcologyTovScanPage"_s;
        QTest::newRow("vote") << u"tov://app/vote"_s << u"/nodeVoting"_s;
        // The recents screen refuses this link although it is a known one: the explorer and vote
        // links open from here, the consensus link does not.
        QTest::newRow("consensus") << u"tov://app/consensus"_s << QString();
        QTest::newRow("script") << u"javascript:alert(1)"_s << QString();
    }

    void recentAddresses()
    {
        QFETCH(QString, address);
        QFETCH(QString, route);

        // Stored before the route opens, so that the screen has it at index 0.
        EcologyRecentEntity recent = storedRecent(4, address);
        QVERIFY(DBUtil::instance().putEcologyDappRecentEntity(recent));
        auto *screen = f.openRoute<WalletEcologyRecentController>(u"/walletEcologyRecentPage"_s);
        screen->openEntry(0);
        QCOMPARE(f.navigator().current(), route.isEmpty() ? u"/walletEcologyRecentPage"_s : route);
        // A toast must appear exactly when the address is refused, and none when a screen opens.
        QCOMPARE(f.notifier.toasts.isEmpty(), !route.isEmpty());
    }
};

QTEST_MAIN(tst_EcologyLists)
#include "tst_ecology_lists.moc"
