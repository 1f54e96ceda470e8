/*
 * Turns an event type into its number, its name or a debug text. The name matters most, because
 * TxContext::toJson() writes it into the context, which is part of the hashed text.
 */
#include "core/sign/tx_event_type.h"

int codeOf(TxEventType type)
{
    // The codes are set one by one in the enum and have gaps, such as 23 to 60, so they cannot
    // serve as indexes.
    return int(type);
}

QString nameOf(TxEventType type)
{
    switch (type) {
    case TxEventType::CORE_INSTALL: return QStringLiteral("CORE_INSTALL");
    case TxEventType::TOKEN_INSTALL: return QStringLiteral("TOKEN_INSTALL");
    case TxEventType::TOKEN_TRANSFER: return QStringLiteral("TOKEN_TRANSFER");
    case TxEventType::SUPERNODE_VOTE: return QStringLiteral("SUPERNODE_VOTE");
    case TxEventType::SUPERNODE_CANCEL: return QStringLiteral("SUPERNODE_CANCEL");
    case TxEventType::SUPERNODE_CANDIDATE: return QStringLiteral("SUPERNODE_CANDIDATE");
    case TxEventType::FULLNODE_PAYMUVO: return QStringLiteral("FULLNODE_PAYMUVO");
    case TxEventType::FULLNODE_PAYTOVC: return QStringLiteral("FULLNODE_PAYTOVC");
    case TxEventType::FULLNODE_ENABLED: return QStringLiteral("FULLNODE_ENABLED");
    case TxEventType::FULLNODE_PAYTOKEN: return QStringLiteral("FULLNODE_PAYTOKEN");
    // The underscore between PAY and TOKEN is missing in FULLNODE_PAYTOKEN above; each spelling
    // has to stay as it is, or the context and its hash change.
    case TxEventType::FULLNODE20_PAY_TOKEN: return QStringLiteral("FULLNODE20_PAY_TOKEN");
    case TxEventType::FULLNODE20_PAY_MIXEDTOKEN: return QStringLiteral("FULLNODE20_PAY_MIXEDTOKEN");
    case TxEventType::DAO_FREELOCK: return QStringLiteral("DAO_FREELOCK");
    case TxEventType::DAO_FAMILY_LOCK: return QStringLiteral("DAO_FAMILY_LOCK");
    case TxEventType::DAO_FAMILY_UNLOCK: return QStringLiteral("DAO_FAMILY_UNLOCK");
    }
    // Reached only by a number cast to the enum without a matching value; debugTextOf() then gives
    // just its prefix.
    return QString();
}

QString debugTextOf(TxEventType type)
{
    return QStringLiteral("TxEventType.") + nameOf(type);
}
