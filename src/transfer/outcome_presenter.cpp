#include "transfer/outcome_presenter.h"

#include "app/notice_util.h"
#include "app/notifier.h"
#include "app/translator.h"
#include "core/async.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/page_controller.h"

QFuture<QVariant> OutcomePresenter::present(PageController &screen, const TransactionOutcome &outcome,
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
    return services.navigator->openForResult(view.route, view.arguments);
}
