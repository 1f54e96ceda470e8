#include "transfer/outcome_presenter.h"

#include "app/notice_util.h"
#include "app/notifier.h"
#include "app/translator.h"
#include "core/async.h"
#include "screens/navigator.h"
#include "screens/screen_context.h"
#include "store/db_util.h"

QFuture<QVariant> OutcomePresenter::present(ScreenContext &screen, const TransactionOutcome &outcome,
                                            const ResultSpec &spec)
{
    if (screen.isClosed())
        return Async::cancelled<QVariant>();
    const PageServices &services = screen.services();
    const OutcomeView view = OutcomeTable::viewOf(outcome, spec);
    if (!view.toastKey.isEmpty())
        services.notifier->toast(services.translator->translate(view.toastKey, view.toastArgs));
    if (view.dialog)
        services.passwords->showFailure(*view.dialog);   // both buttons only close it
    if (view.announced)
        NoticeUtil::send(EnumNoticeEventType::refreshTransListAfterSend, QVariant::fromValue(*view.announced));
    if (view.route.isEmpty() || !services.navigator)
        return Async::cancelled<QVariant>();
    QFuture<QVariant> closed = services.navigator->openForResult(view.route, view.arguments);
    if (outcome.kind != TransactionOutcome::StatusUnknown || !outcome.recordId)
        return closed;
    // Sent anew: a record kept before mails were names nothing that can
    // still land. One with its mail stays, and the screen's next
    // transaction takes the height the result page judged free (its own,
    // where the one the chain shows there sets the other aside).
    return Async::on(&screen, closed)
        .then([&screen, store = services.store, id = *outcome.recordId](const QVariant &result) {
            const std::optional<OutcomeTable::Resend> resend = OutcomeTable::resendOf(result);
            if (!resend)
                return result;
            const auto record = store->findTransRecordById(id);
            if (!record || !record->has_value())
                return result;
            if (!(*record)->hasMail()) {
                if (!store->deleteTransRecordById(id))
                    qWarning("the record of a transaction that never left was not removed");
            } else if (resend->height > 0) {
                screen.setReplacing(ScreenContext::Replacing{id, resend->height, resend->setsAside});
            }
            return result;
        })
        .future();
}
