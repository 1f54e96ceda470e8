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
    // still land; one with its mail stays, and the subject's guard judges
    // it at the screen's next tap.
    return Async::on(&screen, closed)
        .then([store = services.store, id = *outcome.recordId](const QVariant &result) {
            if (!OutcomeTable::isResend(result))
                return result;
            const auto record = store->findTransRecordById(id);
            if (record && record->has_value() && !(*record)->hasMail() && !store->deleteTransRecordById(id))
                qWarning("the record of a transaction that never left was not removed");
            return result;
        })
        .future();
}
