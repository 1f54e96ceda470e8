#include "transfer/repeat_guard.h"

#include "app/clock.h"
#include "core/async.h"
#include "net/apis.h"
#include "store/db_util.h"
#include "transfer/mail_resend.h"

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

// Whether a node record's context data names the subject: each of its members, equal.
bool namesSubject(const WalletTxDetailEntity &detail, const Json &subject)
{
    const Json context = JsonRecord::parse(detail.context.value_or(QString()).toStdString());
    const Json data = context.is_object() ? context.value("data", Json()) : Json();
    if (!data.is_object())
        return false;
    for (const auto &[key, value] : subject.items())
        if (data.value(key, Json()) != value)
            return false;
    return true;
}

// The fate of the earlier mails of one subject, each judged against the
// chain in turn. Every step runs for the context; the store and the clock
// outlive it.
class MailJudge : public std::enable_shared_from_this<MailJudge>
{
public:
    MailJudge(QObject *context, DBUtil &store, const Clock &clock, const RepeatGuard &guard, QList<Record> all)
        : m_context(context), m_store(&store), m_clock(&clock), m_guard(guard), m_all(std::move(all))
    {
    }

    // The strongest finding of the records, kept last first; on its way
    // ends the look at once.
    QFuture<Result> judgeAll(QList<Record> records, Finding strongest = {})
    {
        if (records.isEmpty())
            return ready(strongest);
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
                    return ready(strongest);
                return self->judgeAll(records, strongest);
            })
            .unwrap()
            .future();
    }

private:
    QFuture<Result> judge(const Record &record)
    {
        if (!record.hasMail())
            return legacy(record);
        if (record.fate == Record::Settled)
            return settled(record, true, record.settledHeight > 0 ? std::optional(record.settledHeight) : std::nullopt);
        auto self = shared_from_this();
        return Async::on(m_context, MailResend::counter(record))
            .then([self, record](const NetResult<qint64> &count) {
                if (!count.ok())
                    return ready(found(Verdict::Unanswered, record.hash));
                if (!MailResend::heightTaken(record, count.value()))
                    return self->notTaken(record);
                return self->taken(record);
            })
            .unwrap()
            .future();
    }

    // Not taken yet. Where it asks what is asked now, it goes again as it
    // was signed; else the new choice takes its height, unless a kept mail
    // at another height, which could land after it, is not taken either.
    QFuture<Result> notTaken(const Record &record)
    {
        const auto &asksTheSame = m_guard.asksTheSame;
        if (!asksTheSame || asksTheSame(record.mail) || (m_signAt && *m_signAt != record.height))
            return sendAgain(record);
        m_signAt = record.height;
        Finding finding = found(Verdict::SignAtHeight, record.hash);
        finding.height = record.height;
        return ready(finding);
    }

    // Not taken yet: the very mail the user authorised goes again.
    QFuture<Result> sendAgain(const Record &record)
    {
        auto self = shared_from_this();
        return Async::on(m_context, MailResend::resend(m_context, *m_store, record))
            .then([self, record](MailResend::Result sent) {
                switch (sent) {
                case MailResend::Result::Sent:
                    return ready(found(Verdict::SentAgain, record.hash));
                case MailResend::Result::Taken:
                    return self->taken(record);
                case MailResend::Result::Refused:
                    return ready(Finding{});
                case MailResend::Result::Unanswered:
                    break;
                }
                // Nobody can say whether it arrived: the counter tells at the next tap.
                return ready(found(Verdict::Unanswered, record.hash));
            })
            .unwrap()
            .future();
    }

    // Its height is taken: by this mail, as far as anyone can tell. Nobody
    // showing the hash is no sign of another mail there: the node's detail
    // knows a transaction only once it settled, and the explorer lags.
    QFuture<Result> taken(const Record &record)
    {
        auto self = shared_from_this();
        return Async::on(m_context, Apis::findTxByHash(record.hash))
            .then([self, record](const NetResult<std::optional<GetTxListContent>> &row) {
                if (row.ok() && row.value())
                    return self->explorerShows(record, *row.value());
                if (row.ok() || row.error().kind == NetError::Kind::Refused)
                    return self->unshown(record, self->rivalsOf(record));
                return self->askNode(record);
            })
            .unwrap()
            .future();
    }

    // The other kept mails signed for the same height on the same counter
    // (the account's own: another wallet's counts apart): a new choice
    // signed in place of one not taken, or the one it replaced.
    QList<Record> rivalsOf(const Record &record) const
    {
        QList<Record> rivals;
        for (const Record &other : m_all)
            if (other.hasMail() && other.hash != record.hash && other.height == record.height
                && other.walletAddress == record.walletAddress && other.counterInstance == record.counterInstance
                && other.counterToken == record.counterToken)
                rivals.append(other);
        return rivals;
    }

    // The explorer does not show the mail. A rival it shows took the
    // height, so this one can never land; else it is on its way.
    QFuture<Result> unshown(const Record &record, QList<Record> rivals)
    {
        if (rivals.isEmpty())
            return ready(onItsWay(record));
        const Record rival = rivals.takeFirst();
        auto self = shared_from_this();
        return Async::on(m_context, Apis::findTxByHash(rival.hash))
            .then([self, record, rivals](const NetResult<std::optional<GetTxListContent>> &row) {
                if (!row.ok() || !row.value())
                    return self->unshown(record, rivals);
                qInfo().noquote() << "a kept mail's height was taken by another kept mail:" << record.hash;
                self->setFate(record, Record::Void);
                return ready(Finding{});
            })
            .unwrap()
            .future();
    }

    QFuture<Result> explorerShows(const Record &record, const GetTxListContent &row)
    {
        if (row.isPending())
            return ready(onItsWay(record));
        if (row.surelyFailed()) {
            setFate(record, Record::Void);
            return ready(Finding{});
        }
        return settled(record, row.wentThrough(), row.blockHeight);
    }

    // The explorer cannot be asked: the node can. Whether it shows the hash
    // (settled) or not (its detail knows nothing pending), the height is
    // taken, so the mail is on its way, as when the explorer lags; only a
    // node that cannot be asked either leaves nothing to go on.
    QFuture<Result> askNode(const Record &record)
    {
        auto self = shared_from_this();
        return Async::on(m_context, nodeKnows(record))
            .then([self, record](const NetResult<bool> &known) -> Result {
                if (known.ok())
                    return self->onItsWay(record);
                return found(Verdict::Unanswered, record.hash);
            })
            .future();
    }

    // Whether the node shows the hash, under the transaction's instance or,
    // where the broadcast named another, under that one.
    QFuture<NetResult<bool>> nodeKnows(const Record &record) const
    {
        QObject *context = m_context;
        const auto detail = [record](qint64 instance) { return Apis::getTxDetailInfo(instance, record.hash, false); };
        return Async::on(context, detail(record.instanceId))
            .then([context, record, detail](const NetResult<std::optional<WalletTxDetailEntity>> &first) {
                if (!first.ok())
                    return QtFuture::makeReadyFuture(NetResult<bool>(first.error()));
                if (first.value() || record.broadcastInstance == record.instanceId)
                    return QtFuture::makeReadyFuture(NetResult<bool>(first.value().has_value()));
                return Async::on(context, detail(record.broadcastInstance))
                    .then([](const NetResult<std::optional<WalletTxDetailEntity>> &second) {
                        return second.ok() ? NetResult<bool>(second.value().has_value()) : NetResult<bool>(second.error());
                    })
                    .future();
            })
            .unwrap()
            .future();
    }

    // Followed, not paid again; past the bound since it was first sent, the
    // user decides.
    Finding onItsWay(const Record &record)
    {
        Finding finding = found(Verdict::OnItsWay, record.hash);
        qint64 at = firstSentAt(record);
        if (at <= 0) {
            // A time nobody noted: the bound counts from now, so the user is
            // asked in time, never at once about an age nobody knows.
            at = now();
            if (!m_store->setTransRecordSentAt(record.id, at))
                qWarning().noquote() << "the time a mail was found on its way was not stored:" << record.hash;
        }
        finding.sentMsAgo = std::max<qint64>(0, now() - at);
        finding.askFirst = finding.sentMsAgo >= RepeatGuard::kPendingAskAfterMs;
        return finding;
    }

    // Settled and not failed on every reading: what the kind's rule makes
    // of it, with its age by the chain's height (unknown counts as recent).
    QFuture<Result> settled(const Record &record, bool through, std::optional<qint64> blockHeight)
    {
        if (through && record.fate != Record::Settled)
            setFate(record, Record::Settled, blockHeight.value_or(0));
        if (m_guard.settled == SettledRule::Clear)
            return ready(Finding{});
        Finding finding = found(Verdict::Settled, record.hash);
        finding.through = through;
        if (!blockHeight || *blockHeight <= 0)
            return ready(finding);
        const SettledRule rule = m_guard.settled;
        return Async::on(m_context, Apis::getLastBlockHeight(false))
            .then([finding, rule, settledAt = *blockHeight](const NetResult<qint64> &height) mutable -> Result {
                if (height.ok())
                    finding.settledBlocksAgo = std::max<qint64>(0, height.value() - settledAt);
                // Once the service's record has had time to show it, the user
                // decides: as the kind's rule has it, and whatever the rule
                // for a settlement that never plainly went through.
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
                if (!row.ok() || !row.value()) {
                    self->setFate(record, Record::Void);   // it never reached the chain
                    return ready(Finding{});
                }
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

    void setFate(const Record &record, qint64 fate, qint64 settledHeight = 0)
    {
        if (!m_store->setTransRecordFate(record.id, fate, settledHeight))
            qWarning().noquote() << "the fate of a local record was not stored:" << record.hash;
    }

    qint64 now() const { return m_clock->now().toMSecsSinceEpoch(); }

    QObject *m_context;
    DBUtil *m_store;
    const Clock *m_clock;
    RepeatGuard m_guard;
    // Every record judged, for the rivals at one height.
    QList<Record> m_all;
    // The height a new choice would take.
    std::optional<qint64> m_signAt;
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
    QList<Record> records;
    for (const Record &record : std::as_const(earlier)) {
        if (payingAgainAfter.isEmpty() || record.hash != payingAgainAfter) {
            records.append(record);
            continue;
        }
        if (!store.setTransRecordFate(record.id, Record::Void))
            qWarning().noquote() << "a mail paid again after was not set aside:" << record.hash;
    }
    return std::make_shared<MailJudge>(context, store, clock, *this, records)->judgeAll(records);
}
