/*
 * Runs the vote form: it loads figures for the chosen coin, keeps them for the screen and takes a
 * vote from the typed amount to the transaction. onInit and updateInstance start the loads through
 * loadCoin. Candidates and maximum come from the vote cache first and from the service when the
 * cache asks for it, and a new maximum leads on to the capacity. Answers arrive later, so each
 * load takes its ticket before asking and tests it before touching the form. submitAction checks
 * locally, then asks the server, then calls vote, whose outcome is handed to m_settled so that
 * balance and fee are read again.
 */
#include "pages/node/node_vote_controller.h"

#include "app/clock.h"
#include "app/global_data_sp.h"
#include "app/notifier.h"
#include "app/translator.h"
#include "core/async.h"
#include "net/apis.h"
#include "net/models/vote_amount_total_entity.h"
#include "pages/node/settled_reload.h"
#include "pages/node/vote_cache.h"
#include "screens/navigator.h"
#include "state/session.h"
#include "state/wallet_balances.h"
#include "store/db_util.h"
#include "transfer/chain_amount.h"
#include "ui/common_utils.h"

#include <QDebug>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// The route of this very form. SettledReload is given it together with the navigator, so it has to
// stay the path under which the page is opened.
const QString kNodeVoting = u"/nodeVoting"_s;
const QString kVoteHistory = u"/voteHistory"_s;

}

WalletEcologyNodeVoteController::WalletEcologyNodeVoteController(QObject *parent)
    : PageController(parent)
    , m_coin(NodeVote::coins().first())
    , m_fee(new FeeQuote(this))
    , m_amount(new AmountInput(this))
{
    // The fee and the amount live in objects of their own. Their signals are passed on as this
    // controller's, since the screen binds to its properties and not to theirs.
    connect(m_fee, &FeeQuote::unitsChanged, this, &WalletEcologyNodeVoteController::gasCoinsChanged);
    connect(m_amount, &AmountInput::textChanged, this, &WalletEcologyNodeVoteController::amountTextChanged);
    connect(m_amount, &AmountInput::replaced, this, &WalletEcologyNodeVoteController::amountReplaced);
}

void WalletEcologyNodeVoteController::onInit()
{
    // From now on start-up keeps the vote cache.
    GlobalDataSp::putIsAppInitDelNode();
    // Made before the first load and before a vote can be sent, because vote hands its outcome to
    // m_settled, which is null until here.
    m_settled = new SettledReload(services().clock, services().navigator, kNodeVoting, [this] { reloadBalance(); },
                                  this);
    loadCoin();
    getVoteCheckInSecond();
}

qint64 WalletEcologyNodeVoteController::nowMs() const { return services().clock->now().toMSecsSinceEpoch(); }

std::optional<WalletEcologyNodeVoteController::CoinInstance>
WalletEcologyNodeVoteController::instanceOf(const QString &coin) const
{
    // A failed read and an unknown coin both end as no instance, so callers cannot tell them
    // apart. When the store lists several instances for the symbol, the first one counts.
    const auto instances = services().store->getInstanceBySymbol(coin);
    if (!instances || instances.value().isEmpty())
        return std::nullopt;
    return CoinInstance{instances.value().first().instanceId, instances.value().first().tokenId};
}

std::optional<qint64> WalletEcologyNodeVoteController::voteInstanceId() const
{
    const auto instance = instanceOf(m_coin);
    return instance ? std::optional(instance->instanceId) : std::nullopt;
}

std::optional<qint64> WalletEcologyNodeVoteController::voteTokenId() const
{
    const auto instance = instanceOf(m_coin);
    return instance ? std::optional(instance->tokenId) : std::nullopt;
}

QString WalletEcologyNodeVoteController::balanceText() const
{
    return ChainAmount::assetText(m_balance) + u' ' + m_coin;
}

QString WalletEcologyNodeVoteController::capacityText() const
{
    // The stored capacity is DRAV's alone, so the test on the coin keeps it off the form of the
    // other coins. The "--" figure is shown without a coin name.
    if (m_coin != u"DRAV"_s || m_capacity.isEmpty())
        return {};
    return m_capacity == NodeVote::kNoFigure ? m_capacity : m_capacity + u' ' + m_coin;
}

void WalletEcologyNodeVoteController::loadCoin()
{
    // The capacity is not started here: it needs the maximum and follows from showMaximum.
    getMaxVoteAmount();
    getCandidateNodeAddressList();
    reloadBalance();
}

void WalletEcologyNodeVoteController::updateInstance(int index)
{
    const QStringList coins = NodeVote::coins();
    if (index < 0 || index >= coins.size())
        return;
    const QString coin = coins.at(index);
    // Choosing the same coin again keeps candidate, maximum and balance, but the menu rows and the
    // capacity are still reset below and the loads run again. The typed amount stays in both
    // cases.
    if (coin != m_coin) {
        // Nothing of the coin before stays on screen.
        m_candidate.clear();
        m_maxVotes = 0;
        m_balance = Decimal(0);
    }
    m_coin = coin;
    m_candidateLabels = {QString()};
    m_candidateAddresses = {QString()};
    m_capacity.clear();
    // Announced only after the fields above are set, so a binding that reads several properties on
    // one signal does not see the new coin beside the old candidate or balance.
    for (auto signal : {&WalletEcologyNodeVoteController::selectedCoinChanged,
                        &WalletEcologyNodeVoteController::coinIconChanged,
                        &WalletEcologyNodeVoteController::selectedCandidateChanged,
                        &WalletEcologyNodeVoteController::candidateLabelsChanged,
                        &WalletEcologyNodeVoteController::candidateAddressesChanged,
                        &WalletEcologyNodeVoteController::maxVotesTextChanged,
                        &WalletEcologyNodeVoteController::balanceTextChanged,
                        &WalletEcologyNodeVoteController::capacityTextChanged})
        emit (this->*signal)();
    // Must follow the reset: cached candidates and a cached maximum are shown during this call,
    // and a later reset would wipe them.
    loadCoin();
    updateSubmitBtnValid();
}

void WalletEcologyNodeVoteController::updateNodeAddress(int index)
{
    // The index comes from the label menu and is used on the address list, which has the same
    // rows. An empty address is the placeholder row or a candidate that came without one.
    if (index < 0 || index >= m_candidateAddresses.size() || m_candidateAddresses.at(index).isEmpty())
        return;
    m_candidate = m_candidateAddresses.at(index);
    emit selectedCandidateChanged();
    updateSubmitBtnValid();
}

void WalletEcologyNodeVoteController::setAmount(const QString &typed)
{
    m_amount->take(typed);
    updateSubmitBtnValid();
}

void WalletEcologyNodeVoteController::updateSubmitBtnValid()
{
    // Asks only whether both fields are filled. Whether the number is whole, covered and within
    // the maximum is left to submitAction, which can tell the user why not.
    const bool valid = !m_candidate.isEmpty() && !m_amount->isEmpty();
    if (valid != m_isSubmitBtnValid) {
        m_isSubmitBtnValid = valid;
        emit isSubmitBtnValidChanged();
    }
}

void WalletEcologyNodeVoteController::showCandidates(const QList<NodeVote::Candidate> &candidates)
{
    const QList<NodeVote::Candidate> offered = NodeVote::offered(m_coin, candidates);
    // An empty list leaves the menu as it is, so the placeholder row stays and the menu is never
    // without a row.
    if (offered.isEmpty())
        return;
    m_candidateLabels.clear();
    m_candidateAddresses.clear();
    m_candidateLabels.reserve(offered.size());
    m_candidateAddresses.reserve(offered.size());
    // Both lists are filled in the same pass, one entry each per candidate, because
    // updateNodeAddress relies on equal indexes. A candidate without an address gets an empty
    // entry instead of being skipped.
    for (const NodeVote::Candidate &candidate : offered) {
        m_candidateLabels << NodeVote::label(candidate);
        m_candidateAddresses << candidate.candidateAddress.value_or(QString());
    }
    emit candidateLabelsChanged();
    emit candidateAddressesChanged();
}

void WalletEcologyNodeVoteController::getCandidateNodeAddressList()
{
    // Taken before the early returns, so an answer still on its way for the coin before is dropped
    // even when this call ends at the cache or finds no instance.
    const Ticket ticket = takeTicket(Candidates);
    const QString coin = m_coin;
    const auto instance = instanceOf(coin);
    if (!instance) {
        m_isCandidatesLoaded = true;   // nothing to load for a coin the chain does not list
        emit isCandidatesLoadedChanged();
        return;
    }
    const VoteCache::Candidates cached = VoteCache(*services().store, nowMs()).candidates(coin);
    // Fetch means there is nothing stored to show. Cached rows are shown and end the load, and
    // with any other source the stored rows bridge the time until the service answers.
    if (cached.source != VoteCache::Source::Fetch)
        showCandidates(cached.stored);
    if (cached.source == VoteCache::Source::Cached) {
        m_isCandidatesLoaded = true;
        emit isCandidatesLoadedChanged();
        return;
    }
    m_isCandidatesLoaded = false;
    emit isCandidatesLoadedChanged();
    // The coin and the cache state are captured as they were at the start, so the answer is stored
    // under the coin it was asked for.
    Async::on(this, Apis::getCandidateNodeAddressList(instance->instanceId))
        .then([this, ticket, coin, source = cached.source](const NetResult<SuperNodeVoteListEntity> &answer) {
            // A failed list keeps the placeholder (and the cache as it was).
            if (ticket.isCurrent() && answer.ok())
                takeCandidates(coin, source, answer.value().data);
        });
}

void WalletEcologyNodeVoteController::takeCandidates(const QString &coin, VoteCache::Source source,
                                                     const QList<NodeVote::Candidate> &candidates)
{
    // The full list is stored. The cut that NodeVote::offered makes for DRAV applies only to the
    // menu and is made anew at each showing.
    VoteCache(*services().store, nowMs()).putCandidates(coin, candidates, source);
    m_isCandidatesLoaded = true;
    emit isCandidatesLoadedChanged();
    showCandidates(candidates);
}

void WalletEcologyNodeVoteController::showMaximum(qint64 maxVotes)
{
    m_maxVotes = maxVotes;
    emit maxVotesTextChanged();
    // Runs for a stale cached maximum and again for the fresh one. The second run takes a new
    // capacity ticket, so an answer computed from the older maximum is dropped if it is still on
    // its way.
    updateExpectedCapacity();
}

void WalletEcologyNodeVoteController::getMaxVoteAmount()
{
    const Ticket ticket = takeTicket(Maximum);
    const QString coin = m_coin;
    const auto instance = instanceOf(coin);
    if (!instance) {
        m_isMaxVotesLoaded = true;
        emit isMaxVotesLoadedChanged();
        return;
    }
    const VoteCache::Maximum cached = VoteCache(*services().store, nowMs()).maximum(coin);
    // A stale row is shown too, so the form has a figure while the service is asked, but it counts
    // as loaded only when it is not stale.
    if (cached.row)
        showMaximum(cached.row->maxVoteAmount.toLongLong());
    m_isMaxVotesLoaded = !cached.stale;
    emit isMaxVotesLoadedChanged();
    if (!cached.stale)
        return;
    Async::on(this, Apis::getVoteMaximum(instance->instanceId))
        .then([this, ticket, coin, row = cached.row](const NetResult<std::optional<double>> &answer) {
            // A failed maximum keeps the placeholder and the cached value.
            if (!ticket.isCurrent() || !answer.ok() || !answer.value())
                return;
            const qint64 maxVotes = NodeVote::wholeCoins(*answer.value());
            m_isMaxVotesLoaded = true;
            emit isMaxVotesLoadedChanged();
            showMaximum(maxVotes);
            // The row read at the start goes along with the new value, so the cache gets both the
            // fresh maximum and the entry it had before, if there was one.
            VoteCache(*services().store, nowMs()).putMaximum(coin, maxVotes, row);
        });
}

void WalletEcologyNodeVoteController::updateExpectedCapacity()
{
    if (m_coin != u"DRAV"_s)
        return;
    const Ticket ticket = takeTicket(Capacity);
    // The session keeps one finished figure. While it is there neither total is asked for, and the
    // current maximum plays no part in what is shown.
    if (const QString kept = services().session->expectedCapacityCache(); !kept.isEmpty()) {
        m_capacity = kept;
        emit capacityTextChanged();
        return;
    }
    // Copied now, so the figure belongs to the maximum that started this load even if m_maxVotes
    // changes before both answers are in.
    const qint64 maxVotes = m_maxVotes;
    Async::on(this, Apis::getDeviceTotal()).then([this, ticket, maxVotes](const NetResult<std::optional<qint64>> &devices) {
        if (!ticket.isCurrent() || !devices.ok() || !devices.value())
            return;
        const qint64 deviceCount = *devices.value();
        // The second request starts only after a usable device count. The same ticket is tested
        // again in its answer, because another load may have begun between the two. A failure at
        // either step leaves the shown capacity alone.
        Async::on(this, Apis::getTotalVote())
            .then([this, ticket, maxVotes, deviceCount](const NetResult<std::optional<Json>> &totals) {
                if (!ticket.isCurrent() || !totals.ok() || !totals.value())
                    return;
                VoteAmountTotalEntity entity;
                try {
                    entity = VoteAmountTotalEntity::fromJson(*totals.value());
                } catch (const JsonTypeError &error) {
                    qWarning().noquote() << "vote totals unreadable:" << error.what();
                    return;
                }
                m_capacity = NodeVote::expectedCapacity(maxVotes, entity.dravVoteAmountTotal, deviceCount);
                // "--" is asked for again next time: the totals may have come since.
                if (m_capacity != NodeVote::kNoFigure)
                    services().session->setExpectedCapacityCache(m_capacity);
                emit capacityTextChanged();
            });
    });
}

void WalletEcologyNodeVoteController::getInstanceBalance()
{
    const Ticket ticket = takeTicket(Balance);
    const QString coin = m_coin;
    const auto instance = instanceOf(coin);
    m_isBalanceLoaded = false;
    emit isBalanceLoadedChanged();
    // Balances are read from the instance votes run on, not from the coin's own instance, which
    // serves here only for its token id.
    Async::on(this, WalletBalances::of(services().session->wallet(), NodeVote::kInstance))
        .then([this, ticket, coin, instance](const NetResult<GetUsedTokenBalanceDetailEntity> &answer) {
            if (!ticket.isCurrent())
                return;
            // The row of the coin asked for: its token and its name.
            m_balance = Decimal(0);
            // A failed answer is treated as an empty list, so the balance becomes 0, as it does
            // when the coin has no row. A row whose amount cannot be read gives no balance at all,
            // which checkVotes refuses with a reason of its own.
            const auto rows = answer.ok() ? answer.value().data.value_or(BalanceRule::Rows()) : BalanceRule::Rows();
            for (const auto &row : rows) {
                // Token id and name must both match, since the list can hold rows of other coins.
                // The first match ends the search.
                if (instance && row.tokenId == QString::number(instance->tokenId) && row.tokenName == coin) {
                    m_balance = ChainAmount::read(row.tokenBalance);
                    break;
                }
            }
            m_isBalanceLoaded = true;
            emit isBalanceLoadedChanged();
            emit balanceTextChanged();
        });
}

// A failed fee stays as it was; submit refuses a fee never known.
void WalletEcologyNodeVoteController::getVoteGas() { m_fee->reload(NodeVote::kInstance); }

void WalletEcologyNodeVoteController::getVoteCheckInSecond()
{
    const Ticket ticket = takeTicket(CheckTime);
    m_isCheckTimeLoaded = false;
    emit isCheckTimeLoadedChanged();
    Async::on(this, Apis::getVoteCheckInSecond()).then([this, ticket](const NetResult<std::optional<qint64>> &seconds) {
        if (!ticket.isCurrent() || !seconds.ok() || !seconds.value())
            return;
        const qint64 value = *seconds.value();
        // The sign is dropped, so -90 and 90 both show as 90 seconds. The smallest qint64 has no
        // positive counterpart and std::abs of it would be undefined, so the largest value stands
        // in for it.
        const qint64 left = value == std::numeric_limits<qint64>::min() ? std::numeric_limits<qint64>::max()
                                                                         : std::abs(value);
        m_checkTimeText = CommonUtils::formatDaysHoursMinutesSeconds(left);
        m_isCheckTimeLoaded = true;
        emit checkTimeTextChanged();
        emit isCheckTimeLoadedChanged();
    });
}

void WalletEcologyNodeVoteController::submitAction()
{
    // Without the coin's instance the vote cannot be built: said before
    // anything is asked, not after the server's status.
    if (!instanceOf(m_coin)) {
        services().notifier->toastKey(u"vote_coin_unknown"_s);
        return;
    }
    // Checked before the server is asked, so a bad number costs no request. The arguments fill the
    // translated text, such as the maximum in votes_num_max.
    if (const auto refused = NodeVote::checkVotes(m_amount->value(), m_balance, m_maxVotes, m_coin)) {
        services().notifier->toast(services().translator->translate(refused->key, refused->args));
        return;
    }
    BusyHold busy = holdBusy();
    // The captured copy keeps the busy state up after submitAction returns. It is released first
    // thing in the answer, so a refusal, a failure and a vote all leave the form usable.
    Async::on(this, Apis::submitVoteStatus()).then([this, busy](const NetResult<VoteStatusDataEntity> &status) mutable {
        busy.reset();
        if (!status.ok() || isClosed())
            return;   // the service client has told the user
        if (const auto refused = NodeVote::statusRefusal(status.value())) {
            services().notifier->toastKey(*refused);
            return;
        }
        vote();
    });
}

void WalletEcologyNodeVoteController::vote()
{
    // The server's answer came later, so the instance is looked up again. Without it or without a
    // readable number of votes nothing is sent.
    const auto instance = instanceOf(m_coin);
    const auto &votes = m_amount->value().coins();
    if (!instance || !votes)
        return;
    NodeVote::Ballot ballot;
    ballot.voter = services().session->walletAddress();
    ballot.coin = m_coin;
    ballot.voteInstance = instance->instanceId;
    ballot.token = instance->tokenId;
    ballot.candidate = m_candidate;
    ballot.votes = *votes;
    // A fee not yet known stays unset instead of passing as 0, so the road can tell a missing fee
    // from a free vote.
    if (m_fee->isKnown())
        ballot.gas = m_fee->units();
    // The form reads its figures again as it shows after the result page;
    // the page's "my_vote" opens the vote list over it.
    const GovernanceAction action = NodeVote::vote(ballot);
    Async::on(this, GovernanceRoad::travel(*this, action, services().session->wallet()))
        .then([this](const TransactionOutcome &outcome) { m_settled->follow(outcome); });
}

void WalletEcologyNodeVoteController::reloadBalance()
{
    // Both are read together because a vote changes the coin's balance and its fee is paid in
    // TOVC. loadCoin and m_settled both come through here.
    getInstanceBalance();
    getVoteGas();
}

// The form reads balance and fee again when it shows after these.
void WalletEcologyNodeVoteController::voteListAction() { services().navigator->open(kVoteHistory); }

void WalletEcologyNodeVoteController::applyCandidateAction() { services().navigator->open(u"/candidateApply"_s); }
