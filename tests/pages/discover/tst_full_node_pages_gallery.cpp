// The full-node application's pages at the window's opening size, over the
// local chain, photographed and checked: no text or picture leaves the
// window, overlaps another or is cut. Each shot names the record the chain
// holds for the wallet and what the page waits for before it is taken.

#include "full_node_world.h"
#include "support/gallery.h"
#include "support/look_ups.h"

#include "pages/discover/apply_full_node_fifth_controller.h"
#include "pages/discover/apply_full_node_first_controller.h"
#include "pages/discover/apply_full_node_fourth_controller.h"
#include "pages/discover/apply_full_node_second_controller.h"
#include "pages/discover/apply_full_node_third_controller.h"
#include "pages/discover/full_node_payment.h"
#include "pages/discover/full_node_step_args.h"
#include "net/http_util.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr qint64 kCoin = FullNodeWorld::kCoin;

enum class Record { None, FirstPaid, BothPaid, Active };

// What happens on the page before it is photographed.
enum class Action { None, PayAndComeBack, ActivateUnsettled, PayAnswerLost };

// What stands before the page opens.
enum class Before {
    Nothing,
    LookupRefused,    // the service refuses the record's look-up
    KeptMailUnsent,   // a second payment kept on this device that the chain never took
    KeptByAnotherWallet,   // the same, kept by Alice while Bob, another wallet of the device, is in use
};

struct FullNodeShot
{
    QString name;
    QString route;
    Record record = Record::None;
    int language = 1;
    Action action = Action::None;
    Before before = Before::Nothing;
};

const QList<FullNodeShot> &shots()
{
    static const QList<FullNodeShot> list{
        {u"step1_form"_s, u"/applyFullNodeFirst"_s},
        {u"step1_form_ja"_s, u"/applyFullNodeFirst"_s, Record::None, 4},
        {u"step1_applied"_s, u"/applyFullNodeFirst"_s, Record::FirstPaid},
        {u"step1_credential"_s, u"/applyFullNodeFirst"_s, Record::Active},
        {u"step2_pay"_s, u"/applyFullNodeSecond"_s},
        {u"step2_pay_ko"_s, u"/applyFullNodeSecond"_s, Record::None, 5},
        {u"step2_paid"_s, u"/applyFullNodeSecond"_s, Record::FirstPaid},
        {u"step3_waiting"_s, u"/applyFullNodeThird"_s},
        {u"step3_confirmed"_s, u"/applyFullNodeThird"_s, Record::FirstPaid},
        {u"step4_pay"_s, u"/applyFullNodeFour"_s, Record::FirstPaid},
        {u"step4_paid"_s, u"/applyFullNodeFour"_s, Record::BothPaid},
        {u"step5_activate"_s, u"/applyFullNodeFifth"_s, Record::BothPaid},
        {u"success"_s, u"/applyFullNodeSuccess"_s, Record::Active},
        // Paid, then back before the chain settled it: on its way.
        {u"step2_on_its_way"_s, u"/applyFullNodeSecond"_s, Record::None, 1, Action::PayAndComeBack},
        // Paid, the node's answer lost: the chain is asked whether it took it.
        {u"step4_checking"_s, u"/applyFullNodeFour"_s, Record::FirstPaid, 1, Action::PayAnswerLost},
        {u"step4_checking_ja"_s, u"/applyFullNodeFour"_s, Record::FirstPaid, 4, Action::PayAnswerLost},
        {u"step4_on_its_way"_s, u"/applyFullNodeFour"_s, Record::FirstPaid, 1, Action::PayAndComeBack},
        // The explorer said "pending" at each of the page's look-ups.
        {u"step5_on_its_way"_s, u"/applyFullNodeFifth"_s, Record::BothPaid, 1, Action::ActivateUnsettled},
        {u"step5_activated"_s, u"/applyFullNodeFifth"_s, Record::Active},
        {u"step1_lookup_refused"_s, u"/applyFullNodeFirst"_s, Record::None, 1, Action::None, Before::LookupRefused},
        {u"step4_waits_to_be_sent"_s, u"/applyFullNodeFour"_s, Record::FirstPaid, 1, Action::None,
         Before::KeptMailUnsent},
        // Last: Bob stays the wallet in use.
        {u"step4_waits_to_be_sent_from_alice"_s, u"/applyFullNodeFour"_s, Record::FirstPaid, 1, Action::None,
         Before::KeptByAnotherWallet},
    };
    return list;
}

}

class tst_FullNodePagesGallery : public QObject
{
    Q_OBJECT

    FullNodeWorld w;
    Gallery m_gallery;   // its window goes before the fixture's engine

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(w.start(&error), qPrintable(error));
        QVERIFY(w.renew());   // before the pages: a renewal makes a new navigator
        w.f.useQmlPages();
        m_gallery.show(w.f.engine());
        GlobalDataSp::putIsNetSelected();
    }

    void cleanupTestCase() { Translator::instance().applyLanguage(1); }

    void pages_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < shots().size(); ++i)
            QTest::newRow(qPrintable(shots()[i].name)) << i;
    }

    void pages()
    {
        QFETCH(int, index);
        const FullNodeShot &shot = shots()[index];
        Translator::instance().applyLanguage(shot.language);
        QVERIFY(w.settle());   // nothing an earlier shot sent stays pending
        QVERIFY(w.setFullNode({{"records", Json::array({recordOf(shot.record)})}}));
        const QString me = w.alice.walletAddress;
        std::optional<qint64> kept;
        if (shot.before == Before::LookupRefused)
            w.f.chain.fault(u"fullnode.getFullNode"_s, u"refuse"_s, {{"message", "access denied"}});
        if (shot.before == Before::KeptMailUnsent || shot.before == Before::KeptByAnotherWallet) {
            kept = keepUnsentSecondPayment();
            QVERIFY(kept);
        }
        if (shot.before == Before::KeptByAnotherWallet)
            w.f.addWallet({.name = u"Bob"_s, .words = FullNodeWorld::kBobWords});
        const GalleryShot gallery{
            .name = shot.name,
            .route = shot.route,
            .arguments = shot.route == u"/applyFullNodeFirst"_s ? QVariantMap()
                                                                : FullNodeStepArgs{101, u"MUVO_TOVC"_s, me}.toArgs(),
            .arrange =
                [this, shot] {
                    waitUntilLoaded(shot);
                    if (!QTest::currentTestFailed())
                        act(shot.action);
                },
        };
        m_gallery.shoot(w.navigator(), gallery);
        w.f.chain.clearFaults();
        if (shot.action == Action::PayAnswerLost) {
            HttpUtil::setTimeout(30s);   // also where the shot failed early
            setAsideKeptPayments();   // the lost one is no later shot's
        }
        if (kept)
            QVERIFY(DBUtil::instance().setTransRecordFate(*kept, WalletTransRecordEntity::Void));
    }

private:
    Json recordOf(Record kind) const
    {
        if (kind == Record::None)
            return Json::object({{"beneficiaryAddress", "NNobodyNobodyNobodyNobodyNobodyNob"}});
        const bool both = kind != Record::FirstPaid;
        return {{"id", 101},
                {"beneficiaryAddress", w.alice.walletAddress.toStdString()},
                {"applyType", "MUVO_TOVC"},
                {"deviceProjectName", "TOVC"},
                {"paidMuvo", 3 * kCoin},
                {"requiredTovc", 10 * kCoin},
                {"paidTovc", both ? 10 * kCoin : 0},
                {"enabled", kind == Record::Active},
                {"credentialType", kind == Record::Active ? "PERMANENT" : "SHORT_TERM"},
                {"expirationBlockHeight", 0},
                {"referrerAddress", both ? w.bobAddress.toStdString() : ""}};
    }

    // A second payment for application 101 as the road keeps it before the
    // mail leaves, at a height the chain's counter has not reached.
    std::optional<qint64> keepUnsentSecondPayment() const
    {
        WalletTransRecordEntity record;
        record.instanceName = u"FNC"_s;
        record.instanceId = 4;
        record.tokenName = u"TOVC"_s;
        record.tokenId = 1;
        record.walletAddress = w.alice.walletAddress;
        record.tansType = 12;
        record.hash = u"0x5eed"_s + QString(60, u'9');
        record.mail = u"{}"_s;
        record.broadcastInstance = 4;
        record.height = w.counter(4, 1) + 1;
        record.counterInstance = 4;
        record.counterToken = 1;
        record.subject = RepeatGuard::textOf(FullNodePayment::forApplication(101, w.alice.walletAddress, u"TOVC"_s));
        record.sentAtMs = w.f.clock.now().toMSecsSinceEpoch();
        const auto stored = DBUtil::instance().putOneTransRecordEntity(record);
        return stored.ok() ? std::optional(stored.value()) : std::nullopt;
    }

    // The second payments kept for application 101 count no more.
    void setAsideKeptPayments() const
    {
        const auto lost = DBUtil::instance().findLiveTransRecords(
            12, 4, RepeatGuard::textOf(FullNodePayment::forApplication(101, w.alice.walletAddress, u"TOVC"_s)),
            w.alice.walletAddress);
        QVERIFY(lost.ok());
        for (const WalletTransRecordEntity &record : lost.value())
            QVERIFY(DBUtil::instance().setTransRecordFate(record.id, WalletTransRecordEntity::Void));
    }

    void waitUntilLoaded(const FullNodeShot &shot)
    {
        QObject *controller = w.navigator().topPage()->property("controller").value<QObject *>();
        if (auto *first = qobject_cast<ApplyFullNodeFirstController *>(controller))
            QTRY_VERIFY(first->indexId() >= 0 || first->isNodeEnabled() || !first->loadFailure().isEmpty());
        else if (auto *second = qobject_cast<ApplyFullNodeSecondController *>(controller))
            QTRY_VERIFY(second->canGoNext() && (shot.record == Record::None || second->isPaid()));
        else if (auto *third = qobject_cast<ApplyFullNodeThirdController *>(controller))
            QTRY_VERIFY(third->checkCount() > 0 && (shot.record == Record::None || third->checkStatus() == 1));
        else if (auto *fourth = qobject_cast<ApplyFullNodeFourthController *>(controller)) {
            // A kept payment waits to be sent once the counter has stayed below it.
            if (shot.before != Before::Nothing && shot.before != Before::LookupRefused)
                QVERIFY(lookUpsRunOut(w.f.clock, [fourth] { return fourth->waitsToBeSent(); }, fourth));
            QTRY_VERIFY(fourth->requiredUnits() > BigInteger(0) && fourth->gasText() != u"0.0 TOVC"_s);
        }
        else if (auto *fifth = qobject_cast<ApplyFullNodeFifthController *>(controller))
            QTRY_VERIFY(fifth->gasLoaded()
                        && (shot.record != Record::Active || fifth->stateKey() == u"already_activated"_s));
        QTRY_VERIFY(!w.f.loadingView.isBusy());
        Gallery::settle();
    }

    void act(Action action)
    {
        if (action == Action::None)
            return;
        const QString route = w.navigator().current();
        QObject *controller = w.navigator().topPage()->property("controller").value<QObject *>();
        w.f.passwordEntries << CoreFixture::kPassword;
        if (action == Action::PayAnswerLost) {
            // The mail never reaches the node, and the wallet stops waiting first.
            w.f.chain.fault(u"/broadcast/mail/tx/v2"_s, u"unserved"_s, {{"delayMs", 1500}, {"times", 1}});
            HttpUtil::setTimeout(500ms);
        }
        if (auto *second = qobject_cast<ApplyFullNodeSecondController *>(controller)) {
            second->nextAction();
        } else if (auto *fourth = qobject_cast<ApplyFullNodeFourthController *>(controller)) {
            fourth->changeSaltBoxSelected();   // no referrer
            fourth->nextAction();
        } else if (auto *fifth = qobject_cast<ApplyFullNodeFifthController *>(controller)) {
            fifth->nextAction();
        }
        if (action == Action::PayAndComeBack) {
            QTRY_VERIFY(w.navigator().current() != route);
            w.navigator().back();
            QTRY_VERIFY(controller->property("onItsWay").toBool());
        } else if (action == Action::PayAnswerLost) {
            QTRY_VERIFY(controller->property("checking").toBool());
            HttpUtil::setTimeout(30s);
        } else {
            auto *fifth = qobject_cast<ApplyFullNodeFifthController *>(controller);
            for (int lookup = 1; lookup <= ApplyFullNodeFifthController::kMaxLookups; ++lookup) {
                QTRY_COMPARE(fifth->hashQueryCount(), lookup);
                QVERIFY(lookUpSet(w.f.clock, fifth));
                w.f.clock.advance(ApplyFullNodeFifthController::kIntervalMs);
            }
            QTRY_VERIFY(!w.f.busy.isBusy());
            QCOMPARE(fifth->stateKey(), u"full_node_on_its_way"_s);
        }
        w.f.notifier.toasts.clear();
        Gallery::settle();
    }
};

QTEST_MAIN(tst_FullNodePagesGallery)
#include "tst_full_node_pages_gallery.moc"
