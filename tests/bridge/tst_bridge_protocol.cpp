// The bridge's wire formats without a page: which console lines are
// requests, how a request record reads its keys, and the reply script a
// page runs, checked by running it in a script engine. Malformed lines are
// refused quickly and silently.

#include "bridge/bridge_protocol.h"
#include "bridge/wallet_connect_entity.h"
#include "bridge_line.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

#include <limits>
#include <type_traits>

using namespace Qt::StringLiterals;
using BridgeProtocol::Reply;
using BridgeProtocol::Request;

namespace {

// Kept at file level because a Qt message handler is a plain function and can carry no state of
// its own. lines() empties it before each parse.
QStringList g_logged;

// Stands in for Qt's default handler while installed, so messages sent meanwhile are only
// collected here and not printed.
void recordMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_logged << message;
}

}

// Each slot with a _data twin runs once per row of it. The slots share only g_logged, so they can
// run alone or in any order.
class TestBridgeProtocol : public QObject
{
    Q_OBJECT

private slots:
    void requestNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("number");
        // The position in this list is the value the enumerator must have: walletConnectBridge is
        // 0 and redirect is 16. A name put in the middle shifts the expected number of every one
        // after it.
        const QStringList names{u"walletConnectBridge"_s, u"walletConnectBridge2"_s, u"walletConnectBridge3"_s,
                                u"walletConnectBridge4"_s, u"walletSignBridge2"_s,    u"browserOpenBridge"_s,
                                u"mailOpenBridge"_s,       u"createWallet"_s,         u"restoreWallet"_s,
                                u"validateWallet"_s,       u"callSendBridge"_s,       u"callPhoneBridge"_s,
                                u"isSignValidBridge"_s,    u"isSignValid2Bridge"_s,   u"isSignValid3Bridge"_s,
                                u"isSignValid4Bridge"_s,   u"redirect"_s};
        for (int i = 0; i < names.size(); ++i)
            QTest::newRow(qPrintable(names[i])) << names[i] << i;
    }
    void requestNames()
    {
        QFETCH(QString, name);
        QFETCH(int, number);
        const auto parsed = BridgeProtocol::parseRequest(name);
        QVERIFY(parsed);
        QCOMPARE(int(*parsed), number);
        QCOMPARE(BridgeProtocol::requestName(*parsed), name);
        // Each name holds lower-case letters, so its upper-case form is a different text. It must
        // be refused, as names match by exact case.
        QVERIFY(!BridgeProtocol::parseRequest(name.toUpper()));
    }

    // A reply's name is its enumerator's with an underscore in front. BridgeLine::run matches only
    // calls of that shape, so without the underscore it would deliver nothing.
    void replyNames()
    {
        QCOMPARE(BridgeProtocol::replyName(Reply::getLangBridge), u"_getLangBridge"_s);
        QCOMPARE(BridgeProtocol::replyName(Reply::switchWalletBridge), u"_switchWalletBridge"_s);
        QCOMPARE(BridgeProtocol::replyName(Reply::callSendBridge), u"_callSendBridge"_s);
    }

    void lines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("request");   // -1: ignored

        // The base most rows copy and change in one member, so that a refusal can be put down to
        // that member.
        const QVariantMap connect{{u"callBack"_s, u"walletConnectBridge"_s}, {u"project"_s, u"p"_s},
                                  {u"website"_s, u"w"_s}};
        QTest::newRow("twice encoded") << BridgeLine::of(connect) << int(Request::walletConnectBridge);
        QTest::newRow("once encoded") << QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(connect))
                                                                .toJson(QJsonDocument::Compact))
                                      << -1;
        // The request ends at the first literal space, and what follows is ignored. The next rows
        // show the cost: a literal space inside a value cuts the request short, so a page has to
        // escape it.
        QTest::newRow("text after a space") << BridgeLine::of(connect) + u" at page.js:12"_s
                                            << int(Request::walletConnectBridge);
        QVariantMap spaced = connect;
        spaced.insert(u"project"_s, u"two words"_s);
        QTest::newRow("literal space") << BridgeLine::of(spaced) << -1;
        QTest::newRow("escaped space") << BridgeLine::of(spaced).replace(u" "_s, u"\\\\u0020"_s)
                                       << int(Request::walletConnectBridge);
        QVariantMap cased = connect;
        cased.insert(u"callBack"_s, u"WalletConnectBridge"_s);
        QTest::newRow("case variant") << BridgeLine::of(cased) << -1;
        QVariantMap unknown = connect;
        unknown.insert(u"callBack"_s, u"stealKeys"_s);
        QTest::newRow("unknown name") << BridgeLine::of(unknown) << -1;
        QVariantMap numberName = connect;
        // 3 is also the number of a real request, walletConnectBridge4, yet a request is named by
        // text only.
        numberName.insert(u"callBack"_s, 3);
        QTest::newRow("callBack a number") << BridgeLine::of(numberName) << -1;
        QVariantMap transfer{{u"callBack"_s, u"callSendBridge"_s}, {u"instanceId"_s, 1}, {u"tokenId"_s, 1}};
        QTest::newRow("integers as integers") << BridgeLine::of(transfer) << int(Request::callSendBridge);
        QVariantMap textId = transfer;
        // Values are not converted between types: an id must be a JSON integer and a text key a
        // JSON string. A value of the wrong type refuses the whole line, while a null further down
        // only leaves its key unset.
        textId.insert(u"instanceId"_s, u"1"_s);
        QTest::newRow("integer as text") << BridgeLine::of(textId) << -1;
        QVariantMap fraction = transfer;
        fraction.insert(u"tokenId"_s, 1.5);
        QTest::newRow("integer as fraction") << BridgeLine::of(fraction) << -1;
        QVariantMap numberText = connect;
        numberText.insert(u"project"_s, 7);
        QTest::newRow("text as number") << BridgeLine::of(numberText) << -1;
        QVariantMap nulled = connect;
        nulled.insert(u"website"_s, QVariant::fromValue(nullptr));
        QTest::newRow("null reads absent") << BridgeLine::of(nulled) << int(Request::walletConnectBridge);
        // The word callBack is in this line, so looking for that word alone would not be enough to
        // refuse it.
        QTest::newRow("not JSON") << u"callBack{{"_s << -1;
        QTest::newRow("no callBack") << u"\"{\\\"project\\\":1}\""_s << -1;
        QTest::newRow("string of an array") << u"\"[\\\"callBack\\\"]\""_s << -1;
        QTest::newRow("plain object") << u"{\"callBack\":\"redirect\"}"_s << -1;
        QTest::newRow("empty") << QString() << -1;
        // 10,485,760 letters after a promising start. Besides the refusal, this row puts the time
        // limit in lines() to the test.
        QTest::newRow("10 MB") << u"\"callBack"_s + QString(10 * 1024 * 1024, u'a') + u'"' << -1;
        // The 100,000 brackets are all closed again, so the text is well-formed JSON. A parser
        // that called itself once per bracket could run out of stack here.
        QString deep = u"\""_s + QString(100000, u'[') + u"\\\"callBack\\\""_s + QString(100000, u']') + u'"';
        QTest::newRow("deep nesting") << deep << -1;
        // fromUtf8 puts replacement characters in place of the two bad bytes, so the parser sees
        // valid text whose name is "redirect" with something after it, and that is no request.
        QTest::newRow("invalid UTF-8") << QString::fromUtf8("\"{\\\"callBack\\\":\\\"redirect\xff\xfe\\\"}\"") << -1;
        // The outer string decodes without trouble. The lone surrogate appears only when the inner
        // object is decoded, and it refuses the line although callBack names a real request.
        QTest::newRow("lone surrogate escape")
            << u"\"{\\\"callBack\\\":\\\"redirect\\\",\\\"url\\\":\\\"\\\\ud800\\\"}\""_s << -1;
        // Ids that fit 64 signed bits only: 2^63 and above are refused, never
        // wrapped to a negative id.
        const auto transferWith = [](const QString &member) {
            // Written as text because a QVariantMap would pass through Qt's JSON numbers, where
            // 2^63 and above fit no signed integer and would lose digits as doubles.
            return BridgeLine::ofText(u"{\"callBack\":\"callSendBridge\","_s + member + u'}');
        };
        QTest::newRow("largest id") << transferWith(u"\"instanceId\":9223372036854775807"_s)
                                    << int(Request::callSendBridge);
        QTest::newRow("id 2^63") << transferWith(u"\"tokenId\":9223372036854775808"_s) << -1;
        // Wrapped to 64 signed bits this would be -1, which the "negative id" row shows is
        // accepted. Only a range check refuses it. Likewise 2^64 in the next row would wrap to 0.
        QTest::newRow("id 2^64 - 1") << transferWith(u"\"instanceId\":18446744073709551615"_s) << -1;
        QTest::newRow("id beyond 64 bits") << transferWith(u"\"instanceId\":18446744073709551616"_s) << -1;
        QTest::newRow("negative id") << transferWith(u"\"instanceId\":-1"_s) << int(Request::callSendBridge);
        // Nesting: the request object and fifteen lists in a member no
        // request reads is the most; one more is refused.
        const auto nested = [&](int lists) {
            return transferWith(u"\"extra\":"_s + QString(lists, u'[') + QString(lists, u']'));
        };
        QTest::newRow("16 levels") << nested(15) << int(Request::callSendBridge);
        QTest::newRow("17 levels") << nested(16) << -1;
        // Members no request reads are skipped over, whatever their type.
        QTest::newRow("unread member of any type") << transferWith(u"\"extra\":{\"a\":[1,true]}"_s)
                                                   << int(Request::callSendBridge);
    }
    void lines()
    {
        QFETCH(QString, line);
        QFETCH(int, request);
        g_logged.clear();
        // The handler is in place for the parse alone. It is put back before the first check
        // because a failed QCOMPARE returns from the slot at once, which would leave the recorder
        // installed for the tests after it.
        const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
        QElapsedTimer timer;
        timer.start();
        const auto parsed = ConsoleLine::parse(line);
        const qint64 elapsed = timer.elapsed();
        qInstallMessageHandler(previous);
        // Request values start at 0, so -1 can stand for a refused line without meeting a real
        // one.
        QCOMPARE(parsed ? int(parsed->request) : -1, request);
        QVERIFY2(g_logged.isEmpty(), qPrintable(g_logged.join(u'\n')));
        // Holds for each row, the huge and the deeply nested ones included. The timer counts whole
        // milliseconds: 49 passes and 50 fails.
        QVERIFY2(elapsed < 50, qPrintable(u"%1 ms"_s.arg(elapsed)));
    }

    void recordReadsIds()
    {
        const auto parsed = ConsoleLine::parse(
            BridgeLine::ofText(u"{\"callBack\":\"callSendBridge\",\"instanceId\":9223372036854775807,\"tokenId\":-2}"_s));
        QVERIFY(parsed);
        // As a double this id would round up to 2^63, so an exact match shows that it was read as
        // an integer.
        QCOMPARE(parsed->entity.instanceId, std::optional<qint64>(std::numeric_limits<qint64>::max()));
        QCOMPARE(parsed->entity.tokenId, std::optional<qint64>(-2));
    }

    // The widest line a page may send, its members all unread, is skipped
    // over without building them.
    void wideLineIsQuick()
    {
        QString members;
        // Three quarters leaves room for the escaping ofText adds, one backslash per quote. The
        // shortest member, "m0":0, with its comma, grows from 7 to 9 characters, and 3/4 of 9/7 is
        // about 0.96 of the limit. Longer numbers grow by less.
        for (int i = 0; members.size() < ConsoleLine::kMaxLength * 3 / 4; ++i)
            members += u"\"m"_s + QString::number(i) + u"\":0,"_s;
        // callBack comes last, so the parser has to get past all the other members before it
        // learns which request this is.
        const QString line = BridgeLine::ofText(u"{"_s + members + u"\"callBack\":\"redirect\"}"_s);
        // Checks the test's own input: a line over the limit could be refused for its length and
        // would say nothing about speed.
        QVERIFY(line.size() <= ConsoleLine::kMaxLength);
        QElapsedTimer timer;
        timer.start();
        const auto parsed = ConsoleLine::parse(line);
        const qint64 elapsed = timer.elapsed();
        QVERIFY(parsed);
        QCOMPARE(parsed->request, Request::redirect);
        QVERIFY2(elapsed < 50, qPrintable(u"%1 ms"_s.arg(elapsed)));
    }

    // The record is the one holder of its secrets: it is never copied, and
    // wiping (or letting it go) overwrites the buffers themselves, so a text
    // a reader still shares with it reads zeros too.
    void secretsWipedWhereTheyAre()
    {
        static_assert(!std::is_copy_constructible_v<WalletConnectEntity>);
        const QString line = BridgeLine::of({{u"callBack"_s, u"restoreWallet"_s}, {u"password"_s, u"Pw-9secret"_s},
                                             {u"mnemonics"_s, u"zoo-zoo"_s}, {u"salt"_s, u"pepper"_s}});
        QString password;
        QString words;
        {
            auto parsed = ConsoleLine::parse(line);
            QVERIFY(parsed);
            // QString copies share one buffer until one of them is written to. An ordinary write
            // in wipeSecrets would detach first and leave the old text here, so the zeros expected
            // below prove that the shared buffer itself was overwritten.
            password = *parsed->entity.password;   // a reader's copy, sharing the buffer
            QCOMPARE(password, u"Pw-9secret"_s);
            words = *parsed->entity.mnemonics;
            // The move hands the buffers over without copying the text, so wiping the new holder
            // still reaches the ones shared above.
            WalletConnectEntity moved = std::move(parsed->entity);
            moved.wipeSecrets();
            // The length stays at the ten characters of "Pw-9secret" and each now reads zero. The
            // words below keep their seven in the same way.
            QCOMPARE(password, QString(10, QChar(0)));
            QVERIFY(!moved.password || moved.password->isEmpty());
            QCOMPARE(words, QString(7, QChar(0)));
        }
        // Declared outside the block so that it outlives the record. Nothing calls wipeSecrets
        // here: the zeros must come from the record's destruction.
        QString salt;
        {
            auto parsed = ConsoleLine::parse(line);
            salt = *parsed->entity.salt;
        }
        QCOMPARE(salt, QString(6, QChar(0)));   // the record went: its secrets with it
    }

    void recordReadsEveryKey()
    {
        const QVariantMap request{{u"callBack"_s, u"callSendBridge"_s}, {u"walletAddress"_s, u"Na"_s},
                                  {u"instanceId"_s, 2}, {u"tokenId"_s, 3}, {u"tokenName"_s, u"MUVO"_s},
                                  {u"amount"_s, u"1.5"_s}, {u"toAddress"_s, u"Nb"_s}, {u"txContext"_s, u"c"_s}};
        const auto parsed = ConsoleLine::parse(BridgeLine::of(request));
        QVERIFY(parsed);
        const WalletConnectEntity &entity = parsed->entity;
        QCOMPARE(entity.instanceId, std::optional<qint64>(2));
        QCOMPARE(entity.tokenId, std::optional<qint64>(3));
        QCOMPARE(entity.tokenName, std::optional<QString>(u"MUVO"_s));
        // textOf finds a member by its key's name and has two ways to say no: a text key that was
        // not sent gives an empty string, while a key that holds no text, such as instanceId,
        // gives no value at all.
        QCOMPARE(entity.textOf(u"amount"), std::optional<QString>(u"1.5"_s));
        QCOMPARE(entity.textOf(u"project"), std::optional<QString>(QString()));   // absent reads empty
        QVERIFY(!entity.textOf(u"instanceId"));
    }

    // The page function must receive exactly the JSON text, whatever the
    // texts hold.
    void replyEscaping_data()
    {
        QTest::addColumn<QString>("message");
        QTest::newRow("apostrophe") << u"it's"_s;
        // JSON doubles each backslash, and the script's string literal must escape those again.
        // With one layer missing, the engine would undo JSON's own escapes and the page would get
        // another text.
        QTest::newRow("backslash") << u"C:\\dir\\"_s;
        QTest::newRow("quote") << u"say \"hi\""_s;
        QTest::newRow("U+2028") << u"a\u2028b"_s;
        QTest::newRow("U+2029") << u"a\u2029b"_s;
        QTest::newRow("line feed and return") << u"a\nb\rc"_s;
        // If the apostrophe were not escaped, this would end the string and the call, and the rest
        // would run as script.
        QTest::newRow("closing a call") << u"'); alert(1); ('"_s;
        QTest::newRow("non-latin") << u"密码错误"_s;
    }
    void replyEscaping()
    {
        QFETCH(QString, message);
        const BridgeProtocol::ReplyObject object{{"flag", false}, {"message", message.toStdString()},
                                                 {"txHash", ""}, {"code", -1}};
        const QString script = BridgeProtocol::replyScript(Reply::callSendBridge, object);
        const BridgeLine::Delivered delivered = BridgeLine::run(script);
        QCOMPARE(delivered.function, u"_callSendBridge"_s);
        // run() gives an empty argument when the script throws, so broken escaping fails here as
        // well as text that arrives changed.
        QCOMPARE(delivered.argument, QString::fromStdString(object.dump()));
        QCOMPARE(delivered.object().value(u"message"_s).toString(), message);
        // Looks at the script itself, since newer engines accept U+2028 and U+2029 raw inside a
        // string literal and a successful run would not show them. Older ones end the line there.
        QVERIFY(!script.contains(QChar(0x2028)) && !script.contains(QChar(0x2029)) && !script.contains(u'\n'));
    }

    // Compares the raw text because a QJsonObject sorts its keys and would hide a changed order.
    // Sorted, "code" would come first, not last.
    void replyKeepsMemberOrder()
    {
        const BridgeProtocol::ReplyObject object{{"flag", true}, {"message", ""}, {"txHash", "h"}, {"code", 0}};
        QCOMPARE(BridgeLine::run(BridgeProtocol::replyScript(Reply::callSendBridge, object)).argument,
                 u"{\"flag\":true,\"message\":\"\",\"txHash\":\"h\",\"code\":0}"_s);
    }
};

// Runs on a core application without a GUI, so no display is needed. The include after it brings
// in the meta-object code for a Q_OBJECT class declared in a source file.
QTEST_GUILESS_MAIN(TestBridgeProtocol)
#include "tst_bridge_protocol.moc"
