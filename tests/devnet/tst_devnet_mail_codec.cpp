// The chain's own reading of broadcast mails (tools/devnet/mail_codec.h):
// the published vectors through its decoder, hash texts and address code,
// and mails signed by the wallet's signer read back to what it was given,
// so wallet and chain agree on the wire without sharing code.

#include "chain_digest.h"
#include "chain_json.h"
#include "wire_mails.h"

#include "core/sign/chain_sign.h"

#include <QTest>

#include <set>

using namespace Qt::StringLiterals;
using MailCodec::Json;

namespace {

// Holds the devnet chain's mail decoder to fixed vectors and to the wallet's own signer. Two small
// builders produce a transaction and a mail as JSON values; tests dump them to text, sometimes
// splice a fault into that text, and hand it to a reader. A reader either returns a record, whose
// fields and hash text are compared with literals, or throws, which a helper turns into a
// comparable string. The last test goes the whole way: the signer writes a mail, the verifier
// opens it, and each signed value is looked up in the result. The tests share constants and
// builders but no changing state, so they can run in any order.
const std::string kDefaultContext = "{\"instanceType\":\"Token\",\"eventType\":\"TOKEN_TRANSFER\",\"referrerInstance\":1,"
                                    "\"referrerTx\":\"\",\"crossToInstance\":1,\"data\":\"\",\"txMark\":{\"clientName\":\"\",\"osName\":\"\"}}";

// A transaction with every member a sender writes, around the members the
// hash covers.
Json wireTx(const std::string &context, const std::string &remarks = {})
{
    // The hash is a constant that fits only the default context with empty remarks. Other
    // arguments leave it stale, so such a transaction suits the plain reader and the hash text
    // functions, not a check of the hash against the content.
    return Json{{"instance", 1},
                {"version", 2},
                {"timestamp", 1700000000000},
                {"token", 1},
                {"from", "SENDER"},
                {"to", "RECEIVER"},
                {"value", 1000000000},
                {"gas", 1000000},
                {"gasType", 1},
                {"gasLimit", 0},
                {"gasInputData", Json::array()},
                {"txHeight", 5},
                {"txType", 11},
                {"context", context},
                {"remarks", remarks},
                {"blockCondition", 0},
                {"hash", "0x2c817867684ce74e95c33aa9657608d21a1d6ca20b72e149806554cc8da5d8b0"},
                {"senderSign", "null"},
                {"status", 0},
                {"eventStatus", 0},
                {"eventInfo", ""},
                {"eventStates", Json::array()},
                {"bleedValue", 0},
                {"minedSign", nullptr},
                {"inputData", Json::array()},
                {"output", {{"instance", 0}, {"targetTx", ""}, {"amount", 0}}},
                {"changeTx", ""},
                {"blockHeight", 0}};
}

// The body is a string member, so a transaction would sit in the mail as JSON text inside JSON.
// The hash is just "0x", so these mails are for reading and for building hash texts, not for full
// verification.
Json wireMail(const std::string &body)
{
    return Json{{"hash", "0x"},   {"mailType", "MSG_SEND_TX"}, {"body", body}, {"conditionInstance", 0},
                {"conditionBlock", 0}, {"mailStatus", "PENDING"}, {"cause", ""}, {"markBlockHeight", 0}};
}

// Runs one read and gives the refusal's text, or an empty string when nothing was refused. Only
// MailCodec::Refused is caught: any other exception passes through and fails the test instead of
// being taken for a refusal.
std::string refusalOf(const std::function<void()> &read)
{
    try {
        read();
    } catch (const MailCodec::Refused &refused) {
        return refused.what();
    }
    return {};
}

// Decodes as UTF-8, so comparisons are between QStrings and a failure prints both texts. Bytes
// that are not valid UTF-8 would be replaced on the way, which is why the byte-level tests compare
// QByteArray instead.
QString q(const std::string &text)
{
    return QString::fromStdString(text);
}

using Int = std::int64_t;

}

// Qt Test runs each private slot as a test, except that a slot ending in _data first fills the
// rows for the slot of the same name. Each row then runs that slot once, and QFETCH picks up
// columns by name and type, so both must match the addColumn calls.
class tst_DevnetMailCodec : public QObject
{
    Q_OBJECT

private slots:
    // The worked transaction: its hash text, hash and sign text, with the
    // context every sender writes by default.
    void transactionVector()
    {
        // The literal is split over two source lines, so its length is checked first: a slip there
        // shows up here rather than as a puzzling hash mismatch further down.
        QCOMPARE(kDefaultContext.size(), std::size_t(159));
        const MailCodec::Tx tx = MailCodec::readTx(wireTx(kDefaultContext).dump());
        QCOMPARE(q(tx.context.instanceType), u"Token"_s);
        QCOMPARE(q(tx.context.eventType), u"TOKEN_TRANSFER"_s);
        QCOMPARE(tx.context.referrerInstance, Int(1));
        QCOMPARE(tx.context.crossToInstance, Int(1));
        QVERIFY(tx.context.referrerTx.empty());
        // Empty data stays a JSON string; it must not turn into null or an empty object.
        QVERIFY(tx.context.data == Json(""));

        const std::string hashText = MailCodec::txHashText(tx);
        QCOMPARE(hashText.size(), std::size_t(380));
        // The hash text says output=null although the wire transaction carries an output object
        // with zero and empty members.
        QVERIFY(hashText.starts_with("Tx{output=null, instance=1, "));
        QCOMPARE(q(MailCodec::hashOf(hashText)), u"0x2c817867684ce74e95c33aa9657608d21a1d6ca20b72e149806554cc8da5d8b0"_s);
        // The sign text is the hash text with its closing brace taken off and the hash added as a
        // last member. Here that is 379 characters plus 76 for the hash member and the new brace,
        // 455 in all.
        QCOMPARE(q(MailCodec::senderSignText(tx)),
                 q(hashText.substr(0, hashText.size() - 1)
                   + ", hash='0x2c817867684ce74e95c33aa9657608d21a1d6ca20b72e149806554cc8da5d8b0'}"));

        // The remarks are covered as they are, a quote included.
        const MailCodec::Tx remarked = MailCodec::readTx(wireTx(kDefaultContext, "it's").dump());
        // The apostrophe stands unescaped between the single quotes. Escaping it would change the
        // text and therefore the hash.
        QVERIFY(MailCodec::txHashText(remarked).ends_with(", remarks='it's', blockCondition=0}"));
        QVERIFY(MailCodec::hashOf(MailCodec::txHashText(remarked)) != MailCodec::hashOf(hashText));
    }

    void mailVector()
    {
        const MailCodec::Mail mail = MailCodec::readMail(wireMail("{}").dump());
        const std::string hashText = MailCodec::mailHashText(mail);
        // The comma straight after the opening brace is part of the hashed text; tidying it away
        // would change every mail hash. Status, cause and mark height are on the wire but not in
        // this text.
        QCOMPARE(q(hashText), u"Mail{, mailType=MSG_SEND_TX, body=\"{}\", conditionInstance=0, conditionBlock=0}"_s);
        QCOMPARE(hashText.size(), std::size_t(78));
        QCOMPARE(q(MailCodec::hashOf(hashText)), u"0x5fded3fe6c2f5da0bd57975084d38497dfd37e992a29bfe12470e902e87bc7ac"_s);

        // One space more in the body is the same JSON but another hash, so the body must be hashed
        // as the text received and not parsed and written again.
        const MailCodec::Mail changed = MailCodec::readMail(wireMail("{ }").dump());
        QVERIFY(MailCodec::hashOf(MailCodec::mailHashText(changed)) != MailCodec::hashOf(hashText));
    }

    // The body inside the mail's hash text, as the standard encoder writes a string.
    void bodyAsJsonString_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("double quote") << QByteArray("{\"a\":1}") << QByteArray("\"{\\\"a\\\":1}\"");
        QTest::newRow("backslash") << QByteArray("a\\b") << QByteArray("\"a\\\\b\"");
        QTest::newRow("short escapes") << QByteArray("\b\t\n\f\r") << QByteArray("\"\\b\\t\\n\\f\\r\"");
        // 31 is the last code unit below the space and has no short escape, so it takes the
        // four-digit form with lower-case hex.
        QTest::newRow("code unit 31") << QByteArray("\x1f") << QByteArray("\"\\u001f\"");
        // The length is given because the constructor would otherwise stop at the zero byte and
        // test only "a".
        QTest::newRow("code unit 0") << QByteArray("a\0b", 3) << QByteArray("\"a\\u0000b\"");
        QTest::newRow("solidus, DEL and non-ASCII as they are")
            << QByteArray("/\x7f\xc3\xa9\xe4\xb8\xad") << QByteArray("\"/\x7f\xc3\xa9\xe4\xb8\xad\"");
    }

    void bodyAsJsonString()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, written);
        QCOMPARE(QByteArray::fromStdString(MailCodec::jsonString(body.toStdString())), written);
    }

    void base58_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("text");
        // Leading zero bytes have no weight in the number, so each is written as a "1" of its own.
        // Here two zeros give "11" and the value 1 gives "2", the second digit of the alphabet.
        QTest::newRow("leading zeros") << QByteArray::fromHex("000001") << QByteArray("112");
        QTest::newRow("nothing") << QByteArray() << QByteArray();
        QTest::newRow("text") << QByteArray("Hello World!") << QByteArray("2NEpo7TZRRrLZSi2U");
        QTest::newRow("zeros then a number") << QByteArray::fromHex("0000287fb4cd") << QByteArray("11233QC4");
    }

    void base58()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, text);
        // The span made from this pointer only views the bytes, so the array must outlive the
        // call.
        const auto *data = reinterpret_cast<const std::uint8_t *>(bytes.constData());
        QCOMPARE(QByteArray::fromStdString(ChainDigest::base58({data, std::size_t(bytes.size())})), text);
    }

    // Every wallet address has 34 characters and the same first one; the
    // chain's address of a wallet's key is the wallet's own.
    void walletAddresses()
    {
        std::set<char> firsts;
        // Fresh random keys are used, so the fixed length and first character are tested on
        // differing inputs rather than on one lucky key.
        for (int i = 0; i < 16; ++i) {
            std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> key{};
            std::array<unsigned char, crypto_sign_SECRETKEYBYTES> secret{};
            crypto_sign_keypair(key.data(), secret.data());
            const std::string address = ChainDigest::walletAddress(key);
            QCOMPARE(address.size(), std::size_t(34));
            firsts.insert(address.front());
        }
        // A set keeps each character once, so a size of 1 means all 16 addresses began alike.
        QCOMPARE(firsts.size(), std::size_t(1));
        for (const TestWallet &wallet : {TestWallet::alice(), TestWallet::bob(), TestWallet::carol()})
            QCOMPARE(q(ChainDigest::walletAddress(WireMails::keyPairOf(wallet).publicKey)), wallet.address);
    }

    // Big integers the chain cannot count are refused, not rounded.
    void amountsBeyond64BitsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("10^30") << QByteArray("1" + QByteArray(30, '0'));
        QTest::newRow("2^70") << QByteArray("1180591620717411303424");
        // 2^63 is one more than the largest signed 64-bit integer. It still fits an unsigned one,
        // so a reader that checks only for "an integer" would let it through and wrap it to a
        // negative amount.
        QTest::newRow("2^63") << QByteArray("9223372036854775808");
        QTest::newRow("a fraction") << QByteArray("1.5");
        // 1e3 equals 1000, but it is not written as an integer and is refused like the fraction.
        QTest::newRow("an exponent") << QByteArray("1e3");
    }

    void amountsBeyond64BitsAreRefused()
    {
        QFETCH(QByteArray, value);
        std::string body = wireTx(kDefaultContext).dump();
        // The number is swapped in the text because the oversized values could not be put into a
        // Json integer. The search needs the compact dump and a member after value, since the
        // trailing comma is part of the match.
        const std::string written = "\"value\":1000000000,";
        body.replace(body.find(written), written.size(), "\"value\":" + value.toStdString() + ",");
        QCOMPARE(q(refusalOf([&] { MailCodec::readTx(body); })), u"transaction: value is not an integer within 64 bits"_s);
    }

    // The chain's JSON reader: member order and 64-bit integers kept; a
    // member named twice in one object, nesting past 512, a lone surrogate
    // or text after the value refused, each saying why.
    void chainJsonReader_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("refusal");   // empty: read, and written back as it was
        const auto nested = [](int depth) { return QByteArray(depth, '[') + QByteArray(depth, ']'); };
        // The number is 2^63 - 1, which a double would round up to 2^63, and z before a would be
        // swapped by a reader that sorts members.
        QTest::newRow("order and 64 bits") << QByteArray(R"({"z":9223372036854775807,"a":[1,{"m":null}]})")
                                           << QByteArray();
        // Names are counted per object: an inner a does not clash with the outer one, nor do two
        // objects in the same list.
        QTest::newRow("same name in two objects") << QByteArray(R"({"a":{"a":1},"b":[{"a":2},{"a":3}]})")
                                                   << QByteArray();
        // The repeated member has the same value both times and is still refused.
        QTest::newRow("member named twice") << QByteArray(R"({"a":1,"b":2,"a":1})")
                                            << QByteArray("member \"a\" appears twice in one object");
        QTest::newRow("named twice deep inside") << QByteArray(R"([{"x":{"k":"1","k":"2"}}])")
                                                 << QByteArray("member \"k\" appears twice in one object");
        QTest::newRow("512 deep") << nested(512) << QByteArray();
        QTest::newRow("513 deep") << nested(513) << QByteArray("nested more than 512 lists and objects deep");
        // In the raw string the backslash reaches the parser, which sees the escape of a high
        // surrogate with no low one after it.
        QTest::newRow("lone surrogate") << QByteArray(R"(["\ud800"])") << QByteArray("not JSON at byte");
        QTest::newRow("text after the value") << QByteArray("{} {}") << QByteArray("not JSON at byte");
    }

    void chainJsonReader()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, refusal);
        std::string why;
        const Json value = ChainJson::parse(text.toStdString(), &why);
        if (refusal.isEmpty()) {
            QVERIFY2(!value.is_discarded(), why.c_str());
            // Comparing with the input works only because the accepted rows are written compactly;
            // a space between members would fail here.
            QCOMPARE(QByteArray::fromStdString(value.dump()), text);
        } else {
            QVERIFY(value.is_discarded());
            // Only the start is compared, because the syntax refusals go on with a position and
            // details.
            QVERIFY2(why.starts_with(refusal.toStdString()), why.c_str());
        }
    }

    // Every record of a mail is read so: a member written twice is refused
    // where it stands, and so is a mail nested past the limit.
    void mailRecordsReadStrictly_data()
    {
        QTest::addColumn<int>("record");   // 0 the mail, 1 the transaction, 2 the context
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("refusal");   // empty: read
        std::string mail = wireMail("{}").dump();
        std::string body = wireTx(kDefaultContext).dump();
        // Puts the member right behind the opening brace, so the original further on becomes the
        // second one. The added comma needs an object that already has a member. The text is taken
        // by value, leaving the caller's copy whole for later rows.
        const auto afterBrace = [](std::string text, const std::string &member) { return text.insert(1, member + ','); };
        // A depth of 2 gives "extra":[[]]. No sender writes this member, yet the 512 row must be
        // read, so the mail reader has to put up with members it does not know.
        const auto deepMember = [](int depth) { return "\"extra\":" + std::string(depth, '[') + std::string(depth, ']'); };
        QTest::newRow("mail, hash twice") << 0 << QByteArray::fromStdString(afterBrace(mail, "\"hash\":\"0x\""))
                                          << u"mail: not JSON: member \"hash\" appears twice in one object"_s;
        QTest::newRow("transaction, value twice") << 1 << QByteArray::fromStdString(afterBrace(body, "\"value\":1"))
                                                  << u"mail: body is not JSON: member \"value\" appears twice in one object"_s;
        QTest::newRow("context, instance type twice")
            << 2 << QByteArray::fromStdString(afterBrace(kDefaultContext, "\"instanceType\":\"Core\""))
            << u"transaction: context is not JSON: member \"instanceType\" appears twice in one object"_s;
        std::string dataTwice = kDefaultContext;
        // The 9 is the length of "data":"" with its quotes. The repeated key sits one object
        // further down, which shows the check covers the nested data too.
        dataTwice.replace(dataTwice.find("\"data\":\"\""), 9, "\"data\":{\"n\":1,\"n\":2}");
        QTest::newRow("context data, a key twice")
            << 2 << QByteArray::fromStdString(dataTwice)
            << u"transaction: context is not JSON: member \"n\" appears twice in one object"_s;
        // The mail's own object is the first level: 511 lists inside it make 512.
        QTest::newRow("mail 512 deep") << 0 << QByteArray::fromStdString(afterBrace(mail, deepMember(511))) << QString();
        QTest::newRow("mail 513 deep") << 0 << QByteArray::fromStdString(afterBrace(mail, deepMember(512)))
                                       << u"mail: not JSON: nested more than 512 lists and objects deep"_s;
    }

    void mailRecordsReadStrictly()
    {
        QFETCH(int, record);
        QFETCH(QByteArray, text);
        QFETCH(QString, refusal);
        const std::string read = refusalOf([&] {
            if (record == 0)
                MailCodec::readMail(text.toStdString());
            else if (record == 1)
                MailCodec::readTx(text.toStdString());
            else
                MailCodec::readContext(text.toStdString());
        });
        QCOMPARE(q(read), refusal);
    }

    // Mails of the wallet's signer pass every check and read back to the
    // values it signed, escapes and the context data's member order included.
    void walletMailsAreRead_data()
    {
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("txType");
        QTest::addColumn<int>("instanceType");
        QTest::addColumn<int>("event");
        QTest::addColumn<qint64>("toInstance");
        QTest::addColumn<QString>("remarks");
        QTest::addColumn<bool>("withData");
        const QString bob = TestWallet::bob().address;
        const int token = int(InstanceType::Token);
        const int transfer = int(TxEventType::TOKEN_TRANSFER);
        QTest::newRow("transfer") << bob << int(TxType::TRANSFER) << token << transfer << qint64(1) << QString() << false;
        // Each kind of character is here: those with short escapes, a control character without
        // one, a single quote that JSON leaves alone, and text of two, three and four UTF-8 bytes.
        QTest::newRow("remarks to escape")
            << bob << int(TxType::TRANSFER) << token << transfer << qint64(1)
            << u"quote \" back\\slash 'single' tab\t line\n unit\x1f /é中😀"_s << false;
        // The receiver here and in the next row is a fixed word, not an address, so verification
        // must not insist on the 34-character form.
        QTest::newRow("cross-instance") << u"TRANSFER_CROSS_OUT"_s << int(TxType::TRANSFER_CROSS_OUT) << token
                                        << transfer << qint64(2) << QString() << false;
        QTest::newRow("instance operation with data")
            << u"INSTANCE"_s << int(TxType::TRANSFER) << int(InstanceType::DApp)
            << int(TxEventType::SUPERNODE_VOTE) << qint64(5) << QString() << true;
    }

    void walletMailsAreRead()
    {
        QFETCH(QString, to);
        QFETCH(int, txType);
        QFETCH(int, instanceType);
        QFETCH(int, event);
        QFETCH(qint64, toInstance);
        QFETCH(QString, remarks);
        QFETCH(bool, withData);
        const TestWallet alice = TestWallet::alice();
        ChainSign::SendOptions options;
        options.txType = TxType(txType);
        options.instanceType = InstanceType(instanceType);
        options.txEventType = TxEventType(event);
        options.instance = 1;
        options.toInstance = toInstance;
        options.remarks = remarks;
        // Without data the option is left untouched, and the context is then expected to carry an
        // empty string.
        if (withData)
            options.contextData = JsonValue(JsonValue::Map{{u"zeta"_s, u"say \"hi\""_s},
                                                           {u"alpha"_s, qint64(7)},
                                                           {u"mid"_s, JsonValue(JsonValue::Map{{u"b"_s, true}, {u"a"_s, nullptr}})}});
        // Gas, value and height all differ, so arguments in the wrong order show up below. The
        // value is above the signed 32-bit limit, and the timestamp's 123 milliseconds would be
        // lost if it were cut to seconds.
        const QString mail = ChainSign::signTxSendToken(alice.address, qint64(1000000), alice.privateKeyHex, 1,
                                                        QDateTime::fromMSecsSinceEpoch(1700000000123, Qt::UTC),
                                                        qint64(2500000000), to, 1, 9, options);

        MailCodec::Broadcast read;
        const std::string refusal = refusalOf([&] { read = MailCodec::verify(mail.toStdString()); });
        // Stops the test with the refusal's text; otherwise the checks below would compare a
        // default-made record.
        QVERIFY2(refusal.empty(), refusal.c_str());
        const MailCodec::Tx &tx = read.tx;
        QCOMPARE(q(tx.from), alice.address);
        QCOMPARE(q(tx.to), to);
        QCOMPARE(tx.instance, Int(1));
        QCOMPARE(tx.token, Int(1));
        QCOMPARE(tx.value, Int(2500000000));
        QCOMPARE(tx.gas, Int(1000000));
        QCOMPARE(tx.txHeight, Int(9));
        QCOMPARE(tx.txType, Int(txType));
        QCOMPARE(tx.timestamp, Int(1700000000123));
        QCOMPARE(q(tx.remarks), remarks);
        QCOMPARE(q(tx.context.instanceType), nameOf(InstanceType(instanceType)));
        QCOMPARE(q(tx.context.eventType), nameOf(TxEventType(event)));
        QCOMPARE(tx.context.referrerInstance, Int(1));
        QCOMPARE(tx.context.crossToInstance, Int(toInstance));
        const Json data = withData ? Json::parse("{\"zeta\":\"say \\\"hi\\\"\",\"alpha\":7,\"mid\":{\"b\":true,\"a\":null}}")
                                   : Json("");
        // The dumps are compared as text so that member order counts: zeta, alpha, mid and the
        // inner b before a are out of alphabetical order on purpose.
        QCOMPARE(q(tx.context.data.dump()), q(data.dump()));
    }
};

// Supplies main without needing a display. The moc include below it is required because the
// Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_DevnetMailCodec)
#include "tst_devnet_mail_codec.moc"
