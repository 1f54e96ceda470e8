// What one transfer row shows on each tab: icon, signed amount and its
// colour, the pending badge; and the tab's list model around it.
#include "pages/wallet_transaction/transfer_tab_state.h"
#include "pages/wallet_transaction/transfer_row.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString kMe = u"Nme"_s;
const QString kOther = u"Nother"_s;
const QString kOut = u"images/icon_transaction_out.svg"_s;
const QString kIn = u"images/icon_transaction_in.svg"_s;
const QString kFail = u"images/wallet_ic_common_fail.svg"_s;

const QString kWarn = u"images/wallet_ic_common_warn.svg"_s;

// The receiver defaults to kMe, so a transfer from kMe goes to the wallet itself unless the last
// argument names somebody else. An amount of std::nullopt stands for a record that carries none.
// Hash and time are the same in each record, which lets rowOnTab compare them without columns of
// their own.
GetTxListContent transfer(const QString &from, std::optional<QString> amount, qint64 status, qint64 eventStatus,
                          qint64 direction, const QString &to = kMe)
{
    GetTxListContent row;
    row.hash = u"0xabc"_s;
    row.txTime = u"2024-05-01 12:00:00"_s;
    row.fromAddress = from;
    row.toAddress = to;
    row.amountText = amount;
    row.status = status;
    row.eventStatus = eventStatus;
    row.txDetailType = direction;
    return row;
}

}

class tst_TransferRow : public QObject
{
    Q_OBJECT

private slots:
    void rowOnTab_data()
    {
        // The first two columns are the input and the last four the expected row. Values are
        // streamed in this order and their types must match exactly, which is why the strings
        // below are QString literals and not plain char arrays.
        QTest::addColumn<GetTxListContent>("record");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("color");
        QTest::addColumn<bool>("pending");

        const auto sent = GetTxListContent::Sent;
        const auto received = GetTxListContent::Received;
        // Amounts are padded to four decimals and signed by direction: "1.5" sent becomes
        // "-1.5000".
        QTest::newRow("sent, all") << transfer(kMe, u"1.5"_s, 1, 1, sent) << 0 << kOut << u"-1.5000"_s << u"blue"_s << false;
        QTest::newRow("sent, sent tab") << transfer(kMe, u"1.5"_s, 1, 1, sent) << 1 << kOut << u"-1.5000"_s << u"blue"_s << false;
        // To itself: the received tab shows the same transfer as incoming.
        QTest::newRow("sent, received tab") << transfer(kMe, u"1.5"_s, 1, 1, sent) << 2 << kIn << u"+1.5000"_s << u"green"_s << false;
        QTest::newRow("received") << transfer(kOther, u"2"_s, 1, 1, received) << 0 << kIn << u"+2.0000"_s << u"green"_s << false;
        // The fifth decimal tells cutting from rounding: 0.123456 cut gives 0.1234, rounded it
        // would give 0.1235.
        QTest::newRow("digits cut, not rounded") << transfer(kOther, u"0.123456"_s, 1, 1, received) << 0 << kIn << u"+0.1234"_s << u"green"_s << false;
        // Cut to four decimals this would read 0.0000, as if nothing had come, so the amount is
        // expected with its digits whole.
        QTest::newRow("tiny amount") << transfer(kOther, u"0.00005"_s, 1, 1, received) << 0 << kIn << u"+0.00005"_s << u"green"_s << false;
        QTest::newRow("no amount") << transfer(kOther, std::nullopt, 1, 1, received) << 0 << kIn << u"+0.0000"_s << u"green"_s << false;
        // Failure changes the icon and the colour only; the sign still follows the direction.
        QTest::newRow("failed send") << transfer(kMe, u"1"_s, 0, 1, sent) << 3 << kFail << u"-1.0000"_s << u"red"_s << false;
        // An eventStatus of 0 is enough to fail a row, even with a status of 1.
        QTest::newRow("event failed") << transfer(kOther, u"1"_s, 1, 0, received) << 0 << kFail << u"+1.0000"_s << u"red"_s << false;
        // Status -1 makes the row pending, and this wins over the eventStatus of 0: the icon is
        // the outgoing one, not the failure one. The amount is left empty although the record has
        // 1.25.
        QTest::newRow("pending") << transfer(kMe, u"1.25"_s, -1, 0, GetTxListContent::Pending) << 0 << kOut << QString() << u"red"_s << true;
        // The badge follows the status, not the direction: with status 1 the row is not pending
        // and shows its amount, yet the Pending direction still colours it red.
        QTest::newRow("pending direction") << transfer(kMe, u"1"_s, 1, 1, GetTxListContent::Pending) << 0 << kOut << u"-1.0000"_s << u"red"_s << false;
        QTest::newRow("sent to another") << transfer(kMe, u"1"_s, 1, 1, sent, kOther) << 0 << kOut << u"-1.0000"_s << u"blue"_s << false;
        // Neither the wallet's sending nor its receiving (an explorer of
        // another network, or a broken one): listed as neither, marked.
        const QString third = u"Nthird"_s;
        // With no side to take, the amount has no sign: "1" becomes "1.0000". The tab does not
        // matter, as the next row shows.
        QTest::newRow("between two others") << transfer(kOther, u"1"_s, 1, 1, received, third) << 0 << kWarn << u"1.0000"_s
                                            << u"red"_s << false;
        QTest::newRow("between two others, received tab")
                << transfer(kOther, u"1"_s, 1, 1, received, third) << 2 << kWarn << u"1.0000"_s << u"red"_s << false;
        // The failure icon goes before the warning one.
        QTest::newRow("between two others, failed") << transfer(kOther, u"1"_s, 0, 1, received, third) << 3 << kFail
                                                    << u"1.0000"_s << u"red"_s << false;
    }

    void rowOnTab()
    {
        QFETCH(GetTxListContent, record);
        QFETCH(int, tab);
        const TransferRow row = TransferRow::of(record, tab, kMe);
        // QTEST compares with the named column of the current data row, so the expected values
        // need no QFETCH.
        QTEST(row.iconPath, "icon");
        QTEST(row.amountText, "amount");
        QTEST(row.amountColorKey, "color");
        QTEST(row.isPending, "pending");
        QCOMPARE(row.hashText, u"0xabc"_s);
        // The date is reordered from 2024-05-01 to month/day/year; the time of day is kept as it
        // is.
        QCOMPARE(row.timeText, u"05/01/2024 12:00:00"_s);
    }

    void missingTextsShowEmpty()
    {
        const TransferRow row = TransferRow::of(GetTxListContent{}, 0, kMe);
        QCOMPARE(row.hashText, QString());
        QCOMPARE(row.timeText, QString());
    }

    // A tab: its rows' roles are the row's, for its tab and the wallet;
    // a page marks it loaded; a changed record is one changed row.
    void tabState()
    {
        // Tab 2 is the received tab, so the transfer from the wallet to itself set below must read
        // "+1.0000". The address comes through a callable.
        TransferTabState tab(2, [] { return kMe; }, nullptr);
        auto &model = tab.rows();
        // The tester stays attached through the changes below and reports a broken model contract,
        // such as wrong signals, as a test failure.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QList<QByteArray> roles = model.roleNames().values();
        for (const char *role : {"iconPath", "hashText", "timeText", "amountText", "amountColorKey", "isPending"})
            QVERIFY2(roles.contains(role), role);
        QVERIFY(!roles.contains("fromAddress"));

        QSignalSpy pages(&tab, &TransferTabState::pagesChanged);
        QVERIFY(!tab.isLoaded());
        model.setRecords({transfer(kMe, u"1"_s, 1, 1, GetTxListContent::Sent)});
        tab.pageLoaded(true);
        QVERIFY(tab.isLoaded());
        QVERIFY(tab.hasMore());
        // A second page with the same answer changes nothing, so the count stays at 1; only the
        // switch to no more pages brings it to 2.
        tab.pageLoaded(true);
        QCOMPARE(pages.size(), 1);
        tab.pageLoaded(false);
        QVERIFY(!tab.hasMore());
        QCOMPARE(pages.size(), 2);
        QCOMPARE(model.shown(0, "amountText").toString(), u"+1.0000"_s);

        // Both spies start after setRecords, so they count only what replace emits: one
        // dataChanged and no reset.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.replace(0, transfer(kOther, u"3"_s, 1, 1, GetTxListContent::Received));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(reset.size(), 0);
        QCOMPARE(model.shown(0, "amountText").toString(), u"+3.0000"_s);
    }
};

QTEST_GUILESS_MAIN(tst_TransferRow)
#include "tst_transfer_row.moc"
