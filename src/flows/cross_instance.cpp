/*
 * Opens a sending screen and, from the value it closes with, decides what comes next: the transfer
 * list for a SentTransfer, or the leftEmpty handler for nothing.
 */
#include "flows/cross_instance.h"

#include "flows/sent_transfer.h"
#include "screens/navigator.h"
#include "screens/screen_context.h"

bool SentTransferFlow::openThenShowList(ScreenContext &opener, const QString &route, const QVariantMap &arguments,
                                        Handlers handlers)
{
    Navigator *navigator = opener.services().navigator;
    if (!navigator)
        return false;
    return navigator->open(route, arguments, &opener, [navigator, handlers = std::move(handlers)](const QVariant &result) {
        if (!result.isValid() || result.isNull()) {
            if (handlers.leftEmpty)
                handlers.leftEmpty();
            return;
        }
        // A value of another type is neither a transfer nor an empty close, so neither handler
        // runs. The type is compared exactly, without conversion.
        if (result.metaType() != QMetaType::fromType<SentTransfer>())
            return;
        const SentTransfer sent = result.value<SentTransfer>();
        if (!sent.asset)
            return;
        if (handlers.showList)
            handlers.showList(sent.listArgs());
        else
            navigator->open(TransferListArgs::Route, sent.listArgs().toArgs());
    });
}
