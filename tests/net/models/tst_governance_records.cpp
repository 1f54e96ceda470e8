/*
 * Feeds JSON as a server might send it through the records' fromJson and compares what toJson
 * writes back. roundTrip_data() lists the record's name, the input and the expected text;
 * roundTrip() finds the converter for that name in records() and runs it. The rows fix three
 * things for the records: the order of the written keys, what a missing or null value turns into,
 * and which wrong types are refused with JsonTypeError instead of being converted. A few tests
 * after the table cover unset records, the copy of a membership into a list row and very large
 * integers.
 */
#include "net/models/all_vote_list_entity.h"
#include "net/models/category_list_entity.h"
#include "net/models/chain_homology_entity.h"
#include "net/models/chain_homology_list_entity.h"
#include "net/models/destroy_data_entity.h"
#include "net/models/get_token_list_entity.h"
#include "net/models/lock_position_list_entity.h"
#include "net/models/lock_total_data_entity.h"
#include "net/models/my_candidate_vote_entity.h"
#include "net/models/my_vote_list_entity.h"
#include "net/models/node_server_entity.h"
#include "net/models/super_node_vote_list_entity.h"
#include "net/models/tov_scan_data_entity.h"
#include "net/models/vote_amount_total_entity.h"
#include "net/models/vote_status_data_entity.h"
#include "net/models/wallet_instance_item_data_entity.h"

#include <QTest>
#include <functional>
#include <map>

namespace {

using RoundTrip = std::function<Json(const QByteArray &)>;

// Wraps fromJson and toJson of one type in a function of a common signature, so that records with
// unrelated types fit into one map.
template<typename R>
RoundTrip viaJson()
{
    // Parsing happens outside the record here, so the rows for these records use well-formed JSON
    // and a JsonTypeError can come only from the record's own conversion.
    return [](const QByteArray &input) { return R::fromJson(Json::parse(input.toStdString())).toJson(); };
}

// Reads the input with the record's fromJson and writes it back with toJson.
const std::map<QString, RoundTrip> &records()
{
    // Built on the first call and only read afterwards. The keys are the names the data rows use,
    // so a new record needs an entry here before a row can name it.
    static const std::map<QString, RoundTrip> table{
        {"SuperNodeVoteListEntity", viaJson<SuperNodeVoteListEntity>()},
        {"VoteAmountTotalEntity", viaJson<VoteAmountTotalEntity>()},
        {"AllVoteListEntity", viaJson<AllVoteListEntity>()},
        {"MyVoteListEntity", viaJson<MyVoteListEntity>()},
        {"MyCandidateVoteEntity", viaJson<MyCandidateVoteEntity>()},
        {"VoteStatusDataEntity", viaJson<VoteStatusDataEntity>()},
        {"NodeServerEntity", viaJson<NodeServerEntity>()},
        {"ChainHomologyListEntity", viaJson<ChainHomologyListEntity>()},
        {"ChainHomologyEntity", viaJson<ChainHomologyEntity>()},
        {"LockPositionListEntity", viaJson<LockPositionListEntity>()},
        {"LockTotalDataEntity", viaJson<LockTotalDataEntity>()},
        {"DestroyDataEntity", viaJson<DestroyDataEntity>()},
        {"TovScanDataEntity", viaJson<TovScanDataEntity>()},
        {"GetTokenListEntity", viaJson<GetTokenListEntity>()},
        {"CategoryListEntity", viaJson<CategoryListEntity>()},
        // The instance's token description arrives as JSON text.
        {"InstanceItemDataEntity",
         [](const QByteArray &text) { return InstanceItemDataEntity::fromText(QString::fromUtf8(text)).toJson(); }},
    };
    return table;
}

// The closing brace is left off on purpose: the rows below either add a "name" key or close the
// object at once. It holds the eleven keys in the order toJson writes them.
const char *const kVoteRow =
    R"({"voteInstance":5,"voteTx":"0xv1","blockHeight":100,"unlockHeight":200,"voteAddress":"Nvoter",)"
    R"("beneficiaryAddress":"Nvoter","nominateAddress":"Ncand","amount":12000000000,"hash":"0xh",)"
    R"("cancelTx":null,"withdrawTx":null)";

// A complete object in written order, so it can serve as input and as expected text, for the
// single membership and for a row of the family list alike.
const char *const kMemberRow =
    R"({"deviceProjectName":"Pellam","walletAddress":"Nmember","joinTx":"0xj","joinBlockHeight":7,)"
    R"("consensusVoteAmount":1000000000,"consensusAmount":2000000000,"requiredVoteAmount":500000000,)"
    R"("qualifiedDays":12,"level":2,"active":true})";

// What a membership with nothing set looks like: all ten keys stay, each with null.
const char *const kNullMember =
    R"({"deviceProjectName":null,"walletAddress":null,"joinTx":null,"joinBlockHeight":null,)"
    R"("consensusVoteAmount":null,"consensusAmount":null,"requiredVoteAmount":null,"qualifiedDays":null,)"
    R"("level":null,"active":null})";

// The price stands as 20.0 because the field is a real and is written with its decimal point; with
// 20 the text would not come back unchanged.
const char *const kLockRow =
    R"({"address":"Nlock","lockTovcPrice":20.0,"lockDay":30,"unlockTovcBlockHeight":900,"lockTx":"0xl",)"
    R"("amountDouble":150.5,"hash":"0xcode","unlockTx":null,"withdrawTx":null,"isShowApplyLock":false})";

// Amounts are reals in this record, hence 1000000000.0, while "decimals" and the test net amount
// are integers. Written otherwise, the row could not equal its own output.
const char *const kTokenRow =
    R"({"id":16,"instanceId":28,"name":"Drav","version":"1.0","author":"","instanceType":"Token",)"
    R"("hash":"0xt","symbol":"DRAV","info":"a token","logoUrl":"","logoBase64":"","amount":1000000000.0,)"
    R"("initialAmount":1000000000.0,"initialTestNetAmount":0,"initialAddress":"Nowner","decimals":9,)"
    R"("tokenType":"FIXED","tokenProtocol":"NORMAL","protocol":{"type":"NormalProtocol",)"
    R"("protocolName":"NORMAL","protocolVersion":"1.0","allowDecimal":true}})";

// The nested protocol becomes a single null, not an object full of nulls.
const char *const kNullToken =
    R"({"id":null,"instanceId":null,"name":null,"version":null,"author":null,"instanceType":null,"hash":null,)"
    R"("symbol":null,"info":null,"logoUrl":null,"logoBase64":null,"amount":null,"initialAmount":null,)"
    R"("initialTestNetAmount":null,"initialAddress":null,"decimals":null,"tokenType":null,"tokenProtocol":null,)"
    R"("protocol":null})";

// A page with its nested records all present. The sort record occurs twice, inside "pageable" and
// on the page itself, and both have to survive.
const char *const kNodeServerPage =
    R"({"content":[{"walletAddress":"Nnode","minerAddress":"Mnode","maintainVoList":[{"instance":5,)"
    R"("instanceSymbol":"TOVC","nodeRole":"DPOS_FULLNODE","voteTotal":300}]}],"pageable":{"sort":)"
    R"({"sorted":false,"unsorted":true,"empty":true},"pageNumber":0,"pageSize":10,"offset":0,"paged":true,)"
    R"("unpaged":false},"last":true,"totalElements":1,"totalPages":1,"sort":{"sorted":false,"unsorted":true,)"
    R"("empty":true},"numberOfElements":1,"first":true,"size":10,"number":0,"empty":false})";

// Lets rows that join std::string pieces be passed on as QByteArray.
QByteArray text(const std::string &s) { return QByteArray::fromStdString(s); }

}

class tst_GovernanceRecords : public QObject
{
    Q_OBJECT

private slots:
    // Each row: the record, its input, and what toJson writes after
    // fromJson; an empty expectation means the conversion fails with a type
    // error.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("written");
        // Keeps the column order and types in one place; the literals turn into QByteArray at the
        // call.
        const auto row = [](const char *name, const char *record, const QByteArray &input, const QByteArray &written) {
            QTest::newRow(name) << QString::fromLatin1(record) << input << written;
        };
        // Empty bytes can mark a failure because written JSON has at least one character, so no
        // real expectation is empty.
        const QByteArray fails;

        // Candidates: the list is never null.
        row("candidates empty", "SuperNodeVoteListEntity", "{}", R"({"data":[]})");
        row("candidates null", "SuperNodeVoteListEntity", R"({"data":null})", R"({"data":[]})");
        // Three rules in one row: the unknown key "extra" is dropped, the keys come out in the
        // record's own order, and the missing pledge is written as null.
        row("candidates order", "SuperNodeVoteListEntity",
            R"({"data":[{"voteAmount":3,"extra":1,"candidateAddress":"Nc"}]})",
            R"({"data":[{"candidateAddress":"Nc","pledgeAmount":null,"voteAmount":3}]})");
        row("candidates object", "SuperNodeVoteListEntity", R"({"data":{}})", fails);
        row("candidates element", "SuperNodeVoteListEntity", R"({"data":[5]})", fails);
        // Whole-number fields refuse 3.0 although it has no fraction; the form of the number
        // decides, not its value.
        row("candidates real", "SuperNodeVoteListEntity", R"({"data":[{"voteAmount":3.0}]})", fails);
        // Digits in quotes are not read as a number either.
        row("candidates text number", "SuperNodeVoteListEntity", R"({"data":[{"pledgeAmount":"5"}]})", fails);

        // Vote totals: reals take any JSON number.
        row("totals integer", "VoteAmountTotalEntity", R"({"voteAmountTotal":1500})",
            R"({"voteAmountTotal":1500.0,"dravVoteAmountTotal":null,"tovcVoteAmountTotal":null,"sovaVoteAmountTotal":null})");
        // The input names the keys in reverse, which shows that the order of the output does not
        // follow the input.
        row("totals reals", "VoteAmountTotalEntity",
            R"({"sovaVoteAmountTotal":0.5,"tovcVoteAmountTotal":2.25,"dravVoteAmountTotal":1.0,"voteAmountTotal":3.75})",
            R"({"voteAmountTotal":3.75,"dravVoteAmountTotal":1.0,"tovcVoteAmountTotal":2.25,"sovaVoteAmountTotal":0.5})");
        row("totals text", "VoteAmountTotalEntity", R"({"tovcVoteAmountTotal":"1"})", fails);

        // All votes: a missing list stays null and is not written.
        row("votes empty", "AllVoteListEntity", "{}",
            R"({"pageNumber":null,"pageSize":null,"pageTotal":null,"dataTotal":null})");
        row("votes null list", "AllVoteListEntity", R"({"dataList":null,"pageNumber":1})",
            R"({"pageNumber":1,"pageSize":null,"pageTotal":null,"dataTotal":null})");
        // An empty list is a value of its own and is written, unlike the missing one and the null
        // above. Holding both as an empty list would lose that difference.
        row("votes empty list", "AllVoteListEntity", R"({"dataList":[]})",
            R"({"dataList":[],"pageNumber":null,"pageSize":null,"pageTotal":null,"dataTotal":null})");
        // The vote row is completed with "name" here, its twelfth key. The page size comes first
        // in the input and after the list in the output.
        row("votes row", "AllVoteListEntity",
            text(std::string(R"({"pageSize":10,"dataList":[)") + kVoteRow + R"(,"name":"TOVC"}]})"),
            text(std::string(R"({"dataList":[)") + kVoteRow
                 + R"(,"name":"TOVC"}],"pageNumber":null,"pageSize":10,"pageTotal":null,"dataTotal":null})"));
        row("votes amount text", "AllVoteListEntity", R"({"dataList":[{"amount":"100"}]})", fails);
        row("votes list object", "AllVoteListEntity", R"({"dataList":{}})", fails);
        row("votes page real", "AllVoteListEntity", R"({"pageNumber":1.0})", fails);

        // The account's vote: the eleven vote keys, no name.
        row("my vote", "MyVoteListEntity", text(std::string(kVoteRow) + R"(,"name":"ignored"})"),
            text(std::string(kVoteRow) + "}"));
        row("my vote empty", "MyVoteListEntity", "{}",
            R"({"voteInstance":null,"voteTx":null,"blockHeight":null,"unlockHeight":null,"voteAddress":null,)"
            R"("beneficiaryAddress":null,"nominateAddress":null,"amount":null,"hash":null,"cancelTx":null,"withdrawTx":null})");
        // JSON true is not taken as 1, though C++ would convert it without complaint.
        row("my vote boolean", "MyVoteListEntity", R"({"voteInstance":true})", fails);

        row("candidacy", "MyCandidateVoteEntity",
            R"({"submitPrivateKey":false,"fromTx":"0xf","lockedBlockHeight":9,"blockHeight":8,"pledgeAmount":7,"candidateAddress":"Nc"})",
            R"({"candidateAddress":"Nc","pledgeAmount":7,"blockHeight":8,"lockedBlockHeight":9,"fromTx":"0xf","submitPrivateKey":false})");
        row("candidacy flag text", "MyCandidateVoteEntity", R"({"submitPrivateKey":"true"})", fails);

        // Unset differs from false: "isEnabled" is missing and becomes null, while "isVoted" was
        // sent as false and stays false.
        row("vote status", "VoteStatusDataEntity", R"({"isVoted":false,"isOnline":true,"isFullNode":true})",
            R"({"isFullNode":true,"isEnabled":null,"isOnline":true,"isVoted":false})");
        // The other way round, 1 is not taken as true.
        row("vote status number", "VoteStatusDataEntity", R"({"isOnline":1})", fails);

        // Node servers: null lists and nested records leave their keys out.
        row("servers empty", "NodeServerEntity", "{}",
            R"({"last":null,"totalElements":null,"totalPages":null,"numberOfElements":null,"first":null,)"
            R"("size":null,"number":null,"empty":null})");
        // The same text on both sides shows that no key is lost or moved on the nested levels.
        row("servers full", "NodeServerEntity", kNodeServerPage, kNodeServerPage);
        // Inside a row the rules hold again: the empty inner list is kept and the missing miner
        // address becomes null.
        row("servers empty maintain list", "NodeServerEntity",
            R"({"content":[{"walletAddress":"Nn","maintainVoList":[]}],"last":true})",
            R"({"content":[{"walletAddress":"Nn","minerAddress":null,"maintainVoList":[]}],"last":true,)"
            R"("totalElements":null,"totalPages":null,"numberOfElements":null,"first":null,"size":null,"number":null,"empty":null})");
        // The null sort record leaves no key behind, while the plain values of "pageable" are
        // written as null.
        row("servers pageable without sort", "NodeServerEntity", R"({"pageable":{"pageNumber":0,"sort":null}})",
            R"({"pageable":{"pageNumber":0,"pageSize":null,"offset":null,"paged":null,"unpaged":null},"last":null,)"
            R"("totalElements":null,"totalPages":null,"numberOfElements":null,"first":null,"size":null,"number":null,"empty":null})");
        row("servers content object", "NodeServerEntity", R"({"content":{}})", fails);
        row("servers pageable list", "NodeServerEntity", R"({"pageable":[]})", fails);
        // The wrong type sits two lists deep; the error has to reach the caller and not just drop
        // the inner row.
        row("servers maintain instance text", "NodeServerEntity",
            R"({"content":[{"maintainVoList":[{"instance":"5"}]}]})", fails);
        row("servers sort text", "NodeServerEntity", R"({"sort":{"sorted":"yes"}})", fails);

        // Consensus family.
        row("family null", "ChainHomologyListEntity", R"({"data":null})", "{}");
        row("family missing", "ChainHomologyListEntity", "{}", "{}");
        // An empty family is still written as a list, so a reader can tell it from a family that
        // was not sent, which gives {}.
        row("family empty", "ChainHomologyListEntity", R"({"data":[]})", R"({"data":[]})");
        row("family row", "ChainHomologyListEntity", text(std::string(R"({"data":[)") + kMemberRow + "]}"),
            text(std::string(R"({"data":[)") + kMemberRow + "]}"));
        row("family active number", "ChainHomologyListEntity", R"({"data":[{"active":1}]})", fails);
        row("family level real", "ChainHomologyListEntity", R"({"data":[{"level":2.0}]})", fails);
        // The membership and the list row above share one text, which is what lets
        // familyRowFromMembership() compare them.
        row("membership", "ChainHomologyEntity", kMemberRow, kMemberRow);
        row("membership empty", "ChainHomologyEntity", "{}", kNullMember);
        row("membership days text", "ChainHomologyEntity", R"({"qualifiedDays":"3"})", fails);

        // Free locks.
        row("locks null", "LockPositionListEntity", R"({"data":null})", "{}");
        row("locks empty", "LockPositionListEntity", R"({"data":[]})", R"({"data":[]})");
        row("locks row", "LockPositionListEntity", text(std::string(R"({"data":[)") + kLockRow + "]}"),
            text(std::string(R"({"data":[)") + kLockRow + "]}"));
        // Reals accept integers but are written back as reals: 20 becomes 20.0 and 1 becomes 1.0.
        row("locks integer price", "LockPositionListEntity", R"({"data":[{"lockTovcPrice":20,"amountDouble":1}]})",
            R"({"data":[{"address":null,"lockTovcPrice":20.0,"lockDay":null,"unlockTovcBlockHeight":null,)"
            R"("lockTx":null,"amountDouble":1.0,"hash":null,"unlockTx":null,"withdrawTx":null,"isShowApplyLock":null}]})");
        // The reverse is refused: 30.0 does not fit the integer field, even though its value is
        // whole.
        row("locks day real", "LockPositionListEntity", R"({"data":[{"lockDay":30.0}]})", fails);
        row("locks amount text", "LockPositionListEntity", R"({"data":[{"amountDouble":"1"}]})", fails);
        // A single row that is not wrapped in a list is refused and not treated as a list of one.
        row("locks data object", "LockPositionListEntity", R"({"data":{"address":"N"}})", fails);
        // Zero counts as a value and comes back as 0.0, whereas the count that was not sent
        // becomes null.
        row("lock stat zero", "LockTotalDataEntity", R"({"lockAmountTotal":0})",
            R"({"lockItemTotal":null,"lockAmountTotal":0.0})");
        row("lock stat", "LockTotalDataEntity", R"({"lockAmountTotal":12.5,"lockItemTotal":3})",
            R"({"lockItemTotal":3,"lockAmountTotal":12.5})");
        row("lock stat count text", "LockTotalDataEntity", R"({"lockItemTotal":"3"})", fails);

        // Full node and statistics.
        row("destroy empty", "DestroyDataEntity", "{}",
            R"({"muvoDestroyAmountTotal":null,"tovcDestroyAmountTotal":null,"nixoDestroyAmountTotal":null,)"
            R"("dravDestroyAmountTotal":null,"sovaDestroyAmountTotal":null})");
        // Integers and reals are mixed and the keys reversed; all five come out as reals in the
        // record's order, with 0 as 0.0 and not as null.
        row("destroy numbers", "DestroyDataEntity",
            R"({"sovaDestroyAmountTotal":5,"dravDestroyAmountTotal":4.5,"nixoDestroyAmountTotal":0,)"
            R"("tovcDestroyAmountTotal":2.0,"muvoDestroyAmountTotal":1})",
            R"({"muvoDestroyAmountTotal":1.0,"tovcDestroyAmountTotal":2.0,"nixoDestroyAmountTotal":0.0,)"
            R"("dravDestroyAmountTotal":4.5,"sovaDestroyAmountTotal":5.0})");
        row("destroy text", "DestroyDataEntity", R"({"muvoDestroyAmountTotal":"1"})", fails);
        // Only the fee is a real here. The counts keep their integer form, so 0 turns into 0.0 for
        // "gasFee" while 1 stays 1 for "blockTotal".
        row("scan data", "TovScanDataEntity",
            R"({"tokenTotal":6,"instanceTotal":5,"gasFee":0,"accountTotal":3,"txTotal":2,"blockTotal":1})",
            R"({"blockTotal":1,"txTotal":2,"accountTotal":3,"gasFee":0.0,"instanceTotal":5,"tokenTotal":6})");
        row("scan data null fee", "TovScanDataEntity", R"({"gasFee":null})",
            R"({"blockTotal":null,"txTotal":null,"accountTotal":null,"gasFee":null,"instanceTotal":null,"tokenTotal":null})");
        row("scan data real count", "TovScanDataEntity", R"({"blockTotal":1.5})", fails);

        // Tokens: the list is never null; a missing protocol is written as null.
        row("tokens empty", "GetTokenListEntity", "{}", R"({"data":[]})");
        row("tokens row", "GetTokenListEntity", text(std::string(R"({"data":[)") + kTokenRow + "]}"),
            text(std::string(R"({"data":[)") + kTokenRow + "]}"));
        // Side by side the two kinds of number show: the amount 5 becomes 5.0, the decimals 9 stay
        // 9.
        row("tokens integer amount", "GetTokenListEntity",
            R"({"data":[{"decimals":9,"amount":5,"initialAmount":1000000000}]})",
            R"({"data":[{"id":null,"instanceId":null,"name":null,"version":null,"author":null,"instanceType":null,)"
            R"("hash":null,"symbol":null,"info":null,"logoUrl":null,"logoBase64":null,"amount":5.0,)"
            R"("initialAmount":1000000000.0,"initialTestNetAmount":null,"initialAddress":null,"decimals":9,)"
            R"("tokenType":null,"tokenProtocol":null,"protocol":null}]})");
        row("tokens decimals text", "GetTokenListEntity", R"({"data":[{"decimals":"9"}]})", fails);
        row("tokens amount text", "GetTokenListEntity", R"({"data":[{"amount":"5"}]})", fails);
        // A protocol may be missing, yet when it is there it has to be an object.
        row("tokens protocol list", "GetTokenListEntity", R"({"data":[{"protocol":[]}]})", fails);
        row("tokens protocol flag text", "GetTokenListEntity", R"({"data":[{"protocol":{"allowDecimal":"true"}}]})",
            fails);
        // One bad row fails the whole list. The good row before it must not be returned as a
        // shortened result.
        row("tokens second row bad", "GetTokenListEntity",
            text(std::string(R"({"data":[)") + kTokenRow + R"(,{"id":"1"}]})"), fails);

        // An instance's token description, from its JSON text.
        row("instance data", "InstanceItemDataEntity", kTokenRow, kTokenRow);
        row("instance data empty object", "InstanceItemDataEntity", "{}", kNullToken);
        // An empty text is not the same as an empty object: "{}" gives a record of nulls, this
        // gives an error.
        row("instance data empty text", "InstanceItemDataEntity", "", fails);
        // The text is valid JSON, but its top level is not an object.
        row("instance data list", "InstanceItemDataEntity", "[]", fails);
        row("instance data number", "InstanceItemDataEntity", "5", fails);
        // This record parses its text itself, so broken JSON must surface as the same
        // JsonTypeError as a wrong type, and callers have one error to catch.
        row("instance data broken", "InstanceItemDataEntity", R"({"id":)", fails);

        row("category", "CategoryListEntity", R"({"categoryName":"Games","id":3})", R"({"id":3,"categoryName":"Games"})");
        row("category id text", "CategoryListEntity", R"({"id":"3"})", fails);
    }

    void roundTrip()
    {
        QFETCH(QString, record);
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, written);
        const auto found = records().find(record);
        // The names are plain texts in two places. A misspelt one stops here and is printed,
        // before the iterator is used.
        QVERIFY2(found != records().end(), qPrintable(record));
        if (written.isEmpty()) {
            // An exception of an unrelated type fails the row as well, so the kind of error is
            // checked along with the refusal.
            QVERIFY_THROWS_EXCEPTION(JsonTypeError, found->second(input));
            return;
        }
        // Compared as text and not as JSON values, since the order of keys and the form of
        // numbers, such as 20 against 20.0, matter here.
        QCOMPARE(QByteArray::fromStdString(found->second(input).dump()), written);
    }

    void unsetRecordsWriteTheirShape()
    {
        // These records never pass through fromJson, so their default state alone has to give the
        // same shape as an input of "{}". Candidates and tokens start with an empty list, free
        // locks with none.
        QCOMPARE(SuperNodeVoteListEntity{}.toJson().dump(), std::string(R"({"data":[]})"));
        QCOMPARE(LockPositionListEntity{}.toJson().dump(), std::string("{}"));
        QCOMPARE(GetTokenListEntity{}.toJson().dump(), std::string(R"({"data":[]})"));
        QCOMPARE(ChainHomologyEntity{}.toJson().dump(), std::string(kNullMember));
    }

    void familyRowFromMembership()
    {
        const auto membership = ChainHomologyEntity::fromJson(Json::parse(kMemberRow));
        const auto row = ChainHomologyListEntity::Data::fromMember(membership);
        // Comparing the whole text covers all ten fields, so one forgotten in fromMember() would
        // show up as null.
        QCOMPARE(row.toJson().dump(), std::string(kMemberRow));
    }

    // Integers beyond what a double holds exactly keep every digit.
    void largeAmountsStayExact()
    {
        // The number is 2^53 + 1. Read through a double it would become 9007199254740992, one too
        // few.
        const auto list = SuperNodeVoteListEntity::fromJson(
            Json::parse(R"({"data":[{"voteAmount":9007199254740993}]})"));
        QCOMPARE(list.data.at(0).voteAmount, std::optional<qint64>(9007199254740993LL));
        // This is 2^63, one more than a qint64 can hold. It has to be refused, as a plain cast
        // would turn it into a negative amount.
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, SuperNodeVoteListEntity::fromJson(
                                                    Json::parse(R"({"data":[{"voteAmount":9223372036854775808}]})")));
    }
};

QTEST_GUILESS_MAIN(tst_GovernanceRecords)
#include "tst_governance_records.moc"
