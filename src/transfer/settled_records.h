#pragma once

#include "net/models/get_tx_list_content.h"
#include "store/entities/wallet_trans_record_entity.h"

class DBUtil;

// What the wallet makes of a kept record once the chain shows its mail, on
// whichever page sees it: the other kept mails at its height can never
// land (one height is taken once) and are set aside; a settlement that went
// through closes the record, one that failed on every reading sets it aside;
// a record set aside that the chain shows all the same counts again.
struct SettledRecords
{
    // The explorer's (or the node's) row of a transaction; nothing for a
    // hash no record keeps.
    static void seen(DBUtil &store, const GetTxListContent &row);
    // The record's mail settled and went through, in that block (0: not known).
    static void close(DBUtil &store, const WalletTransRecordEntity &record, qint64 settledHeight);
    // The record's mail is shown at its height: the others there are set aside.
    static void setAsideRivals(DBUtil &store, const WalletTransRecordEntity &record);
};
