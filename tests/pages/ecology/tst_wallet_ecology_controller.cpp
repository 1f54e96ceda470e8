// The DApp catalogue against the local chain's directory: what each answer
// fills (empty, null, wrong-kind, slow and failing answers included), the
// favourite and no-notice id lists as stored, one recent row per DApp,
// where each tapped address leads, the notice sheet's rules and the trip
// to the consensus family.

#include "app/global_data_sp.h"
#include "app/sp_util.h"
#include "pages/ecology/wallet_ecology_controller.h"
#include "pages/ecology/catalogue_fixture.h"
#include "state/dapp_directory_cache.h"
#include "support/answer_watch.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

// Both endpoints feed one load, the index before explore. Tests replace an answer with
// answer(endpoint, ...) or spoil it with f.chain.fault(endpoint, ...).
const QString kIndex = u"/api/v1/dapp/index"_s;
const QString kExplore = u"/api/v1/dapp/getByExplore"_s;

// Builds one directory row as the chain would send it. The id must be a JSON number: a hot row
// whose id is a string is dropped, as indexAnswers() shows. Tests that only care about the address
// leave the name at its default.
Json entry(qint64 id, const QString &url, const QString &name = u"Swap"_s)
{
    return {{"id", id},        {"name", name.toStdString()}, {"descText", "<p>d</p>"}, {"dappUrl", url.toStdString()},
            {"iconUrl", ""},   {"isCommend", 1},            {"isHot", 0}};
}

}

// Qt Test runs each private slot as a test, once per row where a slot of the same name ending in
// _data supplies rows. The tests share the one fixture, so whatever a test changes has to be
// undone by init() before the next one or the next row.
class tst_WalletEcologyController : public QObject
{
    Q_OBJECT

    CatalogueFixture f;

    // A QVERIFY that fails in here returns from this helper only. The failure is recorded, but the
    // calling test goes on with its next line.
    void answer(const QString &endpoint, const Json &data) { QVERIFY(f.answer(endpoint, data)); }
    static QString text(const char *key) { return CatalogueFixture::text(key); }

    // Opens the page and waits for its first load to end, whether it worked or failed, so callers
    // check loaded() or loadFailed() themselves. Null means that no controller came from the route
    // or that the load still ran after 10 seconds. Replacement answers and faults must be set
    // before this call, because opening starts the load.
    WalletEcologyController *openLoaded()
    {
        auto *catalogue = f.openRoute<WalletEcologyController>(u"/walletEcologyPage"_s);
        // qWaitFor keeps the event loop running, without which no answer could arrive and
        // loading() would never change.
        if (catalogue && !QTest::qWaitFor([catalogue] { return !catalogue->loading(); }, 10000))
            return nullptr;
        return catalogue;
    }

    // The DApp the notice sheet of the first explore entry shows (null when no sheet opened).
    static NoticeDapp sheetOfFirstExploreEntry(WalletEcologyController *catalogue)
    {
        // The spy has to be in place before the tap, since it records only what is emitted after
        // its construction.
        QSignalSpy sheets(catalogue, &WalletEcologyController::noticeSheetRequested);
        catalogue->openExploreEntry(0, 0);
        // The first first() is the emission, the second its first argument. Any count other than
        // one gives a null NoticeDapp, so a sheet requested twice reads as no sheet.
        return sheets.size() == 1 ? sheets.first().first().value<NoticeDapp>() : NoticeDapp();
    }

    // Replaces the kept directory with exactly these bytes, valid or not. The file is closed when
    // the function returns, so a page opened afterwards reads the full content. False means it
    // could not be opened or took fewer bytes than given.
    static bool writeCacheFile(const QByteArray &bytes)
    {
        QFile file(DappDirectoryCache::filePath());
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    }

    // Opens the catalogue, noting whether a directory showed while its first
    // load still ran.
    WalletEcologyController *openWatching(bool *shownBeforeTheLoad)
    {
        // Not openLoaded(): that would return only after the load, too late to see what showed
        // during it.
        auto *catalogue = f.openRoute<WalletEcologyController>(u"/walletEcologyPage"_s);
        if (!catalogue)
            return nullptr;
        *shownBeforeTheLoad = catalogue->loaded();
        // Only a directory that shows while loading() is still true counts. The signal at the end
        // of the load also finds loaded() true, but loading() is false by then, so it leaves the
        // flag alone.
        connect(catalogue, &WalletEcologyController::loadStateChanged, catalogue, [catalogue, shownBeforeTheLoad] {
            if (catalogue->loading() && catalogue->loaded())
                *shownBeforeTheLoad = true;
        });
        // The load may still be running here, so each caller waits for its end itself.
        return catalogue;
    }

    // Reads the rows straight from the database. The controller's recentList() would not do for
    // this, as it takes in a new row only with the next load.
    QList<EcologyRecentEntity> recents() const { return *DBUtil::instance().getAllEcologyDappRecentEntity(); }

private slots:
    // Runs once before all tests. If the chain does not start, Qt Test runs none of them.
    void initTestCase() { QVERIFY(f.startWithChain()); }
    // Runs before every test and again before each data row, so rows cannot see each other's
    // stored ids, recents or toasts.
    void init() { QVERIFY(f.renewForTest()); }

    // Pins down the fixture's standard directory: two hot entries, one module, and the categories
    // DeFi and Games. Other tests count on these numbers to tell the chain's answer from a
    // replaced or kept one.
    void loadsTheDirectory()
    {
        auto *catalogue = openLoaded();
        QVERIFY(catalogue);
        QVERIFY(catalogue->loaded());
        QVERIFY(!catalogue->loadFailed());
        QCOMPARE(catalogue->hotList().size(), 2);
        QCOMPARE(catalogue->moduleList().size(), 1);
        QCOMPARE(catalogue->exploreTitles(), (QStringList{u"DeFi"_s, u"Games"_s}));
        // A category without DApps keeps its place and its title.
        QCOMPARE(catalogue->exploreList().at(1).dappList.size(), 0);
        // The directory's own FAQ is not shown: five built-in entries are.
        QCOMPARE(catalogue->faqList().size(), 5);
        // The topic is an optional, and QCOMPARE wants the same type on both sides, hence the
        // wrapped expected text.
        QCOMPARE(catalogue->faqList().first().topic, std::optional<QString>(text("faq_title1")));
    }

    // What each kind of index answer leaves on screen; an unreadable one
    // fails the load before explore, so no category shows.
    void indexAnswers_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<int>("hotRows");
        QTest::addColumn<int>("modules");
        QTest::addColumn<int>("categories");
        QTest::addColumn<bool>("failed");

        // The two categories in this and the next rows come from the standard explore answer,
        // which these cases leave alone.
        QTest::newRow("empty lists") << u"{\"hotList\": [], \"moduleList\": [], \"faqList\": []}"_s << 0 << 0 << 2
                                     << false;
        // Null in place of the data, or of a list within it, reads as empty and is no failure.
        QTest::newRow("null data") << u"null"_s << 0 << 0 << 2 << false;
        QTest::newRow("null lists") << u"{\"hotList\": null, \"moduleList\": null}"_s << 0 << 0 << 2 << false;
        // Only the row with the string id is lost. The other one has just an id and an address and
        // still counts, so one of the two rows remains.
        QTest::newRow("one wrong-kind row")
                << u"{\"hotList\": [{\"id\": \"12\"}, {\"id\": 13, \"dappUrl\": \"https://a.example\"}]}"_s << 1 << 0
                << 2 << false;
        // Unlike a bad hot row, a module with a fractional id makes the whole index answer
        // unreadable. Explore is then never reached, which is why categories is 0 here and 2 in
        // the rows above.
        QTest::newRow("wrong-kind module") << u"{\"moduleList\": [{\"id\": 1.5}]}"_s << 0 << 0 << 0 << true;
    }

    // The same four checks serve working and failing answers, since openLoaded() hands back the
    // controller in both cases.
    void indexAnswers()
    {
        QFETCH(QString, json);
        QFETCH(int, hotRows);
        QFETCH(int, modules);
        QFETCH(int, categories);
        QFETCH(bool, failed);

        answer(kIndex, Json::parse(json.toStdString()));
        auto *catalogue = openLoaded();
        QVERIFY(catalogue);
        QCOMPARE(catalogue->hotList().size(), hotRows);
        QCOMPARE(catalogue->moduleList().size(), modules);
        QCOMPARE(catalogue->exploreList().size(), categories);
        QCOMPARE(catalogue->loadFailed(), failed);
    }

    // An empty explore list is a valid answer: it clears the categories without touching the hot
    // list from the index.
    void emptyExploreShowsNoCategory()
    {
        answer(kExplore, Json::array());
        auto *catalogue = openLoaded();
        QVERIFY(catalogue);
        QVERIFY(catalogue->exploreTitles().isEmpty());
        QCOMPARE(catalogue->hotList().size(), 2);
    }

    // A failing first load shows the failure view; a retry that works
    // clears it. A slow answer keeps the load running until it comes.
    void failingThenRetried()
    {
        // With times at 1 the fault is spent on the first request, so the retry further down
        // reaches the normal answer.
        f.chain.fault(kIndex, u"http500"_s, {{"times", 1}});
        auto *catalogue = openLoaded();
        QVERIFY(catalogue);
        QVERIFY(catalogue->loadFailed());
        QVERIFY(catalogue->hotList().isEmpty());

        // The delay leaves time to see loading() true right after initData(), before the answer
        // can come.
        f.chain.fault(kIndex, u"delay"_s, {{"delayMs", 600}, {"times", 1}});
        AnswerWatch answers;
        bool answeredWhenDone = false;
        // The connection's context object is declared after the locals that the lambda captures by
        // reference. Locals are destroyed in reverse order, so the connection ends before answers
        // and answeredWhenDone are gone.
        QObject listening;
        // The check has to be made at the moment loading ends. Looked at only after the wait, the
        // answer could have come later than the end of the load and the test would still pass.
        connect(catalogue, &WalletEcologyController::loadStateChanged, &listening, [&] {
            if (!catalogue->loading())
                answeredWhenDone = answers.answered().contains(kIndex);
        });
        catalogue->initData();
        // initData() must raise loading() before it returns; no event loop runs between the two
        // lines.
        QVERIFY(catalogue->loading());
        QTRY_VERIFY_WITH_TIMEOUT(!catalogue->loading(), 10000);
        QVERIFY(answeredWhenDone);   // it ran until the slow answer came
        QVERIFY(!catalogue->loadFailed());
        QCOMPARE(catalogue->hotList().size(), 2);
    }

    // The next opening shows the last directory at once (no loading rows),
    // while the slow reload runs, and then the reloaded one.
    void opensFromTheLastDirectory()
    {
        // This first opening is what fills the kept directory, with two hot entries. The index is
        // then changed to one entry, so the count tells which directory is on screen: 2 means the
        // kept one, 1 the reloaded one.
        QVERIFY(openLoaded());
        answer(kIndex, {{"hotList", Json::array({entry(31, u"https://one.example"_s)})}, {"moduleList", Json::array()}});
        f.chain.fault(kIndex, u"delay"_s, {{"delayMs", 600}, {"times", 1}});
        // Opened by route and not through openLoaded(), because the checks that follow look at the
        // page in the middle of its load.
        auto *catalogue = f.openRoute<WalletEcologyController>(u"/walletEcologyPage"_s);
        QVERIFY(catalogue);
        QVERIFY(catalogue->loading());
        QVERIFY(catalogue->loaded());
        QCOMPARE(catalogue->hotList().size(), 2);
        QCOMPARE(catalogue->exploreTitles(), (QStringList{u"DeFi"_s, u"Games"_s}));
        QTRY_VERIFY_WITH_TIMEOUT(!catalogue->loading(), 10000);
        QCOMPARE(catalogue->hotList().size(), 1);
        QVERIFY(!catalogue->loadFailed());
    }

    // A cache that does not read is passed over: the first load shows as one.
    void unreadableCacheIsPassedOver_data()
    {
        QTest::addColumn<QByteArray>("file");
        // Cut off in the middle of a list, as a file whose writing was broken off would be.
        QTest::newRow("not JSON") << QByteArray(R"({"index": {"data": {"hotList": [)");
        // Sound JSON that fails one step later, on the same fractional module id that makes an
        // index answer unreadable.
        QTest::newRow("wrong kind") << QByteArray(R"({"index": {"data": {"moduleList": [{"id": 1.5}]}}, "explore": {"data": []}})");
        // The index half alone is good, but a kept directory counts only with both halves.
        QTest::newRow("no explore") << QByteArray(R"({"index": {"data": {"hotList": []}}})");
        QTest::newRow("a list") << QByteArray("[1, 2]");
        // One byte over the limit, the smallest size that must be turned away.
        QTest::newRow("too large") << QByteArray(DappDirectoryCache::MaxFileBytes + 1, ' ');
    }

    void unreadableCacheIsPassedOver()
    {
        QFETCH(QByteArray, file);
        QVERIFY(writeCacheFile(file));
        // Holds the load open, so that a directory wrongly taken from the file would have time to
        // show and set the flag.
        f.chain.fault(kIndex, u"delay"_s, {{"delayMs", 600}, {"times", 1}});
        bool shownBeforeTheLoad = false;
        auto *catalogue = openWatching(&shownBeforeTheLoad);
        QVERIFY(catalogue);
        QTRY_VERIFY_WITH_TIMEOUT(!catalogue->loading(), 10000);
        QVERIFY(!shownBeforeTheLoad);
        // The bad file does not hinder the load: the two entries are the chain's.
        QCOMPARE(catalogue->hotList().size(), 2);
    }

    // In a new process the kept directory is read on a worker and shows
    // while the slow load runs.
    void keptFileShowsBeforeTheLoad()
    {
        // The file holds both answers under "index" and "explore", each with its lists inside
        // "data" as in the chain's reply. One hot entry and the category Kept set it apart from
        // the standard directory.
        const Json index = {{"data", {{"hotList", Json::array({entry(41, u"https://kept.example"_s)})},
                                      {"moduleList", Json::array()}}}};
        // The outermost braces are the array's list and the next pair makes its single object.
        // With one pair fewer, the three key and value pairs would themselves become the array's
        // elements.
        const Json explore = {{"data", Json::array({{{"categoryId", 3}, {"categoryName", "Kept"},
                                                      {"dappList", Json::array()}}})}};
        QVERIFY(writeCacheFile(QByteArray::fromStdString(Json{{"index", index}, {"explore", explore}}.dump())));
        f.chain.fault(kIndex, u"delay"_s, {{"delayMs", 600}, {"times", 1}});
        bool shownBeforeTheLoad = false;
        auto *catalogue = openWatching(&shownBeforeTheLoad);
        QVERIFY(catalogue);
        // The file is read on a worker, so the directory need not be there when openWatching()
        // returns. The wait ends as soon as it shows, and the next two checks rely on the delayed
        // index answer still being out.
        QTRY_VERIFY_WITH_TIMEOUT(shownBeforeTheLoad, 10000);
        QCOMPARE(catalogue->hotList().size(), 1);
        QCOMPARE(catalogue->exploreTitles(), QStringList{u"Kept"_s});
        QTRY_VERIFY_WITH_TIMEOUT(!catalogue->loading(), 10000);
        QCOMPARE(catalogue->hotList().size(), 2);
        QCOMPARE(catalogue->exploreTitles(), (QStringList{u"DeFi"_s, u"Games"_s}));
    }

    // The directory is kept in a file of its own, the user's alone; the
    // settings no longer carry it, and the copies earlier versions left
    // there are removed.
    void keptInAFileOfItsOwn()
    {
        // Plants the two old settings keys before the page opens, so their absence afterwards
        // shows that they were removed and not merely never written.
        SpUtil::instance().putString(u"dappIndexCache"_s, QString(100000, u'x'));
        SpUtil::instance().putString(u"dappExploreCache"_s, u"{\"data\": []}"_s);
        QVERIFY(openLoaded());
        // Writing the kept file goes on after the load has ended. Without this wait the file could
        // be missing or out of date when it is opened below.
        DappDirectoryCache::waitForWrites();
        // Reads the settings file as raw bytes, so a leftover key is found wherever it stands in
        // the file.
        QFile settings(SpUtil::instance().fileName());
        QVERIFY(settings.open(QIODevice::ReadOnly));
        const QByteArray settingsText = settings.readAll();
        QVERIFY(!settingsText.contains("dappIndexCache"));
        QVERIFY(!settingsText.contains("dappExploreCache"));
        QVERIFY(SpUtil::instance().getString(u"dappIndexCache"_s).isEmpty());

        QFile kept(DappDirectoryCache::filePath());
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // Masks out everything but the group's and others' read and write bits and expects none of
        // them set. The owner's own bits are not compared.
        QCOMPARE(kept.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup
                                       | QFileDevice::WriteOther),
                 QFileDevice::Permissions());
        const auto answers = DappDirectoryCache::fromBytes(kept.readAll());
        QVERIFY(answers);
        // Json sizes are std::size_t, and QCOMPARE needs the expected number in that type too.
        QCOMPARE((*answers->index)["data"]["hotList"].size(), std::size_t(2));
        QCOMPARE((*answers->explore)["data"].size(), std::size_t(2));
    }

    // A directory past its limits shows, and is kept, cut to them.
    void directoryIsCutToItsLimits()
    {
        // Every list goes past its limit by a small amount: rows by 5, modules by 2, categories by
        // 1. Rows have ids and addresses of their own, so none is like another and only the cut
        // can shorten the list.
        Json hot = Json::array();
        for (int i = 0; i < DappDirectoryCache::MaxRowsPerList + 5; ++i)
            hot.push_back(entry(1000 + i, u"https://d%1.example"_s.arg(i)));
        // Only the first group carries the overlong DApp list. That is enough to check the limit
        // on rows inside a group as well as the one on the number of groups.
        Json modules = Json::array();
        for (int i = 0; i < DappDirectoryCache::MaxGroups + 2; ++i)
            modules.push_back({{"id", i}, {"name", "m"}, {"dappList", i == 0 ? hot : Json::array()}});
        answer(kIndex, {{"hotList", hot}, {"moduleList", modules}});
        Json categories = Json::array();
        for (int i = 0; i < DappDirectoryCache::MaxGroups + 1; ++i)
            categories.push_back({{"categoryId", i}, {"categoryName", "c"}, {"dappList", i == 0 ? hot : Json::array()}});
        answer(kExplore, categories);

        auto *catalogue = openLoaded();
        QVERIFY(catalogue);
        QCOMPARE(catalogue->hotList().size(), DappDirectoryCache::MaxRowsPerList);
        QCOMPARE(catalogue->moduleList().size(), DappDirectoryCache::MaxGroups);
        QCOMPARE(catalogue->moduleList().first().dappList.size(), DappDirectoryCache::MaxRowsPerList);
        QCOMPARE(catalogue->exploreList().size(), DappDirectoryCache::MaxGroups);
        QCOMPARE(catalogue->exploreList().first().dappList.size(), DappDirectoryCache::MaxRowsPerList);
        // What is kept must be cut as well as what is shown, so the stored copy is looked at once
        // its writing is done.
        DappDirectoryCache::waitForWrites();
        const auto kept = DappDirectoryCache::remembered();
        QVERIFY(kept);
        QCOMPARE((*kept->index)["data"]["hotList"].size(), std::size_t(DappDirectoryCache::MaxRowsPerList));
    }

    // A later failure keeps what was loaded.
    void failureAfterALoadKeepsTheLists()
    {
        auto *catalogue = openLoaded();
        QVERIFY(catalogue);
        // The index still answers and only explore fails, so this reload breaks off halfway.
        // Neither the titles nor the loaded state may suffer from that.
        f.chain.fault(kExplore, u"http500"_s, {{"times", 1}});
        catalogue->updateSolidTopIndex(1);
        QTRY_VERIFY_WITH_TIMEOUT(!catalogue->loading(), 10000);
        QVERIFY(!catalogue->loadFailed());
        QCOMPARE(catalogue->exploreTitles().size(), 2);
        // The chosen index stands even though the load that went with it failed.
        QCOMPARE(catalogue->solidTopIndex(), 1);
    }

    // Id lists keep the empty piece an unset key reads as.
    void favouriteIdsAsStored()
    {
        // An unset key reads as an empty string, which splits into one empty piece. Adding 11
        // gives the pieces "" and "11", joined as ",11". Taking 11 out leaves the one empty piece,
        // which joins to an empty string again.
        auto *catalogue = openLoaded();
        QVERIFY(catalogue);
        // favAction() is a toggle: the first call adds the DApp, the same call below takes it out.
        catalogue->favAction(catalogue->exploreDapp(0, 0));
        QCOMPARE(GlobalDataSp::getDappFavIdListStr(), u",11"_s);
        QCOMPARE(catalogue->favIdList(), (QStringList{QString(), u"11"_s}));
        QCOMPARE(catalogue->favList().size(), 1);
        QCOMPARE(catalogue->favList().first().categoryName, u"DeFi"_s);
        QCOMPARE(f.notifier.toasts.last(), text("fav_successful"));

        catalogue->favAction(catalogue->exploreDapp(0, 0));
        QCOMPARE(GlobalDataSp::getDappFavIdListStr(), QString());
        QVERIFY(catalogue->favList().isEmpty());
        QCOMPARE(f.notifier.toasts.last(), text("unfav_successfully"));

        catalogue->favAction(catalogue->exploreDapp(0, 0));
        // Removes by place in the favourites list, not by DApp, and must leave the stored ids just
        // as the toggle does.
        catalogue->myUnfavAction(0);
        QCOMPARE(GlobalDataSp::getDappFavIdListStr(), QString());
        QVERIFY(catalogue->favList().isEmpty());
    }

    // The first opening writes the recent row with its category; later
    // openings, from any list, leave it as it is.
    void recentWrittenOncePerDapp()
    {
        // DApp 11 stands both in the first module and at the top of the hot list, so three
        // openings by two ways concern one DApp.
        auto *catalogue = openLoaded();
        QVERIFY(catalogue);
        catalogue->openModuleEntry(0, 0);
        QCOMPARE(f.navigator().current(), u"/web_view"_s);
        QCOMPARE(f.navigator().arguments(), (QVariantMap{{u"url"_s, u"https://swap.example"_s}}));
        f.navigator().back();
        catalogue->openHotEntry(0);
        f.navigator().back();
        catalogue->openHotEntry(0);

        const QList<EcologyRecentEntity> rows = recents();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().dappId, 11);
        // 7 and Featured are the module's id and name. An opening from the hot list would record
        // the entry's own id as the category, 11 here, so a later overwrite would show.
        QCOMPARE(rows.first().categoryId, 7);
        QCOMPARE(rows.first().categoryName, u"Featured"_s);
        QCOMPARE(rows.first().descText, u"<p>Swap tokens</p>"_s);
        // The list on screen shows it from the next load.
        QVERIFY(catalogue->recentList().isEmpty());
    }

    // A favourite opened from the list gets the first explore category in its recent row, or id 0
    // and an empty name when there is none.
    void favouriteOpensUnderTheFirstCategory_data()
    {
        QTest::addColumn<bool>("withCategories");
        QTest::addColumn<qint64>("categoryId");
        QTest::addColumn<QString>("categoryName");

        QTest::newRow("categories loaded") << true << qint64(1) << u"DeFi"_s;
        QTest::newRow("none loaded") << false << qint64(0) << QString();
    }

    void favouriteOpensUnderTheFirstCategory()
    {
        QFETCH(bool, withCategories);
        QFETCH(qint64, categoryId);
        QFETCH(QString, categoryName);

        // Stored without a category, so the one found in the recent row must come from the loaded
        // categories. It has to be stored before the page opens for the load to list it at place
        // 0.
        EcologyMyFavEntity favourite;
        favourite.dappId = 40;
        favourite.dappUrl = u"https://fav.example"_s;
        QVERIFY(DBUtil::instance().putEcologyDappFavEntity(favourite));
        if (!withCategories)
            answer(kExplore, Json::array());
        auto *catalogue = openLoaded();
        QVERIFY(catalogue);
        catalogue->openFavourite(0);
        QCOMPARE(f.navigator().current(), u"/web_view"_s);
        QCOMPARE(recents().size(), 1);
        QCOMPARE(recents().first().categoryId, categoryId);
        QCOMPARE(recents().first().categoryName, categoryName);
    }

    // Where a hot entry's address leads; a refused one opens nothing,
    // writes nothing and says so.
    void addressesOpenTheirScreens_data()
    {
        // An empty route marks an address that must be refused.
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QVariantMap>("arguments");

        QTest::newRow("explorer") << u"tov://app/tovscan"_s << u"/walletEcologyTovScanPage"_s << QVariantMap();
        QTest::newRow("cross") << u"tov://app/cross"_s << u"/crossNode"_s
                               << QVariantMap{{u"fromWalletMainPage"_s, true}};
        QTest::newRow("vote") << u"tov://app/vote"_s << u"/nodeVoting"_s << QVariantMap();
        QTest::newRow("full node") << u"tov://app/fullnode"_s << u"/applyFullNodeFirst"_s << QVariantMap();
        QTest::newRow("web") << u"https://swap.example/app"_s << u"/web_view"_s
                             << QVariantMap{{u"url"_s, u"https://swap.example/app"_s}};
        // The app scheme is matched by case, so the capital form does not reach the voting screen
        // that the same link opens in small letters.
        QTest::newRow("capital link") << u"TOV://app/vote"_s << QString() << QVariantMap();
        // A link with the right scheme but no known screen is refused and not handed to the
        // browser.
        QTest::newRow("unknown app link") << u"tov://app/node"_s << QString() << QVariantMap();
        QTest::newRow("local file") << u"file:///etc/passwd"_s << QString() << QVariantMap();
        QTest::newRow("bare path") << u"/tmp/page.html"_s << QString() << QVariantMap();
        QTest::newRow("empty") << QString() << QString() << QVariantMap();
    }

    // The index answer here has no moduleList at all, which loads like an empty one.
    void addressesOpenTheirScreens()
    {
        QFETCH(QString, address);
        QFETCH(QString, route);
        QFETCH(QVariantMap, arguments);

        answer(kIndex, {{"hotList", Json::array({entry(30, address)})}});
        auto *catalogue = openLoaded();
        QVERIFY(catalogue);
        catalogue->openHotEntry(0);
        if (route.isEmpty()) {
            // Compares the whole stack and not just the current route, so a screen opened and
            // closed again underneath would not go unnoticed as an extra entry.
            QCOMPARE(f.navigator().stack(), QStringList{u"/walletEcologyPage"_s});
            QCOMPARE(f.notifier.toasts, QStringList{text("dapp_link_refused")});
            QVERIFY(recents().isEmpty());
            return;
        }
        QCOMPARE(f.navigator().stack(), (QStringList{u"/walletEcologyPage"_s, route}));
        QCOMPARE(f.navigator().arguments(), arguments);
        // Only the browser records a recent, under the entry's own id and name.
        QCOMPARE(recents().size(), route == u"/web_view" ? 1 : 0);
        // A hot entry belongs to no category, so its own id, 30, is written as the category id.
        if (!recents().isEmpty())
            QCOMPARE(recents().first().categoryId, 30);
    }

    // A DApp on plain http (not a local chain's loopback) is refused with
    // the browser's own words before anything opens, and leaves no recent
    // row; the recents strip says the same.
    void plainHttpRefusedBeforeTheBrowser()
    {
        const QString address = u"http://swap.example/app"_s;
        const QString refused = u"Only secure (https) pages open in the wallet: swap.example"_s;
        answer(kIndex, {{"hotList", Json::array({entry(30, address)})}});
        auto *catalogue = openLoaded();
        QVERIFY(catalogue);
        catalogue->openHotEntry(0);
        QCOMPARE(f.navigator().stack(), QStringList{u"/walletEcologyPage"_s});
        QCOMPARE(f.notifier.toasts, QStringList{refused});
        QVERIFY(recents().isEmpty());

        // The refused tap wrote no row, so one is put into the database by hand to try the recents
        // strip with the same address.
        EcologyRecentEntity recent;
        recent.dappId = 4;
        recent.dappUrl = address;
        QVERIFY(DBUtil::instance().putEcologyDappRecentEntity(recent));
        // Drops the first refusal, so the comparison at the end sees only the toast from
        // openRecent(). The page is opened anew because the strip is filled by a load.
        f.notifier.toasts.clear();
        catalogue = openLoaded();
        QVERIFY(catalogue);
        catalogue->openRecent(0);
        QCOMPARE(f.navigator().stack(), QStringList{u"/walletEcologyPage"_s});
        QCOMPARE(f.notifier.toasts, QStringList{refused});
    }

    // The recents strip opens the browser directly, web addresses only.
    void recentStripOpensOnlyWebAddresses()
    {
        // The same link opens the explorer screen from the hot list, as
        // addressesOpenTheirScreens() shows. The strip does not look for app screens and refuses
        // it.
        EcologyRecentEntity recent;
        recent.dappId = 3;
        recent.dappUrl = u"tov://app/tovscan"_s;
        QVERIFY(DBUtil::instance().putEcologyDappRecentEntity(recent));
        auto *catalogue = openLoaded();
        QVERIFY(catalogue);
        QCOMPARE(catalogue->recentList().size(), 1);
        catalogue->openRecent(0);
        QCOMPARE(f.navigator().stack(), QStringList{u"/walletEcologyPage"_s});
        QCOMPARE(f.notifier.toasts, QStringList{text("dapp_link_refused")});
    }

    // The sheet comes first; "get_into" needs the risk box; only a user who
    // ticked "no more reminders" skips the sheet later, also after a restart.
    void noticeSheetRules_data()
    {
        // storedIds is the raw stored string, with the leading comma that the empty first piece
        // gives, as in the favourites list.
        QTest::addColumn<bool>("noMoreReminders");
        QTest::addColumn<QString>("storedIds");
        QTest::addColumn<bool>("sheetAgain");

        QTest::newRow("reminders kept") << false << QString() << true;
        QTest::newRow("no more reminders") << true << u",11"_s << false;
    }

    void noticeSheetRules()
    {
        QFETCH(bool, noMoreReminders);
        QFETCH(QString, storedIds);
        QFETCH(bool, sheetAgain);

        auto *catalogue = openLoaded();
        QVERIFY(catalogue);
        QSignalSpy sheets(catalogue, &WalletEcologyController::noticeSheetRequested);
        QSignalSpy closed(catalogue, &WalletEcologyController::noticeSheetClosed);
        // Ticks the risk box ahead of the tap, so that finding it clear afterwards proves the tap
        // reset it.
        catalogue->flipAgreeRisk();
        catalogue->openExploreEntry(0, 0);
        QCOMPARE(sheets.size(), 1);
        QVERIFY(!catalogue->isAgreeRisk());   // a tap clears both boxes
        // The DApp travels with the signal, and this same value is handed back to
        // enterDappAction(), as the sheet would do.
        const auto sheetDapp = sheets.first().first().value<NoticeDapp>();

        // Without the risk box this only shows the toast. It must not close the sheet either: the
        // closed count below is 1 after both calls together.
        catalogue->enterDappAction(sheetDapp);
        QCOMPARE(f.notifier.toasts, QStringList{text("please_read_agree_risk")});
        QCOMPARE(f.navigator().current(), u"/walletEcologyPage"_s);

        catalogue->flipAgreeRisk();
        // The reminder box is ticked before entering, and by the time the browser is open the id
        // has to be stored.
        if (noMoreReminders)
            catalogue->setDappNoNoticeAction();
        catalogue->enterDappAction(sheetDapp);
        QCOMPARE(closed.size(), 1);
        QCOMPARE(f.navigator().current(), u"/web_view"_s);
        QCOMPARE(GlobalDataSp::getDappNoNoticeIdListStr(), storedIds);
        QCOMPARE(recents().first().categoryName, u"DeFi"_s);

        f.navigator().back();
        // Loads again before the second tap, so the outcome rests on the stored ids and not on
        // boxes left ticked, which a tap clears.
        catalogue->initData();
        QTRY_VERIFY(!catalogue->loading());
        catalogue->openExploreEntry(0, 0);
        // The spy counts from the start: a second sheet makes 2, while a skipped one leaves 1 and
        // the tap leads straight to the browser.
        QCOMPARE(sheets.size(), sheetAgain ? 2 : 1);
        QCOMPARE(f.navigator().current(), sheetAgain ? u"/walletEcologyPage"_s : u"/web_view"_s);
    }

    // The provider is the host of the DApp's address. The description comes without its paragraph
    // tags here, while the recent row keeps them.
    void noticeSheetNamesItsProvider()
    {
        auto *catalogue = openLoaded();
        QVERIFY(catalogue);
        const NoticeDapp shown = sheetOfFirstExploreEntry(catalogue);
        QCOMPARE(shown.dappId(), 11);
        QCOMPARE(shown.name(), u"Swap"_s);
        QCOMPARE(shown.provider(), u"swap.example"_s);
        QCOMPARE(shown.categoryName(), u"DeFi"_s);
        QCOMPARE(shown.descText(), u"Swap tokens"_s);
        // Places outside the lists give a null DApp: DeFi has only one entry, and there is no
        // sixth category.
        QVERIFY(catalogue->exploreDapp(0, 1).isNull());
        QVERIFY(catalogue->exploreDapp(5, 0).isNull());
    }

    // A catalogue load landing while the sheet is open puts another DApp
    // at the tapped place; the sheet's star and "get_into" still act on the
    // DApp it names.
    void noticeSheetKeepsItsDappOverAReload()
    {
        auto *catalogue = openLoaded();
        QVERIFY(catalogue);
        const NoticeDapp sheetDapp = sheetOfFirstExploreEntry(catalogue);
        QVERIFY(!sheetDapp.isNull());

        // DApp 11 moves from place 0 to place 1 and from DeFi to Tools, and 77 takes its old
        // place. An action that looked the DApp up again by place would hit 77.
        answer(kExplore, Json::array({{{"categoryId", 3},
                                       {"categoryName", "Tools"},
                                       {"dappList", Json::array({entry(77, u"https://other.example"_s, u"Other"_s),
                                                                 entry(11, u"https://swap.example"_s)})}}}));
        catalogue->initData();
        QTRY_VERIFY_WITH_TIMEOUT(!catalogue->loading(), 10000);
        QCOMPARE(catalogue->exploreDapp(0, 0).dappId(), 77);

        catalogue->favAction(sheetDapp);
        QCOMPARE(catalogue->favIdList(), (QStringList{QString(), u"11"_s}));
        // The favourite gets the category the sheet was opened with, although the reloaded list
        // has the DApp under Tools.
        QCOMPARE(catalogue->favList().first().categoryName, u"DeFi"_s);

        catalogue->flipAgreeRisk();
        catalogue->setDappNoNoticeAction();
        catalogue->enterDappAction(sheetDapp);
        QCOMPARE(f.navigator().current(), u"/web_view"_s);
        QCOMPARE(f.navigator().arguments(), (QVariantMap{{u"url"_s, u"https://swap.example"_s}}));
        QCOMPARE(GlobalDataSp::getDappNoNoticeIdListStr(), u",11"_s);
        QCOMPARE(recents().size(), 1);
        QCOMPARE(recents().first().dappId, 11);
        QCOMPARE(recents().first().categoryName, u"DeFi"_s);
    }

    // "i_agree" flips the box: twice leaves it as it was.
    void riskBoxFlips()
    {
        auto *catalogue = openLoaded();
        QVERIFY(catalogue);
        catalogue->flipAgreeRisk();
        QVERIFY(catalogue->isAgreeRisk());
        catalogue->flipAgreeRisk();
        QVERIFY(!catalogue->isAgreeRisk());
    }

    // Changing the language builds the FAQ anew, with the opened entry closed. text() follows the
    // current language too, so the title is compared in the new one.
    void languageChangeCollapsesTheFaq()
    {
        auto *catalogue = openLoaded();
        QVERIFY(catalogue);
        catalogue->updateFAQExpended(2);
        QCOMPARE(catalogue->faqList().at(2).isExpended, std::optional<bool>(true));
        Translator::instance().applyLanguage(4);
        QCOMPARE(catalogue->faqList().at(2).isExpended, std::optional<bool>(false));
        QCOMPARE(catalogue->faqList().first().topic, std::optional<QString>(text("faq_title1")));
        // The second banner picture depends on the language: 4 gives the English file, 2 the plain
        // one.
        QVERIFY(catalogue->bannerImages().at(1).endsWith(u"banner_en.svg"_s));
        Translator::instance().applyLanguage(2);
        QVERIFY(catalogue->bannerImages().at(1).endsWith(u"banner.svg"_s));
    }

    // Without a family instance stored, nothing is selected during the
    // trip; the one current before is selected again on return.
    void consensusTripRestoresTheInstance()
    {
        // Two stored instances: 1 (TOVC) is current and 9 (CF) is the one the trip selects. The
        // session is given the first as well, so database and session agree before the tap.
        QList<InstanceListEntity> instances;
        for (const auto &[id, symbol] : {std::pair{qint64(1), u"TOVC"_s}, std::pair{qint64(9), u"CF"_s}}) {
            InstanceListEntity instance;
            instance.instanceId = id;
            instance.symbol = symbol;
            instance.isCurrent = id == 1;
            instances << instance;
        }
        QVERIFY(DBUtil::instance().replaceInstanceList(instances));
        Session::instance()->setInstance(instances.first());
        answer(kIndex, {{"hotList", Json::array({entry(50, u"tov://app/consensus"_s)})}});
        auto *catalogue = openLoaded();
        QVERIFY(catalogue);

        catalogue->openHotEntry(0);
        // The instance is switched at once, but the page follows only when the fixture's clock has
        // moved on by 100, so the route is still the catalogue's in the next check.
        QCOMPARE(DBUtil::instance().getCurrentInstance()->first().instanceId, 9);
        QCOMPARE(f.navigator().current(), u"/walletEcologyPage"_s);
        f.clock.advance(100);
        QTRY_COMPARE(f.navigator().current(), u"/chainHomology"_s);
        QCOMPARE(catalogue->lastInstance().symbol, u"TOVC"_s);

        f.navigator().back();
        // Going back restores instance 1, though not necessarily before back() returns, hence the
        // waiting comparison.
        QTRY_COMPARE(DBUtil::instance().getCurrentInstance()->first().instanceId, 1);
    }

    // Actions are given by name and called through the meta-object. A method that is renamed or no
    // longer invokable makes invokeMethod() return false, so the test fails at run time and not at
    // compile time.
    void routesOfThePage_data()
    {
        QTest::addColumn<QByteArray>("action");
        QTest::addColumn<QString>("route");

        QTest::newRow("search") << "openSearch"_ba << u"/netSearch"_s;
        QTest::newRow("listing") << "openApplyAdmission"_ba << u"/applyAdmission"_s;
        QTest::newRow("recents") << "openRecentMore"_ba << u"/walletEcologyRecentPage"_s;
    }

    void routesOfThePage()
    {
        QFETCH(QByteArray, action);
        QFETCH(QString, route);
        auto *catalogue = openLoaded();
        QVERIFY(catalogue);
        QVERIFY(QMetaObject::invokeMethod(catalogue, action.constData()));
        QCOMPARE(f.navigator().current(), route);
    }

    void moduleMoreCarriesTheModuleId()
    {
        auto *catalogue = openLoaded();
        QVERIFY(catalogue);
        // The argument is the module's own id, 7, and not its place in the list, 0.
        catalogue->openModuleMore(0);
        QCOMPARE(f.navigator().current(), u"/wallerEcologyHotMorePage"_s);
        QCOMPARE(f.navigator().arguments(), (QVariantMap{{u"id"_s, qint64(7)}}));
    }

    // Scanning opens nothing yet and only tells the user that the feature is limited.
    void scanIsLimited()
    {
        auto *catalogue = openLoaded();
        QVERIFY(catalogue);
        catalogue->scanAction();
        QCOMPARE(f.notifier.toasts, QStringList{text("feature_limited")});
    }
};

// The class with Q_OBJECT lives in this source file and not in a header, so its generated moc code
// has to be included below, after the class is complete.
QTEST_MAIN(tst_WalletEcologyController)
#include "tst_wallet_ecology_controller.moc"
