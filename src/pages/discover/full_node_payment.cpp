/*
 * Sends one payment or activation of a full-node application and finds those kept from before.
 * travel() builds the intent, takes the transaction road and turns the outcome into a Result, with
 * a lookup by hash in between when the answer was lost. A page that opens asks keptMail(), which
 * finds the open record in the store and then lets the chain's readings decide where it stands.
 * The subject's text is the key that ties these together, so both paths first bring older records
 * to the full subject.
 */
#include "pages/discover/full_node_payment.h"

#include "app/clock.h"
#include "app/notifier.h"
#include "core/async.h"
#include "net/apis.h"
#include "pages/discover/full_node_kinds.h"
#include "pages/discover/full_node_payment_watch.h"
#include "screens/page_controller.h"
#include "state/session.h"
#include "store/db_util.h"
#include "transfer/outcome_presenter.h"
#include "transfer/lost_answer_lookup.h"
#include "transfer/chain_readings.h"
#include "transfer/settled_records.h"
#include "transfer/transaction_road.h"
#include "transfer/typed_amount.h"

#include <QDebug>
#include <QPointer>

#include <algorithm>

using namespace Qt::StringLiterals;

// Fills the road's order from the step's fields. The wallet is read from the session at this call,
// so whichever wallet is current then signs and pays.
TransactionIntent FullNodePayment::intent(const PageController &screen) const
{
    const CreateWalletEntity &wallet = screen.services().session->wallet();
    TransactionIntent intent;
    intent.sign.instanceType = InstanceType::DApp;
    intent.sign.txEventType = event;
    // Signing is fixed to the application's instance, whereas the broadcast instance and the
    // height counter come from the step, since they may differ from it.
    intent.sign.instance = FullNodeKinds::kInstance;
    intent.sign.toInstance = FullNodeKinds::kInstance;
    intent.sign.contextData = context;
    intent.sign.remarks = QString();
    intent.instance = FullNodeKinds::kInstance;
    intent.broadcastInstance = broadcastInstance;
    intent.token = token;
    intent.heightInstance = heightInstance;
    intent.heightToken = heightToken;
    intent.sender = wallet.walletAddress;
    intent.receiver = TransactionIntent::kInstanceReceiver;
    // Derived from value, so the amount in coins and the one in 10^-9 units cannot disagree.
    intent.amount = TypedAmount::coinsOf(value);
    intent.value = value;
    intent.gas = gas;
    intent.wallet = wallet.secrets();
    intent.gate = GatePolicy::fullNode();
    intent.balances = balances;
    // The guard's key is the record kind, the instance and the subject. The paying wallet is not
    // part of it, so a payment made from another wallet of the device counts as a repeat too.
    RepeatGuard guard;
    guard.tansType = tansType;
    guard.instanceId = FullNodeKinds::kInstance;
    guard.subject = subject;
    guard.settled = settled;
    guard.recordLacksIt = recordLacksIt;
    intent.repeat = guard;
    intent.record = TransactionIntent::LocalRecord{tansType, FullNodeKinds::kInstanceName, FullNodeKinds::kInstance,
                                                   tokenName, token};
    intent.pending = TransactionIntent::PendingStyle::None;
    return intent;
}

QFuture<FullNodePayment::Result> FullNodePayment::travel(PageController &screen, FullNodePaymentWatch &watch) const
{
    PageController *context = &screen;
    // The watch can be destroyed while the answer is awaited, so it is held weakly and tested
    // before each use.
    QPointer<FullNodePaymentWatch> watching = &watch;
    // Has to come before the road is taken: a record still under the shorter subject would not
    // match the guard's full one.
    adoptEarlierRecords(screen, tansType, subject);
    // One branch below has its result at once and the other waits for a lookup. Both return a
    // future, which unwrap() flattens into one.
    return Async::on(context, TransactionRoad::travel(screen, intent(screen)))
        .then([context, watching](const TransactionOutcome &outcome) {
            Result result;
            result.balances = outcome.balances;
            // Every outcome with a known end is shown and finished here. Only Accepted fills the
            // hash, so after a refusal the step does not move on.
            if (outcome.kind != TransactionOutcome::StatusUnknown) {
                OutcomePresenter::present(*context, outcome, {});
                if (outcome.kind == TransactionOutcome::Accepted)
                    result.hash = outcome.hash;
                if (outcome.kind == TransactionOutcome::Repeated) {
                    // A settled repeat sets alreadyPaid and leaves pendingHash empty; an unsettled
                    // one does the opposite. The step never gets both for one outcome.
                    result.alreadyPaid = outcome.repeatSettled;
                    result.paidThrough = outcome.repeatThrough;
                    result.pendingHash = outcome.repeatSettled ? QString() : outcome.hash;
                }
                return QtFuture::makeReadyFuture(result);
            }
            // The step stays: paying again before the chain is asked could
            // pay twice, and a node a few seconds behind may still take it.
            context->services().notifier->toastKey(u"status_unknown"_s);
            // Copied because the outcome is only a reference, while the lookup's continuation
            // needs the hash after this function has returned.
            const QString hash = outcome.hash;
            // Set before the lookup starts and cleared first thing when its verdict arrives,
            // whatever the verdict is.
            if (watching)
                watching->setChecking(true);
            // The result captured here already carries the fresh balances, so they reach the step
            // even when the verdict adds no hash. The inner lambda is mutable so that it can fill
            // in its own copy.
            return Async::on(context, LostAnswerLookup::run(context, *context->services().clock, hash))
                .then([context, watching, result, hash](LostAnswerLookup::Verdict verdict) mutable {
                    if (watching)
                        watching->setChecking(false);
                    switch (verdict) {
                    case LostAnswerLookup::Verdict::Known:
                    case LostAnswerLookup::Verdict::Counted:
                        result.hash = hash;   // the chain has it, or has counted past it
                        break;
                    // The hash stays empty in both cases, which keeps the step where it is.
                    case LostAnswerLookup::Verdict::NotTaken:
                    case LostAnswerLookup::Verdict::Behind:
                        // It stands: the button sends the very mail again.
                        context->services().notifier->toastKey(u"status_not_taken_yet"_s);
                        break;
                    case LostAnswerLookup::Verdict::Ended:
                        context->services().notifier->toastKey(u"status_unknown_not_found"_s);
                        break;
                    // The user was already told that the status is unknown, so there is nothing to
                    // add.
                    case LostAnswerLookup::Verdict::Unknown:
                        break;
                    }
                    return result;
                })
                .future();
        })
        .unwrap()
        .future();
}

BalanceRule FullNodePayment::feeRule()
{
    const BalanceRow tovc = BalanceRow::byName(u"TOVC"_s);
    BalanceRule rule;
    // The amount to cover is 0, so the second check asks for the fee alone; both failures show the
    // same text.
    rule.mustHold(tovc, {u"tovc_not_enough"_s}).mustCoverWithFee(tovc, Decimal(0), {u"tovc_not_enough"_s});
    return rule;
}

std::optional<QString> FullNodePayment::balanceText(const BalanceRule::Rows &rows, const QString &coin)
{
    const BalanceRow row = BalanceRow::byName(coin);
    const auto shown = BalanceRule::balanceText(rows, row);
    // A balance of zero is shown as a bare "0", however the rule would have written it. Without a
    // row, shown is empty and is returned as such.
    return shown && BalanceRule::balanceOf(rows, row) == Decimal(0) ? std::optional(u"0"_s) : shown;
}

QString FullNodePayment::waitingWalletName(const PageController &screen, const FullNodePaymentWatch *watch)
{
    // The null test has to stay first, as the other conditions read the watch.
    if (!watch || !watch->waitsToBeSent() || watch->unsentWallet().isEmpty()
        || watch->unsentWallet() == screen.services().session->walletAddress())
        return {};
    const auto wallets = screen.services().store->getCreateWalletByAddress(watch->unsentWallet());
    // When the store fails or does not know the wallet, its address stands in for the name, so a
    // waiting payment is still announced.
    return wallets && !wallets->isEmpty() ? wallets->constFirst().name : watch->unsentWallet();
}

qint64 FullNodePayment::currentInstanceToken(const PageController &screen)
{
    return screen.services().session->instanceRecord().tokenId;
}

// The text made from this object is what records are stored and searched under. Renaming a key or
// changing how a value is written would leave payments already kept unfound.
Json FullNodePayment::forBeneficiary(const QString &beneficiary, const QString &project)
{
    return {{"beneficiaryAddress", beneficiary.toStdString()}, {"deviceProjectName", project.toStdString()}};
}

Json FullNodePayment::forApplication(qint64 indexId, const QString &beneficiary, const QString &project)
{
    // The "id" key is also what adoptEarlierRecords() goes by to tell an application's subject
    // from a first payment's.
    return {{"id", indexId}, {"beneficiaryAddress", beneficiary.toStdString()}, {"deviceProjectName", project.toStdString()}};
}

void FullNodePayment::adoptEarlierRecords(const PageController &screen, qint64 tansType, const Json &subject)
{
    // Records of an earlier build name an application by its number alone,
    // which a chain started afresh gives again to someone else. Such a
    // record is this application's when it can only have paid for it from
    // here: the wallet paying now signed it, or the beneficiary did (the
    // step pays for the wallet itself unless told otherwise). Another
    // wallet's record for another beneficiary stays where it is.
    if (!subject.contains("id"))
        return;   // only an application's number was kept without its beneficiary
    // Rebuilds the older form: {"id": 7, "beneficiaryAddress": "B", "deviceProjectName": "TOVC"}
    // is searched as {"id": 7, "deviceProjectName": "TOVC"}. A record once rewritten no longer
    // matches that form, so repeating the call before every lookup does no harm.
    Json earlier = subject;
    earlier.erase("beneficiaryAddress");
    DBUtil *store = screen.services().store;
    const auto records = store->findLiveTransRecords(tansType, FullNodeKinds::kInstance, RepeatGuard::textOf(earlier));
    // When the store cannot be read nothing is changed, and the next call tries again.
    if (!records)
        return;
    const QString beneficiary = QString::fromStdString(subject.value("beneficiaryAddress", std::string()));
    const QString payer = screen.services().session->walletAddress();
    for (const WalletTransRecordEntity &record : *records) {
        // The write is the right-hand side of the &&, so it happens only for a record signed by
        // the payer or the beneficiary. A failed write is logged and the loop goes on to the next
        // record.
        if ((record.walletAddress == payer || record.walletAddress == beneficiary)
            && !store->setTransRecordSubject(record.id, RepeatGuard::textOf(subject)))
            qWarning().noquote() << "an earlier record was not given its application:" << record.hash;
    }
}

QList<WalletTransRecordEntity> FullNodePayment::recordsOf(const PageController &screen, qint64 tansType,
                                                          const Json &subject)
{
    adoptEarlierRecords(screen, tansType, subject);
    const auto records = screen.services().store->findLiveTransRecords(tansType, FullNodeKinds::kInstance,
                                                                         RepeatGuard::textOf(subject));
    // A failed read gives an empty list, which callers cannot tell from having no payment.
    return records ? *records : QList<WalletTransRecordEntity>();
}

std::optional<WalletTransRecordEntity> FullNodePayment::openPayment(const PageController &screen, qint64 tansType,
                                                                    const Json &subject)
{
    const QList<WalletTransRecordEntity> records = recordsOf(screen, tansType, subject);
    // The first match wins and nothing is sorted here, so getting the newest payment depends on
    // the store listing newest first. A record without its signed mail is passed over, as there
    // would be nothing to send again.
    for (const WalletTransRecordEntity &record : records)
        if (record.fate == WalletTransRecordEntity::Open && record.hasMail())
            return record;
    return std::nullopt;
}

QFuture<FullNodePayment::KeptMail> FullNodePayment::keptMail(PageController &screen, qint64 tansType,
                                                             const Json &subject)
{
    const auto record = openPayment(screen, tansType, subject);
    if (!record)
        return QtFuture::makeReadyFuture(KeptMail{});
    // Only the chain's word is said of it: shown, it is followed; another
    // kept mail shown at its height, it is set aside; else it stands and
    // the button sends it again. No count decides any of it.
    PageController *context = &screen;
    // Shared, because the readings have to outlive this function: the continuations below hold the
    // pointer until the last answer is in.
    auto readings = std::make_shared<NodeReadings>(&screen);
    return Async::on(&screen, readings->shown(*record))
        .then([context, record, readings](const ChainReadings::Shown &shown) {
            // Once the chain shows the mail, its rivals no longer matter and are not looked up.
            if (shown.row)
                return QtFuture::makeReadyFuture(KeptMail{KeptMail::Shown, record->hash, record->walletAddress});
            const auto others = context->services().store->findTransRecordsSharingHeight(*record);
            // If the rivals cannot be read the list is empty, no rival is found and the mail stays
            // kept.
            return standsAgainst(context, readings, *record, others ? *others : QList<WalletTransRecordEntity>());
        })
        .unwrap()
        .future();
}

QFuture<FullNodePayment::KeptMail> FullNodePayment::standsAgainst(PageController *context,
                                                                  std::shared_ptr<NodeReadings> readings,
                                                                  const WalletTransRecordEntity &record,
                                                                  const QList<WalletTransRecordEntity> &others)
{
    // shownInstead() gets a bare pointer, so the continuation captures the shared one only to keep
    // the readings alive until the answer comes. The record is captured by value, since the
    // reference ends with this call.
    return Async::on(context, shownInstead(context, readings.get(), others))
        .then([context, readings, record](const std::optional<ShownInstead> &rival) {
            if (!rival)
                return KeptMail{KeptMail::Kept, record.hash, record.walletAddress};
            // The chain holds another of the wallet's mails at its height: it can never land.
            SettledRecords::seen(*context->services().store, rival->row);
            // The order of the hashes matters: first the mail set aside, then the one that took
            // its place.
            TransactionRoad::tellSetAside(context->services(), record.hash, rival->mail.hash);
            // An empty KeptMail has the reach None, so the page neither follows the old mail nor
            // offers to send it again.
            return KeptMail{};
        })
        .future();
}
