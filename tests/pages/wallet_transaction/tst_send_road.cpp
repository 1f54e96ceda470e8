// The send road against the local chain through the real routes and
// controllers: the form's rules, the refusals before the password, the
// password gate, the service steps and the one broadcast, the result page,
// the pending row on the transfer list until the chain settles it (or 60 s
// on the fake clock pass), and every failure on the way.

#include "send_road_fixture.h"

#include "app/translator.h"
#include "support/answer_watch.h"
#include "support/look_ups.h"
#include "support/event_turns.h"

#include "app/global_data_sp.h"
#include "net/apis.h"
#include "net/http_util.h"
#include "pages/wallet_home/wallet_home_controller.h"
#include "pages/wallet_transaction/send_controller.h"
#include "pages/wallet_transaction/success_send_controller.h"
#include "pages/wallet_transaction/wallet_transaction_controller.h"
#include "transfer/lost_answer_lookup.h"
#include "transfer/payment_follower.h"
#include "transfer/pending_polling.h"
#include "transfer/repeat_guard.h"
#include "transfer/send_amount_rules.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// What the chain holds for Alice where a test needs to know it, and the
// most she can send then.
constexpr qint64 kKnownUnits = 12345678912;
const QString kKnownBalance = u"12.345678912"_s;
const QString kKnownMax = u"12.344678912"_s;   // less the 0.001 fee of instance 1
const QString kBroadcast = u"/broadcast/mail/tx/v2"_s;

}

class tst_SendRoad : public QObject
{
    Q_OBJECT

    SendRoadFixture w;
    int notices = 0;
    int m_ownAmounts = 0;

    // Alice's TOVC on instance 1, as the chain will answer it.
    void setKnownBalance()
    {
        w.f.chain.admin(u"/admin/fixture"_s, {{"balances", Json::array({{{"instance", 1},
                                                                         {"address", w.alice.walletAddress.toStdString()},
                                                                         {"token", 1},
                                                                         {"units", kKnownUnits}}})}});
    }

    SendController *openSend(WalletTransactionController **list = nullptr) { return w.openSend(list); }

    // The pending row sits on top of "all" and is followed; the chain
    // answers the first lookup with pending and settles at the second, 2 s
    // later: the row becomes the chain's record.
    void pendingRowSettles(WalletTransactionController *list, const QString &hash)
    {
        QVERIFY(list->rows(0).count() >= 1);
        QCOMPARE(list->rows(0).at(0).hash, std::optional<QString>(hash));
        QCOMPARE(list->rows(0).at(0).status, std::optional<qint64>(-1));
        QVERIFY(list->rows(0).shown(0, "isPending").toBool());
        QVERIFY(list->isPolling());
        // The view hears of the settled row as a changed row, not a new list.
        QSignalSpy changed(&list->rows(0), &QAbstractItemModel::dataChanged);
        QVERIFY(nextLookSet(list));
        w.f.clock.advance(2000);
        QTRY_COMPARE_WITH_TIMEOUT(list->rows(0).at(0).status, std::optional<qint64>(1), 10000);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 0);
        QVERIFY(!list->rows(0).shown(0, "isPending").toBool());
        QCOMPARE(list->rows(0).at(0).hash, std::optional<QString>(hash));
        QVERIFY(!list->isPolling());
        // What the list saw settle is the chain's word: the kept record ends.
        QCOMPARE(PageFixture::recordFate(hash), qint64(WalletTransRecordEntity::Settled));
    }

    // A watch of the page (the list's pending row, the home's payment) has
    // its next look set on the fake clock, whatever else waits beside it.
    bool nextLookSet(const QObject *page) const
    {
        return QTest::qWaitFor(
                [this, page] {
                    const auto watches = page->findChildren<PendingPolling *>();
                    return std::any_of(watches.cbegin(), watches.cend(),
                                       [this](const PendingPolling *watch) { return w.f.clock.waitingFor(watch) > 0; });
                },
                10000);
    }

    // Lets the page's watch run its 60 s on the fake clock, one lookup
    // every 2 s.
    void waitOutTheWatch(const QObject *page)
    {
        for (int second = 0; second < 60; second += 2) {
            QVERIFY(nextLookSet(page));
            w.f.clock.advance(PendingPolling::kPollDelayMs);
        }
    }

    // The TOVC list opened with a pending row of an unknown hash on top.
    WalletTransactionController *openWithPendingRow(std::optional<qint64> blockHeight)
    {
        GetTxListContent row = GetTxListContent::fromFields({.status = -1, .hash = u"0xnotknown"_s});
        row.blockHeight = blockHeight;
        auto *list = w.openAlone<WalletTransactionController>(
            u"/walletTransaction"_s,
            {{u"model"_s, QVariantMap{{u"symbol"_s, u"TOVC"_s}, {u"tokenId"_s, u"1"_s}, {u"tokenBalance"_s, u"0.0"_s}}},
             {u"confirmingTxItem"_s, QVariant::fromValue(row)}});
        if (!list || list->rows(0).count() != 1 || !list->isPolling())
            return nullptr;
        return list;
    }

    void fill(SendController *send, const QString &amount)
    {
        send->setAddress(w.bobAddress);
        send->setAmount(amount);
        send->setRemark(u"lunch"_s);
    }

    // The send page over the TOVC list, filled with the amount; the chain
    // settles a transfer at the second look-up of its hash.
    SendController *openFilledOverTheList(WalletTransactionController *&list, const QString &amount)
    {
        w.f.chain.admin(u"/admin/settlement"_s, {{"afterPolls", 2}});
        SendController *send = openSend(&list);
        if (!send || !list)
            return nullptr;
        fill(send, amount);
        return send;
    }

    // Sends and waits until the overlay is gone.
    void submit(SendController *send, std::optional<QString> password = CoreFixture::kPassword)
    {
        w.f.passwordEntries = {password};
        w.f.chain.clearRequests();
        send->submitAction();
        QTRY_VERIFY_WITH_TIMEOUT(!w.f.busy.isBusy() && w.f.passwordEntries.isEmpty(), 15000);
        // The road has ended; what its outcome shows comes in the turns after.
        EventTurns::deliver();
    }

    // The amount with digits of its own: each row's transfer is another
    // payment, never one an earlier row kept.
    QString own(const QString &amount)
    {
        return amount + QString::number(++m_ownAmounts).rightJustified(3, u'0');
    }

    // Sends where no password is due (a kept mail goes again, or is on
    // its way) and waits until the overlay is gone.
    void submitUnasked(SendController *send)
    {
        w.f.passwordEntries.clear();
        w.f.chain.clearRequests();
        send->submitAction();
        QTRY_VERIFY_WITH_TIMEOUT(!w.f.busy.isBusy(), 15000);
        EventTurns::deliver();
    }

    // The send form opened from the wallet home, filled in and sent.
    void sendFromTheHome(WalletHomeController *home, const QString &amount)
    {
        home->send();
        auto *send = w.top<SendController>();
        QVERIFY(send);
        QTRY_VERIFY_WITH_TIMEOUT(send->feeLoaded() && send->balanceText() != u"--"_s, 10000);
        fill(send, amount);
        submit(send);
    }

    // The TOVC balance the home lists.
    static QString tovcOnTheHome(const WalletHomeController *home)
    {
        for (const WalletListItem &item : home->assets())
            if (item.symbol == u"TOVC"_s)
                return item.tokenBalance;
        return u"(no row)"_s;
    }

    // One TOVC sent from the home, and back on the home with nothing asked.
    bool paidOneFromTheHome(WalletHomeController *home)
    {
        sendFromTheHome(home, u"1"_s);
        if (QTest::currentTestFailed() || w.navigator.current() != u"/successSend"_s)
            return false;
        w.navigator.back();
        w.navigator.back();
        return w.navigator.current() == u"/mainHome"_s && AnswerWatch::waitForQuiet();
    }

    // Transfers the chain has taken (pending or settled).
    // A transfer of `amount` whose answer is lost: the node takes the
    // request `lateMs` after it was sent, long after the wallet stopped
    // waiting. The result page it opens, status unknown.
    SuccessSendController *sentWithTheAnswerLost(const QString &amount, int lateMs)
    {
        SendController *send = openSend();
        if (!send)
            return nullptr;
        fill(send, amount);
        HttpUtil::setTimeout(500ms);
        w.f.chain.fault(u"/broadcast/mail/tx/v2"_s, u"delay"_s, {{"delayMs", lateMs}, {"times", 1}});
        submit(send);
        HttpUtil::setTimeout(30s);
        auto *result = w.top<SuccessSendController>();
        return w.navigator.current() == u"/successSend"_s && result && !result->hash().isEmpty() ? result : nullptr;
    }

    qint64 chainTransfers() const
    {
        return w.f.chain.adminGet(u"/admin/state"_s).value("transactions", qint64(-1));
    }

    // The chain's count of transfers as its next request finds it: a node's
    // pool lets a held mail go only when it is asked something.
    qint64 transfersAfterARequest() const
    {
        DevnetProcess::call(w.f.chain.base("scan") + u"/api/v1/getLastBlockHeight"_s, nullptr);
        return chainTransfers();
    }

    // Sends the filled form with the broadcast meeting `fault` under a short
    // time-out, and lets the result page look the hash up until it says the
    // chain has not taken it yet (NotTaken).
    SuccessSendController *sentAndNotTaken(SendController *send, const QString &fault, const Json &extra)
    {
        HttpUtil::setTimeout(500ms);
        w.f.chain.fault(kBroadcast, fault, extra);
        submit(send);
        HttpUtil::setTimeout(30s);
        auto *page = w.top<SuccessSendController>();
        if (w.navigator.current() != u"/successSend"_s || !page)
            return nullptr;
        if (!lookUpsRunOut(w.f.clock, [page] { return page->status() != int(SuccessSendController::Checking); }, page))
            return nullptr;
        const bool notTaken
                = QTest::qWaitFor([page] { return page->status() == int(SuccessSendController::NotTaken); }, 10000);
        return notTaken ? page : nullptr;
    }

    // The transaction hash of the last mail the chain was sent.
    QString sentMailHash() const
    {
        QString hash;
        for (const Json &request : w.f.chain.requests())
            if (request.value("path", std::string()) == kBroadcast.toStdString())
                hash = Apis::txHashOfMail(QString::fromStdString(request["form"].value("mail", std::string())));
        return hash;
    }

    // Alice's TOVC counter on instance 1 read `behind` less than it is, for
    // so many reads (-1: every read; behind 0: the truth again).
    bool lagTheCounter(int behind, int reads = -1) const
    {
        const Json lag = w.f.chain.admin(u"/admin/counter-lag"_s, {{"instance", 1},
                                                                  {"address", w.alice.walletAddress.toStdString()},
                                                                  {"token", 1},
                                                                  {"behind", behind},
                                                                  {"reads", behind > 0 ? reads : 0}});
        return !lag.is_null();
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(w.start(&error), qPrintable(error));
        w.f.fund(w.alice.walletAddress, 10 * SendRoadFixture::kCoin);
        NoticeUtil::addListener(EnumNoticeEventType::refreshTransListAfterSend, this, [this](const QVariant &) { ++notices; });
    }

    void init()
    {
        w.f.chain.clearFaults();
        w.f.chain.admin(u"/admin/settlement"_s, {{"afterPolls", 0}});
        w.f.notifier.toasts.clear();
        w.f.passwordPrompts = 0;
        notices = 0;
        HttpUtil::setTimeout(30s);
    }

    void feeAndBalanceShown()
    {
        setKnownBalance();
        SendController *send = openSend();
        QVERIFY(send);
        QCOMPARE(send->feeText(), u"0.001"_s);
        QCOMPARE(Decimal::parse(send->balanceText()), Decimal::parse(kKnownBalance));
        QCOMPARE(send->payingAddress(), w.alice.walletAddress);
        QVERIFY(!send->isNextEnabled());
    }

    // Two loads overlap (an instance switch while the first is slow): the
    // earlier answer, arriving last, is dropped.
    void staleFeeIsDropped()
    {
        SendController *send = openSend();
        QVERIFY(send);
        Session *session = w.f.services.session;
        const InstanceListEntity tovc = session->instanceRecord();
        InstanceListEntity muvo = tovc;
        muvo.instanceId = 2;
        muvo.symbol = u"MUVO"_s;
        w.f.chain.fault(u"tx.getGas"_s, u"delay"_s, {{"delayMs", 800}, {"times", 1}});
        AnswerWatch answers;
        emit session->instanceChanged();   // slow: instance 1's fee
        session->setInstance(muvo);        // fast: instance 2's fee
        QTRY_COMPARE(send->feeText(), u"0.002"_s);
        QVERIFY(answers.waitFor(u"tx.getGas"_s, 2));   // the slow one is in too
        QCOMPARE(send->feeText(), u"0.002"_s);
        session->setInstance(tovc);
        QTRY_COMPARE(send->feeText(), u"0.001"_s);
    }

    // The receiver is checked whole (alphabet, length, version, checksum)
    // and the line under the field says what is wrong.
    void addressEnablesNext_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("error");   // the key under the field; empty: none
        QTest::addColumn<bool>("next");
        const QString bob = PageFixture::addressOf(SendRoadFixture::kBobWords);
        const QChar last = bob.back();
        const QString mistyped = bob.chopped(1) + (last == u'K' ? u'L' : u'K');
        QTest::newRow("wallet address") << bob << QString() << true;
        QTest::newRow("blanks around") << u"  "_s + bob + u" "_s << QString() << true;
        QTest::newRow("last character mistyped") << mistyped << u"address_checksum_mismatch"_s << false;
        QTest::newRow("N and 33 letters") << u"N"_s + QString(33, u'a') << u"address_checksum_mismatch"_s << false;
        QTest::newRow("one short") << bob.chopped(1) << u"address_wrong_length"_s << false;
        QTest::newRow("one more") << bob + u"a"_s << u"address_wrong_length"_s << false;
        QTest::newRow("a zero inside") << bob.left(5) + u"0"_s + bob.mid(6) << u"address_not_base58"_s << false;
        QTest::newRow("other character") << bob.chopped(1) + u"-"_s << u"address_not_base58"_s << false;
        QTest::newRow("DApp address") << u"AKsyyNwabanSC7sJ6gvtRMEXqo1iFG1GR2"_s << u"address_wrong_version"_s << false;
        QTest::newRow("empty") << QString() << QString() << false;
    }

    void addressEnablesNext()
    {
        QFETCH(QString, address);
        QFETCH(QString, error);
        QFETCH(bool, next);
        SendController *send = openSend();
        QVERIFY(send);
        send->setAmount(u"1"_s);
        send->setAddress(address);
        QCOMPARE(send->addressErrorKey(), error);
        QCOMPARE(send->isAddressError(), !error.isEmpty());
        QCOMPARE(send->isNextEnabled(), next);
        if (next)
            return;
        // "complete" cannot send to it either, nor ask for the password.
        send->submitAction();
        QCOMPARE(w.f.notifier.toasts, QStringList{SendRoadFixture::text("receiving_address_incorrect")});
        EventTurns::deliver();
        QCOMPARE(w.f.passwordPrompts, 0);
        QVERIFY(!w.f.busy.isBusy());
    }

    // The amount field keeps what is typed (the amount pattern's part); an
    // amount that cannot go says why under the field and keeps "next" off.
    void amountFollowsTheRules_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");   // "max": the balance less the fee
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("next");
        QTest::newRow("within") << u"1.5"_s << u"1.5"_s << QString() << true;
        QTest::newRow("above the balance") << u"100000"_s << u"100000"_s << u"amount_above_balance_with_fee"_s
                                           << false;
        QTest::newRow("zero") << u"0"_s << u"0"_s << u"send_amount_invalid"_s << false;
        QTest::newRow("ten decimals") << u"0.0000000001"_s << u"0.0000000001"_s << u"send_amount_invalid"_s << false;
        QTest::newRow("65 digits") << u"1"_s + QString(64, u'0') << u"1"_s + QString(64, u'0')
                                   << u"amount_too_many_digits"_s << false;
        QTest::newRow("two points") << u"1.2.3"_s << u"1.2"_s << QString() << true;
        QTest::newRow("leading point") << u".5"_s << QString() << QString() << false;
        QTest::newRow("letters") << u"abc"_s << QString() << QString() << false;
        QTest::newRow("send all") << u"all"_s << u"max"_s << QString() << true;
    }

    void amountFollowsTheRules()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, error);
        QFETCH(bool, next);
        setKnownBalance();
        SendController *send = openSend();
        QVERIFY(send);
        send->setAddress(w.bobAddress);
        QSignalSpy replaced(send, &SendController::amountReplaced);
        if (typed == u"all"_s)
            send->allBtnAction();
        else
            send->setAmount(typed);
        if (shown == u"max"_s)
            QCOMPARE(Decimal::parse(send->amountText()).value_or(Decimal(-1)), *Decimal::parse(kKnownMax));
        else
            QCOMPARE(send->amountText(), shown);
        QCOMPARE(send->amountErrorKey(), error);
        QCOMPARE(send->isNextEnabled(), next);
        QCOMPARE(replaced.isEmpty(), typed == shown);
        QVERIFY(w.f.notifier.toasts.isEmpty());
    }

    // Refused before anyone is asked for a password, and nothing is sent.
    void refusedBeforeThePassword_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("gasFails");
        QTest::addColumn<QString>("toast");
        QTest::newRow("zero") << u"0"_s << false << u"send_amount_invalid"_s;
        QTest::newRow("ten decimals") << u"0.0000000001"_s << false << u"send_amount_invalid"_s;
        QTest::newRow("fee never came") << u"1"_s << true << u"send_fee_unknown"_s;
    }

    void refusedBeforeThePassword()
    {
        QFETCH(QString, amount);
        QFETCH(bool, gasFails);
        QFETCH(QString, toast);
        SendController *send = openSend();
        QVERIFY(send);
        if (gasFails) {
            // The gas load fails on a switch of instance: the fee is gone.
            // The opening's own load comes first, or it could take the fault.
            QTRY_VERIFY(send->feeLoaded());
            QVERIFY(AnswerWatch::waitForQuiet());
            w.f.chain.fault(u"tx.getGas"_s, u"refuse"_s);
            emit w.f.services.session->instanceChanged();
            QTRY_VERIFY(!send->feeLoaded());
            QVERIFY(!send->isNextEnabled());
        }
        fill(send, amount);
        // A typed text the rules keep as it is.
        QCOMPARE(send->amountText(), amount);
        // The loads the switch of instance started are over before the log is cleared.
        QVERIFY(AnswerWatch::waitForQuiet());
        w.f.chain.clearRequests();
        send->submitAction();
        QTRY_COMPARE(w.f.notifier.toasts, QStringList{SendRoadFixture::text(toast.toLatin1().constData())});
        QCOMPARE(w.f.passwordPrompts, 0);
        QVERIFY(w.paths().isEmpty());
    }

    void wrongPasswordStops()
    {
        SendController *send = openSend();
        QVERIFY(send);
        fill(send, u"1"_s);
        w.f.failureDialogs.clear();
        w.f.retryAnswers = {true};   // one button: nothing to try again with
        submit(send, u"Wrong-password-1"_s);
        QTRY_COMPARE(w.f.failureDialogs.size(), 1);
        QCOMPARE(w.f.failureDialogs.first(),
                 (FailureDialog{u"password_verification_failed"_s, u"password_verification_failed_input"_s, u"cancel"_s, {}}));
        QTRY_VERIFY(!w.f.busy.isBusy());
        QCOMPARE(w.f.passwordPrompts, 1);
        QVERIFY(w.paths().isEmpty());
        QCOMPARE(w.top<SendController>(), send);
        QCOMPARE(send->amountText(), u"1"_s);
    }

    // The whole road: list, send, result, back to the list with the pending
    // row on top, replaced by the chain's record once it settles.
    void sendsAndSettles()
    {
        w.f.chain.admin(u"/admin/settlement"_s, {{"afterPolls", 2}});
        WalletTransactionController *list = nullptr;
        SendController *send = openSend(&list);
        QVERIFY(send && list);
        const qsizetype before = w.records();
        fill(send, u"1.25"_s);
        QVERIFY(send->isNextEnabled());
        submit(send);
        QCOMPARE(w.paths(), QStringList({u"/api/v1/getUsedTokenBalanceDetail"_s, u"account.getTxHeight"_s,
                                         u"/broadcast/mail/tx/v2"_s}));
        QCOMPARE(w.records(), before + 1);
        QCOMPARE(notices, 1);
        QCOMPARE(w.navigator.current(), u"/successSend"_s);
        auto *result = w.top<SuccessSendController>();
        QVERIFY(result);
        QCOMPARE(result->mainLabelKey(), u"transaction_list"_s);
        const QString hash = result->hash();
        QVERIFY(!hash.isEmpty());
        const auto stored = DBUtil::instance().findTransRecordByWalletAndToken(w.alice.walletAddress, 1)->first();
        QCOMPARE(stored.hash, hash);
        QCOMPARE(stored.tansType, qint64(1));

        // The chain took exactly what was typed.
        const Json mail = w.f.chain.lastRequest();
        QVERIFY(mail.dump().find("lunch") != std::string::npos);

        result->mainAction();
        w.settle();
        QCOMPARE(w.navigator.current(), u"/walletTransaction"_s);
        pendingRowSettles(list, hash);
        if (QTest::currentTestFailed())
            return;
        // What the chain applied: value, remark, one height up, a transfer.
        const GetTxListContent &settled = list->rows(0).at(0);
        QCOMPARE(settled.amountText, std::optional<QString>(u"1.25"_s));
        QCOMPARE(settled.remarks, std::optional<QString>(u"lunch"_s));
        QCOMPARE(settled.toAddress, std::optional<QString>(w.bobAddress));
        QVERIFY(settled.eventType == Json("TOKEN_TRANSFER"));
        QCOMPARE(list->rows(0).shown(0, "amountText").toString(), u"-1.2500"_s);
        // Seen settled, the kept record is closed there and then.
        QCOMPARE(PageFixture::recordFate(hash), qint64(WalletTransRecordEntity::Settled));
    }

    // Sent from the wallet home: the home opens the list with the pending
    // row, on top even when the list's first page is empty, until it settles.
    void sendFromTheHomeOntoAnEmptyList()
    {
        InstanceListEntity tovc = w.f.services.session->instanceRecord();
        tovc.isCurrent = true;
        QList<InstanceListEntity> instances{tovc};
        QVERIFY(DBUtil::instance().replaceInstanceList(instances));
        w.f.chain.admin(u"/admin/fixture"_s, {{"transfers", Json::array()}});
        w.f.chain.admin(u"/admin/settlement"_s, {{"afterPolls", 2}});
        QVERIFY(w.navigator.replaceAll(u"/mainHome"_s));
        w.settle();
        auto *home = w.f.registry.find<WalletHomeController>();
        QVERIFY(home);
        QTRY_VERIFY_WITH_TIMEOUT(home->isLoaded() && !home->assets().isEmpty(), 10000);

        sendFromTheHome(home, u"0.75"_s);
        if (QTest::currentTestFailed())
            return;
        auto *result = w.top<SuccessSendController>();
        QVERIFY(result);
        const QString hash = result->hash();
        result->mainAction();
        w.settle();
        QCOMPARE(w.navigator.current(), u"/walletTransaction"_s);
        auto *list = w.top<WalletTransactionController>();
        QVERIFY(list);
        list->refreshData(0);   // as the tab does when first shown
        QTRY_VERIFY_WITH_TIMEOUT(list->list(0)->isLoaded(), 10000);
        QCOMPARE(list->rows(0).count(), 1);
        pendingRowSettles(list, hash);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(list->rows(0).at(0).amountText, std::optional<QString>(u"0.75"_s));
    }

    // Sent from the wallet home and back on it at once, as a user who read
    // the result does: once the chain settles the transfer, the home shows
    // the balance after it with nothing pressed; the home gone, nothing is
    // followed any more. (While the list follows the pending row over the
    // home, the home asks nothing: sendFromTheHomeOntoAnEmptyList.)
    void homeFollowsASendToTheEnd()
    {
        QVERIFY(w.navigator.replaceAll(u"/mainHome"_s));
        w.settle();
        auto *home = w.f.registry.find<WalletHomeController>();
        QVERIFY(home);
        const auto tovc = [home] { return tovcOnTheHome(home); };
        QTRY_VERIFY_WITH_TIMEOUT(home->isLoaded() && tovc() != u"(no row)"_s, 10000);
        const QString before = tovc();

        QVERIFY(paidOneFromTheHome(home));
        QVERIFY(nextLookSet(home));   // the home looks at the transfer again in 2 s
        QCOMPARE(tovc(), before);
        w.f.chain.admin(u"/admin/advance"_s, {{"blocks", 1}});
        w.f.clock.advance(PendingPolling::kPollDelayMs);
        QTRY_COMPARE(tovc(), QString::number(before.toDouble() - 1.001, 'f', 4));

        // A chain slower than the transfer list's minute: the home goes on
        // following, at a slower pace, and shows the payment once settled.
        const QString second = tovc();
        QVERIFY(paidOneFromTheHome(home));
        waitOutTheWatch(home);
        QVERIFY(nextLookSet(home));
        QCOMPARE(tovc(), second);
        w.f.chain.admin(u"/admin/advance"_s, {{"blocks", 1}});
        w.f.clock.advance(PaymentFollower::kSlowPollMs);
        QTRY_COMPARE(tovc(), QString::number(second.toDouble() - 1.001, 'f', 4));

        // Another one, and the home closes before the chain settles it.
        QVERIFY(paidOneFromTheHome(home));
        QVERIFY(nextLookSet(home));
        QVERIFY(openSend());   // in place of the main page
        QCOMPARE(w.f.clock.waiting(), 0);
    }

    // A transfer the node refused but took: the form stays and says the
    // wallet keeps it; the home, shown again, follows it as one sent and
    // shows the balance after it once the chain settles it.
    void homeFollowsARefusedTransferTheChainTook()
    {
        // What earlier tests left on its way settles first.
        const qint64 delay = w.f.chain.adminGet(u"/admin/state"_s).value("confirmDelayMs", qint64(3000));
        w.f.chain.admin(u"/admin/confirm-delay"_s, {{"ms", 0}});
        const auto delayBack = qScopeGuard([&] { w.f.chain.admin(u"/admin/confirm-delay"_s, {{"ms", delay}}); });
        w.f.chain.admin(u"/admin/advance"_s, {{"blocks", 1}});
        QVERIFY(w.navigator.replaceAll(u"/mainHome"_s));
        w.settle();
        auto *home = w.f.registry.find<WalletHomeController>();
        QVERIFY(home);
        QTRY_VERIFY_WITH_TIMEOUT(home->isLoaded() && tovcOnTheHome(home) != u"(no row)"_s, 10000);
        const QString before = tovcOnTheHome(home);
        w.f.chain.fault(kBroadcast, u"refuse"_s, {{"times", 1}, {"taken", true}, {"message", "busy"}});
        sendFromTheHome(home, u"1.25"_s);
        QCOMPARE(w.navigator.current(), u"/walletSend"_s);
        w.navigator.back();
        QCOMPARE(w.navigator.current(), u"/mainHome"_s);
        QVERIFY(nextLookSet(home));
        QCOMPARE(tovcOnTheHome(home), before);
        w.f.chain.admin(u"/admin/advance"_s, {{"blocks", 1}});
        w.f.clock.advance(PendingPolling::kPollDelayMs);
        QTRY_COMPARE(tovcOnTheHome(home), QString::number(before.toDouble() - 1.251, 'f', 4));
    }

    // The broadcast's answer carries a block height of 0: its pending row
    // is still there after a minute, and the watch has ended.
    void pendingRowOfABroadcastStaysAfterAMinute()
    {
        w.f.chain.admin(u"/admin/settlement"_s, {{"afterPolls", -1}});
        WalletTransactionController *list = nullptr;
        SendController *send = openSend(&list);
        QVERIFY(send && list);
        fill(send, u"0.5"_s);
        submit(send);
        QCOMPARE(w.navigator.current(), u"/successSend"_s);
        w.top<SuccessSendController>()->mainAction();
        w.settle();
        QVERIFY(list->rows(0).count() >= 1);
        QCOMPARE(list->rows(0).at(0).status, std::optional<qint64>(-1));
        QCOMPARE(list->rows(0).at(0).blockHeight, std::optional<qint64>(0));
        // A failed lookup does not end the watch either.
        w.f.chain.fault(u"/api/v1/tx/detail"_s, u"http500"_s, {{"times", 3}});
        waitOutTheWatch(list);
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY(!list->isPolling());
        QCOMPARE(list->rows(0).at(0).status, std::optional<qint64>(-1));
    }

    // After a minute a pending row goes only when it has no block height.
    void pendingRowAfterAMinute_data()
    {
        QTest::addColumn<std::optional<qint64>>("blockHeight");
        QTest::addColumn<int>("rowsLeft");
        QTest::newRow("no block height: removed") << std::optional<qint64>() << 0;
        QTest::newRow("block height 0: stays") << std::optional<qint64>(0) << 1;
    }

    void pendingRowAfterAMinute()
    {
        QFETCH(std::optional<qint64>, blockHeight);
        QFETCH(int, rowsLeft);
        WalletTransactionController *list = openWithPendingRow(blockHeight);
        QVERIFY(list);
        waitOutTheWatch(list);
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY(!list->isPolling());
        QCOMPARE(list->rows(0).count(), rowsLeft);
    }

    // A refresh that leaves "all" empty ends the watch.
    void pollingStopsWithNoRowsLeft()
    {
        w.f.chain.admin(u"/admin/fixture"_s, {{"transfers", Json::array()}});
        WalletTransactionController *list = openWithPendingRow(std::nullopt);
        QVERIFY(list);
        QVERIFY(nextLookSet(list));
        list->refreshData(0);
        QTRY_VERIFY(list->list(0)->isLoaded());
        QCOMPARE(list->rows(0).count(), 0);
        QVERIFY(!list->isPolling());
        w.f.chain.clearRequests();
        w.f.clock.advance(2000);
        QVERIFY(AnswerWatch::waitForQuiet());
        QVERIFY(!w.paths().contains(u"/api/v1/tx/detail"_s));
    }

    // The header's badge: a blank before "instance_label" in a US locale only.
    void instanceBadge_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("badge");
        QTest::newRow("United States") << "en_US" << "TOVC Instance";
        QTest::newRow("China") << "zh_CN" << "TOVCInstance";
        QTest::newRow("no country") << "en" << "TOVCInstance";
    }

    void instanceBadge()
    {
        QFETCH(QString, locale);
        QFETCH(QString, badge);
        QCOMPARE(SendController::badgeText(u"TOVC"_s, locale, u"Instance"_s), badge);
    }

    void instanceBadgeOfTheOpenPage()
    {
        SendController *send = openSend();
        QVERIFY(send);
        QCOMPARE(w.f.services.translator->locale(), u"en_US"_s);
        QCOMPARE(send->instanceBadge(), u"TOVC "_s + SendRoadFixture::text("instance_label"));
    }

    // The scan button opens the scanner; the text it reads fills the receiver.
    void scanFillsTheReceiver()
    {
        SendController *send = openSend();
        QVERIFY(send);
        QSignalSpy filled(send, &SendController::addressFilled);
        send->scanAction();
        QCOMPARE(w.navigator.current(), u"/scanner"_s);
        w.navigator.back(w.bobAddress);
        QTRY_COMPARE(filled.size(), 1);
        QCOMPARE(filled.first().first().toString(), w.bobAddress);
        QCOMPARE(send->addressText(), w.bobAddress);
        QVERIFY(w.f.notifier.toasts.isEmpty());
    }

    void failures_data()
    {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("toast");         // empty: none of ours
        QTest::addColumn<QVariantList>("toastArgs");
        QTest::addColumn<bool>("failedDialog");
        QTest::addColumn<int>("broadcasts");
        QTest::addColumn<bool>("taken");   // the chain took the refused transfer all the same
        QTest::addColumn<QString>("amount");   // each refused one a transfer of its own
        QTest::newRow("no balances") << u"/api/v1/getUsedTokenBalanceDetail"_s << u"refuse"_s
                                     << u"tovc_not_enough_web"_s << QVariantList() << false << 0 << false << u"0.1"_s;
        QTest::newRow("native coin short") << QString() << u"drain"_s << u"tovc_not_enough"_s << QVariantList()
                                           << false << 0 << false << u"0.1"_s;
        // The node's own reason is told, alone, and that the wallet keeps
        // the transfer: a refusal is the node's word, not the chain's.
        QTest::newRow("broadcast refused") << kBroadcast << u"refuse:node busy, try later"_s
                                           << u"node_refused_kept"_s
                                           << QVariantList{u"node busy, try later"_s} << false << 1 << false
                                           << u"0.101"_s;
        QTest::newRow("broadcast refused, no reason given") << kBroadcast << u"refuse:"_s
                                                            << u"node_refused_kept_no_reason"_s
                                                            << QVariantList() << false << 1 << false
                                                            << u"0.102"_s;
        QTest::newRow("broadcast refused, taken all the same") << kBroadcast << u"refuse:node busy, try later"_s
                                                               << u"node_refused_kept"_s
                                                               << QVariantList{u"node busy, try later"_s} << false << 1
                                                               << true << u"0.103"_s;
    }

    void failures()
    {
        QFETCH(QString, endpoint);
        QFETCH(QString, fault);
        QFETCH(QString, toast);
        QFETCH(QVariantList, toastArgs);
        QFETCH(bool, failedDialog);
        QFETCH(int, broadcasts);
        QFETCH(bool, taken);
        QFETCH(QString, amount);
        const SharedNotifierScope clientToasts(&w.f.notifier);   // the service client's own count too
        SendController *send = openSend();
        QVERIFY(send);
        fill(send, amount);
        const qsizetype before = w.records();
        const qint64 held = chainTransfers();
        w.f.failureDialogs.clear();
        if (fault == u"drain"_s)
            w.f.chain.admin(u"/admin/fixture"_s, {{"balances", Json::array({{{"instance", 1}, {"address", w.alice.walletAddress.toStdString()},
                                                                             {"token", 1}, {"units", 500000}}})}});
        else if (fault.startsWith(u"refuse:"_s))   // a refusal with the node's message
            w.f.chain.fault(endpoint, u"refuse"_s, {{"message", fault.mid(7).toStdString()}, {"times", 1}, {"taken", taken}});
        else
            w.f.chain.fault(endpoint, fault);
        w.f.notifier.toasts.clear();
        submit(send);
        QCOMPARE(w.paths().count(u"/broadcast/mail/tx/v2"_s), broadcasts);
        const QString refusedHash = sentMailHash();
        if (endpoint != kBroadcast)
            QCOMPARE(w.records(), before);
        QCOMPARE(notices, 0);
        QCOMPARE(w.f.failureDialogs.size(), failedDialog ? 1 : 0);
        if (failedDialog)
            QCOMPARE(w.f.failureDialogs.first(), (FailureDialog{u"broadcast_transaction_failed"_s, {}, u"close"_s,
                                                                u"operate_again"_s}));
        QCOMPARE(w.navigator.current(), u"/walletSend"_s);
        if (!toast.isEmpty()) {
            const QString told = Translator::instance().translate(toast, toastArgs);
            QVERIFY2(w.f.notifier.toasts.contains(told), qPrintable(w.f.notifier.toasts.join(u", "_s)));
            if (endpoint == kBroadcast)   // said once, not after a bare "Request failed"
                QCOMPARE(w.f.notifier.toasts, QStringList{told});
        }
        QVERIFY(!w.f.busy.isBusy());
        // The fields keep what was typed.
        QCOMPARE(send->amountText(), amount);
        if (fault == u"drain"_s)
            w.f.fund(w.alice.walletAddress, 10 * SendRoadFixture::kCoin);
        if (endpoint != kBroadcast)
            return;
        // Sent again from a form opened anew: the refused transfer is kept,
        // so the tap sends that very mail again (not taken) or finds it on
        // its way (taken all the same): one transfer, no second password.
        send = openSend();
        QVERIFY(send);
        fill(send, amount);
        w.f.notifier.toasts.clear();
        submitUnasked(send);
        QCOMPARE(chainTransfers() - held, 1);
        QCOMPARE(w.f.passwordPrompts, 1);
        QCOMPARE(w.records(), before + 1);
        QCOMPARE(w.navigator.current(), u"/walletSend"_s);
        const QString told = Translator::instance().translate(taken ? u"transaction_on_its_way"_s
                                                                    : u"transaction_sent_again"_s);
        QVERIFY2(w.f.notifier.toasts.contains(told), qPrintable(w.f.notifier.toasts.join(u", "_s)));
        const QList<Json> bodies = w.f.broadcastBodies();
        QCOMPARE(bodies.size(), taken ? 0 : 1);
        QCOMPARE(sentMailHash(), taken ? QString() : refusedHash);
        // The record the refusal kept tells the transfer landed once the
        // chain shows it (the records' look-up: on its way).
        w.settle();
        const QFuture<LostAnswerLookup::Verdict> look = LostAnswerLookup::run(this, w.f.clock, refusedHash);
        QTRY_VERIFY(look.isFinished());
        QCOMPARE(look.result(), LostAnswerLookup::Verdict::Known);
    }

    // The node took the transfer and its answer tells nothing sure: the
    // result page says the status is unknown and looks the hash up, which
    // the chain knows; the record stays. Where the explorer is slower than
    // the look-ups, the account's counter says where the chain reads: past
    // the transfer, counted; below it (a node that has not counted it yet,
    // however long), not taken yet, never "not sent"; unreadable, unknown.
    // Whatever the page said, the same transfer sent again from the form
    // finds the kept one on its way: the chain holds one, and no second
    // password is asked.
    void takenTransferWithAnUnsureAnswerIsFollowed_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("lookUpsBehind");   // the explorer and the node's detail miss it so many times
        QTest::addColumn<int>("counterBehind");   // once it left, the counter reads so much less; -1: unreadable
        QTest::addColumn<int>("counterReads");    // for so many reads
        QTest::addColumn<int>("status");          // what the page ends on
        QTest::addColumn<QString>("statusKey");
        const int sent = SuccessSendController::Sent;
        const int notTaken = SuccessSendController::NotTaken;
        const int lookUps = 2 * LostAnswerLookup::kLookUps;
        QTest::newRow("answer without hash") << u"missingHash"_s << 0 << 0 << 0 << sent << QString();
        QTest::newRow("HTTP 500") << u"http500"_s << 0 << 0 << 0 << sent << QString();
        QTest::newRow("not JSON") << u"notJson"_s << 0 << 0 << 0 << sent << QString();
        QTest::newRow("no flag") << u"noFlag"_s << 0 << 0 << 0 << sent << QString();
        QTest::newRow("answer lost, the explorer slower than the look-ups")
            << u"lostAnswer"_s << lookUps << 0 << 0 << int(SuccessSendController::Counted)
            << u"status_counted_not_listed"_s;
        QTest::newRow("answer lost, the explorer slower, the counter one behind at one read")
            << u"lostAnswer"_s << lookUps << 1 << 1 << notTaken << u"status_not_taken_yet"_s;
        QTest::newRow("answer lost, the explorer slower, the counter one behind throughout")
            << u"lostAnswer"_s << lookUps << 1 << -1 << notTaken << u"status_not_taken_yet"_s;
        QTest::newRow("answer lost, the explorer slower, the counter two behind")
            << u"lostAnswer"_s << lookUps << 2 << -1 << notTaken << u"status_chain_reads_behind"_s;
        QTest::newRow("answer lost, the explorer slower, the counter unreadable")
            << u"lostAnswer"_s << lookUps << -1 << 0 << int(SuccessSendController::Unknown) << u"status_unknown"_s;
    }
    void takenTransferWithAnUnsureAnswerIsFollowed()
    {
        QFETCH(QString, fault);
        QFETCH(int, lookUpsBehind);
        QFETCH(int, counterBehind);
        QFETCH(int, counterReads);
        QFETCH(int, status);
        QFETCH(QString, statusKey);
        const QString amount = own(u"0.15"_s);
        SendController *send = openSend();
        QVERIFY(send);
        fill(send, amount);
        const qsizetype before = w.records();
        const qint64 taken = chainTransfers();
        w.f.failureDialogs.clear();
        w.f.notifier.toasts.clear();
        const auto lagOff = qScopeGuard([this] {
            w.f.chain.admin(u"/admin/lag"_s, {{"ms", 0}, {"lookups", 0}});
            lagTheCounter(0);
        });
        if (lookUpsBehind > 0)
            QVERIFY(!w.f.chain.admin(u"/admin/lag"_s, {{"lookups", lookUpsBehind}}).is_null());
        const bool lost = fault == u"lostAnswer"_s;
        if (lost)
            HttpUtil::setTimeout(500ms);
        Json extra{{"times", 1}, {"taken", true}};
        if (lost)
            extra["delayMs"] = 1500;   // after the client stopped waiting
        w.f.chain.fault(u"/broadcast/mail/tx/v2"_s, fault, extra);
        submit(send);
        HttpUtil::setTimeout(30s);
        // The form read the counter true; only the page's reads lag.
        if (counterBehind > 0)
            QVERIFY(lagTheCounter(counterBehind, counterReads));
        if (counterBehind < 0)
            w.f.chain.fault(u"account.getTxHeight"_s, u"http500"_s);
        QTRY_COMPARE(chainTransfers(), taken + 1);
        QCOMPARE(w.records(), before + 1);
        QVERIFY(w.f.failureDialogs.isEmpty());
        QVERIFY2(!w.f.notifier.toasts.contains(SendRoadFixture::text("failure")), qPrintable(w.f.notifier.toasts.join(u", "_s)));
        QCOMPARE(w.navigator.current(), u"/successSend"_s);
        auto *result = w.top<SuccessSendController>();
        QVERIFY(result);
        if (lookUpsBehind > 0)
            QVERIFY(lookUpsRunOut(w.f.clock, [result] { return result->status() != int(SuccessSendController::Checking); }, result));
        QTRY_VERIFY(result->status() != int(SuccessSendController::Checking));
        QCOMPARE(result->status(), status);
        QCOMPARE(result->statusKey(), statusKey);
        QCOMPARE(w.f.passwordPrompts, 1);

        // The user goes back and sends the same again from the form.
        w.f.chain.clearFaults();
        send = openSend();
        QVERIFY(send);
        fill(send, amount);
        w.f.notifier.toasts.clear();
        submitUnasked(send);
        QVERIFY2(w.f.notifier.toasts.contains(SendRoadFixture::text("transaction_on_its_way")),
                 qPrintable(w.f.notifier.toasts.join(u", "_s)));
        QCOMPARE(w.f.passwordPrompts, 1);
        QCOMPARE(w.records(), before + 1);
        w.settle();
        QCOMPARE(chainTransfers(), taken + 1);
    }

    // The answer is lost: the result page says so and looks the hash up; the
    // chain did take it, so no resend is offered.
    void noAnswerLooksTheHashUp()
    {
        const qsizetype before = w.records();
        const qint64 taken = chainTransfers();
        auto *result = sentWithTheAnswerLost(u"0.2"_s, 1500);
        QVERIFY(result);
        // The chain takes it only once the delayed request is through: the
        // first lookups miss it, a later one finds it.
        QTRY_VERIFY_WITH_TIMEOUT(result->status() == int(SuccessSendController::Sent) || w.f.clock.waitingFor(result) > 0, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(chainTransfers() > taken, 10000);
        for (int i = 0; i < LostAnswerLookup::kLookUps && result->status() != int(SuccessSendController::Sent); ++i) {
            w.f.clock.advance(LostAnswerLookup::kDelayMs);
            QTRY_VERIFY_WITH_TIMEOUT(result->status() == int(SuccessSendController::Sent) || w.f.clock.waitingFor(result) > 0, 10000);
        }
        QCOMPARE(result->status(), int(SuccessSendController::Sent));
        // Kept from the signing on: the answer never told whether it left.
        QCOMPARE(w.records(), before + 1);
        QVERIFY(!w.f.busy.isBusy());
    }

    // The answer is lost and the node has not taken the transfer; the
    // explorer answers "nothing" as data null. The look-ups run 2 s apart,
    // five of them; then the counter, one below the transfer, says the chain
    // has not taken it yet, never "not sent". "Send again" sends the very
    // mail that was signed, so when the first request reaches the node
    // after all, the chain refuses it: one transfer, one fee. Where the
    // first request got there before "send again", the node refuses the
    // mail as one it holds: it is sent, and the form is not opened again.
    void lostTransferSentAgainAsSigned_data()
    {
        QTest::addColumn<bool>("firstArrivesBefore");
        QTest::newRow("the first request arrives after") << false;
        QTest::newRow("the first request arrived before") << true;
    }
    void lostTransferSentAgainAsSigned()
    {
        QFETCH(bool, firstArrivesBefore);
        const qsizetype before = w.records();
        const qint64 taken = chainTransfers();
        w.f.chain.fault(u"/api/v1/tx/detail"_s, u"notFoundAsNull"_s);
        // Late enough for the look-ups to end first.
        constexpr int kLateMs = 6000;
        QElapsedTimer sent;
        sent.start();
        auto *page = sentWithTheAnswerLost(own(u"0.4"_s), kLateMs);
        QVERIFY(page);
        for (int lookUp = 1; lookUp < 5; ++lookUp) {
            QVERIFY(lookUpSet(w.f.clock, page));
            w.f.clock.advance(1999);
            QCOMPARE(page->status(), int(SuccessSendController::Checking));
            QCOMPARE(w.f.clock.waitingFor(page), 1);
            w.f.clock.advance(1);
        }
        QTRY_COMPARE(page->status(), int(SuccessSendController::NotTaken));
        QCOMPARE(page->statusKey(), u"status_not_taken_yet"_s);
        if (firstArrivesBefore)   // the late request is through kLateMs after the send
            QTRY_COMPARE_WITH_TIMEOUT(chainTransfers(), taken + 1, kLateMs + 5000);

        page->resendAction();
        QTRY_COMPARE(page->status(), int(SuccessSendController::Sent));
        QVERIFY2(w.f.notifier.toasts.contains(SendRoadFixture::text(firstArrivesBefore ? "transaction_held_by_node"
                                                                                        : "transaction_sent_again")),
                 qPrintable(w.f.notifier.toasts.join(u", "_s)));
        QCOMPARE(w.navigator.current(), u"/successSend"_s);
        QCOMPARE(w.f.passwordPrompts, 1);
        QCOMPARE(w.records(), before + 1);
        // The first request reaches the node after all: the same mail, refused.
        QTest::qWait(int(std::max<qint64>(0, kLateMs + 500 - sent.elapsed())));
        w.settle();
        QCOMPARE(chainTransfers(), taken + 1);
        w.f.chain.clearFaults();
    }

    // An explorer that cannot be asked never reads as "not sent": the page
    // says the status is unknown, stops looking, and offers no resend; a
    // "send again" asked for all the same does nothing, neither over the
    // form it would go back to nor with a kept mail it could send.
    void unreachableExplorerOffersNoResend()
    {
        SendController *send = openSend();
        QVERIFY(send);
        fill(send, u"0.35"_s);
        w.f.chain.fault(u"/broadcast/mail/tx/v2"_s, u"unserved"_s, {{"delayMs", 1500}, {"times", 1}});
        w.f.chain.fault(u"/api/v1/tx/detail"_s, u"http500"_s);
        HttpUtil::setTimeout(500ms);
        submit(send);
        HttpUtil::setTimeout(30s);
        auto *page = w.top<SuccessSendController>();
        QVERIFY(page);
        QCOMPARE(w.navigator.current(), u"/successSend"_s);
        QTRY_COMPARE(page->status(), int(SuccessSendController::Unknown));
        QCOMPARE(w.f.clock.waitingFor(page), 0);
        w.f.chain.clearRequests();
        page->resendAction();
        w.settle();
        QVERIFY(AnswerWatch::waitForQuiet());
        QCOMPARE(page->status(), int(SuccessSendController::Unknown));
        QCOMPARE(w.navigator.current(), u"/successSend"_s);
        QCOMPARE(w.paths().count(u"/broadcast/mail/tx/v2"_s), 0);
        w.f.chain.clearFaults();
    }

    // "Send again" whose own answer is lost: the mail may have reached the
    // node this time, so the page stays, looks the hash up again, and
    // nothing new is signed.
    void unansweredResendKeepsThePage()
    {
        SendController *send = openSend();
        QVERIFY(send);
        fill(send, u"0.45"_s);
        w.f.chain.fault(u"/broadcast/mail/tx/v2"_s, u"unserved"_s, {{"delayMs", 1500}, {"times", 1}});
        HttpUtil::setTimeout(500ms);
        submit(send);
        auto *page = w.top<SuccessSendController>();
        QVERIFY(page);
        QCOMPARE(w.navigator.current(), u"/successSend"_s);
        QVERIFY(lookUpsRunOut(w.f.clock, [page] { return page->status() != int(SuccessSendController::Checking); }, page));
        QTRY_COMPARE(page->status(), int(SuccessSendController::NotTaken));
        w.f.chain.fault(u"/broadcast/mail/tx/v2"_s, u"unserved"_s, {{"delayMs", 1500}, {"times", 1}});

        page->resendAction();
        // Said for what it is while it goes, not as the lost answer's look-up.
        QCOMPARE(page->status(), int(SuccessSendController::SendingAgain));
        QTRY_VERIFY(page->status() != int(SuccessSendController::SendingAgain));
        HttpUtil::setTimeout(30s);
        // Nobody answered: the page looks again, and says what it finds.
        QCOMPARE(page->status(), int(SuccessSendController::Checking));
        QVERIFY(lookUpsRunOut(w.f.clock, [page] { return page->status() != int(SuccessSendController::Checking); }, page));
        QTRY_COMPARE(page->status(), int(SuccessSendController::NotTaken));
        QCOMPARE(w.navigator.current(), u"/successSend"_s);
        QCOMPARE(w.f.passwordPrompts, 1);
        QVERIFY(AnswerWatch::waitForQuiet());
        w.f.chain.clearFaults();
    }

    void unknownHashOffersAResend()
    {
        auto *send = openSend();
        QVERIFY(send);
        fill(send, u"0.3"_s);
        QVariant result;
        auto *page = w.open<SuccessSendController>(
            u"/successSend"_s,
            {{u"statusUnknown"_s, true},
             {u"txListContent"_s, QVariant::fromValue(GetTxListContent::fromFields({.hash = u"0xnothing"_s}))}});
        QVERIFY(page);
        for (int i = 1; i < LostAnswerLookup::kLookUps; ++i) {
            QVERIFY(lookUpSet(w.f.clock, page));
            QCOMPARE(page->status(), int(SuccessSendController::Checking));
            w.f.clock.advance(LostAnswerLookup::kDelayMs);
        }
        QTRY_COMPARE(page->status(), int(SuccessSendController::NotFound));
        page->resendAction();
        w.settle();
        QCOMPARE(w.navigator.current(), u"/walletSend"_s);
    }

    // The node holds the transfer in its pool (answered, not counted yet)
    // and its answer does not reach the wallet: the result page finds
    // nothing. "Send again" meets "already known": the transfer is on its
    // way, the page says so and stays, and nothing new is signed; once the
    // pool lets it go the chain has taken one.
    void sendAgainWhileTheNodeHoldsIt_data()
    {
        QTest::addColumn<QString>("fault");   // on the first broadcast, after the node held it
        QTest::newRow("HTTP 500") << u"http500"_s;
        QTest::newRow("answer lost") << u"lostAnswer"_s;
    }
    void sendAgainWhileTheNodeHoldsIt()
    {
        QFETCH(QString, fault);
        constexpr int kHeldMs = 5000;
        SendController *send = openSend();
        QVERIFY(send);
        fill(send, own(u"0.55"_s));
        const qsizetype before = w.records();
        const qint64 taken = chainTransfers();
        QVERIFY(!w.f.chain.admin(u"/admin/pool"_s, {{"ms", kHeldMs}, {"times", 1}}).is_null());
        // The counter answers slowly before the broadcast: the pool's time
        // starts when the mail reaches the node, not when the test began.
        w.f.chain.fault(u"account.getTxHeight"_s, u"delay"_s, {{"delayMs", 400}, {"times", 1}});
        QPointer<SuccessSendController> page
                = sentAndNotTaken(send, fault, {{"times", 1}, {"taken", true}, {"delayMs", 1500}});
        QVERIFY(page);
        QCOMPARE(chainTransfers(), taken);   // held, not counted
        w.f.notifier.toasts.clear();
        w.f.chain.clearRequests();

        page->resendAction();
        QTRY_VERIFY(!page || page->status() != int(SuccessSendController::SendingAgain));
        QCOMPARE(w.navigator.current(), u"/successSend"_s);
        QCOMPARE(page->status(), int(SuccessSendController::Sent));
        QVERIFY2(w.f.notifier.toasts.contains(SendRoadFixture::text("transaction_held_by_node")),
                 qPrintable(w.f.notifier.toasts.join(u", "_s)));
        QCOMPARE(w.paths().count(kBroadcast), 1);
        QCOMPARE(w.f.passwordPrompts, 1);
        QCOMPARE(w.records(), before + 1);
        QCOMPARE(PageFixture::recordFate(page->hash()), qint64(WalletTransRecordEntity::Open));

        // The pool lets it go at the first request after its time.
        QTRY_COMPARE_WITH_TIMEOUT(transfersAfterARequest(), taken + 1, kHeldMs + 10000);
        // The user goes back to the list: nothing else leaves.
        page->mainAction();
        w.settle();
        QVERIFY(AnswerWatch::waitForQuiet());
        QCOMPARE(w.paths().count(kBroadcast), 1);
        QCOMPARE(chainTransfers(), taken + 1);
        QCOMPARE(w.f.passwordPrompts, 1);
        w.f.chain.admin(u"/admin/pool"_s, {{"ms", 0}});
    }

    // "Send again" refused by the node, or its answer empty: the page says
    // so and looks again; nothing new is signed. The same transfer sent
    // again from the form, whatever the counter reads, sends that very mail
    // again: one transfer, no second password. Another wallet chosen on the
    // form asks something else: its own next height, and the kept one is
    // left as it is. Where another transfer of the wallet took the kept
    // height (the chain shows it there), the page says it was not sent and
    // the form's transfer takes the next height.
    void refusedSendAgainSendsTheKeptMailFromTheForm_data()
    {
        QTest::addColumn<QString>("fault");   // on the re-send; "displaced": none, its height taken
        QTest::addColumn<int>("behind");      // the counter's reads lag so far behind
        QTest::addColumn<bool>("switched");   // another wallet chosen on the form before it sends
        QTest::newRow("refused") << u"refuse"_s << 0 << false;
        QTest::newRow("its height taken by another transfer of the wallet") << u"displaced"_s << 0 << false;
        QTest::newRow("refused, the counter read one behind when the form sends") << u"refuse"_s << 1 << false;
        QTest::newRow("refused, the counter read two behind when the form sends") << u"refuse"_s << 2 << false;
        QTest::newRow("empty answer") << u"emptyBody"_s << 0 << false;
        QTest::newRow("refused, another wallet chosen on the form: its own next height") << u"refuse"_s << 0 << true;
    }
    void refusedSendAgainSendsTheKeptMailFromTheForm()
    {
        QFETCH(QString, fault);
        QFETCH(int, behind);
        QFETCH(bool, switched);
        SendController *send = openSend();
        QVERIFY(send);
        const QString amount = own(u"0.65"_s);
        fill(send, amount);
        const qsizetype before = w.records();
        const qint64 taken = chainTransfers();
        QPointer<SuccessSendController> page = sentAndNotTaken(send, u"unserved"_s, {{"delayMs", 1500}, {"times", 1}});
        QVERIFY(page);
        const QString keptHash = page->hash();
        const auto kept = PageFixture::keptRecord(keptHash);
        QVERIFY(kept && kept->hasMail());
        const bool displaced = fault == u"displaced"_s;
        if (displaced) {
            // Another transfer of the wallet, kept as the send road keeps
            // one, took the kept height; the chain shows it there.
            WalletTransRecordEntity other = *kept;
            other.id = kAutoIncrementId;
            other.hash = u"0x0the7"_s + QString(58, u'5');
            QVERIFY(DBUtil::instance().putOneTransRecordEntity(other).ok());
            const Json row{{"hash", other.hash.toStdString()}, {"status", 1}, {"eventStatus", 1}, {"instance", 1},
                           {"token", 1}, {"blockHeight", 1}, {"fromAddress", w.alice.walletAddress.toStdString()}};
            QVERIFY(!w.f.chain.admin(u"/admin/fixture"_s, {{"transfers", Json::array({row})}}).is_null());
            QVERIFY(!w.f.chain.admin(u"/admin/counter"_s, {{"instance", 1}, {"address", w.alice.walletAddress.toStdString()},
                                                          {"token", 1}, {"by", 1}}).is_null());
        } else {
            w.f.chain.fault(kBroadcast, fault, {{"times", 1}});
        }

        page->resendAction();
        QTRY_VERIFY(page->status() != int(SuccessSendController::SendingAgain));
        QVERIFY(lookUpsRunOut(w.f.clock, [page] { return page->status() != int(SuccessSendController::Checking); }, page));
        QTRY_COMPARE(page->status(), int(displaced ? SuccessSendController::NotFound : SuccessSendController::NotTaken));
        QCOMPARE(w.navigator.current(), u"/successSend"_s);
        QCOMPARE(w.records(), before + (displaced ? 2 : 1));   // displaced: the other one's record too
        QCOMPARE(w.f.passwordPrompts, 1);
        if (displaced) {
            // It can never land: back to the form with its fields, which
            // signs at the next height.
            QCOMPARE(PageFixture::recordFate(keptHash), qint64(WalletTransRecordEntity::Void));
            page->resendAction();
            QTRY_COMPARE(w.navigator.current(), u"/walletSend"_s);
            QCOMPARE(w.top<SendController>(), send);
            QCOMPARE(send->amountText(), amount);
            submit(send);
            const QList<Json> bodies = w.f.broadcastBodies();
            QCOMPARE(bodies.size(), 1);
            QCOMPARE(bodies.first().value("txHeight", qint64(0)), kept->height + 1);
            QCOMPARE(w.navigator.current(), u"/successSend"_s);
            QCOMPARE(w.f.passwordPrompts, 2);
            return;
        }
        QCOMPARE(PageFixture::recordFate(keptHash), qint64(WalletTransRecordEntity::Open));
        send = openSend();
        QVERIFY(send);
        fill(send, amount);
        if (switched) {
            // Alice is the wallet in use again for the cases after, whatever this one ends with.
            const auto aliceBack = qScopeGuard([this] {
                if (DBUtil::instance().selectWalletById(w.alice.id).ok())
                    GlobalDefine::setSelectedWalletId(w.alice.id);
                Session::instance()->setWallet(w.alice);
            });
            // Bob's coins before he is chosen (a wallet an earlier case made
            // keeps what it had); his counter stands at the kept height: his
            // next is past it.
            QVERIFY(w.f.fund(PageFixture::addressOf(SendRoadFixture::kBobWords), 5 * SendRoadFixture::kCoin));
            const CreateWalletEntity bob = w.f.addWallet({.name = u"Bob"_s, .words = SendRoadFixture::kBobWords,
                                                          .units = 5 * SendRoadFixture::kCoin});
            const Json moved = w.f.chain.admin(u"/admin/counter"_s, {{"instance", 1}, {"address", bob.walletAddress.toStdString()},
                                                                    {"token", 1}, {"height", kept->height}});
            QVERIFY(!moved.is_null());
            QTRY_COMPARE(send->payingAddress(), bob.walletAddress);
            QVERIFY(AnswerWatch::waitForQuiet());
            QTRY_VERIFY_WITH_TIMEOUT(send->feeLoaded() && send->balanceText() != u"--"_s, 10000);
            // As the user types it for the wallet now chosen: to Alice, not to Bob himself.
            send->setAddress(w.alice.walletAddress);
            send->setAmount(amount);
            QTRY_VERIFY_WITH_TIMEOUT(send->isNextEnabled(), 10000);
            submit(send);
            const QList<Json> bodies = w.f.broadcastBodies();
            QCOMPARE(bodies.size(), 1);
            QCOMPARE(QString::fromStdString(bodies.first().value("from", std::string())), bob.walletAddress);
            QCOMPARE(bodies.first().value("txHeight", qint64(0)), kept->height + 1);
            QCOMPARE(w.navigator.current(), u"/successSend"_s);
            QCOMPARE(PageFixture::recordFate(keptHash), qint64(WalletTransRecordEntity::Open));   // Alice's still may land
            return;
        }
        QVERIFY(lagTheCounter(behind));
        w.f.notifier.toasts.clear();
        submitUnasked(send);
        QVERIFY(lagTheCounter(0));
        QCOMPARE(sentMailHash(), keptHash);
        QVERIFY2(w.f.notifier.toasts.contains(SendRoadFixture::text("transaction_sent_again")),
                 qPrintable(w.f.notifier.toasts.join(u", "_s)));
        QCOMPARE(w.f.passwordPrompts, 1);
        QCOMPARE(w.records(), before + 1);
        w.settle();
        QCOMPARE(chainTransfers(), taken + 1);
    }

    // The node's answer names another hash than the mail's: the result
    // page, the pending row and the kept record carry the mail's own, and
    // the list follows the transfer the chain took.
    void answerNamingAnotherHashIsNotFollowed()
    {
        WalletTransactionController *list = nullptr;
        SendController *send = openFilledOverTheList(list, u"0.85"_s);
        QVERIFY(send);
        const qsizetype before = w.records();
        w.f.chain.fault(kBroadcast, u"otherHash"_s, {{"times", 1}});
        submit(send);
        const QString mailHash = sentMailHash();
        QVERIFY(mailHash.startsWith(u"0x"_s));
        QCOMPARE(w.navigator.current(), u"/successSend"_s);
        auto *result = w.top<SuccessSendController>();
        QVERIFY(result);
        QCOMPARE(result->hash(), mailHash);
        QCOMPARE(w.records(), before + 1);
        QVERIFY(PageFixture::keptRecord(mailHash));
        result->mainAction();
        w.settle();
        pendingRowSettles(list, mailHash);
    }

    // A kept mail goes again only to the network it was signed for: after
    // a switch, "send again" sends nothing there and the page says the
    // status is unknown.
    void sendAgainAfterANetworkSwitchSendsNothing()
    {
        SendController *send = openSend();
        QVERIFY(send);
        fill(send, u"0.95"_s);
        QPointer<SuccessSendController> page = sentAndNotTaken(send, u"unserved"_s, {{"delayMs", 1500}, {"times", 1}});
        QVERIFY(page);
        const QString network = GlobalDataSp::getCurrentNodeNetwork();
        // Another network's name on the same chain, which shows whatever reaches it.
        w.f.useNetwork(u"Testnet"_s);
        w.f.chain.clearRequests();
        page->resendAction();
        QTRY_VERIFY(!page || page->status() != int(SuccessSendController::SendingAgain));
        w.f.useNetwork(network);
        QCOMPARE(w.navigator.current(), u"/successSend"_s);
        QCOMPARE(page->status(), int(SuccessSendController::Unknown));
        QCOMPARE(w.paths().count(kBroadcast), 0);
    }

    // The chain started afresh under the same name while a lost transfer's
    // result page was open, its kept mail more than one height above the
    // new counter: never taken, taken late on the earlier chain, or above
    // the wallet's own earlier transfer, which nothing sends again. "Send
    // again" sends the kept mail, which the new chain refuses: the page says
    // the chain reads behind it and stays. The same transfer from the form
    // meets the same refusal, and the user is asked, Cancel first, naming
    // it and saying that paying again pays twice should it land; a yes is
    // signed where the new chain reads, with one more password, and the
    // kept one stays kept.
    void sendAgainOnAChainStartedAfresh_data()
    {
        QTest::addColumn<QString>("earlier");
        QTest::newRow("never taken, below a gap") << u"another device"_s;
        QTest::newRow("taken late on the earlier chain") << u"taken late"_s;
        QTest::newRow("never taken, above the wallet's own transfer nobody sends again") << u"own transfer"_s;
    }
    void sendAgainOnAChainStartedAfresh()
    {
        QFETCH(QString, earlier);
        const bool takenLate = earlier == u"taken late"_s;
        const std::string alice = w.alice.walletAddress.toStdString();
        SendController *send = openSend();
        QVERIFY(send);
        if (earlier == u"own transfer"_s) {
            // Taken, and the user went on sending: no list ever followed it.
            fill(send, own(u"0.7"_s));
            submit(send);
            auto *first = w.top<SuccessSendController>();
            QVERIFY(first && w.navigator.current() == u"/successSend"_s);
            first->continueAction();
            QTRY_COMPARE(w.navigator.current(), u"/walletSend"_s);
            QVERIFY(AnswerWatch::waitForQuiet());
        } else {
            // An earlier transfer of another device: the kept mail's height is 2 at least.
            QVERIFY(!w.f.chain.admin(u"/admin/counter"_s, {{"instance", 1}, {"address", alice}, {"token", 1}, {"by", 1}})
                             .is_null());
        }
        const QString amount = own(u"0.75"_s);
        fill(send, amount);
        const qint64 taken = chainTransfers();
        QPointer<SuccessSendController> page
                = sentAndNotTaken(send, u"unserved"_s, {{"delayMs", 1500}, {"times", 1}});
        QVERIFY(page);
        const QString keptHash = page->hash();
        const auto kept = PageFixture::keptRecord(keptHash);
        QVERIFY(kept && kept->height >= 2);
        if (takenLate) {
            // Its mail reaches the earlier chain after the page looked.
            auto late = Apis::broadcastMailTx(1, kept->mail);
            QTRY_VERIFY_WITH_TIMEOUT(late.isFinished(), 10000);
            QVERIFY(late.result().ok());
            QCOMPARE(chainTransfers(), taken + 1);
        }

        QString error;
        QVERIFY2(w.f.chain.restart(&error), qPrintable(error));
        QVERIFY(w.f.fund(w.alice.walletAddress, 10 * SendRoadFixture::kCoin));
        w.f.notifier.toasts.clear();
        w.f.failureDialogs.clear();
        w.f.chain.clearRequests();
        page->resendAction();
        QTRY_VERIFY(page->status() != int(SuccessSendController::SendingAgain));
        QVERIFY(lookUpsRunOut(w.f.clock, [page] { return page->status() != int(SuccessSendController::Checking); }, page));
        QTRY_COMPARE(page->status(), int(SuccessSendController::NotTaken));
        QCOMPARE(page->statusKey(), u"status_chain_reads_behind"_s);
        QCOMPARE(w.navigator.current(), u"/successSend"_s);
        QCOMPARE(PageFixture::recordFate(keptHash), qint64(WalletTransRecordEntity::Open));
        QCOMPARE(w.f.failureDialogs.size(), 0);
        QCOMPARE(w.paths().count(kBroadcast), 1);   // the kept mail, refused

        page->continueAction();
        QTRY_COMPARE(w.navigator.current(), u"/walletSend"_s);
        QVERIFY(AnswerWatch::waitForQuiet());
        EventTurns::deliver();
        fill(send, amount);
        w.f.retryAnswers << true;
        submit(send);
        QCOMPARE(w.f.failureDialogs.size(), 1);
        const FailureDialog asked = w.f.failureDialogs.first();
        QCOMPARE(asked.message, u"repeat_question_reads_below"_s);
        QCOMPARE(asked.messageArgs.value(0).toString(), keptHash);
        QCOMPARE(asked.leftButton, u"cancel"_s);
        const QList<Json> bodies = w.f.broadcastBodies();
        QCOMPARE(bodies.size(), 2);   // the kept mail, refused again; the one the user allowed
        QCOMPARE(bodies.last().value("txHeight", qint64(0)), qint64(1));
        QCOMPARE(w.navigator.current(), u"/successSend"_s);
        QCOMPARE(w.f.passwordPrompts, earlier == u"own transfer"_s ? 3 : 2);
        QCOMPARE(PageFixture::recordFate(keptHash), qint64(WalletTransRecordEntity::Open));
        w.f.failureDialogs.clear();
    }
};

QTEST_MAIN(tst_SendRoad)
#include "tst_send_road.moc"
