#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QtGlobal>

// What a LevelDB folder of the engine's holds (local storage is one), read
// off its files while the engine may be writing them: the logs (*.log) and
// the sorted tables (*.ldb, *.sst), the latest record of each key winning,
// so a key written over counts once and a deleted one not at all. What does
// not parse counts for nothing: a torn record, a file cut short, a block
// that does not inflate. Reads every file: off the UI thread.
class LevelDbFolder
{
public:
    // Each key there now, with the size of its value.
    static QHash<QByteArray, qint64> sizes(const QString &folder);
};
