// The pay-once guard over scripted readings: no chain, so each reading (the
// explorer and the node's detail, the node's answer to a mail sent again,
// the account's count, the chain's height) lags, fails or says no on its
// own. Each row gives the kept mails, the readings in the order they are
// asked, the tap and the user's answer, and says what the tap does: which
// kept mails went again, where a new mail is signed, what the user is asked.

#include "fakes/fake_clock.h"
#include "store/db_util.h"
#include "transfer/chain_readings.h"
#include "transfer/repeat_guard.h"

#include <QHash>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Record = WalletTransRecordEntity;
using Verdict = RepeatGuard::Verdict;
using Question = RepeatGuard::Question;
using Resent = ChainReadings::Resent;

// What the chain shows of a hash at one reading.
enum class Show { Nothing, Unread, Pending, Through, Failed, NotThrough };

// The readings of each kept mail, by its name, in the order they are asked;
// the last one of each list answers every later reading.
struct Script
{
    // Keyed by the short name in a table row and by the full hash once tap() has copied it. A mail
    // without a list gets the fallback the reading passes to next(): shown nowhere, the resend's
    // answer lost, the count unreadable.
    QHash<QString, QList<Show>> shown;
    QHash<QString, QList<Resent>> resent;
    QHash<QString, QList<qint64>> counts;   // -1: unreadable
    // Ten blocks above the 990 at which settled rows stand, so a settled payment counts as recent
    // unless a row moves the chain.
    qint64 block = 1000;
};

// Answers each reading from the script with a future that is already finished. Reading uses up the
// lists, so one object serves one table row and must live through all of its checks.
class ScriptedReadings : public ChainReadings
{
public:
    explicit ScriptedReadings(Script script) : m_script(std::move(script)) {}

    QFuture<Shown> shown(const Record &record) override
    {
        Shown shown;
        switch (next(m_script.shown, record.hash, Show::Nothing)) {
        // Unread and Nothing both come without a row and differ only in the read flag: nobody
        // could be asked, or somebody was and knew of no such mail.
        case Show::Unread:
            break;
        case Show::Nothing:
            shown.read = true;
            break;
        case Show::Pending:
            shown = {true, row(record.hash, 0, 0)};
            break;
        case Show::Through:
            shown = {true, row(record.hash, 1, 1)};
            break;
        case Show::Failed:
            shown = {true, row(record.hash, 9, 9)};
            break;
        // Settled like Through by its status, but with another event status, so it may not be
        // taken for a plain success.
        case Show::NotThrough:
            shown = {true, row(record.hash, 1, 2)};
            break;
        }
        return QtFuture::makeReadyFuture(shown);
    }
    QFuture<Resent> resend(const Record &record) override
    {
        // Noted whatever the answer will be: a refused or lost resend also counts as sent, and
        // sending the same mail twice shows as two entries.
        sentAgain.append(record.hash);
        return QtFuture::makeReadyFuture(next(m_script.resent, record.hash, Resent::Lost));
    }
    QFuture<std::optional<qint64>> count(const Record &record) override
    {
        // A missing list reads as -1 too, so a row that gives no counts says the count could not
        // be read.
        const qint64 count = next(m_script.counts, record.hash, qint64(-1));
        return QtFuture::makeReadyFuture(count < 0 ? std::nullopt : std::optional(count));
    }
    QFuture<std::optional<qint64>> lastBlock() override
    {
        return QtFuture::makeReadyFuture(std::optional(m_script.block));
    }

    QStringList sentAgain;

private:
    // Takes the readings one by one and stays on the last. Counts {4, 5} give 4, then 5, then 5
    // again; a single entry is a reading that does not change.
    template<typename T>
    static T next(QHash<QString, QList<T>> &lists, const QString &name, T none)
    {
        // A reference, since takeFirst has to shorten the script's own list.
        QList<T> &list = lists[name];
        if (list.isEmpty())
            return none;
        return list.size() > 1 ? list.takeFirst() : list.constFirst();
    }
    static GetTxListContent row(const QString &hash, int status, int eventStatus)
    {
        GetTxListContent row;
        row.hash = hash;
        row.status = status;
        row.eventStatus = eventStatus;
        // A pending row has no block yet. 990 is also the settled height tap() stores for payments
        // settled earlier, so both ways of being settled have the same age.
        if (status != 0)
            row.blockHeight = 990;
        return row;
    }

    Script m_script;
};

// A kept mail: its name is its hash; wallet "A" pays unless said.
struct Kept
{
    // With nothing set this is an open mail at height 5, sent a minute ago by wallet A on the
    // counter of token 1. Count 4 is then one below it, with 5 the next height to sign, and count
    // 5 means its place is taken.
    QString name;
    qint64 height = 5;
    QString wallet = QStringLiteral("A");
    qint64 token = 1;        // its counter's token
    qint64 ageMs = 60'000;   // since it was first sent
    // Whether the mail asks for the very payment of this tap. If not, it may not simply be sent
    // again in the tap's name.
    bool asksTheSame = true;
    qint64 fate = Record::Open;
    bool mail = true;        // false: kept by a build before mails were

    // The setters return the object itself, so a row can chain them on a temporary; keep() copies
    // it before the expression ends.
    Kept &at(qint64 h) { height = h; return *this; }
    Kept &by(const QString &w) { wallet = w; return *this; }
    Kept &aged(qint64 ms) { ageMs = ms; return *this; }
    Kept &asksOther() { asksTheSame = false; return *this; }
    Kept &settled() { fate = Record::Settled; return *this; }
    Kept &noMail() { mail = false; return *this; }
};

// What the user answers when asked, in order.
enum class Answer { Yes, No };

// A row: the kept mails (newest first), the readings, the tap, the answers,
// and what the tap ends with.
struct Row
{
    // The defaults are an expectation of their own: verdict Clear, no hash, height 0, no question,
    // nothing sent again or set aside. A row that does not call ends() or signsAt() thus expects a
    // new mail at the counter's next height, which the finding gives as 0.
    QList<Kept> kept;
    Script script;
    QString sender = QStringLiteral("A");
    qint64 token = 1;
    bool anyWallet = false;   // the subject names the payment (a full-node step)
    RepeatGuard::SettledRule settled = RepeatGuard::SettledRule::Clear;
    QList<Answer> answers;
    Verdict verdict = Verdict::Clear;
    QString hash;
    qint64 height = 0;
    // Compared as a whole and in order, so a question asked twice or out of turn fails the row.
    QList<Question> asked;
    QStringList sentAgain;
    QStringList setAside;   // kept mails whose record ends Void

    Row &keep(const Kept &k) { kept.append(k); return *this; }
    Row &shows(const QString &name, const QList<Show> &list) { script.shown[name] = list; return *this; }
    Row &resends(const QString &name, const QList<Resent> &list) { script.resent[name] = list; return *this; }
    Row &counts(const QString &name, const QList<qint64> &list) { script.counts[name] = list; return *this; }
    Row &chainAt(qint64 block) { script.block = block; return *this; }
    // A tap from another wallet meets the kept mail only if the guard looks beyond the sender, so
    // both are set together.
    Row &tapBy(const QString &wallet) { sender = wallet; anyWallet = true; return *this; }
    Row &tapOn(qint64 t) { token = t; return *this; }
    // A kind paid once is paid whoever paid it, so this too lets the guard look at all wallets.
    Row &paidOnce(RepeatGuard::SettledRule rule) { settled = rule; anyWallet = true; return *this; }
    Row &answering(const QList<Answer> &list) { answers = list; return *this; }
    Row &ends(Verdict v, const QString &h = {}, qint64 at = 0) { verdict = v; hash = h; height = at; return *this; }
    // Also Clear, but at a fixed height: the new mail must take the place the user agreed to, not
    // the counter's next. SignAtHeight is another verdict, reached without a question and with the
    // kept mail's hash.
    Row &signsAt(qint64 at) { verdict = Verdict::Clear; hash.clear(); height = at; return *this; }
    Row &asks(const QList<Question> &list) { asked = list; return *this; }
    Row &sends(const QStringList &list) { sentAgain = list; return *this; }
    Row &setsAside(const QStringList &list) { setAside = list; return *this; }
};

}

// Lets a whole Row travel as the single column of the table.
Q_DECLARE_METATYPE(Row)

class tst_RepeatGuard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tap_data();
    void tap();

private:
    QTemporaryDir m_dir;
};

void tst_RepeatGuard::initTestCase()
{
    // The store is one for the whole run and is not emptied between rows; tap() keeps them apart
    // by subject and hash.
    QVERIFY(DBUtil::instance().init(m_dir.path()).ok());
}

void tst_RepeatGuard::tap_data()
{
    QTest::addColumn<Row>("row");
    using S = Show;
    const QString k = u"k"_s;
    const QString r = u"r"_s;
    const auto kept = [](const QString &name) { return Kept{name}; };
    // Taken from the guard, so the rows stay at the edge if the limit moves.
    constexpr qint64 hour = RepeatGuard::kPendingAskAfterMs;
    constexpr auto Yes = Answer::Yes;
    constexpr auto No = Answer::No;

    // Only the chain's word about the mail ends it.
    QTest::newRow("nothing kept: a new mail at the counter's next") << Row{};
    // Settled is not set aside: the record must not end as Void, which a missing setsAside checks
    // as well.
    QTest::newRow("shown settled: it ends, and a new one goes") << Row().keep(kept(k)).shows(k, {S::Through});
    QTest::newRow("shown failed: set aside, and a new one goes")
            << Row().keep(kept(k)).shows(k, {S::Failed}).setsAside({k});
    QTest::newRow("shown pending: followed, nothing sent")
            << Row().keep(kept(k)).shows(k, {S::Pending}).ends(Verdict::OnItsWay, k);
    // Both mails stand at height 5 and only one can have it. The older r is the one the chain
    // shows, so the newer k can no longer go through.
    QTest::newRow("another kept mail shown at its height: set aside, and that one followed")
            << Row().keep(kept(k)).keep(kept(r).aged(90'000)).shows(r, {S::Pending}).ends(Verdict::OnItsWay, r)
                       .setsAside({k});
    QTest::newRow("shown pending sets the others at its height aside")
            << Row().keep(kept(k)).keep(kept(r).aged(90'000)).shows(k, {S::Pending}).ends(Verdict::OnItsWay, k)
                       .setsAside({r});

    // While it stands, the very mail goes again, whatever a count says.
    for (const qint64 count : {qint64(4), qint64(5), qint64(9), qint64(0), qint64(-1)})
        QTest::newRow(qPrintable(u"not shown, count %1: sent again"_s.arg(count)))
                << Row().keep(kept(k)).resends(k, {Resent::Sent}).counts(k, {count}).ends(Verdict::SentAgain, k)
                           .sends({k});
    QTest::newRow("sent again, held by the node: on its way")
            << Row().keep(kept(k)).resends(k, {Resent::Held}).ends(Verdict::OnItsWay, k).sends({k});
    QTest::newRow("sent again, the answer lost: nothing decided")
            << Row().keep(kept(k)).resends(k, {Resent::Lost}).ends(Verdict::Unanswered, k).sends({k});
    QTest::newRow("explorer unread: sent again all the same")
            << Row().keep(kept(k)).shows(k, {S::Unread}).resends(k, {Resent::Held}).ends(Verdict::OnItsWay, k)
                       .sends({k});
    // The older mail is at height 3, so it does not compete for height 5. It has no readings of
    // its own and must come out neither sent nor Void.
    QTest::newRow("the newest decides: an older one is neither sent nor judged")
            << Row().keep(kept(k)).keep(kept(u"old"_s).at(3).aged(600'000)).resends(k, {Resent::Held})
                       .ends(Verdict::OnItsWay, k).sends({k});
    // Count 4 leaves 5 as the next height. Signed there, the new mail and the kept one compete for
    // one place, so at most one of the two can be counted.
    QTest::newRow("another request, same counter, count one below: signed at its height")
            << Row().keep(kept(k).asksOther()).counts(k, {4}).ends(Verdict::SignAtHeight, k, 5);
    // Count 5 includes height 5, so the kept mail may have gone through though it is shown
    // nowhere. Signing the next height could pay as well as it.
    QTest::newRow("another request, its place taken: followed, nothing signed")
            << Row().keep(kept(k).asksOther()).counts(k, {5}).ends(Verdict::OnItsWay, k);
    // With count 2 the next height is 3 and not the mail's 5, so the user is asked; the finding
    // already names the height a yes would sign at.
    QTest::newRow("another request, the count further below: asked, cancelled")
            << Row().keep(kept(k).asksOther()).counts(k, {2}).answering({No}).asks({Question::ReadsBelow})
                       .ends(Verdict::Ask, k, 3);
    // The kept mail counts on token 1 and the tap on token 2: the two heights have nothing to do
    // with each other, so the mail is left as it is.
    QTest::newRow("another request on another counter: a subject of its own, at its counter's next")
            << Row().keep(kept(k).asksOther()).tapOn(2);

    // A refusal of the very mail puts it to the user, as it stands.
    QTest::newRow("refused, count one below: asked to send one in its place, cancelled")
            << Row().keep(kept(k)).resends(k, {Resent::Refused}).counts(k, {4}).answering({No})
                       .asks({Question::InItsPlace}).ends(Verdict::Ask, k, 5).sends({k});
    // The first 4 leads to the question, the second is read after the yes. Only because it still
    // reads one below may height 5 be signed.
    QTest::newRow("in its place, yes, still below: signed at its height")
            << Row().keep(kept(k)).resends(k, {Resent::Refused}).counts(k, {4, 4}).answering({Yes})
                       .asks({Question::InItsPlace}).signsAt(5).sends({k});
    // The node counted it while the user read the question.
    QTest::newRow("in its place, yes, its place taken meanwhile: nothing signed")
            << Row().keep(kept(k)).resends(k, {Resent::Refused}).counts(k, {4, 5}).answering({Yes})
                       .asks({Question::InItsPlace}).ends(Verdict::OnItsWay, k).sends({k});
    // Nothing at the first look, pending at the second: the answer is checked against fresh
    // readings, and what the chain shows outweighs the user's yes.
    QTest::newRow("in its place, yes, shown meanwhile: nothing signed")
            << Row().keep(kept(k)).shows(k, {S::Nothing, S::Pending}).resends(k, {Resent::Refused}).counts(k, {4})
                       .answering({Yes}).asks({Question::InItsPlace}).ends(Verdict::OnItsWay, k).sends({k});
    // A chain started afresh, or a node behind: the count two below.
    QTest::newRow("reads below, yes: signed where the question read, not at a later read")
            << Row().keep(kept(k).at(3)).resends(k, {Resent::Refused}).counts(k, {1, 2}).answering({Yes})
                       .asks({Question::ReadsBelow}).signsAt(2).sends({k});
    // The question was asked at count 1, when height 2 was next. By the time of the yes the count
    // is 3, the mail's own height, so its place is taken.
    QTest::newRow("reads below, yes, the node caught up: nothing signed")
            << Row().keep(kept(k).at(3)).resends(k, {Resent::Refused}).counts(k, {1, 3}).answering({Yes})
                       .asks({Question::ReadsBelow}).ends(Verdict::OnItsWay, k).sends({k});
    // Without a count the guard cannot tell whether the place is free, so it does not even ask.
    QTest::newRow("refused, count unread: nothing decided")
            << Row().keep(kept(k)).resends(k, {Resent::Refused}).counts(k, {-1}).ends(Verdict::Unanswered, k)
                       .sends({k});
    QTest::newRow("refused, its place counted and nobody shows it: asked, cancelled: it stands")
            << Row().keep(kept(k)).resends(k, {Resent::Refused}).counts(k, {5}).answering({No})
                       .asks({Question::PlaceTaken}).ends(Verdict::Ask, k).sends({k});
    // The new mail goes at the counter's next, not at the taken height 5. The old record is not
    // set aside, as nothing has shown that it failed.
    QTest::newRow("refused, its place counted and nobody shows it: yes, a new one at the counter's next")
            << Row().keep(kept(k)).resends(k, {Resent::Refused}).counts(k, {5}).answering({Yes})
                       .asks({Question::PlaceTaken}).sends({k});

    // Another wallet's mail goes again as signed there; refused, the user is asked.
    QTest::newRow("another wallet's mail: sent again from it")
            << Row().keep(kept(k)).tapBy(u"B"_s).resends(k, {Resent::Sent}).ends(Verdict::SentAgain, k).sends({k});
    QTest::newRow("another wallet's, refused while the node holds it, yes: counted meanwhile, nothing signed")
            << Row().keep(kept(k)).tapBy(u"B"_s).resends(k, {Resent::Refused}).counts(k, {4, 5}).answering({Yes})
                       .asks({Question::PayTwice}).ends(Verdict::OnItsWay, k).sends({k});
    // Wallet B has a counter of its own, so the height 5 of A's mail means nothing there: height
    // 0, the counter's next, and not signsAt(5).
    QTest::newRow("another wallet's, refused, yes, still below: paid from this one at its next")
            << Row().keep(kept(k)).tapBy(u"B"_s).resends(k, {Resent::Refused}).counts(k, {4, 4}).answering({Yes})
                       .asks({Question::PayTwice}).sends({k});
    // No height comes with this question, unlike InItsPlace, which names the one it would sign at.
    QTest::newRow("another wallet's, refused, cancelled: it stands")
            << Row().keep(kept(k)).tapBy(u"B"_s).resends(k, {Resent::Refused}).counts(k, {4}).answering({No})
                       .asks({Question::PayTwice}).ends(Verdict::Ask, k).sends({k});

    // The hour on its way.
    QTest::newRow("held a moment short of the hour: on its way")
            << Row().keep(kept(k).aged(hour - 1)).resends(k, {Resent::Held}).ends(Verdict::OnItsWay, k).sends({k});
    // Exactly the limit already asks, while one millisecond less does not. The mail is sent again
    // once, before the question; the check after the yes sends nothing.
    QTest::newRow("held for the hour: asked, yes: a new one at the counter's next")
            << Row().keep(kept(k).aged(hour)).resends(k, {Resent::Held}).answering({Yes})
                       .asks({Question::LongOnItsWay}).sends({k});
    // The chain itself shows the mail, so it is not sent again before asking.
    QTest::newRow("shown pending for an hour: asked once, yes: a new one")
            << Row().keep(kept(k).aged(hour + 60'000)).shows(k, {S::Pending}).answering({Yes})
                       .asks({Question::LongOnItsWay});

    // Settled, by the kind's rule.
    QTest::newRow("settled earlier, the kind refuses: paid")
            << Row().keep(kept(k).settled()).paidOnce(RepeatGuard::SettledRule::Refuses).ends(Verdict::Settled, k);
    QTest::newRow("shown settled now, the kind refuses: paid")
            << Row().keep(kept(k)).shows(k, {S::Through}).paidOnce(RepeatGuard::SettledRule::Refuses)
                       .ends(Verdict::Settled, k);
    // Settled at 990 with the chain exactly the limit further on: that distance already counts as
    // old.
    QTest::newRow("settled long ago, the record lacks it: asked, yes")
            << Row().keep(kept(k).settled()).chainAt(990 + RepeatGuard::kRecordShowsWithinBlocks)
                       .paidOnce(RepeatGuard::SettledRule::AsksWhenOld).answering({Yes})
                       .asks({Question::SettledLongAgo});
    // The same age as in the row before: only the kind's rule decides whether age matters.
    QTest::newRow("settled long ago, the kind refuses: paid, nobody asked")
            << Row().keep(kept(k).settled()).chainAt(990 + RepeatGuard::kRecordShowsWithinBlocks)
                       .paidOnce(RepeatGuard::SettledRule::Refuses).ends(Verdict::Settled, k);
    QTest::newRow("settled, not plainly through: it stands, refused as settled")
            << Row().keep(kept(k)).shows(k, {S::NotThrough}).paidOnce(RepeatGuard::SettledRule::Refuses)
                       .ends(Verdict::Settled, k);

    // Records of an earlier build, with no mail: the chain showing it decides.
    QTest::newRow("earlier build, not shown: never reached the chain, set aside")
            << Row().keep(kept(k).noMail()).setsAside({k});
    // Without a mail there is nothing to send again, so only a reading can decide: shown means on
    // its way, and unread, in the next row, must not be taken for not shown.
    QTest::newRow("earlier build, shown pending: on its way")
            << Row().keep(kept(k).noMail()).shows(k, {S::Pending}).ends(Verdict::OnItsWay, k);
    QTest::newRow("earlier build, unread: nothing decided")
            << Row().keep(kept(k).noMail()).shows(k, {S::Unread}).ends(Verdict::Unanswered, k);
}

void tst_RepeatGuard::tap()
{
    QFETCH(Row, row);
    DBUtil &store = DBUtil::instance();
    FakeClock clock;
    // The row's name goes into the subject and every hash, which keeps the rows apart in the
    // shared store; two rows of the same name would meet each other's records.
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    // Each row pays for a subject of its own.
    const Json subject = {{"row", tag.toStdString()}};
    RepeatGuard guard;
    guard.tansType = 6;
    guard.instanceId = 4;
    guard.subject = subject;
    // When set, only mails of the tapping wallet count for this payment.
    guard.senderOnly = !row.anyWallet;
    guard.settled = row.settled;
    guard.counterInstance = 4;
    guard.counterToken = row.token;
    QSet<QString> other;
    // An empty name stays empty, so a row that expects no hash can be compared the same way.
    const auto hashOf = [&tag](const QString &name) { return name.isEmpty() ? name : tag + u'/' + name; };
    // The store's newest is the one kept last: the row lists them newest first.
    for (auto it = row.kept.crbegin(); it != row.kept.crend(); ++it) {
        const Kept &kept = *it;
        Record record;
        record.tansType = 6;
        record.instanceId = 4;
        record.walletAddress = kept.wallet;
        record.hash = hashOf(kept.name);
        // Measured on the fake clock, which this test does not advance: an age of one millisecond
        // under the limit stays just that through all checks.
        record.sentAtMs = clock.now().toMSecsSinceEpoch() - kept.ageMs;
        // A record without a mail keeps the defaults for mail and height, as the earlier builds
        // left it.
        if (kept.mail) {
            record.mail = u"mail of "_s + record.hash;
            record.height = kept.height;
        }
        record.broadcastInstance = 4;
        record.counterInstance = 4;
        record.counterToken = kept.token;
        record.subject = RepeatGuard::textOf(subject);
        record.fate = kept.fate;
        record.settledHeight = kept.fate == Record::Settled ? 990 : 0;
        QVERIFY(store.putOneTransRecordEntity(record).ok());
        if (!kept.asksTheSame)
            other.insert(record.mail);
    }
    // Set only after the loop, because the set is captured by copy: filled later, it would still
    // be empty in here.
    guard.asksTheSame = [other](const QString &mail) { return !other.contains(mail); };
    Script script;
    for (auto it = row.script.shown.cbegin(); it != row.script.shown.cend(); ++it)
        script.shown.insert(hashOf(it.key()), it.value());
    for (auto it = row.script.resent.cbegin(); it != row.script.resent.cend(); ++it)
        script.resent.insert(hashOf(it.key()), it.value());
    for (auto it = row.script.counts.cbegin(); it != row.script.counts.cend(); ++it)
        script.counts.insert(hashOf(it.key()), it.value());
    script.block = row.script.block;
    // One object for all checks of the row: the second check goes on where the first left the
    // lists, and sentAgain covers the whole tap.
    ScriptedReadings readings(script);

    QObject context;
    QList<Question> asked;
    QList<Answer> answers = row.answers;
    RepeatGuard::Finding found;
    // Plays the caller of the guard: check, and if it asks, give the answer and check anew from
    // the start. It ends with the first verdict that is not a question, or with a no, which leaves
    // Ask as the verdict.
    for (;;) {
        QFuture<NetResult<RepeatGuard::Finding>> look = guard.check(&context, store, readings, clock, row.sender);
        QTRY_VERIFY(look.isFinished());
        QVERIFY(look.result().ok());
        found = look.result().value();
        if (found.verdict != Verdict::Ask)
            break;
        asked.append(found.question);
        // A question the row has no answer for counts as a no. An unexpected one so ends the loop
        // and fails the comparison of the questions instead of going round without end.
        if (answers.isEmpty() || answers.takeFirst() == Answer::No)
            break;
        // The answer is made from the finding itself, which lets the next check hold its fresh
        // readings against what the user was asked.
        guard.answered = found.answer();
    }
    QCOMPARE(asked, row.asked);
    QCOMPARE(found.verdict, row.verdict);
    QCOMPARE(found.hash, hashOf(row.hash));
    QCOMPARE(found.height, row.height);
    QStringList sentAgain;
    for (const QString &name : row.sentAgain)
        sentAgain.append(hashOf(name));
    QCOMPARE(readings.sentAgain, sentAgain);
    for (const Kept &kept : row.kept) {
        const auto stored = store.findTransRecordByHash(hashOf(kept.name));
        // Setting aside marks a record and does not remove it: every kept mail must still be found
        // by its hash.
        QVERIFY(stored && stored->has_value());
        const bool setAside = (*stored)->fate == Record::Void;
        // Checked in both directions, so a mail set aside without the row saying so fails too; the
        // message names the mail.
        QVERIFY2(setAside == row.setAside.contains(kept.name), qPrintable(kept.name));
    }
}

QTEST_GUILESS_MAIN(tst_RepeatGuard)
#include "tst_repeat_guard.moc"
