#pragma once

#include <QString>

class DBUtil;

// The stored index row of a beneficiary's application under way: the one
// number every step pays and activates for.
struct FullNodeIndexRow
{
    // Makes the row named `name` hold `indexId`: the application's record
    // is the chain's word, so a row that says otherwise (kept from a chain
    // that has since started afresh) is replaced. False when the store failed.
    static bool keep(DBUtil &store, const QString &name, qint64 indexId);
};
