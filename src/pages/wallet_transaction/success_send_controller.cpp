#include "pages/wallet_transaction/success_send_controller.h"

#include "app/notice_util.h"
#include "app/notifier.h"
#include "core/async.h"
#include "screens/navigator.h"
#include "store/db_util.h"
#include "transfer/lost_answer_lookup.h"
#include "transfer/chain_readings.h"
#include "transfer/outcome_table.h"
#include "ui/common_utils.h"

using namespace Qt::StringLiterals;

void SuccessSendController::onInit()
{
    const QVariantMap args = arguments();
    m_fromWalletMainPage = args.value(u"fromWalletMainPage"_s).toBool();
    m_fromWalletCrossPage = args.value(u"fromWalletCrossPage"_s).toBool();
    m_fromWalletVotePage = args.value(u"fromWalletVotePage"_s).toBool();
    m_isLock = args.value(u"isLock"_s).toBool();
    m_isVote = args.value(u"isVote"_s).toBool();
    m_isApply = args.value(u"isApply"_s).toBool();
    m_isDeploy = args.value(u"isDeploy"_s).toBool();
    m_row = args.value(u"txListContent"_s).value<GetTxListContent>();
    if (args.value(u"statusUnknown"_s).toBool())
        lookUp();
}

QString SuccessSendController::mainLabelKey() const
{
    if (m_isLock)
        return u"lockup_list"_s;
    if (m_isVote)
        return u"my_vote"_s;
    if (m_isApply)
        return u"my_candidate"_s;
    return u"transaction_list"_s;
}

QString SuccessSendController::continueLabelKey() const
{
    return m_fromWalletVotePage || m_isDeploy ? u"back"_s : u"continue_sending"_s;
}

void SuccessSendController::setStatus(Status status, const QString &key)
{
    if (m_status == status && m_statusKey == key)
        return;
    m_status = status;
    m_statusKey = key;
    emit statusChanged();
}

void SuccessSendController::lookUp()
{
    if (m_status == Checking || m_status == SendingAgain)
        return;
    setStatus(Checking, u"status_unknown_checking"_s);
    // A transfer whose answer was lost may still be on its way to the chain.
    Async::on(this, LostAnswerLookup::run(this, *services().clock, hash()))
        .then([this](LostAnswerLookup::Verdict verdict) { lookedUp(int(verdict)); });
}

void SuccessSendController::lookedUp(int verdict)
{
    switch (LostAnswerLookup::Verdict(verdict)) {
    case LostAnswerLookup::Verdict::Known:
        setStatus(Sent);
        break;
    case LostAnswerLookup::Verdict::Counted:
        setStatus(Counted, u"status_counted_not_listed"_s);
        break;
    case LostAnswerLookup::Verdict::NotTaken:
        setStatus(NotTaken, u"status_not_taken_yet"_s);
        break;
    case LostAnswerLookup::Verdict::Behind:
        setStatus(NotTaken, u"status_chain_reads_behind"_s);
        break;
    case LostAnswerLookup::Verdict::Unknown:
        setStatus(Unknown, u"status_unknown"_s);   // still no answer: sending anew could pay twice
        break;
    case LostAnswerLookup::Verdict::Ended:
        setStatus(NotFound, u"status_unknown_not_found"_s);
        break;
    }
}

void SuccessSendController::mainAction()
{
    Navigator *navigator = services().navigator;
    if (m_fromWalletVotePage) {
        navigator->back();
        // The button reads "my_candidate" or "my_vote": it leads there, over
        // the form (a vote list that acted is on top already and stays alone).
        if (m_isApply)
            navigator->open(u"/myApplication"_s);
        else if (m_isVote && !m_isLock)
            navigator->open(u"/voteHistory"_s);
        return;
    }
    const QVariant row = QVariant::fromValue(m_row);
    NoticeUtil::send(EnumNoticeEventType::refreshTransListAfterSend, row);
    if (m_fromWalletMainPage) {
        navigator->back(row);
        navigator->back(row);
        return;
    }
    navigator->backUntil(u"/walletTransaction"_s);
}

void SuccessSendController::continueAction()
{
    Navigator *navigator = services().navigator;
    navigator->back();
    if (m_fromWalletCrossPage)
        navigator->back();
}

void SuccessSendController::copyHash()
{
    CommonUtils::copy(hash());
}

void SuccessSendController::resendAction()
{
    if (m_status == NotFound) {
        // It can never land: the form signs anew, its guard judging the tap.
        services().navigator->back(OutcomeTable::resend());
        return;
    }
    if (m_status != NotTaken)
        return;
    // The mail kept for it goes again as it was signed: should the first
    // land after all, the chain takes it once.
    const auto record = services().store->findTransRecordByHash(hash());
    if (!record || !record->has_value() || !(*record)->hasMail())
        return;
    if (!(*record)->ofNetwork(WalletTransRecordEntity::networkInUse())) {
        // Signed for another network: neither sent nor looked up here.
        setStatus(Unknown, u"send_record_other_network"_s);
        return;
    }
    setStatus(SendingAgain, u"status_sending_again"_s);
    auto readings = std::make_shared<NodeReadings>(this);
    Async::on(this, readings->resend(**record)).then([this, readings](ChainReadings::Resent answer) {
        switch (answer) {
        case ChainReadings::Resent::Sent:
            services().notifier->toastKey(u"transaction_sent_again"_s);
            setStatus(Sent);
            return;
        case ChainReadings::Resent::Held:
            services().notifier->toastKey(u"transaction_held_by_node"_s);
            setStatus(Sent);
            return;
        case ChainReadings::Resent::Refused:
            services().notifier->toastKey(u"node_refused_kept_no_reason"_s);
            break;
        case ChainReadings::Resent::Lost:
            break;
        }
        // Refused or lost again: it stands, and the chain is asked where.
        m_status = Unknown;
        lookUp();
    });
}
