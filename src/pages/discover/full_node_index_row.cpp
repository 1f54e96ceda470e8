/*
 * Brings the stored rows of one name down to a single row with the given number, and adds that row
 * only when none had it.
 */
#include "pages/discover/full_node_index_row.h"

#include "store/db_util.h"

#include <QDebug>

bool FullNodeIndexRow::keep(DBUtil &store, const QString &name, qint64 indexId)
{
    const auto rows = store.findFullNodeIndexIdByName(name);
    if (!rows)
        return false;
    bool kept = false;
    for (const FullNodeIndexIdEntity &row : *rows) {
        // The first match stays and later duplicates go: with rows 7, 5, 7 and indexId 7, the
        // second and third are deleted.
        if (row.indexId == indexId && !kept) {
            kept = true;
            continue;
        }
        qInfo().noquote() << "full-node index row" << row.indexId << "replaced by the record's" << indexId;
        if (!store.deleteFullNodeIndexById(row.id))
            return false;
    }
    if (kept)
        return true;
    FullNodeIndexIdEntity row;
    row.name = name;
    row.indexId = indexId;
    return store.putOneFullNodeIndexIdEntity(row).ok();
}
