#include "net/context_data.h"
#include "net/json_record.h"
#include "net/redaction.h"
#include "net/url_query.h"

#include "app/deploy_config.h"
#include "support/time_ratio.h"

#include <QJsonObject>
#include <QTest>

namespace {

struct Inner
{
    std::optional<qint64> n;
    static constexpr auto jsonFields() { return std::make_tuple(field("n", &Inner::n)); }
};

struct Sample
{
    std::optional<QString> text;
    std::optional<qint64> integer;
    std::optional<double> real;
    std::optional<bool> flag;
    Json any;
    QList<qint64> list;
    std::optional<Inner> inner;
    std::optional<QList<Inner>> maybeList;
    std::optional<QString> required;

    static constexpr auto jsonFields()
    {
        return std::make_tuple(field("text", &Sample::text), field("integer", &Sample::integer),
                               field("real", &Sample::real), field("flag", &Sample::flag), field("any", &Sample::any),
                               field("list", &Sample::list), field("inner", &Sample::inner),
                               field("maybeList", &Sample::maybeList), requiredField("required", &Sample::required));
    }
};

Json parse(const QString &text)
{
    return JsonRecord::parse(text.toStdString());
}

// {"k0":0,"k1":1,...}
std::string manyMembers(int count)
{
    std::string text = "{";
    for (int i = 0; i < count; ++i)
        text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
    return text + "}";
}

}

class tst_JsonRecord : public QObject
{
    Q_OBJECT

private slots:
    void fieldKinds_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("written");   // toJson of the record, or the type error

        const QString nulls = QStringLiteral(
            R"("any":null,"list":[],"inner":null,"maybeList":[],"required":"r"})");
        QTest::newRow("all absent but the required")
            << R"({"required":"r"})"
            << QStringLiteral(R"({"text":null,"integer":null,"real":null,"flag":null,)") + nulls;
        QTest::newRow("every kind")
            << R"({"required":"r","text":"t","integer":-7,"real":1.5,"flag":false,"any":{"x":[1,"2"]},"list":[1,2],"inner":{"n":3},"maybeList":[{"n":4}]})"
            << R"({"text":"t","integer":-7,"real":1.5,"flag":false,"any":{"x":[1,"2"]},"list":[1,2],"inner":{"n":3},"maybeList":[{"n":4}],"required":"r"})";
        QTest::newRow("integer where a real is expected")
            << R"({"required":"r","real":0})"
            << QStringLiteral(R"({"text":null,"integer":null,"real":0.0,"flag":null,)") + nulls;
        QTest::newRow("64-bit integers stay exact")
            << R"({"required":"r","integer":9007199254740993})"
            << QStringLiteral(R"({"text":null,"integer":9007199254740993,"real":null,"flag":null,)") + nulls;
        QTest::newRow("largest integer")
            << R"({"required":"r","integer":9223372036854775807})"
            << QStringLiteral(R"({"text":null,"integer":9223372036854775807,"real":null,"flag":null,)") + nulls;
        QTest::newRow("unknown members ignored")
            << R"({"required":"r","extra":1})"
            << QStringLiteral(R"({"text":null,"integer":null,"real":null,"flag":null,)") + nulls;

        QTest::newRow("number as text") << R"({"required":"r","integer":"5"})"
                                        << R"(type error: "integer" must be integer, got text)";
        QTest::newRow("real in integer field") << R"({"required":"r","integer":5.0})"
                                               << R"(type error: "integer" must be integer, got real)";
        QTest::newRow("integer beyond 64 bits") << R"({"required":"r","integer":18446744073709551615})"
                                                << R"(type error: "integer" must be 64-bit integer, got integer)";
        QTest::newRow("text in real field") << R"({"required":"r","real":"2"})"
                                            << R"(type error: "real" must be number, got text)";
        QTest::newRow("number as text field") << R"({"required":"r","text":5})"
                                              << R"(type error: "text" must be text, got integer)";
        QTest::newRow("number as boolean") << R"({"required":"r","flag":1})"
                                           << R"(type error: "flag" must be boolean, got integer)";
        QTest::newRow("object as list") << R"({"required":"r","list":{}})"
                                        << R"(type error: "list" must be list, got object)";
        QTest::newRow("bad list element") << R"({"required":"r","list":[1,"2"]})"
                                          << R"(type error: "list[1]" must be integer, got text)";
        QTest::newRow("bad nested member") << R"({"required":"r","maybeList":[{"n":1},{"n":true}]})"
                                           << R"(type error: "maybeList[1].n" must be integer, got boolean)";
        QTest::newRow("nested not an object") << R"({"required":"r","inner":[]})"
                                              << R"(type error: "inner" must be object, got list)";
        QTest::newRow("required absent") << R"({})" << R"(type error: "required" is required)";
        QTest::newRow("required null") << R"({"required":null})" << R"(type error: "required" is required)";
        QTest::newRow("not an object") << R"([1])" << R"(type error: value must be object, got list)";
    }

    void fieldKinds()
    {
        QFETCH(QString, input);
        QFETCH(QString, written);
        try {
            const Sample sample = JsonRecord::read<Sample>(parse(input));
            QCOMPARE(QString::fromStdString(JsonRecord::write(sample).dump()), written);
        } catch (const JsonTypeError &error) {
            QCOMPARE(QString::fromUtf8(error.what()), written);
        }
    }

    void unknownListWritesEmpty()
    {
        Sample sample;
        QVERIFY(!sample.maybeList);
        QCOMPARE(JsonRecord::write(sample)["maybeList"].dump(), std::string("[]"));
    }

    // Qt's own UTF-8 readers drop a leading U+FEFF; a service text keeps it.
    void textsKeepEveryCharacter_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("text");
        const QString mark(QChar(0xFEFF));
        QTest::newRow("escaped mark") << QByteArray(R"("\ufefft")") << mark + u't';
        QTest::newRow("mark as UTF-8") << QByteArray("\"\xEF\xBB\xBFt\"") << mark + u't';
        QTest::newRow("two marks") << QByteArray(R"("\ufeff\ufeff")") << mark + mark;
        QTest::newRow("mark alone") << QByteArray(R"("\ufeff")") << mark;
    }

    void textsKeepEveryCharacter()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, text);
        const Json object = JsonRecord::parse("{\"required\":" + json.toStdString() + ",\"text\":" + json.toStdString() + "}");
        const Sample read = JsonRecord::read<Sample>(object);
        QCOMPARE(*read.text, text);
        QCOMPARE(*read.required, text);
        QCOMPARE(ContextData::fromJson(object).member(QStringLiteral("text"))->toText(), text);
        // As a key, too.
        const Json keyed = JsonRecord::parse("{" + json.toStdString() + ":1}");
        QCOMPARE(ContextData::fromJson(keyed).toMap().front().first, text);
    }

    void parseKeepsOrderAndTheLastOfRepeatedKeys()
    {
        QCOMPARE(JsonRecord::parse(R"({"b":1,"a":2,"b":3,"c":{"x":1,"x":[2]}})").dump(),
                 std::string(R"({"b":3,"a":2,"c":{"x":[2]}})"));
        QCOMPARE(JsonRecord::parse(R"([18446744073709551615,-1,1.5,"t",null,true])").dump(),
                 std::string(R"([18446744073709551615,-1,1.5,"t",null,true])"));
    }

    // Each member is placed in constant time: 80,000 members once took
    // seconds, hundreds of times a syntax pass over the text, searching the
    // members read so far.
    void parseManyMembers()
    {
        const std::string text = manyMembers(80000);
        const Json value = JsonRecord::parse(text);
        QCOMPARE(value.size(), std::size_t(80000));
        QCOMPARE(value.begin().key(), std::string("k0"));
        QCOMPARE(value["k40000"].get<int>(), 40000);
        CORVID_VERIFY_TIME_RATIO([&] { JsonRecord::parse(text); }, [&] { (void)Json::accept(text); }, 100);
    }

    void parseLimitsNesting_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("at the limit") << JsonRecord::kMaxDepth << true;
        QTest::newRow("one past the limit") << JsonRecord::kMaxDepth + 1 << false;
        QTest::newRow("far past the limit") << 200000 << false;
    }

    void parseLimitsNesting()
    {
        QFETCH(int, depth);
        QFETCH(bool, accepted);
        const std::string text = std::string(std::size_t(depth), '[') + std::string(std::size_t(depth), ']');
        const Json value = JsonRecord::parse(text);
        QCOMPARE(!value.is_discarded(), accepted);
        if (accepted)
            QCOMPARE(value.dump(), text);
        QVERIFY(JsonRecord::parse("not json").is_discarded());
    }

    void redaction_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("redacted");
        QTest::newRow("query start") << "https://n.example/api?psw=abc&x=1" << "https://n.example/api?psw=&x=1";
        QTest::newRow("after another parameter") << "https://n.example/api?x=1&psw=abc" << "https://n.example/api?x=1&psw=";
        QTest::newRow("encoded value") << "GET /a?psw=a%2Bb%26c&page=2" << "GET /a?psw=&page=2";
        QTest::newRow("before a fragment") << "https://h/p?psw=abc#top" << "https://h/p?psw=#top";
        QTest::newRow("upper-case name") << "https://h/p?PSW=abc" << "https://h/p?PSW=";
        QTest::newRow("in a client message") << "Error transferring http://h/p?psw=abc - server replied: x"
                                             << "Error transferring http://h/p?psw= - server replied: x";
        QTest::newRow("every occurrence") << "a?psw=1&psw=2" << "a?psw=&psw=";
        QTest::newRow("configured code as another parameter") << "https://h/p?code=0ld-Secret!&page=2"
                                                                << "https://h/p?code=&page=2";
        QTest::newRow("configured code encoded") << "https://h/p?code=0ld-Secret%21" << "https://h/p?code=";
        QTest::newRow("configured code as a JSON value") << "body={\"psw\": \"0ld-Secret!\", \"n\": \"0ld\"}"
                                                         << "body={\"psw\": \"\", \"n\": \"0ld\"}";
        QTest::newRow("configured code inside other text kept") << "https://h/p?a=x0ld-Secret!&t=said 0ld-Secret!x"
                                                                << "https://h/p?a=x0ld-Secret!&t=said 0ld-Secret!x";
        QTest::newRow("similar name kept") << "https://h/p?mypsw=abc" << "https://h/p?mypsw=abc";
        QTest::newRow("nothing secret") << "https://h/p?page=1" << "https://h/p?page=1";
        QTest::newRow("user and password") << "request GET http://alice:pw%40x@127.0.0.1:9/api?page=1"
                                           << "request GET http://127.0.0.1:9/api?page=1";
        QTest::newRow("user only, https") << "Error transferring https://alice@node.example/a - server replied"
                                          << "Error transferring https://node.example/a - server replied";
        QTest::newRow("an at sign in the path stays") << "https://h/p/@me?x=1" << "https://h/p/@me?x=1";
    }

    // A short access code is left out only where it is a whole value.
    void redactionOfAShortCode()
    {
        DeployConfig::setJson(QJsonObject{{"fullNodeAccessCode", "1"}});
        QCOMPARE(Redaction::redact(QStringLiteral("GET https://h/p?psw=1&page=11&n=21 took 1 ms")),
                 QStringLiteral("GET https://h/p?psw=&page=11&n=21 took 1 ms"));
        DeployConfig::setJson({});
    }

    void redaction()
    {
        QFETCH(QString, text);
        QFETCH(QString, redacted);
        DeployConfig::setJson(QJsonObject{{"fullNodeAccessCode", "0ld-Secret!"}});
        QCOMPARE(Redaction::redact(text), redacted);
        DeployConfig::setJson({});
    }

    void appendQuery_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("appended");
        QTest::newRow("no query yet") << "https://h/p" << "https://h/p?a=1&b=x%2By";
        QTest::newRow("own query") << "https://h/p?module=vote" << "https://h/p?module=vote&a=1&b=x%2By";
        QTest::newRow("open query") << "https://h/p?" << "https://h/p?a=1&b=x%2By";
        QTest::newRow("fragment stays last") << "https://h/p#f" << "https://h/p?a=1&b=x%2By#f";
    }

    void appendQuery()
    {
        QFETCH(QString, url);
        QFETCH(QString, appended);
        QCOMPARE(UrlQuery::append(url, {{"a", 1}, {"b", "x+y"}}), appended);
        QCOMPARE(UrlQuery::append(url, {}), url);
    }
};

QTEST_GUILESS_MAIN(tst_JsonRecord)
#include "tst_json_record.moc"
