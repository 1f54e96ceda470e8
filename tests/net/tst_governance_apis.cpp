/*
 * Checks the client calls for votes, family memberships, locks, full nodes, prices and the DApp
 * directory against a running devnet: the request sent, the value decoded and the toasts shown. A
 * table of calls drives the endpoint test, with each result turned into JSON so that one test body
 * can compare them all. One chain is shared by all tests; before each of them it is reset and
 * loaded with the governance fixture, and afterwards the wallet source and the deployment
 * configuration are put back. Failures are provoked by setting a fault on the devnet before the
 * call, and the devnet's request record shows what really arrived.
 */
#include "app/deploy_config.h"
#include "app/global_define.h"
#include "app/string_res.h"
#include "devnet_process.h"
#include "net/apis.h"
#include "net/current_wallet.h"
#include "net/http_util.h"
#include "net_test_support.h"

#include <QFile>
#include <QJsonObject>

// Lets the kind of an error be a test data column that QFETCH can read. The macro has to stand
// outside any namespace and before the first use.
Q_DECLARE_METATYPE(NetError::Kind)

namespace {

// The current wallet at the start of each test, until a test sets another address source.
const QString kAlice = QStringLiteral("NAliceAliceAliceAliceAliceAlice12");
// Bob has no vote, family membership or full node record in these tests, so his lookups show how a
// null answer is handled.
const QString kBob = QStringLiteral("NBobBobBobBobBobBobBobBobBobBob123");
// 19 characters, several of which must be percent-encoded in a query.
const QString kAccessCode = QStringLiteral("Tz8#pQ2&wX5+mK9@vL3");

// What the devnet serves for an endpoint: its fixture answer, a "$by" case
// chosen by the pointer's path ("/vote.getCandidateList/cases/5").
Json fixture(const char *service, const std::string &pointer)
{
    // The source directory is a string literal joined to the rest at compile time; only the
    // service name is filled in here. In a JSON pointer "~1" stands for a slash inside a key, so
    // "/~1api~1v1~1dapp~1index" selects the single key "/api/v1/dapp/index". A pointer that
    // matches nothing throws.
    QFile file(QStringLiteral(CORVID_SOURCE_DIR "/tools/devnet/fixtures/%1.json").arg(QLatin1String(service)));
    if (!file.open(QIODevice::ReadOnly))
        return Json();
    return Json::parse(file.readAll().toStdString()).at(Json::json_pointer(pointer));
}

// List entities keep their entries under "data", while the devnet's data is the bare list: [a, b]
// becomes {"data": [a, b]}, the form such an entity writes back.
Json wrapped(const Json &data) { return Json{{"data", data}}; }

// A result's value as JSON, to compare with what the devnet served.
template<typename T>
Json asJson(const T &value)
{
    // Entities bring their own toJson(); optionals, lists and plain numbers do not and go through
    // JsonKind. With if constexpr in a template the branch not taken is not instantiated, so a
    // type needs only one of the two.
    if constexpr (requires { value.toJson(); })
        return value.toJson();
    else
        return JsonKind<T>::write(value);
}

// One row of the endpoint table. The rows are filled by position, so the order of the fields
// matters. The expected result comes from fromState when that is set, and from served otherwise; a
// row that leaves fromState out therefore has to give the full expected JSON in served.
struct Call
{
    const char *name;
    std::function<std::optional<NetResult<Json>>(const QObject *)> run;
    std::string target;   // the request as the devnet saw it
    Json served;          // the result, written back as JSON
    // For an answer from the chain's state: the result made from the data
    // the devnet serves for the target (served is unused then).
    std::function<Json(const Json &data)> fromState = {};
};

// For calls that hand on the devnet's data unchanged, such as an account's vote.
Json asServed(const Json &data) { return data; }

// Hides the result type T so that calls with different results fit in one table. The request
// starts only when the returned function is run, so building the table sends nothing. T has to be
// named by the caller, because it cannot be deduced from a lambda passed as a std::function.
template<typename T>
std::function<std::optional<NetResult<Json>>(const QObject *)>
operation(std::function<QFuture<NetResult<T>>()> start)
{
    return [start](const QObject *) -> std::optional<NetResult<Json>> {
        const auto result = awaitResult(start());
        if (!result)
            return std::nullopt;
        // The error is carried over as it is, so its kind and message survive the change of result
        // type.
        if (!result->ok())
            return NetResult<Json>(result->error());
        return NetResult<Json>(asJson(result->value()));
    };
}

// These prefixes stop right after "method=", so a row appends the method name and then its further
// parameters in the order the client sends them.
const std::string kVote = "/api/v2/mergeApi?module=vote&method=";
const std::string kFamily = "/api/v2/mergeApi?module=family&method=";
const std::string kFreelock = "/api/v2/mergeApi?module=freelock&method=";
const std::string kAliceQuery = "NAliceAliceAliceAliceAliceAlice12";
// A voter of the governance fixture with a DRAV vote and a family membership.
const QString kVoter = QString::fromStdString(
    DevnetProcess::fixtureFile(QStringLiteral("governance/governance.json"))["votes"][1]["voteAddress"].get<std::string>());
// Has to stay below kVoter: constants at namespace scope are initialised in the order they are
// defined in the file, and this one is made from the other.
const std::string kVoterQuery = kVoter.toStdString();

// Every endpoint once, for the current wallet Alice.
const std::vector<Call> &calls()
{
    using K = Apis::ListKind;
    // Built on the first call, so the fixture files are read then and not before main. A nullptr
    // in the fourth place only fills served, since fromState decides in those rows. "own family"
    // and "membership" ask for the same target but expect different shapes: the list form puts the
    // one object into an array under "data", the other takes it as it is. Decimals are written as
    // the client writes them, 500.0 and not 500, because the comparison is made on text.
    static const std::vector<Call> table{
        {"candidates", operation<SuperNodeVoteListEntity>([] { return Apis::getCandidateNodeAddressList(16); }),
         kVote + "getCandidateList&instance=16", nullptr, wrapped},
        {"vote totals", operation<std::optional<Json>>([] { return Apis::getTotalVote(); }), kVote + "getVoteStat",
         nullptr, asServed},
        {"all votes", operation<std::optional<Json>>([] { return Apis::getAllVoteList(1); }),
         kVote + "getVoteList&pageNum=1", nullptr, asServed},
        {"account vote", operation<std::optional<Json>>([] { return Apis::getAccountVote(); }),
         kVote + "getAccountVote&walletAddress=" + kVoterQuery, nullptr, asServed},
        {"no candidacy", operation<std::optional<Json>>([] { return Apis::getAccountSuperNodeCandidate(); }),
         kVote + "getAccountSuperNodeCandidate&walletAddress=" + kVoterQuery, Json()},
        {"vote status", operation<VoteStatusDataEntity>([] { return Apis::submitVoteStatus(); }),
         kVote + "getSubmitVoteStatus&walletAddress=" + kVoterQuery, nullptr, asServed},
        {"vote check", operation<std::optional<qint64>>([] { return Apis::getVoteCheckInSecond(); }),
         "/api/v2/mergeApi?module=miner&method=voteCheckInSecond", nullptr, asServed},
        {"vote maximum", operation<std::optional<double>>([] { return Apis::getVoteMaximum(16); }),
         "/api/v2/mergeApi?module=miner&method=getVoteMaximum&instance=16", 2000000000000.0},
        {"own family", operation<ChainHomologyListEntity>([] { return Apis::getChainHomologyList(K::Mine); }),
         kFamily + "getAccountLock&wallet=" + kVoterQuery, nullptr,
         [](const Json &data) { return wrapped(Json::array({data})); }},
        {"all family", operation<ChainHomologyListEntity>([] { return Apis::getChainHomologyList(K::All); }),
         kFamily + "getAllLockList", nullptr, wrapped},
        {"membership", operation<std::optional<Json>>([] { return Apis::getChainHomology(); }),
         kFamily + "getAccountLock&wallet=" + kVoterQuery, nullptr, asServed},
        {"family count", operation<Json>([] { return Apis::getCount(); }), kFamily + "getCount", 3},
        {"consensus sum", operation<Json>([] { return Apis::getSumConsensusAmount(); }),
         kFamily + "getSumConsensusAmount", nullptr, asServed},
        {"vote sum", operation<Json>([] { return Apis::getSumVoteAmount(); }), kFamily + "getSumVoteAmount",
         nullptr, asServed},
        // The locks answer from the chain's state, empty here (the lock
        // screens' tests make and unlock real ones).
        {"own locks", operation<LockPositionListEntity>([] { return Apis::getLockPositionList(K::Mine); }),
         kFreelock + "getAccountLockList&wallet=" + kVoterQuery, wrapped(Json::array())},
        {"all locks", operation<LockPositionListEntity>([] { return Apis::getLockPositionList(K::All); }),
         kFreelock + "getAllLockList", wrapped(Json::array())},
        {"unlock of an unknown lock", operation<std::optional<bool>>([] { return Apis::getUnlockStatus("0x3c02"); }),
         kFreelock + "getUnlockStatus&hash=0x3c02", false},
        {"lock stat", operation<LockTotalDataEntity>([] { return Apis::getLockStat(); }),
         kFreelock + "getLockStat", Json{{"lockItemTotal", 0}, {"lockAmountTotal", 0.0}}},
        {"destroy stat", operation<DestroyDataEntity>([] { return Apis::getDestroyStat(); }),
         "/api/v2/mergeApi?module=fullnode&method=getDestroyStat", fixture("node", "/fullnode.getDestroyStat")},
        {"next index without project",
         operation<std::optional<qint64>>([] { return Apis::getFullNodeGetNextIndexId(std::nullopt); }),
         "/api/v2/mergeApi?module=fullnode&method=getNextIndexId", 101},
        {"next index of project",
         operation<std::optional<qint64>>([] { return Apis::getFullNodeGetNextIndexId("Pellam"); }),
         "/api/v2/mergeApi?module=fullnode&method=getNextIndexId&projectName=Pellam", 12},
        {"drav price", operation<std::optional<double>>([] { return Apis::getDravPrice(); }),
         "/api/v2/mergeApi?module=oracle&method=getTokenPrice&tokenId=16", 0.125},
        {"deploy price", operation<Json>([] { return Apis::getCalcDeployTovcPrice(); }),
         "/api/v2/mergeApi?module=oracle&method=getCalcDeployTovcPrice", 500.0},
        {"node servers", operation<NodeServerEntity>([] { return Apis::getMergeMinerList(0, 1); }),
         "/api/v1/getMergeMinerPage?tab=0&pageIndex=1", nullptr, asServed},
        {"categories", operation<QList<CategoryListEntity>>([] { return Apis::getDappCategoryList(); }),
         "/api/v1/dappCategory/list", fixture("dapp", "/~1api~1v1~1dappCategory~1list")},
        {"explore", operation<Json>([] { return Apis::dappGetByExplore(); }),
         "/api/v1/dapp/getByExplore?isShow=0", wrapped(fixture("dapp", "/~1api~1v1~1dapp~1getByExplore"))},
        {"index", operation<Json>([] { return Apis::getNewsDappIndex(); }),
         "/api/v1/dapp/index?pageNum=1&isShow=0", wrapped(fixture("dapp", "/~1api~1v1~1dapp~1index"))},
        {"module", operation<Json>([] { return Apis::getNewsDappModuleDappList(7); }),
         "/api/v1/dappModule/dappList?dappModuleId=7&isShow=0",
         wrapped(fixture("dapp", "/~1api~1v1~1dappModule~1dappList/cases/7"))},
        {"device total", operation<std::optional<qint64>>([] { return Apis::getDeviceTotal(); }),
         "/open/api/getDeviceTotal", 1280},
    };
    return table;
}

}

class tst_GovernanceApis : public QObject
{
    Q_OBJECT

    DevnetProcess m_devnet;
    // Read once after the chain has started. Tests change a copy of it, and cleanup() puts this
    // one back.
    QJsonObject m_config;   // the devnet's deployment configuration

    // Waits for one call and keeps its typed result, where the endpoint table turns results into
    // JSON. T has to be named at each use, as a lambda gives nothing to deduce it from. An empty
    // optional means that no result came, which is different from a result holding an error.
    template<typename T>
    std::optional<NetResult<T>> run(const std::function<QFuture<NetResult<T>>()> &operation)
    {
        return awaitResult(operation());
    }

    // Path and query of the latest request as the devnet recorded it, still percent-encoded. A
    // record without a target gives an empty string, so the comparison fails rather than throws.
    std::string lastTarget() const { return m_devnet.lastRequest().value("target", std::string()); }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(startServiceTests(m_devnet, &error), qPrintable(error));
        // Has to follow the start of the chain, since this is the configuration that points at the
        // devnet.
        m_config = DeployConfig::json();
        // The access code test searches the log lines in g_netLog, so the handler has to be in
        // place before requests are made.
        qInstallMessageHandler(captureNetLog);
    }

    void init()
    {
        // The reset comes before the fixture is loaded; the other way round it could clear the
        // data the test is about to use.
        resetServiceTest(m_devnet);
        GlobalDefine::reset();
        CurrentWallet::setAddressSource([] { return kAlice; });
        QString error;
        QVERIFY2(m_devnet.loadFixtureFile(QStringLiteral("governance/governance.json"), &error), qPrintable(error));
    }

    // The data the devnet serves for a target, asked for directly.
    Json servedData(const std::string &target) const
    {
        // With start position 0, rfind() matches only at the very beginning, which makes this a
        // test for the prefix. The merged v2 calls go to the node base and the rest to the scan
        // base, as for "/api/v1/getMergeMinerPage". Rows served from the dapp and stats bases
        // carry their expected value in the table and do not come here.
        const char *base = target.rfind("/api/v2/", 0) == 0 ? "node" : "scan";
        // Goes past the Apis functions, so a mistake in their decoding cannot appear in the
        // expected value as well. Only the payload under "data" is kept.
        return DevnetProcess::call(m_devnet.base(base) + QString::fromStdString(target), nullptr).json["data"];
    }

    void cleanup()
    {
        // Qt Test calls this after a failed test too, so a wallet or configuration set by a test
        // that stopped halfway does not reach the next one.
        CurrentWallet::setAddressSource({});
        DeployConfig::setJson(m_config);
    }

    // Each endpoint sends its query in order and yields what was served.
    void endpoints_data()
    {
        // Only the position in the table is passed, because a Call holds functions and is not a
        // type that a data column knows.
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < calls().size(); ++i)
            QTest::newRow(calls()[i].name) << int(i);
    }

    void endpoints()
    {
        QFETCH(int, index);
        const Call &call = calls()[std::size_t(index)];
        QVERIFY2(!call.served.is_discarded(), "fixture not found");
        // Replaces Alice, set in init(), because the account rows need a wallet that has a vote
        // and a membership, and their targets carry this voter's address.
        CurrentWallet::setAddressSource([] { return kVoter; });
        // Has to exist before the call runs, or a toast shown during it would be missed.
        ToastRecorder toasts;
        const auto result = call.run(this);
        QVERIFY(result);
        // The message is chosen by the same condition, so error() is not read from a successful
        // result.
        QVERIFY2(result->ok(), result->ok() ? "" : qPrintable(result->error().message));
        // Checked before servedData(), which sends a request of its own and could become the last
        // one recorded. The texts are compared whole, so the order of the parameters counts.
        QCOMPARE(lastTarget(), call.target);
        const Json served = call.fromState ? call.fromState(servedData(call.target)) : call.served;
        // Text is stricter than comparing JSON values: 500 and 500.0 are equal as numbers but
        // differ when dumped, so a number of the wrong kind is noticed.
        QCOMPARE(result->value().dump(), served.dump());
        QCOMPARE(toasts.texts(), QStringList());
    }

    void nullAnswersAreNoFailure()
    {
        // A wallet with nothing to show gets null data, which has to come out as a successful
        // result without a value.
        CurrentWallet::setAddressSource([] { return kBob; });
        ToastRecorder toasts;
        const auto vote = run<std::optional<Json>>([] { return Apis::getAccountVote(); });
        QVERIFY(vote && vote->ok());
        QVERIFY(!vote->value());
        const auto membership = run<std::optional<Json>>([] { return Apis::getChainHomology(); });
        QVERIFY(membership && membership->ok() && !membership->value());
        // The list form leaves its data unset here, rather than holding a list with one null
        // entry.
        const auto own = run<ChainHomologyListEntity>([] { return Apis::getChainHomologyList(Apis::ListKind::Mine); });
        QVERIFY(own && own->ok() && !own->value().data);
        QCOMPARE(toasts.texts(), QStringList());
    }

    void refusalsFailWithTheMessageAndNoToast()
    {
        ToastRecorder toasts;
        // The fixture has no votes for instance 99, so the devnet itself refuses and no fault is
        // needed. The error carries its message word for word.
        const auto maximum = run<std::optional<double>>([] { return Apis::getVoteMaximum(99); });
        QCOMPARE(maximum->error().kind, NetError::Kind::Refused);
        QCOMPARE(maximum->error().message, QStringLiteral("no votes with this instance"));

        // Faults on merged calls are named by module and method, those on other calls by their
        // path. The answer still arrives here, but its values have the wrong kinds, so it counts
        // as unreadable and not as a transport failure.
        m_devnet.fault(QStringLiteral("vote.getCandidateList"), QStringLiteral("wrongKinds"));
        const auto candidates = run<SuperNodeVoteListEntity>(
            [] { return Apis::getCandidateNodeAddressList(16); });
        QCOMPARE(candidates->error().kind, NetError::Kind::Unreadable);
        QCOMPARE(toasts.texts(), QStringList());
    }

    void transportFailureOfAReadToastsOnce()
    {
        m_devnet.fault(QStringLiteral("/api/v1/getTokenList"), QStringLiteral("http500"));
        ToastRecorder toasts;
        const auto tokens = run<GetTokenListEntity>([] { return Apis::getTokenList(); });
        QCOMPARE(tokens->error().kind, NetError::Kind::Transport);
        // The text for the error names the base address that was called, while the toast shows
        // only the general connection message.
        QVERIFY(tokens->error().message.startsWith(QStringLiteral("接口：") + m_devnet.base("scan")));
        QCOMPARE(toasts.texts(), QStringList{StringRes::service_connection_error()});
    }

    // The node-server page shows exactly one connection toast for every
    // failure, a refusal included, and fails with the failure's own text.
    void nodeServerFailuresToastOnce_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<NetError::Kind>("kind");
        QTest::newRow("refusal") << "refuse" << NetError::Kind::Refused;
        QTest::newRow("http 500") << "http500" << NetError::Kind::Transport;
        QTest::newRow("wrong kinds") << "wrongKinds" << NetError::Kind::Unreadable;
    }

    void nodeServerFailuresToastOnce()
    {
        QFETCH(QString, fault);
        QFETCH(NetError::Kind, kind);
        // The message is sent along with each fault, but only the refusal row expects to find it
        // in the error.
        m_devnet.fault(QStringLiteral("/api/v1/getMergeMinerPage"), fault, {{"message", "page closed"}});
        ToastRecorder toasts;
        const auto page = run<NodeServerEntity>([] { return Apis::getMergeMinerList(0, 1); });
        // The kind still tells the three failures apart, although the toast is the same for all of
        // them.
        QCOMPARE(page->error().kind, kind);
        if (kind == NetError::Kind::Refused)
            QCOMPARE(page->error().message, QStringLiteral("page closed"));
        QCOMPARE(toasts.texts(), QStringList{StringRes::service_connection_error()});
    }

    void listingApplicationIsSentInTheQuery()
    {
        ToastRecorder toasts;
        // The values hold characters with a meaning in a query, such as &, +, = and #, as well as
        // spaces and Chinese text, to show that each one is encoded.
        const auto sent = run<Json>([] {
            return Apis::commitDappApplication(2, QStringLiteral("Swap & Go"), QStringLiteral("交换 tokens"),
                                        QStringLiteral("a+b=c"), QStringLiteral("https://swap.example/?a=1#x"),
                                        QStringLiteral("https://cdn.example/icon.png"), QStringLiteral("Swap"),
                                        QStringLiteral("dev@swap.example"));
        });
        QVERIFY(sent && sent->ok());
        QCOMPARE(toasts.texts(), QStringList{QStringLiteral("success")});

        const Json request = m_devnet.lastRequest();
        QCOMPARE(request.value("method", std::string()), std::string("POST"));
        // A space becomes %20 and not a plus sign, and a real plus becomes %2B. Chinese text is
        // encoded byte by byte from UTF-8, so the first character gives %E4%BA%A4. An unencoded &
        // in "Swap & Go" would end the name after "Swap ".
        QCOMPARE(request.value("target", std::string()),
                 std::string("/api/v1/dapp/submit?categoryId=2&name=Swap%20%26%20Go&descText=%E4%BA%A4%E6%8D%A2%20tokens"
                             "&enDescText=a%2Bb%3Dc&dappUrl=https%3A%2F%2Fswap.example%2F%3Fa%3D1%23x"
                             "&iconUrl=https%3A%2F%2Fcdn.example%2Ficon.png&enName=Swap&email=dev%40swap.example"));
        // All the values travel in the query, and the body of the POST is an empty object.
        QCOMPARE(request.value("body", std::string()), std::string("{}"));

        const Json submissions = m_devnet.adminGet(QStringLiteral("/admin/submissions"));
        // Exactly one entry shows that the application was sent once and that the reset in init()
        // left none from an earlier test.
        QCOMPARE(submissions.size(), std::size_t(1));
        // The devnet stores the decoded query, so these two lines check the way back from the
        // encoded text.
        QCOMPARE(submissions[0]["query"]["name"].get<std::string>(), std::string("Swap & Go"));
        QCOMPARE(submissions[0]["query"]["descText"].get<std::string>(), std::string("交换 tokens"));
    }

    void listingApplicationToasts_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("toast");
        // The columns are the fault, the message in the answer, whether the call succeeds, and the
        // toast. A refusal shows the answer's message, here "name taken". With an empty message
        // the general success or failure text takes its place, and a transport failure shows the
        // connection text.
        QTest::newRow("accepted, empty message") << "message" << "" << true << StringRes::operation_success();
        QTest::newRow("refused") << "refuse" << "name taken" << false << "name taken";
        QTest::newRow("refused, empty message") << "refuse" << "" << false << StringRes::operation_fail();
        QTest::newRow("transport") << "http500" << "" << false << StringRes::service_connection_error();
    }

    void listingApplicationToasts()
    {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        QFETCH(bool, ok);
        QFETCH(QString, toast);
        m_devnet.fault(QStringLiteral("/api/v1/dapp/submit"), fault, {{"message", message.toStdString()}});
        ToastRecorder toasts;
        // The values are short because the fault decides the answer whatever is sent.
        const auto sent = run<Json>([] {
            return Apis::commitDappApplication(1, "n", "d", "e", "https://x.example", "", "n", "m@x.example");
        });
        QVERIFY(sent);
        QCOMPARE(sent->ok(), ok);
        // Comparing the whole list also rules out a second toast.
        QCOMPARE(toasts.texts(), QStringList{toast});
    }

    // The access code goes out unchanged with every lookup and never shows
    // in a log line.
    void fullNodeLookupSendsTheAccessCode()
    {
        // A copy, so m_config keeps the configuration that cleanup() restores.
        QJsonObject config = m_config;
        config.insert(QStringLiteral("fullNodeAccessCode"), kAccessCode);
        DeployConfig::setJson(config);
        // The full length shows that the code came through the configuration without being cut at
        // one of its special characters.
        QCOMPARE(DeployConfig::fullNodeAccessCode().size(), 19);
        // The chain answers only the code it was given.
        const Json alice = {{"id", 100}, {"beneficiaryAddress", kAliceQuery}, {"applyType", "MUVO_TOVC"}};
        // Gives the chain the same code as the client, along with a single record for Alice. A
        // record found below thus means that the code arrived intact.
        m_devnet.admin(QStringLiteral("/admin/fixture"),
                       {{"fullNode", {{"accessCode", kAccessCode.toStdString()}, {"records", Json::array({alice})}}}});
        // Asked twice, so that a code sent only with the first lookup would be noticed.
        for (int i = 0; i < 2; ++i) {
            const auto record = run<std::optional<Json>>([] { return Apis::getFullNodeByPsw(kAlice); });
            QVERIFY(record && record->ok() && record->value());
            QCOMPARE((*record->value())["id"].get<int>(), 100);
            // The code's special characters are encoded: # as %23, & as %26, + as %2B and @ as
            // %40. Left as it is, # would start the fragment and cut the code to "Tz8".
            QCOMPARE(lastTarget(), "/api/v2/mergeApi?module=fullnode&method=getFullNode&walletAddress=" + kAliceQuery
                                       + "&psw=Tz8%23pQ2%26wX5%2BmK9%40vL3");
        }
        // The code is right but Bob has no record, so the lookup succeeds without a value.
        const auto none = run<std::optional<Json>>([] { return Apis::getFullNodeByPsw(kBob); });
        QVERIFY(none && none->ok() && !none->value());

        m_devnet.fault(QStringLiteral("fullnode.getFullNode"), QStringLiteral("http500"));
        const auto failed = run<std::optional<Json>>([] { return Apis::getFullNodeByPsw(kAlice); });
        QVERIFY(failed && !failed->ok());
        // Transport errors name the address that was called, so the code could show up here with
        // the query. "Tz8" is its beginning, which looks the same encoded or not.
        QVERIFY(!failed->error().message.contains(QStringLiteral("Tz8")));

        // With no lines collected the loop below would check nothing and still pass.
        QVERIFY(!g_netLog.isEmpty());
        // The const view keeps the range loop from detaching the shared Qt list.
        for (const QString &line : std::as_const(g_netLog)) {
            // Looking for both the beginning and the end of the code also finds a line that shows
            // only one part of it.
            QVERIFY2(!line.contains(QStringLiteral("Tz8")), qPrintable(line));
            QVERIFY2(!line.contains(QStringLiteral("vL3")), qPrintable(line));
        }
        // The parameter's name is still logged, which proves that the lines checked above do
        // include the lookup.
        QVERIFY(g_netLog.first().contains(QStringLiteral("&psw=")));
    }

    // A network the user added gets the lookup without the code, even when
    // it reaches the same chain under another name; the built-in networks'
    // nodes, the other one included, still get it.
    void accessCodeGoesToBuiltInNodesOnly()
    {
        QJsonObject config = m_config;
        config.insert(QStringLiteral("fullNodeAccessCode"), kAccessCode);
        DeployConfig::setJson(config);
        const QString builtIn = GlobalDefine::currentNodeUrl();
        QVERIFY(builtIn.startsWith(QStringLiteral("http://127.0.0.1:")));
        // Ends in an empty psw: the parameter is sent in both cases, and only its value depends on
        // the network.
        const std::string sent = "/api/v2/mergeApi?module=fullnode&method=getFullNode&walletAddress=" + kAliceQuery
                                 + "&psw=";

        // The same chain answers under localhost, but the address is no longer the text of a
        // configured node, and that is what decides.
        GlobalDefine::setCurrentNodeUrl(QString(builtIn).replace(QStringLiteral("127.0.0.1"), QStringLiteral("localhost")));
        const auto userNetwork = run<std::optional<Json>>([] { return Apis::getFullNodeByPsw(kAlice); });
        // Only an answer is needed here; what the chain replies without the code does not matter.
        QVERIFY(userNetwork);
        QCOMPARE(lastTarget(), sent);

        // Qt's JSON objects are copied by value, so the changed Kelnet has to be put back into
        // networks, and networks into the configuration, before any of it takes effect.
        QJsonObject networks = config.value(QStringLiteral("networks")).toObject();
        QJsonObject kelnet = networks.value(QStringLiteral("Kelnet")).toObject();
        // The localhost address that was refused the code above now belongs to a built-in network,
        // so the next lookup differs from the first in the configuration alone.
        kelnet.insert(QStringLiteral("nodeUrl"), GlobalDefine::currentNodeUrl());
        networks.insert(QStringLiteral("Kelnet"), kelnet);
        config.insert(QStringLiteral("networks"), networks);
        DeployConfig::setJson(config);
        const auto secondBuiltIn = run<std::optional<Json>>([] { return Apis::getFullNodeByPsw(kAlice); });
        QVERIFY(secondBuiltIn);
        QCOMPARE(lastTarget(), sent + "Tz8%23pQ2%26wX5%2BmK9%40vL3");
        GlobalDefine::setCurrentNodeUrl(builtIn);
    }

    // After a network switch the node calls follow the new network, while
    // the DApp directory and the device statistics keep their fixed bases.
    void directoryAndStatisticsIgnoreNetworkSwitch()
    {
        // A second chain keeps its own request record, so each call can be traced to the chain
        // that received it.
        DevnetProcess second;
        QString error;
        QVERIFY2(second.start(&error), qPrintable(error));
        // Shows that the node calls reach the first chain before the switch.
        QVERIFY(run<Json>([] { return Apis::getCount(); })->ok());
        QCOMPARE(m_devnet.lastRequest().value("base", std::string()), std::string("node"));

        // What the network settings do for a chosen network.
        GlobalDefine::setCurrentNodeUrl(second.base("node"));
        // The four addresses set here cover node, scan, service and domain; the dapp and stats
        // bases are not among them.
        GlobalDefine::setCurrentScanUrl(second.base("scan"));
        GlobalDefine::setCurrentServiceUrl(second.base("price"));
        GlobalDefine::setCurrentDomainUrl(second.base("web"));
        // Drops the getCount request made before the switch, so the record holds only the five
        // calls below.
        m_devnet.clearRequests();
        QVERIFY(run<Json>([] { return Apis::getCount(); })->ok());
        QVERIFY(run<GetTokenListEntity>([] { return Apis::getTokenList(); })->ok());
        QVERIFY(run<QList<CategoryListEntity>>([] { return Apis::getDappCategoryList(); })->ok());
        QVERIFY(run<Json>([] { return Apis::getNewsDappIndex(); })->ok());
        QVERIFY(run<std::optional<qint64>>([] { return Apis::getDeviceTotal(); })->ok());

        // Lists the base that each request reached, in the order recorded. Each call is awaited
        // before the next begins, so that order is fixed.
        const auto bases = [](const Json &requests) {
            std::vector<std::string> list;
            for (const Json &request : requests)
                list.push_back(request.value("base", std::string()));
            return list;
        };
        // The extra parentheses keep the macro from splitting its arguments at the commas inside
        // the braces.
        QCOMPARE(bases(second.requests()), (std::vector<std::string>{"node", "scan"}));
        // Two directory calls and one statistics call still went to the first chain, and neither
        // of the other two did.
        QCOMPARE(bases(m_devnet.requests()), (std::vector<std::string>{"dapp", "dapp", "stats"}));
    }
};

// A core application is enough, as no window is opened. The class is declared in a source file, so
// its moc output has to be included after it.
QTEST_GUILESS_MAIN(tst_GovernanceApis)
#include "tst_governance_apis.moc"
