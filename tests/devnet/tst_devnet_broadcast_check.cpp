// What the running chain refuses of a broadcast mail, each refusal naming
// the member at fault, and that it takes the mails the wallet's signer
// writes: the chain checks them with its own code, so the two agreeing here
// means they agree on the wire.

#include "wire_mails.h"

#include "core/sign/chain_sign.h"
#include "net/apis.h"
#include "net/net_test_support.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using WireMails::Json;

namespace {

// A tenth of a coin for each transfer, so the ten coins the faucet gives Alice once in
// initTestCase cover the transfers the whole run has accepted.
constexpr qint64 kValue = kCoin / 10;

// Works on JSON text at either level: given a mail it drops an outer member, given a transaction
// body an inner one. Hashes are not written anew, so rows that use it expect the missing member to
// be reported before any hash mismatch.
std::string dropped(std::string text, const std::string &member)
{
    Json object = Json::parse(text);
    object.erase(member);
    return object.dump();
}

}

// All tests share one chain process and one sender, and each accepted mail moves Alice's height
// for good. So no test relies on a fixed height: each reads the height first and compares with
// that number afterwards.
class tst_DevnetBroadcastCheck : public QObject
{
    Q_OBJECT

    DevnetProcess m_devnet;
    TestWallet m_alice;
    TestWallet m_bob;

    // Asks the chain every time and keeps no copy. Without a usable answer it gives -1, which
    // stays apart from 0, the height of an account that has sent nothing.
    qint64 height() const
    {
        const auto answer = awaitResult(Apis::getInstanceTxHeight(1, m_alice.address, 1));
        return answer && answer->ok() ? answer->value() : -1;
    }

    // Alice's transfer to Bob at her next height, as the wallet signs it.
    std::string signedTransfer(const ChainSign::SendOptions &options = {}) const
    {
        // The height is read at the moment of signing: at height 3 the mail is signed for 4. Two
        // calls with no accepted mail between them claim the same height, so a test that needs the
        // same mail twice must keep the text.
        return ChainSign::signTxSendToken(m_alice.address, kGas, m_alice.privateKeyHex, 1,
                                          QDateTime::currentDateTimeUtc(), kValue, m_bob.address, 1, height() + 1,
                                          options)
            .toStdString();
    }

    // The instance here is the one the request names, apart from the one written inside the
    // transaction, so a row can make the two disagree. Callers check the optional first (did an
    // answer come) and the result after it (did the chain agree).
    std::optional<NetResult<BroadcastMailTxEntity>> broadcast(const std::string &mail, qint64 instance = 1) const
    {
        return awaitResult(Apis::broadcastMailTx(instance, QString::fromStdString(mail)));
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(startServiceTests(m_devnet, &error), qPrintable(error));
        m_alice = TestWallet::alice();
        m_bob = TestWallet::bob();
        // Only Alice is funded. Bob lends his address as receiver and his key to the signature
        // rows, and sends nothing himself.
        m_devnet.admin(u"/admin/faucet"_s, {{"address", m_alice.address.toStdString()}, {"units", 10 * kCoin}});
    }

    // Runs after every data row, also a failed one, so a mail left pending by one row is settled
    // in a block before the next row starts.
    void cleanup() { m_devnet.admin(u"/admin/advance"_s, {{"blocks", 1}}); }

    // Mails of the wallet's signer are read as they were signed: a plain
    // transfer is taken and the height moves on; one whose context data
    // needs escapes is read, verified and then refused only because a
    // transfer carries no data.
    void walletMailsAreTaken_data()
    {
        QTest::addColumn<QString>("remarks");
        QTest::addColumn<bool>("withData");
        QTest::addColumn<QString>("refusal");
        // Mixes characters JSON must escape (double quote, backslash, newline, tab, U+0001) with
        // ones it may leave alone (single quote, accented letter, a Chinese character, an emoji of
        // two UTF-16 units). If signer and chain read any of them differently, the hash would no
        // longer match.
        const QString escapes = u"\"quoted\" back\\slash 'single'\n\t\x01 é中😀"_s;
        QTest::newRow("plain") << QString() << false << QString();
        QTest::newRow("escaped remarks") << escapes << false << QString();
        QTest::newRow("escaped data") << escapes << true << u"transfer: context \"data\" must be empty"_s;
    }

    void walletMailsAreTaken()
    {
        QFETCH(QString, remarks);
        QFETCH(bool, withData);
        QFETCH(QString, refusal);
        ChainSign::SendOptions options;
        options.remarks = remarks;
        // The data sits in the context, the context is a string in the body, and the body is a
        // string in the mail. So one quote in the note is preceded by 1 backslash in the context
        // text, 3 in the body text and 7 in the mail.
        if (withData)
            options.contextData = JsonValue(JsonValue::Map{{u"note"_s, u"a \"b\" \\ c"_s}, {u"n"_s, qint64(1)}});
        const qint64 before = height();
        const std::string mail = signedTransfer(options);
        const auto answer = broadcast(mail);
        QVERIFY(answer);
        // An empty refusal marks the rows to be accepted. The others compare the whole message,
        // since only this exact text shows that the mail got past parsing and signature checks.
        if (!refusal.isEmpty()) {
            QVERIFY(!answer->ok());
            QCOMPARE(answer->error().message, refusal);
            QCOMPARE(height(), before);
            return;
        }
        // The message argument may be evaluated even when the condition holds, so error() is asked
        // for only when the answer is a failure.
        QVERIFY2(answer->ok(), qPrintable(answer->ok() ? QString() : answer->error().message));
        QVERIFY(answer->value().isAccepted());
        // The height has moved although no block was made since the broadcast: a pending transfer
        // counts at once. The next signedTransfer therefore claims a fresh height without waiting.
        QCOMPARE(height(), before + 1);
    }

    // Runs once, before the first row is sent, so all rows derive from one signed mail. That holds
    // because no row is accepted: the height stays and the mail's height is still the next one
    // when the last row goes out.
    void badMailsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("mail");
        QTest::addColumn<qint64>("instance");
        QTest::addColumn<QString>("refusal");

        using WireMails::withTx;
        const std::string good = signedTransfer();
        // Edits one member of the inner transaction and leaves its stored hash and signature as
        // they were. The refusals expected below speak of the transaction, not of the mail around
        // it, so the fault is met at the inner level.
        const auto changed = [&good](const char *member, const Json &value) {
            return withTx(good, [&](Json &tx) { tx[member] = value; });
        };
        // The refusal is only the beginning of the message, as the test compares with startsWith.
        // That is why some texts below stop in the middle of a sentence.
        const auto row = [](const char *name, const std::string &mail, const QString &refusal, qint64 instance = 1) {
            QTest::newRow(name) << QByteArray::fromStdString(mail) << instance << refusal;
        };
        const QString txHash = u"transaction: hash does not match the transaction"_s;
        // Parsed twice because the mail's body is itself JSON text. The context inside it is text
        // once more, hence the string edits on it below.
        const Json tx = Json::parse(Json::parse(good)["body"].get<std::string>());
        std::string otherContext = tx["context"].get<std::string>();
        // 20 is the length of the text searched for: 18 for the quoted name, one for the colon,
        // one for the digit. Were the text absent, find would give npos and replace would throw,
        // so the row cannot go out unchanged.
        otherContext.replace(otherContext.find("\"referrerInstance\":1"), 20, "\"referrerInstance\":2");

        row("value changed", changed("value", kValue + 1), txHash);
        row("height changed", changed("txHeight", tx["txHeight"].get<qint64>() + 1), txHash);
        row("token changed", changed("token", 2), txHash);
        // Broadcast under instance 2 as well, so request and transaction agree and the stale hash
        // is what remains wrong.
        row("instance changed", changed("instance", 2), txHash, 2);
        row("context changed", changed("context", otherContext), txHash);
        row("remarks changed", changed("remarks", "x"), txHash);
        row("transaction hash of another text", changed("hash", MailCodec::hashOf("other")), txHash);
        {
            // Edits the outer mail directly: its body stays intact with a matching transaction
            // hash, so only the mail's own hash is at fault.
            Json mail = Json::parse(good);
            mail["hash"] = MailCodec::hashOf("other");
            row("mail hash of another text", mail.dump(), u"mail: hash does not match the mail"_s);
        }

        const WireMails::KeyPair alice = WireMails::keyPairOf(m_alice);
        const WireMails::KeyPair bob = WireMails::keyPairOf(m_bob);
        const std::string body = tx.dump();
        // Bob's signature shown with Alice's key does not verify. In the next row Bob's signature
        // comes with his own key and does verify, so the refusal moves on to the address the key
        // belongs to.
        row("signature of another key", changed("senderSign", WireMails::senderSign(body, bob, alice)),
            u"transaction: the sender signature is not valid (senderSign)"_s);
        row("key of another address", changed("senderSign", WireMails::senderSign(body, bob, bob)),
            u"transaction: the signing key does not belong to the sender address (senderSign, from)"_s);
        // The word "null" as a string, not a JSON null: the member is present and of the right
        // kind but has the wrong form.
        row("no signature", changed("senderSign", "null"), u"transaction: senderSign must be \"0x\" and 192"_s);
        std::string upperCase = tx["senderSign"].get<std::string>();
        // Starts after the first two characters so the "0x" prefix stays as it is. The digits
        // still mean the same bytes, so the row is refused for letter case alone.
        std::transform(upperCase.begin() + 2, upperCase.end(), upperCase.begin() + 2, ::toupper);
        row("upper-case signature", changed("senderSign", upperCase), u"transaction: senderSign must be \"0x\" and 192"_s);

        {
            Json mail = Json::parse(good);
            mail["mailType"] = "MSG_SEND_BLOCK";
            row("mail type", mail.dump(), u"mail: mailType must be \"MSG_SEND_TX\""_s);
        }
        row("mail not JSON", "{\"hash\":", u"mail: not JSON"_s);
        row("mail not an object", "[]", u"mail: not a JSON object"_s);
        row("mail member missing", dropped(good, "conditionBlock"), u"mail: member \"conditionBlock\" is missing"_s);
        row("body not JSON", WireMails::rewrapped(good, "{\"instance\":"), u"mail: body is not JSON"_s);
        row("transaction member missing", WireMails::rewrapped(good, dropped(body, "gas")),
            u"transaction: member \"gas\" is missing or of the wrong kind (integer expected)"_s);
        // The right amount, written as a JSON string: the chain does not convert it to a number.
        row("value as text", changed("value", std::to_string(kValue)),
            u"transaction: member \"value\" is missing or of the wrong kind (integer expected)"_s);
        row("output changed", withTx(good, [](Json &t) { t["output"]["amount"] = 5; }),
            u"transaction: output amount must be 0"_s);
        row("gas type", changed("gasType", 0), u"transaction: gasType must be 1"_s);
        row("context not an object", changed("context", "[]"), u"transaction: context is not a JSON object"_s);
        Json coinContext = Json::parse(tx["context"].get<std::string>());
        coinContext["instanceType"] = "Coin";
        row("context instance type", changed("context", coinContext.dump()),
            u"transaction: context instanceType must be \"Core\", \"Token\" or \"DApp\""_s);
        // The untouched good mail, sent to the wrong place. Unlike "instance changed", the
        // transaction still says 1, so hash and signature hold and only the request is wrong.
        row("form instance", good, u"transfer: the broadcast must name instance 1, not 2"_s, 2);

        // A member written twice, each mail hashed and signed soundly: which
        // of the two a reader keeps is its own choice, so the chain takes neither.
        std::string repeated = tx["context"].get<std::string>();
        // Position 1 is just after the opening brace, so the added member comes before the
        // original. The edit is made on text because a parsed object holds one value for each
        // name. withContext gets Alice's keys to sign the result.
        repeated.insert(1, "\"instanceType\":\"Token\",");
        row("context repeats a member", WireMails::withContext(good, repeated, alice),
            u"transaction: context is not JSON: member \"instanceType\" appears twice in one object"_s);
        // substr(1) drops the body's own opening brace, which the prefix supplies together with
        // the extra member.
        row("transaction repeats a member", WireMails::rewrapped(good, "{\"value\":1," + body.substr(1)),
            u"mail: body is not JSON: member \"value\" appears twice in one object"_s);
        row("mail repeats a member", "{\"hash\":\"0x\"," + good.substr(1),
            u"mail: not JSON: member \"hash\" appears twice in one object"_s);
    }

    // A mail the chain holds already, pending or settled, is refused as
    // known before any other rule (its height is no longer the next).
    void sameMailTwice_data()
    {
        QTest::addColumn<bool>("settled");
        QTest::newRow("pending") << false;
        QTest::newRow("settled") << true;
    }
    void sameMailTwice()
    {
        QFETCH(bool, settled);
        // Signed once and sent twice as the same text. Signing again after the first broadcast
        // would claim the next height and so make a different mail.
        const std::string mail = signedTransfer();
        const auto first = broadcast(mail);
        QVERIFY(first && first->ok() && first->value().isAccepted());
        if (settled)
            m_devnet.admin(u"/admin/advance"_s, {{"blocks", 1}});
        const qint64 before = height();
        const auto again = broadcast(mail);
        QVERIFY(again);
        QVERIFY(!again->ok());
        QCOMPARE(again->error().kind, NetError::Kind::Refused);
        QCOMPARE(again->error().message,
                 u"transaction "_s + Apis::txHashOfMail(QString::fromStdString(mail)) + u" is already known"_s);
        QCOMPARE(height(), before);
    }

    // Copies of one mail that come together: the chain takes one and tells
    // every other it is known, never another rule's word.
    void sameMailAtOnce()
    {
        const std::string mail = signedTransfer();
        QList<QFuture<NetResult<BroadcastMailTxEntity>>> sent;
        // All six requests are started before the first answer is awaited; awaiting each in turn
        // would only repeat the pending case above.
        for (int i = 0; i < 6; ++i)
            sent << Apis::broadcastMailTx(1, QString::fromStdString(mail));
        // Which copy wins is not fixed, so the test counts acceptances instead of expecting the
        // first to succeed.
        int taken = 0;
        for (const auto &future : std::as_const(sent)) {
            const auto answer = awaitResult(future);
            QVERIFY(answer);
            if (answer->ok() && answer->value().isAccepted()) {
                ++taken;
                continue;
            }
            QVERIFY(!answer->ok());
            QVERIFY2(answer->error().message.endsWith(u"is already known"_s), qPrintable(answer->error().message));
        }
        QCOMPARE(taken, 1);
    }

    // A fault marked "taken" answers after the chain took the mail: the
    // answer fails as a gateway's would, and the counter has moved.
    void faultAfterTheMailWasTaken_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("taken");
        QTest::newRow("HTTP 500, taken") << u"http500"_s << true;
        QTest::newRow("not JSON, taken") << u"notJson"_s << true;
        QTest::newRow("empty body, taken") << u"emptyBody"_s << true;
        QTest::newRow("blank body, taken") << u"blankBody"_s << true;
        QTest::newRow("HTTP 500 before it") << u"http500"_s << false;
    }
    void faultAfterTheMailWasTaken()
    {
        QFETCH(QString, kind);
        QFETCH(bool, taken);
        const qint64 before = height();
        // The fault is set on the broadcast path and for one request, so the height queries before
        // and after it are answered normally.
        m_devnet.fault(u"/broadcast/mail/tx/v2"_s, kind, {{"times", 1}, {"taken", taken}});
        const auto answer = broadcast(signedTransfer());
        QVERIFY(answer);
        QVERIFY(!answer->ok());
        // The sender sees a failure in both cases; only the height tells whether the mail got in.
        // The row with "taken" false shows that the error alone does not move it.
        QCOMPARE(height(), before + (taken ? 1 : 0));
    }

    // A node whose pool holds a mail answers it with its hash, counts it
    // only when its time is up (or forgets it, dropping), and knows it as
    // long as it holds it.
    void pooledMailCountsLater_data()
    {
        QTest::addColumn<bool>("drop");
        QTest::newRow("counted later") << false;
        QTest::newRow("dropped") << true;
    }
    void pooledMailCountsLater()
    {
        QFETCH(bool, drop);
        const qint64 before = height();
        // Applies to one mail only. The repeat at the end of the dropped case therefore goes the
        // normal way and counts at once.
        QVERIFY(!m_devnet.admin(u"/admin/pool"_s, {{"ms", 600}, {"times", 1}, {"drop", drop}}).is_null());
        const std::string mail = signedTransfer();
        const auto answer = broadcast(mail);
        QVERIFY(answer && answer->ok() && answer->value().isAccepted());
        // Accepted but not yet counted, unlike a normal pending mail. A transfer signed now would
        // claim the same height as the one held.
        QCOMPARE(height(), before);
        const auto held = broadcast(mail);
        QVERIFY(held && !held->ok());
        QVERIFY2(held->error().message.endsWith(u"is already known"_s), qPrintable(held->error().message));
        // 100 ms longer than the 600 ms hold, so the mail has been counted or forgotten by the
        // time the height is read.
        QTest::qWait(700);
        QCOMPARE(height(), before + (drop ? 0 : 1));
        if (!drop)
            return;
        // Forgotten: the same mail is taken when it comes again.
        const auto again = broadcast(mail);
        QVERIFY(again && again->ok() && again->value().isAccepted());
        QCOMPARE(height(), before + 1);
    }

    void badMailsAreRefused()
    {
        QFETCH(QByteArray, mail);
        QFETCH(qint64, instance);
        QFETCH(QString, refusal);
        const qint64 before = height();
        const auto answer = broadcast(mail.toStdString(), instance);
        QVERIFY(answer);
        QVERIFY(!answer->ok());
        // Refused means the chain itself said no; a connection failure would also be not ok but
        // would prove nothing about the rule.
        QCOMPARE(answer->error().kind, NetError::Kind::Refused);
        QVERIFY2(answer->error().message.startsWith(refusal), qPrintable(answer->error().message));
        QCOMPARE(height(), before);
    }
};

// No GUI is needed, but the application object and its event loop are: the network answers and
// qWait depend on them.
QTEST_GUILESS_MAIN(tst_DevnetBroadcastCheck)
#include "tst_devnet_broadcast_check.moc"
