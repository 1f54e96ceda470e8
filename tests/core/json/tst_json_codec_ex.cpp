/*
 * Tests the JSON codec in both directions: the exact text written, the values read, the error
 * messages, and texts that must survive reading and writing unchanged. Each _data() slot fills the
 * table that the slot of the same name runs through row by row. Record plays the object that
 * supplies its own JSON form, including forms the encoder has to refuse. Encoding is checked for
 * two encoders, of which the standard one refuses big integers.
 */
#include "core/json/json_codec_ex.h"
#include "core/json/json_encoder.h"
#include "support/core_error_text.h"
#include "support/time_ratio.h"

#include <QTest>

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

// Lets addColumn() and QFETCH carry a JsonValue. It has to stand outside any namespace and before
// the first use.
Q_DECLARE_METATYPE(JsonValue)

namespace {

BigInteger twoPow70()
{
    // 2^70 does not fit in 64 bits, so it is built as 34359738368 * 34359738368 =
    // 1180591620717411303424.
    const BigInteger twoPow35(qint64(1) << 35);
    return twoPow35 * twoPow35;
}

// A record whose JSON form is whatever the test needs, including a failure
// and a form that contains the record itself.
class Record : public JsonEncodable, public std::enable_shared_from_this<Record>
{
public:
    enum class Form { Value, Throws, AnotherRecord, ContainsItself };

    // Records are made only as shared pointers here, because shared_from_this() in the
    // ContainsItself form needs an owner. `value` matters to Form::Value alone.
    static std::shared_ptr<Record> make(Form form, JsonValue value = {})
    {
        auto r = std::make_shared<Record>();
        r->m_form = form;
        r->m_value = std::move(value);
        return r;
    }

    JsonValue toJsonValue() const override
    {
        switch (m_form) {
        case Form::Value:
            return m_value;
        case Form::Throws:
            throw std::runtime_error("no JSON form");
        case Form::AnotherRecord:
            // The inner record would encode as 1 on its own. The form is still refused, which
            // shows that a record's form is not converted a second time.
            return JsonValue(JsonValue::ObjectPtr(make(Form::Value, 1)));
        case Form::ContainsItself:
            // The map and the list are new on each call, so the record itself is the one thing
            // that repeats and by which the cycle can be noticed.
            return JsonValue::Map{{"list", JsonValue::List{1, JsonValue(shared_from_this())}}};
        }
        return {};
    }
    // This name ends up in the error messages, as in "Instance of 'Record'".
    QString className() const override { return QStringLiteral("Record"); }

private:
    Form m_form = Form::Value;
    JsonValue m_value;
};

JsonValue record(Record::Form form, JsonValue value = {})
{
    return JsonValue(JsonValue::ObjectPtr(Record::make(form, std::move(value))));
}

// Runs the conversion for its error alone; the text it would return is dropped.
QString failureOf(const JsonEncoder &encoder, const JsonValue &value)
{
    return coreErrorText([&] { encoder.convert(value); });
}

} // namespace

class tst_JsonCodecEx : public QObject
{
    Q_OBJECT

private slots:
    void encodes_data()
    {
        QTest::addColumn<JsonValue>("value");
        QTest::addColumn<QString>("expected");

        QTest::newRow("null") << JsonValue() << "null";
        QTest::newRow("true") << JsonValue(true) << "true";
        QTest::newRow("integer 1") << JsonValue(1) << "1";
        QTest::newRow("negative integer") << JsonValue(-42) << "-42";
        QTest::newRow("int64 min") << JsonValue(std::numeric_limits<qint64>::min()) << "-9223372036854775808";
        // A real keeps its ".0", so that 1.0 is not read back as the integer 1. The next row keeps
        // the sign of negative zero.
        QTest::newRow("real 1.0") << JsonValue(1.0) << "1.0";
        QTest::newRow("real -0.0") << JsonValue(-0.0) << "-0.0";
        QTest::newRow("real 0.1") << JsonValue(0.1) << "0.1";
        QTest::newRow("real 123.456") << JsonValue(123.456) << "123.456";
        // Plain digits end between 1e20 and 1e21: the first is written as 21 digits and ".0", the
        // second with an exponent. On the small side the change lies between 0.000001 and 1e-7.
        QTest::newRow("real 1e20") << JsonValue(1e20) << "100000000000000000000.0";
        QTest::newRow("real 1e21") << JsonValue(1e21) << "1e+21";
        QTest::newRow("real 1.5e300") << JsonValue(1.5e300) << "1.5e+300";
        QTest::newRow("real 0.000001") << JsonValue(0.000001) << "0.000001";
        QTest::newRow("real 1e-7") << JsonValue(1e-7) << "1e-7";
        QTest::newRow("real 1.25e-7") << JsonValue(1.25e-7) << "1.25e-7";
        QTest::newRow("real smallest") << JsonValue(5e-324) << "5e-324";
        QTest::newRow("big 2^70") << JsonValue(twoPow70()) << "1180591620717411303424";
        QTest::newRow("big 10^30") << JsonValue(BigInteger::pow10(30)) << "1" + QString(30, u'0');
        QTest::newRow("big -2^70") << JsonValue(-twoPow70()) << "-1180591620717411303424";
        // This is 2^64 - 1, above the signed 64-bit range; a cast to qint64 on the way would turn
        // it into -1.
        QTest::newRow("uint64 max") << JsonValue(std::numeric_limits<quint64>::max()) << "18446744073709551615";
        QTest::newRow("text unit 31") << JsonValue(QString(QChar(31))) << "\"\\u001f\"";
        QTest::newRow("text NUL and VT") << JsonValue(QString(QChar(0)) + QChar(11)) << "\"\\u0000\\u000b\"";
        QTest::newRow("text short escapes") << JsonValue("\b\t\n\f\r") << "\"\\b\\t\\n\\f\\r\"";
        QTest::newRow("text quote, backslash") << JsonValue("a\"b\\c") << "\"a\\\"b\\\\c\"";
        // Half a surrogate pair has no UTF-8 form, so it is written as an escape, while a whole
        // pair stays as it is.
        QTest::newRow("text lone high surrogate") << JsonValue(QString(QChar(0xD800))) << "\"\\ud800\"";
        QTest::newRow("text lone low surrogate") << JsonValue(QString(QChar(0xDC00))) << "\"\\udc00\"";
        QTest::newRow("text high surrogate, then a letter")
            << JsonValue(QString(QChar(0xD83D)) + u'a') << "\"\\ud83da\"";
        // The first unit is alone although a high surrogate follows it. The encoder may step over
        // that one unit only, or it would tear apart the pair that starts right behind.
        QTest::newRow("text lone high, then a pair")
            << JsonValue(QString(QChar(0xD800)) + QChar(0xD83D) + QChar(0xDE00) + u'a')
            << QString("\"\\ud800") + QChar(0xD83D) + QChar(0xDE00) + "a\"";
        // DE00 already belongs to the pair, so DC00 is left alone. The quote after it must still
        // be escaped.
        QTest::newRow("text pair, then a lone low")
            << JsonValue(QString(QChar(0xD83D)) + QChar(0xDE00) + QChar(0xDC00) + u'"')
            << QString("\"") + QChar(0xD83D) + QChar(0xDE00) + "\\udc00\\\"\"";
        // Plain stretches and escapes alternate here, so a stretch that starts or ends one
        // character off would lose or repeat something.
        QTest::newRow("text escapes between runs")
            << JsonValue("{\"a\":\"\\\"\"}\x01z") << "\"{\\\"a\\\":\\\"\\\\\\\"\\\"}\\u0001z\"";
        QTest::newRow("text surrogate pair") << JsonValue(QString::fromUtf8("\xF0\x9F\x98\x80"))
                                              << QString::fromUtf8("\"\xF0\x9F\x98\x80\"");
        QTest::newRow("text solidus, DEL, non-ASCII") << JsonValue(QString::fromUtf8("/\x7f\xC3\xA9\xE4\xB8\xAD"))
                                                       << QString::fromUtf8("\"/\x7f\xC3\xA9\xE4\xB8\xAD\"");
        QTest::newRow("empty list") << JsonValue(JsonValue::List{}) << "[]";
        QTest::newRow("empty map") << JsonValue(JsonValue::Map{}) << "{}";
        QTest::newRow("map keeps its order")
            << JsonValue(JsonValue::Map{{"b", 1}, {"a", JsonValue::List{true, nullptr, "x"}}})
            << "{\"b\":1,\"a\":[true,null,\"x\"]}";
        QTest::newRow("key escaped") << JsonValue(JsonValue::Map{{"a\"b", 1}}) << "{\"a\\\"b\":1}";
        QTest::newRow("record") << record(Record::Form::Value, JsonValue::Map{{"k", 2.5}}) << "{\"k\":2.5}";
        // Both list places hold the same object. Only a record met again inside its own form is a
        // cycle, so remembering every record seen so far would wrongly refuse this list.
        const JsonValue twice = record(Record::Form::Value, 7);
        QTest::newRow("one record twice is no cycle") << JsonValue(JsonValue::List{twice, twice}) << "[7,7]";
    }

    void encodes()
    {
        QFETCH(JsonValue, value);
        QFETCH(QString, expected);
        QCOMPARE(JsonCodecEx::encode(value), expected);
    }

    void standardEncoderRefusesBigIntegers()
    {
        const QString big = QStringLiteral("Converting object to an encodable object failed: 1180591620717411303424");
        QCOMPARE(failureOf(JsonEncoder::standard(), twoPow70()), big);
        // Inside a map the message still names the number, not the map around it.
        QCOMPARE(failureOf(JsonEncoder::standard(), JsonValue::Map{{"v", twoPow70()}}), big);
        // Everything else it writes exactly like the wallet's encoder.
        const JsonValue plain = JsonValue::Map{{"a", 1.0}, {"b", QString(QChar(31))}, {"c", JsonValue::List{}}};
        QCOMPARE(JsonEncoder::standard().convert(plain), JsonCodecEx::encode(plain));
    }

    void failures_data()
    {
        QTest::addColumn<JsonValue>("value");
        QTest::addColumn<QString>("message");

        const QString failed = QStringLiteral("Converting object to an encodable object failed: ");
        QTest::newRow("NaN") << JsonValue(std::nan("")) << failed + "NaN";
        // The message names the element that failed, with its sign, and not the list that holds
        // it.
        QTest::newRow("infinity in a list")
            << JsonValue(JsonValue::List{1, -std::numeric_limits<double>::infinity()}) << failed + "-Infinity";
        QTest::newRow("record that fails") << record(Record::Form::Throws) << failed + "Instance of 'Record'";
        QTest::newRow("record whose form is a record")
            << record(Record::Form::AnotherRecord)
            << "Converting object did not return an encodable object: Instance of 'Record'";
        QTest::newRow("record containing itself") << record(Record::Form::ContainsItself)
                                                  << "Cyclic error in JSON stringify";
        QTest::newRow("cycle deeper in a map")
            << JsonValue(JsonValue::Map{{"outer", record(Record::Form::ContainsItself)}})
            << "Cyclic error in JSON stringify";
    }

    // Uses the encoder that accepts big integers, so these failures have nothing to do with the
    // size of an integer.
    void failures()
    {
        QFETCH(JsonValue, value);
        QFETCH(QString, message);
        QCOMPARE(failureOf(JsonEncoder::withBigIntegers(), value), message);
    }

    void decodes_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<JsonValue>("expected");

        QTest::newRow("2^70") << QByteArray("1180591620717411303424") << JsonValue(twoPow70());
        QTest::newRow("-10^30") << "-1" + QByteArray(30, '0') << JsonValue(-BigInteger::pow10(30));
        // The largest signed 64-bit value is still a plain integer, and one more becomes a
        // BigInteger. The negative side reaches one further, to -9223372036854775808, so digits
        // read without their sign would leave the range too early.
        QTest::newRow("int64 max") << QByteArray("9223372036854775807")
                                   << JsonValue(std::numeric_limits<qint64>::max());
        QTest::newRow("int64 max + 1") << QByteArray("9223372036854775808")
                                       << JsonValue(*BigInteger::fromString(QStringLiteral("9223372036854775808")));
        QTest::newRow("int64 min") << QByteArray("-9223372036854775808")
                                   << JsonValue(std::numeric_limits<qint64>::min());
        QTest::newRow("int64 min - 1") << QByteArray("-9223372036854775809")
                                       << JsonValue(*BigInteger::fromString(QStringLiteral("-9223372036854775809")));
        QTest::newRow("real 1.0") << QByteArray("1.0") << JsonValue(1.0);
        // An exponent alone makes the number a real, even without a decimal point.
        QTest::newRow("real 1e3") << QByteArray("1e3") << JsonValue(1000.0);
        QTest::newRow("order kept") << QByteArray("{\"b\":1,\"a\":[null,false,\"x\"]}")
                                    << JsonValue(JsonValue::Map{{"b", 1}, {"a", JsonValue::List{nullptr, false, "x"}}});
        QTest::newRow("repeated key: first place, last value")
            << QByteArray("{\"a\":1,\"b\":2,\"a\":3}") << JsonValue(JsonValue::Map{{"a", 3}, {"b", 2}});
        QTest::newRow("escapes") << QByteArray("\"\\u001f\\ud83d\\ude00\\/\\\"\"")
                                 << JsonValue(QString(QChar(31)) + QString::fromUtf8("\xF0\x9F\x98\x80/\""));
        QTest::newRow("whitespace") << QByteArray(" [ 1 , {} ] ") << JsonValue(JsonValue::List{1, JsonValue::Map{}});

        // Qt's own UTF-8 readers drop a leading U+FEFF.
        const QString mark(QChar(0xFEFF));
        QTest::newRow("leading U+FEFF escaped") << QByteArray(R"("\ufefft")") << JsonValue(mark + u't');
        QTest::newRow("leading U+FEFF as UTF-8") << QByteArray("\"\xEF\xBB\xBFt\"") << JsonValue(mark + u't');
        QTest::newRow("two leading U+FEFF") << QByteArray(R"("\ufeff\ufeff")") << JsonValue(mark + mark);
        // If the mark were dropped, both keys would be "k" and the two members would shrink to one
        // with the value 2.
        QTest::newRow("key with leading U+FEFF")
            << QByteArray(R"({"\ufeffk":1,"k":2})") << JsonValue(JsonValue::Map{{mark + u'k', 1}, {"k", 2}});
    }

    void decodes()
    {
        QFETCH(QByteArray, text);
        QFETCH(JsonValue, expected);
        QCOMPARE(JsonCodecEx::decode(text), expected);
    }

    // Each member is placed in constant time: 80,000 members once took
    // seconds, hundreds of times a syntax pass over the text, searching the
    // members read so far.
    void decodesManyMembers()
    {
        // Builds {"k0":0,"k1":1,...} and ends with a second "k7", whose value is a text.
        const auto members = [](int count) {
            QByteArray text = "{";
            for (int i = 0; i < count; ++i)
                text += (i ? ",\"k" : "\"k") + QByteArray::number(i) + "\":" + QByteArray::number(i);
            return text + ",\"k7\":\"last\"}";
        };
        const QByteArray text = members(80000);
        const JsonValue value = JsonCodecEx::decode(text);
        const JsonValue::Map &map = value.toMap();
        // The repeated key adds no member: "k7" keeps index 7 and takes the new value, and
        // "k79999" is still the last.
        QCOMPARE(map.size(), std::size_t(80000));
        QCOMPARE(map[7], JsonValue::Member("k7", "last"));
        QCOMPARE(map.back(), JsonValue::Member("k79999", 79999));
        // The time is measured against a bare syntax check of the same text, so the limit of 100
        // is a ratio and does not hang on the speed of the machine.
        CORVID_VERIFY_TIME_RATIO([&] { JsonCodecEx::decode(text); },
                                 [&] { (void)nlohmann::json::accept(text.begin(), text.end()); }, 100);
    }

    // Only texts in the encoder's own spelling belong here: 1e3 would be read correctly but come
    // back as 1000.0.
    void roundTrips_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("big integers") << QStringLiteral("[1180591620717411303424,-9223372036854775809,0]");
        QTest::newRow("reals") << QStringLiteral("[1.0,0.1,1e+21,1e-7,-0.0]");
        QTest::newRow("nested") << QStringLiteral("{\"z\":{\"y\":[{},[]]},\"a\":\"\\u001f\\\"\\\\\"}");
        // 511 lists around one object make the 512 levels.
        QTest::newRow("512 levels") << QString(511, u'[') + QStringLiteral("{}") + QString(511, u']');
    }

    void roundTrips()
    {
        QFETCH(QString, text);
        QCOMPARE(JsonCodecEx::encode(JsonCodecEx::decode(text)), text);
    }

    void refusesMalformed_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("open object") << QByteArray("{");
        QTest::newRow("trailing comma") << QByteArray("[1,]");
        QTest::newRow("bad word") << QByteArray("nul");
        QTest::newRow("two values") << QByteArray("1 2");
        QTest::newRow("missing colon") << QByteArray("{\"a\" 1}");
        // The encoder writes a lone surrogate as this very escape, but the decoder refuses it, so
        // such a text cannot be a round-trip row.
        QTest::newRow("lone surrogate escape") << QByteArray("\"\\ud800\"");
        QTest::newRow("invalid UTF-8") << QByteArray("\"\xff\"");
        // The largest double is about 1.8e308. The number is refused rather than read as infinity,
        // which the encoder could not write.
        QTest::newRow("real overflow") << QByteArray("1e400");
        // Depth has to end in an error, not in an exhausted stack. 512 levels pass in
        // roundTrips(), so the limit lies somewhere between the two.
        QTest::newRow("nested too deep") << QByteArray(100000, '[') + QByteArray(100000, ']');
    }

    void refusesMalformed()
    {
        QFETCH(QByteArray, text);
        // Any other exception type fails the row, so errors of a parser underneath must arrive as
        // CoreError.
        QVERIFY_THROWS_EXCEPTION(CoreError, JsonCodecEx::decode(text));
    }

    // Other readers of our texts (the chain, tools) see the same members in
    // the same order with the same 64-bit integers.
    void readableByOrderedJson()
    {
        const JsonValue value = JsonValue::Map{{"z", std::numeric_limits<qint64>::max()},
                                               {"a", std::numeric_limits<qint64>::min()},
                                               {"m", JsonValue::Map{{"y", 1.5}, {"b", "t"}}}};
        // The plain nlohmann::json sorts its keys and would give a, m, z whatever the text said;
        // ordered_json keeps the order of the text.
        const auto parsed = nlohmann::ordered_json::parse(JsonCodecEx::encode(value).toStdString());
        std::vector<std::string> keys;
        for (const auto &item : parsed.items())
            keys.push_back(item.key());
        QCOMPARE(keys, (std::vector<std::string>{"z", "a", "m"}));
        QCOMPARE(parsed["z"].get<qint64>(), std::numeric_limits<qint64>::max());
        QCOMPARE(parsed["a"].get<qint64>(), std::numeric_limits<qint64>::min());
        // "y" before "b" is not alphabetical either, so this shows that the order holds in a
        // nested map too.
        QCOMPARE(parsed["m"].begin().key(), std::string("y"));
    }
};

// These tests need no event loop, so no application object is made. The include below brings in
// the meta-object code for a Q_OBJECT class declared in a .cpp file.
QTEST_APPLESS_MAIN(tst_JsonCodecEx)
#include "tst_json_codec_ex.moc"
