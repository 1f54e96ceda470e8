/*
 * Checks the values that open the transfer list: arguments turned into a map and back, and a
 * sending screen's closing value turned into such arguments. Both table-driven tests build their
 * input with the same two helpers and take the expected keys or symbol from the table, so a new
 * case is a new table row. Token rows are compared through their variant maps, pending rows by
 * presence and hash.
 */
#include "flows/sent_transfer.h"
#include "flows/transfer_list_args.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Only the instance and the symbol differ between rows, so a symbol is enough to tell in a check
// which row was picked.
WalletListItem row(qint64 instance, const QString &symbol)
{
    WalletListItem item;
    item.instanceId = instance;
    item.tokenId = u"7"_s;
    item.tokenImg = WalletListItem::tokenImgFor(symbol);
    item.symbol = symbol;
    item.tokenBalance = u"12.5000"_s;
    item.price = 3.25;
    return item;
}

GetTxListContent pending(const QString &hash, qint64 from, qint64 to)
{
    // Fields not named here keep their defaults. Designators must follow the order in which the
    // struct declares its fields.
    return GetTxListContent::fromFields({.instance = from, .hash = hash, .crossToInstance = to});
}

}

// The transfer list's arguments as its openers build them: the keys the
// list has always read, and back to the same value.
class tst_TransferListArgs : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data()
    {
        QTest::addColumn<TransferListArgs>("args");
        QTest::addColumn<QStringList>("keys");

        QTest::newRow("a token row") << TransferListArgs{.model = row(1, u"TOVC"_s)} << QStringList{u"model"_s};
        QTest::newRow("after a send from the home")
            << TransferListArgs{.model = row(1, u"TOVC"_s), .confirming = pending(u"0xa1"_s, 1, 0),
                                .fromWalletMainPage = true}
            << QStringList{u"confirmingTxItem"_s, u"fromWalletMainPage"_s, u"model"_s};
        QTest::newRow("after a transfer to instance 2")
            << TransferListArgs{.model = row(2, u"MUVO"_s), .confirming = pending(u"0xb2"_s, 2, 1),
                                .fromWalletMainPage = true, .fromWalletCrossPage = true, .listInstance = 1}
            << QStringList{u"confirmingTxItem"_s, u"fromWalletCrossPage"_s, u"fromWalletMainPage"_s,
                           u"instanceId"_s, u"model"_s};
        // Zero is a real instance, not a missing one: the instanceId key must be written for it,
        // while the first two cases set no list instance and expect no such key.
        QTest::newRow("after a deployment, list of instance 0")
            << TransferListArgs{.model = row(1, u"TOVC"_s), .confirming = pending(u"0xc3"_s, 0, 0),
                                .fromWalletMainPage = true, .fromWalletCrossPage = true, .listInstance = 0}
            << QStringList{u"confirmingTxItem"_s, u"fromWalletCrossPage"_s, u"fromWalletMainPage"_s,
                           u"instanceId"_s, u"model"_s};
    }

    void roundTrip()
    {
        QFETCH(TransferListArgs, args);
        QFETCH(QStringList, keys);

        const QVariantMap map = args.toArgs();
        // QVariantMap returns its keys sorted, so the key lists in the table must be in
        // alphabetical order. Comparing the whole list also catches a key written for an option
        // that was not set.
        QCOMPARE(map.keys(), keys);
        QCOMPARE(map.value(u"model"_s).toMap(), args.model.toVariantMap());

        const TransferListArgs back = TransferListArgs::fromArgs(map);
        QCOMPARE(back.model.toVariantMap(), args.model.toVariantMap());
        QCOMPARE(back.confirming.has_value(), args.confirming.has_value());
        // The presence check above leaves the test on a mismatch, so both optionals hold a value
        // here.
        if (args.confirming)
            QCOMPARE(back.confirming->hash, args.confirming->hash);
        QCOMPARE(back.fromWalletMainPage, args.fromWalletMainPage);
        QCOMPARE(back.fromWalletCrossPage, args.fromWalletCrossPage);
        QCOMPARE(back.listInstance, args.listInstance);
    }

    // A map built elsewhere (a test, an old opener) without a balance or a
    // pending row still opens the list.
    void partialMap()
    {
        const TransferListArgs args = TransferListArgs::fromArgs({{u"model"_s, QVariantMap{{u"symbol"_s, u"MUVO"_s}}}});
        QCOMPARE(args.model.symbol, u"MUVO"_s);
        QCOMPARE(args.model.tokenBalance, u"0.0000"_s);
        QVERIFY(!args.confirming);
        QVERIFY(!args.fromWalletCrossPage);
        // A map with no model at all must give the same balance text as a model without a balance.
        QCOMPARE(TransferListArgs::fromArgs({}).model.tokenBalance, u"0.0000"_s);
    }

    // A sending screen's closing value: its pending row with the screen's
    // token row of the instance named, or nothing found; any other value
    // passes as it is.
    void sentTransfer_data()
    {
        QTest::addColumn<QVariant>("closedWith");
        QTest::addColumn<qint64>("assetInstance");
        QTest::addColumn<bool>("isSent");
        QTest::addColumn<QString>("symbol");   // empty: no row found

        // The first three cases close with this same value and differ only in the asset instance,
        // so the expected symbol shows that the row is looked up by that argument. The local name
        // hides the row() helper within this function.
        const QVariant row = QVariant::fromValue(pending(u"0xd4"_s, 2, 1));
        QTest::newRow("row of instance 2") << row << qint64(2) << true << u"MUVO"_s;
        QTest::newRow("row of instance 1") << row << qint64(1) << true << u"TOVC"_s;
        // Without a matching row the result is still a sent transfer, only with an empty asset.
        QTest::newRow("no row of instance 5") << row << qint64(5) << true << QString();
        QTest::newRow("closed with nothing") << QVariant() << qint64(1) << false << QString();
        QTest::newRow("another value") << QVariant(true) << qint64(1) << false << QString();
    }

    void sentTransfer()
    {
        QFETCH(QVariant, closedWith);
        QFETCH(qint64, assetInstance);
        QFETCH(bool, isSent);
        QFETCH(QString, symbol);

        const QList<WalletListItem> rows{row(1, u"TOVC"_s), row(2, u"MUVO"_s)};
        // The callback turns the pending row into a sent transfer. The 9 is the instance of the
        // list to open; it matches none of the rows, so it can't be confused with the asset's
        // instance.
        const QVariant result = SentTransfer::closingValue(closedWith, [&](const GetTxListContent &pending) {
            return SentTransfer::of(pending, rows, assetInstance, 9);
        });
        // The exact type is compared, so a value that was passed through can't count as a sent
        // transfer.
        QCOMPARE(result.metaType() == QMetaType::fromType<SentTransfer>(), isSent);
        if (!isSent) {
            QCOMPARE(result, closedWith);
            return;
        }
        const SentTransfer sent = result.value<SentTransfer>();
        QCOMPARE(sent.pending.hash, std::optional<QString>(u"0xd4"_s));
        QCOMPARE(sent.asset.has_value(), !symbol.isEmpty());
        // The list arguments are checked only when there is a token row to open the list with.
        if (!sent.asset)
            return;
        QCOMPARE(sent.asset->symbol, symbol);
        // Follows the value one step further, into the map the list reads: the 9 given above must
        // come out as instanceId, and the model must be the row that was found.
        const QVariantMap list = sent.listArgs().toArgs();
        QCOMPARE(list.value(u"instanceId"_s).toLongLong(), 9);
        QCOMPARE(list.value(u"fromWalletCrossPage"_s), QVariant(true));
        QCOMPARE(list.value(u"fromWalletMainPage"_s), QVariant(true));
        QCOMPARE(WalletListItem::fromVariantMap(list.value(u"model"_s).toMap()).symbol, symbol);
    }
};

QTEST_MAIN(tst_TransferListArgs)
#include "tst_transfer_list_args.moc"
