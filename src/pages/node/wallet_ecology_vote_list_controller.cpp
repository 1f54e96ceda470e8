/*
 * Drives three tabs: the wallet's own vote, the paged list of all votes and the totals per coin.
 * Each load takes a ticket in its lane, and an answer whose ticket is no longer current is
 * dropped, so a slow answer cannot overwrite a newer one. The own vote loads in two steps, first
 * the record and then the chain height, and its cancel action opens only after the second.
 * Cancelling checks the height again, reads the fee and then hands an action to the governance
 * road, with a reload of the own vote as its follow-up.
 */
#include "pages/node/wallet_ecology_vote_list_controller.h"

#include "app/clock.h"
#include "app/notifier.h"
#include "app/time_util.h"
#include "app/translator.h"
#include "core/async.h"
#include "net/apis.h"
#include "net/models/my_vote_list_entity.h"
#include "net/models/vote_amount_total_entity.h"
#include "pages/node/vote_cancel.h"
#include "pages/node/vote_rows.h"
#include "state/session.h"
#include "store/db_util.h"
#include "ui/common_utils.h"

#include <QDebug>

using namespace Qt::StringLiterals;

namespace {

// Ticket lanes: a newer load of a list drops the answer of the one before.
constexpr int kMyVoteLane = 0;
// Shared by the first page and the later ones, so a refresh also drops a later page that is still
// on its way.
constexpr int kAllVoteLane = 1;
constexpr int kStatisticsLane = 2;
// Starting another cancellation makes the one still waiting for its height or fee stop.
constexpr int kCancelLane = 3;

// How long the unlock time waits before it shows, so the shimmer does not flicker.
constexpr int kUnlockTimeDelayMs = 500;

// A record from the service, or nothing when it does not read (logged).
template<typename Record>
std::optional<Record> readRecord(const Json &json, const char *what)
{
    // Only a type mismatch in the record is turned into "nothing"; other exceptions pass through.
    try {
        return Record::fromJson(json);
    } catch (const JsonTypeError &error) {
        qWarning().noquote() << what << "unreadable:" << error.what();
        return std::nullopt;
    }
}

// An answer of the wrong shape is told like a failed request; the client
// has told a transport failure already, and a refusal is told by nobody.
bool isUnreadable(const NetError &error) { return error.kind == NetError::Kind::Unreadable && !error.toasted; }

}

// The own vote's view function reads m_lockTimeLoaded each time it runs, so rows already shown
// change only when setLockTimeLoaded() has them looked at again. The statistics list starts with
// its placeholder row until totals arrive.
WalletEcologyVoteListController::WalletEcologyVoteListController(QObject *parent)
    : PageController(parent)
    , m_myVote([this](const VoteListItem &item) { return VoteRows::myVoteView(item, m_lockTimeLoaded); }, this)
    , m_allVotes([](const AllVoteListEntity::DataList &vote) { return VoteCardView::of(vote); }, this)
    , m_statistics([](const VoteListItem &item) { return VoteRows::statisticsView(item); }, this)
{
    m_statistics.setRecords(VoteRows::statisticsPlaceholder());
}

QStringList WalletEcologyVoteListController::tabTitles() { return {u"my_vote"_s, u"all_vote"_s, u"vote_statistics"_s}; }

void WalletEcologyVoteListController::onInit()
{
    getMyAccountVote();
    getAllTotalVote();
    getVoteStatisticsList();
    // cancelVoteAction() asks for the fee of this instance.
    m_txInstanceId = VoteCancel::kInstance;
    m_txTokenId = VoteCancel::kToken;
}

void WalletEcologyVoteListController::updateSelectIndex(int index)
{
    // An index outside the tabs is ignored before it can be stored.
    if (index < MyVote || index > Statistics)
        return;
    if (m_selectIndex != index) {
        m_selectIndex = index;
        emit selectIndexChanged();
    }
    // Every choice of a tab loads it again: an unlock height passed
    // meanwhile reads "now", a vote settled meanwhile shows.
    if (index == MyVote)
        getMyAccountVote();
    else if (index == AllVotes)
        getAllTotalVote();
    else
        getVoteStatisticsList();
}

QString WalletEcologyVoteListController::instanceSymbol(qint64 instanceId) const
{
    // A failed read and an empty result both give the absent text, so callers need no error path.
    const auto cached = services().store->getInstanceById(instanceId);
    if (!cached || cached->isEmpty())
        return VoteRows::kAbsent;
    return cached->first().symbol;
}

void WalletEcologyVoteListController::getMyAccountVote()
{
    const Ticket ticket = takeTicket(kMyVoteLane);
    setRefreshing(MyVote, true);
    Async::on(this, Apis::getAccountVote()).then([this, ticket](const NetResult<std::optional<Json>> &answer) {
        if (!ticket.isCurrent())
            return;
        setRefreshing(MyVote, false);
        if (!answer.ok()) {   // the rows stay
            tellUnreadable(answer.error());
            return;
        }
        // A successful answer without a record means there is no vote, so the old rows are
        // cleared; after a failed request they stay.
        if (!answer.value()) {
            m_myVote.setRecords({});
            setLockTimeLoaded(false);
            return;
        }
        const auto vote = readRecord<MyVoteListEntity>(*answer.value(), "own vote");
        if (!vote) {
            tellUnreadable();
            return;
        }
        // A vote that names no instance is treated as one on instance 1.
        const QString symbol = instanceSymbol(vote->voteInstance.value_or(1));
        // Cleared before the new rows are set, so they are not shown with the action open on the
        // strength of the previous vote's height.
        setLockTimeLoaded(false);
        m_myVote.setRecords(VoteRows::myVote(*vote, symbol, services().translator->translate(u"cancel_vote"_s)));
        // The same ticket is passed on, so a newer load of the own vote also stops this second
        // step.
        readUnlockTime(ticket, vote->unlockHeight.value_or(0));
    });
}

// The time left until the vote may be cancelled, from the chain's height.
// Until it is known the last rows wait, and the action cannot be tapped.
void WalletEcologyVoteListController::readUnlockTime(const Ticket &ticket, qint64 unlockHeight)
{
    Async::on(this, Apis::getLastBlockHeight())
        .then([this, ticket, unlockHeight](const NetResult<qint64> &height) {
            // The row count is checked because the row at UnlockTime is read and replaced below.
            // The cancelled future keeps the last step from running, so the rows go on waiting.
            if (!ticket.isCurrent() || !height.ok() || m_myVote.count() <= VoteRows::UnlockTime)
                return Async::cancelled<void>();
            m_lastBlockHeight = height.value();
            // With an unlock height of 1000 and a chain height of 940, 60 blocks are turned into
            // seconds; at 1000 or above the result is 0 or less and the row reads "now".
            const qint64 seconds = VoteCancel::blocksToWait(unlockHeight, m_lastBlockHeight) * TimeUtil::kSecondsPerBlock;
            VoteListItem row = m_myVote.at(VoteRows::UnlockTime);
            row.value = seconds > 0 ? services().translator->translate(
                                          u"later"_s, {CommonUtils::formatDaysHoursMinutesSeconds(seconds)})
                                    : services().translator->translate(u"now"_s);
            // The text is in place before the delay starts, so it is ready when the flag uncovers
            // the row.
            m_myVote.replace(VoteRows::UnlockTime, row);
            return services().clock->delay(kUnlockTimeDelayMs, this);
        })
        .unwrap()
        .then([this, ticket] {
            // Checked again because another load may have begun during the delay.
            if (ticket.isCurrent())
                setLockTimeLoaded(true);
        });
}

void WalletEcologyVoteListController::getAllTotalVote()
{
    const Ticket ticket = takeTicket(kAllVoteLane);
    m_pageNum = 1;
    // Blocks onLoadAllTotalVote() until this answer is in, since a page asked for meanwhile would
    // take the lane and drop the first page.
    m_allVoteFirstPageOut = true;
    setRefreshing(AllVotes, true);
    Async::on(this, Apis::getAllVoteList(1)).then([this, ticket](const NetResult<std::optional<Json>> &answer) {
        if (!ticket.isCurrent())
            return;
        m_allVoteFirstPageOut = false;
        setRefreshing(AllVotes, false);
        if (!answer.ok())
            return tellUnreadable(answer.error());
        // An answer without a record leaves the list as it is and shows no message.
        if (!answer.value())
            return;
        if (const auto page = readRecord<AllVoteListEntity>(*answer.value(), "vote page"))
            applyAllVotes(*page, true);
        else
            tellUnreadable();
    });
}

void WalletEcologyVoteListController::onLoadAllTotalVote()
{
    // The first page decides what follows it; a pull-up meanwhile waits.
    if (m_allVoteFirstPageOut || m_allVoteNoMore)
        return;
    const Ticket ticket = takeTicket(kAllVoteLane);
    // Counted up before the request and kept by value, so the failure branch knows which page it
    // was.
    const qint64 page = ++m_pageNum;
    Async::on(this, Apis::getAllVoteList(page)).then([this, ticket, page](const NetResult<std::optional<Json>> &answer) {
        if (!ticket.isCurrent())
            return;
        std::optional<AllVoteListEntity> votes;
        if (!answer.ok())
            tellUnreadable(answer.error());
        else if (answer.value() && !(votes = readRecord<AllVoteListEntity>(*answer.value(), "vote page")))
            tellUnreadable();
        // Reached after a failed request, an empty answer or an unreadable record; only an empty
        // answer is passed over in silence.
        if (!votes) {
            // If page 3 fails, the counter returns to 2 and the next pull-up asks for 3.
            m_pageNum = page - 1;   // the next pull-up asks for the same page again
            return;
        }
        applyAllVotes(*votes, false);
    });
}

void WalletEcologyVoteListController::applyAllVotes(const AllVoteListEntity &page, bool replace)
{
    QList<AllVoteListEntity::DataList> rows = page.dataList.value_or(QList<AllVoteListEntity::DataList>());
    // The name on the card becomes the symbol of the cached instance; where none is cached, the
    // name from the record stays. A missing instance number counts as 1.
    for (AllVoteListEntity::DataList &row : rows) {
        const auto cached = services().store->getInstanceById(row.voteInstance.value_or(1));
        if (cached && !cached->isEmpty())
            row.name = cached->first().symbol;
    }
    if (replace)
        m_allVotes.setRecords(rows);
    else
        m_allVotes.append(rows);
    // A short page is taken as the last one. If the last page happens to be exactly full, one more
    // request is needed to find the end.
    setAllVoteNoMore(rows.size() < kFullPage);
}

void WalletEcologyVoteListController::getVoteStatisticsList()
{
    const Ticket ticket = takeTicket(kStatisticsLane);
    setRefreshing(Statistics, true);
    Async::on(this, Apis::getTotalVote()).then([this, ticket](const NetResult<std::optional<Json>> &answer) {
        if (!ticket.isCurrent())
            return;
        setRefreshing(Statistics, false);
        if (!answer.ok())
            return tellUnreadable(answer.error());
        // Without a record the rows stay, be they the placeholder or earlier totals.
        if (!answer.value())
            return;
        if (const auto totals = readRecord<VoteAmountTotalEntity>(*answer.value(), "vote totals"))
            m_statistics.setRecords(VoteRows::statistics(*totals));
        else
            tellUnreadable();
    });
}

void WalletEcologyVoteListController::requestCancel(int row)
{
    // Until the unlock time is shown a tap does nothing, in step with the waiting look of the row.
    if (row < 0 || row >= m_myVote.count() || !m_lockTimeLoaded)
        return;
    if (!VoteRows::voteCode(m_myVote.records())) {
        services().notifier->toastKey(u"vote_code_missing"_s);
        return;
    }
    // Nothing is sent yet; the cancellation itself starts in cancelVoteAction(), which checks row
    // and code anew because the list may have changed.
    emit cancelConfirmRequested(row);
}

void WalletEcologyVoteListController::cancelVoteAction(int row)
{
    if (row < 0 || row >= m_myVote.count())
        return;
    // A vote without a code cannot be named to the chain: refused before the gate.
    const std::optional<QString> code = VoteRows::voteCode(m_myVote.records());
    if (!code) {
        services().notifier->toastKey(u"vote_code_missing"_s);
        return;
    }
    // Height and code are both taken now, so a reload of the list during the requests does not
    // change which vote is cancelled.
    const qint64 unlockHeight = m_myVote.at(row).unlockHeight;
    const Ticket ticket = takeTicket(kCancelLane);
    // Held through both requests by the last step's capture, and let go there.
    BusyHold view = holdLoadingView();
    Async::on(this, Apis::getLastBlockHeight())
        .then([this, ticket, unlockHeight](const NetResult<qint64> &height) {
            // An error result is returned instead of a cancelled future, so the last step still
            // runs and releases the loading view.
            if (!ticket.isCurrent() || !height.ok())
                return QtFuture::makeReadyFuture(NetResult<qint64>(NetError{}));
            m_lastBlockHeight = height.value();
            const qint64 blocks = VoteCancel::blocksToWait(unlockHeight, m_lastBlockHeight);
            // The height is read afresh because the one behind the shown time may be old. With
            // unlock height 1000 and chain height 990, 10 blocks remain, so the wait is told and
            // no fee is asked for.
            if (blocks > 0) {
                const Translator &tr = *services().translator;
                services().notifier->toast(
                    tr.translate(u"str_expected"_s)
                    + CommonUtils::formatDaysHoursMinutesSeconds(blocks * TimeUtil::kSecondsPerBlock)
                    + tr.translate(u"vote_canceled"_s));
                return QtFuture::makeReadyFuture(NetResult<qint64>(NetError{}));
            }
            // The fee before the gate: without it the cancel could not be signed.
            return Apis::getInstanceGasFee(m_txInstanceId);
        })
        .unwrap()
        .then([this, ticket, view, code = *code](const NetResult<qint64> &gas) mutable {
            // Released before the checks, so a refusal, a failure or an outdated ticket does not
            // leave the view loading.
            view.reset();
            if (!ticket.isCurrent() || !gas.ok())
                return;
            // A fee of 0 goes on to the road, which refuses it with a message.
            m_gasRaw = gas.value();
            // Nine decimals: a raw fee of 2500000 is 0.0025 coins. The raw integer is what goes
            // into the action.
            m_gasCoins = double(m_gasRaw) / 1e9;
            emit gasChanged();
            cancelVote(code);
        });
}

void WalletEcologyVoteListController::cancelVote(const QString &voteCode)
{
    VoteCancel::VotedCoin coin;
    // The symbol is read back from the shown row, so it can be the absent text.
    coin.symbol = m_myVote.count() > VoteRows::Instance ? m_myVote.at(VoteRows::Instance).value : QString();
    // If no instance is found, tokenId stays unset and VoteCancel::action() attaches no local
    // record.
    if (const auto cached = services().store->getInstanceBySymbol(coin.symbol); cached && !cached->isEmpty())
        coin.tokenId = cached->first().tokenId;
    GovernanceAction action = VoteCancel::action(voteCode, coin, m_gasRaw);
    // Set before travel(), which is given the finished action.
    action.followUp = [this] { getMyAccountVote(); };
    GovernanceRoad::travel(*this, action, services().session->wallet());
}

void WalletEcologyVoteListController::tellUnreadable(const std::optional<NetError> &error)
{
    // No error means that the request succeeded but its record could not be read, which is told as
    // well.
    if (!error || isUnreadable(*error))
        services().notifier->toastKey(u"service_connection_error"_s);
}

void WalletEcologyVoteListController::setLockTimeLoaded(bool loaded)
{
    if (m_lockTimeLoaded == loaded)
        return;
    m_lockTimeLoaded = loaded;
    // Must follow the assignment, since the view function reads the flag while the rows are built
    // again.
    m_myVote.relook();
    emit lockTimeLoadedChanged();
}

void WalletEcologyVoteListController::setRefreshing(Tab tab, bool refreshing)
{
    if (m_refreshing[tab] == refreshing)
        return;
    // One flag per tab but one signal for all three, sent only on a real change.
    m_refreshing[tab] = refreshing;
    emit refreshingChanged();
}

void WalletEcologyVoteListController::setAllVoteNoMore(bool noMore)
{
    if (m_allVoteNoMore == noMore)
        return;
    // While this is set, pull-ups stop; a refresh whose first page is full clears it again.
    m_allVoteNoMore = noMore;
    emit allVoteNoMoreChanged();
}
