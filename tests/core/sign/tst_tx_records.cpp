/*
 * Pins the texts made from transaction records: the context JSON, the hash and sign texts, the
 * transaction JSON and the debug texts. A context is first turned into JSON text, which the
 * transaction keeps as a string; the transaction is then hashed, and its hash goes into the sign
 * text. Hashing works without input data and output, but writing the JSON needs both. The helpers
 * build records in that order, and the tests change one field at a time. Reading back must restore
 * the same text or fail with a CoreError.
 */
#include "core/json/json_codec_ex.h"
#include "core/sign/instance_type.h"
#include "core/sign/tx_context.h"
#include "core/sign/tx_d.h"
#include "core/sign/tx_event_type.h"
#include "core/sign/tx_type.h"
#include "support/core_error_text.h"

#include <QTest>

// Lets these types serve as test data columns. The macro has to stand outside the unnamed
// namespace.
Q_DECLARE_METATYPE(JsonValue)
Q_DECLARE_METATYPE(InstanceType)
Q_DECLARE_METATYPE(TxEventType)

namespace {

const QString kDefaultContext = QStringLiteral(
    "{\"instanceType\":\"Token\",\"eventType\":\"TOKEN_TRANSFER\",\"referrerInstance\":1,\"referrerTx\":\"\","
    "\"crossToInstance\":1,\"data\":\"\",\"txMark\":{\"clientName\":\"\",\"osName\":\"\"}}");

TxContext context(InstanceType type, TxEventType event, qint64 referrer, qint64 crossTo, JsonValue data)
{
    TxContext c;
    c.instanceType = type;
    c.eventType = event;
    c.referrerInstance = referrer;
    c.crossToInstance = crossTo;
    c.data = std::move(data);
    // The mark has to be set, even though its texts are empty, because toJson throws without it.
    c.txMark = TxMarkService::newTxMark();
    return c;
}

TxContext defaultContext()
{
    // The empty QString is a value and is written as "data":"". Leaving data unset would make
    // toJson throw.
    return context(InstanceType::Token, TxEventType::TOKEN_TRANSFER, 1, 1, QString());
}

// The worked example: instance 1, token 1, SENDER to RECEIVER, 1 coin, gas
// 10^6, height 5, a transfer with the default context.
Tx_d workedExample()
{
    // Fields not set here keep their defaults and still show in the hash text, such as remarks=''
    // and blockCondition=0. Changing any value breaks the pinned length and hash in
    // workedHashText.
    Tx_d tx;
    tx.instance = 1;
    tx.version = 2;
    tx.timestamp = 1700000000000;
    tx.token = 1;
    tx.from = QStringLiteral("SENDER");
    tx.to = QStringLiteral("RECEIVER");
    tx.value = 1000000000;
    tx.gas = 1000000;
    tx.gasType = 1;
    tx.txHeight = 5;
    tx.txType = codeOf(TxType::TRANSFER);
    tx.context = defaultContext().toJson();
    return tx;
}

// The worked example as the builder leaves it: hashed, with its input data and output.
Tx_d completeExample()
{
    Tx_d tx = workedExample();
    // The hash must be taken before the output is set, since the hash text begins with the output
    // and has to read output=null at this point.
    tx.hash = tx.encodeHashString();
    // Two characters plus 192 digits make 194, the length of 64 signature bytes and a 32-byte key
    // in hex with "0x".
    tx.senderSign = QStringLiteral("0x") + QString(192, u'a');
    tx.inputData = TxInputData::newEmptyInputData();
    tx.output = TxOutputService::newOutput();
    return tx;
}

} // namespace

class tst_TxRecords : public QObject
{
    Q_OBJECT

private slots:
    void defaultContextText()
    {
        const QString text = defaultContext().toJson();
        QCOMPARE(text, kDefaultContext);
        QCOMPARE(text.size(), 159);
    }

    void contextText_data()
    {
        QTest::addColumn<InstanceType>("type");
        QTest::addColumn<TxEventType>("event");
        QTest::addColumn<JsonValue>("data");
        QTest::addColumn<QString>("expected");

        // Structured data is nested as an object, not as quoted text. Members keep their order,
        // null is written out, and 1.0 keeps its decimal point while 5 stays an integer.
        QTest::newRow("vote with a record")
            << InstanceType::DApp << TxEventType::SUPERNODE_VOTE
            << JsonValue(JsonValue::Map{{"nodeAddress", "N1"}, {"voteNum", 5}, {"note", nullptr}, {"ratio", 1.0}})
            << "{\"instanceType\":\"DApp\",\"eventType\":\"SUPERNODE_VOTE\",\"referrerInstance\":4,"
               "\"referrerTx\":\"\",\"crossToInstance\":9,\"data\":{\"nodeAddress\":\"N1\",\"voteNum\":5,"
               "\"note\":null,\"ratio\":1.0},\"txMark\":{\"clientName\":\"\",\"osName\":\"\"}}";
        // Text data becomes a JSON string, so its inner quotes are escaped.
        QTest::newRow("core with a text")
            << InstanceType::Core << TxEventType::DAO_FAMILY_UNLOCK << JsonValue("say \"hi\"")
            << "{\"instanceType\":\"Core\",\"eventType\":\"DAO_FAMILY_UNLOCK\",\"referrerInstance\":4,"
               "\"referrerTx\":\"\",\"crossToInstance\":9,\"data\":\"say \\\"hi\\\"\","
               "\"txMark\":{\"clientName\":\"\",\"osName\":\"\"}}";
    }

    void contextText()
    {
        QFETCH(InstanceType, type);
        QFETCH(TxEventType, event);
        QFETCH(JsonValue, data);
        QFETCH(QString, expected);
        // 4 and 9 are the referrerInstance and crossToInstance of the expected texts; they differ
        // so that a swap would show.
        QCOMPARE(context(type, event, 4, 9, data).toJson(), expected);
    }

    void contextFailures()
    {
        TxContext noData = defaultContext();
        // An unset value is not the same as an empty one: the default context holds empty text
        // here and encodes without error.
        noData.data.reset();
        QVERIFY_THROWS_EXCEPTION(CoreError, noData.toJson());
        TxContext noMark = defaultContext();
        noMark.txMark.reset();
        QVERIFY_THROWS_EXCEPTION(CoreError, noMark.toJson());

        // The chain reads contexts with a standard reader: a big integer has no place there.
        const TxContext big = context(InstanceType::Token, TxEventType::TOKEN_INSTALL, 1, 1,
                                      JsonValue::Map{{"supply", BigInteger::pow10(30)}});
        // The message ends with the number in full, a 1 and 30 zeros. The limit applies to the
        // context alone; a transaction's own value may be this large, as transactionJson shows.
        QCOMPARE(coreErrorText([&] { big.toJson(); }),
                 "Converting object to an encodable object failed: 1" + QString(30, u'0'));
    }

    void codeTables_data()
    {
        QTest::addColumn<TxEventType>("event");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name");
        // The event is made from the number, so comparing names ties each number to its
        // enumerator. Names go into the signed context and can't be altered freely.
        const QList<std::pair<int, const char *>> rows = {
            {10, "CORE_INSTALL"},        {20, "TOKEN_INSTALL"},        {23, "TOKEN_TRANSFER"},
            {60, "SUPERNODE_VOTE"},      {61, "SUPERNODE_CANCEL"},     {62, "SUPERNODE_CANDIDATE"},
            {70, "FULLNODE_PAYMUVO"},    {71, "FULLNODE_PAYTOVC"},     {74, "FULLNODE_ENABLED"},
            {75, "FULLNODE_PAYTOKEN"},   {76, "FULLNODE20_PAY_TOKEN"}, {77, "FULLNODE20_PAY_MIXEDTOKEN"},
            {701, "DAO_FREELOCK"},       {704, "DAO_FAMILY_LOCK"},     {705, "DAO_FAMILY_UNLOCK"},
        };
        for (const auto &[code, name] : rows)
            QTest::newRow(name) << TxEventType(code) << code << QString::fromLatin1(name);
    }

    void codeTables()
    {
        QFETCH(TxEventType, event);
        QFETCH(int, code);
        QFETCH(QString, name);
        QCOMPARE(codeOf(event), code);
        QCOMPARE(nameOf(event), name);
        QCOMPARE(debugTextOf(event), "TxEventType." + name);
    }

    void otherCodeTables()
    {
        QCOMPARE(codeOf(TxType::TRANSFER), 11);
        QCOMPARE(codeOf(TxType::TRANSFER_CROSS_OUT), 13);
        QCOMPARE(nameOf(TxType::TRANSFER_CROSS_OUT), QStringLiteral("TRANSFER_CROSS_OUT"));
        QCOMPARE(codeOf(InstanceType::Core), 1);
        QCOMPARE(codeOf(InstanceType::Token), 2);
        QCOMPARE(codeOf(InstanceType::DApp), 3);
        QCOMPARE(debugTextOf(InstanceType::Core), QStringLiteral("InstanceType.Core"));
    }

    void workedHashText()
    {
        const Tx_d tx = workedExample();
        const QString h = tx.toHashString();
        // The length covers the whole text, so a field added, dropped or spaced differently shows
        // up here, even in the middle that the two checks below don't reach.
        QCOMPARE(h.size(), 380);
        QVERIFY(h.startsWith(QLatin1String("Tx{output=null, instance=1, version=2, timestamp=1700000000000, ")));
        QVERIFY(h.endsWith(QLatin1String(", remarks='', blockCondition=0}")));
        QCOMPARE(tx.encodeHashString(),
                 QStringLiteral("0x2c817867684ce74e95c33aa9657608d21a1d6ca20b72e149806554cc8da5d8b0"));
        // encodeHash gives the raw 32 bytes; encodeHashString gives the same digest size as "0x"
        // and 64 digits.
        QCOMPARE(tx.encodeHash().size(), 32);
    }

    void senderSignText()
    {
        const Tx_d tx = completeExample();
        const QString h = tx.toHashString();
        // The sign text is the hash text with its closing brace cut off and the hash added as a
        // last field. The hash must therefore be set before signing, and the signature covers it
        // along with the fields.
        QCOMPARE(tx.toSenderSignString(), h.left(h.size() - 1) + ", hash='" + tx.hash + "'}");
    }

    // Texts go into the hash text as they are; only the hash of the text differs.
    void hashTextTakesTextsUnchanged()
    {
        Tx_d tx = workedExample();
        const QString before = tx.encodeHashString();
        // A quote, a backslash and a non-ASCII letter all stay as they are, unlike a mail's hash
        // text, which escapes its body.
        tx.remarks = QStringLiteral("it's \"x\" \\ \xe9");
        QVERIFY(tx.toHashString().contains(QStringLiteral("remarks='it's \"x\" \\ \xe9', blockCondition=0}")));
        QVERIFY(tx.encodeHashString() != before);
        tx.value = -5;
        QVERIFY(tx.toHashString().contains(QLatin1String(", value=-5, ")));
    }

    void transactionJson()
    {
        Tx_d tx = completeExample();
        tx.value = BigInteger::pow10(30);
        const QString json = tx.toJson();

        // The amount is a bare number of 31 digits, without quotes or exponent, so a reader
        // limited to 64-bit integers or doubles could not hold it exactly.
        QVERIFY(json.contains(",\"value\":1" + QString(30, u'0') + ",\"gas\":1000000,"));
        // The context is one JSON string inside the transaction.
        QVERIFY(json.contains(QLatin1String("\"context\":\"{\\\"instanceType\\\":\\\"Token\\\",")));
        QVERIFY(json.endsWith(QLatin1String(
            "\"bleedValue\":0,\"minedSign\":null,\"inputData\":[],"
            "\"output\":{\"instance\":0,\"targetTx\":\"\",\"amount\":0},\"changeTx\":\"\",\"blockHeight\":0}")));

        const JsonValue decoded = JsonCodecEx::decode(json);
        QStringList keys;
        // The decoded map keeps the order of the text, so this compares the sequence of the 28
        // keys and not just their presence.
        for (const JsonValue::Member &m : decoded.toMap())
            keys << m.first;
        QCOMPARE(keys, (QStringList{"instance", "version", "timestamp", "token", "from", "to", "value", "gas",
                                    "gasType", "gasLimit", "gasInputData", "txHeight", "txType", "context",
                                    "remarks", "blockCondition", "hash", "senderSign", "status", "eventStatus",
                                    "eventInfo", "eventStates", "bleedValue", "minedSign", "inputData", "output",
                                    "changeTx", "blockHeight"}));
        // Decoding takes off one layer of escaping and gives back the context text exactly as it
        // was stored.
        QCOMPARE(decoded.member("context")->toText(), kDefaultContext);
        QCOMPARE(decoded.member("value")->toBigInteger(), BigInteger::pow10(30));
    }

    void transactionJsonNeedsInputDataAndOutput()
    {
        // Each record lacks one part and is otherwise complete, so each throw can be put down to
        // that part.
        Tx_d noOutput = completeExample();
        noOutput.output.reset();
        QVERIFY_THROWS_EXCEPTION(CoreError, noOutput.toJson());
        Tx_d noInput = completeExample();
        noInput.inputData.reset();
        QVERIFY_THROWS_EXCEPTION(CoreError, noInput.toJson());
    }

    void transactionReadBack()
    {
        Tx_d tx = completeExample();
        tx.value = BigInteger::pow10(30);
        tx.remarks = QStringLiteral("r\xe9");
        const QString json = tx.toJson();
        const Tx_d back = Tx_d::fromJson(JsonCodecEx::decode(json));
        // Comparing the texts covers the fields without listing them; the 10^30 value and the
        // accented letter would show a loss of digits or a wrong encoding.
        QCOMPARE(back.toJson(), json);
        QCOMPARE(back.toHashString(), tx.toHashString());
    }

    void transactionReadBackRefuses_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<JsonValue>("replacement");
        // A null replacement means that the member is removed, not that it is set to JSON null.
        // The other rows keep the key and give it a value of the wrong kind, which must be refused
        // and not converted: "5" is not taken as 5, nor 1.5 cut to 1.
        QTest::newRow("missing hash") << "hash" << JsonValue();
        QTest::newRow("text as integer") << "txHeight" << JsonValue("5");
        QTest::newRow("real as big integer") << "value" << JsonValue(1.5);
        QTest::newRow("output not an object") << "output" << JsonValue(0);
    }

    void transactionReadBackRefuses()
    {
        QFETCH(QString, key);
        QFETCH(JsonValue, replacement);
        JsonValue::Map members = JsonCodecEx::decode(completeExample().toJson()).toMap();
        for (auto it = members.begin(); it != members.end(); ++it) {
            if (it->first != key)
                continue;
            if (replacement.isNull())
                members.erase(it);
            else
                it->second = replacement;
            // The loop has to end here, because erase makes the iterator invalid and stepping it
            // on would be undefined.
            break;
        }
        QVERIFY_THROWS_EXCEPTION(CoreError, Tx_d::fromJson(members));
    }

    void debugTexts()
    {
        // Debug texts differ from the signed ones: the transaction begins with Tx_d{ and not Tx{,
        // and enum values carry their type, as in InstanceType.Token where the JSON has Token.
        QCOMPARE(TxOutputService::newOutput().toString(), QStringLiteral("TxOutput{instance=0, targetTx='', amount=0}"));
        QCOMPARE(TxMarkService::newTxMark().toString(), QStringLiteral("TxMark{clientName='', osName=''}"));
        QVERIFY(completeExample().toString().startsWith(
            QLatin1String("Tx_d{instance=1, version=2, timestamp=1700000000000, token=1, from='SENDER', ")));
        QVERIFY(defaultContext().toString().startsWith(
            QLatin1String("TxContext{instanceType=InstanceType.Token, eventType=TxEventType.TOKEN_TRANSFER, ")));
    }
};

// Runs the tests without creating an application object, so tests added here can't rely on one or
// on its event loop. The moc output is included below because the Q_OBJECT class is defined in a
// .cpp file.
QTEST_APPLESS_MAIN(tst_TxRecords)
#include "tst_tx_records.moc"
