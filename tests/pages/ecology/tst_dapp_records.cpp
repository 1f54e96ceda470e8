// The DApp directory's records: how each answer reads nulls, absent
// members and wrong JSON kinds (one bad DApp row is dropped, anything else
// of a wrong kind makes the answer unreadable), and where an address leads.

#include "pages/ecology/dapp_explore_entity.h"
#include "pages/ecology/dapp_links.h"
#include "pages/ecology/ecology_dapp_index_entity.h"
#include "pages/ecology/ecology_dapp_module_list_entity.h"

#include <QTest>

// Each function ending in _data fills a table, and the test of the same name runs once per row,
// fetching the columns by name. The answer tests parse a literal JSON text, hand it to an entity's
// fromJson and take a JsonTypeError to mean that the answer is unreadable. The address tests call
// the DappLinks functions directly with plain strings. No state is shared between the tests, so
// they can run alone or in any order. The two declarations here let Scope and Target be columns of
// a table.
Q_DECLARE_METATYPE(DappLinks::Scope)
Q_DECLARE_METATYPE(DappLinks::Target)

using namespace Qt::StringLiterals;
using DappLinks::Scope;
using DappLinks::Target;

namespace {

// The literals are UTF-16 and the parser takes a standard string, hence the conversion to UTF-8.
// The cases are about kinds of values, so the texts given here have to be well-formed JSON.
Json parsed(const QString &text)
{
    return Json::parse(text.toStdString());
}

// A complete, well-formed DApp row that the tables splice in with %1. Next to a bad row it shows
// that only the bad one goes: the survivor is recognised by its id, so the expected 11 in the
// tables below must follow any change here.
const QString kRow = u"{\"id\": 11, \"name\": \"Swap\", \"descText\": \"d\", \"dappUrl\": \"https://swap.example\", "
                      "\"iconUrl\": \"\", \"isCommend\": 1, \"isHot\": 0}"_s;

}

class tst_DappRecords : public QObject
{
    Q_OBJECT

private slots:
    // readable: whether fromJson reads the answer; the counts and the
    // first hot row's id when it does.
    void indexAnswer_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<bool>("readable");
        // Tells an answer that was read but holds nothing from one whose data object is present,
        // even if its lists are empty.
        QTest::addColumn<bool>("hasData");
        QTest::addColumn<int>("hotRows");
        QTest::addColumn<int>("modules");
        // -1 means that there is no hot row to look at and skips the check; 0 is a real
        // expectation, used for a row whose id is null.
        QTest::addColumn<qint64>("firstHotId");

        // Null data and absent data read alike: no error, and an empty optional.
        QTest::newRow("null data") << u"{\"data\": null}"_s << true << false << 0 << 0 << qint64(-1);
        QTest::newRow("absent data") << u"{}"_s << true << false << 0 << 0 << qint64(-1);
        QTest::newRow("no module list") << u"{\"data\": {\"hotList\": [%1]}}"_s.arg(kRow) << true << true << 1 << 0
                                        << qint64(11);
        // Null lists become empty lists, while the data object itself still counts as present.
        QTest::newRow("null lists") << u"{\"data\": {\"hotList\": null, \"moduleList\": null, \"faqList\": null}}"_s
                                    << true << true << 0 << 0 << qint64(-1);
        // Null is not a wrong kind: the row is kept and its id reads as 0.
        QTest::newRow("row of nulls") << u"{\"data\": {\"hotList\": [{\"id\": null, \"name\": null}]}}"_s << true
                                      << true << 1 << 0 << qint64(0);
        // The text "12" is not converted to a number. Two rows go in and one comes out, so the
        // first hot id is 11 and not 12.
        QTest::newRow("text id drops its row")
                << u"{\"data\": {\"hotList\": [{\"id\": \"12\"}, %1]}}"_s.arg(kRow) << true << true << 1 << 0
                << qint64(11);
        // A flag of 1.5 is no integer, so row 13 is dropped although its id is fine. Here the good
        // row stands in front of the bad one.
        QTest::newRow("fractional flag drops its row")
                << u"{\"data\": {\"hotList\": [%1, {\"id\": 13, \"isHot\": 1.5}]}}"_s.arg(kRow) << true << true << 1
                << 0 << qint64(11);
        QTest::newRow("row that is no object") << u"{\"data\": {\"hotList\": [[], 7, %1]}}"_s.arg(kRow) << true
                                               << true << 1 << 0 << qint64(11);
        // Dropping works at the inner level too: module 7 stays and its list shrinks from two rows
        // to one.
        QTest::newRow("bad row inside a module")
                << u"{\"data\": {\"moduleList\": [{\"id\": 7, \"dappList\": [{\"name\": 3}, %1]}]}}"_s.arg(kRow)
                << true << true << 0 << 1 << qint64(-1);
        // An object where a list belongs is not a bad row but a bad container, so the whole answer
        // is rejected. The columns after readable are not compared in such rows.
        QTest::newRow("hot list not a list") << u"{\"data\": {\"hotList\": {}}}"_s << false << false << 0 << 0
                                             << qint64(-1);
        // Modules do not get the leniency of DApp rows: one text id makes the entire index
        // unreadable.
        QTest::newRow("text module id") << u"{\"data\": {\"moduleList\": [{\"id\": \"7\"}]}}"_s << false << false
                                        << 0 << 0 << qint64(-1);
        QTest::newRow("data is a list") << u"{\"data\": []}"_s << false << false << 0 << 0 << qint64(-1);
        QTest::newRow("faq flag as text") << u"{\"data\": {\"faqList\": [{\"isExpended\": \"yes\"}]}}"_s << false
                                          << false << 0 << 0 << qint64(-1);
    }

    void indexAnswer()
    {
        QFETCH(QString, json);
        QFETCH(bool, readable);
        QFETCH(bool, hasData);
        QFETCH(int, hotRows);
        QFETCH(int, modules);
        QFETCH(qint64, firstHotId);

        // Declared outside the try block so that the checks after it can use the result.
        EcologyDappIndexEntity index;
        try {
            index = EcologyDappIndexEntity::fromJson(parsed(json));
        } catch (const JsonTypeError &) {
            // An expected failure ends the test here; the checks below would otherwise look at an
            // index that was never filled.
            QVERIFY(!readable);
            return;
        }
        QVERIFY(readable);
        QCOMPARE(index.data.has_value(), hasData);
        // Must come before the lines below, which dereference the optional.
        if (!hasData)
            return;
        QCOMPARE(index.data->hotList.size(), hotRows);
        QCOMPARE(index.data->moduleList.size(), modules);
        // first() needs a non-empty list, so only rows that expect a hot DApp get this far.
        if (firstHotId >= 0)
            QCOMPARE(index.data->hotList.first().dappId(), firstHotId);
        // Every table row with a module must therefore leave exactly one usable DApp in its first
        // module.
        if (modules > 0)
            QCOMPARE(index.data->moduleList.first().dappList.size(), 1);
    }

    void faqEntriesStartCollapsed()
    {
        // One entry says true and the other null, and both must come out false: the flag in the
        // answer does not decide how an entry starts.
        const auto index = EcologyDappIndexEntity::fromJson(
                parsed(u"{\"data\": {\"faqList\": [{\"id\": 1, \"isExpended\": true}, {\"isExpended\": null}]}}"_s));
        QCOMPARE(index.data->faqList.size(), 2);
        // Comparing with a filled optional also demands that the flag is set, since an empty
        // optional would differ from false.
        for (const FaqListItem &item : index.data->faqList)
            QCOMPARE(item.isExpended, std::optional<bool>(false));
    }

    void indexWithoutDataWritesNull()
    {
        // The member is written out as null instead of being left out.
        QCOMPARE(EcologyDappIndexEntity{}.toJson().dump(), std::string(R"({"data":null})"));
    }

    void exploreAnswer_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<bool>("readable");
        // names and rows run in parallel, one element per category in the order of the answer.
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<int>>("rows");

        QTest::newRow("no categories") << u"{\"data\": []}"_s << true << QStringList() << QList<int>();
        QTest::newRow("null data") << u"{\"data\": null}"_s << true << QStringList() << QList<int>();
        // A category of nulls still counts: it gives one empty name and a row count of 0, not an
        // empty result.
        QTest::newRow("null dapp list and name")
                << u"{\"data\": [{\"categoryId\": 1, \"categoryName\": null, \"dappList\": null}]}"_s << true
                << QStringList{QString()} << QList<int>{0};
        // The icon address 5 is of the wrong kind, so that row goes and the count is 1; the
        // category around it is kept.
        QTest::newRow("one bad row of two")
                << u"{\"data\": [{\"categoryName\": \"DeFi\", \"dappList\": [%1, {\"iconUrl\": 5}]}]}"_s.arg(kRow)
                << true << QStringList{u"DeFi"_s} << QList<int>{1};
        // The category is not a DApp row, so its text id spoils the answer instead of dropping the
        // category.
        QTest::newRow("text category id") << u"{\"data\": [{\"categoryId\": \"1\"}]}"_s << false << QStringList()
                                          << QList<int>();
        QTest::newRow("data is an object") << u"{\"data\": {}}"_s << false << QStringList() << QList<int>();
    }

    void exploreAnswer()
    {
        QFETCH(QString, json);
        QFETCH(bool, readable);
        QFETCH(QStringList, names);
        QFETCH(QList<int>, rows);

        DappExploreEntity explore;
        try {
            explore = DappExploreEntity::fromJson(parsed(json));
        } catch (const JsonTypeError &) {
            QVERIFY(!readable);
            return;
        }
        QVERIFY(readable);
        QStringList readNames;
        QList<int> readRows;
        for (const DappExploreListItem &category : explore.data) {
            // A null name is flattened to an empty string, so this comparison does not tell the
            // two apart.
            readNames << category.categoryName.value_or(QString());
            readRows << int(category.dappList.size());
        }
        QCOMPARE(readNames, names);
        QCOMPARE(readRows, rows);
    }

    void moduleAnswer_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("rows");

        QTest::newRow("null data") << u"{\"data\": null}"_s << true << QString() << 0;
        QTest::newRow("no dapp list") << u"{\"data\": {\"id\": 7, \"name\": \"Featured\"}}"_s << true
                                      << u"Featured"_s << 0;
        QTest::newRow("bad row dropped")
                << u"{\"data\": {\"name\": \"F\", \"dappList\": [{\"id\": 1.5}, %1]}}"_s.arg(kRow) << true << u"F"_s
                << 1;
        // The module's own name is a number here, which fails the answer, whereas the same mistake
        // inside a DApp row would only drop that row.
        QTest::newRow("text name kind") << u"{\"data\": {\"name\": 7}}"_s << false << QString() << 0;
    }

    void moduleAnswer()
    {
        QFETCH(QString, json);
        QFETCH(bool, readable);
        QFETCH(QString, name);
        QFETCH(int, rows);

        EcologyDappModuleListEntity module;
        try {
            module = EcologyDappModuleListEntity::fromJson(parsed(json));
        } catch (const JsonTypeError &) {
            QVERIFY(!readable);
            return;
        }
        QVERIFY(readable);
        // Null data and a null name both compare as an empty string, which lets one column serve
        // both cases.
        QCOMPARE(module.data ? module.data->name.value_or(QString()) : QString(), name);
        QCOMPARE(module.data ? int(module.data->dappList.size()) : 0, rows);
    }

    void descriptionCleaning_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");

        // The tags and the line feed vanish with nothing put in their place, so the two words run
        // together.
        QTest::newRow("paragraphs and a line feed") << u"<p>Swap</p>\n<p>tokens</p>"_s << u"Swaptokens"_s;
        QTest::newRow("other tags stay") << u"a<br/>b <b>c</b>"_s << u"a<br/>b <b>c</b>"_s;
        // The match is case-sensitive: only lower-case paragraph tags are removed.
        QTest::newRow("upper-case tag stays") << u"<P>x</P>"_s << u"<P>x</P>"_s;
        QTest::newRow("plain") << u"plain"_s << u"plain"_s;
    }

    void descriptionCleaning()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(cleanDappDescription(text), shown);
    }

    // Only the fixed app links open native screens, each list knowing its
    // own; web addresses open in the browser; anything else is refused.
    void addressDispatch_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<Scope>("scope");
        QTest::addColumn<Target>("target");

        QTest::newRow("explorer link") << u"tov://app/tovscan"_s << Scope::AllLinks << Target::TovScan;
        QTest::newRow("cross link") << u"tov://app/cross"_s << Scope::AllLinks << Target::Cross;
        // The vote link is still within FirstThree, while the full-node link below is refused
        // under the same scope.
        QTest::newRow("vote link") << u"tov://app/vote"_s << Scope::FirstThree << Target::Vote;
        QTest::newRow("full-node link") << u"tov://app/fullnode"_s << Scope::AllLinks << Target::FullNode;
        QTest::newRow("consensus link") << u"tov://app/consensus"_s << Scope::AllLinks << Target::Consensus;
        QTest::newRow("full node on a short list") << u"tov://app/fullnode"_s << Scope::FirstThree << Target::Refused;
        // WebOnly refuses even the explorer link, which the other two scopes are there to let
        // through.
        QTest::newRow("link on the recents strip") << u"tov://app/tovscan"_s << Scope::WebOnly << Target::Refused;
        // App links are compared with their case, so a capital scheme does not match.
        QTest::newRow("link in capitals") << u"TOV://app/tovscan"_s << Scope::AllLinks << Target::Refused;
        QTest::newRow("unknown app link") << u"tov://app/node"_s << Scope::AllLinks << Target::Refused;
        QTest::newRow("chain dapp scheme") << u"tov://dapp/swap"_s << Scope::AllLinks << Target::Refused;
        QTest::newRow("https") << u"https://swap.example/a?b=1"_s << Scope::AllLinks << Target::Web;
        QTest::newRow("http with port") << u"http://127.0.0.1:8080/"_s << Scope::FirstThree << Target::Web;
        QTest::newRow("local file") << u"file:///etc/passwd"_s << Scope::AllLinks << Target::Refused;
        QTest::newRow("bare path") << u"/home/user/page.html"_s << Scope::AllLinks << Target::Refused;
        QTest::newRow("script") << u"javascript:alert(1)"_s << Scope::AllLinks << Target::Refused;
        // A web scheme is not enough; the address must name a host as well.
        QTest::newRow("https without host") << u"https:///path"_s << Scope::AllLinks << Target::Refused;
        QTest::newRow("empty") << QString() << Scope::AllLinks << Target::Refused;
    }

    void addressDispatch()
    {
        QFETCH(QString, address);
        QFETCH(Scope, scope);
        QFETCH(Target, target);
        QCOMPARE(DappLinks::classify(address, scope), target);
    }

    void provider_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("provider");

        // The chain's address is looked for in the whole text and wins over the host, so the
        // result is not x.example.
        QTest::newRow("chain dapp anywhere") << u"https://x.example/?to=tov://dapp/1"_s << u"TOV Chain"_s;
        // Port, path and query are left out of the name.
        QTest::newRow("host alone") << u"https://swap.example:8443/path?q=1"_s << u"swap.example"_s;
        QTest::newRow("no host") << u"not an address"_s << QString();
        QTest::newRow("empty") << QString() << QString();
    }

    void provider()
    {
        QFETCH(QString, address);
        QFETCH(QString, provider);
        QCOMPARE(DappLinks::providerOf(address), provider);
    }
};

// A core application is enough, as nothing here opens a window.
QTEST_GUILESS_MAIN(tst_DappRecords)
#include "tst_dapp_records.moc"
