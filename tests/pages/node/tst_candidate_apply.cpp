// The candidate application ("/candidateApply") on its route against the
// local chain: what it shows, what it refuses before the password is asked
// for, an application the chain takes (then listed among the candidates
// and shown on "/myApplication"), and answers overtaken by newer ones.

#include "candidate_fixture.h"

#include "app/notifier.h"
#include "pages/node/wallet_ecology_vote_applicant_controller.h"
#include "pages/node/wallet_ecology_vote_my_apply_controller.h"
#include "pages/wallet_transaction/success_send_controller.h"
#include "net/http_util.h"
#include "support/answer_watch.h"

#include <QScopeGuard>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr qint64 kCoin = CandidateFixture::kCoin;
constexpr qint64 kPledge = CandidateFixture::kPledge;

}

class tst_CandidateApply : public QObject
{
    Q_OBJECT

    CandidateFixture m_app;
    qint64 m_gas = 0;
    std::unique_ptr<SharedNotifierScope> m_clientToasts;

    WalletEcologyVoteApplicantController *openForm()
    {
        auto *form = m_app.f.openRoute<WalletEcologyVoteApplicantController>(u"/candidateApply"_s);
        if (!form || !QTest::qWaitFor([&] { return form->isGasLoaded() && form->isBalanceLoaded(); }, 10000))
            return nullptr;
        return form;
    }

    // A new wallet holding `units` of TOVC applies through the gate; the
    // form, once the result page is on top.
    WalletEcologyVoteApplicantController *applied(qint64 units)
    {
        m_app.newWallet(units);
        auto *form = openForm();
        if (!form)
            return nullptr;
        m_app.f.passwordEntries = {CoreFixture::kPassword};
        form->submitAction();
        return QTest::qWaitFor([&] { return m_app.current() == u"/successSend"_s; }, 20000) ? form : nullptr;
    }

    // The heights the chain has counted for the wallet's candidacies.
    qint64 counter() const
    {
        auto future = Apis::getInstanceTxHeight(SuperNodeCandidacy::kInstance, m_app.wallet.walletAddress, 1);
        return QTest::qWaitFor([&] { return future.isFinished(); }, 10000) && future.result().ok()
                   ? future.result().value()
                   : -1;
    }

    // The balance line once the answer of the last read is in.
    static QString shownBalance(WalletEcologyVoteApplicantController *form)
    {
        return QTest::qWaitFor([&] { return form->isBalanceLoaded(); }, 10000) ? form->balanceText() : QString();
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
        m_gas = m_app.gas();
        QVERIFY(m_gas > 0);
        // The service client's own toasts ("Request failed") count too.
        m_clientToasts = std::make_unique<SharedNotifierScope>(&m_app.f.notifier);
    }

    void cleanupTestCase() { m_clientToasts.reset(); }

    void init()
    {
        m_app.f.chain.clearFaults();
        m_app.f.chain.clearRequests();
        m_app.f.notifier.toasts.clear();
        m_app.f.passwordEntries.clear();
        m_app.f.passwordPrompts = 0;
    }

    // The balance on the vote instance, the fixed pledge, and "apply" ready
    // at once.
    void opensWithBalanceAndPledge()
    {
        m_app.newWallet(kPledge + kCoin + kCoin / 4 + kCoin / 200);
        auto *form = openForm();
        QVERIFY(form);
        QCOMPARE(form->balanceText(), u"10001.2550 TOVC"_s);   // four decimals, as the other forms
        QCOMPARE(form->pledgeText(), u"10000"_s);
        QVERIFY(form->isSubmitBtnValid());
        QCOMPARE(form->gasRaw(), m_gas);
    }

    // A balance the explorer writes in a form the wallet cannot read (a
    // decimal comma) is unknown on the form, never a true zero; the pledge
    // is refused for that reason before the password is asked.
    void unreadableBalanceShowsUnknown()
    {
        m_app.newWallet(kPledge + kCoin + kCoin / 4);
        m_app.f.chain.fault(u"/api/v1/getUsedTokenBalanceDetail"_s, u"decimalComma"_s);
        auto *form = openForm();
        QVERIFY(form);
        QCOMPARE(shownBalance(form), u"-- TOVC"_s);
        QVERIFY(AnswerWatch::waitForQuiet());
        form->submitAction();
        QVERIFY(AnswerWatch::waitForQuiet());
        QCOMPARE(m_app.f.notifier.toasts, QStringList{CandidateFixture::text("balance_unreadable")});
        QCOMPARE(m_app.f.passwordPrompts, 0);
        QCOMPARE(m_app.broadcasts(), 0);
    }

    // What the balance shown (or the fee) cannot cover is refused with its
    // toast before the password is asked for, and nothing reaches the chain;
    // pledge and fee exactly covered go on to the gate.
    void refusedBeforeTheGate_data()
    {
        QTest::addColumn<qint64>("units");         // TOVC on the vote instance
        QTest::addColumn<QString>("faultEndpoint");
        QTest::addColumn<QString>("toastKey");     // empty: the gate is asked
        const qint64 gas = m_app.gas();
        QTest::newRow("nothing there") << qint64(0) << QString() << u"tovc_not_enough"_s;
        QTest::newRow("the pledge without the fee") << kPledge << QString() << u"tovc_not_enough"_s;
        QTest::newRow("one unit short") << kPledge + gas - 1 << QString() << u"tovc_not_enough"_s;
        QTest::newRow("half the pledge") << kPledge / 2 << QString() << u"tovc_not_enough"_s;
        QTest::newRow("fee never came") << kPledge + gas << u"tx.getGas"_s << u"send_fee_unknown"_s;
        QTest::newRow("pledge and fee exactly") << kPledge + gas << QString() << QString();
    }

    void refusedBeforeTheGate()
    {
        QFETCH(qint64, units);
        QFETCH(QString, faultEndpoint);
        QFETCH(QString, toastKey);
        m_app.newWallet(units);
        if (!faultEndpoint.isEmpty())
            m_app.f.chain.fault(faultEndpoint, u"refuse"_s);
        auto *form = m_app.f.openRoute<WalletEcologyVoteApplicantController>(u"/candidateApply"_s);
        QVERIFY(form);
        QTRY_VERIFY_WITH_TIMEOUT(form->isBalanceLoaded(), 10000);
        QVERIFY(AnswerWatch::waitForQuiet());   // the fee's answer, or its refusal
        m_app.f.chain.clearRequests();
        // Cancelled at the gate where it is asked: nothing is sent either way.
        form->submitAction();
        QVERIFY(AnswerWatch::waitForQuiet());
        QCOMPARE(m_app.f.passwordPrompts, toastKey.isEmpty() ? 1 : 0);
        QCOMPARE(m_app.f.notifier.toasts,
                 toastKey.isEmpty() ? QStringList() : QStringList{CandidateFixture::text(qPrintable(toastKey))});
        QCOMPARE(m_app.broadcasts(), 0);
        QVERIFY(!m_app.f.busy.isBusy());
        QCOMPARE(m_app.current(), u"/candidateApply"_s);
    }

    // The balance shown covered the pledge, the fresh one no longer does:
    // the road refuses after the gate and sends nothing.
    void freshBalanceCheckedAgain()
    {
        m_app.newWallet(kPledge + m_gas);
        auto *form = openForm();
        QVERIFY(form);
        m_app.f.chain.admin(u"/admin/fixture"_s,
                            {{"balances", Json::array({{{"instance", SuperNodeCandidacy::kInstance},
                                                        {"address", m_app.wallet.walletAddress.toStdString()},
                                                        {"token", 1},
                                                        {"units", kPledge}}})}});
        m_app.f.passwordEntries = {CoreFixture::kPassword};
        form->submitAction();
        QTRY_COMPARE_WITH_TIMEOUT(m_app.f.notifier.toasts, QStringList{CandidateFixture::text("tovc_not_enough")},
                                  20000);
        QTRY_VERIFY(!m_app.f.busy.isBusy());
        QCOMPARE(m_app.f.passwordPrompts, 1);
        QCOMPARE(m_app.broadcasts(), 0);
        QVERIFY(m_app.records(9).isEmpty());
    }

    // An application the chain takes: signed as a candidacy on the vote
    // instance, kept as one record, the result page offering the wallet's
    // application; once settled the wallet is a candidate, "/myApplication"
    // shows it, and leaving the result page reads the balance again.
    void acceptedThenListedAndShown()
    {
        auto *form = applied(kPledge + 3 * kCoin);
        QVERIFY(form);
        QCOMPARE(m_app.f.notifier.toasts, QStringList());

        auto *result = m_app.top<SuccessSendController>();
        QVERIFY(result);
        QCOMPARE(result->mainLabelKey(), u"my_candidate"_s);
        const auto kept = m_app.records(9);
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept.first().instanceName, u"VOTE"_s);
        QCOMPARE(kept.first().instanceId, SuperNodeCandidacy::kInstance);
        QCOMPARE(kept.first().tokenName, u"TOVC"_s);
        QCOMPARE(kept.first().tokenId, qint64(1));
        QCOMPARE(kept.first().hash, result->hash());
        QVERIFY(!kept.first().hash.isEmpty());

        // What the chain received: the pledge as the value, a candidacy of
        // the wallet itself in the context.
        Json body;
        for (const Json &request : m_app.f.chain.requests())
            if (request.value("path", std::string()) == "/broadcast/mail/tx/v2")
                body = JsonRecord::parse(
                    JsonRecord::parse(request["form"].value("mail", std::string())).value("body", std::string()));
        QCOMPARE(QString::fromStdString(body.value("value", Json()).dump()), QString::number(kPledge));
        QCOMPARE(body.value("instance", 0), 5);
        const Json context = JsonRecord::parse(body.value("context", std::string()));
        QCOMPARE(QString::fromStdString(context.value("eventType", std::string())), u"SUPERNODE_CANDIDATE"_s);
        QCOMPARE(QString::fromStdString(context.value("instanceType", std::string())), u"DApp"_s);
        QCOMPARE(QString::fromStdString(context["data"].dump()),
                 uR"({"candidateAddress":"%1"})"_s.arg(m_app.wallet.walletAddress));

        m_app.settle();
        QVERIFY(CandidateFixture::candidates().contains(m_app.wallet.walletAddress));

        // Leaving the result page reads the balance again: pledge and fee gone.
        result->continueAction();
        QTRY_COMPARE_WITH_TIMEOUT(m_app.current(), u"/candidateApply"_s, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(form->balanceText(), u"2.9990 TOVC"_s, 10000);

        // The wallet's application, from the title bar's link.
        form->myApplyAction();
        QTRY_COMPARE_WITH_TIMEOUT(m_app.current(), u"/myApplication"_s, 10000);
        auto *mine = m_app.top<WalletEcologyVoteMyApplyController>();
        QVERIFY(mine);
        QTRY_VERIFY_WITH_TIMEOUT(mine->isLoaded(), 10000);
        QCOMPARE(mine->applyRows().count(), 4);
        QCOMPARE(mine->applyRows().at(0).value, m_app.wallet.walletAddress);
        QCOMPARE(mine->applyRows().at(1).value, kept.first().hash);
        QCOMPARE(mine->applyRows().at(2).value, u"10000.000000000"_s);
    }

    // The result page closed before the chain settled the pledge: the read
    // then still finds it. The watch on the pledge ends, settled or given up
    // while the explorer lags behind the chain, and either way the balance
    // is read again.
    void balanceReadOnceThePledgeSettles_data()
    {
        QTest::addColumn<bool>("explorerLags");
        QTest::newRow("the explorer shows the pledge") << false;
        QTest::newRow("the explorer lags behind the watch") << true;
    }

    void balanceReadOnceThePledgeSettles()
    {
        QFETCH(bool, explorerLags);
        const auto lagOff = qScopeGuard([this] {
            m_app.f.chain.admin(u"/admin/lag"_s, {{"ms", 0}, {"lookups", 0}, {"reveal", true}});
        });
        if (explorerLags)
            m_app.f.chain.admin(u"/admin/lag"_s, {{"ms", 3600000}, {"lookups", 100000}});
        auto *form = applied(kPledge + 3 * kCoin);
        QVERIFY(form);
        m_app.top<SuccessSendController>()->continueAction();
        QTRY_COMPARE_WITH_TIMEOUT(m_app.current(), u"/candidateApply"_s, 10000);
        QVERIFY(AnswerWatch::waitForQuiet());
        QCOMPARE(shownBalance(form), u"10003.0000 TOVC"_s);
        m_app.settle();
        QTRY_VERIFY_WITH_TIMEOUT([&] {
            m_app.f.clock.advance(2000);   // the explorer is asked every 2 s
            return form->balanceText() == u"2.9990 TOVC"_s;
        }(), 20000);
    }

    // The result page's "My application" opens the wallet's application
    // over the form, not the form alone.
    void resultPageOpensMyApplication()
    {
        QVERIFY(applied(kPledge + 3 * kCoin));
        m_app.settle();
        m_app.top<SuccessSendController>()->mainAction();
        QTRY_COMPARE_WITH_TIMEOUT(m_app.current(), u"/myApplication"_s, 10000);
        auto *mine = m_app.top<WalletEcologyVoteMyApplyController>();
        QVERIFY(mine);
        QTRY_VERIFY_WITH_TIMEOUT(mine->isLoaded(), 10000);
        QCOMPARE(mine->applyRows().at(0).value, m_app.wallet.walletAddress);
        m_app.f.navigator().back();
        QTRY_COMPARE_WITH_TIMEOUT(m_app.current(), u"/candidateApply"_s, 10000);
    }

    // A second application while the first is on its way is refused before
    // the password is asked: one pledge leaves the wallet.
    void secondApplicationWaitsForTheFirst()
    {
        m_app.newWallet(2 * kPledge + 3 * kCoin);
        auto *form = openForm();
        QVERIFY(form);
        m_app.f.passwordEntries = {CoreFixture::kPassword, CoreFixture::kPassword};
        form->submitAction();
        QTRY_COMPARE_WITH_TIMEOUT(m_app.current(), u"/successSend"_s, 20000);
        m_app.top<SuccessSendController>()->continueAction();
        QTRY_COMPARE_WITH_TIMEOUT(m_app.current(), u"/candidateApply"_s, 10000);
        QVERIFY(AnswerWatch::waitForQuiet());
        m_app.f.notifier.toasts.clear();

        form->submitAction();
        QTRY_VERIFY_WITH_TIMEOUT(!m_app.f.busy.isBusy(), 20000);
        QVERIFY(AnswerWatch::waitForQuiet());
        QCOMPARE(m_app.f.passwordPrompts, 1);
        QCOMPARE(m_app.f.notifier.toasts, QStringList{CandidateFixture::text("transaction_on_its_way")});
        QCOMPARE(m_app.current(), u"/candidateApply"_s);
        QCOMPARE(m_app.records(9).size(), 1);
        m_app.settle();
    }

    // One more application while the first may still land, decided by the
    // chain's word about the first, else by the node's answer to that very
    // mail sent again; a count read below it decides nothing. Each
    // row: the password prompts (the first application's included), the
    // heights taken on the account's counter, what the user is told and
    // whether the user was asked to pay again.
    void repeatVerdicts_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<int>("prompts");
        QTest::addColumn<int>("taken");
        QTest::addColumn<QString>("toastKey");   // empty: the gate was reached
        QTest::addColumn<int>("questions");
        QTest::newRow("on its way") << u"pending"_s << 1 << 1 << u"transaction_on_its_way"_s << 0;
        QTest::newRow("on its way, the explorer answering null")
            << u"nullData"_s << 1 << 1 << u"transaction_on_its_way"_s << 0;
        QTest::newRow("on its way, explorer and node behind the counter")
            << u"lag"_s << 1 << 1 << u"transaction_on_its_way"_s << 0;
        QTest::newRow("taken, explorer and node behind, the counter read one behind at the tap: sent again, "
                      "the node holds it: on its way, nothing signed")
            << u"lagNoted"_s << 1 << 1 << u"transaction_on_its_way"_s << 0;
        QTest::newRow("on its way, the explorer unreachable")
            << u"explorerDown"_s << 1 << 1 << u"transaction_on_its_way"_s << 0;
        QTest::newRow("the explorer unreachable for over an hour: asked, not paid again")
            << u"explorerDownLong"_s << 1 << 1 << QString() << 1;
        QTest::newRow("the node's counter unreachable, the explorer showing it: on its way")
            << u"counterDown"_s << 1 << 1 << u"transaction_on_its_way"_s << 0;
        QTest::newRow("nobody shows it and the node unreachable: refused this once")
            << u"nodeDown"_s << 1 << 1 << u"earlier_transaction_unchecked"_s << 0;
        QTest::newRow("never reached the node: sent again as signed")
            << u"notTaken"_s << 1 << 1 << u"candidacy_sent_again"_s << 0;
        QTest::newRow("on its way past ten minutes, the explorer not finding it")
            << u"hiddenLong"_s << 1 << 1 << u"transaction_on_its_way"_s << 0;
        QTest::newRow("its height taken by another device: sent again, refused, the count past it: asked, "
                      "cancelled")
            << u"takenByAnother"_s << 1 << 1 << QString() << 1;
        QTest::newRow("on its way for over an hour, not paid again") << u"pendingLong"_s << 1 << 1 << QString() << 1;
        QTest::newRow("settled: the form's own checks decide") << u"settled"_s << 2 << 1 << QString() << 0;
    }
    void repeatVerdicts()
    {
        QFETCH(QString, setup);
        QFETCH(int, prompts);
        QFETCH(int, taken);
        QFETCH(QString, toastKey);
        QFETCH(int, questions);
        m_app.newWallet(2 * kPledge + 3 * kCoin);
        const qint64 before = counter();
        auto *form = openForm();
        QVERIFY(form);
        if (setup.startsWith(u"lag"_s))
            m_app.f.chain.admin(u"/admin/lag"_s, {{"lookups", 20}});
        if (setup == u"notTaken"_s || setup == u"takenByAnother"_s) {
            // The first mail is lost on its way: the node never takes it.
            m_app.f.chain.fault(u"/broadcast/mail/tx/v2"_s, u"unserved"_s, {{"delayMs", 1500}, {"times", 1}});
            HttpUtil::setTimeout(500ms);
        }
        m_app.f.passwordEntries = {CoreFixture::kPassword, CoreFixture::kPassword};
        form->submitAction();
        QTRY_COMPARE_WITH_TIMEOUT(m_app.current(), u"/successSend"_s, 20000);
        HttpUtil::setTimeout(30s);
        const QString first = m_app.top<SuccessSendController>()->hash();
        m_app.top<SuccessSendController>()->continueAction();
        QTRY_COMPARE_WITH_TIMEOUT(m_app.current(), u"/candidateApply"_s, 10000);
        QVERIFY(AnswerWatch::waitForQuiet());
        if (setup == u"lagNoted"_s) {
            // A tap while the counter reads true: on its way.
            form->submitAction();
            QTRY_VERIFY_WITH_TIMEOUT(!m_app.f.busy.isBusy(), 20000);
            QVERIFY(AnswerWatch::waitForQuiet());
            QCOMPARE(m_app.f.notifier.toasts.value(0), Translator::instance().translate(u"transaction_on_its_way"_s));
            // The next tap's first read of the counter is one behind.
            QVERIFY(!m_app.f.chain.admin(u"/admin/counter-lag"_s, {{"instance", SuperNodeCandidacy::kInstance},
                                                                   {"address", m_app.wallet.walletAddress.toStdString()},
                                                                   {"token", 1}, {"behind", 1}, {"reads", 1}}).is_null());
        }
        if (setup == u"nullData"_s)
            m_app.f.chain.fault(u"/api/v1/tx/detail"_s, u"nullData"_s);
        if (setup.startsWith(u"explorerDown"_s))
            m_app.f.chain.fault(u"/api/v1/tx/detail"_s, u"http500"_s);
        if (setup == u"explorerDownLong"_s)
            m_app.f.clock.advance(61 * 60 * 1000);
        if (setup == u"counterDown"_s || setup == u"nodeDown"_s)
            m_app.f.chain.fault(u"account.getTxHeight"_s, u"http500"_s);
        if (setup == u"nodeDown"_s) {
            m_app.f.chain.fault(u"/api/v1/tx/detail"_s, u"refuse"_s, {{"message", "transaction not found"}});
            m_app.f.chain.fault(u"/broadcast/mail/tx/v2"_s, u"http500"_s);
        }
        if (setup == u"takenByAnother"_s) {
            m_app.f.chain.admin(u"/admin/counter"_s, {{"instance", SuperNodeCandidacy::kInstance},
                                                      {"address", m_app.wallet.walletAddress.toStdString()},
                                                      {"token", 1}, {"by", 1}});
            m_app.f.clock.advance(11 * 60 * 1000);
        }
        if (setup == u"pendingLong"_s)
            m_app.f.clock.advance(61 * 60 * 1000);
        if (setup == u"hiddenLong"_s) {
            // Nobody shows it: the node's detail knows it only once settled.
            m_app.f.chain.fault(u"/api/v1/tx/detail"_s, u"refuse"_s, {{"message", "transaction not found"}});
            m_app.f.clock.advance(11 * 60 * 1000);
        }
        if (setup == u"settled"_s)
            m_app.settle();
        m_app.f.notifier.toasts.clear();
        m_app.f.failureDialogs.clear();

        form->submitAction();
        QTRY_VERIFY_WITH_TIMEOUT(!m_app.f.busy.isBusy(), 20000);
        QVERIFY(AnswerWatch::waitForQuiet());
        QCOMPARE(m_app.f.passwordPrompts, prompts);
        // A mail sent again names the pledge and the candidate it was for.
        const QVariantList args = toastKey == u"candidacy_sent_again"_s
                                          ? QVariantList{u"10000"_s, m_app.wallet.walletAddress}
                                          : QVariantList();
        // With the explorer down, the watch that follows the mail says so too.
        if (!toastKey.isEmpty())
            QCOMPARE(m_app.f.notifier.toasts.value(0), Translator::instance().translate(toastKey, args));
        if (!toastKey.isEmpty() && !setup.startsWith(u"explorerDown"_s))
            QCOMPARE(m_app.f.notifier.toasts.size(), 1);
        QCOMPARE(m_app.f.failureDialogs.size(), questions);
        if (questions > 0) {
            QCOMPARE(m_app.f.failureDialogs.first().message, setup == u"takenByAnother"_s
                                                                  ? u"repeat_question_place_taken"_s
                                                                  : u"repeat_question_on_its_way"_s);
            QCOMPARE(m_app.f.failureDialogs.first().messageArgs.value(0).toString(), first);
        }
        m_app.f.chain.clearFaults();
        m_app.f.chain.admin(u"/admin/lag"_s, {{"ms", 0}, {"lookups", 0}});
        QCOMPARE(counter() - before, qint64(taken));
        m_app.settle();
    }

    // A balance answer overtaken by a newer read is dropped: the older
    // balance never replaces the newer one.
    void olderBalanceAnswerDropped()
    {
        m_app.newWallet(kPledge);
        auto *form = openForm();
        QVERIFY(form);
        QCOMPARE(form->balanceText(), u"10000.0000 TOVC"_s);
        // The first read is answered at once but arrives late.
        m_app.f.chain.fault(u"/api/v1/getUsedTokenBalanceDetail"_s, u"lostAnswer"_s, {{"delayMs", 1500}, {"times", 1}});
        form->getInstanceBalance();
        QTRY_VERIFY_WITH_TIMEOUT(m_app.f.chain.asked(u"/api/v1/getUsedTokenBalanceDetail"_s) > 0, 10000);
        QVERIFY(m_app.f.fund(m_app.wallet.walletAddress, 5 * kCoin, SuperNodeCandidacy::kInstance));
        form->getInstanceBalance();
        QCOMPARE(shownBalance(form), u"10005.0000 TOVC"_s);
        QVERIFY(AnswerWatch::waitForQuiet());   // the late answer has come and gone
        QCOMPARE(form->balanceText(), u"10005.0000 TOVC"_s);
    }

    // A balance that could not be read keeps the one shown; a later read
    // shows the new one.
    void unreadableBalanceKeepsTheShownOne_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("server error") << u"http500"_s;
        QTest::newRow("not JSON") << u"notJson"_s;
        QTest::newRow("numbers as text") << u"wrongKinds"_s;
        QTest::newRow("refused") << u"refuse"_s;
    }

    void unreadableBalanceKeepsTheShownOne()
    {
        QFETCH(QString, kind);
        m_app.newWallet(kPledge);
        auto *form = openForm();
        QVERIFY(form);
        m_app.f.chain.fault(u"/api/v1/getUsedTokenBalanceDetail"_s, kind, {{"times", 1}});
        QVERIFY(m_app.f.fund(m_app.wallet.walletAddress, kCoin, SuperNodeCandidacy::kInstance));
        form->getInstanceBalance();
        QCOMPARE(shownBalance(form), u"10000.0000 TOVC"_s);
        form->getInstanceBalance();
        QCOMPARE(shownBalance(form), u"10001.0000 TOVC"_s);
    }
};

QTEST_MAIN(tst_CandidateApply)
#include "tst_candidate_apply.moc"
