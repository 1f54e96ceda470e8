// The one transaction road under its two screens, the send page and the
// cross-instance transfer, against the local chain: every way a trip can
// end, what the user sees of it (result page and its arguments, toast,
// dialog), what is kept (local records) and announced (the pending row),
// and what the chain itself settled. The lost answer and the answer
// without a hash look the same on both screens.

#include "send_road_fixture.h"

#include "app/notifier.h"
#include "net/apis.h"
#include "net/http_util.h"
#include "pages/wallet_transaction/send_controller.h"
#include "pages/wallet_transaction/success_send_controller.h"
#include "pages/wallet_transaction/wallet_cross_case_controller.h"
#include "support/event_turns.h"
#include "transfer/transaction_road.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr qint64 kCoin = SendRoadFixture::kCoin;
constexpr qint64 kAmount = kCoin / 2;   // "0.5"
constexpr qint64 kFee = 1000000;        // the chain's gas on instance 1


QString textsOf(const FailureDialog &dialog)
{
    return QStringList{dialog.title, dialog.message, dialog.leftButton, dialog.rightButton}.join(u'/');
}

}

class tst_TransactionRoad : public QObject
{
    Q_OBJECT

    SendRoadFixture w;
    std::unique_ptr<SharedNotifierScope> m_clientToasts;
    QList<GetTxListContent> m_announced;

    void fund(qint64 units)
    {
        const std::string alice = w.alice.walletAddress.toStdString();
        w.f.chain.admin(u"/admin/fixture"_s,
                        {{"balances", Json::array({{{"instance", 1}, {"address", alice}, {"token", 1}, {"units", units}},
                                                   {{"instance", 2}, {"address", alice}, {"token", 1}, {"units", kCoin}}})}});
    }

    // The caller's screen, loaded and filled: 0.5 TOVC to Bob, or to the
    // same wallet on instance 2.
    PageController *openFilled(const QString &caller)
    {
        if (caller == u"send"_s) {
            auto *send = w.openAlone<SendController>(u"/walletSend"_s, {{u"tokenId"_s, 1}, {u"symbol"_s, u"TOVC"_s}});
            if (!send || !QTest::qWaitFor([&] { return send->feeLoaded() && send->balanceText() != u"--"_s; }, 10000))
                return nullptr;
            send->setAddress(w.bobAddress);
            send->setAmount(u"0.5"_s);
            return send;
        }
        auto *cross = w.openAlone<WalletCrossCaseController>(u"/crossNode"_s);
        if (!cross || !QTest::qWaitFor([&] { return cross->gasLoaded() && cross->comeTokenName() == u"TOVC"_s; }, 10000))
            return nullptr;
        QAbstractListModel *targets = cross->targetInstanceList();
        for (int i = 0; i < targets->rowCount(); ++i)
            if (targets->data(targets->index(i), Qt::UserRole).toString() == u"MUVO"_s)
                cross->updateTargetLeft(i);
        cross->setAmount(u"0.5"_s);
        // The page's own loads are in before anything is counted.
        if (!QTest::qWaitFor([&] { return !cross->tfCtrlTargetRight().isEmpty(); }, 10000))
            return nullptr;
        return cross->submitBtnValid() ? cross : nullptr;
    }

    static void submit(PageController *screen)
    {
        if (auto *send = qobject_cast<SendController *>(screen))
            send->submitAction();
        else
            qobject_cast<WalletCrossCaseController *>(screen)->submitAction();
    }

    // One row per screen of the road, in the column "caller".
    static void addScreenRows()
    {
        QTest::addColumn<QString>("caller");
        QTest::newRow("send") << u"send"_s;
        QTest::newRow("cross") << u"cross"_s;
    }

    int broadcasts() const { return int(w.paths().count(u"/broadcast/mail/tx/v2"_s)); }

    // The transaction hash of the last mail the chain received.
    QString sentMailHash() const
    {
        QString hash;
        for (const Json &request : w.f.chain.requests())
            if (request.value("path", std::string()) == "/broadcast/mail/tx/v2")
                hash = Apis::txHashOfMail(QString::fromStdString(request["form"].value("mail", std::string())));
        return hash;
    }

    qsizetype records() const
    {
        const auto found = DBUtil::instance().findTransRecordByWalletAndToken(w.alice.walletAddress, 1);
        return found ? found->size() : -1;
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(w.start(&error), qPrintable(error));
        InstanceListEntity tovc = w.f.services.session->instanceRecord();
        tovc.isCurrent = true;
        InstanceListEntity muvo = tovc;
        muvo.instanceId = 2;
        muvo.tokenId = 2;
        muvo.symbol = u"MUVO"_s;
        muvo.isCurrent = false;
        QList<InstanceListEntity> instances{tovc, muvo};
        QVERIFY(DBUtil::instance().replaceInstanceList(instances));
        // The service client's own toasts ("Request failed") count too.
        m_clientToasts = std::make_unique<SharedNotifierScope>(&w.f.notifier);
        NoticeUtil::addListener(EnumNoticeEventType::refreshTransListAfterSend, this,
                                [this](const QVariant &row) { m_announced << row.value<GetTxListContent>(); });
    }

    void cleanupTestCase() { m_clientToasts.reset(); }

    void init()
    {
        // Each case is the first transfer of its kind the device keeps:
        // nothing an earlier case kept is sent again in its place.
        if (const auto kept = DBUtil::instance().findTransRecordByWalletAndToken(w.alice.walletAddress, 1))
            for (const WalletTransRecordEntity &record : *kept)
                QVERIFY(DBUtil::instance().deleteTransRecordById(record.id));
        fund(10 * kCoin);
        w.f.chain.clearFaults();
        w.f.chain.admin(u"/admin/settlement"_s, {{"afterPolls", 1}});
        w.f.notifier.toasts.clear();
        w.f.failureDialogs.clear();
        w.f.passwordEntries.clear();
        w.f.retryAnswers.clear();
        w.f.passwordPrompts = 0;
        m_announced.clear();
        HttpUtil::setTimeout(30s);
        HttpUtil::setTotalTimeout(2min);
    }

    void outcomes_data()
    {
        QTest::addColumn<QString>("caller");
        QTest::addColumn<QString>("fault");            // on the broadcast
        QTest::addColumn<std::optional<QString>>("entry");
        QTest::addColumn<qint64>("units");             // TOVC at submit; 0: as loaded
        QTest::addColumn<QString>("route");            // the page opened; empty: none
        QTest::addColumn<bool>("statusUnknown");
        QTest::addColumn<QStringList>("toasts");       // keys
        QTest::addColumn<QStringList>("dialogs");      // title/message/left/right
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("notices");
        QTest::addColumn<int>("broadcastCount");
        QTest::addColumn<bool>("chainTookIt");

        const std::optional<QString> right = CoreFixture::kPassword;
        const std::optional<QString> wrong = u"Wrong2024pass"_s;
        using S = QStringList;
        for (const QString &caller : {u"send"_s, u"cross"_s}) {
            const auto row = [&caller](const char *name) -> QTestData & {
                return QTest::newRow(qPrintable(caller + u": "_s + QLatin1String(name))) << caller;
            };
            const QString wrongDialog = caller == u"send"_s
                ? u"password_verification_failed/password_verification_failed_input/cancel/"_s
                : u"password_verification_failed/password_verification_failed_input/cancel/verification_again"_s;
            row("accepted") << "" << right << qint64(0) << "/successSend" << false << S{} << S{} << 1 << 1 << 1
                             << true;
            // Kept too: a refusal is the node's word, and the chain may
            // hold the mail all the same.
            row("refused broadcast") << "refuse" << right << qint64(0) << "" << false << S{"node_refused_kept"} << S{} << 1
                                      << 0 << 1 << false;
            // Its record is kept: the transfer may well have left, as it did
            // here, whatever the answer says of it.
            row("no hash") << "missingHash" << right << qint64(0) << "/successSend" << true << S{} << S{} << 1 << 0
                            << 1 << true;
            row("lost answer") << "lostAnswer" << right << qint64(0) << "/successSend" << true << S{} << S{} << 1
                                << 0 << 1 << true;
            // Taken, then answered a byte at a time: the call's total bound
            // ends the wait as for a lost answer.
            row("dripping answer") << "drip" << right << qint64(0) << "/successSend" << true << S{} << S{} << 1
                                    << 0 << 1 << true;
            row("wrong password") << "" << wrong << qint64(0) << "" << false << S{} << S{wrongDialog} << 0 << 0 << 0
                                   << false;
            row("cancelled") << "" << std::optional<QString>() << qint64(0) << "" << false << S{} << S{} << 0 << 0
                              << 0 << false;
            row("short by one base unit") << "" << right << kAmount + kFee - 1 << "" << false << S{"tovc_not_enough"}
                                           << S{} << 0 << 0 << 0 << false;
            row("equal balance passes") << "" << right << kAmount + kFee << "/successSend" << false << S{} << S{} << 1
                                         << 1 << 1 << true;
        }
    }

    void outcomes()
    {
        QFETCH(QString, caller);
        QFETCH(QString, fault);
        QFETCH(std::optional<QString>, entry);
        QFETCH(qint64, units);
        QFETCH(QString, route);
        QFETCH(bool, statusUnknown);
        QFETCH(QStringList, toasts);
        QFETCH(QStringList, dialogs);
        QFETCH(int, records);
        QFETCH(int, notices);
        QFETCH(int, broadcastCount);
        QFETCH(bool, chainTookIt);

        PageController *screen = openFilled(caller);
        QVERIFY(screen);
        const QString screenRoute = w.navigator.current();
        if (units > 0)
            fund(units);
        if (fault == u"lostAnswer"_s) {
            HttpUtil::setTimeout(500ms);
            w.f.chain.fault(u"/broadcast/mail/tx/v2"_s, fault, {{"delayMs", 1500}, {"times", 1}});
        } else if (fault == u"drip"_s) {
            HttpUtil::setTotalTimeout(1500ms);
            w.f.chain.fault(u"/broadcast/mail/tx/v2"_s, fault, {{"delayMs", 300}, {"times", 1}});
        } else if (!fault.isEmpty()) {
            w.f.chain.fault(u"/broadcast/mail/tx/v2"_s, fault);
        }
        const qsizetype recordsBefore = this->records();
        w.f.chain.clearRequests();
        w.f.passwordEntries = {entry};
        QSignalSpy overlay(&w.f.busy, &BusyState::busyChanged);
        QStringList waitedFor;   // what the overlay said, in turn
        QObject listening;
        connect(&w.f.busy, &BusyState::textKeyChanged, &listening, [&] {
            if (w.f.busy.isBusy())
                waitedFor << w.f.busy.textKey();
        });
        submit(screen);

        // Over once the overlay is down and whatever the outcome shows is there.
        QTRY_VERIFY(w.f.passwordEntries.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!w.f.busy.isBusy() && w.navigator.current() == (route.isEmpty() ? screenRoute : route)
                                     && w.f.notifier.toasts.size() == toasts.size()
                                     && w.f.failureDialogs.size() == dialogs.size(),
                                 15000);
        EventTurns::deliver();   // nothing more comes of the outcome
        // Up once from the tap to the outcome, through the gate's dialogs, on
        // every path, saying what is waited for in turn.
        QCOMPARE(overlay.size(), 2);
        QStringList said{u"busy_checking_earlier"_s, u"busy_unlocking"_s};
        if (entry == CoreFixture::kPassword)
            said << u"busy_checking_balance"_s;
        if (broadcastCount > 0)
            said << u"busy_broadcasting"_s;
        QCOMPARE(waitedFor, said);

        QStringList toastTexts;
        // A refusal is told with the node's reason: the devnet's own, here.
        for (const QString &key : toasts)
            toastTexts << Translator::instance().translate(key, {u"refused by fault injection"_s});
        QCOMPARE(w.f.notifier.toasts, toastTexts);
        QStringList shown;
        for (const FailureDialog &dialog : std::as_const(w.f.failureDialogs))
            shown << textsOf(dialog);
        QCOMPARE(shown, dialogs);
        QCOMPARE(this->records() - recordsBefore, records);
        QCOMPARE(m_announced.size(), notices);
        QCOMPARE(broadcasts(), broadcastCount);
        HttpUtil::setTimeout(30s);
        HttpUtil::setTotalTimeout(2min);

        QString hash;
        if (!route.isEmpty()) {
            const QVariantMap arguments = w.navigator.arguments();
            QCOMPARE(arguments.value(u"statusUnknown"_s).toBool(), statusUnknown);
            QCOMPARE(arguments.value(u"fromWalletMainPage"_s).toBool(), caller == u"cross"_s);
            QCOMPARE(arguments.value(u"fromWalletCrossPage"_s).toBool(), caller == u"cross"_s);
            hash = arguments.value(u"txListContent"_s).value<GetTxListContent>().hash.value_or(QString());
            QVERIFY(hash.startsWith(u"0x"_s));
            if (notices > 0) {
                // The announced row reads from the sender to the receiver.
                const GetTxListContent &row = m_announced.first();
                QCOMPARE(row.hash, std::optional<QString>(hash));
                QCOMPARE(row.fromAddress, std::optional<QString>(w.alice.walletAddress));
                QCOMPARE(row.toAddress,
                         std::optional<QString>(caller == u"send"_s ? w.bobAddress : u"TRANSFER_CROSS_OUT"_s));
            }
        } else if (chainTookIt) {
            hash = sentMailHash();   // the node took it without saying so
        }
        if (!chainTookIt)
            return;
        // What the chain settled: the receiver and the amount the form held.
        auto settled = Apis::txHashDetail(hash);
        QTRY_VERIFY_WITH_TIMEOUT(settled.isFinished(), 10000);
        const NetResult<GetTxListContent> answer = settled.result();
        QVERIFY(answer.ok());
        const GetTxListContent record = answer.value();
        QCOMPARE(record.status, std::optional<qint64>(1));
        QCOMPARE(record.amountText, std::optional<QString>(u"0.5"_s));
        QCOMPARE(record.toAddress, std::optional<QString>(caller == u"send"_s ? w.bobAddress : u"TRANSFER_CROSS_OUT"_s));
    }

    // A second tap while the first transfer travels is refused on every
    // screen of the road: the chain is slowed so that the first waits for
    // its balances, the screen is tapped again (a password ready for it),
    // and one transfer goes out, the one the result page shows. The
    // overlay is held once, from the first tap to its outcome.
    void secondSubmitIsRefused_data() { addScreenRows(); }

    void secondSubmitIsRefused()
    {
        QFETCH(QString, caller);
        PageController *screen = openFilled(caller);
        QVERIFY(screen);
        const qint64 transactions = w.f.chain.adminGet(u"/admin/state"_s).value("transactions", qint64(-1));
        w.f.chain.fault(u"/api/v1/getUsedTokenBalanceDetail"_s, u"delay"_s, {{"delayMs", 1500}, {"times", 1}});
        w.f.chain.clearRequests();
        w.f.passwordEntries = {CoreFixture::kPassword, CoreFixture::kPassword};
        QSignalSpy overlay(&w.f.busy, &BusyState::busyChanged);
        submit(screen);
        QTRY_VERIFY(TransactionRoad::isTravelling(*screen) && TransactionRoad::hasAuthorisedInFlight());
        QTRY_VERIFY(w.paths().contains(u"/api/v1/getUsedTokenBalanceDetail"_s));   // held by the slow chain
        submit(screen);
        QCOMPARE(w.f.passwordPrompts, 1);

        QTRY_VERIFY_WITH_TIMEOUT(!w.f.busy.isBusy() && w.navigator.current() == u"/successSend"_s, 15000);
        QVERIFY(!TransactionRoad::isTravelling(*screen));
        QVERIFY(!TransactionRoad::hasAuthorisedInFlight());
        QCOMPARE(overlay.size(), 2);
        QCOMPARE(broadcasts(), 1);
        QCOMPARE(w.f.chain.adminGet(u"/admin/state"_s).value("transactions", qint64(-1)), transactions + 1);
        QCOMPARE(w.f.notifier.toasts, QStringList());
        QCOMPARE(m_announced.size(), 1);
        const QString shown = w.navigator.arguments().value(u"txListContent"_s).value<GetTxListContent>().hash.value_or(QString());
        QCOMPARE(m_announced.first().hash, std::optional<QString>(shown));
    }

    // While the mail is out the transfer is in flight, and its local record
    // is already kept: a wallet closed (or ended) before the answer still
    // names the transaction in the device's send records.
    void recordKeptWhileTheMailIsOut_data() { addScreenRows(); }

    void recordKeptWhileTheMailIsOut()
    {
        QFETCH(QString, caller);
        PageController *screen = openFilled(caller);
        QVERIFY(screen);
        const qsizetype before = records();
        w.f.chain.fault(u"/broadcast/mail/tx/v2"_s, u"delay"_s, {{"delayMs", 1500}, {"times", 1}});
        w.f.chain.clearRequests();
        w.f.passwordEntries = {CoreFixture::kPassword};
        QVERIFY(!TransactionRoad::hasAuthorisedInFlight());
        submit(screen);
        QTRY_VERIFY_WITH_TIMEOUT(broadcasts() == 1, 10000);
        QVERIFY(TransactionRoad::hasAuthorisedInFlight());
        QCOMPARE(records(), before + 1);
        const QString mailHash = sentMailHash();
        const auto kept = DBUtil::instance().findTransRecordByWalletAndToken(w.alice.walletAddress, 1);
        QVERIFY(kept && !kept->isEmpty());
        QCOMPARE(kept->first().hash, mailHash);

        QTRY_VERIFY_WITH_TIMEOUT(!w.f.busy.isBusy() && w.navigator.current() == u"/successSend"_s, 15000);
        QVERIFY(!TransactionRoad::hasAuthorisedInFlight());
        QCOMPARE(records(), before + 1);
        QCOMPARE(w.navigator.arguments().value(u"txListContent"_s).value<GetTxListContent>().hash,
                 std::optional<QString>(mailHash));
    }

    // Refusals before the road: nothing is asked or sent.
    void crossRefusesBeforeThePassword()
    {
        auto *cross = qobject_cast<WalletCrossCaseController *>(openFilled(u"cross"_s));
        QVERIFY(cross);
        cross->setAmount(u"0"_s);
        w.f.chain.clearRequests();
        cross->submitAction();
        QTRY_COMPARE(w.f.notifier.toasts, QStringList{Translator::instance().translate(u"send_amount_invalid"_s)});
        QCOMPARE(w.f.passwordPrompts, 0);
        QVERIFY(w.paths().isEmpty());
    }

    // A question names how long ago the earlier payment left; one asked
    // within a second of it still says so (never "sent  ago").
    void questionNamesTheEarlierPaymentsAge_data()
    {
        QTest::addColumn<qint64>("sentMsAgo");
        QTest::addColumn<QString>("age");
        QTest::newRow("at once") << qint64(0) << u"1 second(s)"_s;
        QTest::newRow("within a second") << qint64(400) << u"1 second(s)"_s;
        QTest::newRow("seconds") << qint64(35500) << u"35 second(s)"_s;
        QTest::newRow("an hour") << qint64(3600 * 1000) << u"1 hour(s)"_s;
    }
    void questionNamesTheEarlierPaymentsAge()
    {
        QFETCH(qint64, sentMsAgo);
        QFETCH(QString, age);
        RepeatGuard::Finding found;
        found.verdict = RepeatGuard::Verdict::Ask;
        found.question = RepeatGuard::Question::InItsPlace;
        found.hash = u"0xearlier"_s;
        found.sentMsAgo = sentMsAgo;
        const FailureDialog asked = TransactionRoad::repeatQuestion(found, u"Alice"_s);
        QCOMPARE(asked.messageArgs, (QVariantList{u"0xearlier"_s, u"Alice"_s, age}));
    }
};

QTEST_MAIN(tst_TransactionRoad)
#include "tst_transaction_road.moc"
