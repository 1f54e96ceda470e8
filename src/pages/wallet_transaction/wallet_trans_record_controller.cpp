#include "pages/wallet_transaction/wallet_trans_record_controller.h"

#include "app/global_define.h"
#include "core/async.h"
#include "store/db_util.h"
#include "transfer/lost_answer_lookup.h"
#include "ui/common_utils.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

using Record = WalletTransRecordEntity;
using State = WalletTransRecordController::State;

// Each state's text, a translation key, in the order of State.
const std::array<QString, 11> kStateKeys = {
        u"status_unknown_checking"_s,   u"send_record_not_sent"_s,      u"send_record_on_its_way"_s,
        u"send_record_settled"_s,       u"send_record_not_through"_s,   u"send_record_unknown"_s,
        u"send_record_other_network"_s, u"send_record_not_taken_yet"_s, u"send_record_reads_behind"_s,
        u"send_record_counted"_s,       u"send_record_counted_shared"_s};

// What may still change, and so is looked up on request: not what has
// ended, nor a look-up under way.
bool mayChange(State state)
{
    return state == State::OnItsWay || state == State::Unknown || state == State::NotTakenYet
           || state == State::ReadsBehind || state == State::Counted || state == State::CountedShared;
}

// What the chain said of a hash, before the record's fate is read again.
State verdictState(LostAnswerLookup::Verdict verdict)
{
    switch (verdict) {
    case LostAnswerLookup::Verdict::Known:
        return State::OnItsWay;
    case LostAnswerLookup::Verdict::Counted:
        return State::Counted;
    case LostAnswerLookup::Verdict::NotTaken:
        return State::NotTakenYet;
    case LostAnswerLookup::Verdict::Behind:
        return State::ReadsBehind;
    case LostAnswerLookup::Verdict::Ended:
        return State::NotSent;
    case LostAnswerLookup::Verdict::Unknown:
        break;
    }
    return State::Unknown;
}

}

WalletTransRecordController::RecordRow WalletTransRecordController::RecordRow::of(const Record &record, State state)
{
    return {record.instanceName,
            record.tokenName,
            record.walletAddress,
            GlobalDefine::getTxName(record.tansType),
            record.hash,
            record.txTime,
            kStateKeys.at(std::size_t(state)),
            mayChange(state)};
}

WalletTransRecordController::WalletTransRecordController()
    : m_records(std::make_unique<RecordListModel<Record>>(
              [this](const Record &record) { return RecordRow::of(record, stateOf(record)); }))
{
}

void WalletTransRecordController::onInit()
{
    const QString address = arguments().value(u"walletAddress"_s).toString();
    const qint64 token = arguments().value(u"tokenId"_s).toLongLong();
    m_network = Record::networkInUse();
    // The store's order is by real time, newest first: the "MM/dd/yyyy" texts
    // themselves would list a December before the January after it.
    if (const auto found = services().store->findTransRecordByWalletAndToken(address, token))
        m_records->setRecords(*found);
    // What the wallet has not seen end is asked of the chain now.
    for (int row = 0; row < m_records->count(); ++row)
        if (m_records->at(row).fate == Record::Open)
            lookUp(row);
}

WalletTransRecordController::State WalletTransRecordController::stateOf(const Record &record) const
{
    if (!record.ofNetwork(m_network))
        return State::OtherNetwork;
    if (const auto known = m_states.constFind(record.id); known != m_states.cend())
        return *known;
    switch (record.fate) {
    case Record::Settled:
        return State::Settled;
    case Record::Void:
        return State::NotThrough;
    default:
        return State::Unknown;
    }
}

void WalletTransRecordController::lookUp(int row)
{
    if (row < 0 || row >= m_records->count())
        return;
    const Record record = m_records->at(row);
    if (!mayChange(stateOf(record)))
        return;
    m_states.insert(record.id, State::Checking);
    m_records->replace(row, record);
    const qint64 id = record.id;
    Async::on(this, LostAnswerLookup::run(this, *services().clock, record.hash))
        .then([this, id](LostAnswerLookup::Verdict verdict) { showLookedUp(id, verdictState(verdict)); });
}

void WalletTransRecordController::showLookedUp(qint64 id, State state)
{
    const auto &rows = m_records->records();
    const auto at = std::find_if(rows.cbegin(), rows.cend(), [id](const Record &record) { return record.id == id; });
    if (at == rows.cend())
        return;
    // The look-up notes on the record what it saw settle; another record's
    // settlement may have set this one aside meanwhile: its fate, once it
    // has one, says more than the look-up.
    Record record = *at;
    if (const auto stored = services().store->findTransRecordById(id); stored && stored->has_value())
        record = **stored;
    // Counted past a place another kept transfer shares: the count may be
    // either's, and one of the two lands at most.
    if (state == State::Counted
        && std::any_of(rows.cbegin(), rows.cend(), [&record](const Record &other) {
               return other.fate == Record::Open && record.sharesHeightWith(other);
           }))
        state = State::CountedShared;
    if (record.fate == Record::Open)
        m_states.insert(id, state);
    else
        m_states.remove(id);
    m_records->replace(int(at - rows.cbegin()), record);
}

void WalletTransRecordController::copy(const QString &text) const
{
    CommonUtils::copy(text);
}
