#pragma once

#include <QString>

// What a transaction does on its instance. Its name goes into the context's
// "eventType"; the code is never written.
enum class TxEventType {
    CORE_INSTALL = 10,
    TOKEN_INSTALL = 20,
    TOKEN_TRANSFER = 23,
    SUPERNODE_VOTE = 60,
    SUPERNODE_CANCEL = 61,
    SUPERNODE_CANDIDATE = 62,
    FULLNODE_PAYMUVO = 70,
    FULLNODE_PAYTOVC = 71,
    FULLNODE_ENABLED = 74,
    FULLNODE_PAYTOKEN = 75,
    FULLNODE20_PAY_TOKEN = 76,
    FULLNODE20_PAY_MIXEDTOKEN = 77,
    DAO_FREELOCK = 701,
    DAO_FAMILY_LOCK = 704,
    DAO_FAMILY_UNLOCK = 705,
};

int codeOf(TxEventType type);
QString nameOf(TxEventType type);
// "TxEventType.TOKEN_TRANSFER"; debug texts only.
QString debugTextOf(TxEventType type);
