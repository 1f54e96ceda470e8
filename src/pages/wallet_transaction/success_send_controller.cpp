#include "pages/wallet_transaction/success_send_controller.h"

#include "app/notice_util.h"
#include "app/notifier.h"
#include "app/translator.h"
#include "core/password_gate.h"
#include "transfer/transaction_road.h"
#include "core/async.h"
#include "screens/navigator.h"
#include "store/db_util.h"
#include "transfer/lost_answer_lookup.h"
#include "transfer/mail_resend.h"
#include "transfer/outcome_table.h"
#include "transfer/repeat_guard.h"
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

void SuccessSendController::setStatus(Status status)
{
    if (m_status == status)
        return;
    m_status = status;
    emit statusChanged();
}

void SuccessSendController::lookUp()
{
    if (m_status == Checking || m_status == SendingAgain)
        return;
    setStatus(Checking);
    // A transfer whose answer was lost may still be on its way to the chain.
    Async::on(this, LostAnswerLookup::run(this, *services().clock, hash()))
        .then([this](LostAnswerLookup::Verdict verdict) {
            switch (verdict) {
            case LostAnswerLookup::Verdict::Known:
                setStatus(Sent);
                break;
            case LostAnswerLookup::Verdict::Unknown:
                setStatus(Unknown);   // still no answer: sending again could pay twice
                break;
            case LostAnswerLookup::Verdict::NotFound:
                setStatus(NotFound);
                break;
            }
        });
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
    if (m_status != NotFound)
        return;
    // The mail kept for it goes again as it was signed: should the first
    // land after all, the chain takes it once.
    const auto record = services().store->findTransRecordByHash(hash());
    if (!record || !record->has_value() || !(*record)->hasMail()) {
        // Kept before mails were: the form signs anew.
        services().navigator->back(OutcomeTable::resend({}));
        return;
    }
    setStatus(SendingAgain);
    const WalletTransRecordEntity kept = **record;
    Async::on(this, MailResend::resend(this, *services().store, *services().clock, kept))
        .then([this, kept](const MailResend::Resent &sent) {
            switch (sent.result) {
            case MailResend::Result::Sent:
                services().notifier->toastKey(u"transaction_sent_again"_s);
                setStatus(Sent);
                break;
            case MailResend::Result::Held:
                // The node holds it and has not counted it yet: on its way.
                services().notifier->toastKey(u"transaction_held_by_node"_s);
                setStatus(Sent);
                break;
            case MailResend::Result::Taken:
                setStatus(Sent);
                break;
            case MailResend::Result::Unanswered:
                setStatus(Unknown);
                break;
            case MailResend::Result::Displaced:
                // Another transaction of the wallet took its place: the form
                // signs anew at the counter's next height.
                TransactionRoad::tellSetAside(services(), hash(), sent.reach.takenBy);
                services().navigator->back(OutcomeTable::resend({}));
                break;
            case MailResend::Result::Behind:
                readsBehind(kept, sent.reach);
                break;
            case MailResend::Result::Refused:
                // It will not land as it stands: the form sends a new one,
                // at its height, and the record stays until the chain shows
                // one of the two there.
                services().navigator->back(OutcomeTable::resend({kept.height}));
                break;
            }
        });
}

void SuccessSendController::readsBehind(const WalletTransRecordEntity &kept, const MailResend::Reach &reach)
{
    RepeatGuard::Finding found;
    found.verdict = RepeatGuard::Verdict::ReadsBehind;
    found.hash = kept.hash;
    found.behindMs = reach.behindMs;
    found.height = reach.count + 1;   // the form reads the same counter
    if (!reach.staysBelow()) {
        // It may be a node that has not counted it yet: nothing follows.
        services().notifier->toast(services().translator->translate(u"transaction_chain_reads_behind"_s, {kept.hash}));
        setStatus(NotFound);
        return;
    }
    // Read so for as long as a block takes: the user decides. A new one is
    // signed where the chain reads, which it refuses while it holds this one.
    Async::on(this, services().passwords->showFailure(TransactionRoad::repeatQuestion(found)))
        .then([this, found](bool payAgain) {
            setStatus(NotFound);
            if (payAgain)
                services().navigator->back(OutcomeTable::resend({found.height, true}));
        });
}
