// The transfer detail for settled, pending and failed transfers of a chain
// fixture, the transfer list's rows and pages, the result page's buttons and
// the local send records.

#include "send_road_fixture.h"

#include "app/record_kinds.h"
#include "pages/wallet_transaction/success_send_controller.h"
#include "pages/wallet_transaction/wallet_trans_record_controller.h"
#include "pages/wallet_transaction/wallet_transaction_controller.h"
#include "pages/wallet_transaction/wallet_transaction_detail_controller.h"
#include "state/global_lists.h"
#include "state/wallet_list_item.h"
#include "support/answer_watch.h"
#include "support/look_ups.h"
#include "support/qml_ownership.h"
#include "transfer/lost_answer_lookup.h"

#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

const char *kOther = "Nbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb";
const QString kBalancePath = u"/api/v1/getUsedTokenBalanceDetail"_s;

// Transfers of the token "ODD" (id 7) received by the wallet, by the
// amount text the explorer lists: hash suffix and text.
const QList<std::pair<std::string, std::string>> kOddAmounts{
    {"sound", "1.500000000"},       {"comma", "1,500000000"}, {"words", "one and a half"},
    {"negative", "-3"},             {"huge", std::string(400, '9')}};

Json row(const std::string &hash, const std::string &from, const std::string &to, Json eventStatus, Json cause)
{
    return {{"instance", 1}, {"token", 1}, {"status", 1}, {"eventStatus", eventStatus}, {"cause", cause},
            {"hash", hash}, {"fromAddress", from}, {"toAddress", to}, {"amountText", "1.500000000"},
            {"tokenSymbol", "TOVC"}, {"txTime", "03/04/2026 10:11:12"}, {"blockHeight", 7}};
}

}

class tst_TransactionPages : public QObject
{
    Q_OBJECT

    SendRoadFixture w;

    GetTxListContent listed(const Json &json) { return GetTxListContent::fromJson(json); }

    QStringList keptHashes() const
    {
        QStringList hashes;
        const auto kept = DBUtil::instance().findTransRecordByWalletAndToken(w.alice.walletAddress, 1);
        for (const WalletTransRecordEntity &record : kept ? *kept : QList<WalletTransRecordEntity>())
            hashes << record.hash;
        return hashes;
    }

    // Sends `amount` to Bob with the broadcast meeting `fault`, up to the
    // moment its answer is out (the chain has taken the mail, where
    // `taken`): the hash of the transfer kept for it.
    QString sendUntilTheAnswerIsOut(const QString &amount, const QString &fault, bool taken)
    {
        auto *send = w.openSend();
        if (!send)
            return {};
        send->setAddress(w.bobAddress);
        send->setAmount(amount);
        const QStringList before = keptHashes();
        const qint64 transfers = w.f.chain.adminGet(u"/admin/state"_s).value("transactions", qint64(-1));
        w.f.chain.clearRequests();
        w.f.chain.fault(u"/broadcast/mail/tx/v2"_s, fault, {{"delayMs", 3000}, {"times", 1}});
        w.f.passwordEntries = {CoreFixture::kPassword};
        send->submitAction();
        if (!QTest::qWaitFor([&] { return w.f.chain.asked(u"/broadcast/mail/tx/v2"_s) == 1; }, 10000))
            return {};
        if (taken && !QTest::qWaitFor([&] {
                return w.f.chain.adminGet(u"/admin/state"_s).value("transactions", qint64(-1)) == transfers + 1;
            }, 10000))
            return {};
        const QStringList after = keptHashes();
        for (const QString &hash : after)
            if (!before.contains(hash))
                return hash;
        return {};
    }

    // The send records page of the address as the navigator opens it,
    // alone (a controller open() made goes first).
    WalletTransRecordController *openRecords(const QString &address)
    {
        w.f.closeOpened();
        return w.openAlone<WalletTransRecordController>(u"/walletTransRecord"_s,
                                                        {{u"walletAddress"_s, address}, {u"tokenId"_s, 1}});
    }

    // Lets the records' look-ups run on the fake clock until the row stops checking.
    bool lookedUp(const QObject *records, const RecordListModelBase &list, int row)
    {
        return lookUpsRunOut(
                w.f.clock, [&] { return list.shown(row, "stateKey").toString() != u"status_unknown_checking"_s; }, records);
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(w.start(&error), qPrintable(error));
        w.f.fund(w.alice.walletAddress, 10 * SendRoadFixture::kCoin);
        const std::string me = w.alice.walletAddress.toStdString();
        Json transfers = Json::array();
        // 23 transfers received, so "all" has three pages.
        for (int i = 0; i < 23; ++i)
            transfers.push_back(row("0xpage" + std::to_string(i), kOther, me, 1, nullptr));
        transfers.push_back(row("0xsettled", me, kOther, 1, nullptr));
        for (const auto &[name, amount] : kOddAmounts) {
            Json odd = row("0xodd-" + name, kOther, me, 1, nullptr);
            odd["token"] = 7;
            odd["tokenSymbol"] = "ODD";
            odd["amountText"] = amount;
            transfers.push_back(odd);
        }
        const Json context = Json({{"eventType", "TOKEN_TRANSFER"}}).dump();
        const Json details = Json::array(
            {{{"instance", 1}, {"hash", "0xsettled"}, {"from", me}, {"to", kOther}, {"value", 1500000000},
              {"gas", 1000000}, {"context", context}, {"remarks", "rent"}, {"status", 1}, {"eventStatus", 1},
              {"eventInfo", "ok"}, {"blockHeight", 7}},
             {{"instance", 1}, {"hash", "0xpending"}, {"from", me}, {"to", kOther}, {"gas", 1000000},
              {"context", ""}, {"status", 0}, {"eventStatus", 0}, {"blockHeight", nullptr}}});
        w.f.chain.admin(u"/admin/fixture"_s, {{"transfers", transfers}, {"txDetails", details}});
    }

    void detailShowsTitlesAndStatuses_data()
    {
        QTest::addColumn<QString>("hash");
        QTest::addColumn<int>("eventStatus");   // the listed row's
        QTest::addColumn<QString>("cause");     // "-": none
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("status");    // both status rows
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("fee");
        QTest::addColumn<QString>("amount");
        QTest::newRow("settled, all") << "0xsettled" << 1 << "-" << 0 << "success" << "success" << "7" << "0.001 TOVC"
                                      << "-1.5 TOVC";
        QTest::newRow("settled, received tab") << "0xsettled" << 1 << "-" << 2 << "success" << "success" << "7"
                                               << "0.001 TOVC" << "+1.5 TOVC";
        QTest::newRow("pending") << "0xpending" << 3 << "-" << 0 << "confirming" << "wait_deal" << "-" << "0.001 TOVC"
                                 << "-1.5 TOVC";
        QTest::newRow("failed") << "0xfailed" << 4 << "gas too low.retry later" << 3 << "tab_failure"
                                << "tab_failure" << "-" << "0.0 TOVC" << "-1.5 TOVC";
    }

    void detailShowsTitlesAndStatuses()
    {
        QFETCH(QString, hash);
        QFETCH(int, eventStatus);
        QFETCH(QString, cause);
        QFETCH(int, tab);
        QFETCH(QString, title);
        QFETCH(QString, status);
        QFETCH(QString, height);
        QFETCH(QString, fee);
        QFETCH(QString, amount);
        const GetTxListContent model = listed(row(hash.toStdString(), w.alice.walletAddress.toStdString(), kOther,
                                                  eventStatus, cause == u"-"_s ? Json() : Json(cause.toStdString())));
        auto *detail = w.f.open<WalletTransactionDetailController>({{u"tab"_s, tab}, {u"model"_s, QVariant::fromValue(model)}});
        QCOMPARE(detail->titleKey(), title);
        QCOMPARE(detail->amountLine(), amount);
        if (cause != u"-"_s) {
            // A failed transfer is ready at once and shows its cause up to the first point.
            QVERIFY(detail->isLoaded());
            QCOMPARE(detail->causeTitle(), u"gas too low"_s);
            return;
        }
        QVERIFY(!detail->isLoaded());
        // The record arrives; it shows 500 ms (fake clock) later.
        QVERIFY(lookUpSet(w.f.clock, detail));
        QVERIFY(!detail->isLoaded());
        w.f.clock.advance(WalletTransactionDetailController::kShowDelayMs);
        QTRY_VERIFY(detail->isLoaded());
        QCOMPARE(detail->statusKey(), status);
        QCOMPARE(detail->blockHeightText(), height);
        QCOMPARE(detail->feeText(), fee);
        if (hash == u"0xsettled"_s) {
            QCOMPARE(detail->eventTypeText(), u"TOKEN_TRANSFER"_s);
            QCOMPARE(detail->remarkText(), u"rent"_s);
            QVERIFY(detail->rawText().contains(u"\"remarks\": \"rent\""_s));
        } else {
            QCOMPARE(detail->eventTypeText(), u"-"_s);
            QVERIFY(detail->rawText().isEmpty());
        }
        QVERIFY(detail->explorerLink().endsWith(u"/tx/detail?hash="_s + hash));
    }

    void unknownRecordShowsEmptyValues()
    {
        const GetTxListContent model = listed(row("0xnobody", kOther, w.alice.walletAddress.toStdString(), Json(), Json()));
        auto *detail = w.f.open<WalletTransactionDetailController>({{u"model"_s, QVariant::fromValue(model)}});
        QCOMPARE(detail->titleKey(), u"success"_s);   // no eventStatus counts as 1
        QCOMPARE(detail->amountLine(), u"+1.5 TOVC"_s);
        QVERIFY(lookUpSet(w.f.clock, detail));   // the record has arrived
        w.f.clock.advance(WalletTransactionDetailController::kShowDelayMs);
        QTRY_VERIFY(detail->isLoaded());
        QCOMPARE(detail->statusKey(), u"tab_failure"_s);
        QCOMPARE(detail->blockHeightText(), u"-"_s);
        QCOMPARE(detail->feeText(), u"0.0 TOVC"_s);
        QCOMPARE(detail->remarkText(), u"-"_s);
    }

    void listPagesAndRows()
    {
        auto *list = w.f.open<WalletTransactionController>(
            {{u"model"_s, QVariantMap{{u"symbol"_s, u"TOVC"_s}, {u"tokenId"_s, u"1"_s}, {u"tokenBalance"_s, u"3.0"_s}}}});
        QCOMPARE(list->balanceText(), u"3.0"_s);
        list->refreshData(0);
        QTRY_COMPARE(list->rows(0).count(), 10);
        QVERIFY(list->list(0)->isLoaded());
        QVERIFY(list->list(0)->hasMore());
        QVERIFY(!list->list(1)->isLoaded());
        // Newest first: the wallet's own send tops "all", "-" and blue there, "+" and green on "received".
        QCOMPARE(list->rows(0).at(0).hash, std::optional<QString>(u"0xsettled"_s));
        QCOMPARE(list->rows(0).shown(0, "hashText").toString(), u"0xsettled"_s);
        QCOMPARE(list->rows(0).shown(0, "amountText").toString(), u"-1.5000"_s);
        QCOMPARE(list->rows(0).shown(0, "amountColorKey").toString(), u"blue"_s);
        QCOMPARE(list->rows(0).shown(1, "amountText").toString(), u"+1.5000"_s);
        QCOMPARE(list->rows(0).shown(1, "amountColorKey").toString(), u"green"_s);
        list->loadData(0);
        QTRY_COMPARE(list->rows(0).count(), 20);
        list->loadData(0);
        QTRY_COMPARE(list->rows(0).count(), 24);
        QVERIFY(!list->list(0)->hasMore());
        QCOMPARE(list->pageNums().at(0), 3);
        // A pull starts again at page 1.
        list->refreshData(0);
        QTRY_COMPARE(list->rows(0).count(), 10);
        QCOMPARE(list->pageNums().at(0), 1);
        // "sent" holds the one send, on one page.
        list->refreshData(1);
        QTRY_COMPARE(list->rows(1).count(), 1);
        QVERIFY(!list->list(1)->hasMore());
        // The tabs' lists stay the controller's while QML shows them.
        QVERIFY(qmlLeavesReturnedObject(list, u"controller.list(0)"_s));
    }

    // A transfer amount the wallet cannot read, or one the chain cannot
    // hold, is unknown on its row and on its detail page: never a true
    // zero, never two signs.
    void unreadableAmountsShowUnknown_data()
    {
        QTest::addColumn<QString>("hash");
        QTest::addColumn<QString>("rowText");
        QTest::addColumn<QString>("detailLine");
        QTest::newRow("sound") << "0xodd-sound" << "+1.5000" << "+1.5 ODD";
        QTest::newRow("decimal comma") << "0xodd-comma" << "--" << "-- ODD";
        QTest::newRow("words") << "0xodd-words" << "--" << "-- ODD";
        QTest::newRow("negative") << "0xodd-negative" << "--" << "-- ODD";
        QTest::newRow("400 digits") << "0xodd-huge" << "--" << "-- ODD";
    }

    void unreadableAmountsShowUnknown()
    {
        QFETCH(QString, hash);
        auto *list = w.f.open<WalletTransactionController>(
            {{u"model"_s, QVariantMap{{u"symbol"_s, u"ODD"_s}, {u"tokenId"_s, u"7"_s}, {u"tokenBalance"_s, u"1.0"_s}}}});
        list->refreshData(0);
        QTRY_COMPARE(list->rows(0).count(), int(kOddAmounts.size()));
        int at = 0;
        while (at < list->rows(0).count() && list->rows(0).at(at).hash != hash)
            ++at;
        QVERIFY(at < list->rows(0).count());
        QTEST(list->rows(0).shown(at, "amountText").toString(), "rowText");
        auto *detail = w.f.open<WalletTransactionDetailController>(
            {{u"model"_s, QVariant::fromValue(list->rows(0).at(at))}});
        QTEST(detail->amountLine(), "detailLine");
    }

    // A header value nobody knew, or a balance the explorer writes in a
    // form the wallet cannot read (a decimal comma), is unknown, and so is
    // its fiat value: never a true zero.
    void headerBalanceUnreadable()
    {
        const auto restore = qScopeGuard([&] {
            w.f.chain.clearFaults();
            GlobalLists::setAllInstancePriceList({});
        });
        QVERIFY(w.f.fund(w.alice.walletAddress, 7 * SendRoadFixture::kCoin + SendRoadFixture::kCoin / 4));
        InstancePriceDatum tovc;
        tovc.coinName = u"TOVC"_s;
        tovc.coinPrice = 2.0;
        GlobalLists::setAllInstancePriceList({tovc});
        auto *list = w.f.open<WalletTransactionController>(
            {{u"model"_s, QVariantMap{{u"symbol"_s, u"TOVC"_s}, {u"tokenId"_s, u"1"_s}, {u"tokenBalance"_s, u"3.0"_s}}}});
        AnswerWatch answers;
        emit w.f.services.session->currencyChanged();   // the header is read again
        QVERIFY(answers.waitFor(kBalancePath));
        QCOMPARE(list->balanceText(), u"17.2500"_s);   // on top of the case's first 10
        QCOMPARE(list->fiatText(), u"34.50"_s);

        w.f.chain.fault(kBalancePath, u"decimalComma"_s);
        emit w.f.services.session->currencyChanged();
        QVERIFY(answers.waitFor(kBalancePath, 2));
        QCOMPARE(list->balanceText(), u"--"_s);
        QCOMPARE(list->fiatText(), u"--"_s);

        // Opened from a home row whose value the home did not know.
        list = w.f.open<WalletTransactionController>(
            {{u"model"_s, QVariantMap{{u"symbol"_s, u"TOVC"_s}, {u"tokenId"_s, u"1"_s}, {u"tokenBalance"_s, u"3.0"_s},
                                      {u"priceKnown"_s, false}}}});
        QCOMPARE(list->fiatText(), u"--"_s);
    }

    // The header shows the token's picture: a home row names it by its data
    // path, which the page must find compiled in.
    void headerPicture_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("tokenImg");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a home row") << u"TOVC"_s << WalletListItem::tokenImgFor(u"TOVC"_s)
                                    << u"images/tovc_icon.png"_s;
        QTest::newRow("another token's row") << u"ABCD"_s << WalletListItem::tokenImgFor(u"ABCD"_s)
                                             << u"images/other_icon.png"_s;
        QTest::newRow("no picture") << u"TOVC"_s << QString() << u"images/tovc_icon.svg"_s;
    }

    void headerPicture()
    {
        QFETCH(QString, symbol);
        QFETCH(QString, tokenImg);
        QFETCH(QString, shown);
        auto *list = w.f.open<WalletTransactionController>(
            {{u"model"_s, QVariantMap{{u"symbol"_s, symbol}, {u"tokenId"_s, u"1"_s}, {u"tokenImg"_s, tokenImg}}}});
        QCOMPARE(list->tokenImg(), shown);
        QVERIFY2(QFile::exists(u":/assets/"_s + list->tokenImg()), qPrintable(list->tokenImg()));
    }

    void resultPageButtons_data()
    {
        QTest::addColumn<QVariantMap>("flags");
        QTest::addColumn<QString>("label");
        QTest::newRow("send") << QVariantMap{} << "transaction_list";
        QTest::newRow("lock and vote") << QVariantMap{{u"isLock"_s, true}, {u"isVote"_s, true}} << "lockup_list";
        QTest::newRow("vote") << QVariantMap{{u"isVote"_s, true}} << "my_vote";
        QTest::newRow("apply") << QVariantMap{{u"isApply"_s, true}} << "my_candidate";
    }

    void resultPageButtons()
    {
        QFETCH(QVariantMap, flags);
        QFETCH(QString, label);
        auto *page = w.f.open<SuccessSendController>(flags);
        QCOMPARE(page->mainLabelKey(), label);
        QCOMPARE(page->status(), int(SuccessSendController::Sent));
    }

    // Records of this wallet and token only, newest first by their time
    // (December 2024 before January 2025 is older), whatever their text order.
    void sendRecordsNewestFirst()
    {
        DBUtil &db = DBUtil::instance();
        const auto put = [&](const QString &address, qint64 token, const QString &time, qint64 kind) {
            WalletTransRecordEntity record;
            record.walletAddress = address;
            record.tokenId = token;
            record.tokenName = u"TOVC"_s;
            record.instanceName = u"TOVC"_s;
            record.hash = u"0x"_s + time;
            record.txTime = time;
            record.tansType = kind;
            QVERIFY(db.putOneTransRecordEntity(record));
        };
        const QString me = u"Ncccccccccccccccccccccccccccccccccc"_s;
        put(me, 1, u"12/31/2024 10:00:00"_s, 1);
        put(me, 1, u"01/02/2025 09:00:00"_s, 14);
        put(me, 2, u"06/01/2025 09:00:00"_s, 1);
        put(QString::fromLatin1(kOther), 1, u"06/01/2025 09:00:00"_s, 1);
        auto *records = w.f.open<WalletTransRecordController>({{u"walletAddress"_s, me}, {u"tokenId"_s, 1}});
        const auto &list = records->recordList();
        QCOMPARE(list.count(), 2);
        QCOMPARE(list.at(0).txTime, u"01/02/2025 09:00:00"_s);
        QCOMPARE(list.at(1).txTime, u"12/31/2024 10:00:00"_s);
        // Kind 14 is named as kind 1.
        QCOMPARE(list.shown(0, "kindText"), list.shown(1, "kindText"));
        QCOMPARE(list.shown(1, "kindText").toString(), RecordKinds::nameOf(1));
        QCOMPARE(list.shown(0, "hashText").toString(), u"0x01/02/2025 09:00:00"_s);
        QCOMPARE(list.shown(0, "addressText").toString(), me);
    }

    // What has ended stands as the record says, and one kept for another
    // network is not asked of this one: none is looked up.
    void endedRecordsAreNotLookedUp()
    {
        const QString me = u"Ndddddddddddddddddddddddddddddddddd"_s;
        const auto put = [&](const QString &hash, qint64 fate, const QString &network) {
            WalletTransRecordEntity record;
            record.walletAddress = me;
            record.tokenId = 1;
            record.hash = hash;
            record.txTime = u"06/01/2025 09:00:00"_s;
            record.fate = fate;
            record.network = network;
            QVERIFY(DBUtil::instance().putOneTransRecordEntity(record));
        };
        put(u"0xsettled"_s, WalletTransRecordEntity::Settled, {});
        put(u"0xvoid"_s, WalletTransRecordEntity::Void, {});
        put(u"0xelsewhere"_s, WalletTransRecordEntity::Open, u"a network not in use"_s);
        QVERIFY(AnswerWatch::waitForQuiet());   // the cases before may still be looking theirs up
        w.f.chain.clearRequests();
        auto *records = openRecords(me);
        QVERIFY(records);
        const auto &list = records->recordList();
        QCOMPARE(list.count(), 3);
        QHash<QString, QString> states;
        for (int row = 0; row < list.count(); ++row) {
            states.insert(list.at(row).hash, list.shown(row, "stateKey").toString());
            QVERIFY(!list.shown(row, "lookUpOffered").toBool());
            records->lookUp(row);
        }
        QCOMPARE(states.value(u"0xsettled"_s), u"send_record_settled"_s);
        QCOMPARE(states.value(u"0xvoid"_s), u"send_record_not_through"_s);
        QCOMPARE(states.value(u"0xelsewhere"_s), u"send_record_other_network"_s);
        w.settle();
        QCOMPARE(w.f.chain.asked(u"/api/v1/tx/detail"_s), 0);
    }

    // Two kept transfers at one place of one counter (a request signed in
    // a kept one's place), neither listed, the count past that place: the
    // count may be either's, and the cards say that one of the two lands
    // at most, not that each is on its way.
    void transfersSharingAPlaceAreCountedAsOne()
    {
        const QString me = u"Neeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeee"_s;
        QVERIFY(!w.f.chain.admin(u"/admin/counter"_s, {{"instance", 1}, {"address", me.toStdString()}, {"token", 1}, {"height", 3}})
                         .is_null());
        const auto put = [&](const QString &hash, qint64 height) {
            WalletTransRecordEntity record;
            record.walletAddress = me;
            record.tokenId = 1;
            record.instanceId = 1;
            record.hash = hash;
            record.mail = u"mail of "_s + hash;
            record.height = height;
            record.counterInstance = 1;
            record.counterToken = 1;
            record.txTime = u"06/02/2025 09:00:00"_s;
            QVERIFY(DBUtil::instance().putOneTransRecordEntity(record));
        };
        put(u"0xfirst"_s, 3);
        put(u"0xinstead"_s, 3);
        put(u"0xalone"_s, 2);
        auto *records = openRecords(me);
        QVERIFY(records);
        const auto &list = records->recordList();
        QCOMPARE(list.count(), 3);
        QHash<QString, QString> states;
        for (int row = 0; row < list.count(); ++row) {
            QVERIFY(lookedUp(records, list, row));
            states.insert(list.at(row).hash, list.shown(row, "stateKey").toString());
        }
        QCOMPARE(states.value(u"0xfirst"_s), u"send_record_counted_shared"_s);
        QCOMPARE(states.value(u"0xinstead"_s), u"send_record_counted_shared"_s);
        QCOMPARE(states.value(u"0xalone"_s), u"send_record_counted"_s);
    }

    // The wallet was closed during a send and opened again: the kept
    // transfer's card says where it stands once the chain is asked, and
    // asks again when the user looks it up.
    void keptTransferAfterACloseMidSend_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("fault");      // on the broadcast
        QTest::addColumn<bool>("taken");         // the chain took the mail
        QTest::addColumn<int>("settleAt");       // the explorer's look-up of the hash that settles it
        QTest::addColumn<bool>("explorerDown");  // for the first look-up
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("afterLookUp");   // empty: no look-up offered
        // Never "not sent" on a count: one below it, not taken yet.
        QTest::newRow("not taken") << u"0.11"_s << u"unserved"_s << false << 0 << false
                                   << u"send_record_not_taken_yet"_s << u"send_record_not_taken_yet"_s;
        QTest::newRow("taken") << u"0.12"_s << u"lostAnswer"_s << true << 2 << false << u"send_record_on_its_way"_s
                               << u"send_record_settled"_s;
        QTest::newRow("settled") << u"0.13"_s << u"lostAnswer"_s << true << 1 << false << u"send_record_settled"_s << QString();
        QTest::newRow("the chain not read") << u"0.14"_s << u"unserved"_s << false << 0 << true << u"send_record_unknown"_s
                                            << u"send_record_not_taken_yet"_s;
    }
    void keptTransferAfterACloseMidSend()
    {
        QFETCH(QString, amount);
        QFETCH(QString, fault);
        QFETCH(bool, taken);
        QFETCH(int, settleAt);
        QFETCH(bool, explorerDown);
        QFETCH(QString, state);
        QFETCH(QString, afterLookUp);
        w.f.chain.admin(u"/admin/settlement"_s, {{"afterPolls", settleAt}});
        const QString hash = sendUntilTheAnswerIsOut(amount, fault, taken);
        QVERIFY(!hash.isEmpty());
        if (explorerDown)
            w.f.chain.fault(u"/api/v1/tx/detail"_s, u"http500"_s);

        // The send closes with the wallet; the records are read afresh.
        auto *records = openRecords(w.alice.walletAddress);
        QVERIFY(records);
        const auto &list = records->recordList();
        int row = 0;
        while (row < list.count() && list.at(row).hash != hash)
            ++row;
        QVERIFY(row < list.count());
        QVERIFY(lookedUp(records, list, row));
        QCOMPARE(list.shown(row, "stateKey").toString(), state);
        QCOMPARE(list.shown(row, "lookUpOffered").toBool(), !afterLookUp.isEmpty());
        w.f.chain.clearFaults();
        if (!afterLookUp.isEmpty()) {
            QVERIFY(QMetaObject::invokeMethod(records, "lookUp", Q_ARG(int, row)));
            QCOMPARE(list.shown(row, "stateKey").toString(), u"status_unknown_checking"_s);
            QVERIFY(!list.shown(row, "lookUpOffered").toBool());
            QVERIFY(lookedUp(records, list, row));
            QCOMPARE(list.shown(row, "stateKey").toString(), afterLookUp);
        }
        w.f.chain.admin(u"/admin/settlement"_s, {{"afterPolls", 0}});
    }
};

QTEST_MAIN(tst_TransactionPages)
#include "tst_transaction_pages.moc"
