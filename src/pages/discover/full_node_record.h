#pragma once

#include "net/models/get_full_node_first_entity.h"

#include <QFuture>
#include <QString>

#include <optional>

// One lookup of a beneficiary's application.
struct FullNodeLookup
{
    bool ok = false;   // false: the lookup failed or the record was unreadable (logged)
    std::optional<GetFullNodeFirstEntity> record;   // none: the address has no application
    // Not ok: the service's own message for a refusal, else empty.
    QString refusal;

    // The service's application record of the address; the client has told
    // the user of a transport failure.
    static QFuture<FullNodeLookup> of(const QString &beneficiary);
};
