#include "transfer/transaction_road.h"

#include "app/clock.h"
#include "app/time_util.h"
#include "core/amount.h"
#include "core/async.h"
#include "core/password_gate.h"
#include "core/core_error.h"
#include "core/secure_wipe.h"
#include "app/notifier.h"
#include "app/translator.h"
#include "net/apis.h"
#include "net/models/broadcast_mail_tx_body.h"
#include "screens/screen_context.h"
#include "state/session.h"
#include "store/db_util.h"
#include "transfer/chain_readings.h"
#include "transfer/key_unlock.h"
#include "transfer/typed_amount.h"

#include <QDebug>
#include <QPointer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using Outcome = TransactionOutcome;
using Rows = QList<GetUsedTokenBalanceDetailEntity::Datum>;

Outcome ended(Outcome::Kind kind)
{
    Outcome outcome;
    outcome.kind = kind;
    return outcome;
}

// A failure the user is told about with toastKey, unless the service
// client already did (a transport failure of a read).
Outcome failed(const QString &detail, const QString &toastKey = u"operation_fail"_s)
{
    Outcome outcome;
    outcome.detail = detail;
    outcome.toastKey = toastKey;
    return outcome;
}

Outcome failedCall(const char *step, const NetError &error)
{
    const QString toast = error.kind == NetError::Kind::Transport ? QString() : u"failure"_s;
    return failed(QString::fromLatin1(step) + u": "_s + error.message, toast);
}

// One trip: the intent and what the steps learn on the way. Each step runs
// on the UI thread for the screen and gives the rest of the trip as a future.
class Trip : public std::enable_shared_from_this<Trip>
{
public:
    Trip(ScreenContext &screen, TransactionIntent intent)
        : m_screen(&screen), m_intent(std::move(intent)), m_readings(&screen)
    {
        underWay().append(this);
    }
    ~Trip()
    {
        SecureWipe::wipe(m_key);
        underWay().removeOne(this);
    }

    // Every trip that has been started and not yet let go.
    static QList<const Trip *> &underWay()
    {
        static QList<const Trip *> trips;
        return trips;
    }

    bool travels(const ScreenContext &screen) const { return m_travelling && m_screen == &screen; }
    bool isAuthorised() const { return m_authorised; }

    QFuture<Outcome> start()
    {
        // The screen stays covered from the tap to the outcome; the gate's
        // own dialogs show over it and it is back when they go.
        m_guard = guardOf(m_intent);
        m_busy = m_screen->holdBusy(m_guard ? u"busy_checking_earlier"_s : u"busy_unlocking"_s);
        if (!m_guard)
            return unlock();
        m_guard->counterInstance = counterInstance();
        m_guard->counterToken = m_intent.heightToken;
        return checkRepeat();
    }

private:
    // Every mail kept has a subject: the screen's own guard, or what the
    // user asks (sender, instance, token, receiver, value, what it says).
    static std::optional<RepeatGuard> guardOf(const TransactionIntent &intent)
    {
        if (intent.repeat)
            return intent.repeat;
        if (!intent.record)
            return std::nullopt;
        RepeatGuard guard;
        guard.tansType = intent.record->tansType;
        guard.instanceId = intent.record->instanceId;
        guard.subject = intent.subject();
        guard.senderOnly = true;
        guard.asksTheSame = intent.asksTheSame();
        return guard;
    }

    // One of a kind per subject: an earlier mail that may still land is
    // sent again, given the new request's place, or put to the user, before
    // anyone is asked for a password.
    QFuture<Outcome> checkRepeat()
    {
        auto self = shared_from_this();
        const PageServices &services = m_screen->services();
        return on(m_guard->check(m_screen, *services.store, m_readings, *services.clock, m_intent.sender))
            .then([self](const NetResult<RepeatGuard::Finding> &finding) {
                if (!self->going())
                    return self->halt();
                if (!finding.ok())
                    return QtFuture::makeReadyFuture(self->end(failedCall("earlier transaction", finding.error())));
                const RepeatGuard::Finding &found = finding.value();
                self->tell(found.setAside);
                self->m_waitingHash = found.waitingHash;
                self->m_waitingToken = found.waitingToken;
                switch (found.verdict) {
                case RepeatGuard::Verdict::Unanswered:
                    // Nobody could say: refused this once, never for good.
                    return QtFuture::makeReadyFuture(self->end(
                            failed(u"earlier transaction: not looked up"_s, u"earlier_transaction_unchecked"_s)));
                case RepeatGuard::Verdict::Ask:
                    return self->ask(found);
                case RepeatGuard::Verdict::SignAtHeight:
                case RepeatGuard::Verdict::Clear:
                    // At the height the guard named, else the counter's next;
                    // a mail in a kept one's place follows it if refused there.
                    if (found.height > 0) {
                        self->m_height = found.height;
                        self->m_inPlaceOf = found.verdict == RepeatGuard::Verdict::SignAtHeight
                                                    ? found.hash
                                                    : self->m_guard->answered.value_or(RepeatGuard::Answer{}).hash;
                    }
                    self->waitFor(u"busy_unlocking"_s);
                    return self->unlock();
                default:
                    return QtFuture::makeReadyFuture(self->end(self->repeated(found)));
                }
            })
            .unwrap()
            .future();
    }

    // The user decides, Cancel first; a yes is applied as the question said.
    QFuture<Outcome> ask(const RepeatGuard::Finding &found)
    {
        auto self = shared_from_this();
        const FailureDialog question = TransactionRoad::repeatQuestion(found, walletName(found.wallet));
        return on(m_screen->services().passwords->showFailure(question))
            .then([self, answer = found.answer()](bool payAgain) {
                if (!self->going())
                    return self->halt();
                if (!payAgain)
                    return QtFuture::makeReadyFuture(self->end(ended(Outcome::Cancelled)));
                RepeatGuard::Answer yes = answer;
                if (const auto &earlier = self->m_guard->answered)
                    yes.before = earlier->before + QStringList{earlier->hash};
                self->m_guard->answered = yes;
                return self->checkRepeat();
            })
            .unwrap()
            .future();
    }

    Outcome repeated(const RepeatGuard::Finding &found) const
    {
        Outcome repeated = ended(Outcome::Repeated);
        repeated.hash = found.hash;
        repeated.repeatSettled = found.verdict == RepeatGuard::Verdict::Settled;
        repeated.repeatThrough = found.through;
        repeated.repeatSentAgain = found.verdict == RepeatGuard::Verdict::SentAgain;
        repeated.repeatSameRequest = found.sameRequest;
        if (repeated.repeatSettled) {
            // "Paid" only for a settlement that went through.
            repeated.toastKey = found.through ? u"transaction_already_settled"_s : u"transaction_settled_not_through"_s;
        } else if (repeated.repeatSentAgain && found.wallet != m_intent.sender) {
            // Another wallet of the device signed it: it pays, and is named.
            repeated.toastKey = u"transaction_sent_again_from_wallet"_s;
            const QString name = walletName(found.wallet);
            repeated.toastArgs = {name, name};
        } else {
            repeated.toastKey = repeated.repeatSentAgain ? u"transaction_sent_again"_s : u"transaction_on_its_way"_s;
        }
        return repeated;
    }

    // The mail signed in a kept one's place was refused: at most one of the
    // two can land, and the page follows the earlier one; this tap paid
    // nothing.
    Outcome placeTaken() const
    {
        Outcome taken = ended(Outcome::Repeated);
        taken.hash = m_inPlaceOf;
        taken.toastKey = u"transaction_kept_height_taken"_s;
        taken.toastArgs = {m_inPlaceOf};
        return taken;
    }

    QString walletName(const QString &address) const
    {
        const auto wallets = m_screen->services().store->getCreateWalletByAddress(address);
        return wallets && !wallets->isEmpty() ? wallets->constFirst().name : address;
    }

    // Kept mails that can never land were set aside.
    void tell(const QList<RepeatGuard::Finding::SetAside> &setAside) const
    {
        for (const RepeatGuard::Finding::SetAside &one : setAside)
            TransactionRoad::tellSetAside(m_screen->services(), one.hash, one.takenBy);
    }

    qint64 counterInstance() const { return m_intent.heightInstance.value_or(m_intent.instance); }

    QFuture<Outcome> unlock()
    {
        auto self = shared_from_this();
        return on(KeyUnlock::unlock(*m_screen, m_intent.wallet, m_intent.gate))
            .then([self](KeyUnlock::Unlocked unlocked) {
                if (!self->going())
                    return self->halt();
                self->m_key = std::move(unlocked.key);
                if (unlocked.gate != GateResult::Opened)
                    return QtFuture::makeReadyFuture(self->end(ended(
                        unlocked.gate == GateResult::WrongPassword ? Outcome::WrongPassword : Outcome::Cancelled)));
                self->m_authorised = true;
                return self->fetchBalances();
            })
            .unwrap()
            .onFailed([self](const CoreError &error) { return self->end(failed(u"key: "_s + error.message())); })
            .future();
    }

    template<typename T>
    Async::Chain<T> on(QFuture<T> future) const
    {
        return Async::on(m_screen, std::move(future));
    }

    // The screen is still there and open: the trip goes on.
    bool going() const { return m_screen && !m_screen->isClosed(); }

    // The overlay stays up (the new hold comes before the old one goes) and
    // says what the trip waits for now.
    void waitFor(const QString &textKey)
    {
        if (m_busy && m_screen)
            m_busy = m_screen->holdBusy(textKey);
    }

    QFuture<Outcome> fetchBalances()
    {
        waitFor(u"busy_checking_balance"_s);
        auto self = shared_from_this();
        return on(Apis::getUsedTokenBalanceDetail(m_intent.instance, m_intent.sender))
            .then([self](NetResult<GetUsedTokenBalanceDetailEntity> answer) {
                if (!self->going())
                    return self->halt();
                self->m_rows = answer.ok() ? answer.value().data.value_or(Rows()) : Rows();
                // A fee the form already holds is checked in the rule's own
                // order (the fee's checks come first where the rule says so).
                const std::optional<Decimal> knownFee =
                        self->m_intent.gas ? std::optional(feeOf(*self->m_intent.gas)) : std::nullopt;
                if (auto refused = self->m_intent.balances.refusal(*self->m_rows, knownFee))
                    return self->refuse(*refused);
                return self->fetchFee();
            })
            .unwrap()
            .future();
    }

    QFuture<Outcome> fetchFee()
    {
        if (m_intent.gas && !m_intent.feeReadAgain)
            return checkFee(*m_intent.gas);
        auto self = shared_from_this();
        return on(Apis::getGas(m_intent.instance))
            .then([self](NetResult<qint64> gas) {
                if (!self->going())
                    return self->halt();
                if (!gas.ok())
                    return QtFuture::makeReadyFuture(self->end(failedCall("gas", gas.error())));
                const std::optional<qint64> shown = self->m_intent.gas;
                if (shown && gas.value() > *shown)
                    return self->feeRose(gas.value());
                return self->checkFee(shown.value_or(gas.value()));
            })
            .unwrap()
            .future();
    }

    QFuture<Outcome> checkFee(qint64 gas)
    {
        m_gas = gas;
        if (auto refused = m_intent.balances.refusal(*m_rows, fee()))
            return refuse(*refused);
        return fetchHeight();
    }

    QFuture<Outcome> fetchHeight()
    {
        if (m_height)
            return broadcast(*m_height);
        auto self = shared_from_this();
        return on(Apis::getInstanceTxHeight(counterInstance(), m_intent.sender, m_intent.heightToken))
            .then([self](NetResult<qint64> height) {
                if (!self->going())
                    return self->halt();
                if (!height.ok())
                    return QtFuture::makeReadyFuture(self->end(failedCall("height", height.error())));
                return self->broadcast(height.value() + 1);
            })
            .unwrap()
            .future();
    }

    QFuture<Outcome> broadcast(qint64 height)
    {
        QString mail;
        const QDateTime signedAt = m_screen->services().clock->now().toLocalTime();
        try {
            const BigInteger value = m_intent.value.value_or(
                    GasFeeUtil::convertToTovcByDecimal(m_intent.amount).integerPart());
            mail = ChainSign::signTxSendToken(m_intent.sender, BigInteger(m_gas), m_key, m_intent.instance, signedAt,
                                              value, m_intent.receiver, m_intent.token, height, m_intent.sign);
        } catch (const std::exception &error) {
            SecureWipe::wipe(m_key);
            return QtFuture::makeReadyFuture(end(failed(u"signing: "_s + QString::fromUtf8(error.what()))));
        }
        SecureWipe::wipe(m_key);
        // Kept before the mail leaves: should the wallet end before the
        // answer comes, the record still names what the user authorised,
        // and holds the mail to send again instead of signing another. A
        // mail with no kept copy does not leave: a lost answer would leave
        // nothing to follow, and the next tap would pay again.
        if (!keepRecord(mail, height, signedAt))
            return QtFuture::makeReadyFuture(
                    end(failed(u"broadcast: the record was not stored"_s, u"transaction_not_kept"_s)));
        m_mailHash = Apis::txHashOfMail(mail);
        m_signedAtMs = signedAt.toMSecsSinceEpoch();
        waitFor(u"busy_broadcasting"_s);
        auto self = shared_from_this();
        return on(Apis::broadcastMailTx(m_intent.broadcastInstance, mail))
            .then([self](NetResult<BroadcastMailTxEntity> answer) { return self->answered(answer); })
            .unwrap()
            .future();
    }

    QFuture<Outcome> answered(const NetResult<BroadcastMailTxEntity> &answer)
    {
        // The node's plain "no" is one reading, not the chain's word: a node
        // behind a load balancer may refuse a mail the chain took all the
        // same. The record stays and is followed like any payment.
        if (!answer.ok() && answer.error().kind == NetError::Kind::Refused && answer.error().flagFalse) {
            // Signed in a kept mail's place, it can only ever land instead of
            // that one: the page follows the earlier one, whatever a count
            // read now would say.
            return QtFuture::makeReadyFuture(
                end(m_inPlaceOf.isEmpty() ? refusal(answer.error().message.trimmed()) : placeTaken()));
        }
        return QtFuture::makeReadyFuture(end(taken(answer)));
    }

    // The user hears the node's own reason, and that the wallet keeps the
    // mail; a kept mail on another counter that may still land is the likely
    // cause, and then the user is told which.
    Outcome refusal(const QString &reason) const
    {
        Outcome refused = failed(u"broadcast: "_s + reason,
                                 reason.isEmpty() ? u"node_refused_kept_no_reason"_s : u"node_refused_kept"_s);
        if (!reason.isEmpty())
            refused.toastArgs = {reason};
        if (!m_waitingHash.isEmpty()) {
            refused.toastKey = u"transaction_waits_for_earlier"_s;
            refused.toastArgs = {m_waitingHash, m_waitingToken};
        }
        return refused;
    }

    Outcome taken(const NetResult<BroadcastMailTxEntity> &answer)
    {
        // Anything else may follow a mail the node took: lost, an error of a
        // gateway after it, an answer that does not read or names no hash.
        // The record stays and the hash is followed; the next tap lets the
        // node's counter decide.
        if (!answer.ok() || !answer.value().isAccepted()) {
            qInfo().noquote() << "broadcast answer tells nothing sure, the mail is followed:"
                              << (answer.ok() ? u"no hash"_s : answer.error().message);
            Outcome unknown = ended(Outcome::StatusUnknown);
            unknown.hash = m_mailHash;
            return end(unknown);
        }
        BroadcastMailTxBody body;
        try {
            body = BroadcastMailTxBody::fromRawJson(answer.value().body.value_or(QString()));
        } catch (const std::exception &error) {
            // Taken all the same: the row is made of what the wallet knows.
            qWarning().noquote() << "broadcast body unreadable, the mail was taken:" << error.what();
            body = BroadcastMailTxBody();
            body.hash = answer.value().hash;
            body.timestamp = m_signedAtMs;
        }
        // The hash is the mail's, as kept: an answer naming another is the
        // node's mistake, never the transaction's name.
        const QString named = body.hash.value_or(*answer.value().hash);
        if (named != m_mailHash)
            qWarning().noquote() << "the broadcast answer names another hash:" << named << "for" << m_mailHash;
        Outcome accepted = ended(Outcome::Accepted);
        accepted.hash = m_mailHash;
        body.hash = m_mailHash;
        accepted.pending = pendingRow(body);
        return end(accepted);
    }

    std::optional<GetTxListContent> pendingRow(const BroadcastMailTxBody &body) const
    {
        switch (m_intent.pending) {
        case TransactionIntent::PendingStyle::Full: {
            GetTxListContent row = body.pendingRow(m_intent.sender, m_intent.receiver, m_intent.amount.toDouble(),
                                                   fee().toDouble());
            if (m_intent.rowCrossToInstance)
                row.crossToInstance = m_intent.rowCrossToInstance;
            if (m_intent.rowInstance)
                row.instance = m_intent.rowInstance;
            return row;
        }
        case TransactionIntent::PendingStyle::HashAndTime: {
            GetTxListContent row;
            row.hash = body.hash;
            row.txTime = TimeUtil::covertTimeStampToStr(body.timestamp.value_or(0));
            return row;
        }
        case TransactionIntent::PendingStyle::None:
            break;
        }
        return std::nullopt;
    }

    // False when a record was due and could not be stored.
    bool keepRecord(const QString &mail, qint64 height, const QDateTime &signedAt)
    {
        if (!m_intent.record)
            return true;
        WalletTransRecordEntity record;
        record.tansType = m_intent.record->tansType;
        record.instanceName = m_intent.record->instanceName;
        record.instanceId = m_intent.record->instanceId;
        record.tokenName = m_intent.record->tokenName;
        record.tokenId = m_intent.record->tokenId;
        record.walletAddress = m_intent.sender;
        record.hash = Apis::txHashOfMail(mail);
        record.txTime = TimeUtil::covertTimeStampToStr(signedAt.toMSecsSinceEpoch());
        record.mail = mail;
        record.broadcastInstance = m_intent.broadcastInstance;
        record.height = height;
        record.counterInstance = m_intent.heightInstance.value_or(m_intent.instance);
        record.counterToken = m_intent.heightToken;
        record.subject = m_guard ? RepeatGuard::textOf(m_guard->subject) : QString();
        record.sentAtMs = signedAt.toMSecsSinceEpoch();
        const WalletTransRecordEntity::Network network = WalletTransRecordEntity::networkInUse();
        record.network = network.name;
        record.networkId = network.id;
        const auto stored = m_screen->services().store->putOneTransRecordEntity(record);
        if (!stored) {
            qWarning().noquote() << "send record not stored, nothing sent:" << stored.error().detail;
            return false;
        }
        m_recordId = *stored;
        return true;
    }

    // Nothing is signed for a fee the user did not see: the form shows the
    // new one and the user confirms again.
    QFuture<Outcome> feeRose(qint64 gas)
    {
        Outcome refused = ended(Outcome::Refused);
        refused.toastKey = u"fee_changed_confirm_again"_s;
        refused.toastArgs = {TypedAmount::coinText(feeOf(gas), 1)};
        refused.gasNow = gas;
        return QtFuture::makeReadyFuture(end(refused));
    }

    QFuture<Outcome> refuse(const BalanceRule::Refusal &refusal)
    {
        Outcome refused = ended(Outcome::Refused);
        refused.toastKey = refusal.key;
        refused.toastArgs = refusal.args;
        return QtFuture::makeReadyFuture(end(refused));
    }

    // The outcome with what every one carries; the overlay goes with it.
    Outcome end(Outcome outcome)
    {
        SecureWipe::wipe(m_key);
        outcome.pendingStyle = m_intent.pending;
        outcome.balances = m_rows;
        outcome.recordId = m_recordId;
        if (outcome.kind == Outcome::Failed)
            qWarning().noquote() << "transaction failed:" << outcome.detail;
        arrive();
        tellBalancesMoved(outcome);
        return outcome;
    }

    // A mail left (taken, refused, or its answer lost: each kept and able to
    // land), went again or was found on its way: the sender's balances are
    // not what the screens last read, or will not be once it settles.
    void tellBalancesMoved(const Outcome &outcome) const
    {
        const QString hash = outcome.kind == Outcome::Repeated ? outcome.hash : m_mailHash;
        if (!hash.isEmpty() && m_screen && m_screen->services().session)
            m_screen->services().session->tellBalancesMoved(m_intent.sender, hash);
    }

    // The screen closed before anything was sent: the trip ends there.
    QFuture<Outcome> halt()
    {
        SecureWipe::wipe(m_key);
        arrive();
        return Async::cancelled<Outcome>();
    }

    void arrive()
    {
        m_travelling = false;
        m_authorised = false;
        m_busy.reset();
    }

    static Decimal feeOf(qint64 gas) { return Decimal(BigInteger(gas), 9); }
    Decimal fee() const { return feeOf(m_gas); }

    QPointer<ScreenContext> m_screen;
    TransactionIntent m_intent;
    ScreenContext::BusyHold m_busy;
    bool m_travelling = true;    // until the outcome
    bool m_authorised = false;   // from the gate's opening to the outcome
    std::optional<qint64> m_recordId;
    // Set: the height a verdict judged free, which the new mail takes.
    std::optional<qint64> m_height;
    // The subject's guard: every intent that keeps a record has one.
    std::optional<RepeatGuard> m_guard;
    NodeReadings m_readings;
    // The kept mail whose place the new mail takes.
    QString m_inPlaceOf;
    // A kept mail on another counter that may still land (from the guard).
    QString m_waitingHash;
    QString m_waitingToken;
    QString m_mailHash;          // of the mail broadcast
    qint64 m_signedAtMs = 0;
    QString m_key;
    std::optional<Rows> m_rows;
    qint64 m_gas = 0;
};

}

void TransactionRoad::tellSetAside(const PageServices &services, const QString &hash, const QString &takenBy)
{
    services.notifier->toast(services.translator->translate(u"transaction_height_taken_by"_s, {hash, takenBy}));
}

FailureDialog TransactionRoad::repeatQuestion(const RepeatGuard::Finding &found, const QString &walletName)
{
    FailureDialog dialog{u"repeat_question_title"_s, {}, u"cancel"_s, u"repeat_question_pay_again"_s};
    dialog.warning = true;   // a question: a reflex Enter answers Cancel, never pays twice
    // Each names the earlier mail and says what paying again does in its case.
    qint64 agoMs = found.sentMsAgo;
    switch (found.question) {
    case RepeatGuard::Question::InItsPlace:
        dialog.message = u"repeat_question_in_its_place"_s;
        break;
    case RepeatGuard::Question::ReadsBelow:
        dialog.message = u"repeat_question_reads_below"_s;
        break;
    case RepeatGuard::Question::PayTwice:
        dialog.message = u"repeat_question_pay_twice"_s;
        break;
    case RepeatGuard::Question::PlaceTaken:
        dialog.message = u"repeat_question_place_taken"_s;
        break;
    case RepeatGuard::Question::SettledLongAgo:
        dialog.message = u"repeat_question_settled"_s;
        agoMs = found.settledBlocksAgo * TimeUtil::kSecondsPerBlock * 1000;
        break;
    case RepeatGuard::Question::LongOnItsWay:
    case RepeatGuard::Question::None:
        dialog.message = u"repeat_question_on_its_way"_s;
        break;
    }
    dialog.messageArgs = {found.hash, walletName, TimeUtil::ago(agoMs)};
    return dialog;
}

QFuture<TransactionOutcome> TransactionRoad::travel(ScreenContext &screen, TransactionIntent intent)
{
    if (isTravelling(screen)) {
        qInfo("transaction road: a second submit while the first travels is refused");
        return Async::cancelled<TransactionOutcome>();
    }
    return std::make_shared<Trip>(screen, std::move(intent))->start();
}

bool TransactionRoad::isTravelling(const ScreenContext &screen)
{
    const QList<const Trip *> &trips = Trip::underWay();
    return std::any_of(trips.cbegin(), trips.cend(), [&screen](const Trip *trip) { return trip->travels(screen); });
}

bool TransactionRoad::hasAuthorisedInFlight()
{
    const QList<const Trip *> &trips = Trip::underWay();
    return std::any_of(trips.cbegin(), trips.cend(), [](const Trip *trip) { return trip->isAuthorised(); });
}
