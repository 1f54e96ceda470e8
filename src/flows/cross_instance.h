#pragma once

#include "flows/transfer_list_args.h"

#include <QString>
#include <QVariantMap>
#include <functional>

class ScreenContext;

// A screen that sends a transfer (the cross-instance transfer, the token
// deployment) opened for its SentTransfer, then the transfer list of what it
// sent. The opener says how the list opens and what happens when the screen
// closed without sending; a sent transfer whose token row the screen did not
// hold opens nothing.
class SentTransferFlow
{
public:
    struct Handlers
    {
        // Opens the list; the navigator's plain open when unset.
        std::function<void(const TransferListArgs &)> showList;
        // The screen closed with nothing.
        std::function<void()> leftEmpty;
    };

    // False when the screen could not be opened.
    static bool openThenShowList(ScreenContext &opener, const QString &route, const QVariantMap &arguments,
                                 Handlers handlers = {});
};

// The cross-instance transfer "/crossNode", from any area.
class CrossInstance
{
public:
    static inline const QString Route = QStringLiteral("/crossNode");

    static bool openThenShowList(ScreenContext &opener, const QVariantMap &arguments,
                                 SentTransferFlow::Handlers handlers = {})
    {
        return SentTransferFlow::openThenShowList(opener, Route, arguments, std::move(handlers));
    }
};
