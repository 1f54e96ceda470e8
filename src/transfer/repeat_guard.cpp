#include "transfer/repeat_guard.h"

#include "app/clock.h"
#include "core/async.h"
#include "net/apis.h"
#include "store/db_util.h"
#include "transfer/mail_resend.h"
#include "transfer/settled_records.h"

#include <QDateTime>
#include <QDebug>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

using Record = WalletTransRecordEntity;
using Finding = RepeatGuard::Finding;
using Verdict = RepeatGuard::Verdict;
using SettledRule = RepeatGuard::SettledRule;
using Result = NetResult<Finding>;

QFuture<Result> ready(Result result)
{
    return QtFuture::makeReadyFuture(std::move(result));
}

Finding found(Verdict verdict, const QString &hash)
{
    Finding finding;
    finding.verdict = verdict;
    finding.hash = hash;
    return finding;
}

// How strongly a finding refuses a new mail, for the one that speaks for
// several records.
constexpr int kWeightiest = 4;
int weight(const Finding &finding)
{
    switch (finding.verdict) {
    case Verdict::Clear:
        return 0;
    case Verdict::SignAtHeight:
        return 1;
    case Verdict::Settled:
        return 2;
    case Verdict::Unanswered:
    case Verdict::ReadsBehind:
        return 3;
    case Verdict::OnItsWay:
    case Verdict::SentAgain:
        return kWeightiest;
    }
    return 0;
}

// When a record's mail was first sent, 0 when nobody knows. The time text
// is the signing's too, and the earlier of the two: a record sent again by
// an earlier build holds the time of that sending in its column.
qint64 firstSentAt(const Record &record)
{
    const QDateTime time = QDateTime::fromString(record.txTime, u"MM/dd/yyyy HH:mm:ss"_s);
    const qint64 signedAt = time.isValid() ? time.toMSecsSinceEpoch() : 0;
    if (record.sentAtMs <= 0 || signedAt <= 0)
        return std::max(record.sentAtMs, signedAt);
    return std::min(record.sentAtMs, signedAt);
}

// Whether a node record's context data names the subject: each of its
// members the data carries, equal (a subject may name more than the mail
// says, as the service's record does).
bool namesSubject(const WalletTxDetailEntity &detail, const Json &subject)
{
    const Json context = JsonRecord::parse(detail.context.value_or(QString()).toStdString());
    const Json data = context.is_object() ? context.value("data", Json()) : Json();
    if (!data.is_object())
        return false;
    for (const auto &[key, value] : subject.items())
        if (data.contains(key) && data[key] != value)
            return false;
    return true;
}

// The fate of the earlier mails of one subject, each judged against the
// chain in turn. Every step runs for the context; the store and the clock
// outlive it.
class MailJudge : public std::enable_shared_from_this<MailJudge>
{
public:
    MailJudge(QObject *context, DBUtil &store, const Clock &clock, const RepeatGuard &guard, QString sender,
              QList<Record> look)
        : m_context(context), m_store(&store), m_clock(&clock), m_guard(guard), m_sender(std::move(sender)),
          m_look(std::move(look))
    {
    }

    // The strongest finding of the records, kept last first; on its way
    // ends the look at once.
    QFuture<Result> judgeAll(QList<Record> records, Finding strongest = {})
    {
        if (records.isEmpty())
            return ready(withNotes(strongest));
        const Record record = records.takeFirst();
        auto self = shared_from_this();
        return Async::on(m_context, judge(record))
            .then([self, records, strongest](const Result &result) mutable {
                if (!result.ok())
                    return ready(result);
                const Finding &finding = result.value();
                if (weight(finding) > weight(strongest))
                    strongest = finding;
                if (weight(strongest) == kWeightiest)
                    return ready(self->withNotes(strongest));
                return self->judgeAll(records, strongest);
            })
            .unwrap()
            .future();
    }

private:
    QFuture<Result> judge(const Record &record)
    {
        const bool askedAbout = !m_guard.payingAgainAfter.isEmpty() && record.hash == m_guard.payingAgainAfter;
        if (!record.hasMail()) {
            if (askedAbout)
                return ready(setAside(record));
            return legacy(record);
        }
        auto self = shared_from_this();
        return Async::on(m_context, MailResend::standing(m_context, *m_store, *m_clock, record, m_look))
            .then([self, record, askedAbout](const MailResend::Reach &reach) {
                return self->reached(record, reach, askedAbout, false);
            })
            .unwrap()
            .future();
    }

    // What a reading of the record's counter makes of it (0); refusedNow:
    // the very mail was just sent again and refused.
    QFuture<Result> reached(const Record &record, const MailResend::Reach &reach, bool askedAbout, bool refusedNow)
    {
        if (reach.standing == MailResend::Standing::Unknown)
            return ready(found(Verdict::Unanswered, record.hash));
        if (reach.standing == MailResend::Standing::Displaced)
            return ready(told(record, reach.takenBy));
        if (askedAbout)
            return ready(payingAgain(record, reach));
        if (ownSubjectElsewhere(record)) {
            // A subject of its own, taken or not: the chain may refuse the
            // new one while this one waits, and the user is then told which.
            m_waiting = record;
            return ready(Finding{});
        }
        if (reach.standing == MailResend::Standing::NotTaken)
            return refusedNow ? ready(giveItsHeight(record)) : notTaken(record);
        if (reach.standing == MailResend::Standing::Behind)
            return ready(readsBehind(record, reach));
        if (record.fate == Record::Settled)
            return settled(record, true, record.settledHeight);
        return taken(record);
    }

    // Whether a new mail could take the record's height: the same account's
    // same counter.
    bool sharesCounter(const Record &record) const
    {
        return record.walletAddress == m_sender && record.counterInstance == m_guard.counterInstance
               && record.counterToken == m_guard.counterToken;
    }

    // A kept mail that asks something else on another counter (a vote in
    // another coin): a subject of its own, taken or not.
    bool ownSubjectElsewhere(const Record &record) const
    {
        const auto &asksTheSame = m_guard.asksTheSame;
        return asksTheSame && !asksTheSame(record.mail) && !sharesCounter(record);
    }

    // The user, asked about this mail, chose to pay again. Not taken, the
    // new mail takes its height; taken, it counts no more once the new one
    // has left; read behind, so too, and the new one takes the count as the
    // verdict read it, which the chain refuses while it holds this one.
    Finding payingAgain(const Record &record, const MailResend::Reach &reach)
    {
        if (reach.standing == MailResend::Standing::NotTaken)
            return takeItsHeight(record);
        if (reach.standing == MailResend::Standing::Behind && sharesCounter(record) && !m_signAt)
            m_signAt = reach.count + 1;
        m_setAsideOnceSent = record.hash;
        return Finding{};
    }

    // Not taken yet, and it can land. Where it asks what is asked now, or
    // the new choice took another kept mail's height already (two heights
    // of one subject, kept before one height per subject was), it goes
    // again as it was signed; else the new choice takes its height.
    QFuture<Result> notTaken(const Record &record)
    {
        const auto &asksTheSame = m_guard.asksTheSame;
        if (!asksTheSame || asksTheSame(record.mail) || (m_signAt && *m_signAt != record.height))
            return sendAgain(record);
        return ready(giveItsHeight(record));
    }

    // The count reads below it and nobody shows it: refused while that may
    // be a lag; once it has read so for the time a block takes to be made
    // and listed, the user decides. The height a new mail would take on the
    // same counter is the count as read: one the chain refuses while it
    // holds this mail.
    Finding readsBehind(const Record &record, const MailResend::Reach &reach)
    {
        Finding finding = found(Verdict::ReadsBehind, record.hash);
        finding.behindMs = reach.behindMs;
        finding.askFirst = reach.staysBelow();
        if (sharesCounter(record))
            finding.height = reach.count + 1;
        return finding;
    }

    // The new mail takes the kept one's height, so that the chain takes one
    // of the two at most. Where it cannot (another counter, or another
    // height taken already), the kept mail that will not land as it stands
    // is set aside, as the one evidence there is.
    Finding takeItsHeight(const Record &record)
    {
        if (!sharesCounter(record) || (m_signAt && *m_signAt != record.height)) {
            qInfo().noquote() << "a kept mail not taken, whose height the new one cannot take, set aside:"
                              << record.hash;
            return setAside(record);
        }
        m_signAt = record.height;
        Finding finding = found(Verdict::SignAtHeight, record.hash);
        finding.height = record.height;
        return finding;
    }

    // The same, unasked: a kept mail that gives its height for longer than
    // the bound is put to the user, as one on its way would be.
    Finding giveItsHeight(const Record &record)
    {
        const Finding finding = takeItsHeight(record);
        return finding.verdict == Verdict::SignAtHeight ? aged(finding, record) : finding;
    }

    // Not taken yet: the very mail the user authorised goes again. Refused,
    // the counter read after it decides.
    QFuture<Result> sendAgain(const Record &record)
    {
        auto self = shared_from_this();
        return Async::on(m_context, MailResend::resend(m_context, *m_store, *m_clock, record, m_look))
            .then([self, record](const MailResend::Resent &sent) {
                if (sent.result == MailResend::Result::Held)
                    return ready(self->onItsWay(record));
                if (sent.result != MailResend::Result::Sent)
                    return self->reached(record, sent.reach, false, true);
                // Past the bound, a node that takes it and drops it again is
                // put to the user as a mail on its way would be.
                Finding finding = self->aged(found(Verdict::SentAgain, record.hash), record);
                finding.wallet = record.walletAddress;
                const auto &asksTheSame = self->m_guard.asksTheSame;
                finding.sameRequest = !asksTheSame || asksTheSame(record.mail);
                return ready(finding);
            })
            .unwrap()
            .future();
    }

    // Its height is taken, by this mail as far as anyone can tell (the
    // counter's other kept mails there were looked at: 0). Nobody showing
    // the hash is no sign of another mail there: the explorer lags, and the
    // node's detail knows a transaction only once it settled.
    QFuture<Result> taken(const Record &record)
    {
        auto self = shared_from_this();
        return Async::on(m_context, Apis::findTxByHash(record.hash))
            .then([self, record](const NetResult<std::optional<GetTxListContent>> &row) {
                if (row.ok() && row.value())
                    return self->explorerShows(record, *row.value());
                return self->askNode(record, !row.ok() && row.error().kind != NetError::Kind::Refused);
            })
            .unwrap()
            .future();
    }

    QFuture<Result> explorerShows(const Record &record, const GetTxListContent &row)
    {
        SettledRecords::setAsideRivals(*m_store, record);
        if (row.isPending())
            return ready(onItsWay(record));
        return settlement(record, row);
    }

    // A settled transaction: every reading failed sets it aside; else what
    // the kind's rule makes of it.
    QFuture<Result> settlement(const Record &record, const GetTxListContent &row)
    {
        if (row.surelyFailed())
            return ready(setAside(record));
        return settled(record, row.wentThrough(), row.blockHeight.value_or(0));
    }

    // The node's detail of a taken mail the explorer does not show (or
    // cannot be asked about): holding the hash, it is a settlement;
    // without it, the mail is on its way. With the explorer down, a node
    // that cannot be asked either leaves nothing to go on.
    QFuture<Result> askNode(const Record &record, bool explorerDown)
    {
        auto self = shared_from_this();
        return Async::on(m_context, MailResend::nodeDetail(m_context, record))
            .then([self, record, explorerDown](const NetResult<std::optional<WalletTxDetailEntity>> &detail) {
                if (detail.ok() && detail.value()) {
                    SettledRecords::setAsideRivals(*self->m_store, record);
                    return self->settlement(record, MailResend::rowOf(*detail.value()));
                }
                if (detail.ok() || !explorerDown)
                    return ready(self->onItsWay(record));
                return ready(found(Verdict::Unanswered, record.hash));
            })
            .unwrap()
            .future();
    }

    // Followed, not paid again; past the bound since it was first sent, the
    // user decides.
    Finding onItsWay(const Record &record) { return aged(found(Verdict::OnItsWay, record.hash), record); }

    Finding aged(Finding finding, const Record &record)
    {
        qint64 at = firstSentAt(record);
        if (at <= 0 || at > now()) {
            // A time nobody noted, or one ahead of the wallet's clock: the
            // bound counts from now, so the user is asked in time, never at
            // once about an age nobody knows, nor never.
            at = now();
            if (!m_store->setTransRecordSentAt(record.id, at))
                qWarning().noquote() << "the time a mail was found on its way was not stored:" << record.hash;
        }
        finding.sentMsAgo = now() - at;
        finding.askFirst = finding.sentMsAgo >= RepeatGuard::kPendingAskAfterMs;
        return finding;
    }

    // Settled and not failed on every reading: closed where it went
    // through, and what the kind's rule makes of it, with its age by the
    // chain's height.
    QFuture<Result> settled(const Record &record, bool through, qint64 blockHeight)
    {
        if (m_guard.settled == SettledRule::Clear) {
            if (through && record.fate != Record::Settled)
                SettledRecords::close(*m_store, record, blockHeight);
            return ready(Finding{});
        }
        auto self = shared_from_this();
        return Async::on(m_context, settledAt(record, blockHeight))
            .then([self, record, through](qint64 at) {
                if (through && record.fate != Record::Settled)
                    SettledRecords::close(*self->m_store, record, at);
                else if (at > 0 && record.settledHeight != at
                         && !self->m_store->setTransRecordSettledHeight(record.id, at))
                    qWarning().noquote() << "the block of a settled mail was not noted:" << record.hash;
                Finding finding = found(Verdict::Settled, record.hash);
                finding.through = through;
                return self->agedByBlocks(finding, at);
            })
            .unwrap()
            .future();
    }

    // The block a settlement is aged by: the reading's, else the one noted
    // when the wallet first saw it, else the node's detail's, else the
    // chain's height now (noted by the caller). 0 when nobody can say.
    QFuture<qint64> settledAt(const Record &record, qint64 blockHeight)
    {
        if (blockHeight > 0)
            return QtFuture::makeReadyFuture(blockHeight);
        if (record.settledHeight > 0)
            return QtFuture::makeReadyFuture(record.settledHeight);
        QObject *context = m_context;
        return Async::on(context, MailResend::nodeDetail(context, record))
            .then([context](const NetResult<std::optional<WalletTxDetailEntity>> &detail) {
                if (detail.ok() && detail.value() && detail.value()->blockHeight.value_or(0) > 0)
                    return QtFuture::makeReadyFuture(*detail.value()->blockHeight);
                return Async::on(context, Apis::getLastBlockHeight(false))
                    .then([](const NetResult<qint64> &height) { return height.ok() ? height.value() : qint64(0); })
                    .future();
            })
            .unwrap()
            .future();
    }

    // How long ago it settled, by the chain's height now; once the
    // service's record has had time to show it, the user decides: as the
    // kind's rule has it, and whatever the rule for a settlement that
    // never plainly went through. An age nobody knows counts as recent.
    QFuture<Result> agedByBlocks(Finding finding, qint64 settledAt)
    {
        if (settledAt <= 0)
            return ready(finding);
        const SettledRule rule = m_guard.settled;
        return Async::on(m_context, Apis::getLastBlockHeight(false))
            .then([finding, rule, settledAt](const NetResult<qint64> &height) mutable -> Result {
                if (height.ok())
                    finding.settledBlocksAgo = std::max<qint64>(0, height.value() - settledAt);
                finding.askFirst = (rule == SettledRule::AsksWhenOld || !finding.through)
                                   && finding.settledBlocksAgo >= RepeatGuard::kRecordShowsWithinBlocks;
                return finding;
            })
            .future();
    }

    // A record kept before mails were: the explorer's word alone, as then.
    QFuture<Result> legacy(const Record &record)
    {
        auto self = shared_from_this();
        return Async::on(m_context, Apis::findTxByHash(record.hash))
            .then([self, record](const NetResult<std::optional<GetTxListContent>> &row) {
                if (!row.ok() && row.error().kind != NetError::Kind::Refused)
                    return ready(found(Verdict::Unanswered, record.hash));
                if (!row.ok() || !row.value())
                    return ready(self->setAside(record));   // it never reached the chain
                const GetTxListContent &tx = *row.value();
                if (tx.isPending())
                    return ready(self->onItsWay(record));
                if (tx.surelyFailed() || self->m_guard.subject.empty())
                    return self->explorerShows(record, tx);
                return self->legacySubject(record, tx);
            })
            .unwrap()
            .future();
    }

    // Whether a legacy record's settled transaction was for this subject,
    // by its context data on the node.
    QFuture<Result> legacySubject(const Record &record, const GetTxListContent &tx)
    {
        auto self = shared_from_this();
        return Async::on(m_context, Apis::getTxDetailInfo(record.instanceId, record.hash, false))
            .then([self, record, tx](const NetResult<std::optional<WalletTxDetailEntity>> &detail) {
                // Settled on the explorer and not yet on the node: not yet, never another subject.
                if (!detail.ok() || !detail.value())
                    return ready(found(Verdict::Unanswered, record.hash));
                if (!namesSubject(*detail.value(), self->m_guard.subject))
                    return ready(Finding{});
                return self->explorerShows(record, tx);
            })
            .unwrap()
            .future();
    }

    // Another kept mail took its height: set aside already (MailResend),
    // and the user is told which.
    Finding told(const Record &record, const QString &takenBy)
    {
        m_setAside.append({record.hash, takenBy});
        return Finding{};
    }

    Finding setAside(const Record &record)
    {
        if (!m_store->setTransRecordFate(record.id, Record::Void))
            qWarning().noquote() << "the fate of a local record was not stored:" << record.hash;
        return Finding{};
    }

    // What the look found besides its verdict.
    Finding withNotes(Finding finding) const
    {
        finding.setAside = m_setAside;
        finding.setAsideOnceSent = m_setAsideOnceSent;
        if (finding.verdict == Verdict::Clear && m_signAt)
            finding.height = *m_signAt;
        if (m_waiting) {
            finding.waitingHash = m_waiting->hash;
            finding.waitingToken = m_waiting->tokenName;
        }
        return finding;
    }

    qint64 now() const { return m_clock->now().toMSecsSinceEpoch(); }

    QObject *m_context;
    DBUtil *m_store;
    const Clock *m_clock;
    RepeatGuard m_guard;
    QString m_sender;
    // The records this look judges: each one not taken goes again in it, so
    // they alone fill a height below another of them.
    QList<Record> m_look;
    // The height the verdict judged free for the new mail.
    std::optional<qint64> m_signAt;
    QList<Finding::SetAside> m_setAside;
    QString m_setAsideOnceSent;
    std::optional<Record> m_waiting;
};

}

QString RepeatGuard::textOf(const Json &subject)
{
    return subject.empty() ? QString() : QString::fromStdString(subject.dump());
}

QFuture<NetResult<Finding>> RepeatGuard::check(QObject *context, DBUtil &store, const Clock &clock,
                                               const QString &sender) const
{
    // A subject of its own is paid for once whichever wallet pays; the kind
    // alone, once per wallet.
    const QString text = textOf(subject);
    auto live = store.findLiveTransRecords(tansType, instanceId, text, text.isEmpty() ? sender : QString());
    if (!live) {
        NetError unread;
        unread.message = u"local records: "_s + live.error().detail;
        return ready(unread);
    }
    QList<Record> earlier = *live;
    // Records kept before mails were name no subject: the wallet's newest
    // of the kind stands for them, as it did then.
    if (!text.isEmpty()) {
        const auto newest = store.findNewestTransRecord(sender, tansType, instanceId);
        if (newest && newest->has_value() && !(*newest)->hasMail() && (*newest)->fate == Record::Open
            && !(*newest)->hash.isEmpty())
            earlier.append(**newest);
    }
    // The store gives the records of the network in use only (and those
    // kept before records named their network).
    return std::make_shared<MailJudge>(context, store, clock, *this, sender, earlier)->judgeAll(earlier);
}
