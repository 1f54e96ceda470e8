// The full-node application against the local chain: the five steps and
// the success page for each node kind, with the real payments settling on
// the chain; each payment and the activation made once (back before the
// chain settled it, a lost answer the node takes late, an activation
// pressed again while the first is on its way); the confirmation polling of
// step 3 (a record first seen at the third lookup, leaving mid-poll); an
// activation the chain refuses; what step 1 shows of a stored index row and
// of an active credential; and the amounts that are never paid as 0.

#include "full_node_world.h"

#include "app/global_data_sp.h"
#include "app/time_util.h"
#include "app/translator.h"
#include "core/amount.h"
#include "core/big_integer.h"
#include "net/http_util.h"
#include "pages/discover/apply_full_node_fifth_controller.h"
#include "pages/discover/apply_full_node_first_controller.h"
#include "pages/discover/apply_full_node_fourth_controller.h"
#include "pages/discover/apply_full_node_second_controller.h"
#include "pages/discover/apply_full_node_success_controller.h"
#include "pages/discover/apply_full_node_third_controller.h"
#include "support/answer_watch.h"
#include "support/look_ups.h"
#include "store/store_fixture.h"
#include "pages/discover/full_node_kinds.h"
#include "pages/discover/full_node_payment.h"
#include "pages/discover/full_node_step_args.h"
#include "pages/wallet_home/wallet_home_controller.h"
#include "transfer/lost_answer_lookup.h"
#include "transfer/outcome_table.h"
#include "transfer/pending_polling.h"
#include "transfer/repeat_guard.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>

#include <functional>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr qint64 kCoin = FullNodeWorld::kCoin;
const QString kThirdPoll = u"NThirdPollThirdPollThirdPollThirdP"_s;

qint64 lookupsOf(const Json &requests)
{
    qint64 count = 0;
    for (const Json &request : requests)
        if (request.value("target", std::string()).find("method=getFullNode&") != std::string::npos)
            ++count;
    return count;
}

}

class tst_FullNodeFlow : public QObject
{
    Q_OBJECT

    FullNodeWorld w;

    // Step 2 of an application (the wallet's own by default), ready to pay.
    ApplyFullNodeSecondController *openSecond(qint64 index = 101, QString beneficiary = {})
    {
        if (beneficiary.isEmpty())
            beneficiary = w.alice.walletAddress;
        auto *second = w.openRoute<ApplyFullNodeSecondController>(
            u"/applyFullNodeSecond"_s, FullNodeStepArgs{index, u"MUVO_TOVC"_s, beneficiary}.toArgs());
        if (!second || !QTest::qWaitFor([&] { return second->canGoNext(); }, 10000))
            return nullptr;
        return second;
    }

    // Pays step 2 of an application (as openSecond) and reaches step 3.
    bool paySecond(qint64 index = 101, const QString &beneficiary = {})
    {
        auto *second = openSecond(index, beneficiary);
        if (!second)
            return false;
        w.f.passwordEntries << CoreFixture::kPassword;
        second->nextAction();
        return w.waitForTop<ApplyFullNodeThirdController>(u"/applyFullNodeThird"_s) != nullptr;
    }

    // Step 4 of an application (10 TOVC to pay), once its amount and fee
    // are read.
    ApplyFullNodeFourthController *openFourth(const QString &beneficiary, qint64 index = 101,
                                              const QString &kind = QStringLiteral("MUVO_TOVC"))
    {
        auto *fourth = w.openRoute<ApplyFullNodeFourthController>(
            u"/applyFullNodeFour"_s, FullNodeStepArgs{index, kind, beneficiary}.toArgs());
        if (!fourth || !QTest::qWaitFor([&] { return fourth->requiredUnits() == BigInteger(10 * kCoin)
                                                      && fourth->gasText() != u"0.0 TOVC"_s; }, 10000))
            return nullptr;
        return fourth;
    }

    // Pays an open step 4 with no referrer and reaches step 5.
    bool payFourth(ApplyFullNodeFourthController *fourth)
    {
        if (!fourth)
            return false;
        fourth->changeSaltBoxSelected();
        w.f.passwordEntries << CoreFixture::kPassword;
        fourth->nextAction();
        return w.waitForTop<ApplyFullNodeFifthController>(u"/applyFullNodeFifth"_s) != nullptr;
    }

    // A tap over a kept mail the node refuses where the count reads further
    // below it (a chain started afresh, or its node behind): the user is
    // asked, and pays again where the chain reads.
    template<typename Step>
    void tapAndPayAgain(Step *step)
    {
        w.f.retryAnswers << true;
        w.f.passwordEntries << CoreFixture::kPassword;
        step->nextAction();
    }

    // Pays a step (2 or 4) with the node's answer lost and the mail never
    // taken: the step looks the hash up five times and says the chain does
    // not show it yet (never that it was not sent): the button sends it again.
    template<typename Step>
    bool payLost(Step *step)
    {
        w.f.chain.fault(u"/broadcast/mail/tx/v2"_s, u"unserved"_s, {{"delayMs", 1500}, {"times", 1}});
        HttpUtil::setTimeout(500ms);
        w.f.passwordEntries << CoreFixture::kPassword;
        step->nextAction();
        const QString notYet = Translator::instance().translate(u"status_not_taken_yet"_s);
        if (!lookUpsRunOut(w.f.clock, [&] { return w.f.notifier.toasts.contains(notYet); }, step))
            return false;
        HttpUtil::setTimeout(30s);
        return QTest::qWaitFor([&] { return w.f.notifier.toasts.contains(notYet) && !w.f.busy.isBusy(); }, 10000);
    }

    // Step 5 of an application (the wallet's own by default), its fee in.
    ApplyFullNodeFifthController *openFifth(qint64 index, QString beneficiary = {})
    {
        if (beneficiary.isEmpty())
            beneficiary = w.alice.walletAddress;
        auto *fifth = w.openRoute<ApplyFullNodeFifthController>(
            u"/applyFullNodeFifth"_s, FullNodeStepArgs{index, u"MUVO_TOVC"_s, beneficiary}.toArgs());
        return fifth && QTest::qWaitFor([&] { return fifth->gasLoaded(); }, 10000) ? fifth : nullptr;
    }

    // The fate of the local record of a hash; -1 without one.
    static qint64 fateOf(const QString &hash)
    {
        const auto kept = DBUtil::instance().findTransRecordByHash(hash);
        return kept && kept->has_value() ? (*kept)->fate : -1;
    }

    // The hash of a wallet's local record of the kind kept last.
    static QString newestHashOf(const QString &wallet, qint64 tansType)
    {
        const auto newest = DBUtil::instance().findNewestTransRecord(wallet, tansType, 4);
        return newest && newest->has_value() ? (*newest)->hash : QString();
    }

    // Activates on an open step 5 (pending on the explorer, then settled)
    // and reaches the success page. The page's next look-up is set once the
    // first found the activation pending, whatever the pages below follow.
    bool activate(ApplyFullNodeFifthController *fifth)
    {
        if (!fifth)
            return false;
        w.f.passwordEntries << CoreFixture::kPassword;
        fifth->nextAction();
        if (!lookUpSet(w.f.clock, fifth) || !w.settle())
            return false;
        w.f.clock.advance(ApplyFullNodeFifthController::kIntervalMs);
        return w.waitForTop<ApplyFullNodeSuccessController>(u"/applyFullNodeSuccess"_s) != nullptr;
    }

    // The service's record of the wallet's application without its first payment.
    bool recordLacksFirstPayment()
    {
        return w.setFullNode({{"records", Json::array({{{"id", 101}, {"beneficiaryAddress", w.alice.walletAddress.toStdString()},
                                                        {"applyType", "MUVO_TOVC"}, {"deviceProjectName", "TOVC"},
                                                        {"paidMuvo", 0}}})}});
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(w.start(&error), qPrintable(error));
    }

    void init() { QVERIFY(w.renew()); }

    void cleanup()
    {
        w.f.chain.clearFaults();
        w.f.chain.admin(u"/admin/fixture"_s, {{"failedEvents", Json::array()}});
        w.f.chain.admin(u"/admin/row/clear"_s);
        w.f.chain.admin(u"/admin/lag"_s, {{"ms", 0}, {"lookups", 0}});
        w.f.chain.admin(u"/admin/pool"_s, {{"ms", 0}});
        HttpUtil::setTimeout(30s);
        w.useFirstNetwork();
        Translator::instance().applyLanguage(1);
        w.f.passwordEntries.clear();
        w.f.retryAnswers.clear();
        w.f.failureDialogs.clear();
        w.f.notifier.toasts.clear();
        w.f.passwordPrompts = 0;
    }

    // The labels are made in the language in effect, with the full-width colon.
    void kindLabels_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("English") << 1
                                 << QStringList{u"TOVC Node：MUVO+TOVC"_s, u"Pellam Node：NIXO+TOVC"_s,
                                                u"Varek Node：DRAV+SOVA"_s};
        QTest::newRow("simplified Chinese") << 2
                                            << QStringList{u"TOVC节点：MUVO+TOVC"_s, u"Pellam节点：NIXO+TOVC"_s,
                                                           u"Varek节点：DRAV+SOVA"_s};
        QTest::newRow("traditional Chinese") << 3
                                             << QStringList{u"TOVC節點：MUVO+TOVC"_s, u"Pellam節點：NIXO+TOVC"_s,
                                                            u"Varek節點：DRAV+SOVA"_s};
        QTest::newRow("Japanese") << 4
                                  << QStringList{u"TOVCノード：MUVO+TOVC"_s, u"Pellamノード：NIXO+TOVC"_s,
                                                 u"Varekノード：DRAV+SOVA"_s};
        QTest::newRow("Korean") << 5
                                << QStringList{u"TOVC 노드：MUVO+TOVC"_s, u"Pellam 노드：NIXO+TOVC"_s,
                                               u"Varek 노드：DRAV+SOVA"_s};
    }
    void kindLabels()
    {
        QFETCH(int, language);
        QFETCH(QStringList, labels);
        Translator::instance().applyLanguage(language);
        auto *first = w.openRoute<ApplyFullNodeFirstController>(u"/applyFullNodeFirst"_s);
        QVERIFY(first);
        QCOMPARE(first->nodeTypeLabels(), labels);
        QCOMPARE(first->kindLabel(), labels.first());
    }

    // The step arguments survive the route boundary; absent ones take the
    // defaults each step names.
    void stepArguments()
    {
        const FullNodeStepArgs sent{7, u"TOKEN_TOVC"_s, w.bobAddress};
        const FullNodeStepArgs received = FullNodeStepArgs::fromArgs(sent.toArgs(), w.alice.walletAddress);
        QCOMPARE(received.indexOr(-1), qint64(7));
        QCOMPARE(received.nodeTypeSelect, u"TOKEN_TOVC"_s);
        QCOMPARE(received.benefitAddress, w.bobAddress);
        const FullNodeStepArgs bare = FullNodeStepArgs::fromArgs({}, w.alice.walletAddress);
        QCOMPARE(bare.indexOr(-1), -1);
        QCOMPARE(bare.benefitAddress, w.alice.walletAddress);
        QCOMPARE(bare.nodeTypeSelect, QString());
    }

    // Steps 1 to 5 and the success page for each kind, the wallet applying
    // for itself: the payments settle on the chain, step 3 waits for the
    // first one, the index row lives from step 3 to the activation.
    void applicationEndToEnd_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("code");
        QTest::addColumn<qint64>("indexId");
        QTest::addColumn<qint64>("firstUnits");
        QTest::addColumn<qint64>("secondUnits");
        QTest::addColumn<QString>("paidMember");
        // Index 101 costs 3 MUVO; NIXO is 1; DRAV is worth 50 at 0.125.
        QTest::newRow("MUVO+TOVC") << 0 << u"MUVO_TOVC"_s << qint64(101) << 3 * kCoin << 10 * kCoin << u"paidTovc"_s;
        QTest::newRow("NIXO+TOVC") << 1 << u"TOKEN_TOVC"_s << qint64(12) << kCoin << 20 * kCoin << u"paidTovc"_s;
        QTest::newRow("DRAV+SOVA") << 2 << u"TOKEN_TOKEN"_s << qint64(3) << 400 * kCoin << 5 * kCoin
                                   << u"paidMixedToken"_s;
    }
    void applicationEndToEnd()
    {
        QFETCH(int, position);
        QFETCH(QString, code);
        QFETCH(qint64, indexId);
        QFETCH(qint64, firstUnits);
        QFETCH(qint64, secondUnits);
        QFETCH(QString, paidMember);
        const QString me = w.alice.walletAddress;

        auto *first = w.openRoute<ApplyFullNodeFirstController>(u"/applyFullNodeFirst"_s);
        QVERIFY(first);
        QTRY_COMPARE(first->indexId(), qint64(101));
        first->updateInstance(position);
        QTRY_COMPARE(first->indexId(), indexId);
        QCOMPARE(first->nodeTypeSelect(), code);
        first->nextStepAction();

        auto *second = w.waitForTop<ApplyFullNodeSecondController>(u"/applyFullNodeSecond"_s);
        QVERIFY(second);
        QTRY_VERIFY(second->canGoNext());
        QCOMPARE(second->requiredUnits().toString(), QString::number(firstUnits));
        w.f.passwordEntries << CoreFixture::kPassword;
        second->nextAction();

        // The payment is out but not settled: step 3 finds no record yet.
        auto *third = w.waitForTop<ApplyFullNodeThirdController>(u"/applyFullNodeThird"_s);
        QVERIFY(third);
        QVERIFY(lookUpSet(w.f.clock, third));
        QCOMPARE(third->checkCount(), 1);
        QCOMPARE(third->checkStatus(), int(ApplyFullNodeThirdController::Waiting));
        QVERIFY(w.indexRows(me).isEmpty());
        QVERIFY(w.settle());
        w.f.clock.advance(ApplyFullNodeThirdController::kIntervalMs);
        QTRY_COMPARE(third->checkStatus(), int(ApplyFullNodeThirdController::Confirmed));
        QCOMPARE(third->checkCount(), 2);
        QCOMPARE(w.indexRows(me).size(), 1);
        QCOMPARE(w.indexRows(me).first().indexId, indexId);
        third->nextAction();

        auto *fourth = w.waitForTop<ApplyFullNodeFourthController>(u"/applyFullNodeFour"_s);
        QVERIFY(fourth);
        QTRY_COMPARE(fourth->requiredUnits().toString(), QString::number(secondUnits));
        QTRY_VERIFY(fourth->gasText() != u"0.0 TOVC"_s);
        fourth->setSaltText(u" "_s + w.bobAddress + u" "_s);
        w.f.passwordEntries << CoreFixture::kPassword;
        fourth->nextAction();

        auto *fifth = w.waitForTop<ApplyFullNodeFifthController>(u"/applyFullNodeFifth"_s);
        QVERIFY(fifth);
        QVERIFY(w.settle());
        const Json paid = w.record(me);
        QVERIFY(paid.value(paidMember.toStdString(), Json(0)) == Json(secondUnits));
        QCOMPARE(QString::fromStdString(paid.value("referrerAddress", std::string())), w.bobAddress);
        QTRY_VERIFY(fifth->gasLoaded());
        w.f.passwordEntries << CoreFixture::kPassword;
        fifth->nextAction();
        QVERIFY(lookUpSet(w.f.clock, fifth));   // the explorer said "pending"
        QCOMPARE(fifth->hashQueryCount(), 1);
        QVERIFY(w.f.busy.isBusy());
        QVERIFY(w.settle());
        w.f.clock.advance(ApplyFullNodeFifthController::kIntervalMs);

        auto *success = w.waitForTop<ApplyFullNodeSuccessController>(u"/applyFullNodeSuccess"_s);
        QVERIFY(success);
        QTRY_VERIFY(!w.f.busy.isBusy());
        QVERIFY(w.indexRows(me).isEmpty());
        QCOMPARE(w.record(me).value("enabled", false), true);
        QCOMPARE(w.recordKinds(), (QList<qint64>{6, 12, 13}));
        QVERIFY(w.f.failureDialogs.isEmpty());
        QCOMPARE(w.f.passwordPrompts, 3);

        success->okAction();
        QTRY_COMPARE(w.navigator().stack(), QStringList{u"/applyFullNodeFirst"_s});
        w.f.passwordPrompts = 0;
    }

    // Back at step 2 before the step reloads with the payment shown, a second
    // tap never pays again: while the first is on its way it is refused and
    // the step shows it paid once it settles; once settled for this
    // application, it is refused and shown paid at once.
    void firstPaymentIsMadeOnce_data()
    {
        QTest::addColumn<bool>("settledFirst");
        QTest::addColumn<QString>("toastKey");
        QTest::newRow("on its way") << false << u"transaction_on_its_way"_s;
        QTest::newRow("settled, not yet shown") << true << u"transaction_already_settled"_s;
    }
    void firstPaymentIsMadeOnce()
    {
        QFETCH(bool, settledFirst);
        QFETCH(QString, toastKey);
        const QString me = w.alice.walletAddress;
        auto *second = openSecond();
        QVERIFY(second);
        const QString paidFrom = QString::number(second->balanceText().toDouble() - 3, 'f', 4);
        w.f.passwordEntries << CoreFixture::kPassword << CoreFixture::kPassword;
        second->nextAction();
        QVERIFY(w.waitForTop<ApplyFullNodeThirdController>(u"/applyFullNodeThird"_s));

        // Back before the chain settled it: the record does not show it.
        w.navigator().back();
        QCOMPARE(w.top<ApplyFullNodeSecondController>(), second);
        QVERIFY(AnswerWatch::waitForQuiet());
        QVERIFY(!second->isPaid());
        if (settledFirst)
            QVERIFY(w.settle());
        else
            QCOMPARE(second->property("onItsWay"), QVariant(true));   // lasting, not only a toast
        second->nextAction();
        QTRY_VERIFY(!w.f.busy.isBusy());
        QVERIFY(AnswerWatch::waitForQuiet());
        QCOMPARE(w.f.passwordPrompts, 1);   // no second payment was asked for
        QVERIFY(w.f.notifier.toasts.contains(Translator::instance().translate(toastKey)));
        QCOMPARE(w.navigator().current(), u"/applyFullNodeSecond"_s);
        if (!settledFirst)
            QVERIFY(w.settleWhenLookedUp(second));
        QTRY_VERIFY(second->isPaid());
        // The kept record is closed once the step saw it settle, before any tap.
        QCOMPARE(fateOf(w.newestHash(6)), qint64(WalletTransRecordEntity::Settled));
        // Shown paid beside the balance after the payment, not the one before.
        QTRY_COMPARE(second->balanceText(), paidFrom);
        QCOMPARE(second->property("onItsWay"), QVariant(false));
        QVERIFY(w.settle());
        QVERIFY(w.record(me).value("paidMuvo", Json(0)) == Json(3 * kCoin));
        QCOMPARE(w.recordKinds(), QList<qint64>{6});
        w.f.passwordPrompts = 0;
    }

    // Back at step 4 from step 5 before the second payment settled, or
    // still on it after the node refused a payment the chain took all the
    // same: the step shows it on its way, a tap is refused before any
    // password, and once it settles the step shows it paid.
    void secondPaymentIsMadeOnce_data()
    {
        QTest::addColumn<bool>("refusedTaken");
        QTest::newRow("taken and answered") << false;
        QTest::newRow("taken, the node answering a refusal") << true;
    }
    void secondPaymentIsMadeOnce()
    {
        QFETCH(bool, refusedTaken);
        QStringList refusalToasts;
        const QString me = w.alice.walletAddress;
        QVERIFY(w.setFullNode({{"records", Json::array({{{"id", 101}, {"beneficiaryAddress", me.toStdString()},
                                                         {"ownerAddress", me.toStdString()},
                                                         {"applyType", "MUVO_TOVC"}, {"deviceProjectName", "TOVC"},
                                                         {"paidMuvo", 3 * kCoin}, {"requiredTovc", 10 * kCoin}}})}}));
        auto *fourth = openFourth(me);
        QVERIFY(fourth);
        fourth->changeSaltBoxSelected();   // no referrer
        const double fee = fourth->gasText().section(u' ', 0, 0).toDouble();
        const QString paidFrom = QString::number(fourth->balanceText().toDouble() - 10 - fee, 'f', 4);
        w.f.passwordEntries << CoreFixture::kPassword << CoreFixture::kPassword;
        if (refusedTaken) {
            w.f.chain.fault(u"/broadcast/mail/tx/v2"_s, u"refuse"_s, {{"times", 1}, {"taken", true}, {"message", "busy"}});
            fourth->nextAction();
            QTRY_VERIFY(!w.f.busy.isBusy());
            QVERIFY(AnswerWatch::waitForQuiet());
            QCOMPARE(w.navigator().current(), u"/applyFullNodeFour"_s);
            refusalToasts = w.f.notifier.toasts;
            w.f.notifier.toasts.clear();
        } else {
            fourth->nextAction();
            QVERIFY(w.waitForTop<ApplyFullNodeFifthController>(u"/applyFullNodeFifth"_s));
            w.navigator().back();
        }
        QCOMPARE(w.top<ApplyFullNodeFourthController>(), fourth);
        QVERIFY(AnswerWatch::waitForQuiet());
        QVERIFY(!fourth->isPaid());
        fourth->nextAction();
        const QString onItsWay = Translator::instance().translate(u"transaction_on_its_way"_s);
        QTRY_VERIFY(w.f.notifier.toasts.contains(onItsWay) || w.f.passwordPrompts > 1);
        QTRY_VERIFY(!w.f.busy.isBusy());
        QVERIFY(AnswerWatch::waitForQuiet());
        QCOMPARE(w.f.passwordPrompts, 1);
        QVERIFY(w.f.notifier.toasts.contains(onItsWay));
        QCOMPARE(w.navigator().current(), u"/applyFullNodeFour"_s);
        QCOMPARE(fourth->property("onItsWay"), QVariant(true));
        if (refusedTaken) {
            // The node's "no" was told as its word, never as nothing sent.
            const QString refused = Translator::instance().translate(u"node_refused_kept"_s, {u"busy"_s});
            QVERIFY2(refusalToasts.contains(refused), qPrintable(refusalToasts.join(u" | "_s)));
        }

        QVERIFY(w.settleWhenLookedUp(fourth));
        QTRY_VERIFY(fourth->isPaid());
        QCOMPARE(fateOf(w.newestHash(12)), qint64(WalletTransRecordEntity::Settled));   // closed as seen
        QCOMPARE(fourth->property("onItsWay"), QVariant(false));
        QTRY_COMPARE(fourth->balanceText(), paidFrom);
        QVERIFY(w.record(me).value("paidTovc", Json(0)) == Json(10 * kCoin));
        QCOMPARE(w.recordKinds(), QList<qint64>{12});
        w.f.passwordPrompts = 0;
    }

    // A second tap at step 2 after a first payment, decided by the chain's
    // word about the mail kept for the first, else by the node's answer to
    // that very mail sent again. Each row: the password prompts in all, the
    // heights taken on the first payment's counter, what the user is told
    // and whether the user was asked. A setup may go on with options: "+N"
    // moves the wallet's clock on N minutes just before the tap, "hidden"
    // has the explorer answer "not found" for the first payment (the node's
    // detail knows it only once settled), "down" has the explorer fail
    // instead, "untimed" makes the kept record's time text unreadable, "yes"
    // answers the question "pay again", "otherWallet" has another wallet of
    // the device tap, "refused" has the node refuse the next broadcast (not
    // as a mail it holds), "lagging" has the counter read one below the
    // chain's from then on, "slow" makes the balances answer after the
    // node's pool let the first mail go. Whatever the row, the tap
    // broadcasts only what it sent again ("resends": it sends the kept mail
    // again whatever the toast says) or paid anew.
    void mailVerdicts_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<int>("prompts");
        QTest::addColumn<int>("taken");
        QTest::addColumn<QString>("toastKey");   // empty: paid again (step 3)
        QTest::addColumn<int>("questions");
        const QString onItsWay = u"transaction_on_its_way"_s;
        const QString settled = u"transaction_already_settled"_s;
        const QString notThrough = u"transaction_settled_not_through"_s;
        QTest::newRow("on its way") << u"pending"_s << 1 << 1 << onItsWay << 0;
        QTest::newRow("on its way, explorer and node behind the counter: sent again, the node holds it")
            << u"lag resends"_s << 1 << 1 << onItsWay << 0;
        QTest::newRow("on its way, the network renamed meanwhile") << u"renamed"_s << 1 << 1 << onItsWay << 0;
        QTest::newRow("held in the node's pool: sent again, already known")
            << u"pool resends"_s << 1 << 1 << onItsWay << 0;
        QTest::newRow("held in the node's pool, the balances answering after it let the mail go")
            << u"pool slow resends"_s << 1 << 1 << onItsWay << 0;
        QTest::newRow("held in the node's pool, another wallet of the device taps: sent again in its name, "
                      "already known: followed")
            << u"pool otherWallet resends"_s << 1 << 1 << onItsWay << 0;
        QTest::newRow("held in the node's pool, another wallet of the device taps, the node refuses it: nothing set "
                      "aside, asked whether to pay from this wallet too, cancelled: one payment")
            << u"pool otherWallet refused resends"_s << 1 << 1 << QString() << 1;
        QTest::newRow("never reached the node: the kept mail sent again")
            << u"notTaken"_s << 1 << 1 << u"transaction_sent_again"_s << 0;
        QTest::newRow("never reached the node, sent again refused, the count one below it: asked to send one in its "
                      "place, paid again at its height")
            << u"notTaken refused resends yes"_s << 2 << 1 << QString() << 1;
        QTest::newRow("never reached the node, sent again refused, past the hour: asked to send one in its place, "
                      "cancelled")
            << u"notTaken refused resends +61"_s << 1 << 0 << QString() << 1;
        QTest::newRow("never reached the node, sent again refused, the counter read two below it: asked to send one "
                      "where the chain reads, cancelled")
            << u"notTaken refused resends lagging"_s << 1 << 0 << QString() << 1;
        QTest::newRow("another wallet's mail that never reached the node: sent again in its name")
            << u"notTaken otherWallet"_s << 1 << 1 << u"transaction_sent_again_from_wallet"_s << 0;
        QTest::newRow("another wallet's mail that never reached the node, sent again refused: nothing set aside, "
                      "asked whether to pay from this wallet too, cancelled")
            << u"notTaken otherWallet refused resends"_s << 1 << 0 << QString() << 1;
        QTest::newRow("another wallet's mail that never reached the node, sent again refused: asked, paid from this "
                      "wallet at its own counter's next height")
            << u"notTaken otherWallet refused resends yes"_s << 2 << 0 << QString() << 1;
        QTest::newRow("never reached the node, another beneficiary's payment took its height: set aside and told")
            << u"displaced"_s << 3 << 2 << QString() << 0;
        QTest::newRow("held in the node's pool, another beneficiary's payment took its height: set aside and told")
            << u"displaced held"_s << 3 << 2 << QString() << 0;
        QTest::newRow("never reached the node, another kept payment of the wallet shown at its height: the step "
                      "opened again sets it aside and tells which took its place; paid anew")
            << u"rivalTook"_s << 2 << 2 << QString() << 0;
        QTest::newRow("on its way past ten minutes, the explorer not finding it: sent again, the node holds it")
            << u"pending hidden resends +11"_s << 1 << 1 << onItsWay << 0;
        QTest::newRow("on its way past ten minutes, explorer and node behind the counter: sent again, the node holds it")
            << u"lag resends +11"_s << 1 << 1 << onItsWay << 0;
        QTest::newRow("on its way, the counter read below it and the explorer down: sent again, the node holds it")
            << u"pending down lagging resends"_s << 1 << 1 << onItsWay << 0;
        QTest::newRow("taken, explorer and node behind, the counter read one behind: sent again, the node holds it, "
                      "nothing asked")
            << u"lag lagging resends"_s << 1 << 1 << onItsWay << 0;
        QTest::newRow("on its way past the hour: asked, cancelled")
            << u"pending hidden resends +61"_s << 1 << 1 << QString() << 1;
        QTest::newRow("sent again late, past the hour since it was first sent: asked, cancelled")
            << u"resentLate hidden resends +15"_s << 1 << 1 << QString() << 1;
        QTest::newRow("sent again late, its signing time unreadable: asked, cancelled")
            << u"resentLate untimed hidden resends +15"_s << 1 << 1 << QString() << 1;
        QTest::newRow("the node drops it at every sending, past the hour: asked, cancelled")
            << u"dropped resends +61"_s << 1 << 0 << QString() << 1;
        QTest::newRow("no time noted: on its way, the hour counted from now")
            << u"noTime hidden resends +120"_s << 1 << 1 << onItsWay << 0;
        QTest::newRow("its height taken by another device, sent again refused, the count past it: asked, cancelled")
            << u"takenByAnother resends +11"_s << 1 << 1 << QString() << 1;
        QTest::newRow("its height taken by another device, past the hour: asked, paid again")
            << u"takenByAnother resends +61 yes"_s << 2 << 2 << QString() << 1;
        QTest::newRow("another wallet of the device paying the same application")
            << u"otherWallet"_s << 1 << 1 << onItsWay << 0;
        QTest::newRow("on its way, another wallet's record at the same height shown settled: sent again, held")
            << u"rivalOfAnotherWallet resends"_s << 1 << 1 << onItsWay << 0;
        QTest::newRow("a newer record settled lately, an older one on its way")
            << u"settledBesidePending"_s << 1 << 1 << onItsWay << 0;
        QTest::newRow("settled, event 1") << u"event:1"_s << 1 << 1 << settled << 0;
        QTest::newRow("settled, the counter read below it, the explorer not finding it: the node's detail knows it")
            << u"event:1 hidden lagging"_s << 1 << 1 << settled << 0;
        QTest::newRow("settled, event 0") << u"event:0"_s << 1 << 1 << notThrough << 0;
        QTest::newRow("settled, event 2") << u"event:2"_s << 1 << 1 << notThrough << 0;
        QTest::newRow("settled, event 3 (confirming)") << u"event:3"_s << 1 << 1 << notThrough << 0;
        QTest::newRow("settled, event null") << u"event:null"_s << 1 << 1 << notThrough << 0;
        QTest::newRow("settled, no event") << u"event:absent"_s << 1 << 1 << notThrough << 0;
        QTest::newRow("settled, event failed on every reading") << u"event:4"_s << 2 << 2 << QString() << 0;
        QTest::newRow("settled, status failed on every reading") << u"status:3"_s << 2 << 2 << QString() << 0;
        QTest::newRow("settled without a height, long ago: counts from when it was first seen")
            << u"noHeight"_s << 1 << 1 << settled << 0;
        QTest::newRow("settled long ago, the record lacking it: asked, cancelled")
            << u"longAgo"_s << 1 << 1 << QString() << 1;
        QTest::newRow("settled long ago, the explorer not finding it: asked as settled, cancelled")
            << u"longAgo hidden +61"_s << 1 << 1 << QString() << 1;
        QTest::newRow("settled long ago, the explorer down: asked as settled, cancelled")
            << u"longAgo down +61"_s << 1 << 1 << QString() << 1;
    }
    void mailVerdicts()
    {
        QFETCH(QString, setup);
        QFETCH(int, prompts);
        QFETCH(int, taken);
        QFETCH(QString, toastKey);
        QFETCH(int, questions);
        const QStringList options = setup.split(u' ');
        const QString kind = options.first();
        const auto minutes = [&] {
            for (const QString &option : options)
                if (option.startsWith(u'+'))
                    return option.mid(1).toLongLong();
            return qint64(0);
        }();
        const bool settles = kind.startsWith(u"event:"_s) || kind.startsWith(u"status:"_s) || kind == u"noHeight"_s
                             || kind == u"longAgo"_s;
        const Json aliceCounter{{"instance", 4}, {"address", w.alice.walletAddress.toStdString()}, {"token", 40}};
        // A count to read below; a first payment's height above every token's next.
        if (options.contains(u"lagging"_s) || kind == u"rivalTook"_s)
            QVERIFY(!w.f.chain.admin(u"/admin/counter"_s, {{"instance", 4}, {"address", w.alice.walletAddress.toStdString()},
                                                           {"token", 40}, {"by", 1}}).is_null());
        if (kind == u"renamed"_s)
            QVERIFY(w.useOwnNetwork(u"Devchain"_s));
        if (kind == u"pool"_s)   // the node holds the first mail 3 s (another wallet opening: 8 s) before it counts it
            QVERIFY(!w.f.chain.admin(u"/admin/pool"_s, {{"ms", options.contains(u"otherWallet"_s) ? 8000 : 3000},
                                                        {"times", 1}}).is_null());
        if (kind == u"dropped"_s)   // and forgets every mail after 0.3 s
            QVERIFY(!w.f.chain.admin(u"/admin/pool"_s, {{"ms", 300}, {"drop", true}}).is_null());
        const bool held = options.contains(u"held"_s);
        constexpr int kHeldMs = 8000;
        QElapsedTimer sinceHeld;
        if (held) {   // the node answers the first mail and holds it uncounted
            QVERIFY(!w.f.chain.admin(u"/admin/pool"_s, {{"ms", kHeldMs}, {"times", 1}}).is_null());
            sinceHeld.start();
        }
        const qint64 before = w.counter(4, 40);   // FNC is current: the first payment counts on its token
        auto *second = openSecond();
        QVERIFY(second);
        if (kind == u"notTaken"_s || kind == u"takenByAnother"_s || kind == u"resentLate"_s || kind == u"rivalTook"_s
            || (kind == u"displaced"_s && !held)) {
            QVERIFY(payLost(second));
        } else {
            if (kind == u"lag"_s || kind == u"rivalOfAnotherWallet"_s)
                QVERIFY(w.lag(20));
            w.f.passwordEntries << CoreFixture::kPassword;
            second->nextAction();
            QVERIFY(w.waitForTop<ApplyFullNodeThirdController>(u"/applyFullNodeThird"_s));
            w.navigator().back();
            // The step follows it, and has found it pending, before the chain settles it.
            QVERIFY(AnswerWatch::waitForQuiet());
        }
        const QString earlier = w.newestHash(6);
        QString displacedBy;
        if (kind == u"displaced"_s) {
            // The wallet pays for a friend's application meanwhile: the mail
            // reads the same counter and is signed at the kept mail's height.
            QVERIFY(paySecond(102, w.bobAddress));
            displacedBy = w.newestHash(6);
            QVERIFY(displacedBy != earlier);
            second = openSecond();   // back to the application's own step 2
            QVERIFY(second);
            if (held) {
                // The pool's time is up at the next request after it: the
                // held mail meets its height taken.
                QTest::qWait(int(std::max<qint64>(0, kHeldMs + 200 - sinceHeld.elapsed())));
                QVERIFY(w.counter(4, 40) >= 0);
                QCOMPARE(w.f.chain.admin(u"/admin/pool"_s, {{"ms", 0}}).value("held", -1), 0);
            }
            QVERIFY(w.settle());
        }
        if (settles) {
            QVERIFY(w.settle());
            w.record(w.alice.walletAddress);   // the service takes the payment in, and then loses it
            QVERIFY(recordLacksFirstPayment());
        }
        // What the explorer says of it (after the fixture above, which drops such changes).
        if (kind.startsWith(u"event:"_s)) {
            const QString value = kind.mid(6);
            QVERIFY(value == u"absent"_s ? w.overrideRow(earlier, Json::object(), {"eventStatus"})
                                         : w.overrideRow(earlier, {{"eventStatus", value == u"null"_s ? Json() : Json(value.toInt())}}));
        }
        if (kind.startsWith(u"status:"_s))
            QVERIFY(w.overrideRow(earlier, {{"status", kind.mid(7).toInt()}}));
        if (kind == u"noHeight"_s)
            QVERIFY(w.overrideRow(earlier, Json::object(), {"blockHeight"}));
        if (kind == u"noHeight"_s || kind == u"longAgo"_s)
            QVERIFY(!w.f.chain.admin(u"/admin/advance"_s, {{"blocks", 100}}).is_null());
        if (kind == u"takenByAnother"_s)
            QVERIFY(!w.f.chain.admin(u"/admin/counter"_s, {{"instance", 4}, {"address", w.alice.walletAddress.toStdString()},
                                                           {"token", 40}, {"by", 1}}).is_null());
        if (options.contains(u"untimed"_s)) {
            // Its time text unreadable: the column alone tells when it was first sent.
            auto kept = DBUtil::instance().findTransRecordByHash(earlier);
            QVERIFY(kept && kept->has_value());
            WalletTransRecordEntity record = **kept;
            QVERIFY(record.sentAtMs > 0);
            record.txTime = u"soon"_s;
            QVERIFY(DBUtil::instance().putOneTransRecordEntity(record).ok());
        }
        if (kind == u"resentLate"_s) {
            // Sent again fifty minutes after it was signed (the wallet was closed).
            w.f.clock.advance(50 * 60 * 1000);
            second->nextAction();
            QTRY_VERIFY(w.f.notifier.toasts.contains(Translator::instance().translate(u"transaction_sent_again"_s)));
            QTRY_VERIFY(!w.f.busy.isBusy());
        }
        if (kind == u"noTime"_s) {
            auto kept = DBUtil::instance().findTransRecordByHash(earlier);
            QVERIFY(kept && kept->has_value());
            WalletTransRecordEntity record = **kept;
            record.sentAtMs = 0;
            record.txTime = u"soon"_s;
            QVERIFY(DBUtil::instance().putOneTransRecordEntity(record).ok());
        }
        if (options.contains(u"lagging"_s) && kind != u"notTaken"_s) {
            // The step opened again looks at it: no count sets it aside.
            second = openSecond();
            QVERIFY(second);
            QVERIFY(AnswerWatch::waitForQuiet());
            QVERIFY(fateOf(earlier) != qint64(WalletTransRecordEntity::Void));
        }
        if (kind == u"renamed"_s)
            QVERIFY(FullNodeWorld::renameActiveNetwork(u"Devchain (mine)"_s));
        if (options.contains(u"otherWallet"_s)) {
            // Another wallet of this device opens the same application's
            // step 2; a kept mail the chain never took is named as that
            // wallet's on the step.
            const CreateWalletEntity bob = w.f.addWallet({.name = u"Bob"_s, .words = FullNodeWorld::kBobWords});
            if (options.contains(u"refused"_s)) {
                // Bob pays at his own counter's next height, past the kept one.
                QVERIFY(FullNodeWorld::fund(bob.walletAddress, w.f.chain));
                const auto kept = DBUtil::instance().findTransRecordByHash(earlier);
                QVERIFY(kept && kept->has_value());
                const Json moved = w.f.chain.admin(u"/admin/counter"_s, {{"instance", 4}, {"address", bob.walletAddress.toStdString()},
                                                                        {"token", 40}, {"height", (*kept)->height}});
                if (moved.is_null())   // past it already
                    QVERIFY(!w.f.chain.admin(u"/admin/counter"_s, {{"instance", 4}, {"address", bob.walletAddress.toStdString()},
                                                                    {"token", 40}, {"by", 1}}).is_null());
            }
            second = openSecond(101, w.alice.walletAddress);
            QVERIFY(second);
            QVERIFY(AnswerWatch::waitForQuiet());
            // (The pool lets the mail go a moment later: named or not, by then.)
            if (kind != u"pool"_s)
                QTRY_COMPARE(second->property("waitingWallet").toString(), kind == u"notTaken"_s ? u"Alice"_s : QString());
        }
        if (kind == u"rivalOfAnotherWallet"_s) {
            // Another wallet of the device kept a mail for the application at
            // the same height number, on its own counter; the chain shows it.
            const CreateWalletEntity bob =
                    w.f.addWallet({.name = u"Bob"_s, .words = FullNodeWorld::kBobWords, .select = false});
            auto kept = DBUtil::instance().findTransRecordByHash(earlier);
            QVERIFY(kept && kept->has_value());
            WalletTransRecordEntity rival = **kept;
            rival.id = kAutoIncrementId;
            rival.walletAddress = bob.walletAddress;
            rival.hash = u"0x71ba1"_s + QString(59, u'2');
            rival.mail = u"{}"_s;
            QVERIFY(DBUtil::instance().putOneTransRecordEntity(rival).ok());
            const Json row{{"hash", rival.hash.toStdString()}, {"status", 1}, {"eventStatus", 1}, {"instance", 4},
                           {"token", 40}, {"blockHeight", 1}, {"fromAddress", bob.walletAddress.toStdString()}};
            QVERIFY(!w.f.chain.admin(u"/admin/fixture"_s, {{"transfers", Json::array({row})}}).is_null());
            QVERIFY(!w.f.chain.admin(u"/admin/counter"_s, {{"instance", 4}, {"address", bob.walletAddress.toStdString()},
                                                           {"token", 40}, {"by", rival.height}}).is_null());
        }
        if (kind == u"rivalTook"_s) {
            // A kept payment of the wallet for a friend's application, on the
            // same counter, took the kept mail's height; the chain shows it.
            auto kept = DBUtil::instance().findTransRecordByHash(earlier);
            QVERIFY(kept && kept->has_value());
            WalletTransRecordEntity rival = **kept;
            rival.id = kAutoIncrementId;
            rival.subject = RepeatGuard::textOf(FullNodePayment::forBeneficiary(w.bobAddress, u"TOVC"_s));
            rival.hash = u"0x7a4e"_s + QString(60, u'6');
            rival.mail = u"{}"_s;
            QVERIFY(DBUtil::instance().putOneTransRecordEntity(rival).ok());
            displacedBy = rival.hash;
            const Json row{{"hash", rival.hash.toStdString()}, {"status", 1}, {"eventStatus", 1}, {"instance", 4},
                           {"token", 40}, {"blockHeight", 1}, {"fromAddress", w.alice.walletAddress.toStdString()}};
            QVERIFY(!w.f.chain.admin(u"/admin/fixture"_s, {{"transfers", Json::array({row})}}).is_null());
            QVERIFY(!w.f.chain.admin(u"/admin/counter"_s, {{"instance", 4}, {"address", w.alice.walletAddress.toStdString()},
                                                           {"token", 40}, {"by", 1}}).is_null());
            second = openSecond();   // the step opened again looks at it
            QVERIFY(second);
        }
        if (kind == u"settledBesidePending"_s) {
            // A newer mail of the subject, settled a block ago.
            auto kept = DBUtil::instance().findTransRecordByHash(earlier);
            QVERIFY(kept && kept->has_value());
            WalletTransRecordEntity newer = **kept;
            newer.id = kAutoIncrementId;   // a row of its own, after the older one
            newer.hash = u"0x5e771ed"_s + QString(57, u'1');
            newer.fate = WalletTransRecordEntity::Settled;
            newer.settledHeight = w.f.chain.adminGet(u"/admin/state"_s).value("blockHeight", qint64(0));
            QVERIFY(newer.settledHeight > 0);
            QVERIFY(DBUtil::instance().putOneTransRecordEntity(newer).ok());
        }
        if (options.contains(u"hidden"_s))
            w.f.chain.fault(u"/api/v1/tx/detail"_s, u"refuse"_s, {{"message", "transaction not found"}});
        if (options.contains(u"down"_s))
            w.f.chain.fault(u"/api/v1/tx/detail"_s, u"http500"_s);
        if (kind == u"dropped"_s) {
            // Gone from the node before the tap: sent again, it is held (and dropped) anew.
            QTest::qWait(400);
            QCOMPARE(w.counter(4, 40), before);
            const Json pool = w.f.chain.admin(u"/admin/pool"_s, {{"ms", 300}, {"drop", true}});
            QCOMPARE(pool.value("held", -1), 0);
        }
        w.f.clock.advance(minutes * 60 * 1000);
        QVERIFY(AnswerWatch::waitForQuiet());
        second->initData();
        QVERIFY(AnswerWatch::waitForQuiet());
        if (kind == u"displaced"_s || kind == u"rivalTook"_s) {
            // The chain shows the friend's payment at its height: it can never
            // land, and the step says which payment took its place.
            const QString told = Translator::instance().translate(u"transaction_height_taken_by"_s, {earlier, displacedBy});
            QTRY_VERIFY2(w.f.notifier.toasts.contains(told), qPrintable(w.f.notifier.toasts.join(u" | "_s)));
            QCOMPARE(fateOf(earlier), qint64(WalletTransRecordEntity::Void));
            QVERIFY(!second->onItsWay());
            QVERIFY(!second->waitsToBeSent());
        }
        // Nothing showed it settled (the step opened again before the fault may have).
        if ((options.contains(u"hidden"_s) || options.contains(u"down"_s)) && !options.contains(u"lagging"_s))
            QCOMPARE(fateOf(earlier), qint64(WalletTransRecordEntity::Open));
        const qint64 keptHeight = [&] {
            const auto kept = DBUtil::instance().findTransRecordByHash(earlier);
            return kept && kept->has_value() ? (*kept)->height : qint64(-1);
        }();
        w.f.notifier.toasts.clear();
        w.f.failureDialogs.clear();
        w.f.passwordEntries << CoreFixture::kPassword;
        if (options.contains(u"yes"_s))
            w.f.retryAnswers << true;
        const int promptsBefore = w.f.passwordPrompts;
        if (kind == u"pool"_s) {
            // Held still: the tap meets the node's "already known". No mail
            // after this one is held.
            const Json pool = w.f.chain.admin(u"/admin/pool"_s, {{"ms", 0}});
            QVERIFY2(pool.value("held", 0) == 1, "the pool let the first mail go before the tap");
        }
        if (options.contains(u"slow"_s))
            w.f.chain.fault(u"/api/v1/getUsedTokenBalanceDetail"_s, u"delay"_s, {{"delayMs", 3500}, {"times", 1}});
        if (options.contains(u"refused"_s))
            w.f.chain.fault(u"/broadcast/mail/tx/v2"_s, u"refuse"_s, {{"message", "the node is busy"}, {"times", 1}});
        if (options.contains(u"lagging"_s) || options.contains(u"once"_s)) {
            // The tap's first read of the counter is one behind; every read, unless "once".
            Json lag = aliceCounter;
            lag.update({{"behind", 1}, {"reads", options.contains(u"once"_s) ? 1 : -1}});
            QVERIFY(!w.f.chain.admin(u"/admin/counter-lag"_s, lag).is_null());
        }
        w.f.chain.clearRequests();   // the chain keeps its last few hundred requests only
        second->nextAction();
        // Another wallet's mail is named as that wallet's.
        const QVariantList toastArgs = toastKey == u"transaction_sent_again_from_wallet"_s
                                               ? QVariantList{u"Alice"_s, u"Alice"_s}
                                               : QVariantList{};
        if (toastKey.isEmpty() && (questions == 0 || options.contains(u"yes"_s))) {
            QVERIFY2(w.waitForTop<ApplyFullNodeThirdController>(u"/applyFullNodeThird"_s),
                     qPrintable(w.f.notifier.toasts.join(u" | "_s)));
        } else {
            if (!toastKey.isEmpty())
                QTRY_VERIFY2(w.f.notifier.toasts.contains(Translator::instance().translate(toastKey, toastArgs)),
                             qPrintable(w.f.notifier.toasts.join(u" | "_s)));
            QTRY_VERIFY(!w.f.busy.isBusy());
            QVERIFY(AnswerWatch::waitForQuiet());
            QCOMPARE(w.navigator().current(), u"/applyFullNodeSecond"_s);
        }
        if (options.contains(u"lagging"_s)) {
            Json off = aliceCounter;
            off["behind"] = 0;
            QVERIFY(!w.f.chain.admin(u"/admin/counter-lag"_s, off).is_null());
        }
        QCOMPARE(w.f.passwordPrompts, prompts);
        QCOMPARE(w.f.failureDialogs.size(), questions);
        if (questions > 0) {
            // It names the mail, the wallet that signed it, and how long ago
            // it was first sent or settled; a refusal says what the count read.
            const FailureDialog asked = w.f.failureDialogs.first();
            const bool refused = options.contains(u"refused"_s);
            QCOMPARE(asked.message, settles ? u"repeat_question_settled"_s
                                    : setup.startsWith(u"takenByAnother"_s) ? u"repeat_question_place_taken"_s
                                    : refused && options.contains(u"otherWallet"_s) ? u"repeat_question_pay_twice"_s
                                    : refused && options.contains(u"lagging"_s)     ? u"repeat_question_reads_below"_s
                                    : refused ? u"repeat_question_in_its_place"_s
                                              : u"repeat_question_on_its_way"_s);
            QCOMPARE(asked.messageArgs.value(0).toString(), earlier);
            QCOMPARE(asked.messageArgs.value(1).toString(), u"Alice"_s);
            if (!settles && (!refused || minutes >= 60) && (minutes >= 60 || !setup.startsWith(u"takenByAnother"_s)))
                QCOMPARE(asked.messageArgs.value(2).toString(), TimeUtil::largestUnit(3600));
        }
        if (kind == u"lag"_s && options.contains(u"lagging"_s))
            QCOMPARE(fateOf(earlier), qint64(WalletTransRecordEntity::Open));   // the chain holds it
        if (kind == u"rivalTook"_s)   // set aside when the step opened: never sent again
            QCOMPARE(fateOf(earlier), qint64(WalletTransRecordEntity::Void));
        if (kind.startsWith(u"event:"_s)) {
            // Paid only where it went through; otherwise the record, which lacks it, tells.
            QCOMPARE(second->isPaid(), kind == u"event:1"_s);
        }
        // A mail on its way is followed, never sent again; one not taken goes
        // again once, as it was signed; a new payment is one mail.
        const int sentAgain = toastKey.startsWith(u"transaction_sent_again"_s) || options.contains(u"resends"_s) ? 1 : 0;
        QCOMPARE(w.f.chain.asked(u"/broadcast/mail/tx/v2"_s), w.f.passwordPrompts - promptsBefore + sentAgain);
        if (options.contains(u"refused"_s) && options.contains(u"otherWallet"_s)) {
            // Another wallet's kept mail refused is no word of the chain: it
            // stands. A new mail comes only on the user's yes, at the
            // sender's own counter's next height.
            const QList<Json> bodies = w.f.broadcastBodies();
            QCOMPARE(bodies.size(), options.contains(u"yes"_s) ? 2 : 1);
            QCOMPARE(QString::fromStdString(bodies.first().value("hash", std::string())), earlier);
            if (options.contains(u"yes"_s)) {
                QCOMPARE(QString::fromStdString(bodies.last().value("from", std::string())),
                         Session::instance()->walletAddress());
                QVERIFY(bodies.last().value("txHeight", qint64(0)) > keptHeight);
            }
            QCOMPARE(fateOf(earlier), qint64(WalletTransRecordEntity::Open));
        } else if (options.contains(u"refused"_s) && options.contains(u"yes"_s)) {
            // The new mail took the kept one's height, whatever the counter
            // read; the kept one stands until the chain shows the new one
            // there (the counter read after the broadcast may show it at
            // once), and is never sent again.
            const QList<Json> bodies = w.f.broadcastBodies();
            QCOMPARE(bodies.size(), 2);
            QCOMPARE(QString::fromStdString(bodies.first().value("hash", std::string())), earlier);
            const QString paid = QString::fromStdString(bodies.last().value("hash", std::string()));
            QVERIFY(paid != earlier);
            QCOMPARE(bodies.last().value("txHeight", qint64(0)), keptHeight);
            QVERIFY(fateOf(earlier) != qint64(WalletTransRecordEntity::Settled));
            w.navigator().back();   // step 2 follows the new one
            QVERIFY(AnswerWatch::waitForQuiet());
            QVERIFY(lookUpSet(w.f.clock, second));
            QVERIFY(w.settle());
            w.f.clock.advance(PendingPolling::kPollDelayMs);
            QTRY_COMPARE(fateOf(paid), qint64(WalletTransRecordEntity::Settled));
            QCOMPARE(fateOf(earlier), qint64(WalletTransRecordEntity::Void));
        }
        // The chain counts a mail its pool held once its time is up.
        QTRY_COMPARE_WITH_TIMEOUT(w.counter(4, 40) - before, qint64(taken), 10000);
        w.f.chain.clearFaults();
        w.f.retryAnswers.clear();
        w.f.passwordPrompts = 0;
    }

    // Steps 2 and 4: a payment that never reached the node, its kept mail
    // sent again at the tap; the node takes it and answers no, nobody shows
    // it yet, and the count read after it lags one below it (asked to pay again in its place) or
    // two below (asked to pay again where the chain reads). The user says
    // "Pay again"; the counter catches up before the look that follows the
    // answer (nothing is signed: the earlier payment is followed) or only
    // after it (the new mail is signed at the very height the question
    // named, and refused there: the earlier one holds it). Either way the
    // chain takes one payment.
    void payAgainOnARefusalPaysOnce_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("readsBelow");   // the count read two below the kept mail, not one
        QTest::addColumn<int>("lagReads");      // 1: the question's read lags; 2: the look's after the answer too
        for (const int step : {2, 4}) {
            for (const bool readsBelow : {false, true}) {
                for (const int lagReads : {1, 2}) {
                    const QString name = u"step %1, %2, caught up %3"_s.arg(step).arg(
                            readsBelow ? u"the count two below: where the chain reads"_s : u"the count one below: in its place"_s,
                            lagReads == 1 ? u"before the look after the answer"_s : u"once the new mail was signed"_s);
                    QTest::newRow(qPrintable(name)) << step << readsBelow << lagReads;
                }
            }
        }
    }
    void payAgainOnARefusalPaysOnce()
    {
        QFETCH(int, step);
        QFETCH(bool, readsBelow);
        QFETCH(int, lagReads);
        const QString me = w.alice.walletAddress;
        const qint64 token = step == 2 ? 40 : 1;
        const Json counter{{"instance", 4}, {"address", me.toStdString()}, {"token", token}};
        if (readsBelow) {   // the height below the kept one taken by another device
            Json by = counter;
            by["by"] = 1;
            QVERIFY(!w.f.chain.admin(u"/admin/counter"_s, by).is_null());
        }
        const qint64 before = w.counter(4, token);
        std::function<void()> tap;
        QString route;
        if (step == 2) {
            auto *second = openSecond();
            QVERIFY(second);
            QVERIFY(payLost(second));
            tap = [second] { second->nextAction(); };
            route = u"/applyFullNodeSecond"_s;
        } else {
            QVERIFY(w.setApplications(Json::array({w.application(me, 101, u"MUVO_TOVC"_s, u"TOVC"_s)})));
            auto *fourth = openFourth(me);
            QVERIFY(fourth);
            fourth->changeSaltBoxSelected();   // no referrer
            QVERIFY(payLost(fourth));
            tap = [fourth] { fourth->nextAction(); };
            route = u"/applyFullNodeFour"_s;
        }
        const QString kept = w.newestHash(step == 2 ? 6 : 12);
        const auto record = DBUtil::instance().findTransRecordByHash(kept);
        QVERIFY(record && record->has_value());
        const qint64 keptHeight = (*record)->height;
        QCOMPARE(keptHeight, before + 1);
        QCOMPARE(w.counter(4, token), before);   // it never reached the node
        const qint64 named = readsBelow ? keptHeight - 1 : keptHeight;

        // Sent again, the node takes it and answers no; nobody shows it for
        // a while, and the counter's reads lag below it.
        QVERIFY(w.lag(20));
        w.f.chain.fault(u"/broadcast/mail/tx/v2"_s, u"refuse"_s,
                        {{"times", 1}, {"taken", true}, {"message", "the node is busy"}});
        Json lag = counter;
        lag.update({{"behind", readsBelow ? 2 : 1}, {"reads", lagReads}});
        QVERIFY(!w.f.chain.admin(u"/admin/counter-lag"_s, lag).is_null());
        w.f.notifier.toasts.clear();
        w.f.failureDialogs.clear();
        w.f.passwordPrompts = 0;
        w.f.chain.clearRequests();
        w.f.retryAnswers << true;
        w.f.passwordEntries << CoreFixture::kPassword;
        tap();
        // The trip ends on the earlier one's word: followed, or holding its place.
        const QString ended = lagReads == 1
                                      ? Translator::instance().translate(u"transaction_on_its_way"_s)
                                      : Translator::instance().translate(u"transaction_kept_height_taken"_s, {kept});
        QTRY_VERIFY2_WITH_TIMEOUT(w.f.notifier.toasts.contains(ended), qPrintable(w.f.notifier.toasts.join(u" | "_s)),
                                  15000);
        QTRY_VERIFY(!w.f.busy.isBusy());
        QVERIFY(AnswerWatch::waitForQuiet());
        QCOMPARE(w.f.failureDialogs.size(), 1);
        const FailureDialog asked = w.f.failureDialogs.first();
        QCOMPARE(asked.message, readsBelow ? u"repeat_question_reads_below"_s : u"repeat_question_in_its_place"_s);
        QCOMPARE(asked.messageArgs.value(0).toString(), kept);
        QCOMPARE(asked.messageArgs.value(1).toString(), u"Alice"_s);

        // The kept mail went again as signed; anything signed after the
        // answer is at the height the question named, never where the
        // counter reads afterwards.
        const QList<Json> bodies = w.f.broadcastBodies();
        QVERIFY(!bodies.isEmpty());
        QCOMPARE(QString::fromStdString(bodies.first().value("hash", std::string())), kept);
        for (qsizetype i = 1; i < bodies.size(); ++i)
            QCOMPARE(bodies.at(i).value("txHeight", qint64(0)), named);
        if (lagReads == 1) {
            // The look after the answer reads the earlier one counted: followed.
            QCOMPARE(bodies.size(), 1);
            QCOMPARE(w.f.passwordPrompts, 0);
        } else {
            // Signed as asked, and refused there: the earlier one holds its place.
            QCOMPARE(bodies.size(), 2);
            QCOMPARE(w.f.passwordPrompts, 1);
        }
        QCOMPARE(w.navigator().current(), route);
        QVERIFY(fateOf(kept) != qint64(WalletTransRecordEntity::Void));

        // One payment: the kept one.
        QVERIFY(w.settle());
        QCOMPARE(w.counter(4, token), keptHeight);
        const Json paid = w.record(me);
        if (step == 2)
            QVERIFY2(paid.value("paidMuvo", Json(0)) == Json(3 * kCoin), paid.dump().c_str());
        else
            QVERIFY2(paid.value("paidTovc", Json(0)) == Json(10 * kCoin), paid.dump().c_str());
        w.f.retryAnswers.clear();
        w.f.passwordEntries.clear();
        w.f.passwordPrompts = 0;
    }

    // The chain started afresh (the counter back at 0) under a kept step-2
    // mail the earlier chain never took, more than one height up. A count
    // that far below is what a chain started afresh shows, and what a node
    // behind a load balancer shows too: the step sets nothing aside when it
    // opens, and the tap sends the kept mail again. The node refuses it (its
    // height is not the next): the user is asked, naming it, whether to pay
    // where the chain reads; paying again asks one password and pays at the
    // new chain's next height, and the kept mail, which nobody showed, still
    // stands. The height between was taken by another device, by the
    // wallet's own payment for another application, or by the wallet's own
    // transfer: none of them changes the question.
    void restartedChainBelowAGap_data()
    {
        QTest::addColumn<QString>("between");
        QTest::newRow("the height between taken by another device") << u"another device"_s;
        QTest::newRow("the height between taken by the wallet's own payment") << u"own payment"_s;
        QTest::newRow("the height between taken by the wallet's own transfer") << u"own transfer"_s;
    }
    void restartedChainBelowAGap()
    {
        QFETCH(QString, between);
        const QString a = w.alice.walletAddress;
        const auto keptRecord = [](const QString &hash) {
            const auto kept = DBUtil::instance().findTransRecordByHash(hash);
            return kept && kept->has_value() ? **kept : WalletTransRecordEntity();
        };
        QVERIFY(w.restartChain({a}));   // the counter at 0: the heights below are known
        QString below;
        if (between == u"own payment"_s) {
            QVERIFY(paySecond(101, w.bobAddress));   // for a friend: another subject on the counter
            below = w.newestHash(6);
            QVERIFY(w.settle());
            QVERIFY(AnswerWatch::waitForQuiet());
            QCOMPARE(keptRecord(below).height, qint64(1));
        } else {
            QVERIFY(!w.f.chain.admin(u"/admin/counter"_s, {{"instance", 4}, {"address", a.toStdString()},
                                                          {"token", 40}, {"by", 1}}).is_null());
        }
        auto *second = openSecond();
        QVERIFY(second);
        QVERIFY(payLost(second));
        const QString kept = w.newestHash(6);
        QVERIFY(kept != below);
        QCOMPARE(keptRecord(kept).height, qint64(2));
        if (between == u"own transfer"_s) {
            // The transfer that took height 1, as the send road keeps one.
            WalletTransRecordEntity transfer = keptRecord(kept);
            transfer.id = kAutoIncrementId;
            transfer.tansType = 1;
            transfer.subject.clear();
            transfer.hash = u"0x7a45fe2"_s + QString(57, u'4');
            transfer.height = 1;
            QVERIFY(DBUtil::instance().putOneTransRecordEntity(transfer).ok());
            below = transfer.hash;
        }

        QVERIFY(w.restartChain({a}));
        QCOMPARE(w.counter(4, 40), qint64(0));
        w.f.notifier.toasts.clear();
        w.f.passwordPrompts = 0;
        w.f.chain.clearRequests();
        second = openSecond();
        QVERIFY(second);
        QVERIFY(AnswerWatch::waitForQuiet());
        QCOMPARE(fateOf(kept), qint64(WalletTransRecordEntity::Open));

        QCOMPARE(w.f.failureDialogs.size(), 0);
        tapAndPayAgain(second);
        QVERIFY2(w.waitForTop<ApplyFullNodeThirdController>(u"/applyFullNodeThird"_s),
                 qPrintable(w.f.notifier.toasts.join(u" | "_s)));
        QCOMPARE(w.f.failureDialogs.size(), 1);
        QCOMPARE(w.f.failureDialogs.first().message, u"repeat_question_reads_below"_s);
        QCOMPARE(w.f.failureDialogs.first().messageArgs.value(0).toString(), kept);
        QCOMPARE(w.f.passwordPrompts, 1);
        // The kept mail went again as signed; the new one where the chain reads.
        const QList<Json> bodies = w.f.broadcastBodies();
        QCOMPARE(bodies.size(), 2);
        QCOMPARE(QString::fromStdString(bodies.first().value("hash", std::string())), kept);
        QCOMPARE(bodies.last().value("txHeight", qint64(0)), qint64(1));
        QTRY_COMPARE_WITH_TIMEOUT(w.counter(4, 40), qint64(1), 10000);
        // Nothing the chain said ends the kept mail: it stands.
        QCOMPARE(fateOf(kept), qint64(WalletTransRecordEntity::Open));
        if (between == u"own payment"_s) {
            // The chain shows the new payment at the height of the friend's:
            // the friend's step, opened, sets that one aside and says which took it.
            const QString paid = QString::fromStdString(bodies.last().value("hash", std::string()));
            w.f.notifier.toasts.clear();
            QVERIFY(openSecond(101, w.bobAddress));
            QVERIFY(AnswerWatch::waitForQuiet());
            QTRY_COMPARE(fateOf(below), qint64(WalletTransRecordEntity::Void));
            const QString told = Translator::instance().translate(u"transaction_height_taken_by"_s, {below, paid});
            QVERIFY2(w.f.notifier.toasts.contains(told), qPrintable(w.f.notifier.toasts.join(u" | "_s)));
        }
        w.f.passwordPrompts = 0;
        w.f.failureDialogs.clear();
    }

    // A kept mail the node holds in its pool, which nobody shows, is on its
    // way (each tap sends it again, and the node answers it holds it);
    // where its first sending is not noted, or noted later than the
    // wallet's clock, the hour counts from the first look, and a tap after
    // it asks (a no pays nothing).
    void onItsWayAsksAnHourAfterTheFirstLook_data()
    {
        QTest::addColumn<bool>("ahead");   // false: no time noted
        QTest::newRow("first sent a day ahead of the clock") << true;
        QTest::newRow("no time noted") << false;
    }
    void onItsWayAsksAnHourAfterTheFirstLook()
    {
        QFETCH(bool, ahead);
        auto *second = openSecond();
        QVERIFY(second);
        QVERIFY(payLost(second));
        const QString earlier = w.newestHash(6);
        auto kept = DBUtil::instance().findTransRecordByHash(earlier);
        QVERIFY(kept && kept->has_value());
        // It reaches the node now, which holds it for longer than the test.
        QVERIFY(!w.f.chain.admin(u"/admin/pool"_s, {{"ms", 3 * 3600 * 1000}, {"times", 1}}).is_null());
        const auto poolOff = qScopeGuard([this] { w.f.chain.admin(u"/admin/pool"_s, {{"ms", 0}, {"drop", true}}); });
        auto held = Apis::broadcastMailTx((*kept)->broadcastInstance, (*kept)->mail);
        QTRY_VERIFY_WITH_TIMEOUT(held.isFinished(), 10000);
        QVERIFY(held.result().ok());
        WalletTransRecordEntity record = **kept;
        const qint64 dayAhead = w.f.clock.now().toMSecsSinceEpoch() + 24 * 3600 * 1000;
        record.sentAtMs = ahead ? dayAhead : 0;
        record.txTime = ahead ? TimeUtil::covertTimeStampToStr(dayAhead) : u"soon"_s;
        QVERIFY(DBUtil::instance().putOneTransRecordEntity(record).ok());
        second->initData();
        QVERIFY(AnswerWatch::waitForQuiet());
        w.f.passwordPrompts = 0;
        w.f.failureDialogs.clear();
        w.f.chain.clearRequests();

        for (int tap = 1; tap <= 2; ++tap) {
            if (tap == 2)
                w.f.clock.advance(61 * 60 * 1000);
            w.f.notifier.toasts.clear();
            second->nextAction();
            if (tap == 1)
                QTRY_VERIFY2(w.f.notifier.toasts.contains(Translator::instance().translate(u"transaction_on_its_way"_s)),
                             qPrintable(w.f.notifier.toasts.join(u" | "_s)));
            QTRY_VERIFY(!w.f.busy.isBusy());
            QVERIFY(AnswerWatch::waitForQuiet());
            QCOMPARE(w.navigator().current(), u"/applyFullNodeSecond"_s);
        }
        QCOMPARE(w.f.failureDialogs.size(), 1);
        QCOMPARE(w.f.failureDialogs.first().message, u"repeat_question_on_its_way"_s);
        QCOMPARE(w.f.failureDialogs.first().messageArgs.value(0).toString(), earlier);
        QCOMPARE(w.f.failureDialogs.first().messageArgs.value(1).toString(), u"Alice"_s);
        QCOMPARE(w.f.failureDialogs.first().messageArgs.value(2).toString(), TimeUtil::largestUnit(3600));
        QCOMPARE(w.f.passwordPrompts, 0);
        QCOMPARE(w.f.chain.asked(u"/broadcast/mail/tx/v2"_s), 2);   // the kept mail, at each tap
    }

    // A local record kept before records held their mail: the explorer's
    // word alone decides, as it did then. What it says of the wallet's
    // newest first payment either lets the payment go on (the password is
    // asked, step 3 opens) or refuses the tap before the password. Only a
    // code failed on every reading of it counts as failed; a refusal for an
    // explorer or node that could not be asked lasts only until it answers.
    void repeatGuardTable_data()
    {
        QTest::addColumn<QString>("earlier");   // "none": no local record; "unknown": unknown to the chain; "row"
        QTest::addColumn<QString>("fault");     // on the explorer's look-up (or "node:" and the node's), until cleared
        QTest::addColumn<qint64>("status");
        QTest::addColumn<qint64>("eventStatus");
        QTest::addColumn<bool>("sameSubject");
        QTest::addColumn<QString>("toastKey");   // empty: paid
        QTest::newRow("no record") << u"none"_s << QString() << qint64(0) << qint64(0) << true << QString();
        QTest::newRow("refused") << u"unknown"_s << QString() << qint64(0) << qint64(0) << true << QString();
        QTest::newRow("answered, no transaction")
            << u"unknown"_s << u"notFoundAsNull"_s << qint64(0) << qint64(0) << true << QString();
        QTest::newRow("unreachable, then answering")
            << u"unknown"_s << u"http500"_s << qint64(0) << qint64(0) << true << u"earlier_transaction_unchecked"_s;
        QTest::newRow("status 0") << u"row"_s << QString() << qint64(0) << qint64(0) << true
                                  << u"transaction_on_its_way"_s;
        QTest::newRow("status 1, same subject, event failed on every reading")
            << u"row"_s << QString() << qint64(1) << qint64(4) << true << QString();
        QTest::newRow("status 1, same subject, event 2 (a success on one reading)")
            << u"row"_s << QString() << qint64(1) << qint64(2) << true << u"transaction_settled_not_through"_s;
        QTest::newRow("status 1, same subject, event confirming")
            << u"row"_s << QString() << qint64(1) << qint64(3) << true << u"transaction_settled_not_through"_s;
        QTest::newRow("status 1, same subject, event ok")
            << u"row"_s << QString() << qint64(1) << qint64(1) << true << u"transaction_already_settled"_s;
        // Settled on the explorer and not yet shown by the node: not yet,
        // never "another subject"; once the node shows it, it is.
        QTest::newRow("status 1, the node not showing it yet")
            << u"row"_s << u"node:nullData"_s << qint64(1) << qint64(1) << false << u"earlier_transaction_unchecked"_s;
        QTest::newRow("status 1, other subject") << u"row"_s << QString() << qint64(1) << qint64(1) << false
                                                 << QString();
        QTest::newRow("status 2 (a success on one reading)")
            << u"row"_s << QString() << qint64(2) << qint64(1) << true << u"transaction_settled_not_through"_s;
        QTest::newRow("status 3") << u"row"_s << QString() << qint64(3) << qint64(1) << true << QString();
    }
    void repeatGuardTable()
    {
        QFETCH(QString, earlier);
        QFETCH(QString, fault);
        QFETCH(qint64, status);
        QFETCH(qint64, eventStatus);
        QFETCH(bool, sameSubject);
        QFETCH(QString, toastKey);
        const QString me = w.alice.walletAddress;
        const QString hash = u"0x5eed"_s + QString(60, u'7');
        if (earlier != u"none"_s)
            QVERIFY(w.storeFirstPayment(hash));
        if (earlier == u"row"_s) {
            const Json data = {{"beneficiaryAddress", (sameSubject ? me : w.bobAddress).toStdString()},
                               {"ownerAddress", me.toStdString()},
                               {"nodeRole", "DPOS_FULLNODE"},
                               {"deviceProjectName", "TOVC"}};
            const Json context = {{"eventType", "FULLNODE_PAYMUVO"}, {"data", data}};
            const qint64 height = w.f.chain.adminGet(u"/admin/state"_s).value("blockHeight", qint64(0));
            const Json row = {{"hash", hash.toStdString()}, {"instance", 4}, {"token", 2},
                              {"fromAddress", me.toStdString()}, {"toAddress", "INSTANCE"},
                              {"status", status}, {"eventStatus", eventStatus}, {"blockHeight", height}};
            const Json detail = {{"hash", hash.toStdString()}, {"instance", 4}, {"status", status},
                                 {"eventStatus", eventStatus}, {"context", context.dump()}};
            QVERIFY(!w.f.chain.admin(u"/admin/fixture"_s,
                                     {{"transfers", Json::array({row})}, {"txDetails", Json::array({detail})}})
                         .is_null());
        }
        if (fault.startsWith(u"node:"_s))
            w.f.chain.fault(u"tx.getTx"_s, fault.mid(5));
        else if (!fault.isEmpty())
            w.f.chain.fault(u"/api/v1/tx/detail"_s, fault);
        auto *second = openSecond();
        QVERIFY(second);
        w.f.passwordPrompts = 0;
        w.f.passwordEntries << CoreFixture::kPassword;
        second->nextAction();
        if (!toastKey.isEmpty()) {
            const QString toast = Translator::instance().translate(toastKey);
            QTRY_VERIFY2(w.f.notifier.toasts.contains(toast), qPrintable(w.f.notifier.toasts.join(u" | "_s)));
            QTRY_VERIFY(!w.f.busy.isBusy());
            QVERIFY(AnswerWatch::waitForQuiet());
            QVERIFY(!w.f.notifier.toasts.contains(Translator::instance().translate(u"failure"_s)));
            QCOMPARE(w.f.passwordPrompts, 0);
            QCOMPARE(w.navigator().current(), u"/applyFullNodeSecond"_s);
            // An earlier payment found on its way is followed from then on.
            QCOMPARE(second->property("onItsWay").toBool(), toastKey == u"transaction_on_its_way"_s);
            if (fault.isEmpty()) {
                // What the look wrote lets the next tap through no more than the first.
                w.f.chain.clearRequests();
                second->nextAction();
                QTRY_VERIFY(!w.f.busy.isBusy());
                QVERIFY(AnswerWatch::waitForQuiet());
                QCOMPARE(w.f.passwordPrompts, 0);
                QCOMPARE(w.f.chain.asked(u"/broadcast/mail/tx/v2"_s), 0);
                w.f.passwordEntries.clear();
                return;
            }
            // The explorer answers again: so does the guard.
            w.f.chain.clearFaults();
            second->nextAction();
        }
        QVERIFY(w.waitForTop<ApplyFullNodeThirdController>(u"/applyFullNodeThird"_s));
        QCOMPARE(w.f.passwordPrompts, 1);
        QCOMPARE(w.recordKinds(), (earlier == u"none"_s ? QList<qint64>{6} : QList<qint64>{6, 6}));
        w.f.chain.clearFaults();
        w.f.passwordPrompts = 0;
    }

    // A settled first payment that the service's record does not show (here
    // a new application of the beneficiary, its record at 0): refused while
    // the record may still be catching up; once the settlement is old enough
    // for the record to show it, the user may pay again after a confirmation
    // that names the earlier hash.
    void settledPaymentTheRecordNeverShows()
    {
        const QString me = w.alice.walletAddress;
        auto *second = openSecond();
        QVERIFY(second);
        w.f.passwordEntries << CoreFixture::kPassword;
        second->nextAction();
        QVERIFY(w.waitForTop<ApplyFullNodeThirdController>(u"/applyFullNodeThird"_s));
        const auto newest = DBUtil::instance().findNewestTransRecord(me, 6, 4);
        QVERIFY(newest && newest->has_value());
        const QString earlier = (*newest)->hash;
        w.navigator().back();
        QVERIFY(w.settle());
        QVERIFY(!w.record(me).is_null());   // the service has taken it, and then loses it
        const auto showsNoPayment = [&] {
            return w.setFullNode({{"records", Json::array({{{"id", 101}, {"beneficiaryAddress", me.toStdString()},
                                                            {"applyType", "MUVO_TOVC"}, {"deviceProjectName", "TOVC"},
                                                            {"paidMuvo", 0}}})}});
        };
        QVERIFY(showsNoPayment());
        const auto reloadUnpaid = [&] {
            second->initData();
            QVERIFY(AnswerWatch::waitForQuiet());
            QVERIFY(!second->isPaid());
        };
        reloadUnpaid();

        // Just settled: the record may not have caught up yet.
        second->nextAction();
        QTRY_VERIFY(w.f.notifier.toasts.contains(Translator::instance().translate(u"transaction_already_settled"_s)));
        QTRY_VERIFY(!w.f.busy.isBusy());
        QVERIFY(AnswerWatch::waitForQuiet());
        QVERIFY(w.f.failureDialogs.isEmpty());
        QCOMPARE(w.f.passwordPrompts, 1);

        // Long enough for the record to show it, and it still does not: the
        // user is asked, the earlier hash and its age named, Cancel first.
        reloadUnpaid();
        QVERIFY(!w.f.chain.admin(u"/admin/advance"_s, {{"blocks", 100}}).is_null());
        second->nextAction();
        QTRY_COMPARE(w.f.failureDialogs.size(), 1);
        const FailureDialog asked = w.f.failureDialogs.first();
        QCOMPARE(asked.message, u"repeat_question_settled"_s);
        QCOMPARE(asked.messageArgs.value(0).toString(), earlier);
        QCOMPARE(asked.messageArgs.value(2).toString(), Translator::instance().translate(u"str_minutes"_s).prepend(u"10"_s));
        QCOMPARE(asked.leftButton, u"cancel"_s);
        QTRY_VERIFY(!w.f.busy.isBusy());
        QVERIFY(AnswerWatch::waitForQuiet());
        QCOMPARE(w.f.passwordPrompts, 1);
        QVERIFY(!second->isPaid());

        // Asked again, the user pays again.
        w.f.retryAnswers << true;
        w.f.passwordEntries << CoreFixture::kPassword;
        second->nextAction();
        QVERIFY(w.waitForTop<ApplyFullNodeThirdController>(u"/applyFullNodeThird"_s));
        QCOMPARE(w.f.failureDialogs.size(), 2);
        QCOMPARE(w.f.passwordPrompts, 2);
        QCOMPARE(w.recordKinds(), (QList<qint64>{6, 6}));

        // The payment made after it counts in turn: a tap once it settled,
        // the record still lacking it, is refused; the earlier one stays aside.
        w.navigator().back();
        QVERIFY(w.settle());
        w.record(me);   // taken in, and lost again
        QVERIFY(showsNoPayment());
        reloadUnpaid();
        w.f.notifier.toasts.clear();
        second->nextAction();
        QTRY_VERIFY(w.f.notifier.toasts.contains(Translator::instance().translate(u"transaction_already_settled"_s)));
        QTRY_VERIFY(!w.f.busy.isBusy());
        QVERIFY(AnswerWatch::waitForQuiet());
        QCOMPARE(w.f.failureDialogs.size(), 2);
        QCOMPARE(w.f.passwordPrompts, 2);
        QCOMPARE(w.recordKinds(), (QList<qint64>{6, 6}));
        w.f.passwordPrompts = 0;
    }

    // At step 4 a settled second payment for this application is its
    // payment, however old and whatever the record says: a tap shows it
    // paid and opens step 5, with no question and nothing paid.
    void settledSecondPaymentIsPaidWhateverItsAge()
    {
        const QString me = w.alice.walletAddress;
        const auto recordPaying = [&](qint64 paidTovc) {
            return w.setApplications(Json::array({w.application(me, 101, u"MUVO_TOVC"_s, u"TOVC"_s, paidTovc)}));
        };
        QVERIFY(recordPaying(0));
        const qint64 heights = w.counter(4, 1);
        auto *fourth = openFourth(me);
        QVERIFY(fourth);
        fourth->changeSaltBoxSelected();   // no referrer
        w.f.passwordEntries << CoreFixture::kPassword << CoreFixture::kPassword;
        fourth->nextAction();
        QVERIFY(w.waitForTop<ApplyFullNodeFifthController>(u"/applyFullNodeFifth"_s));
        w.navigator().back();
        QVERIFY(AnswerWatch::waitForQuiet());
        QVERIFY(w.settle());
        QVERIFY(w.record(me).value("paidTovc", Json(0)) == Json(10 * kCoin));
        QVERIFY(recordPaying(0));   // the service has lost it
        QVERIFY(!w.f.chain.admin(u"/admin/advance"_s, {{"blocks", 1000}}).is_null());
        fourth->initData();
        QVERIFY(AnswerWatch::waitForQuiet());
        QVERIFY(!fourth->isPaid());

        fourth->nextAction();
        QVERIFY(w.waitForTop<ApplyFullNodeFifthController>(u"/applyFullNodeFifth"_s));
        QVERIFY(fourth->isPaid());
        QVERIFY(w.f.failureDialogs.isEmpty());
        QCOMPARE(w.f.passwordPrompts, 1);
        QCOMPARE(w.recordKinds(), (QList<qint64>{12}));
        QCOMPARE(w.counter(4, 1), heights + 1);
        w.f.passwordPrompts = 0;
    }

    // At step 4 a settled second payment whose event did not plainly go
    // through is no payment by itself: no "Paid" and no step 5 while the
    // service's record may still show it; after that, the question that
    // names it (a no pays nothing), unless the record has come to show it.
    void secondPaymentNotPlainlyThrough_data()
    {
        QTest::addColumn<QString>("event");   // its explorer row's event status
        QTest::addColumn<bool>("recordCatchesUp");
        QTest::newRow("event 2 (failed on the chain's record)") << u"failed"_s << false;
        QTest::newRow("event 0") << u"0"_s << false;
        QTest::newRow("event 3 (confirming)") << u"3"_s << false;
        QTest::newRow("no event") << u"absent"_s << false;
        QTest::newRow("event 2, the record showing it before the question") << u"failed"_s << true;
    }
    void secondPaymentNotPlainlyThrough()
    {
        QFETCH(QString, event);
        QFETCH(bool, recordCatchesUp);
        const QString me = w.alice.walletAddress;
        const auto recordPaying = [&](qint64 paidTovc) {
            return w.setApplications(Json::array({w.application(me, 101, u"MUVO_TOVC"_s, u"TOVC"_s, paidTovc)}));
        };
        QVERIFY(recordPaying(0));
        if (event == u"failed"_s)
            QVERIFY(!w.f.chain.admin(u"/admin/fixture"_s, {{"failedEvents", Json::array({"FULLNODE_PAYTOVC"})}}).is_null());
        auto *fourth = openFourth(me);
        QVERIFY(fourth);
        fourth->changeSaltBoxSelected();   // no referrer
        w.f.passwordEntries << CoreFixture::kPassword << CoreFixture::kPassword;
        fourth->nextAction();
        QVERIFY(w.waitForTop<ApplyFullNodeFifthController>(u"/applyFullNodeFifth"_s));
        w.navigator().back();
        QVERIFY(AnswerWatch::waitForQuiet());
        const QString earlier = w.newestHash(12);
        QVERIFY(w.settle());
        w.record(me);   // the service takes in what it takes
        QVERIFY(recordPaying(0));
        if (event == u"absent"_s)
            QVERIFY(w.overrideRow(earlier, Json::object(), {"eventStatus"}));
        else if (event != u"failed"_s)
            QVERIFY(w.overrideRow(earlier, {{"eventStatus", event.toInt()}}));
        fourth->initData();
        QVERIFY(AnswerWatch::waitForQuiet());
        QVERIFY(!fourth->isPaid());

        // Just settled: the record may still show it; never "paid".
        w.f.notifier.toasts.clear();
        fourth->nextAction();
        QTRY_VERIFY2(w.f.notifier.toasts.contains(Translator::instance().translate(u"transaction_settled_not_through"_s)),
                     qPrintable(w.f.notifier.toasts.join(u" | "_s)));
        QTRY_VERIFY(!w.f.busy.isBusy());
        QVERIFY(AnswerWatch::waitForQuiet());
        QCOMPARE(w.navigator().current(), u"/applyFullNodeFour"_s);
        QVERIFY(!fourth->isPaid());
        QVERIFY(w.f.failureDialogs.isEmpty());

        // Long enough for the record to show it.
        QVERIFY(!w.f.chain.admin(u"/admin/advance"_s, {{"blocks", 100}}).is_null());
        if (recordCatchesUp) {
            QVERIFY(recordPaying(10 * kCoin));
            fourth->nextAction();
            QVERIFY(w.waitForTop<ApplyFullNodeFifthController>(u"/applyFullNodeFifth"_s));
            QVERIFY(fourth->isPaid());
            QVERIFY(w.f.failureDialogs.isEmpty());
        } else {
            fourth->nextAction();
            QTRY_COMPARE(w.f.failureDialogs.size(), 1);
            const FailureDialog asked = w.f.failureDialogs.first();
            QCOMPARE(asked.message, u"repeat_question_settled"_s);
            QCOMPARE(asked.messageArgs.value(0).toString(), earlier);
            QCOMPARE(asked.leftButton, u"cancel"_s);
            QTRY_VERIFY(!w.f.busy.isBusy());
            QVERIFY(AnswerWatch::waitForQuiet());
            QCOMPARE(w.navigator().current(), u"/applyFullNodeFour"_s);
            QVERIFY(!fourth->isPaid());
        }
        QCOMPARE(w.f.passwordPrompts, 1);
        QCOMPARE(w.recordKinds(), QList<qint64>{12});
        w.f.passwordPrompts = 0;
    }

    // A settlement that did not plainly go through and names no block
    // (neither the explorer's row nor the node's record) is aged from when
    // the wallet first saw it: the first tap says it settled without going
    // plainly through, and once the service's record has had time to show
    // it, a tap asks, naming it (a no pays nothing).
    void settledNotThroughWithoutABlock_data()
    {
        QTest::addColumn<int>("step");
        QTest::newRow("first payment (step 2)") << 2;
        QTest::newRow("second payment (step 4)") << 4;
    }
    void settledNotThroughWithoutABlock()
    {
        QFETCH(int, step);
        const QString me = w.alice.walletAddress;
        const qint64 kind = step == 2 ? 6 : 12;
        const QString route = step == 2 ? u"/applyFullNodeSecond"_s : u"/applyFullNodeFour"_s;
        const char *failedEvent = step == 2 ? "FULLNODE_PAYMUVO" : "FULLNODE_PAYTOVC";
        QVERIFY(!w.f.chain.admin(u"/admin/fixture"_s, {{"failedEvents", Json::array({failedEvent})}}).is_null());
        QObject *page = nullptr;
        w.f.passwordEntries << CoreFixture::kPassword << CoreFixture::kPassword;
        if (step == 2) {
            auto *second = openSecond();
            QVERIFY(second);
            second->nextAction();
            QVERIFY(w.waitForTop<ApplyFullNodeThirdController>(u"/applyFullNodeThird"_s));
            page = second;
        } else {
            QVERIFY(w.setApplications(Json::array({w.application(me, 101, u"MUVO_TOVC"_s, u"TOVC"_s)})));
            auto *fourth = openFourth(me);
            QVERIFY(fourth);
            fourth->changeSaltBoxSelected();   // no referrer
            fourth->nextAction();
            QVERIFY(w.waitForTop<ApplyFullNodeFifthController>(u"/applyFullNodeFifth"_s));
            page = fourth;
        }
        w.navigator().back();
        QVERIFY(AnswerWatch::waitForQuiet());
        const QString earlier = w.newestHash(kind);
        QVERIFY(w.settle());
        w.record(me);   // the service takes in what it takes: nothing of a failed event
        QVERIFY(w.overrideRow(earlier, Json::object(), {"blockHeight"}));
        QVERIFY(QMetaObject::invokeMethod(page, "initData"));
        QVERIFY(AnswerWatch::waitForQuiet());
        QVERIFY(!page->property("isPaid").toBool());

        // Just settled as far as the wallet can tell: never "paid".
        w.f.notifier.toasts.clear();
        QVERIFY(QMetaObject::invokeMethod(page, "nextAction"));
        QTRY_VERIFY2(w.f.notifier.toasts.contains(Translator::instance().translate(u"transaction_settled_not_through"_s)),
                     qPrintable(w.f.notifier.toasts.join(u" | "_s)));
        QTRY_VERIFY(!w.f.busy.isBusy());
        QVERIFY(AnswerWatch::waitForQuiet());
        QCOMPARE(w.navigator().current(), route);
        QVERIFY(w.f.failureDialogs.isEmpty());

        // Long enough for the record to show it: the user decides.
        QVERIFY(!w.f.chain.admin(u"/admin/advance"_s, {{"blocks", 100}}).is_null());
        QVERIFY(QMetaObject::invokeMethod(page, "nextAction"));
        QTRY_COMPARE(w.f.failureDialogs.size(), 1);
        QCOMPARE(w.f.failureDialogs.first().message, u"repeat_question_settled"_s);
        QCOMPARE(w.f.failureDialogs.first().messageArgs.value(0).toString(), earlier);
        QTRY_VERIFY(!w.f.busy.isBusy());
        QVERIFY(AnswerWatch::waitForQuiet());
        QCOMPARE(w.navigator().current(), route);
        QVERIFY(!page->property("isPaid").toBool());
        QCOMPARE(w.f.passwordPrompts, 1);
        QCOMPARE(w.recordKinds(), QList<qint64>{kind});
        w.f.passwordPrompts = 0;
    }

    // A first payment whose transaction settled with an event failed on
    // every reading is no payment: the record never shows it, and the step
    // pays again. An event a reading counts as a success (2) is never taken
    // for a failure while the record may lag.
    void failedEventIsNoPayment_data()
    {
        QTest::addColumn<qint64>("eventStatus");
        QTest::addColumn<bool>("paysAgain");
        QTest::newRow("failed on every reading") << qint64(4) << true;
        QTest::newRow("2, a success on one reading") << qint64(2) << false;
    }
    void failedEventIsNoPayment()
    {
        QFETCH(qint64, eventStatus);
        QFETCH(bool, paysAgain);
        QVERIFY(!w.f.chain.admin(u"/admin/fixture"_s, {{"failedEvents", Json::array({"FULLNODE_PAYMUVO"})}}).is_null());
        const QString me = w.alice.walletAddress;
        auto *second = openSecond();
        QVERIFY(second);
        w.f.passwordEntries << CoreFixture::kPassword << CoreFixture::kPassword;
        second->nextAction();
        QVERIFY(w.waitForTop<ApplyFullNodeThirdController>(u"/applyFullNodeThird"_s));
        const QString earlier = w.newestHash(6);
        w.navigator().back();
        QVERIFY(w.settle());
        QVERIFY(w.record(me).is_null());
        second->initData();
        QVERIFY(AnswerWatch::waitForQuiet());
        QVERIFY(!second->isPaid());

        QVERIFY(!w.f.chain.admin(u"/admin/fixture"_s, {{"failedEvents", Json::array()}}).is_null());
        QVERIFY(w.overrideRow(earlier, {{"eventStatus", eventStatus}}));
        second->nextAction();
        if (!paysAgain) {
            QTRY_VERIFY(w.f.notifier.toasts.contains(Translator::instance().translate(u"transaction_settled_not_through"_s)));
            QTRY_VERIFY(!w.f.busy.isBusy());
            QVERIFY(AnswerWatch::waitForQuiet());
            QCOMPARE(w.f.passwordPrompts, 1);
            QCOMPARE(w.recordKinds(), (QList<qint64>{6}));
            w.f.passwordPrompts = 0;
            return;
        }
        QVERIFY2(w.waitForTop<ApplyFullNodeThirdController>(u"/applyFullNodeThird"_s),
                 qPrintable(w.f.notifier.toasts.join(u" | "_s)));
        QCOMPARE(w.f.passwordPrompts, 2);
        QCOMPARE(w.recordKinds(), (QList<qint64>{6, 6}));
        QVERIFY(w.settle());
        QVERIFY(w.record(me).value("paidMuvo", Json(0)) == Json(3 * kCoin));
        w.f.passwordPrompts = 0;
    }

    // The road checks the balances in the order of their rule, with the fee
    // the step holds: TOVC first (not 0, and covering the fee), then the coin.
    void firstPaymentBalanceBoundaries_data()
    {
        QTest::addColumn<qint64>("tovcUnits");
        QTest::addColumn<qint64>("muvoUnits");
        QTest::addColumn<QString>("toastKey");   // empty: paid
        const qint64 fee = 2000000;   // the full-node instance's
        QTest::newRow("both exact") << fee << 3 * kCoin << QString();
        QTest::newRow("TOVC a unit short of the fee") << fee - 1 << 3 * kCoin << u"tovc_not_enough"_s;
        QTest::newRow("MUVO a unit short") << fee << 3 * kCoin - 1 << u"muvo_not_enough"_s;
        QTest::newRow("both short") << fee - 1 << 3 * kCoin - 1 << u"tovc_not_enough"_s;
        QTest::newRow("no TOVC, no MUVO") << qint64(0) << qint64(0) << u"tovc_not_enough"_s;
    }
    void firstPaymentBalanceBoundaries()
    {
        QFETCH(qint64, tovcUnits);
        QFETCH(qint64, muvoUnits);
        QFETCH(QString, toastKey);
        const QString me = w.alice.walletAddress;
        QVERIFY(!w.f.chain.admin(u"/admin/fixture"_s,
                                 {{"balances", Json::array({{{"instance", 4}, {"address", me.toStdString()},
                                                             {"token", 1}, {"units", tovcUnits}},
                                                            {{"instance", 4}, {"address", me.toStdString()},
                                                             {"token", 2}, {"units", muvoUnits}}})}})
                     .is_null());
        auto *second = openSecond();
        QVERIFY(second);
        w.f.passwordEntries << CoreFixture::kPassword;
        second->nextAction();
        if (toastKey.isEmpty()) {
            QVERIFY(w.waitForTop<ApplyFullNodeThirdController>(u"/applyFullNodeThird"_s));
            QCOMPARE(w.recordKinds(), QList<qint64>{6});
        } else {
            const QString toast = Translator::instance().translate(toastKey, {u"MUVO"_s});
            QTRY_VERIFY2(w.f.notifier.toasts.contains(toast), qPrintable(w.f.notifier.toasts.join(u" | "_s)));
            QTRY_VERIFY(!w.f.busy.isBusy());
            QCOMPARE(w.f.notifier.toasts.size(), 1);
            QVERIFY(w.recordKinds().isEmpty());
            QCOMPARE(w.navigator().current(), u"/applyFullNodeSecond"_s);
        }
        w.f.passwordPrompts = 0;
    }

    // The payment's fresh balances reach the page.
    void freshBalancesShowOnTheStep()
    {
        const QString me = w.alice.walletAddress;
        auto *second = openSecond();
        QVERIFY(second);
        QCOMPARE(second->balanceText(), u"10.0000"_s);
        QVERIFY(w.f.fund(me, 5 * kCoin, 4, 2));
        w.f.passwordEntries << CoreFixture::kPassword;
        second->nextAction();
        QVERIFY(w.waitForTop<ApplyFullNodeThirdController>(u"/applyFullNodeThird"_s));
        QCOMPARE(second->balanceText(), u"15.0000"_s);
        w.f.passwordPrompts = 0;
    }

    // A balance the explorer writes in a form the wallet cannot read (a
    // decimal comma) is unknown on the step, never a true zero.
    void unreadableBalanceShowsUnknown()
    {
        QVERIFY(w.f.fund(w.alice.walletAddress, kCoin / 2, 4, 2));
        w.f.chain.fault(u"/api/v1/getUsedTokenBalanceDetail"_s, u"decimalComma"_s);
        auto *second = openSecond();
        QVERIFY(second);
        QCOMPARE(second->balanceText(), u"--"_s);
    }

    // A lost answer keeps the step: "status unknown" and the hash looked up.
    // A payment the chain holds moves the step on; one it does not know yet
    // keeps the step, and a tap once it has landed is refused, never paid twice.
    // Whatever the broadcast's answer, short of the node's plain refusal,
    // the mail may have been taken: lost, a gateway's error after the node
    // took it, an answer that does not read or names no hash, one that
    // came while the network was switched away and back. The kept mail is
    // followed, the step moves on once the chain shows it, and the next tap
    // signs nothing: one mail, one password in all. Where the explorer and
    // the node's detail are slower than the look-ups, the counter past the
    // mail's height says the chain took it: never "not sent".
    void lostAnswerStaysInTheFlow_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("explorerSaysNull");   // "no such transaction" as data null
        QTest::addColumn<int>("lookUpsBehind");       // the explorer and the node's detail miss it so many times
        QTest::newRow("the chain took it, the answer was lost") << u"lostAnswer"_s << false << 0;
        QTest::newRow("the chain took it, the answer was lost, the explorer slower than the look-ups")
            << u"lostAnswer"_s << false << 2 * LostAnswerLookup::kLookUps;
        QTest::newRow("the node takes the mail 3 s later") << u"delay"_s << false << 0;
        QTest::newRow("the node takes the mail 3 s later, the explorer answering null") << u"delay"_s << true << 0;
        QTest::newRow("taken, then HTTP 500") << u"http500"_s << false << 0;
        QTest::newRow("taken, then a body that is not JSON") << u"notJson"_s << false << 0;
        QTest::newRow("taken, then an empty body") << u"emptyBody"_s << false << 0;
        QTest::newRow("taken, answered without its hash") << u"missingHash"_s << false << 0;
        QTest::newRow("taken, answered with data null") << u"nullData"_s << false << 0;
        QTest::newRow("taken, answered with values of the wrong kind") << u"wrongKinds"_s << false << 0;
        QTest::newRow("taken, answered without a flag") << u"noFlag"_s << false << 0;
        QTest::newRow("taken, answered with a flag that is not boolean") << u"flagNotBoolean"_s << false << 0;
        QTest::newRow("taken, the network switched while its answer was on its way") << u"switch"_s << false << 0;
    }
    void lostAnswerStaysInTheFlow()
    {
        QFETCH(QString, fault);
        QFETCH(bool, explorerSaysNull);
        QFETCH(int, lookUpsBehind);
        if (explorerSaysNull)
            w.f.chain.fault(u"/api/v1/tx/detail"_s, u"notFoundAsNull"_s);
        if (lookUpsBehind > 0)
            QVERIFY(w.lag(lookUpsBehind));
        const bool takenAtOnce = fault != u"delay"_s;
        const bool switches = fault == u"switch"_s;
        const qint64 before = w.counter(4, 40);
        auto *second = openSecond();
        QVERIFY(second);
        w.f.chain.fault(u"/broadcast/mail/tx/v2"_s, switches ? u"lostAnswer"_s : fault,
                        {{"delayMs", takenAtOnce ? 1500 : 3000}, {"times", 1}, {"taken", takenAtOnce}});
        HttpUtil::setTimeout(switches ? 30s : 500ms);
        w.f.passwordEntries << CoreFixture::kPassword << CoreFixture::kPassword;
        w.f.chain.clearRequests();
        second->nextAction();
        QTRY_VERIFY(w.f.chain.asked(u"/broadcast/mail/tx/v2"_s) == 1);
        if (switches) {
            // Away and back before the answer comes: it belongs to a network
            // that was left in between.
            GlobalDefine::setCurrentScanUrl(DevnetProcess::closedBase());
            w.useFirstNetwork();
        }
        QTRY_VERIFY(!w.f.busy.isBusy());
        QVERIFY2(!w.newestHash(6).isEmpty(), "the kept mail was set aside");
        if (!switches)
            QTRY_VERIFY(w.f.notifier.toasts.contains(Translator::instance().translate(u"status_unknown"_s)));
        const QString notSent = Translator::instance().translate(u"status_unknown_not_found"_s);
        for (int i = 0; lookUpsBehind > 0 && i < LostAnswerLookup::kLookUps; ++i) {
            // Each look-up misses it; the next is set once it has answered.
            QTRY_VERIFY(w.f.clock.waitingFor(second) > 0 || w.navigator().current() != u"/applyFullNodeSecond"_s
                        || w.f.notifier.toasts.contains(notSent));
            if (w.navigator().current() != u"/applyFullNodeSecond"_s || w.f.notifier.toasts.contains(notSent))
                break;
            w.f.clock.advance(LostAnswerLookup::kDelayMs);
        }
        if (takenAtOnce) {
            QVERIFY2(w.waitForTop<ApplyFullNodeThirdController>(u"/applyFullNodeThird"_s),
                     qPrintable(w.f.notifier.toasts.join(u" | "_s)));
            QVERIFY(!w.f.notifier.toasts.contains(notSent));
            // The next tap follows the kept mail.
            w.navigator().back();
            QVERIFY(AnswerWatch::waitForQuiet());
            second->initData();
            QVERIFY(AnswerWatch::waitForQuiet());
            second->nextAction();
            QTRY_VERIFY(!w.f.busy.isBusy());
            QVERIFY(AnswerWatch::waitForQuiet());
            QCOMPARE(w.navigator().current(), u"/applyFullNodeSecond"_s);
        } else {
            // The chain does not know it yet: nothing says "not sent" before
            // the look-ups the result page would make, and a tap meanwhile is
            // refused before any password.
            QTRY_VERIFY(w.f.clock.waitingFor(second) > 0 || w.f.notifier.toasts.contains(notSent));
            QVERIFY2(!w.f.notifier.toasts.contains(notSent), "\"not sent\" after the first look-up");
            QTRY_VERIFY(!w.f.busy.isBusy());
            QCOMPARE(second->property("onItsWay"), QVariant(true));
            second->nextAction();
            QTRY_VERIFY(w.f.notifier.toasts.contains(Translator::instance().translate(u"transaction_on_its_way"_s)));
            QCOMPARE(w.f.passwordPrompts, 1);
            // The node takes it: a later look-up finds it and the step moves on.
            QTRY_VERIFY_WITH_TIMEOUT(w.f.chain.adminGet(u"/admin/state"_s).value("pending", 0) == 1, 6000);
            for (int i = 1; i < LostAnswerLookup::kLookUps && w.navigator().current() == u"/applyFullNodeSecond"_s; ++i) {
                w.f.clock.advance(LostAnswerLookup::kDelayMs);
                QTRY_VERIFY(w.f.clock.waitingFor(second) > 0 || w.navigator().current() != u"/applyFullNodeSecond"_s);
            }
            QVERIFY(w.waitForTop<ApplyFullNodeThirdController>(u"/applyFullNodeThird"_s));
            QVERIFY(!w.f.notifier.toasts.contains(notSent));
        }
        QVERIFY(!w.navigator().stack().contains(OutcomeTable::kResultRoute));
        HttpUtil::setTimeout(30s);
        QVERIFY(w.settle());
        QCOMPARE(w.f.passwordPrompts, 1);
        QCOMPARE(w.counter(4, 40) - before, qint64(1));
        QCOMPARE(w.recordKinds(), QList<qint64>{6});
        w.f.passwordPrompts = 0;
    }

    // A payment whose copy this device cannot keep is not sent, and the
    // user is told: a lost answer would leave nothing to follow, and the
    // next tap would pay again.
    void nothingLeavesWithoutItsKeptCopy()
    {
        const qint64 before = w.counter(4, 40);
        auto *second = openSecond();
        QVERIFY(second);
        rawQuery(DBUtil::instance().databasePath(),
                 u"CREATE TRIGGER no_records BEFORE INSERT ON \"WalletTransRecordEntity\" "
                 "BEGIN SELECT RAISE(ABORT, 'disk full'); END"_s);
        w.f.passwordEntries << CoreFixture::kPassword;
        w.f.chain.clearRequests();
        second->nextAction();
        QTRY_VERIFY(w.f.passwordPrompts == 1 && !w.f.busy.isBusy());
        QVERIFY(AnswerWatch::waitForQuiet());
        rawQuery(DBUtil::instance().databasePath(), u"DROP TRIGGER no_records"_s);
        QCOMPARE(w.f.chain.asked(u"/broadcast/mail/tx/v2"_s), 0);
        QCOMPARE(w.counter(4, 40), before);
        QVERIFY2(w.f.notifier.toasts.contains(Translator::instance().translate(u"transaction_not_kept"_s)),
                 qPrintable(w.f.notifier.toasts.join(u" | "_s)));
        QCOMPARE(w.navigator().current(), u"/applyFullNodeSecond"_s);
        w.f.passwordPrompts = 0;
    }

    // A kept mail belongs to the network it was signed for: on another
    // network it is neither judged nor sent, and that network's own payment
    // is signed there, after the password; the kept one still stands.
    void keptMailOfAnotherNetworkStaysThere()
    {
        auto *second = openSecond();
        QVERIFY(second);
        QVERIFY(payLost(second));   // kept, never taken
        const QString kept = w.newestHash(6);
        QVERIFY(!kept.isEmpty());
        QVERIFY(w.useOtherNetwork());
        w.f.passwordPrompts = 0;
        w.f.notifier.toasts.clear();
        second->initData();
        QVERIFY(AnswerWatch::waitForQuiet());
        QTRY_VERIFY(second->canGoNext());
        w.f.passwordEntries << CoreFixture::kPassword;

        second->nextAction();
        QTRY_VERIFY(!w.f.busy.isBusy());
        QVERIFY(AnswerWatch::waitForQuiet());
        QCOMPARE(w.f.passwordPrompts, 1);
        QVERIFY2(!w.f.notifier.toasts.contains(Translator::instance().translate(u"transaction_sent_again"_s)),
                 "the other network's mail was sent here");
        QVERIFY(w.waitForTop<ApplyFullNodeThirdController>(u"/applyFullNodeThird"_s));
        QCOMPARE(w.other.asked(u"/broadcast/mail/tx/v2"_s), 1);
        QVERIFY(w.newestHash(6) != kept);
        const auto record = DBUtil::instance().findTransRecordByHash(kept);
        QVERIFY(record && record->has_value());
        QCOMPARE((*record)->fate, qint64(WalletTransRecordEntity::Open));
        w.f.passwordPrompts = 0;
    }

    // Two wallets of the device, and a chain started afresh under the same
    // network: wallet B applied for itself on the earlier run and paid the
    // second payment (its answer lost, then sent again) and the activation;
    // wallet A's application takes the same number on the new run. A's
    // steps 4 and 5 pay with A's password and none of B's mails goes out;
    // B's own step 4, once B's application has that number, sets B's
    // earlier payment aside and tells so.
    void mailsOfAnEarlierChainAreSetAside()
    {
        const QString a = w.alice.walletAddress;
        const CreateWalletEntity bob = w.f.addWallet({.name = u"Bob"_s, .words = FullNodeWorld::kBobWords});
        const QString b = bob.walletAddress;
        QVERIFY(FullNodeWorld::fund(b, w.f.chain));
        QVERIFY(paySecond(101, b));
        QVERIFY(w.settle());
        QCOMPARE(w.record(b).value("id", qint64(0)), qint64(101));
        auto *fourth = openFourth(b);
        QVERIFY(fourth);
        fourth->changeSaltBoxSelected();   // no referrer
        QVERIFY(payLost(fourth));
        w.f.notifier.toasts.clear();
        fourth->nextAction();
        QTRY_VERIFY(w.f.notifier.toasts.contains(Translator::instance().translate(u"transaction_sent_again"_s)));
        QTRY_VERIFY(!w.f.busy.isBusy());
        QVERIFY(w.settleWhenLookedUp(fourth));
        QTRY_VERIFY(fourth->isPaid());
        QVERIFY(activate(openFifth(101, b)));
        QCOMPARE(w.record(b).value("enabled", false), true);
        QVERIFY(AnswerWatch::waitForQuiet());
        const auto newestOfBob = [&](qint64 kind) {
            const auto newest = DBUtil::instance().findNewestTransRecord(b, kind, 4);
            return newest && newest->has_value() ? (*newest)->hash : QString();
        };
        const QString bobPaid = newestOfBob(12);
        const QString bobActivated = newestOfBob(13);
        QVERIFY(!bobPaid.isEmpty() && !bobActivated.isEmpty());

        QVERIFY(w.restartChain({a, b}));
        FullNodeWorld::useWallet(w.alice);
        QVERIFY(paySecond(101, a));
        QVERIFY(w.settle());
        QCOMPARE(w.record(a).value("id", qint64(0)), qint64(101));   // the number B's mails name
        w.f.passwordPrompts = 0;
        w.f.notifier.toasts.clear();
        w.f.chain.clearRequests();
        const auto toldOf = [&](const QString &hash) { return w.f.notifier.toasts.join(u' ').contains(hash); };

        auto *fourthOfA = openFourth(a);
        QVERIFY(fourthOfA);
        QVERIFY(AnswerWatch::waitForQuiet());
        QVERIFY(!fourthOfA->waitsToBeSent());   // never "not sent yet" for B's mail
        QVERIFY2(payFourth(fourthOfA), qPrintable(w.f.notifier.toasts.join(u" | "_s)));
        QCOMPARE(w.f.passwordPrompts, 1);
        QVERIFY(w.settle());
        auto *fifthOfA = w.top<ApplyFullNodeFifthController>();
        QTRY_VERIFY(fifthOfA->gasLoaded());
        QVERIFY(AnswerWatch::waitForQuiet());
        QCOMPARE(fifthOfA->stateKey(), u"waiting_activation"_s);   // B's activation is not waiting here
        QVERIFY2(activate(fifthOfA), qPrintable(w.f.notifier.toasts.join(u" | "_s)));
        QCOMPARE(w.f.passwordPrompts, 2);

        // A's two mails went out, none of B's; B's were for B's application,
        // not A's: A is told nothing of them and they stay as they were.
        const auto senders = [&] {
            QStringList from;
            for (const Json &body : w.f.broadcastBodies())
                from << QString::fromStdString(body.value("from", std::string()));
            return from;
        };
        QCOMPARE(senders(), (QStringList{a, a}));
        QVERIFY2(!toldOf(bobPaid) && !toldOf(bobActivated), qPrintable(w.f.notifier.toasts.join(u" | "_s)));
        QVERIFY(fateOf(bobPaid) != qint64(WalletTransRecordEntity::Void));
        QVERIFY(fateOf(bobActivated) != qint64(WalletTransRecordEntity::Void));
        const Json record = w.record(a);
        QVERIFY(record.value("paidTovc", Json(0)) == Json(10 * kCoin));
        QCOMPARE(record.value("enabled", false), true);

        // B's application under the number its mails name on the new chain.
        // B's payment settled on the earlier chain, and the wallet cannot
        // tell a chain started afresh from the one it paid on: a settled
        // second payment is the payment, whatever its age. B's step says so,
        // sends nothing and asks no password.
        QVERIFY(w.setApplications(Json::array({w.application(b, 101, u"MUVO_TOVC"_s, u"TOVC"_s)})));
        FullNodeWorld::useWallet(bob);
        w.f.passwordPrompts = 0;
        w.f.chain.clearRequests();
        auto *fourthOfB = openFourth(b);
        QVERIFY(fourthOfB);
        fourthOfB->changeSaltBoxSelected();   // no referrer
        w.f.notifier.toasts.clear();
        fourthOfB->nextAction();
        QVERIFY2(w.waitForTop<ApplyFullNodeFifthController>(u"/applyFullNodeFifth"_s),
                 qPrintable(w.f.notifier.toasts.join(u" | "_s)));
        QVERIFY2(w.f.notifier.toasts.contains(Translator::instance().translate(u"transaction_already_settled"_s)),
                 qPrintable(w.f.notifier.toasts.join(u" | "_s)));
        QCOMPARE(w.f.passwordPrompts, 0);
        QCOMPARE(w.f.failureDialogs.size(), 0);
        QCOMPARE(senders(), QStringList());
        QCOMPARE(fateOf(bobPaid), qint64(WalletTransRecordEntity::Settled));
        FullNodeWorld::useWallet(w.alice);
        w.f.passwordPrompts = 0;
    }

    // A kept mail pays for the application it was signed for, as the
    // service's record showed it: its number and its beneficiary. A chain
    // started afresh gives the numbers again; a second payment never taken
    // that was signed on the earlier chain for the application now under
    // A's number (wallet B's for itself, or A's own for B) is never offered
    // on A's step 4: A pays with its password and none of it goes out.
    void keptMailPaysOnlyWhatItWasSignedFor_data()
    {
        QTest::addColumn<bool>("keptByAnotherWallet");
        QTest::newRow("another wallet's, for its own application") << true;
        QTest::newRow("the wallet's own, for another beneficiary") << false;
    }

    void keptMailPaysOnlyWhatItWasSignedFor()
    {
        QFETCH(bool, keptByAnotherWallet);
        const QString a = w.alice.walletAddress;
        const CreateWalletEntity bob = w.f.addWallet({.name = u"Bob"_s, .words = FullNodeWorld::kBobWords});
        const QString b = bob.walletAddress;
        QVERIFY(FullNodeWorld::fund(b, w.f.chain));
        const QString payer = keptByAnotherWallet ? b : a;
        if (!keptByAnotherWallet)
            FullNodeWorld::useWallet(w.alice);
        QVERIFY(paySecond(101, b));
        QVERIFY(w.settle());
        auto *fourth = openFourth(b);
        QVERIFY(fourth);
        fourth->changeSaltBoxSelected();   // no referrer
        QVERIFY(payLost(fourth));   // kept, never taken
        const QString kept = newestHashOf(payer, 12);
        QVERIFY(!kept.isEmpty());

        QVERIFY(w.restartChain({a, b}));
        FullNodeWorld::useWallet(w.alice);
        QVERIFY(paySecond(101, a));
        QVERIFY(w.settle());
        QCOMPARE(w.record(a).value("id", qint64(0)), qint64(101));   // the number the kept mail names
        w.f.passwordPrompts = 0;
        w.f.notifier.toasts.clear();
        w.f.chain.clearRequests();

        auto *fourthOfA = openFourth(a);
        QVERIFY(fourthOfA);
        QVERIFY(AnswerWatch::waitForQuiet());
        QVERIFY(!fourthOfA->waitsToBeSent());
        QVERIFY2(payFourth(fourthOfA), qPrintable(w.f.notifier.toasts.join(u" | "_s)));
        QCOMPARE(w.f.passwordPrompts, 1);
        const QList<Json> bodies = w.f.broadcastBodies();
        QCOMPARE(bodies.size(), 1);
        QCOMPARE(QString::fromStdString(bodies.first().value("from", std::string())), a);
        QVERIFY(QString::fromStdString(bodies.first().value("hash", std::string())) != kept);
        QVERIFY(w.settle());
        QVERIFY(w.record(a).value("paidTovc", Json(0)) == Json(10 * kCoin));
        w.f.passwordPrompts = 0;
    }

    // The previous build kept a second payment under the application's
    // number alone. Never taken, it still goes again on its application's
    // step where it can only have paid for that one (signed by the wallet
    // paying now, or by the beneficiary), with no password; another
    // wallet's, for another beneficiary, is not offered and the step pays
    // with the password.
    void keptMailOfThePreviousBuildStaysWithItsApplication_data()
    {
        QTest::addColumn<bool>("signedByBob");
        QTest::addColumn<bool>("forBob");
        QTest::addColumn<bool>("offered");
        QTest::newRow("signed by the wallet paying now") << false << false << true;
        QTest::newRow("signed by the beneficiary") << true << true << true;
        QTest::newRow("another wallet's, another beneficiary") << true << false << false;
    }

    void keptMailOfThePreviousBuildStaysWithItsApplication()
    {
        QFETCH(bool, signedByBob);
        QFETCH(bool, forBob);
        QFETCH(bool, offered);
        const CreateWalletEntity bob = w.f.addWallet({.name = u"Bob"_s, .words = FullNodeWorld::kBobWords});
        QVERIFY(FullNodeWorld::fund(bob.walletAddress, w.f.chain));
        const QString signer = signedByBob ? bob.walletAddress : w.alice.walletAddress;
        const QString beneficiary = forBob ? bob.walletAddress : w.alice.walletAddress;
        FullNodeWorld::useWallet(signedByBob ? bob : w.alice);
        QVERIFY(w.setApplications(Json::array({w.application(beneficiary, 101, u"MUVO_TOVC"_s, u"TOVC"_s)})));
        auto *fourth = openFourth(beneficiary);
        QVERIFY(fourth);
        fourth->changeSaltBoxSelected();   // no referrer
        QVERIFY(payLost(fourth));   // kept, never taken
        const QString kept = newestHashOf(signer, 12);
        const auto record = DBUtil::instance().findTransRecordByHash(kept);
        QVERIFY(record && record->has_value());
        const Json byNumber = {{"id", 101}, {"deviceProjectName", "TOVC"}};
        QVERIFY(DBUtil::instance().setTransRecordSubject((*record)->id, RepeatGuard::textOf(byNumber)));

        FullNodeWorld::useWallet(w.alice);
        w.f.passwordPrompts = 0;
        w.f.chain.clearRequests();
        auto *again = openFourth(beneficiary);
        QVERIFY(again);
        QVERIFY(AnswerWatch::waitForQuiet());
        QTRY_COMPARE(again->waitsToBeSent(), offered);
        again->changeSaltBoxSelected();   // no referrer
        w.f.passwordEntries << CoreFixture::kPassword;
        again->nextAction();
        QTRY_VERIFY(!w.f.busy.isBusy());
        QVERIFY(AnswerWatch::waitForQuiet());
        const QList<Json> bodies = w.f.broadcastBodies();
        QCOMPARE(bodies.size(), 1);
        QCOMPARE(QString::fromStdString(bodies.first().value("hash", std::string())) == kept, offered);
        QCOMPARE(w.f.passwordPrompts, offered ? 0 : 1);
        w.f.passwordEntries.clear();
        w.f.passwordPrompts = 0;
    }

    // Whatever shows a payment taken or paid (the counter read after its
    // broadcast, step 3's and step 4's reads of the record showing the first
    // payment, step 4's showing the second) ends no kept mail: only the
    // chain's word about that very mail does. The record stays open, the
    // page sends nothing and asks no password.
    void paymentSeenPaidLeavesItsKeptMailStanding_data()
    {
        QTest::addColumn<QString>("seenBy");
        QTest::newRow("the counter after the broadcast") << u"broadcast"_s;
        QTest::newRow("step 3 reads the first payment") << u"third"_s;
        QTest::newRow("step 4 reads the first payment") << u"fourth"_s;
        QTest::newRow("step 4 reads the second payment") << u"second"_s;
    }

    void paymentSeenPaidLeavesItsKeptMailStanding()
    {
        QFETCH(QString, seenBy);
        const QString me = w.alice.walletAddress;
        if (seenBy == u"broadcast"_s) {
            QVERIFY(paySecond());   // the record lacks it until a block settles it
            QVERIFY(AnswerWatch::waitForQuiet());
            QCOMPARE(fateOf(w.newestHash(6)), qint64(WalletTransRecordEntity::Open));
            return;
        }
        // Kept and never taken here; the record shows it paid (another device's mail took it).
        const bool second = seenBy == u"second"_s;
        if (second) {
            QVERIFY(w.setApplications(Json::array({w.application(me, 101, u"MUVO_TOVC"_s, u"TOVC"_s)})));
            auto *fourth = openFourth(me);
            QVERIFY(fourth);
            fourth->changeSaltBoxSelected();   // no referrer
            QVERIFY(payLost(fourth));
        } else {
            QVERIFY(payLost(openSecond()));
        }
        const QString kept = w.newestHash(second ? 12 : 6);
        QCOMPARE(fateOf(kept), qint64(WalletTransRecordEntity::Open));
        w.f.chain.clearRequests();
        QVERIFY(w.setApplications(Json::array({w.application(me, 101, u"MUVO_TOVC"_s, u"TOVC"_s, second ? 10 * kCoin : 0)})));
        w.f.passwordPrompts = 0;
        if (seenBy == u"third"_s) {
            auto *third = w.openRoute<ApplyFullNodeThirdController>(
                    u"/applyFullNodeThird"_s, FullNodeStepArgs{101, u"MUVO_TOVC"_s, me}.toArgs());
            QVERIFY(third);
            QTRY_COMPARE(third->checkStatus(), int(ApplyFullNodeThirdController::Confirmed));
        } else {
            auto *fourth = w.openRoute<ApplyFullNodeFourthController>(
                    u"/applyFullNodeFour"_s, FullNodeStepArgs{101, u"MUVO_TOVC"_s, me}.toArgs());
            QVERIFY(fourth);
            QTRY_COMPARE(fourth->isPaid(), second);
            QTRY_VERIFY(fourth->requiredUnits() == BigInteger(10 * kCoin));
        }
        QVERIFY(AnswerWatch::waitForQuiet());
        QCOMPARE(fateOf(kept), qint64(WalletTransRecordEntity::Open));
        QCOMPARE(w.f.chain.asked(u"/broadcast/mail/tx/v2"_s), 0);
        QCOMPARE(w.f.passwordPrompts, 0);
    }

    // Step 2 paid and shown on the record at step 3, the chain started
    // afresh. Nothing the new chain says is about that mail: step 2 says
    // the chain does not show it and the button sends it again as signed,
    // whatever the count reads; the tap sends that very mail, with no
    // password and no question, and the new chain takes it: one payment.
    void firstPaymentOfAnEarlierChainGoesAgainAsSigned()
    {
        const QString me = w.alice.walletAddress;
        QVERIFY(w.restartChain({me}));   // the payment at height 1, the next of the chain started afresh
        QVERIFY(paySecond());
        auto *third = w.top<ApplyFullNodeThirdController>();
        QVERIFY(third);
        QVERIFY(lookUpSet(w.f.clock, third));
        QVERIFY(w.settle());
        w.f.clock.advance(ApplyFullNodeThirdController::kIntervalMs);
        QTRY_COMPARE(third->checkStatus(), int(ApplyFullNodeThirdController::Confirmed));
        const QString earlier = w.newestHash(6);
        QVERIFY(w.restartChain({me}));
        w.f.passwordPrompts = 0;
        w.f.chain.clearRequests();
        w.f.notifier.toasts.clear();
        auto *second = openSecond();   // as step 1 opens it again
        QVERIFY(second);
        QVERIFY(AnswerWatch::waitForQuiet());
        QTRY_VERIFY(second->waitsToBeSent());
        second->nextAction();
        QTRY_VERIFY2_WITH_TIMEOUT(
                w.f.notifier.toasts.contains(Translator::instance().translate(u"transaction_sent_again"_s)),
                qPrintable(w.f.notifier.toasts.join(u" | "_s)), 15000);
        QTRY_VERIFY(!w.f.busy.isBusy());
        QVERIFY(AnswerWatch::waitForQuiet());
        QCOMPARE(w.f.passwordPrompts, 0);
        QCOMPARE(w.f.failureDialogs.size(), 0);
        const QList<Json> bodies = w.f.broadcastBodies();
        QCOMPARE(bodies.size(), 1);
        QCOMPARE(QString::fromStdString(bodies.first().value("hash", std::string())), earlier);
        QCOMPARE(w.counter(4, 40), qint64(1));
        QVERIFY(fateOf(earlier) != qint64(WalletTransRecordEntity::Void));
        QVERIFY(w.settle());
        QVERIFY(w.record(me).value("paidMuvo", Json(0)) == Json(3 * kCoin));
    }

    // A settlement of another network pays nothing here: step 4 asks the
    // password and pays on the network in use.
    void settledPaymentOfAnotherNetworkIsNoPayment()
    {
        const QString me = w.alice.walletAddress;
        const Json unpaid = Json::array({w.application(me, 101, u"MUVO_TOVC"_s, u"TOVC"_s, 0)});
        QVERIFY(w.setApplications(unpaid));
        auto *fourth = openFourth(me);
        QVERIFY(fourth);
        fourth->changeSaltBoxSelected();   // no referrer
        w.f.passwordEntries << CoreFixture::kPassword << CoreFixture::kPassword;
        fourth->nextAction();
        QVERIFY(w.waitForTop<ApplyFullNodeFifthController>(u"/applyFullNodeFifth"_s));
        w.navigator().back();
        QVERIFY(AnswerWatch::waitForQuiet());
        QVERIFY(w.settle());
        // As the guard stores it once it has read the settlement.
        const auto paid = DBUtil::instance().findTransRecordByHash(w.newestHash(12));
        QVERIFY(paid && paid->has_value());
        QVERIFY(DBUtil::instance().setTransRecordFate((*paid)->id, WalletTransRecordEntity::Settled, 1));

        QVERIFY(w.useOtherNetwork(unpaid));
        w.f.passwordPrompts = 0;
        const qint64 heights = w.counter(4, 1);
        fourth->initData();
        QVERIFY(AnswerWatch::waitForQuiet());
        QTRY_VERIFY(fourth->requiredUnits() == BigInteger(10 * kCoin) && fourth->gasText() != u"0.0 TOVC"_s);
        QVERIFY(!fourth->isPaid());
        fourth->nextAction();
        QTRY_VERIFY(!w.f.busy.isBusy());
        QVERIFY(AnswerWatch::waitForQuiet());
        QCOMPARE(w.f.passwordPrompts, 1);
        QCOMPARE(w.counter(4, 1), heights + 1);
        QVERIFY(w.waitForTop<ApplyFullNodeFifthController>(u"/applyFullNodeFifth"_s));
        w.f.passwordPrompts = 0;
    }

    // A record the lookup shows only the third time: the page keeps asking
    // every 2 seconds, then stores the record's index number.
    void recordFirstSeenAtTheThirdPoll()
    {
        QVERIFY(w.load(u"third_poll.json"_s));
        auto *third = w.openRoute<ApplyFullNodeThirdController>(
            u"/applyFullNodeThird"_s, FullNodeStepArgs{std::nullopt, u"MUVO_TOVC"_s, kThirdPoll}.toArgs());
        QVERIFY(third);
        QVERIFY(lookUpSet(w.f.clock, third));
        w.f.clock.advance(ApplyFullNodeThirdController::kOverlayAfterMs);
        QVERIFY(w.f.busy.isBusy());
        w.f.clock.advance(ApplyFullNodeThirdController::kIntervalMs);
        QTRY_COMPARE(third->checkCount(), 2);
        QCOMPARE(third->checkStatus(), int(ApplyFullNodeThirdController::Waiting));
        QVERIFY(lookUpSet(w.f.clock, third));
        w.f.clock.advance(ApplyFullNodeThirdController::kIntervalMs);
        QTRY_COMPARE(third->checkStatus(), int(ApplyFullNodeThirdController::Confirmed));
        QCOMPARE(third->checkCount(), 3);
        QVERIFY(!w.f.busy.isBusy());
        QCOMPARE(w.indexRows(kThirdPoll).size(), 1);
        QCOMPARE(w.indexRows(kThirdPoll).first().indexId, qint64(555));
        QCOMPARE(third->indexId(), qint64(555));
    }

    // A record that does not show the payment yet keeps the page asking.
    void unpaidRecordKeepsPolling()
    {
        QVERIFY(w.setFullNode({{"records", Json::array({{{"id", 9}, {"beneficiaryAddress", kThirdPoll.toStdString()},
                                                         {"applyType", "MUVO_TOVC"}, {"paidMuvo", 0}}})}}));
        auto *third = w.openRoute<ApplyFullNodeThirdController>(
            u"/applyFullNodeThird"_s, FullNodeStepArgs{4, u"MUVO_TOVC"_s, kThirdPoll}.toArgs());
        QVERIFY(third);
        QVERIFY(lookUpSet(w.f.clock, third));
        w.f.clock.advance(ApplyFullNodeThirdController::kIntervalMs);
        QTRY_COMPARE(third->checkCount(), 2);
        QCOMPARE(third->checkStatus(), int(ApplyFullNodeThirdController::Waiting));
        QVERIFY(w.indexRows(kThirdPoll).isEmpty());
    }

    // A payment made from a step opened over the wallet home: back on the
    // home, its rows show what the chain holds once the payment settled,
    // with no tab pressed, whether the user comes back after the chain
    // settled it or at once, before (the home follows it to the end). A
    // payment the node refused though it took it is followed the same way:
    // the home shows what the ledger holds once it settles.
    void homeShowsTheChainsBalancesAfterAStep_data()
    {
        QTest::addColumn<bool>("settledFirst");
        QTest::addColumn<bool>("refusedTaken");   // the node took it and answered no
        QTest::newRow("back once settled") << true << false;
        QTest::newRow("back before the chain settles it") << false << false;
        QTest::newRow("refused by the node that took it, back once settled") << true << true;
        QTest::newRow("refused by the node that took it, back before the chain settles it") << false << true;
    }
    void homeShowsTheChainsBalancesAfterAStep()
    {
        QFETCH(bool, settledFirst);
        QFETCH(bool, refusedTaken);
        const auto muvoOf = [](const WalletHomeController *home) {
            for (const WalletListItem &item : home->assets())
                if (item.symbol == u"MUVO"_s)
                    return item.tokenBalance;
            return u"(no row)"_s;
        };
        QVERIFY(w.navigator().pushPage(new QObject));   // the page the home is a tab of
        auto *home = w.f.open<WalletHomeController>();
        QVERIFY(home);
        QTRY_VERIFY(home->isLoaded() && muvoOf(home) != u"(no row)"_s);
        const QString before = muvoOf(home);
        bool number = false;
        const double units = before.toDouble(&number);
        QVERIFY(number);

        QVERIFY(w.navigator().open(u"/applyFullNodeSecond"_s,
                                   FullNodeStepArgs{101, u"MUVO_TOVC"_s, w.alice.walletAddress}.toArgs()));
        auto *second = w.top<ApplyFullNodeSecondController>();
        QVERIFY(second);
        QTRY_VERIFY(second->canGoNext());
        w.f.passwordEntries << CoreFixture::kPassword;
        if (refusedTaken) {
            w.f.chain.fault(u"/broadcast/mail/tx/v2"_s, u"refuse"_s, {{"times", 1}, {"taken", true}, {"message", "busy"}});
            second->nextAction();
            QTRY_VERIFY(!w.f.busy.isBusy());
            QVERIFY(AnswerWatch::waitForQuiet());
            QCOMPARE(w.navigator().current(), u"/applyFullNodeSecond"_s);
            QVERIFY(w.f.notifier.toasts.contains(Translator::instance().translate(u"node_refused_kept"_s, {u"busy"_s})));
        } else {
            second->nextAction();
            QVERIFY(w.waitForTop<ApplyFullNodeThirdController>(u"/applyFullNodeThird"_s));
        }
        if (settledFirst)
            QVERIFY(w.settle());
        if (!refusedTaken)
            w.navigator().back();
        w.navigator().back();
        QCOMPARE(w.navigator().stack().size(), qsizetype(1));
        if (!settledFirst) {
            // The home looks at the payment again in 2 s; the chain has not settled it.
            QVERIFY(AnswerWatch::waitForQuiet());
            QVERIFY(lookUpSet(w.f.clock, home));
            QCOMPARE(muvoOf(home), before);
            QVERIFY(w.settle());
            w.f.clock.advance(PendingPolling::kPollDelayMs);
        }
        QTRY_COMPARE(muvoOf(home), QString::number(units - 3, 'f', 4));
        // Settled, it is followed no more (the steps' own look-ups end
        // with their pages).
        QVERIFY(AnswerWatch::waitForQuiet());
        PageFixture::settle();   // the steps' pages slid away and closed
        QCOMPARE(w.f.clock.waiting(), 0);
    }

    // Leaving step 3 mid-poll: no lookup is made after the page closed.
    void leavingStepThreeStopsPolling()
    {
        QVERIFY(w.navigator().replaceAll(u"/applyFullNodeFirst"_s));
        QVERIFY(w.navigator().open(u"/applyFullNodeThird"_s,
                                   FullNodeStepArgs{4, u"MUVO_TOVC"_s, w.bobAddress}.toArgs()));
        auto *third = w.top<ApplyFullNodeThirdController>();
        QVERIFY(third);
        QVERIFY(lookUpSet(w.f.clock, third));
        w.navigator().back();
        PageFixture::settle();
        QVERIFY(!w.f.busy.isBusy());
        w.f.chain.admin(u"/admin/requests/clear"_s);
        w.f.clock.advance(10 * ApplyFullNodeThirdController::kIntervalMs);
        QVERIFY(AnswerWatch::waitForQuiet());   // whatever went out has reached the chain
        QCOMPARE(lookupsOf(w.f.chain.requests()), qint64(0));
    }

    // Only status 1 completes the application: the chain refusing the
    // activation shows the failure dialog and keeps the index row.
    void failedActivationKeepsTheRow()
    {
        QVERIFY(w.load(u"kinds.json"_s));
        QVERIFY(w.setFullNode({{"activationStatus", 2}}));
        const QString me = w.alice.walletAddress;
        QVERIFY(w.keepIndexRow(me, 200));
        auto *fifth = openFifth(200);
        QVERIFY(fifth);
        w.f.passwordEntries << CoreFixture::kPassword;
        fifth->nextAction();
        QVERIFY(lookUpSet(w.f.clock, fifth));
        QVERIFY(w.settle());
        w.f.clock.advance(ApplyFullNodeFifthController::kIntervalMs);
        QTRY_COMPARE(w.f.failureDialogs.size(), 1);
        QVERIFY(w.f.failureDialogs.first() == OutcomeTable::broadcastFailed());
        QTRY_VERIFY(!w.f.busy.isBusy());
        QCOMPARE(w.navigator().current(), u"/applyFullNodeFifth"_s);
        QCOMPARE(w.indexRows(me).size(), 1);
        QCOMPARE(w.recordKinds(), QList<qint64>{13});
    }

    // An activation is paid once: pressed again while the first is on its
    // way (after the page's five look-ups), it is refused and the page opens
    // the success page once the first settles; a credential the record shows
    // active is not activated again.
    void activationIsMadeOnce_data()
    {
        QTest::addColumn<bool>("activeOnRecord");
        QTest::newRow("pressed again while the first is on its way") << false;
        QTest::newRow("the record shows the credential active") << true;
    }
    void activationIsMadeOnce()
    {
        QFETCH(bool, activeOnRecord);
        const QString me = w.alice.walletAddress;
        QVERIFY(w.setFullNode({{"records", Json::array({{{"id", 200}, {"beneficiaryAddress", me.toStdString()},
                                                         {"ownerAddress", me.toStdString()},
                                                         {"applyType", "MUVO_TOVC"}, {"deviceProjectName", "TOVC"},
                                                         {"paidMuvo", 3 * kCoin}, {"requiredTovc", 10 * kCoin},
                                                         {"paidTovc", 10 * kCoin}, {"enabled", activeOnRecord}}})}}));
        auto *fifth = openFifth(200);
        QVERIFY(fifth);
        QVERIFY(AnswerWatch::waitForQuiet());
        w.f.passwordPrompts = 0;
        w.f.passwordEntries << CoreFixture::kPassword << CoreFixture::kPassword;
        const QString onItsWay = Translator::instance().translate(u"transaction_on_its_way"_s);

        if (activeOnRecord) {
            w.f.chain.clearRequests();
            fifth->nextAction();
            QVERIFY(AnswerWatch::waitForQuiet());
            QCOMPARE(w.f.chain.asked(u"/broadcast/mail/tx/v2"_s), 0);
            QCOMPARE(w.f.passwordPrompts, 0);
            QTRY_VERIFY(!w.f.busy.isBusy());
            QVERIFY(w.f.notifier.toasts.contains(Translator::instance().translate(u"full_node_already_active"_s)));
            QCOMPARE(fifth->property("stateKey").toString(), u"already_activated"_s);
            return;
        }

        fifth->nextAction();
        for (int lookup = 1; lookup <= ApplyFullNodeFifthController::kMaxLookups; ++lookup) {
            QTRY_COMPARE(fifth->hashQueryCount(), lookup);
            QVERIFY(lookUpSet(w.f.clock, fifth));
            w.f.clock.advance(ApplyFullNodeFifthController::kIntervalMs);
        }
        QTRY_VERIFY(!w.f.busy.isBusy());
        QCOMPARE(w.navigator().current(), u"/applyFullNodeFifth"_s);
        fifth->nextAction();
        QTRY_VERIFY(w.f.notifier.toasts.contains(onItsWay));
        QTRY_VERIFY(!w.f.busy.isBusy());
        QVERIFY(AnswerWatch::waitForQuiet());
        QCOMPARE(w.f.passwordPrompts, 1);
        QCOMPARE(fifth->property("stateKey").toString(), u"full_node_on_its_way"_s);

        // The first one settles: the success page opens, with no second
        // broadcast, the state line going straight to activated.
        QStringList said;
        QObject listener;
        connect(fifth, &ApplyFullNodeFifthController::stateKeyChanged, &listener, [&] {
            if (said.isEmpty() || said.constLast() != fifth->stateKey())
                said << fifth->stateKey();
        });
        QVERIFY(w.settleWhenLookedUp(fifth));
        QVERIFY(w.waitForTop<ApplyFullNodeSuccessController>(u"/applyFullNodeSuccess"_s));
        QCOMPARE(w.recordKinds(), QList<qint64>{13});
        QCOMPARE(w.f.passwordPrompts, 1);
        QCOMPARE(said, QStringList{u"already_activated"_s});
        w.f.passwordPrompts = 0;
    }

    // A wrong password ends with its toast: no second prompt, nothing sent.
    void wrongPasswordToastsOnce()
    {
        auto *fifth = openFifth(200);
        QVERIFY(fifth);
        w.f.passwordPrompts = 0;
        w.f.passwordEntries << u"Wrong2024pass"_s << CoreFixture::kPassword;
        fifth->nextAction();
        QTRY_VERIFY(w.f.notifier.toasts.contains(Translator::instance().translate(u"password_error"_s)));
        QTRY_VERIFY(!w.f.busy.isBusy());
        QCOMPARE(w.f.passwordPrompts, 1);
        QVERIFY(w.f.failureDialogs.isEmpty());
        QVERIFY(w.recordKinds().isEmpty());
    }

    // What step 4 refuses before the password is asked: a second payment the
    // record states as 0, and a referrer that is no wallet address; nothing
    // is sent.
    void fourthStepRefusedBeforeTheGate_data()
    {
        QTest::addColumn<qint64>("requiredTovc");
        QTest::addColumn<QString>("referrer");   // empty: the box unticked
        QTest::addColumn<QString>("toastKey");
        QTest::newRow("amount stated as 0") << qint64(0) << QString() << u"full_node_amount_unknown"_s;
        QTest::newRow("referrer one character off")
            << 10 * kCoin << u"NQ25WdtDtzgij83tqGvSy7Q8ivk1bc7kVk"_s << u"address_error"_s;
        QTest::newRow("referrer of another form") << 10 * kCoin << u"0x1234"_s << u"address_error"_s;
    }
    void fourthStepRefusedBeforeTheGate()
    {
        QFETCH(qint64, requiredTovc);
        QFETCH(QString, referrer);
        QFETCH(QString, toastKey);
        QVERIFY(w.setFullNode({{"records", Json::array({{{"id", 9}, {"beneficiaryAddress", w.bobAddress.toStdString()},
                                                         {"applyType", "MUVO_TOVC"}, {"requiredTovc", requiredTovc}}})}}));
        auto *fourth = w.openRoute<ApplyFullNodeFourthController>(
            u"/applyFullNodeFour"_s, FullNodeStepArgs{9, u"MUVO_TOVC"_s, w.bobAddress}.toArgs());
        QVERIFY(fourth);
        QTRY_VERIFY(fourth->gasText() != u"0.0 TOVC"_s);
        QTRY_COMPARE(fourth->requiredUnits().toString(), QString::number(requiredTovc));
        if (referrer.isEmpty())
            fourth->changeSaltBoxSelected();
        else
            fourth->setSaltText(referrer);
        w.f.passwordPrompts = 0;
        w.f.chain.clearRequests();
        fourth->nextAction();
        QTRY_VERIFY(w.f.notifier.toasts.contains(Translator::instance().translate(toastKey)));
        QVERIFY(AnswerWatch::waitForQuiet());
        QCOMPARE(w.f.passwordPrompts, 0);
        QCOMPARE(w.f.chain.asked(u"/broadcast/mail/tx/v2"_s), 0);
        QCOMPARE(w.navigator().current(), u"/applyFullNodeFour"_s);
    }

    // Step 4: the explorer and the node do not show a fresh second payment
    // for its first look-ups. The step stays, and a tap meanwhile sends the
    // very mail again: the node holds it, so it is on its way, never paid
    // twice, whatever the counter reads.
    void secondPaymentWhileTheExplorerLags_data()
    {
        QTest::addColumn<int>("lookUpsBehind");
        QTest::addColumn<int>("readBehind");   // the tap's first read of the counter so far behind
        QTest::addColumn<QString>("toastKey");
        QTest::newRow("the counter read true") << 3 << 0 << u"transaction_on_its_way"_s;
        QTest::newRow("the counter read one behind at the tap: sent again, the node holds it")
            << 20 << 1 << u"transaction_on_its_way"_s;
    }
    void secondPaymentWhileTheExplorerLags()
    {
        QFETCH(int, lookUpsBehind);
        QFETCH(int, readBehind);
        QFETCH(QString, toastKey);
        const QString me = w.alice.walletAddress;
        QVERIFY(w.setApplications(Json::array({w.application(me, 101, u"MUVO_TOVC"_s, u"TOVC"_s)})));
        const qint64 heights = w.counter(4, 1);
        auto *fourth = openFourth(me);
        QVERIFY(fourth);
        fourth->changeSaltBoxSelected();   // no referrer
        QVERIFY(w.lag(lookUpsBehind));
        w.f.passwordEntries << CoreFixture::kPassword << CoreFixture::kPassword;
        fourth->nextAction();
        QTRY_VERIFY(!w.f.busy.isBusy());
        QVERIFY(AnswerWatch::waitForQuiet());
        QCOMPARE(w.navigator().current(), u"/applyFullNodeFour"_s);
        QCOMPARE(fourth->property("onItsWay"), QVariant(true));
        const QString paid = w.newestHash(12);
        if (readBehind > 0)
            QVERIFY(!w.f.chain.admin(u"/admin/counter-lag"_s, {{"instance", 4}, {"address", me.toStdString()}, {"token", 1},
                                                               {"behind", readBehind}, {"reads", 1}}).is_null());

        fourth->nextAction();
        QTRY_VERIFY2(w.f.notifier.toasts.contains(Translator::instance().translate(toastKey)),
                     qPrintable(w.f.notifier.toasts.join(u" | "_s)));
        QTRY_VERIFY(!w.f.busy.isBusy());
        QVERIFY(AnswerWatch::waitForQuiet());
        QCOMPARE(w.f.passwordPrompts, 1);
        QCOMPARE(fateOf(paid), qint64(WalletTransRecordEntity::Open));
        // The tap read no count (the lagging read is still to come).
        QVERIFY(!w.f.chain.admin(u"/admin/counter-lag"_s, {{"instance", 4}, {"address", me.toStdString()}, {"token", 1},
                                                           {"behind", 0}}).is_null());
        QVERIFY(w.settle());
        QCOMPARE(w.counter(4, 1), heights + 1);
        QVERIFY(w.record(me).value("paidTovc", Json(0)) == Json(10 * kCoin));
        QCOMPARE(w.recordKinds(), QList<qint64>{12});
        w.f.passwordPrompts = 0;
    }

    // The record is read again just before the question: one that has come
    // to show the payment meanwhile (the page still reading unpaid) asks
    // nothing and pays nothing.
    void recordCaughtUpBeforeTheQuestion()
    {
        const QString me = w.alice.walletAddress;
        QVERIFY(paySecond());
        QVERIFY(w.settle());
        const Json paid = w.record(me);   // taken in, and lost for a while
        QVERIFY(!paid.is_null());
        QVERIFY(recordLacksFirstPayment());
        auto *second = openSecond();
        QVERIFY(second);
        QVERIFY(AnswerWatch::waitForQuiet());
        QVERIFY(!second->isPaid());
        QVERIFY(!w.f.chain.admin(u"/admin/advance"_s, {{"blocks", 100}}).is_null());
        QVERIFY(w.setApplications(Json::array({paid})));

        w.f.passwordPrompts = 0;
        w.f.failureDialogs.clear();
        w.f.retryAnswers << true;
        w.f.passwordEntries << CoreFixture::kPassword;
        second->nextAction();
        QTRY_VERIFY(w.f.notifier.toasts.contains(Translator::instance().translate(u"transaction_already_settled"_s)));
        QTRY_VERIFY(!w.f.busy.isBusy());
        QVERIFY(AnswerWatch::waitForQuiet());
        QVERIFY(w.f.failureDialogs.isEmpty());
        QCOMPARE(w.f.passwordPrompts, 0);
        QCOMPARE(w.recordKinds(), QList<qint64>{6});
        w.f.retryAnswers.clear();
        w.f.passwordEntries.clear();
    }

    // A yes counts for the payment it names alone: another settled payment
    // of the application (here one more record of it, kept after the first)
    // is asked about in turn, and a no to that one pays nothing.
    void yesCountsForTheNamedPaymentAlone()
    {
        const QString me = w.alice.walletAddress;
        QVERIFY(paySecond());
        const QString first = w.newestHash(6);
        QVERIFY(w.settle());
        w.record(me);   // taken in, and lost again
        QVERIFY(recordLacksFirstPayment());
        const auto kept = DBUtil::instance().findTransRecordByHash(first);
        QVERIFY(kept && kept->has_value());
        // At the next height: a mail at the first one's height could never
        // land beside it, and would be set aside once the first is shown.
        QVERIFY(!w.f.chain.admin(u"/admin/counter"_s, {{"instance", 4}, {"address", me.toStdString()},
                                                       {"token", 40}, {"by", 1}}).is_null());
        WalletTransRecordEntity other = **kept;
        other.id = kAutoIncrementId;
        other.height = (*kept)->height + 1;
        other.hash = u"0x5eed"_s + QString(60, u'8');
        other.fate = WalletTransRecordEntity::Settled;
        other.settledHeight = w.f.chain.adminGet(u"/admin/state"_s).value("blockHeight", qint64(0));
        QVERIFY(DBUtil::instance().putOneTransRecordEntity(other));
        QVERIFY(!w.f.chain.admin(u"/admin/advance"_s, {{"blocks", 100}}).is_null());

        auto *second = openSecond();
        QVERIFY(second);
        QVERIFY(AnswerWatch::waitForQuiet());
        w.f.passwordPrompts = 0;
        w.f.failureDialogs.clear();
        w.f.retryAnswers << true << false;
        w.f.passwordEntries << CoreFixture::kPassword;
        second->nextAction();
        QTRY_COMPARE(w.f.failureDialogs.size(), 2);
        QTRY_VERIFY(!w.f.busy.isBusy());
        QVERIFY(AnswerWatch::waitForQuiet());
        QCOMPARE(w.f.failureDialogs.at(0).messageArgs.value(0).toString(), other.hash);
        QCOMPARE(w.f.failureDialogs.at(1).messageArgs.value(0).toString(), first);
        QCOMPARE(w.f.passwordPrompts, 0);
        QCOMPARE(w.navigator().current(), u"/applyFullNodeSecond"_s);
        w.f.passwordEntries.clear();
    }

    // A newer first payment for another beneficiary (the wallet paying for
    // a friend) hides nothing: the older payment still holds its own.
    void paymentForAnotherBeneficiaryHidesNothing()
    {
        const QString me = w.alice.walletAddress;
        QVERIFY(paySecond());
        QVERIFY(paySecond(102, w.bobAddress));
        QVERIFY(w.settle());
        w.record(me);   // the service takes both in, and then loses the first
        QVERIFY(recordLacksFirstPayment());

        auto *again = openSecond();
        QVERIFY(again);
        QVERIFY(AnswerWatch::waitForQuiet());
        QVERIFY(!again->isPaid());
        w.f.passwordEntries << CoreFixture::kPassword;
        again->nextAction();
        QTRY_VERIFY(w.f.notifier.toasts.contains(Translator::instance().translate(u"transaction_already_settled"_s)));
        QTRY_VERIFY(!w.f.busy.isBusy());
        QVERIFY(AnswerWatch::waitForQuiet());
        QCOMPARE(w.f.passwordPrompts, 2);
        QCOMPARE(w.recordKinds(), (QList<qint64>{6, 6}));
        w.f.passwordPrompts = 0;
    }

    // A settled second payment counts for its own application only: one
    // for another index, or for the same index of another project, leaves
    // this application unpaid; one for this very application pays it.
    void secondPaymentCountsForItsApplicationOnly_data()
    {
        QTest::addColumn<qint64>("earlierIndex");
        QTest::addColumn<QString>("earlierKind");
        QTest::addColumn<bool>("paysAgain");
        QTest::newRow("another index") << qint64(102) << u"MUVO_TOVC"_s << true;
        QTest::newRow("another project, the same index") << qint64(101) << u"TOKEN_TOKEN"_s << true;
        QTest::newRow("this application") << qint64(101) << u"MUVO_TOVC"_s << false;
    }
    void secondPaymentCountsForItsApplicationOnly()
    {
        QFETCH(qint64, earlierIndex);
        QFETCH(QString, earlierKind);
        QFETCH(bool, paysAgain);
        const QString me = w.alice.walletAddress;
        const QString earlierBeneficiary = earlierIndex == 101 && earlierKind == u"MUVO_TOVC"_s ? me : w.bobAddress;
        const Json mine = w.application(me, 101, u"MUVO_TOVC"_s, u"TOVC"_s);
        const Json earlier = w.application(earlierBeneficiary, earlierIndex, earlierKind,
                                           FullNodeKinds::projectOf(earlierKind));
        QVERIFY(w.setApplications(earlierBeneficiary == me ? Json::array({mine}) : Json::array({mine, earlier})));
        QVERIFY(payFourth(openFourth(earlierBeneficiary, earlierIndex, earlierKind)));
        QVERIFY(w.settle());
        QVERIFY(w.record(earlierBeneficiary).value("paidTovc", Json(0)) != Json(0)
                || w.record(earlierBeneficiary).value("paidMixedToken", Json(0)) != Json(0));
        // The service lost them all.
        QVERIFY(w.setApplications(earlierBeneficiary == me ? Json::array({mine}) : Json::array({mine, earlier})));
        w.f.passwordPrompts = 0;

        auto *fourth = openFourth(me);
        QVERIFY(fourth);
        QVERIFY(AnswerWatch::waitForQuiet());
        QVERIFY(!fourth->isPaid());
        QVERIFY(payFourth(fourth));
        QCOMPARE(w.f.passwordPrompts, paysAgain ? 1 : 0);
        QCOMPARE(w.recordKinds(), (paysAgain ? QList<qint64>{12, 12} : QList<qint64>{12}));
        w.f.passwordPrompts = 0;
    }

    // The wallet ends between the tap and the settlement, the mail out but
    // never taken: after the restart the step's tap sends the kept mail as
    // it was signed (the same hash), with no password and no second fee.
    void restartSendsTheKeptMail()
    {
        const QString me = w.alice.walletAddress;
        const qint64 heights = w.counter(4, 40);
        auto *second = openSecond();
        QVERIFY(second);
        QVERIFY(payLost(second));
        const QString kept = w.newestHash(6);
        QVERIFY(!kept.isEmpty());
        QPointer<ApplyFullNodeSecondController> gone = second;
        // A new process: every page and controller goes; the store stays.
        QVERIFY(w.navigator().replaceAll(u"/applyFullNodeFirst"_s));
        PageFixture::settle();
        w.f.passwordPrompts = 0;
        w.f.notifier.toasts.clear();

        QTRY_VERIFY(gone.isNull());
        auto *fresh = openSecond();
        QVERIFY(fresh);
        // The chain never took it: not on its way, but waiting to be sent again.
        QTRY_VERIFY(fresh->property("waitsToBeSent").toBool());
        QCOMPARE(fresh->property("onItsWay"), QVariant(false));
        fresh->nextAction();
        QTRY_VERIFY(w.f.notifier.toasts.contains(Translator::instance().translate(u"transaction_sent_again"_s)));
        QTRY_VERIFY(!w.f.busy.isBusy());
        QVERIFY(AnswerWatch::waitForQuiet());
        QCOMPARE(w.f.passwordPrompts, 0);
        QCOMPARE(fresh->property("onItsWay"), QVariant(true));
        QCOMPARE(fresh->property("waitsToBeSent"), QVariant(false));
        QCOMPARE(w.counter(4, 40), heights + 1);
        QVERIFY(lookUpSet(w.f.clock, fresh));
        QVERIFY(w.settle());
        w.f.clock.advance(PendingPolling::kPollDelayMs);
        QTRY_VERIFY(fresh->isPaid());
        QCOMPARE(w.newestHash(6), kept);
        QCOMPARE(w.recordKinds(), QList<qint64>{6});
        QVERIFY(w.record(me).value("paidMuvo", Json(0)) == Json(3 * kCoin));
    }

    // The wallet ends while the answer to a payment the chain took is lost
    // and nobody shows it yet: step 2 opened afresh says only what the chain
    // shows (nothing: the kept payment waits to be sent again as signed),
    // whatever the counter reads. The tap sends that very mail, with no
    // password: the node holds it, so the step follows it, and the chain
    // counts one payment.
    void keptMailNobodyShowsGoesAgainAsSigned()
    {
        const QString me = w.alice.walletAddress;
        const qint64 heights = w.counter(4, 40);
        QVERIFY(w.lag(1000));   // the explorer and the node's detail do not show it
        auto *second = openSecond();
        QVERIFY(second);
        w.f.chain.fault(u"/broadcast/mail/tx/v2"_s, u"lostAnswer"_s, {{"delayMs", 1500}, {"times", 1}, {"taken", true}});
        HttpUtil::setTimeout(500ms);
        w.f.passwordEntries << CoreFixture::kPassword;
        second->nextAction();
        QTRY_VERIFY(!w.f.busy.isBusy());
        HttpUtil::setTimeout(30s);
        const QString kept = w.newestHash(6);
        QVERIFY(!kept.isEmpty());
        QCOMPARE(w.counter(4, 40), heights + 1);
        // A new process, before the look-ups decided anything.
        QPointer<ApplyFullNodeSecondController> gone = second;
        QVERIFY(w.navigator().replaceAll(u"/applyFullNodeFirst"_s));
        PageFixture::settle();
        QTRY_VERIFY(gone.isNull());
        QCOMPARE(fateOf(kept), qint64(WalletTransRecordEntity::Open));
        // Every read of the counter one behind, as by a node behind a balancer.
        QVERIFY(!w.f.chain.admin(u"/admin/counter-lag"_s, {{"instance", 4}, {"address", me.toStdString()}, {"token", 40},
                                                          {"behind", 1}, {"reads", -1}})
                         .is_null());

        auto *fresh = openSecond();
        QVERIFY(fresh);
        QTRY_VERIFY(fresh->property("waitsToBeSent").toBool());
        QCOMPARE(fresh->property("onItsWay"), QVariant(false));
        w.f.passwordPrompts = 0;
        w.f.notifier.toasts.clear();
        w.f.chain.clearRequests();
        fresh->nextAction();
        QTRY_VERIFY2(w.f.notifier.toasts.contains(Translator::instance().translate(u"transaction_on_its_way"_s)),
                     qPrintable(w.f.notifier.toasts.join(u" | "_s)));
        QTRY_VERIFY(!w.f.busy.isBusy());
        QVERIFY(AnswerWatch::waitForQuiet());
        QCOMPARE(w.f.passwordPrompts, 0);
        const QList<Json> bodies = w.f.broadcastBodies();
        QCOMPARE(bodies.size(), 1);
        QCOMPARE(QString::fromStdString(bodies.first().value("hash", std::string())), kept);
        QCOMPARE(fresh->property("onItsWay"), QVariant(true));
        QCOMPARE(fresh->property("waitsToBeSent"), QVariant(false));
        QVERIFY(!w.f.chain.admin(u"/admin/counter-lag"_s, {{"instance", 4}, {"address", me.toStdString()}, {"token", 40},
                                                           {"behind", 0}}).is_null());
        QCOMPARE(w.counter(4, 40), heights + 1);
        QCOMPARE(fateOf(kept), qint64(WalletTransRecordEntity::Open));
    }

    // The wallet ends while a second payment's answer is lost and the mail
    // never taken: step 4 opened afresh says it waits to be sent again, not
    // on its way; its tap sends the kept mail as signed (the referrer it
    // names can no longer change), with no question and no password.
    void keptSecondPaymentGoesAgainUnasked()
    {
        const QString me = w.alice.walletAddress;
        QVERIFY(w.setApplications(Json::array({w.application(me, 101, u"MUVO_TOVC"_s, u"TOVC"_s)})));
        const qint64 heights = w.counter(4, 1);
        auto *fourth = openFourth(me);
        QVERIFY(fourth);
        fourth->changeSaltBoxSelected();   // no referrer
        QVERIFY(payLost(fourth));
        const QString kept = w.newestHash(12);
        QVERIFY(!kept.isEmpty());
        QCOMPARE(w.counter(4, 1), heights);
        QVERIFY(w.navigator().replaceAll(u"/applyFullNodeFirst"_s));
        PageFixture::settle();
        w.f.passwordPrompts = 0;
        w.f.notifier.toasts.clear();

        auto *fresh = openFourth(me);
        QVERIFY(fresh);
        QTRY_VERIFY(fresh->property("waitsToBeSent").toBool());
        QCOMPARE(fresh->property("onItsWay"), QVariant(false));
        QVERIFY(fresh->isSaltBoxSelected() && fresh->saltText().isEmpty());
        QSignalSpy question(fresh, &ApplyFullNodeFourthController::referrerQuestion);
        fresh->nextAction();
        QTRY_VERIFY(w.f.notifier.toasts.contains(Translator::instance().translate(u"transaction_sent_again"_s)));
        QTRY_VERIFY(!w.f.busy.isBusy());
        QVERIFY(AnswerWatch::waitForQuiet());
        QCOMPARE(question.size(), 0);
        QCOMPARE(w.f.passwordPrompts, 0);
        QCOMPARE(fresh->property("onItsWay"), QVariant(true));
        QCOMPARE(fresh->property("waitsToBeSent"), QVariant(false));
        QCOMPARE(w.counter(4, 1), heights + 1);
        QCOMPARE(w.newestHash(12), kept);
        QVERIFY(w.settle());
        QVERIFY(w.record(me).value("paidTovc", Json(0)) == Json(10 * kCoin));
    }

    // A page opened afresh while the step's payment is on its way (the
    // chain took it) shows it so, still after its look-ups have given up,
    // and turns to paid when it settles, with no reload asked.
    void freshPageFollowsAnEarlierPayment()
    {
        QVERIFY(paySecond());
        QVERIFY(w.navigator().replaceAll(u"/applyFullNodeFirst"_s));
        PageFixture::settle();

        auto *fresh = openSecond();
        QVERIFY(fresh);
        QTRY_COMPARE(fresh->property("onItsWay"), QVariant(true));
        QVERIFY(AnswerWatch::waitForQuiet());
        QVERIFY(!fresh->isPaid());
        for (qint64 waited = 0; waited <= PendingPolling::kGiveUpMs; waited += PendingPolling::kPollDelayMs) {
            QVERIFY(lookUpSet(w.f.clock, fresh));
            w.f.clock.advance(PendingPolling::kPollDelayMs);
        }
        QVERIFY(AnswerWatch::waitForQuiet());
        QCOMPARE(fresh->property("onItsWay"), QVariant(true));
        QCOMPARE(fresh->property("waitsToBeSent").toBool(), false);
        QVERIFY(lookUpSet(w.f.clock, fresh));
        QVERIFY(w.settle());
        w.f.clock.advance(PendingPolling::kPollDelayMs);
        QTRY_VERIFY(fresh->isPaid());
        QCOMPARE(fresh->property("onItsWay"), QVariant(false));
        w.f.passwordPrompts = 0;
    }

    // An activation settled long ago whose credential the record shows
    // disabled (it lapsed) may be made again, asked first; one that did not
    // go through (its event not plainly a success) never opens the success page.
    void oldActivationOfADisabledCredential()
    {
        const QString me = w.alice.walletAddress;
        QVERIFY(w.setApplications(Json::array({w.application(me, 200, u"MUVO_TOVC"_s, u"TOVC"_s, 10 * kCoin)})));
        auto *fifth = openFifth(200);
        QVERIFY(fifth);
        w.f.passwordEntries << CoreFixture::kPassword;
        fifth->nextAction();
        QVERIFY(lookUpSet(w.f.clock, fifth));   // pending on the explorer
        const QString first = w.newestHash(13);
        QVERIFY(w.overrideRow(first, {{"eventStatus", 3}}));
        QVERIFY(w.settle());
        w.f.clock.advance(ApplyFullNodeFifthController::kIntervalMs);
        QTRY_VERIFY(!w.f.busy.isBusy());
        QVERIFY(AnswerWatch::waitForQuiet());
        QCOMPARE(w.navigator().current(), u"/applyFullNodeFifth"_s);   // not plainly through: no success page

        // It lapsed: the record shows the credential disabled, long after.
        QVERIFY(w.setApplications(Json::array({w.application(me, 200, u"MUVO_TOVC"_s, u"TOVC"_s, 10 * kCoin, false)})));
        QVERIFY(w.overrideRow(first, {{"eventStatus", 3}}));
        QVERIFY(!w.f.chain.admin(u"/admin/advance"_s, {{"blocks", 100}}).is_null());
        QVERIFY(w.navigator().replaceAll(u"/applyFullNodeFirst"_s));
        auto *again = openFifth(200);
        QVERIFY(again);
        QVERIFY(AnswerWatch::waitForQuiet());
        w.f.retryAnswers << true;
        w.f.passwordEntries << CoreFixture::kPassword;
        again->nextAction();
        QTRY_COMPARE(w.f.failureDialogs.size(), 1);
        QCOMPARE(w.f.failureDialogs.first().message, u"repeat_question_settled"_s);
        QTRY_COMPARE(w.f.passwordPrompts, 2);
        QTRY_COMPARE(w.recordKinds(), (QList<qint64>{13, 13}));
        QVERIFY(lookUpSet(w.f.clock, again));
        QVERIFY(w.settle());
        w.f.clock.advance(ApplyFullNodeFifthController::kIntervalMs);
        QVERIFY(w.waitForTop<ApplyFullNodeSuccessController>(u"/applyFullNodeSuccess"_s));
        w.f.passwordPrompts = 0;
    }

    // An activation that settled without plainly going through (its event
    // 0, 2, 3 or none) never completes the application, at the tap after it
    // nor at the one after that: the record, still showing the credential
    // off, decides.
    void activationNotPlainlyThrough_data()
    {
        QTest::addColumn<QString>("event");
        QTest::newRow("event 0") << u"0"_s;
        QTest::newRow("event 2") << u"2"_s;
        QTest::newRow("event 3") << u"3"_s;
        QTest::newRow("no event") << u"absent"_s;
    }
    void activationNotPlainlyThrough()
    {
        QFETCH(QString, event);
        const QString me = w.alice.walletAddress;
        const auto recordOff = [&] {
            return w.setApplications(Json::array({w.application(me, 200, u"MUVO_TOVC"_s, u"TOVC"_s, 10 * kCoin, false)}));
        };
        QVERIFY(recordOff());
        auto *fifth = openFifth(200);
        QVERIFY(fifth);
        w.f.passwordEntries << CoreFixture::kPassword << CoreFixture::kPassword;
        fifth->nextAction();
        QVERIFY(lookUpSet(w.f.clock, fifth));   // pending on the explorer
        QVERIFY(w.settle());
        w.record(me);   // the service takes in what it takes, and shows the credential off
        QVERIFY(recordOff());
        // After the record: loading it is a fixture, which wipes the chain's row changes.
        const QString activation = w.newestHash(13);
        QVERIFY(event == u"absent"_s ? w.overrideRow(activation, Json::object(), {"eventStatus"})
                                     : w.overrideRow(activation, {{"eventStatus", event.toInt()}}));
        w.f.clock.advance(ApplyFullNodeFifthController::kIntervalMs);
        QTRY_VERIFY(!w.f.busy.isBusy());
        QVERIFY(AnswerWatch::waitForQuiet());
        fifth->initData();
        QVERIFY(AnswerWatch::waitForQuiet());
        QCOMPARE(w.navigator().current(), u"/applyFullNodeFifth"_s);

        for (int tap = 1; tap <= 2; ++tap) {
            w.f.notifier.toasts.clear();
            fifth->nextAction();
            QTRY_VERIFY(w.f.notifier.toasts.contains(Translator::instance().translate(u"transaction_settled_not_through"_s)));
            QTRY_VERIFY(!w.f.busy.isBusy());
            QVERIFY(AnswerWatch::waitForQuiet());
            QVERIFY2(w.navigator().current() == u"/applyFullNodeFifth"_s, qPrintable(u"tap %1"_s.arg(tap)));
            QVERIFY(fifth->stateKey() != u"already_activated"_s);
        }
        QCOMPARE(w.f.passwordPrompts, 1);
        QCOMPARE(w.recordKinds(), QList<qint64>{13});
        w.f.passwordPrompts = 0;
    }

    // An activation that went through long ago is put to the user only
    // where the service's record lacks it: a record that cannot be read is
    // no reason to ask, and nothing is signed.
    void oldActivationWithTheRecordUnreadable()
    {
        const QString me = w.alice.walletAddress;
        QVERIFY(w.setApplications(Json::array({w.application(me, 200, u"MUVO_TOVC"_s, u"TOVC"_s, 10 * kCoin)})));
        QVERIFY(activate(openFifth(200)));

        // Long after, the service's record cannot be read.
        QVERIFY(!w.f.chain.admin(u"/admin/advance"_s, {{"blocks", 100}}).is_null());
        w.f.chain.fault(u"fullnode.getFullNode"_s, u"http500"_s);
        QVERIFY(w.navigator().replaceAll(u"/applyFullNodeFirst"_s));
        auto *again = openFifth(200);
        QVERIFY(again);
        QVERIFY(AnswerWatch::waitForQuiet());
        w.f.passwordPrompts = 0;
        w.f.failureDialogs.clear();
        w.f.chain.clearRequests();
        again->nextAction();
        QTRY_VERIFY(!w.f.busy.isBusy());
        QVERIFY(AnswerWatch::waitForQuiet());
        QVERIFY2(w.f.failureDialogs.isEmpty(), qPrintable(w.f.failureDialogs.value(0).message));
        QCOMPARE(w.f.passwordPrompts, 0);
        QCOMPARE(w.f.chain.asked(u"/broadcast/mail/tx/v2"_s), 0);
        QCOMPARE(w.recordKinds(), QList<qint64>{13});
    }

    // Step 4 opened with an index kept from a chain that has since started
    // afresh pays for the application the record names.
    void fourthStepPaysTheRecordsIndex()
    {
        const QString me = w.alice.walletAddress;
        QVERIFY(w.setApplications(Json::array({w.application(me, 101, u"MUVO_TOVC"_s, u"TOVC"_s)})));
        auto *fourth = w.openRoute<ApplyFullNodeFourthController>(
            u"/applyFullNodeFour"_s, FullNodeStepArgs{77, u"MUVO_TOVC"_s, me}.toArgs());
        QVERIFY(fourth);
        QTRY_VERIFY(fourth->requiredUnits() == BigInteger(10 * kCoin) && fourth->gasText() != u"0.0 TOVC"_s);
        fourth->changeSaltBoxSelected();
        w.f.passwordEntries << CoreFixture::kPassword;
        fourth->nextAction();
        QVERIFY2(w.waitForTop<ApplyFullNodeFifthController>(u"/applyFullNodeFifth"_s),
                 qPrintable(w.f.notifier.toasts.join(u" | "_s)));
        QVERIFY(w.settle());
        auto detail = Apis::getTxDetailInfo(4, w.newestHash(12), false);
        QVERIFY(QTest::qWaitFor([&] { return detail.isFinished(); }, 10000));
        QVERIFY(detail.result().ok() && detail.result().value());
        const Json context = Json::parse(detail.result().value()->context.value_or(QString()).toStdString(), nullptr, false);
        QVERIFY(context.value("data", Json::object()).value("id", Json()) == Json(101));
        QVERIFY(w.record(me).value("paidTovc", Json(0)) == Json(10 * kCoin));
        w.f.passwordPrompts = 0;
    }

    // An index row kept from a chain that has since started afresh gives
    // way to the record's number: step 3 stores the record's, and step 4
    // pays for it.
    void staleIndexGivesWayToTheRecord()
    {
        const QString me = w.alice.walletAddress;
        QVERIFY(w.keepIndexRow(me, 102));
        auto *second = openSecond(102);
        QVERIFY(second);
        w.f.passwordEntries << CoreFixture::kPassword << CoreFixture::kPassword;
        second->nextAction();
        auto *third = w.waitForTop<ApplyFullNodeThirdController>(u"/applyFullNodeThird"_s);
        QVERIFY(third);
        QVERIFY(lookUpSet(w.f.clock, third));   // the first lookup done, the next one set
        QVERIFY(w.settle());
        w.f.clock.advance(ApplyFullNodeThirdController::kIntervalMs);
        QTRY_COMPARE(third->checkStatus(), int(ApplyFullNodeThirdController::Confirmed));
        const qint64 recordId = w.record(me).value("id", qint64(0));
        QVERIFY(recordId != 102);
        QCOMPARE(third->indexId(), recordId);
        QCOMPARE(w.indexRows(me).size(), 1);
        QCOMPARE(w.indexRows(me).first().indexId, recordId);
        third->nextAction();
        auto *fourth = w.waitForTop<ApplyFullNodeFourthController>(u"/applyFullNodeFour"_s);
        QVERIFY(fourth);
        QTRY_VERIFY(fourth->gasText() != u"0.0 TOVC"_s);
        QTRY_VERIFY(fourth->requiredUnits() > BigInteger(0));
        fourth->changeSaltBoxSelected();
        fourth->nextAction();
        QVERIFY(w.waitForTop<ApplyFullNodeFifthController>(u"/applyFullNodeFifth"_s));
        QVERIFY(w.settle());
        QVERIFY(w.record(me).value("paidTovc", Json(0)) == Json(10 * kCoin));
        QVERIFY(!w.f.notifier.toasts.contains(Translator::instance().translate(u"failure"_s)));
        w.f.passwordPrompts = 0;
    }

    // Step 4 reading "Paid" goes on to step 5 without asking about a
    // referrer; a fresh step 5 reads "on its way" while an activation is.
    void pagesSayWhatIsTrueWhenTheyOpen()
    {
        const QString me = w.alice.walletAddress;
        QVERIFY(w.setApplications(Json::array({w.application(me, 200, u"MUVO_TOVC"_s, u"TOVC"_s, 10 * kCoin)})));
        auto *fourth = w.openRoute<ApplyFullNodeFourthController>(
            u"/applyFullNodeFour"_s, FullNodeStepArgs{200, u"MUVO_TOVC"_s, me}.toArgs());
        QVERIFY(fourth);
        QTRY_VERIFY(fourth->isPaid());
        QVERIFY(fourth->isSaltBoxSelected());
        QSignalSpy question(fourth, &ApplyFullNodeFourthController::referrerQuestion);
        fourth->nextAction();
        auto *fifth = w.waitForTop<ApplyFullNodeFifthController>(u"/applyFullNodeFifth"_s);
        QVERIFY(fifth);
        QCOMPARE(question.size(), 0);
        QTRY_VERIFY(fifth->gasLoaded());
        w.f.passwordEntries << CoreFixture::kPassword;
        fifth->nextAction();
        QTRY_COMPARE(fifth->hashQueryCount(), 1);
        QVERIFY(w.navigator().replaceAll(u"/applyFullNodeFirst"_s));
        PageFixture::settle();
        auto *fresh = w.openRoute<ApplyFullNodeFifthController>(
            u"/applyFullNodeFifth"_s, FullNodeStepArgs{200, u"MUVO_TOVC"_s, me}.toArgs());
        QVERIFY(fresh);
        QTRY_COMPARE(fresh->stateKey(), u"full_node_on_its_way"_s);
        QVERIFY(w.settle());
        w.f.passwordPrompts = 0;
    }

    // Step 1 shows the number the record or the chain gives: a stored index
    // row (kept from a chain that has since started afresh) stands in for
    // neither, and the number handed to step 2 is the one shown.
    void stepOneShowsTheChainsIndex_data()
    {
        QTest::addColumn<bool>("recorded");
        QTest::addColumn<qint64>("shown");
        QTest::newRow("no record: the chain's next number") << false << qint64(101);
        QTest::newRow("a record: its number") << true << qint64(200);
    }

    void stepOneShowsTheChainsIndex()
    {
        QFETCH(bool, recorded);
        QFETCH(qint64, shown);
        const QString me = w.alice.walletAddress;
        QVERIFY(w.keepIndexRow(me, 77));
        if (recorded)
            QVERIFY(w.setApplications(Json::array({w.application(me, 200, u"MUVO_TOVC"_s, u"TOVC"_s)})));
        auto *first = w.openRoute<ApplyFullNodeFirstController>(u"/applyFullNodeFirst"_s);
        QVERIFY(first);
        QTRY_VERIFY(first->hasIndex());
        QVERIFY(AnswerWatch::waitForQuiet());
        QCOMPARE(first->indexId(), shown);
        QCOMPARE(first->indexText(), QString::number(shown));
        first->nextStepAction();
        QVERIFY(w.waitForTop<ApplyFullNodeSecondController>(u"/applyFullNodeSecond"_s));
        QCOMPARE(FullNodeStepArgs::fromArgs(w.navigator().arguments(), me).indexId, shown);
    }

    // Step 1 shows a credential active only by a record the network in use
    // returned: a stored list naming the address (written on another
    // network), with the lookup refused or finding no record, shows none.
    void activeOnlyByTheRecordOfTheNetworkInUse()
    {
        const QString me = w.alice.walletAddress;
        GlobalDataSp::putEnableFullNodeAddress({me});
        w.f.chain.fault(u"fullnode.getFullNode"_s, u"refuse"_s, {{"message", "access denied"}});
        auto *first = w.openRoute<ApplyFullNodeFirstController>(u"/applyFullNodeFirst"_s);
        QVERIFY(first);
        QVERIFY(AnswerWatch::waitForQuiet());
        QVERIFY(!first->isNodeEnabled());
        w.f.chain.clearFaults();
        first->initData();
        QTRY_COMPARE(first->indexId(), qint64(101));
        QVERIFY(!first->isNodeEnabled());
        QVERIFY(GlobalDataSp::getEnableFullNodeAddress().isEmpty());
    }

    // A look-up that fails leaves step 1 saying so, with the service's
    // own message for a refusal, and a way to try again that loads it.
    void stepOneSaysALookupFailed_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("shownKey");   // empty: the service's message
        QTest::newRow("record refused") << u"fullnode.getFullNode"_s << u"refuse"_s << QString();
        QTest::newRow("record unreachable") << u"fullnode.getFullNode"_s << u"http500"_s
                                            << u"service_connection_error"_s;
        QTest::newRow("next index refused") << u"fullnode.getNextIndexId"_s << u"refuse"_s << QString();
    }
    void stepOneSaysALookupFailed()
    {
        QFETCH(QString, call);
        QFETCH(QString, fault);
        QFETCH(QString, shownKey);
        w.f.chain.fault(call, fault, {{"message", "access denied"}});
        auto *first = w.openRoute<ApplyFullNodeFirstController>(u"/applyFullNodeFirst"_s);
        QVERIFY(first);
        QVERIFY(AnswerWatch::waitForQuiet());
        const QString shown = shownKey.isEmpty() ? u"access denied"_s : Translator::instance().translate(shownKey);
        QTRY_COMPARE(first->property("loadFailure").toString(), shown);
        QVERIFY(first->indexText() != Translator::instance().translate(u"more_loading"_s));
        QVERIFY(!first->hasIndex());

        w.f.chain.clearFaults();
        QVERIFY(QMetaObject::invokeMethod(first, "tryAgain"));
        QTRY_COMPARE(first->indexId(), qint64(101));
        QCOMPARE(first->property("loadFailure").toString(), QString());
    }

    // Step 1 for an active credential shows the card and lists the
    // address; for a beneficiary whose record has a number, that number
    // (a stored row saying otherwise is replaced).
    void stepOneReadsTheStores()
    {
        const QString me = w.alice.walletAddress;
        const Json active = {{"id", 300},           {"beneficiaryAddress", me.toStdString()},
                             {"applyType", "MUVO_TOVC"}, {"deviceProjectName", "TOVC"},
                             {"enabled", true},      {"credentialType", "PERMANENT"},
                             {"expirationBlockHeight", 0}};
        const Json applied = {{"id", 200},
                              {"beneficiaryAddress", w.bobAddress.toStdString()},
                              {"applyType", "TOKEN_TOVC"},
                              {"deviceProjectName", "Pellam"},
                              {"paidToken", kCoin}};
        QVERIFY(w.setFullNode({{"records", Json::array({active, applied})}}));
        QVERIFY(w.keepIndexRow(w.bobAddress, 77));

        auto *first = w.openRoute<ApplyFullNodeFirstController>(u"/applyFullNodeFirst"_s);
        QVERIFY(first);
        QTRY_VERIFY(first->isNodeEnabled());
        QCOMPARE(first->deviceProjectName(), u"TOVC"_s);
        QCOMPARE(first->expirationText(), u"permanent_credential"_s);
        QCOMPARE(GlobalDataSp::getEnableFullNodeAddress(), QStringList{me});

        first->activeForOtherAction();
        QCOMPARE(first->indexText(), u"-"_s);
        QVERIFY(!first->isNodeEnabled());
        first->editHandle(w.bobAddress);
        // The record's number, not a stored row that contradicts it.
        QTRY_COMPARE(first->indexId(), qint64(200));
        QCOMPARE(w.indexRows(w.bobAddress).size(), 1);
        QCOMPARE(w.indexRows(w.bobAddress).first().indexId, qint64(200));
        QVERIFY(first->isApplied());
        QCOMPARE(first->nodeTypeSelect(), u"TOKEN_TOVC"_s);
        QCOMPARE(first->kindLabel(), first->nodeTypeLabels().at(1));
        QVERIFY(!first->isNodeEnabled());
    }
};

QTEST_MAIN(tst_FullNodeFlow)
#include "tst_full_node_flow.moc"
