/*
 * Folds the service's answer into a FullNodeLookup, so callers test plain fields and meet neither
 * a network error nor a parse exception.
 */
#include "pages/discover/full_node_record.h"

#include "net/apis.h"

#include <QDebug>

QFuture<FullNodeLookup> FullNodeLookup::of(const QString &beneficiary)
{
    return Apis::getFullNodeByPsw(beneficiary).then(QtFuture::Launch::Sync,
                                                    [](const NetResult<std::optional<Json>> &answer) {
        FullNodeLookup lookup;
        if (!answer.ok()) {
            if (answer.error().kind == NetError::Kind::Refused)
                lookup.refusal = answer.error().message;
            return lookup;
        }
        try {
            if (answer.value())
                lookup.record = GetFullNodeFirstEntity::fromJson(*answer.value());
            // Set after the parse: if fromJson throws, ok stays false and record stays empty. A
            // null answer skips the parse and is still ok.
            lookup.ok = true;
        } catch (const JsonTypeError &error) {
            qWarning().noquote() << "full-node record unreadable:" << error.what();
        }
        return lookup;
    });
}
