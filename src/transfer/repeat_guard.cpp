#include "transfer/repeat_guard.h"

#include "app/clock.h"
#include "core/async.h"
#include "store/db_util.h"
#include "transfer/chain_readings.h"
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
using Question = RepeatGuard::Question;
using SettledRule = RepeatGuard::SettledRule;
using Result = NetResult<Finding>;
using Resent = ChainReadings::Resent;

QFuture<Result> ready(Result result)
{
    return QtFuture::makeReadyFuture(std::move(result));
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

// One look over a subject's kept mails. Each reading that ends a mail (the
// chain shows it settled, failed or displaced) is written to the store and
// the look starts again from the store.
class Look : public std::enable_shared_from_this<Look>
{
public:
    Look(QObject *context, DBUtil &store, ChainReadings &readings, const Clock &clock, const RepeatGuard &guard,
         QString sender)
        : m_context(context), m_store(&store), m_readings(&readings), m_clock(&clock), m_guard(guard),
          m_sender(std::move(sender))
    {
    }

    // The newest standing mail of the subject decides; with none, the
    // settled ones, as the kind's rule has it.
    QFuture<Result> next()
    {
        // Every round ends a record in the store: more than this, and the
        // store is not keeping what it is told.
        if (++m_rounds > kMaxRounds) {
            Finding unread;
            unread.verdict = Verdict::Unanswered;
            return ready(unread);
        }
        const QString text = RepeatGuard::textOf(m_guard.subject);
        const bool ownOnly = m_guard.senderOnly || text.isEmpty();
        const auto records = m_store->findLiveTransRecords(m_guard.tansType, m_guard.instanceId, text,
                                                           ownOnly ? m_sender : QString());
        if (!records) {
            NetError unread;
            unread.message = u"local records: "_s + records.error().detail;
            return ready(unread);
        }
        const Record *settled = nullptr;
        for (const Record &record : *records) {
            if (elsewhere(record)) {
                m_waiting = record;
            } else if (record.fate == Record::Open) {
                return record.hasMail() ? judge(record) : legacy(record);
            } else if (!settled && !answeredFor(record)) {
                settled = &record;   // one the user said yes about counts no more
            }
        }
        if (const auto unnamed = unnamedRecord())
            return legacy(*unnamed);
        if (settled && m_guard.settled != SettledRule::Clear)
            return settledRule(*settled, true, settled->settledHeight);
        return ready(Finding{});
    }

private:
    static constexpr int kMaxRounds = 16;

    // The chain's word about the mail first: shown, it is followed or ends;
    // else another kept mail shown at its height ends it.
    QFuture<Result> judge(const Record &kept)
    {
        auto self = shared_from_this();
        return Async::on(m_context, m_readings->shown(kept))
            .then([self, kept](const ChainReadings::Shown &shown) {
                if (shown.row)
                    return self->showing(kept, *shown.row);
                const auto others = self->m_store->findTransRecordsSharingHeight(kept);
                return self->instead(kept, others ? *others : QList<Record>());
            })
            .unwrap()
            .future();
    }

    QFuture<Result> showing(const Record &kept, const GetTxListContent &row)
    {
        SettledRecords::seen(*m_store, row);
        if (row.isPending()) {
            if (answeredFor(kept) && m_guard.answered->shown)
                return ready(clear(m_guard.answered->height));
            return ready(aged(about(Verdict::OnItsWay, kept), true));
        }
        if (row.surelyFailed() || row.wentThrough())
            return next();
        return settledRule(kept, false, row.blockHeight.value_or(0));
    }

    QFuture<Result> instead(const Record &kept, const QList<Record> &others)
    {
        auto self = shared_from_this();
        return Async::on(m_context, shownInstead(m_context, m_readings, others))
            .then([self, kept](const std::optional<ShownInstead> &rival) {
                if (!rival)
                    return self->act(kept);
                qInfo().noquote() << "a kept mail whose height another kept mail took, set aside:" << kept.hash;
                SettledRecords::seen(*self->m_store, rival->row);
                self->m_setAside.append({kept.hash, rival->mail.hash});
                return self->next();
            })
            .unwrap()
            .future();
    }

    // Nothing the chain said ends it: the tap sends it again, or signs the
    // new request in its place, or the user is asked.
    QFuture<Result> act(const Record &kept)
    {
        if (answeredFor(kept))
            return afterAnswer(kept);
        if (!m_guard.asksTheSame || m_guard.asksTheSame(kept.mail))
            return resend(kept);
        auto self = shared_from_this();
        return counted(kept, [self, kept](qint64 count) {
            if (count >= kept.height)
                return self->aged(self->about(Verdict::OnItsWay, kept));
            if (count == kept.height - 1) {
                Finding inItsPlace = self->about(Verdict::SignAtHeight, kept);
                inItsPlace.height = kept.height;
                return inItsPlace;
            }
            return self->ask(Question::ReadsBelow, kept, count + 1, true);
        });
    }

    QFuture<Result> resend(const Record &kept)
    {
        auto self = shared_from_this();
        return Async::on(m_context, m_readings->resend(kept))
            .then([self, kept](Resent answer) {
                switch (answer) {
                case Resent::Sent: {
                    Finding again = self->about(Verdict::SentAgain, kept);
                    again.sameRequest = true;
                    return ready(self->aged(again));
                }
                case Resent::Held:
                    return ready(self->aged(self->about(Verdict::OnItsWay, kept)));
                case Resent::Lost:
                    return ready(self->unanswered(kept));
                case Resent::Refused:
                    break;
                }
                return self->refused(kept);
            })
            .unwrap()
            .future();
    }

    // The node said no to the very mail: the count says what to ask.
    QFuture<Result> refused(const Record &kept)
    {
        auto self = shared_from_this();
        return counted(kept, [self, kept](qint64 count) {
            // Counted past it, yet the node will not take it and nobody
            // shows it: most likely another mail holds its place.
            if (count >= kept.height)
                return self->ask(Question::PlaceTaken, kept, 0, false);
            if (!self->sharesCounter(kept))
                return self->ask(Question::PayTwice, kept, 0, true);
            if (count == kept.height - 1)
                return self->ask(Question::InItsPlace, kept, kept.height, true);
            return self->ask(Question::ReadsBelow, kept, count + 1, true);
        });
    }

    // The user said yes about this mail, and the chain still does not show
    // it: signed as asked, unless its place was taken meanwhile.
    QFuture<Result> afterAnswer(const Record &kept)
    {
        const RepeatGuard::Answer answer = *m_guard.answered;
        if (!answer.placeOpen)
            return ready(clear(answer.height));
        auto self = shared_from_this();
        return counted(kept, [self, kept, answer](qint64 count) {
            if (count >= kept.height)
                return self->about(Verdict::OnItsWay, kept);
            return self->clear(answer.height);
        });
    }

    // Settled, and not failed: what the kind's rule makes of it, aged by the
    // chain's height.
    QFuture<Result> settledRule(const Record &kept, bool through, qint64 blockHeight)
    {
        if (m_guard.settled == SettledRule::Clear || answeredFor(kept))
            return ready(clear(answeredFor(kept) ? m_guard.answered->height : 0));
        Finding settled = about(Verdict::Settled, kept);
        settled.through = through;
        const qint64 at = blockHeight > 0 ? blockHeight : kept.settledHeight;
        auto self = shared_from_this();
        return Async::on(m_context, m_readings->lastBlock())
            .then([self, kept, settled, at](const std::optional<qint64> &height) mutable {
                const qint64 block = at > 0 ? at : height.value_or(0);
                if (block > 0 && kept.settledHeight != block
                    && !self->m_store->setTransRecordSettledHeight(kept.id, block))
                    qWarning().noquote() << "the block of a settled mail was not noted:" << kept.hash;
                if (height && block > 0)
                    settled.settledBlocksAgo = std::max<qint64>(0, *height - block);
                const bool old = settled.settledBlocksAgo >= RepeatGuard::kRecordShowsWithinBlocks;
                if (!old || (self->m_guard.settled == SettledRule::Refuses && settled.through))
                    return ready(settled);
                return self->askUnlessRecorded(settled);
            })
            .unwrap()
            .future();
    }

    QFuture<Result> askUnlessRecorded(Finding settled)
    {
        settled.verdict = Verdict::Ask;
        settled.question = Question::SettledLongAgo;
        if (!m_guard.recordLacksIt)
            return ready(settled);
        return Async::on(m_context, m_guard.recordLacksIt())
            .then([settled](bool lacks) mutable -> Result {
                if (!lacks)
                    settled.verdict = Verdict::Settled;
                return settled;
            })
            .future();
    }

    // A record kept before mails were: the chain showing its hash decides.
    QFuture<Result> legacy(const Record &kept)
    {
        auto self = shared_from_this();
        return Async::on(m_context, m_readings->shown(kept))
            .then([self, kept](const ChainReadings::Shown &shown) {
                if (shown.row && kept.subject.isEmpty() && !self->m_guard.subject.empty() && !shown.row->isPending()
                    && !shown.row->surelyFailed())
                    return self->unnamedSettled(kept, *shown.row);
                if (shown.row)
                    return self->showing(kept, *shown.row);
                if (!shown.read)
                    return ready(self->unanswered(kept));
                // Never shown, and nothing to send again: it never reached the chain.
                if (!self->m_store->setTransRecordFate(kept.id, Record::Void))
                    qWarning().noquote() << "the fate of a local record was not stored:" << kept.hash;
                return self->next();
            })
            .unwrap()
            .future();
    }

    // Records kept before mails were name no subject: the wallet's newest of
    // the kind stands for them, as it did then.
    std::optional<Record> unnamedRecord() const
    {
        if (m_unnamedJudged || RepeatGuard::textOf(m_guard.subject).isEmpty())
            return std::nullopt;
        const auto newest = m_store->findNewestTransRecord(m_sender, m_guard.tansType, m_guard.instanceId);
        if (!newest || !newest->has_value())
            return std::nullopt;
        const Record &record = **newest;
        if (record.hasMail() || !record.subject.isEmpty() || record.fate != Record::Open || record.hash.isEmpty())
            return std::nullopt;
        return record;
    }

    // A settled record that names no subject: the node's record of it says
    // whether it was this subject's payment.
    QFuture<Result> unnamedSettled(const Record &kept, const GetTxListContent &row)
    {
        auto self = shared_from_this();
        return Async::on(m_context, NodeReadings::nodeDetail(m_context, kept))
            .then([self, kept, row](const NetResult<std::optional<WalletTxDetailEntity>> &detail) {
                // Settled on the explorer and not yet on the node: not yet, never another subject.
                if (!detail.ok() || !detail.value())
                    return ready(self->unanswered(kept));
                if (!namesSubject(*detail.value(), self->m_guard.subject)) {
                    self->m_unnamedJudged = true;
                    return self->next();
                }
                // This subject's: named so, it is found with the subject's records from now on.
                if (!self->m_store->setTransRecordSubject(kept.id, RepeatGuard::textOf(self->m_guard.subject)))
                    qWarning().noquote() << "a settled record was not given its subject:" << kept.hash;
                SettledRecords::seen(*self->m_store, row);
                return self->settledRule(kept, row.wentThrough(), row.blockHeight.value_or(0));
            })
            .unwrap()
            .future();
    }

    template<typename Decide>
    QFuture<Result> counted(const Record &kept, Decide decide)
    {
        auto self = shared_from_this();
        return Async::on(m_context, m_readings->count(kept))
            .then([self, kept, decide](const std::optional<qint64> &count) -> Result {
                return count ? decide(*count) : self->unanswered(kept);
            })
            .future();
    }

    Finding ask(Question question, const Record &kept, qint64 height, bool placeOpen, bool shown = false)
    {
        Finding asked = about(Verdict::Ask, kept);
        asked.question = question;
        asked.height = height;
        asked.placeOpen = placeOpen;
        asked.shown = shown;
        return asked;
    }

    // On its way or sent again for an hour since it was first sent: the user decides.
    Finding aged(Finding finding, bool shown = false)
    {
        if (finding.sentMsAgo < RepeatGuard::kPendingAskAfterMs)
            return finding;
        Finding asked = finding;
        asked.verdict = Verdict::Ask;
        asked.question = Question::LongOnItsWay;
        asked.height = 0;
        asked.shown = shown;
        return asked;
    }

    Finding about(Verdict verdict, const Record &kept)
    {
        Finding finding;
        finding.verdict = verdict;
        finding.hash = kept.hash;
        finding.wallet = kept.walletAddress;
        qint64 at = firstSentAt(kept);
        if (at <= 0 || at > now()) {
            // A time nobody noted, or one ahead of the wallet's clock: the
            // hour counts from now, never at once nor never.
            at = now();
            if (!m_store->setTransRecordSentAt(kept.id, at))
                qWarning().noquote() << "the time a mail was found standing was not stored:" << kept.hash;
        }
        finding.sentMsAgo = now() - at;
        return finding;
    }

    Finding unanswered(const Record &kept) { return about(Verdict::Unanswered, kept); }

    Finding clear(qint64 height) const
    {
        Finding clear;
        clear.height = height;
        return clear;
    }

    bool answeredFor(const Record &kept) const
    {
        return m_guard.answered
               && (m_guard.answered->hash == kept.hash || m_guard.answered->before.contains(kept.hash));
    }

    // Whether a new mail reads the kept one's counter: the same account's.
    bool sharesCounter(const Record &kept) const
    {
        return kept.walletAddress == m_sender && kept.counterInstance == m_guard.counterInstance
               && kept.counterToken == m_guard.counterToken;
    }

    bool elsewhere(const Record &kept) const
    {
        return m_guard.asksTheSame && !m_guard.asksTheSame(kept.mail) && !sharesCounter(kept);
    }

public:
    // What the look met on the way, given with whatever decided.
    Finding notes(Finding finding) const
    {
        finding.setAside = m_setAside;
        if (m_waiting) {
            finding.waitingHash = m_waiting->hash;
            finding.waitingToken = m_waiting->tokenName;
        }
        return finding;
    }

private:
    qint64 now() const { return m_clock->now().toMSecsSinceEpoch(); }

    QObject *m_context;
    DBUtil *m_store;
    ChainReadings *m_readings;
    const Clock *m_clock;
    RepeatGuard m_guard;
    QString m_sender;
    int m_rounds = 0;
    bool m_unnamedJudged = false;   // the unnamed record was another subject's
    QList<Finding::SetAside> m_setAside;
    std::optional<Record> m_waiting;
};

}

QString RepeatGuard::textOf(const Json &subject)
{
    return subject.empty() ? QString() : QString::fromStdString(subject.dump());
}

QFuture<NetResult<RepeatGuard::Finding>> RepeatGuard::check(QObject *context, DBUtil &store, ChainReadings &readings,
                                                            const Clock &clock, const QString &sender) const
{
    auto look = std::make_shared<Look>(context, store, readings, clock, *this, sender);
    return Async::on(context, look->next())
        .then([look](const NetResult<Finding> &result) -> NetResult<Finding> {
            return result.ok() ? NetResult<Finding>(look->notes(result.value())) : result;
        })
        .future();
}
