/*
 * Checks that a broadcast answer's body survives reading and writing, that malformed bodies throw,
 * and that a pending list row can be built from it. No chain or network is involved: bodies come
 * from literal text or are filled in by hand.
 */
#include "net/current_wallet.h"
#include "net/models/broadcast_mail_tx_body.h"

#include <QDateTime>
#include <QTest>

// The broadcast answer's body and the pending row built from it.
class tst_BroadcastBody : public QObject
{
    Q_OBJECT

private slots:
    void readsAndWritesBack()
    {
        // Null and missing members are both accepted: the null output reads as unset, the missing
        // lists as empty.
        const auto body = BroadcastMailTxBody::fromRawJson(
            R"({"hash":"0xab","value":5,"output":null,"minedSign":{"k":[1,2]},"eventStates":[{"a":1}]})");
        QCOMPARE(body.value, std::optional<qint64>(5));
        QVERIFY(!body.output);
        QVERIFY(body.gasInputData.isEmpty() && body.inputData.isEmpty());
        const Json written = body.toJson();
        // Members that were not in the input are written too, with unset ones as null and empty
        // lists as [].
        QCOMPARE(written.size(), std::size_t(28));
        QVERIFY(written["gasInputData"] == Json::array());
        QVERIFY(written["output"].is_null());
        QVERIFY(written["minedSign"] == Json::parse(R"({"k":[1,2]})"));
        QVERIFY(written["eventStates"] == Json::parse(R"([{"a":1}])"));
        // Members keep the order they are written in. Sorted by name, "gasInputData" would come
        // before "instance".
        QVERIFY(written.begin().key() == "instance");
    }

    void badBodiesFail_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("missing body") << QString();
        QTest::newRow("not JSON") << QStringLiteral("{");
        QTest::newRow("a list") << QStringLiteral("[]");
        // A number given as text is refused, not converted.
        QTest::newRow("value as text") << QStringLiteral(R"({"value":"5"})");
        QTest::newRow("output not an object") << QStringLiteral(R"({"output":3})");
    }

    void badBodiesFail()
    {
        QFETCH(QString, text);
        // Text that is not JSON must give the same exception type as a wrong member, so a caller
        // needs to catch only one.
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, BroadcastMailTxBody::fromRawJson(text));
    }

    void pendingRow()
    {
        const QString me = QStringLiteral("NSelfSelfSelfSelfSelfSelfSelfSelf");
        CurrentWallet::setAddressSource([me] { return me; });
        BroadcastMailTxBody body;
        body.hash = QStringLiteral("0x1");
        body.remarks = QStringLiteral("rent");
        const GetTxListContent row = body.pendingRow(me, me, 1.5, 0.001);
        QCOMPARE(row.status, std::optional<qint64>(-1));
        QCOMPARE(row.txDetailType, qint64(GetTxListContent::Pending));   // even to oneself
        // The body has no time set, so the row shows the epoch. The expected text is formatted in
        // local time as well, which keeps the test independent of the time zone.
        QCOMPARE(row.txTime, std::optional<QString>(
                     QDateTime::fromMSecsSinceEpoch(0).toString(QStringLiteral("MM/dd/yyyy HH:mm:ss"))));
        QCOMPARE(row.amount, std::optional<double>(1.5));
        QCOMPARE(row.gas, std::optional<double>(0.001));
        QCOMPARE(row.remarks, body.remarks);
        // These stay unset in a pending row, so code showing it has to use the numeric amount.
        QVERIFY(!row.blockHeight && !row.amountText && !row.eventStatus && !row.instanceSymbol);
    }
};

QTEST_GUILESS_MAIN(tst_BroadcastBody)
#include "tst_broadcast_body.moc"
